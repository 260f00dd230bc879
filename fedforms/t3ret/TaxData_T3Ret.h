#pragma once

#include "fedforms_global.h"

#include "t3ret/TaxData_T3Base.h"

#include "CString.h"
#include "Fields.h"

#include <QDate>

#include <list>

// The T3 Trust Income Tax and Information Return, the main form of a return of kind 1.
//
// Every line the program keeps is one field; the field names are shared with the pages (a line's
// widget bears its field's name), the return file (form bodies are stored by name), the netfile
// lines, the filing JSON, the other forms and the recalculation driver, which read and write the
// fields directly. Each field joins the field list where it is declared, so the order of the
// declarations below is the order of the form body.
//
// The return never calculates itself as a whole: the recalculation driver runs the steps below in
// its passes and copies the amounts of the other forms into the return's fields between them.
//
// Value conventions: an answer is the index of the chosen radio button, -1 unanswered (for yes/no
// questions 0 "Yes", 1 "No"); a code is a row of the province or country table (row 0 is the
// prompt row); an amount is non-negative after correction, a computed amount may be negative.
class FEDFORMS_EXPORT TaxData_T3Ret : public TaxData_T3Base
{
    Q_OBJECT

public:
    TaxData_T3Ret();
    ~TaxData_T3Ret() override;

    // Form-base operations.
    // Carries last year's return into this year: filing status 0, then, unless the import keeps
    // amounts and dates, the next tax year, "not the first year of filing" and the year of the
    // last return filed.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;
    // The fields' own correction, then the trust account number and the Canadian postal codes in
    // the form they are stored and filed in ("T12345678", "M5H 2N2").
    int ValidateAndCorrect() override;
    // Appends one message per problem of the identification and information pages, in a fixed
    // order; returns how many it appended. Nothing in the return changes.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // The five pages: "Identification", "Total Income", "Net Income", "Taxable Income" and
    // "Result", in that order, each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Adds the return's amount lines (whole dollars up to taxable income, cents from the taxes
    // payable on) to the filing's line map; amounts of 0.009 or less give no line.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // Return-base operations.
    // Does nothing for this kind (the driver runs the steps below); returns 0.
    int Calculate(TaxData_T2000 *t2000) override;
    // The base copy, then the trust's identification, the trustee and the summary amounts; 0.
    int updateT183Trust(TaxData_T183Trust *t183) override;
    // "firstTimeFilerIndicator" in the filing request's header; returns 0.
    int writeJsonHeader(nlohmann::ordered_json &header) override;
    // The return's blocks at the top level of the filing request, in the order the filing
    // service expects them; returns 0.
    int writeJsonMainPart1(nlohmann::ordered_json &root) override;
    // "primaryTrusteeContactInformation" and, for a separate mailing address, "mailingInformation"
    // into the trust identification block; returns 0.
    int writeJsonPrimaryTrustee(nlohmann::ordered_json &identification) override;
    // The base block, then the mailing address, the trustee, the contact, the first-year answer and
    // the certification; returns 0.
    int getIssuingSlipEntityData(nlohmann::ordered_json &entity) override;
    // The name; when the province id is 0 to 13 also the province row and Canada. Returns 1.
    int setBasicInfo(CString const &name, int province) override;
    // fld_trust_name, or "_unamed" when it is empty; returns 1.
    int getName(CString &name) override;
    int setTrustNumber(CString const &number) override;
    int getTrustNumber(CString &number) override;
    int setTaxYearStartEnd(QDate const &start, QDate const &end) override;
    // Returns 0.
    int getTaxYearStartEnd(QDate &start, QDate &end) override;
    // fld_RefDue: a balance owing when positive, a refund when negative.
    double getBalOrDue() override;
    // "total income (..), net income (..), total payable (..), due/refund=(..)"; returns 1.
    int getTaxReturnResult(CString &result) override;

    // Calculation steps; each reads and writes only the return's own fields and returns 0.
    // Trust-type bookkeeping, run once before the ordered passes.
    int Calculate_NoOrderPart();
    // Total income. No caller passes true; true is treated like false.
    int Calculate_TotalInc(bool unused);
    // Net income.
    int Calculate_NetInc();
    // Taxable income, never below 0.
    int Calculate_TaxInc();
    // Taxes payable, credits, and the refund or balance owing.
    int Calculate_Step5();

    // A derived amount by number: 543545 gives the non-capital, farming and fishing, restricted
    // farm and limited partnership losses of other years together (for minimum tax). Returns 1
    // for a known number, else 0 and leaves the value as it was. The text is never written.
    int getFldValueByFldNumber(int number, double &value, CString &text);

