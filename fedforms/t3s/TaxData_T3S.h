#pragma once

#include "fedforms_global.h"

#include "t3ret/TaxData_T3Base.h"

#include "CString.h"
#include "Fields.h"

#include <QDate>

// The T3S return of a supplementary unemployment benefit plan trust: the main form of a return of
// kind 5. It reports the tax on agreements to acquire shares (line 241) and its balance.
//
// Every line of the two pages is one field, declared in page order (page 1 then page 2) after the
// base's four filing-status fields. An answer is the id of the chosen radio button, -1
// unanswered (for yes/no questions 0 "Yes", 1 "No"); a code is a row of the province or country
// table.
class FEDFORMS_EXPORT TaxData_T3S : public TaxData_T3Base
{
    Q_OBJECT

public:
    TaxData_T3S();
    ~TaxData_T3S() override;

    // Page 1 then page 2, each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The base's year rules; unless the import copies all of the old data, the return is no longer
    // the first one filed and the amended answer is cleared.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;
    // Lines 241, 190, 10 and 90 with cents; an amount of 0.009 or less gives no line.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // With a form T2000, its trust name and number become the plan's; line 190 = line 241 and
    // line 90 = line 241 - line 10 (negative for a refund). Returns 0.
    int Calculate(TaxData_T2000 *t2000) override;
    // The base copy, the plan's name and number and the trustee into form T183, which declares a
    // T3S return (type 9) with no amounts. Returns 0.
    int updateT183Trust(TaxData_T183Trust *t183) override;
    // "firstTimeFilerIndicator". Returns 0.
    int writeJsonHeader(nlohmann::ordered_json &header) override;
    // The return's keys of the filing request, in the order the filing service expects them.
    int writeJsonMainPart1(nlohmann::ordered_json &root) override;
    // The name into fld_plan_name; a province of residence 1-13 into fld_trust_iprov (else 0).
    // Returns 1.
    int setBasicInfo(CString const &name, int province) override;
    // fld_plan_name, or "_unamed" when it is empty; returns 1.
    int getName(CString &name) override;
    int setTrustNumber(CString const &number) override;
    int getTrustNumber(CString &number) override;
    // The tax year is the calendar year 2025: nothing changes; returns 1.
    int setTaxYearStartEnd(QDate const &start, QDate const &end) override;
    // 2025-01-01 and 2025-12-31; returns 0.
    int getTaxYearStartEnd(QDate &start, QDate &end) override;
    // Line 90: a balance owing when positive, a refund when negative.
    double getBalOrDue() override;
    // "F241=.., F190=.., due/refund=.." with two decimals; returns 1.
    int getTaxReturnResult(CString &result) override;

    // Identification (page 1).
    // Amended return: 0 yes, 1 no
    CIntField fld_is_amended{{this, "fld_is_amended"}, -1, FIELD_ATTR_NONE};
    // First-year filing: 0 yes, 1 no
    CIntField fld_is_first_year{{this, "fld_is_first_year"}, -1, FIELD_ATTR_NONE};
    // Name of plan
    CStringField fld_plan_name{{this, "fld_plan_name"}, 0, "", 150, kFieldFirstArchiveVersion};
    // Account number
    CStringField fld_trust_num{{this, "fld_trust_num"}, 0, "", 60, kFieldFirstArchiveVersion};
    // Province or territory of residence
    CIntField fld_trust_iprov{{this, "fld_trust_iprov"}, 0, 0, FIELD_ATTR_NONE};
    // Registration number of the plan
    CStringField fld_reg_number{{this, "fld_reg_number"}, 0, "", 60, kFieldFirstArchiveVersion};
    // Language of correspondence: 1 French, any other value English
    CIntField fld_lang{{this, "fld_lang"}, -1, FIELD_ATTR_NONE};

    // Trustee (page 1): 0 an individual (fld_indv_*), any other value a non-individual
    // (fld_trustee_*).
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

    // Information about the trust (page 1).
    // Where the books and records are kept
    CStringField fld_trust_addr{{this, "fld_trust_addr"}, 0, "", 140, kFieldFirstArchiveVersion};
    CStringField fld_trust_city{{this, "fld_trust_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    CIntField fld_trust_prov{{this, "fld_trust_prov"}, 0, 0, FIELD_ATTR_NONE};
    CIntField fld_trust_country{{this, "fld_trust_country"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_trust_postcode{{this, "fld_trust_postcode"}, 0, "", 9, kFieldFirstArchiveVersion};
    // Date the plan was registered and the date it ceased
    CDateField fld_register_date{{this, "fld_register_date"}, 0, FIELD_ATTR_NONE};
    CDateField fld_ceased_date{{this, "fld_ceased_date"}, 0, FIELD_ATTR_NONE};
    // A T3 return is filed for the trust: 0 yes (under fld_related_trust_num), 1 no
    CIntField fld_has_t3_return{{this, "fld_has_t3_return"}, -1, FIELD_ATTR_NONE};
    CStringField fld_related_trust_num{{this, "fld_related_trust_num"}, 0, "", 9, kFieldFirstArchiveVersion};

    // Tax payable and balance (page 2).
    // [1] Tax on agreements to acquire shares
    CFloatField fld_241{{this, "fld_241"}, 0.0, 241};
    // [2] Total tax payable (line 1)
    CFloatField fld_190{{this, "fld_190"}, 0.0, 190};
    // [3] Payments on account
    CFloatField fld_010{{this, "fld_010"}, 0.0, 10};
    // [4] Balance owing (positive) or refund (negative)
    CFloatField fld_090{{this, "fld_090"}, false, 0.0, 90, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // [5] Amount enclosed
    CFloatField fld_095{{this, "fld_095"}, 0.0, 95};
    // [6] Refund code: 0 refund, 1 credit for next year, 2 hold the credit
    CFloatField fld_102{{this, "fld_102"}, 0.0, 102};

    // Certification (page 2).
    CStringField fld_trusteeNamePrint{{this, "fld_trusteeNamePrint"}, 0, "", 32, kFieldFirstArchiveVersion};
    CStringField fld_trusteeSignature{{this, "fld_trusteeSignature"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trusteePosition{{this, "fld_trusteePosition"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trusteePhone{{this, "fld_trusteePhone"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trusteeSignedDate{{this, "fld_trusteeSignedDate"}, 0, "", 80, kFieldFirstArchiveVersion};
};
