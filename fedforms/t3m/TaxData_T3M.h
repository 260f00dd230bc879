#pragma once

#include "fedforms_global.h"

#include "t3ret/TaxData_T3Base.h"

#include "CString.h"
#include "Fields.h"

#include <QDate>

// The T3M return of an environmental trust: the main form of a return of kind 4. It reports the
// trust's income (line 295) and the federal and provincial taxes on it.
//
// Every line of the two pages is one field, declared in page order (page 1 then page 2) after the
// base's four filing-status fields. An answer is the id of the chosen radio button, -1
// unanswered (for yes/no questions 0 "Yes", 1 "No"); a code is a row of the province or country
// table.
class FEDFORMS_EXPORT TaxData_T3M : public TaxData_T3Base
{
    Q_OBJECT

public:
    TaxData_T3M();
    ~TaxData_T3M() override;

    // Page 1 then page 2, each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The base's year rules; unless the import copies all of the old data, the return is no longer
    // the first one filed.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;
    // Line 295 in whole dollars; lines 175, 176, 190, 10 and 90 with cents. An amount of 0.009 or
    // less gives no line.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // Page 2: the federal tax (15 % of line 295), the provincial tax at the rate of the province
    // of residence (the typed rate where the rate table has none), their total and the balance
    // (negative for a refund). A table rate left from a province the trust no longer resides in
    // becomes 0, for the preparer to type the rate of the new one. Form T2000 is not used.
    // Returns 0.
    int Calculate(TaxData_T2000 *t2000) override;
    // Asks for the provincial rate of a province or territory the rate table lacks (Quebec's tax
    // is not collected with this return) while the rate is 0. Returns the number of messages.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // The fields, and which province's table rate the rate line holds.
    CTaxData_Form &operator=(CTaxData_Form const &source) override;
    // The base copy, the trust's name, number, province and trustee, and lines 190 and 90 into
    // form T183, which declares a T3M return (type 5). Returns 0.
    int updateT183Trust(TaxData_T183Trust *t183) override;
    // "firstTimeFilerIndicator". Returns 0.
    int writeJsonHeader(nlohmann::ordered_json &header) override;
    // The return's keys of the filing request, in the order the filing service expects them.
    int writeJsonMainPart1(nlohmann::ordered_json &root) override;
    // The name into fld_trust_name; a province of residence 1-13 into fld_trust_iprov (else 0).
    // Returns 1.
    int setBasicInfo(CString const &name, int province) override;
    // fld_trust_name, or "_unamed" when it is empty; returns 1.
    int getName(CString &name) override;
    int setTrustNumber(CString const &number) override;
    int getTrustNumber(CString &number) override;
    // The tax year is the calendar year 2025: nothing changes; returns 1.
    int setTaxYearStartEnd(QDate const &start, QDate const &end) override;
    // 2025-01-01 and 2025-12-31; returns 0.
    int getTaxYearStartEnd(QDate &start, QDate &end) override;
    // Line 90: a balance owing when positive, a refund when negative.
    double getBalOrDue() override;
    // "F295=.., F190=.., due/refund=.." with two decimals; returns 1.
    int getTaxReturnResult(CString &result) override;

    // The provincial rate in percent of a jurisdiction that taxes qualifying environmental trusts,
    // or a negative value for any other jurisdiction.
    static double provincialRate(int jurisdiction);