    // Trust type and trustee.
    bool isGRE();
    bool isQDT();
    bool isGREorQDT();
    bool isIndvTrustee();
    bool isMailAddrSame();
    // The stored trust type code is "324" or "338" (compared as stored, without trimming).
    bool isSIFTFlagNeeded();

    // True while the trust is of another type whose trust type code is 338 (a SIFT trust); the
    // calculation steps refresh it from the current data. Not stored in the return file.
    bool isTrustCode338Seen() const { return m_trustCode338Seen; }
    bool m_trustCode338Seen = false;

    // Trust account number, "T" followed by 8 digits
    CStringField fld_trust_num{{this, "fld_trust_num"}, 0, "", 9, kFieldFirstArchiveVersion};
    // First day of the tax year
    CDateField fld_start_date{{this, "fld_start_date"}, 0, FIELD_ATTR_NONE};
    // Last day of the tax year
    CDateField fld_end_date{{this, "fld_end_date"}, 0, FIELD_ATTR_NONE};
    // Name of the trust
    CStringField fld_trust_name{{this, "fld_trust_name"}, 0, "", 120, kFieldFirstArchiveVersion};
    // Country of residence (row of the country table; 1 Canada)
    CIntField fld_trust_icountry{{this, "fld_trust_icountry"}, 0, 1, FIELD_ATTR_NONE};
    // Province or territory of residence (row of the province table, 1 to 13)
    CIntField fld_trust_iprov{{this, "fld_trust_iprov"}, 0, 0, FIELD_ATTR_NONE};
    // Election under section 216: 0 "N/A", 1 "Section216(1)", 2 "Section216(4)", 3 "Section216(5)"
    CIntField fld_ws_bSection216{{this, "fld_ws_bSection216"}, 0, 0, FIELD_ATTR_NONE};
    // Trustee kind: 0 an individual (option 1), 1 a non-individual (option 2)
    CIntField fld_bTrusteeIsPerson{{this, "fld_bTrusteeIsPerson"}, 0, -1, FIELD_ATTR_NONE};
    // Individual trustee: first name
    CStringField fld_indv_fname{{this, "fld_indv_fname"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Individual trustee: last name
    CStringField fld_indv_lname{{this, "fld_indv_lname"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Individual trustee: phone number
    CStringField fld_indv_phone{{this, "fld_indv_phone"}, 0, "(000)-0000000", 15, kFieldFirstArchiveVersion};
    // Individual trustee: address
    CStringField fld_indv_addr{{this, "fld_indv_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Individual trustee: city
    CStringField fld_indv_city{{this, "fld_indv_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Individual trustee: province, territory or state (province table row)
    CIntField fld_indv_prov{{this, "fld_indv_prov"}, 0, 0, FIELD_ATTR_NONE};
    // Individual trustee: country (country table row)
    CIntField fld_indv_country{{this, "fld_indv_country"}, 0, 0, FIELD_ATTR_NONE};
    // Individual trustee: postal or ZIP code
    CStringField fld_indv_postcode{{this, "fld_indv_postcode"}, 0, "", 10, kFieldFirstArchiveVersion};
    // Non-individual trustee: name
    CStringField fld_trustee_orgname{{this, "fld_trustee_orgname"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Non-individual trustee: contact first name
    CStringField fld_trustee_fname{{this, "fld_trustee_fname"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Non-individual trustee: contact last name
    CStringField fld_trustee_lname{{this, "fld_trustee_lname"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Non-individual trustee: phone number
    CStringField fld_trustee_phone{{this, "fld_trustee_phone"}, 0, "(000)-0000000", 15, kFieldFirstArchiveVersion};
    // Non-individual trustee: address
    CStringField fld_trustee_addr{{this, "fld_trustee_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Non-individual trustee: city
    CStringField fld_trustee_city{{this, "fld_trustee_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Non-individual trustee: province, territory or state
    CIntField fld_trustee_prov{{this, "fld_trustee_prov"}, 0, 0, FIELD_ATTR_NONE};
    // Non-individual trustee: country
    CIntField fld_trustee_country{{this, "fld_trustee_country"}, 0, 0, FIELD_ATTR_NONE};
    // Non-individual trustee: postal or ZIP code
    CStringField fld_trustee_postcode{{this, "fld_trustee_postcode"}, 0, "", 10, kFieldFirstArchiveVersion};
    // The mailing address is the trustee address above
    CBoolField fld_bSameMailAddr{{this, "fld_bSameMailAddr"}, 0, 0};
    // Mailing address: care of
    CStringField fld_mail_careof{{this, "fld_mail_careof"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Mailing address: address
    CStringField fld_mail_addr{{this, "fld_mail_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Mailing address: phone
    CStringField fld_mail_phone{{this, "fld_mail_phone"}, 0, "(000)-0000000", 15, kFieldFirstArchiveVersion};
    // Mailing address: city
    CStringField fld_mail_city{{this, "fld_mail_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Mailing address: province, territory or state
    CIntField fld_mail_iprov{{this, "fld_mail_iprov"}, 0, 0, FIELD_ATTR_NONE};
    // Mailing address: country
    CIntField fld_mail_icountry{{this, "fld_mail_icountry"}, 0, 0, FIELD_ATTR_NONE};
    // Mailing address: postal or ZIP code
    CStringField fld_mail_postcode{{this, "fld_mail_postcode"}, 0, "", 10, kFieldFirstArchiveVersion};
    // Trust resident on designated Aboriginal settlement lands
    CIntField fld_is_aboriginal{{this, "fld_is_aboriginal"}, 0, -1, FIELD_ATTR_NONE};
    // Settlement number when it is
    CStringField fld_settlement_num{{this, "fld_settlement_num"}, 0, "", 20, kFieldFirstArchiveVersion};
    // Province or territory where the trust carries on a business
    CIntField fld_business_prov_1{{this, "fld_business_prov_1"}, 0, 0, FIELD_ATTR_NONE};
    // Date the trust became resident of Canada in the year
    CDateField fld_became_date{{this, "fld_became_date"}, 0, FIELD_ATTR_NONE};
    // Date the trust ceased to be resident of Canada in the year
    CDateField fld_cease_date{{this, "fld_cease_date"}, 0, FIELD_ATTR_NONE};
    // Deemed resident trust
    CIntField fld_is_deemed{{this, "fld_is_deemed"}, 0, -1, FIELD_ATTR_NONE};
    // Other country of residence of a deemed resident trust, as text
    CStringField fld_other_country{{this, "fld_other_country"}, 0, "", 50, kFieldFirstArchiveVersion};
    // Other country of residence of a deemed resident trust (country table row)
    CIntField fld_other_icountry{{this, "fld_other_icountry"}, 0, 0, FIELD_ATTR_NONE};
    // Language of correspondence: 0 English, 1 French
    CIntField fld_lang{{this, "fld_lang"}, 0, -1, FIELD_ATTR_NONE};
    // First year of filing a T3 return
    CIntField fld_first_year{{this, "fld_first_year"}, 0, -1, FIELD_ATTR_NONE};
    // Graduated rate estate or qualified disability trust: 0 graduated rate estate (903), 1 qualified disability trust (904), -1 neither
    CIntField fld_i903_904{{this, "fld_i903_904"}, 0, -1, FIELD_ATTR_NONE};
    // Year of the last return filed
    CStringField fld_year_last{{this, "fld_year_last"}, 0, "", 4, kFieldFirstArchiveVersion};
    // Trust other than a graduated rate estate or qualified disability trust
    CBoolField fld_ws_othertype{{this, "fld_ws_othertype"}, 0, 0};
    // Code number of the type of trust (other types)
    CStringField fld_trust_code{{this, "fld_trust_code"}, 0, "", 4, kFieldFirstArchiveVersion};
    // Other type of trust, described
    CStringField fld_other_spec{{this, "fld_other_spec"}, 0, "", 120, kFieldFirstArchiveVersion};
    // Copy of the trust document or will: 0 sent, 1 with the trust's application, 2 with the deceased's final T1 return, 3 not applicable
    CIntField fld_attach_flag{{this, "fld_attach_flag"}, 0, -1, FIELD_ATTR_NONE};
    // Date of death (testamentary trust)
    CDateField fld_decease_date1{{this, "fld_decease_date1"}, 0, FIELD_ATTR_NONE};
    // Social insurance number of the deceased
    CStringField fld_decease_sin1{{this, "fld_decease_sin1"}, 0, "", 9, kFieldFirstArchiveVersion};
    // Amended return
    CIntField fld_amended{{this, "fld_amended"}, 0, -1, FIELD_ATTR_NONE};
    // Non-profit organization: 0 yes, 1 no, 2 no answer
    CIntField fld_iNonProfit{{this, "fld_iNonProfit"}, 0, -1, FIELD_ATTR_NONE};
    // Final return of the trust
    CIntField fld_is_final{{this, "fld_is_final"}, 0, -1, FIELD_ATTR_NONE};
    // Date the trust was created (inter vivos trust)
    CDateField fld_trust_create_date{{this, "fld_trust_create_date"}, 0, FIELD_ATTR_NONE};
    // Business number of the non-profit organization
    CStringField fld_nonprofit_bn{{this, "fld_nonprofit_bn"}, 0, "", 15, kFieldFirstArchiveVersion};
    // Date the trust was wound up
    CDateField fld_trust_wound_date{{this, "fld_trust_wound_date"}, 0, FIELD_ATTR_NONE};
    // Specified foreign property costing more than CAN $100,000 held in the year
    CIntField fld_T1135_flag{{this, "fld_T1135_flag"}, 0, -1, FIELD_ATTR_NONE};
    // Question 1: electing trust under section 94
    CIntField fld_q_sect94{{this, "fld_q_sect94"}, 0, -1, FIELD_ATTR_NONE};
    // Question 1: year of the election
    CStringField fld_year_sect94{{this, "fld_year_sect94"}, 0, "", 4, kFieldFirstArchiveVersion};
    // Question 2: payment of the year's income to beneficiaries required
    CIntField fld_q_pay_bnf{{this, "fld_q_pay_bnf"}, 0, -1, FIELD_ATTR_NONE};
    // Question 3: assets other than cash distributed to a beneficiary
    CIntField fld_q_other_cash{{this, "fld_q_other_cash"}, 0, -1, FIELD_ATTR_NONE};
    // Question 4: change to the beneficiaries
    CIntField fld_q_change_bnf{{this, "fld_q_change_bnf"}, 0, -1, FIELD_ATTR_NONE};
    // Question 5: the lifetime beneficiary died in the year
    CIntField fld_q_bnf_die{{this, "fld_q_bnf_die"}, 0, -1, FIELD_ATTR_NONE};
    // Question 5: date of death
    CDateField fld_bnf_death_date{{this, "fld_bnf_death_date"}, 0, FIELD_ATTR_NONE};
    // Question 6: money borrowed or debt incurred in a non-arm's length transaction
    CIntField fld_q_borrow_nonarm{{this, "fld_q_borrow_nonarm"}, 0, -1, FIELD_ATTR_NONE};
    // Question 6: year
    CStringField fld_year_borrow_nonarm{{this, "fld_year_borrow_nonarm"}, 0, "", 4, kFieldFirstArchiveVersion};
    // Question 7: ownership of capital or income interests changed since 1984
    CIntField fld_q_chg_1984{{this, "fld_q_chg_1984"}, 0, -1, FIELD_ATTR_NONE};
    // Question 7: year
    CStringField fld_year_chg_1984{{this, "fld_year_chg_1984"}, 0, "", 4, kFieldFirstArchiveVersion};
    // Question 8: shares of a private corporation held
    CIntField fld_q_hold_shares{{this, "fld_q_hold_shares"}, 0, -1, FIELD_ATTR_NONE};
    // Question 9: additional property received by contribution since June 22, 2000
    CIntField fld_q_recv_prop{{this, "fld_q_recv_prop"}, 0, -1, FIELD_ATTR_NONE};
    // Question 9: year
    CStringField fld_year_recv_prop{{this, "fld_year_recv_prop"}, 0, "", 4, kFieldFirstArchiveVersion};
    // Question 10: public trust or public investment trust that posts information
    CIntField fld_q_public{{this, "fld_q_public"}, 0, -1, FIELD_ATTR_NONE};
    // Question 11: financial statements under International Financial Reporting Standards
    CIntField fld_q_ifrs{{this, "fld_q_ifrs"}, 0, -1, FIELD_ATTR_NONE};
    // Question 12: tax year deemed ended by a loss restriction event
    CIntField fld_q_loss_event{{this, "fld_q_loss_event"}, 0, -1, FIELD_ATTR_NONE};
    // Question 12: date of the event
    CDateField fld_date_loss_event{{this, "fld_date_loss_event"}, 0, FIELD_ATTR_NONE};
    // Question 13: assets only those of paragraph 150(1.2)(b), fair market value not over $50,000
    CIntField fld_q_parag150{{this, "fld_q_parag150"}, 0, -1, FIELD_ATTR_NONE};
    // Question 14: trust required to hold funds under rules of professional conduct or law
    CIntField fld_q_RqrdHoldFund{{this, "fld_q_RqrdHoldFund"}, 0, -1, FIELD_ATTR_NONE};
    // Question 15: subject to the excessive interest and financing expenses limitation rules
    CIntField fld_q_17{{this, "fld_q_17"}, 0, -1, FIELD_ATTR_NONE};
    // Question 16: unit trust whose units are listed on a designated stock exchange (127.55(f)(vi))
    CIntField fld_q_18{{this, "fld_q_18"}, 0, -1, FIELD_ATTR_NONE};
    // Question 17: all units listed on a designated stock exchange (150(1.2)(h))
    CIntField fld_q_19{{this, "fld_q_19"}, 0, -1, FIELD_ATTR_NONE};
    // Question 18: conditions of paragraph 150(1.2)(b.1) met
    CIntField fld_q_IndvFMVLessThan250K{{this, "fld_q_IndvFMVLessThan250K"}, 0, -1, FIELD_ATTR_NONE};
    // Question 19: trust established to comply with a statute
    CIntField fld_q_Complying{{this, "fld_q_Complying"}, 0, -1, FIELD_ATTR_NONE};
    // Question 20: trust for the benefit of Indigenous groups
    CIntField fld_q_Indigenous{{this, "fld_q_Indigenous"}, 0, -1, FIELD_ATTR_NONE};
    // Taxable capital gains (Schedule 1); filled by the recalculation
    CFloatField fld_taxable_capgain{{this, "fld_taxable_capgain"}, 0.0, 0};
    // Pension income
    CFloatField fld_pension_inc{{this, "fld_pension_inc"}, 0.0, 0};
    // Total actual amount of dividends from taxable Canadian corporations (Schedule 8); filled by the recalculation
    CFloatField fld_total_div{{this, "fld_total_div"}, 0.0, 0};
    // Actual amount of dividends other than eligible dividends, part of the total (Schedule 8); filled by the recalculation
    CFloatField fld_noneligible_div{{this, "fld_noneligible_div"}, 0.0, 0};
    // Foreign investment income (Schedule 8); filled by the recalculation
    CFloatField fld_foreign_inv{{this, "fld_foreign_inv"}, 0.0, 0};
    // Other investment income (Schedule 8); filled by the recalculation
    CFloatField fld_other_inv{{this, "fld_other_inv"}, 0.0, 0};
    // Business income, gross; filled by the recalculation
    CFloatField fld_total_busi{{this, "fld_total_busi"}, 0.0, 0};
    // Business income, net; filled by the recalculation
    CFloatField fld_net_busi{{this, "fld_net_busi"}, 0.0, 0};
    // Farming or fishing income, gross; filled by the recalculation
    CFloatField fld_total_farm{{this, "fld_total_farm"}, 0.0, 0};
    // Farming or fishing income, net; filled by the recalculation
    CFloatField fld_net_farm{{this, "fld_net_farm"}, 0.0, 0};
    // Rental income, gross; filled by the recalculation
    CFloatField fld_total_rental{{this, "fld_total_rental"}, 0.0, 0};
    // Rental income, net; filled by the recalculation
    CFloatField fld_net_rental{{this, "fld_net_rental"}, 0.0, 0};
    // AgriInvest Fund 2 payments
    CFloatField fld_agri2_pmt{{this, "fld_agri2_pmt"}, 0.0, 0};
    // AgriInvest Fund 2 payments received while the beneficiary spouse or common-law partner is or was alive, or by a communal organization (included in the payments above)
    CFloatField fld_agri2_101{{this, "fld_agri2_101"}, 0.0, 0};
    // Deemed dispositions income or losses (form T1055); filled by the recalculation
    CFloatField fld_deemed_disp{{this, "fld_deemed_disp"}, 0.0, 0};
    // Non-deductible or add-back interest and financing expenses (Schedule T3SCH130 line 535)
    CFloatField fld_Line535T3Sch130{{this, "fld_Line535T3Sch130"}, 0.0, 0};
    // Other income 1: description
    CStringField fld_other_spec_1{{this, "fld_other_spec_1"}, 0, "", 50, kFieldFirstArchiveVersion};
    // Other income 1: amount
    CFloatField fld_other_1{{this, "fld_other_1"}, 0.0, 0};
    // Other income 2: description
    CStringField fld_other_spec_2{{this, "fld_other_spec_2"}, 0, "", 50, kFieldFirstArchiveVersion};
    // Other income 2: amount
    CFloatField fld_other_2{{this, "fld_other_2"}, 0.0, 0};
    // Other income 3: description; filled by the recalculation
    CStringField fld_other_spec_3{{this, "fld_other_spec_3"}, 0, "", 50, kFieldFirstArchiveVersion};
    // Other income 3: amount; filled by the recalculation
    CFloatField fld_other_3{{this, "fld_other_3"}, 0.0, 0};
    // Total other income; calculated
    CFloatField fld_other_total{{this, "fld_other_total"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Trust's total income; calculated
    CFloatField fld_total_inc{{this, "fld_total_inc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Total income carried to the net-income step; calculated
    CFloatField fld_total_inc1{{this, "fld_total_inc1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Carrying charges and interest expenses (Schedule 8); filled by the recalculation
    CFloatField fld_charges{{this, "fld_charges"}, 0.0, 0};
    // Trustee fees
    CFloatField fld_trustee_fee{{this, "fld_trustee_fee"}, 0.0, 0};
    // Trustee fees not related to income or deducted elsewhere
    CFloatField fld_trustee_fee_notrel{{this, "fld_trustee_fee_notrel"}, 0.0, 0};
    // Trustee fees deductible from income; calculated
    CFloatField fld_trustee_fee_ded{{this, "fld_trustee_fee_ded"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Allowable business investment losses
    CFloatField fld_allow_bil{{this, "fld_allow_bil"}, 0.0, 0};
    // Other deduction 1: description
    CStringField fld_other_ded_spec_1{{this, "fld_other_ded_spec_1"}, 0, "", 50, kFieldFirstArchiveVersion};
    // Other deduction 1: amount
    CFloatField fld_other_ded_1{{this, "fld_other_ded_1"}, 0.0, 0};
    // Other deduction 2: description
    CStringField fld_other_ded_spec_2{{this, "fld_other_ded_spec_2"}, 0, "", 50, kFieldFirstArchiveVersion};
    // Other deduction 2: amount
    CFloatField fld_other_ded_2{{this, "fld_other_ded_2"}, 0.0, 0};
    // Other deduction 3: description
    CStringField fld_other_ded_spec_3{{this, "fld_other_ded_spec_3"}, 0, "", 50, kFieldFirstArchiveVersion};
    // Other deduction 3: amount
    CFloatField fld_other_ded_3{{this, "fld_other_ded_3"}, 0.0, 0};
    // Total other deductions from total income; calculated
    CFloatField fld_other_ded_total{{this, "fld_other_ded_total"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Total deductions from total income; calculated
    CFloatField fld_after_40{{this, "fld_after_40"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Total income minus those deductions; calculated
    CFloatField fld_line42{{this, "fld_line42"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Upkeep, maintenance and taxes of a property used or occupied by a beneficiary
    CFloatField fld_taxable_bnf{{this, "fld_taxable_bnf"}, 0.0, 0};
    // Value of other benefits to a beneficiary
    CFloatField fld_other_bnf{{this, "fld_other_bnf"}, 0.0, 0};
    // Total taxable benefits; calculated
    CFloatField fld_bnf{{this, "fld_bnf"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Income before allocations; calculated
    CFloatField fld_inc_b4_alc{{this, "fld_inc_b4_alc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // The amount paid or payable to beneficiaries is entered by hand instead of taken from Schedule 9
    CBoolField fld_overwrite_line471{{this, "fld_overwrite_line471"}, 0, 0};
    // Amounts paid or payable to beneficiaries (line 471); filled by the recalculation unless `fld_overwrite_line471` is on
    CFloatField fld_line471{{this, "fld_line471"}, 0.0, 0};
    // Amounts designated under subsections 104(13.1) and (13.2) (line 472)
    CFloatField fld_line472{{this, "fld_line472"}, 0.0, 0};
    // Total deductible income allocations; calculated
    CFloatField fld_total_ded{{this, "fld_total_ded"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Income after allocations; calculated
    CFloatField fld_inc_after_alc{{this, "fld_inc_after_alc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Gross-up amount of dividends retained or not designated (Schedule 8); filled by the recalculation
    CFloatField fld_gross_div{{this, "fld_gross_div"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Trust's net income; calculated
    CFloatField fld_net_inc{{this, "fld_net_inc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Net income carried to the taxable-income step; calculated
    CFloatField fld_net_inc_1{{this, "fld_net_inc_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Non-capital losses of other years
    CFloatField fld_noncap_loss{{this, "fld_noncap_loss"}, 0.0, 0};
    // Net capital losses of other years
    CFloatField fld_netcap_loss{{this, "fld_netcap_loss"}, 0.0, 0};
    // Foreign income exempt from tax in Canada
    CFloatField fld_foreignIncomeExempt{{this, "fld_foreignIncomeExempt"}, 0.0, 0};
    // Non-profit organizations, subparagraph 149(5)(f)(i)
    CFloatField fld_nonProfitOrg{{this, "fld_nonProfitOrg"}, 0.0, 0};
    // Farming or fishing losses of other years
    CFloatField fld_farmingFishing{{this, "fld_farmingFishing"}, 0.0, 0};
    // Restricted farm losses of other years
    CFloatField fld_restrictedFarmLosses{{this, "fld_restrictedFarmLosses"}, 0.0, 0};
    // Limited partnership losses of other years
    CFloatField fld_limitedPartnership{{this, "fld_limitedPartnership"}, 0.0, 0};
    // Restricted interest and financing expenses of other years (Schedule T3SCH130 line 537)
    CFloatField fld_547{{this, "fld_547"}, 0.0, 547};
    // Other deductions to arrive at taxable income
    CFloatField fld_taxinc_ded{{this, "fld_taxinc_ded"}, 0.0, 0};
    // Total other deductions to arrive at taxable income; calculated
    CFloatField fld_totalOtherDeductions{{this, "fld_totalOtherDeductions"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Copy of that total for the next column; calculated
    CFloatField fld_totalOtherDeductions_1{{this, "fld_totalOtherDeductions_1"}, 0.0, 0};
    // Total deductions to arrive at taxable income; calculated
    CFloatField fld_line55{{this, "fld_line55"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Trust's taxable income, never below 0; calculated
    CFloatField fld_taxinc{{this, "fld_taxinc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Part II.2 tax payable (Schedule T3SCH10); filled by the recalculation
    CFloatField fld_80{{this, "fld_80"}, 0.0, 80};
    // Total federal tax payable; filled by the recalculation
    CFloatField fld_fed_tax{{this, "fld_fed_tax"}, 0.0, 0};
    // Provincial or territorial tax payable; filled by the recalculation
    CFloatField fld_prov_tax{{this, "fld_prov_tax"}, 0.0, 0};
    // Part XII.2 tax payable (Schedule 10)
    CFloatField fld_part7_2_tax{{this, "fld_part7_2_tax"}, 0.0, 0};
    // Total taxes payable; calculated
    CFloatField fld_tax_pay{{this, "fld_tax_pay"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Tax paid by instalments
    CFloatField fld_instalment{{this, "fld_instalment"}, 0.0, 0};
    // Total tax deducted; raised by the recalculation to the received slips' total when that is larger
    CFloatField fld_tax_deducted{{this, "fld_tax_deducted"}, 0.0, 0};
    // Transfer to Quebec
    CFloatField fld_tax_toqc{{this, "fld_tax_toqc"}, 0.0, 0};
    // Net tax deducted; calculated
    CFloatField fld_net_deducted{{this, "fld_net_deducted"}, 0.0, 0};
    // Refundable Quebec abatement; filled by the recalculation
    CFloatField fld_ref_qc_abatement{{this, "fld_ref_qc_abatement"}, 0.0, 0};
    // Refundable investment tax credit (form T2038(IND)); filled by the recalculation
    CFloatField fld_ref_inv_credit{{this, "fld_ref_inv_credit"}, 0.0, 0};
    // Clean technology investment tax credit (form T1098); filled by the recalculation
    CFloatField fld_881{{this, "fld_881"}, 0.0, 881};
    // Capital gains refund (form T184); filled by the recalculation
    CFloatField fld_capgain_refund{{this, "fld_capgain_refund"}, 0.0, 0};
    // Part XII.2 tax credit (box 38 of T3 slips)
    CFloatField fld_part7_2_credit{{this, "fld_part7_2_credit"}, 0.0, 0};
    // Sum of the credits above; calculated
    CFloatField fld_b4F901{{this, "fld_b4F901"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Newfoundland and Labrador research and development tax credit (901)
    CFloatField fld_nl_rd{{this, "fld_nl_rd"}, 0.0, 0};
    // British Columbia mining exploration tax credit (903)
    CFloatField fld_bc_mining{{this, "fld_bc_mining"}, 0.0, 0};
    // Federal environmental trust tax credit (911)
    CFloatField fld_fed_environmental{{this, "fld_fed_environmental"}, 0.0, 0};
    // British Columbia environmental trust tax credit (912)
    CFloatField fld_bc_environmental{{this, "fld_bc_environmental"}, 0.0, 0};
    // Saskatchewan environmental trust tax credit (913)
    CFloatField fld_sk_environmental{{this, "fld_sk_environmental"}, 0.0, 0};
    // Canadian journalism labour tax credit (914)
    CFloatField fld_canadianJournalism{{this, "fld_canadianJournalism"}, 0.0, 0};
    // Yukon research and development tax credit (915)
    CFloatField fld_yk_rd{{this, "fld_yk_rd"}, 0.0, 0};
    // Manitoba paid work experience tax credit (916)
    CFloatField fld_mb_workExp{{this, "fld_mb_workExp"}, 0.0, 0};
    // Manitoba odour-control tax credit (917)
    CFloatField fld_mb_odour{{this, "fld_mb_odour"}, 0.0, 0};
    // Manitoba green energy equipment tax credit (918)
    CFloatField fld_mb_greenEnergy{{this, "fld_mb_greenEnergy"}, 0.0, 0};
    // Return of fuel charge proceeds to farmers tax credit (920); filled by the recalculation
    CFloatField fld_fuel_charge{{this, "fld_fuel_charge"}, 0.0, 0};
    // British Columbia clean building tax credit (921)
    CFloatField fld_bc_clean{{this, "fld_bc_clean"}, 0.0, 0};
    // Ontario environmental tax credit (922)
    CFloatField fld_on_environ{{this, "fld_on_environ"}, 0.0, 0};
    // Yukon business carbon price rebate (923)
    CFloatField fld_yk_carbon{{this, "fld_yk_carbon"}, 0.0, 0};
    // Yukon mining carbon price rebate (924)
    CFloatField fld_yk_MineCarbon{{this, "fld_yk_MineCarbon"}, 0.0, 0};
    // Manitoba cultural industries printing tax credit (925)
    CFloatField fld_mb_CulPrntTC{{this, "fld_mb_CulPrntTC"}, 0.0, 0};
    // Manitoba rental housing construction incentive tax credit (926)
    CFloatField fld_mb_HseIcntTC{{this, "fld_mb_HseIcntTC"}, 0.0, 0};
    // Total other credits; calculated
    CFloatField fld_other_credit{{this, "fld_other_credit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Total credits; calculated
    CFloatField fld_total_credit{{this, "fld_total_credit"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Refund (negative) or balance owing (positive); calculated
    CFloatField fld_RefDue{{this, "fld_RefDue"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Amount enclosed
    CFloatField fld_AmtEnclosed{{this, "fld_AmtEnclosed"}, 0.0, 0};
    // Refund choice: 0 refund, 1 keep the credit for next year, 2 hold the credit, 3 no answer
    CIntField fld_RefCode{{this, "fld_RefCode"}, 0, -1, FIELD_ATTR_NONE};
    // Person who prepared the return: name
    CStringField fld_preparer_name{{this, "fld_preparer_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Certification: name
    CStringField fld_cert_name{{this, "fld_cert_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Preparer: address line 1
    CStringField fld_preparer_addr1{{this, "fld_preparer_addr1"}, 0, "", 50, kFieldFirstArchiveVersion};
    // Preparer: address line 2
    CStringField fld_preparer_addr2{{this, "fld_preparer_addr2"}, 0, "", 50, kFieldFirstArchiveVersion};
    // Preparer: address line 3
    CStringField fld_preparer_addr3{{this, "fld_preparer_addr3"}, 0, "", 50, kFieldFirstArchiveVersion};
    // Preparer: postal or ZIP code
    CStringField fld_preparer_postal{{this, "fld_preparer_postal"}, 0, "", 10, kFieldFirstArchiveVersion};
    // Preparer: telephone number
    CStringField fld_preparer_phone{{this, "fld_preparer_phone"}, 0, "(000)-0000000", 15, kFieldFirstArchiveVersion};
    // Certification: position or title
    CStringField fld_cert_pos{{this, "fld_cert_pos"}, 0, "", 40, kFieldFirstArchiveVersion};
    // Certification: date
    CDateField fld_cert_date{{this, "fld_cert_date"}, 0, FIELD_ATTR_NONE};

private:
    void refreshTrustType();

    // The blocks of writeJsonMainPart1; each is built apart and stored under its key in the root.
    void _generateJsonDataTrustIdentifier(nlohmann::ordered_json &root);
    void _generateJsonDataTrustTypeInfo(nlohmann::ordered_json &root);
    void _generateJsonDataFilingInfo(nlohmann::ordered_json &root);
    void _generateJsonDataOtherInfo(nlohmann::ordered_json &root);
    void _generateJsonDataMemoInfo(nlohmann::ordered_json &root);
};
