#pragma once

#include "fedforms_global.h"

#include "t3ret/TaxData_T3Base.h"

#include "CString.h"
#include "Fields.h"

#include <QDate>

#include <list>

// The T3-RCA return, the Part XI.3 tax return of a retirement compensation arrangement trust: the
// main form of a return of kind 3.
//
// Every line of the form is one field, declared in the order of the stored form body after the
// base's four filing-status fields. The field names are shared with the pages, the return file,
// the netfile lines and the filing JSON.
//
// Value conventions: an answer is the id of the chosen radio button, -1 unanswered (for yes/no
// questions 0 "Yes", 1 "No"); a code is a row of the province or country table. Plain amounts are
// non-negative after correction; the signed amounts below keep a negative value (a total, a
// refundable tax, a refund).
class FEDFORMS_EXPORT TaxData_T3RCA : public TaxData_T3Base
{
    Q_OBJECT

public:
    TaxData_T3RCA();
    ~TaxData_T3RCA() override;

    // Form-base operations.
    // The base's year rules (filing status 0, no confirmation or date); unless the import copies
    // all of the old data, the return is no longer the first one filed.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;
    // "Please answer refund option." while no refund code is chosen (returns 1); otherwise no
    // message and 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // The five pages "Page 1" to "Page 5", each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The return's 39 amount lines with cents; an amount of 0.009 or less gives no line.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // Return-base operations.
    // Works out every calculated line from the entries, Step 2 to the balance; form T2000 is
    // neither read nor written (it may be null). Returns 0.
    int Calculate(TaxData_T2000 *t2000) override;
    // The base copy, the trust's name and number, the custodian (option 1 or 2) and lines 646,
    // 653 and 663 into form T183, which declares a T3-RCA return (type 1). Returns 0.
    int updateT183Trust(TaxData_T183Trust *t183) override;
    // "firstTimeFilerIndicator"; "additionalTaxReturnIndicator" false. Returns 0.
    int writeJsonHeader(nlohmann::ordered_json &header) override;
    // The return's identification, answers and refund code at the top level of the filing
    // request, in the order the filing service expects them. Returns 0.
    int writeJsonMainPart1(nlohmann::ordered_json &root) override;
    // "primaryTrusteeContactInformation", the Step 1 answers and the employers' contributions.
    // Returns 0.
    int writeJsonPrimaryTrustee(nlohmann::ordered_json &root) override;
    // The name into fld_trust_name; the province is not used. Returns 1.
    int setBasicInfo(CString const &name, int province) override;
    // fld_trust_name, or "_unamed" when it is empty; returns 1.
    int getName(CString &name) override;
    int setTrustNumber(CString const &number) override;
    int getTrustNumber(CString &number) override;
    // The tax year is the calendar year 2025: nothing changes; returns 1.
    int setTaxYearStartEnd(QDate const &start, QDate const &end) override;
    // 2025-01-01 and 2025-12-31; returns 0.
    int getTaxYearStartEnd(QDate &start, QDate &end) override;
    // Line 52 (fld_663): a balance owing when positive, a refund when negative.
    double getBalOrDue() override;
    // "F617=.., F618=.., F646=.., due/refund=.." with two decimals; returns 1.
    int getTaxReturnResult(CString &result) override;