    // Identification (page 1).
    // Province or territory of residence
    CIntField fld_trust_iprov{{this, "fld_trust_iprov"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_trust_num{{this, "fld_trust_num"}, 0, "", 9, kFieldFirstArchiveVersion};
    CStringField fld_trust_name{{this, "fld_trust_name"}, 0, "", 60, kFieldFirstArchiveVersion};

    // Trustee: 0 an individual (fld_indv_*), any other value a non-individual (fld_trustee_*).
    CIntField fld_bTrusteeIsPerson{{this, "fld_bTrusteeIsPerson"}, -1, FIELD_ATTR_NONE};
    CStringField fld_indv_fname{{this, "fld_indv_fname"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_indv_lname{{this, "fld_indv_lname"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_indv_phone{{this, "fld_indv_phone"}, 0, "(000)-0000000", 15, kFieldFirstArchiveVersion};
    CStringField fld_indv_addr{{this, "fld_indv_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_indv_city{{this, "fld_indv_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    CIntField fld_indv_prov{{this, "fld_indv_prov"}, 0, 0, FIELD_ATTR_NONE};
    CIntField fld_indv_country{{this, "fld_indv_country"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_indv_postcode{{this, "fld_indv_postcode"}, 0, "", 9, kFieldFirstArchiveVersion};
    CStringField fld_trustee_orgname{{this, "fld_trustee_orgname"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trustee_fname{{this, "fld_trustee_fname"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trustee_lname{{this, "fld_trustee_lname"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trustee_phone{{this, "fld_trustee_phone"}, 0, "(000)-0000000", 15, kFieldFirstArchiveVersion};
    CStringField fld_trustee_addr{{this, "fld_trustee_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trustee_city{{this, "fld_trustee_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    CIntField fld_trustee_prov{{this, "fld_trustee_prov"}, 0, 0, FIELD_ATTR_NONE};
    CIntField fld_trustee_country{{this, "fld_trustee_country"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_trustee_postcode{{this, "fld_trustee_postcode"}, 0, "", 9, kFieldFirstArchiveVersion};

    // Mailing address of the trust.
    // The mailing address is the trustee's
    CBoolField fld_bSameMailAddr{{this, "fld_bSameMailAddr"}, 0, 0};
    CStringField fld_mail_careof{{this, "fld_mail_careof"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_mail_addr{{this, "fld_mail_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_mail_phone{{this, "fld_mail_phone"}, 0, "(000)-0000000", 15, kFieldFirstArchiveVersion};
    CStringField fld_mail_city{{this, "fld_mail_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_mail_prov{{this, "fld_mail_prov"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_mail_country{{this, "fld_mail_country"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_mail_postcode{{this, "fld_mail_postcode"}, 0, "", 9, kFieldFirstArchiveVersion};

    // Other information (page 1).
    // Province or territory of the qualifying site (a jurisdiction row; 16 for more than one)
    CIntField fld_iProvSite{{this, "fld_iProvSite"}, 0, 0, FIELD_ATTR_NONE};
    // Language of correspondence: 1 French, any other value English
    CIntField fld_iLang{{this, "fld_iLang"}, -1, FIELD_ATTR_NONE};
    // Type of trust: 0 to 3 the trust types 509 to 512
    CIntField fld_iTypeTrust{{this, "fld_iTypeTrust"}, -1, FIELD_ATTR_NONE};
    CDateField fld_trust_create_date{{this, "fld_trust_create_date"}, 0, FIELD_ATTR_NONE};
    // Date the trust was wound up (a final return)
    CDateField fld_FinalDate{{this, "fld_FinalDate"}, 0, FIELD_ATTR_NONE};
    // First return of the trust: 0 yes, 1 no
    CIntField fld_isFirstYear{{this, "fld_isFirstYear"}, -1, FIELD_ATTR_NONE};
    // Number of beneficiaries, contributions and withdrawals of the year
    CFloatField fld_beneficiariesNo{{this, "fld_beneficiariesNo"}, 0.0, 0};
    CFloatField fld_totalContribution{{this, "fld_totalContribution"}, 0.0, 0};
    CFloatField fld_totalWithdrawn{{this, "fld_totalWithdrawn"}, 0.0, 0};

    // Income and tax payable (page 2).
    // Income of the trust for the year
    CFloatField fld_295{{this, "fld_295"}, 0.0, 295};
    CFloatField fld_295_1{{this, "fld_295_1"}, 0.0, 0};
    // Federal tax: 15 % of line 295
    CFloatField fld_175{{this, "fld_175"}, 0.0, 175};
    CFloatField fld_295_2{{this, "fld_295_2"}, 0.0, 0};
    // Provincial rate in percent
    CFloatField fld_provRate{{this, "fld_provRate"}, 0.0, 0};
    // Provincial tax: line 295 at the provincial rate
    CFloatField fld_176{{this, "fld_176"}, 0.0, 176};
    // Total tax payable
    CFloatField fld_190{{this, "fld_190"}, 0.0, 190};
    // Payments on account
    CFloatField fld_010{{this, "fld_010"}, 0.0, 10};
    // Balance owing (positive) or refund (negative)
    CFloatField fld_090{{this, "fld_090"}, false, 0.0, 90, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_AmtEnclosed{{this, "fld_AmtEnclosed"}, 0.0, 0};
    // Refund code: 0 refund, 1 credit for next year, 2 hold the credit, 3 no answer
    CIntField fld_RefCode{{this, "fld_RefCode"}, -1, FIELD_ATTR_NONE};

    // The jurisdiction whose table rate the last calculation wrote on the rate line, PROV_NONE when
    // the rate is the preparer's (or the form has not been calculated since it was read). Not
    // stored.
    int m_tableRateOf = PROV_NONE;

    // Certification (page 2).
    CStringField fld_trusteeNamePrint{{this, "fld_trusteeNamePrint"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trusteePosition{{this, "fld_trusteePosition"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trusteePhone{{this, "fld_trusteePhone"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trusteeSignedDate{{this, "fld_trusteeSignedDate"}, 0, "", 80, kFieldFirstArchiveVersion};
};