    // Identification and other information (page 1).
    // Tax year text; no page shows it and nothing reads it
    CStringField fld_tax_year{{this, "fld_tax_year"}, 0, "", 4, kFieldFirstArchiveVersion};
    // First T3-RCA return filed: 0 yes, 1 no
    CIntField fld_first_year{{this, "fld_first_year"}, -1, FIELD_ATTR_NONE};
    // Final return of the RCA trust: 0 yes, 1 no
    CIntField fld_final_year{{this, "fld_final_year"}, -1, FIELD_ATTR_NONE};
    // Language of correspondence: 0 English, 1 French
    CIntField fld_iLang{{this, "fld_iLang"}, -1, FIELD_ATTR_NONE};
    // Name of the RCA trust
    CStringField fld_trust_name{{this, "fld_trust_name"}, 0, "", 60, kFieldFirstArchiveVersion};
    // Trust account number, a T and 8 digits
    CStringField fld_trust_num{{this, "fld_trust_num"}, 0, "", 9, kFieldFirstArchiveVersion};
    // Custodian: 0 an individual (option 1), 1 a non-individual (option 2)
    CIntField fld_bTrusteeIsPerson{{this, "fld_bTrusteeIsPerson"}, -1, FIELD_ATTR_NONE};
    // Option 1: first name
    CStringField fld_indv_fname{{this, "fld_indv_fname"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Option 1: last name
    CStringField fld_indv_lname{{this, "fld_indv_lname"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Option 1: phone
    CStringField fld_indv_phone{{this, "fld_indv_phone"}, 0, "(000)-0000000", 15, kFieldFirstArchiveVersion};
    // Option 1: street address
    CStringField fld_indv_addr{{this, "fld_indv_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Option 1: city
    CStringField fld_indv_city{{this, "fld_indv_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Option 1: province, territory or state (province table row)
    CIntField fld_indv_prov{{this, "fld_indv_prov"}, 0, 0, FIELD_ATTR_NONE};
    // Option 1: country (country table row)
    CIntField fld_indv_country{{this, "fld_indv_country"}, 0, 0, FIELD_ATTR_NONE};
    // Option 1: postal or ZIP code
    CStringField fld_indv_postcode{{this, "fld_indv_postcode"}, 0, "", 9, kFieldFirstArchiveVersion};
    // Option 2: name of the non-individual custodian
    CStringField fld_trustee_orgname{{this, "fld_trustee_orgname"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Option 2: contact's first name
    CStringField fld_trustee_fname{{this, "fld_trustee_fname"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Option 2: contact's last name
    CStringField fld_trustee_lname{{this, "fld_trustee_lname"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Option 2: phone
    CStringField fld_trustee_phone{{this, "fld_trustee_phone"}, 0, "(000)-0000000", 15, kFieldFirstArchiveVersion};
    // Option 2: street address
    CStringField fld_trustee_addr{{this, "fld_trustee_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Option 2: city
    CStringField fld_trustee_city{{this, "fld_trustee_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Option 2: province, territory or state (province table row)
    CIntField fld_trustee_prov{{this, "fld_trustee_prov"}, 0, 0, FIELD_ATTR_NONE};
    // Option 2: country (country table row)
    CIntField fld_trustee_country{{this, "fld_trustee_country"}, 0, 0, FIELD_ATTR_NONE};
    // Option 2: postal or ZIP code
    CStringField fld_trustee_postcode{{this, "fld_trustee_postcode"}, 0, "", 9, kFieldFirstArchiveVersion};
    // The mailing address is the same as above
    CBoolField fld_bSameMailAddr{{this, "fld_bSameMailAddr"}, 0, 0};
    // Mailing address: care of
    CStringField fld_mail_careof{{this, "fld_mail_careof"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Mailing address: street address
    CStringField fld_mail_addr{{this, "fld_mail_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Mailing address: phone
    CStringField fld_mail_phone{{this, "fld_mail_phone"}, 0, "(000)-0000000", 15, kFieldFirstArchiveVersion};
    // Mailing address: city
    CStringField fld_mail_city{{this, "fld_mail_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Mailing address: province, territory or state, as text
    CStringField fld_mail_prov{{this, "fld_mail_prov"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Mailing address: country, as text
    CStringField fld_mail_country{{this, "fld_mail_country"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Mailing address: postal or ZIP code
    CStringField fld_mail_postcode{{this, "fld_mail_postcode"}, 0, "", 9, kFieldFirstArchiveVersion};

    // Step 1, supporting documents (pages 1 and 2); the numbers are the form's questions.
    // 1. Changes to the terms of the arrangement during the year
    CIntField fld_iChangeTerm{{this, "fld_iChangeTerm"}, -1, FIELD_ATTR_NONE};
    // 2. Transfers of beneficial interests reported
    CIntField fld_iTransferBeneficial{{this, "fld_iTransferBeneficial"}, -1, FIELD_ATTR_NONE};
    // 2. Name of the person who disposed of an interest
    CStringField fld_nameDispose{{this, "fld_nameDispose"}, 0, "", 80, kFieldFirstArchiveVersion};
    // 2. Their address
    CStringField fld_addrDispose{{this, "fld_addrDispose"}, 0, "", 80, kFieldFirstArchiveVersion};
    // 2. Their social insurance or business number
    CStringField fld_IDDispose{{this, "fld_IDDispose"}, 0, "", 20, kFieldFirstArchiveVersion};
    // 2. Name of the person who bought an interest
    CStringField fld_nameBought{{this, "fld_nameBought"}, 0, "", 80, kFieldFirstArchiveVersion};
    // 2. Their address
    CStringField fld_addrBought{{this, "fld_addrBought"}, 0, "", 80, kFieldFirstArchiveVersion};
    // 2. Their social insurance or business number
    CStringField fld_IDBought{{this, "fld_IDBought"}, 0, "", 20, kFieldFirstArchiveVersion};
    // 3. Amounts returned to an employer or contributor, or distributed as benefits
    CIntField fld_iAmtReturned{{this, "fld_iAmtReturned"}, -1, FIELD_ATTR_NONE};
    // 3. Payroll account number
    CStringField fld_PayrollAcctNum{{this, "fld_PayrollAcctNum"}, 0, "", 15, kFieldFirstArchiveVersion};
    // 3. Non-resident remittance account number
    CStringField fld_NonResiRemitAcctNum{{this, "fld_NonResiRemitAcctNum"}, 0, "", 9, kFieldFirstArchiveVersion};
    // 4. Number of members for whom the trust received contributions (a count)
    CFloatField fld_NumOfMemebers{{this, "fld_NumOfMemebers"}, 0.0, 0};
    // 5. Property other than cash distributed
    CIntField fld_iNonCash{{this, "fld_iNonCash"}, -1, FIELD_ATTR_NONE};
    // 6. Property acquired or disposed of at other than fair market value
    CIntField fld_iPropertyDeal{{this, "fld_iPropertyDeal"}, -1, FIELD_ATTR_NONE};
    // 7. Property of the RCA used or leased by a member or a related person
    CIntField fld_iPropertyUsed{{this, "fld_iPropertyUsed"}, -1, FIELD_ATTR_NONE};
    // 8. Date of the loans made out of the RCA
    CDateField fld_dateLoan{{this, "fld_dateLoan"}, 0, FIELD_ATTR_NONE};
    // 9. Account number of the other RCA trust to or from which amounts were transferred
    CStringField fld_anotherTrustNumber{{this, "fld_anotherTrustNumber"}, 0, "", 9, kFieldFirstArchiveVersion};
    // 10. Final determination date of the refused registration as a pension plan
    CDateField fld_dateDetermination{{this, "fld_dateDetermination"}, 0, FIELD_ATTR_NONE};
    // 11. A deemed trust, a non-resident trust or an exception of paragraph 150(1.2)(a) or (b)
    CIntField fld_radio11{{this, "fld_radio11"}, -1, FIELD_ATTR_NONE};
    // 12. A specified arrangement with an employer election under subsection 207.71(2)
    CIntField fld_radio12{{this, "fld_radio12"}, -1, FIELD_ATTR_NONE};
    // 13. Related trustees and beneficiaries, assets of at most $250,000 throughout the year
    CIntField fld_HoldLess250K{{this, "fld_HoldLess250K"}, -1, FIELD_ATTR_NONE};

    // Step 2, Part 1: contributions received from employers, one row each (date, details, amount).
    // Employer row 1: date received
    CDateField fld_DateEmployer_1{{this, "fld_DateEmployer_1"}, 0, FIELD_ATTR_NONE};
    // Employer row 1: details
    CStringField fld_DetailEmployer_1{{this, "fld_DetailEmployer_1"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Employer row 1: amount
    CFloatField fld_AmtEmployer_1{{this, "fld_AmtEmployer_1"}, 0.0, 0};
    // Employer row 2: date received
    CDateField fld_DateEmployer_2{{this, "fld_DateEmployer_2"}, 0, FIELD_ATTR_NONE};
    // Employer row 2: details
    CStringField fld_DetailEmployer_2{{this, "fld_DetailEmployer_2"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Employer row 2: amount
    CFloatField fld_AmtEmployer_2{{this, "fld_AmtEmployer_2"}, 0.0, 0};
    // Employer row 3: date received
    CDateField fld_DateEmployer_3{{this, "fld_DateEmployer_3"}, 0, FIELD_ATTR_NONE};
    // Employer row 3: details
    CStringField fld_DetailEmployer_3{{this, "fld_DetailEmployer_3"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Employer row 3: amount
    CFloatField fld_AmtEmployer_3{{this, "fld_AmtEmployer_3"}, 0.0, 0};
    // Employer row 4: date received
    CDateField fld_DateEmployer_4{{this, "fld_DateEmployer_4"}, 0, FIELD_ATTR_NONE};
    // Employer row 4: details
    CStringField fld_DetailEmployer_4{{this, "fld_DetailEmployer_4"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Employer row 4: amount
    CFloatField fld_AmtEmployer_4{{this, "fld_AmtEmployer_4"}, 0.0, 0};
    // Employer row 5: date received
    CDateField fld_DateEmployer_5{{this, "fld_DateEmployer_5"}, 0, FIELD_ATTR_NONE};
    // Employer row 5: details
    CStringField fld_DetailEmployer_5{{this, "fld_DetailEmployer_5"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Employer row 5: amount
    CFloatField fld_AmtEmployer_5{{this, "fld_AmtEmployer_5"}, 0.0, 0};
    // Employer row 6: date received
    CDateField fld_DateEmployer_6{{this, "fld_DateEmployer_6"}, 0, FIELD_ATTR_NONE};
    // Employer row 6: details
    CStringField fld_DetailEmployer_6{{this, "fld_DetailEmployer_6"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Employer row 6: amount
    CFloatField fld_AmtEmployer_6{{this, "fld_AmtEmployer_6"}, 0.0, 0};
    // Employer row 7: date received
    CDateField fld_DateEmployer_7{{this, "fld_DateEmployer_7"}, 0, FIELD_ATTR_NONE};
    // Employer row 7: details
    CStringField fld_DetailEmployer_7{{this, "fld_DetailEmployer_7"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Employer row 7: amount
    CFloatField fld_AmtEmployer_7{{this, "fld_AmtEmployer_7"}, 0.0, 0};
    // Employer row 8: date received
    CDateField fld_DateEmployer_8{{this, "fld_DateEmployer_8"}, 0, FIELD_ATTR_NONE};
    // Employer row 8: details
    CStringField fld_DetailEmployer_8{{this, "fld_DetailEmployer_8"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Employer row 8: amount
    CFloatField fld_AmtEmployer_8{{this, "fld_AmtEmployer_8"}, 0.0, 0};
    // Employer row 9: date received
    CDateField fld_DateEmployer_9{{this, "fld_DateEmployer_9"}, 0, FIELD_ATTR_NONE};
    // Employer row 9: details
    CStringField fld_DetailEmployer_9{{this, "fld_DetailEmployer_9"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Employer row 9: amount
    CFloatField fld_AmtEmployer_9{{this, "fld_AmtEmployer_9"}, 0.0, 0};
    // Employer row 10: date received
    CDateField fld_DateEmployer_10{{this, "fld_DateEmployer_10"}, 0, FIELD_ATTR_NONE};
    // Employer row 10: details
    CStringField fld_DetailEmployer_10{{this, "fld_DetailEmployer_10"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Employer row 10: amount
    CFloatField fld_AmtEmployer_10{{this, "fld_AmtEmployer_10"}, 0.0, 0};
    // Employer row 11: date received
    CDateField fld_DateEmployer_11{{this, "fld_DateEmployer_11"}, 0, FIELD_ATTR_NONE};
    // Employer row 11: details
    CStringField fld_DetailEmployer_11{{this, "fld_DetailEmployer_11"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Employer row 11: amount
    CFloatField fld_AmtEmployer_11{{this, "fld_AmtEmployer_11"}, 0.0, 0};
    // Employer row 12: date received
    CDateField fld_DateEmployer_12{{this, "fld_DateEmployer_12"}, 0, FIELD_ATTR_NONE};
    // Employer row 12: details
    CStringField fld_DetailEmployer_12{{this, "fld_DetailEmployer_12"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Employer row 12: amount
    CFloatField fld_AmtEmployer_12{{this, "fld_AmtEmployer_12"}, 0.0, 0};
    // Subtotal of the employer amounts
    CFloatField fld_TotalAmtEmployer{{this, "fld_TotalAmtEmployer"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Total contributions from employers: twice the subtotal
    CFloatField fld_6021{{this, "fld_6021"}, false, 0.0, 6021, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // Step 2, Part 2: amounts received directly from RCA members, one row each.
    // Member row 1: date received
    CDateField fld_DateRCAMember_1{{this, "fld_DateRCAMember_1"}, 0, FIELD_ATTR_NONE};
    // Member row 1: details
    CStringField fld_DetailRCAMember_1{{this, "fld_DetailRCAMember_1"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Member row 1: amount
    CFloatField fld_AmtRCAMember_1{{this, "fld_AmtRCAMember_1"}, 0.0, 0};
    // Member row 2: date received
    CDateField fld_DateRCAMember_2{{this, "fld_DateRCAMember_2"}, 0, FIELD_ATTR_NONE};
    // Member row 2: details
    CStringField fld_DetailRCAMember_2{{this, "fld_DetailRCAMember_2"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Member row 2: amount
    CFloatField fld_AmtRCAMember_2{{this, "fld_AmtRCAMember_2"}, 0.0, 0};
    // Member row 3: date received
    CDateField fld_DateRCAMember_3{{this, "fld_DateRCAMember_3"}, 0, FIELD_ATTR_NONE};
    // Member row 3: details
    CStringField fld_DetailRCAMember_3{{this, "fld_DetailRCAMember_3"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Member row 3: amount
    CFloatField fld_AmtRCAMember_3{{this, "fld_AmtRCAMember_3"}, 0.0, 0};
    // Member row 4: date received
    CDateField fld_DateRCAMember_4{{this, "fld_DateRCAMember_4"}, 0, FIELD_ATTR_NONE};
    // Member row 4: details
    CStringField fld_DetailRCAMember_4{{this, "fld_DetailRCAMember_4"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Member row 4: amount
    CFloatField fld_AmtRCAMember_4{{this, "fld_AmtRCAMember_4"}, 0.0, 0};
    // Member row 5: date received
    CDateField fld_DateRCAMember_5{{this, "fld_DateRCAMember_5"}, 0, FIELD_ATTR_NONE};
    // Member row 5: details
    CStringField fld_DetailRCAMember_5{{this, "fld_DetailRCAMember_5"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Member row 5: amount
    CFloatField fld_AmtRCAMember_5{{this, "fld_AmtRCAMember_5"}, 0.0, 0};
    // Member row 6: date received
    CDateField fld_DateRCAMember_6{{this, "fld_DateRCAMember_6"}, 0, FIELD_ATTR_NONE};
    // Member row 6: details
    CStringField fld_DetailRCAMember_6{{this, "fld_DetailRCAMember_6"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Member row 6: amount
    CFloatField fld_AmtRCAMember_6{{this, "fld_AmtRCAMember_6"}, 0.0, 0};
    // Member row 7: date received
    CDateField fld_DateRCAMember_7{{this, "fld_DateRCAMember_7"}, 0, FIELD_ATTR_NONE};
    // Member row 7: details
    CStringField fld_DetailRCAMember_7{{this, "fld_DetailRCAMember_7"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Member row 7: amount
    CFloatField fld_AmtRCAMember_7{{this, "fld_AmtRCAMember_7"}, 0.0, 0};
    // Member row 8: date received
    CDateField fld_DateRCAMember_8{{this, "fld_DateRCAMember_8"}, 0, FIELD_ATTR_NONE};
    // Member row 8: details
    CStringField fld_DetailRCAMember_8{{this, "fld_DetailRCAMember_8"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Member row 8: amount
    CFloatField fld_AmtRCAMember_8{{this, "fld_AmtRCAMember_8"}, 0.0, 0};
    // Member row 9: date received
    CDateField fld_DateRCAMember_9{{this, "fld_DateRCAMember_9"}, 0, FIELD_ATTR_NONE};
    // Member row 9: details
    CStringField fld_DetailRCAMember_9{{this, "fld_DetailRCAMember_9"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Member row 9: amount
    CFloatField fld_AmtRCAMember_9{{this, "fld_AmtRCAMember_9"}, 0.0, 0};
    // Member row 10: date received
    CDateField fld_DateRCAMember_10{{this, "fld_DateRCAMember_10"}, 0, FIELD_ATTR_NONE};
    // Member row 10: details
    CStringField fld_DetailRCAMember_10{{this, "fld_DetailRCAMember_10"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Member row 10: amount
    CFloatField fld_AmtRCAMember_10{{this, "fld_AmtRCAMember_10"}, 0.0, 0};
    // Member row 11: date received
    CDateField fld_DateRCAMember_11{{this, "fld_DateRCAMember_11"}, 0, FIELD_ATTR_NONE};
    // Member row 11: details
    CStringField fld_DetailRCAMember_11{{this, "fld_DetailRCAMember_11"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Member row 11: amount
    CFloatField fld_AmtRCAMember_11{{this, "fld_AmtRCAMember_11"}, 0.0, 0};
    // Member row 12: date received
    CDateField fld_DateRCAMember_12{{this, "fld_DateRCAMember_12"}, 0, FIELD_ATTR_NONE};
    // Member row 12: details
    CStringField fld_DetailRCAMember_12{{this, "fld_DetailRCAMember_12"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Member row 12: amount
    CFloatField fld_AmtRCAMember_12{{this, "fld_AmtRCAMember_12"}, 0.0, 0};
    // Total contributions from members
    CFloatField fld_6031{{this, "fld_6031"}, false, 0.0, 6031, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // Step 2, Part 3: amounts transferred directly from another RCA trust.
    // Transfer 1: date
    CDateField fld_DateRCATRust_1{{this, "fld_DateRCATRust_1"}, 0, FIELD_ATTR_NONE};
    // Transfer 1: name of the transferring trust
    CStringField fld_NameRCATRust_1{{this, "fld_NameRCATRust_1"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Transfer 1: amount
    CFloatField fld_AmtRCATRust_1{{this, "fld_AmtRCATRust_1"}, 0.0, 0};
    // Transfer 2: date
    CDateField fld_DateRCATRust_2{{this, "fld_DateRCATRust_2"}, 0, FIELD_ATTR_NONE};
    // Transfer 2: name of the transferring trust
    CStringField fld_NameRCATRust_2{{this, "fld_NameRCATRust_2"}, 0, "", 200, kFieldFirstArchiveVersion};
    // Transfer 2: amount
    CFloatField fld_AmtRCATRust_2{{this, "fld_AmtRCATRust_2"}, 0.0, 0};
    // Subtotal of the two transfers
    CFloatField fld_RCATrustSubtotal{{this, "fld_RCATrustSubtotal"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Transferred amount: twice the subtotal
    CFloatField fld_6041{{this, "fld_6041"}, false, 0.0, 6041, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // Step 3, specified refundable tax: entries the return keeps and neither adds nor files.
    // Amount elected under subsection 207.71(2)
    CFloatField fld_6022{{this, "fld_6022"}, 0.0, 6022};
    // Benefits paid directly by the employer
    CFloatField fld_6023{{this, "fld_6023"}, 0.0, 6023};
    // Line 2 at 50%
    CFloatField fld_After6023{{this, "fld_After6023"}, 0.0, 0};
    // Current year specified refundable tax credit claim
    CFloatField fld_6024{{this, "fld_6024"}, 0.0, 6024};
    // Line 4 times 2
    CFloatField fld_After6024{{this, "fld_After6024"}, 0.0, 0};
    // Specified refundable tax after the claim
    CFloatField fld_6025{{this, "fld_6025"}, 0.0, 6025};
    // Refund of the credit issued to the employer: 0 yes, 1 no
    CIntField fld_6026{{this, "fld_6026"}, 6026, -1, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // The employer's RCA account number
    CStringField fld_6027{{this, "fld_6027"}, 0, "", 20, kFieldFirstArchiveVersion};

    // Step 4, Part 1: refundable tax on hand before distributions or election (the small line numbers
    // of the form in brackets).
    // [1] Refundable tax on contributions at the beginning of the year
    CFloatField fld_601{{this, "fld_601"}, 0.0, 601};
    // [2] Current year's employer contributions
    CFloatField fld_602{{this, "fld_602"}, 0.0, 602};
    // [3] Current year's member contributions
    CFloatField fld_603{{this, "fld_603"}, 0.0, 603};
    // [4] Current year's amount transferred from another RCA trust
    CFloatField fld_604{{this, "fld_604"}, 0.0, 604};
    // [5] Lines 2 to 4
    CFloatField fld_after_604{{this, "fld_after_604"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // [6] Line 5 at 50%
    CFloatField fld_b4_606{{this, "fld_b4_606"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // [7] Refundable tax on contributions at the end of the year
    CFloatField fld_606{{this, "fld_606"}, 0.0, 606};
    // [8] Income and capital gains at the beginning of the year
    CFloatField fld_607{{this, "fld_607"}, 0.0, 607};
    // [9] Current year's income from business and property
    CFloatField fld_608{{this, "fld_608"}, 0.0, 608};
    // [10] Current year's capital gains
    CFloatField fld_609{{this, "fld_609"}, 0.0, 609};
    // [11] Total income and capital gains
    CFloatField fld_610{{this, "fld_610"}, false, 0.0, 610, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // [12] Losses and capital losses at the beginning of the year
    CFloatField fld_611{{this, "fld_611"}, 0.0, 611};
    // [13] Current year's losses from business and property
    CFloatField fld_612{{this, "fld_612"}, 0.0, 612};
    // [14] Current year's capital losses
    CFloatField fld_613{{this, "fld_613"}, 0.0, 613};
    // [15] Total losses and capital losses
    CFloatField fld_614{{this, "fld_614"}, false, 0.0, 614, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // [16] Income and gains over losses, never below 0
    CFloatField fld_b4_616{{this, "fld_b4_616"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // [17] Line 16 at 50%
    CFloatField fld_616{{this, "fld_616"}, false, 0.0, 616, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // [18] Refundable tax on hand before distributions or election
    CFloatField fld_617{{this, "fld_617"}, false, 0.0, 617, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // Step 4, Part 2: distributions.
    // [19] Distributions at the beginning of the year
    CFloatField fld_618{{this, "fld_618"}, 0.0, 618};
    // [20] Current year's distributions out of the RCA trust
    CFloatField fld_619{{this, "fld_619"}, 0.0, 619};
    // [21] Current year's amounts returned to the employer or employee
    CFloatField fld_620{{this, "fld_620"}, 0.0, 620};
    // [22] Current year's amounts transferred directly to another RCA trust
    CFloatField fld_621{{this, "fld_621"}, 0.0, 621};
    // [22] Line 22 times 2
    CFloatField fld_double621{{this, "fld_double621"}, 0.0, 0};
    // [23] Taxes on prohibited investments and advantages paid in the year
    CFloatField fld_6211{{this, "fld_6211"}, 0.0, 6211};
    // [24] Total distributions
    CFloatField fld_622{{this, "fld_622"}, 0.0, 622};

    // Step 4, Part 3: refundable tax on hand at the end of the year, the options and the election.
    // [25] Line 18
    CFloatField fld_fromLine18{{this, "fld_fromLine18"}, 0.0, 0};
    // [26] Line 24
    CFloatField fld_fromLine24{{this, "fld_fromLine24"}, 0.0, 0};
    // [27] Line 26 at 50%
    CFloatField fld_refundableTax{{this, "fld_refundableTax"}, 0.0, 0};
    // [28] Refundable tax on hand after distributions at the end of the year
    CFloatField fld_624{{this, "fld_624"}, false, 0.0, 624, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // The option: 0 A (the election), 1 B (all property distributed), 2 C (neither); a new
    // return starts with A
    CIntField fld_OptionABC{{this, "fld_OptionABC"}, -1, FIELD_ATTR_NONE};
    // [29] Option B: line 28
    CFloatField fld_from624{{this, "fld_from624"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // [30] Option B: refundable tax on hand to be distributed when received (the custodian's entry)
    CFloatField fld_627{{this, "fld_627"}, 0.0, 627};
    // [31] Option B: line 30 at 50%
    CFloatField fld_after627{{this, "fld_after627"}, 0.0, 0};
    // [32] Option B: line 29 minus line 31 (line 28 under the other options)
    CFloatField fld_629{{this, "fld_629"}, false, 0.0, 629, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // [33] Election: cash
    CFloatField fld_631{{this, "fld_631"}, 0.0, 631};
    // [34] Election: principal amount of debt obligation 1
    CFloatField fld_PrincipalAmt_1{{this, "fld_PrincipalAmt_1"}, 0.0, 0};
    // [34] Election: principal amount of debt obligation 2
    CFloatField fld_PrincipalAmt_2{{this, "fld_PrincipalAmt_2"}, 0.0, 0};
    // [34] Election: principal amount of debt obligation 3
    CFloatField fld_PrincipalAmt_3{{this, "fld_PrincipalAmt_3"}, 0.0, 0};
    // [35] Election: fair market value of debt obligation 1
    CFloatField fld_marketValue_1{{this, "fld_marketValue_1"}, 0.0, 0};
    // [35] Election: fair market value of debt obligation 2
    CFloatField fld_marketValue_2{{this, "fld_marketValue_2"}, 0.0, 0};
    // [35] Election: fair market value of debt obligation 3
    CFloatField fld_marketValue_3{{this, "fld_marketValue_3"}, 0.0, 0};
    // [36] The greater of lines 34 and 35 of debt obligation 1
    CFloatField fld_debt_1{{this, "fld_debt_1"}, 0.0, 0};
    // [36] The greater of lines 34 and 35 of debt obligation 2
    CFloatField fld_debt_2{{this, "fld_debt_2"}, 0.0, 0};
    // [36] The greater of lines 34 and 35 of debt obligation 3
    CFloatField fld_debt_3{{this, "fld_debt_3"}, 0.0, 0};
    // [36] Total of the debt obligations
    CFloatField fld_634{{this, "fld_634"}, 0.0, 634};
    // [37] Fair market value of shares listed on a designated stock exchange
    CFloatField fld_635{{this, "fld_635"}, 0.0, 635};
    // [38] Total property of the RCA trust at the end of the tax year
    CFloatField fld_636{{this, "fld_636"}, 0.0, 636};
    // Election statement: name of the custodian
    CStringField fld_election_name{{this, "fld_election_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Election statement: name of the RCA trust
    CStringField fld_RCATrust_name{{this, "fld_RCATrust_name"}, 0, "", 120, kFieldFirstArchiveVersion};
    // Election statement: the tax year
    CStringField fld_tax_year_elect{{this, "fld_tax_year_elect"}, 0, "", 40, kFieldFirstArchiveVersion};
    // Election statement: date
    CDateField fld_cert_date{{this, "fld_cert_date"}, 0, FIELD_ATTR_NONE};
    // Election statement: custodian's signature
    CStringField fld_custodianSignature{{this, "fld_custodianSignature"}, 0, "", 80, kFieldFirstArchiveVersion};

    // Step 6 of the form, Part XI.3 tax payable or refundable.
    // [39] Refundable tax on hand at the end of the tax year (line 38, 32 or 28 by the option)
    CFloatField fld_641{{this, "fld_641"}, false, 0.0, 641, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // [40] Refundable tax on hand at the beginning of the year
    CFloatField fld_642{{this, "fld_642"}, 0.0, 642};
    // [41] Refundable tax on hand transferred during the year to another RCA
    CFloatField fld_643{{this, "fld_643"}, 0.0, 643};
    // [42] Refundable tax on hand transferred during the year from another RCA
    CFloatField fld_644{{this, "fld_644"}, 0.0, 644};
    // [43] Line 40 minus line 41 plus line 42
    CFloatField fld_after644{{this, "fld_after644"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // [44] Part XI.3 tax payable (refundable when negative)
    CFloatField fld_646{{this, "fld_646"}, false, 0.0, 646, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // Steps 7 to 9: tax on advantages and prohibited investments, remittances, balance.
    // Prohibited investments subject to the tax of section 207.61
    CFloatField fld_before650{{this, "fld_before650"}, 0.0, 0};
    // [45] Tax under section 207.61 (50%)
    CFloatField fld_650{{this, "fld_650"}, 0.0, 650};
    // Advantages subject to the tax of section 207.62
    CFloatField fld_before651{{this, "fld_before651"}, 0.0, 0};
    // [46] Tax under section 207.62 (100%)
    CFloatField fld_651{{this, "fld_651"}, 0.0, 651};
    // [47] Allowable refund on prohibited investments
    CFloatField fld_652{{this, "fld_652"}, 0.0, 652};
    // [48] Line 45 plus line 46 minus line 47
    CFloatField fld_653{{this, "fld_653"}, false, 0.0, 653, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // [49] Refundable tax deducted and remitted by the employer or contributor
    CFloatField fld_taxDeducted{{this, "fld_taxDeducted"}, 0.0, 0};
    // [50] Payments on account remitted by the custodian
    CFloatField fld_paymentRemitted{{this, "fld_paymentRemitted"}, 0.0, 0};
    // [51] Line 49 plus line 50
    CFloatField fld_662{{this, "fld_662"}, 0.0, 662};
    // [52] Balance owing (positive) or refund (negative)
    CFloatField fld_663{{this, "fld_663"}, false, 0.0, 663, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // [53] Amount enclosed
    CFloatField fld_95{{this, "fld_95"}, 0.0, 95};
    // Refund code: 0 refund, 1 credit for next year, 2 hold the credit
    CIntField fld_RefCode{{this, "fld_RefCode"}, -1, FIELD_ATTR_NONE};

    // Certification.
    // Name
    CStringField fld_trusteeNamePrint{{this, "fld_trusteeNamePrint"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Position or office
    CStringField fld_trusteePosition{{this, "fld_trusteePosition"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Telephone number
    CStringField fld_trusteePhone{{this, "fld_trusteePhone"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Date, as text
    CStringField fld_trusteeSignedDate{{this, "fld_trusteeSignedDate"}, 0, "", 80, kFieldFirstArchiveVersion};
};
