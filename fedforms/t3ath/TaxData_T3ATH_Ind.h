#pragma once

#include "fedforms_global.h"

#include "t3ret/TaxData_T3Base.h"

#include "CString.h"
#include "Fields.h"

#include <QDate>

// The T3ATH-IND return of an amateur athlete trust: the main form of a return of kind 2. It
// reports the Part XII.2 tax on what the trust distributes (or is deemed to distribute) to a
// non-resident athlete, the tax on agreements to acquire shares (line 241, from form T2000) and the
// balance. The return is filed under the athlete's name.
//
// Every line of the two pages is one field, declared in page order (page 1 then page 2) after the
// base's four filing-status fields. An answer is the id of the chosen radio button, -1
// unanswered (for yes/no questions 0 "Yes", 1 "No"); a code is a row of the province or country
// table.
class FEDFORMS_EXPORT TaxData_T3ATH_Ind : public TaxData_T3Base
{
    Q_OBJECT

public:
    TaxData_T3ATH_Ind();
    ~TaxData_T3ATH_Ind() override;

    // Page 1, then page 2, each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The base's year rules; unless the import copies all of the old data, the return is no longer
    // the first one filed and the amended answer is cleared.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;
    // Line 270 in whole dollars; lines 241, 140, 170, 190, 10 and 90 with cents. An amount of
    // 0.009 or less gives no line.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // Line 3 (270) = lines 1 + 2; line 4 = 2/3 of line 3, the 40 % Part XII.2 tax on the amount
    // before the tax; with a form T2000, lines 241 and 140 take its balance (unrounded), without
    // one line 140 takes line 241; 170 = line 4; 190 = 140 + 170; 090 = 190 - 010 (negative for a
    // refund). Returns 0.
    int Calculate(TaxData_T2000 *t2000) override;
    // The base copy, the athlete's name and the account number, the province of residence, the
    // chosen trustee, the kind (type 2) and lines 190 and 090 into form T183. Returns 0.
    int updateT183Trust(TaxData_T183Trust *t183) override;
    // "firstTimeFilerIndicator". Returns 0.
    int writeJsonHeader(nlohmann::ordered_json &header) override;
    // The return's keys of the filing request, in the order the filing service expects them.
    int writeJsonMainPart1(nlohmann::ordered_json &root) override;
    // The name into the athlete's last name (fld_lname); a province of residence 1-13 into
    // fld_trust_iprov (else 0). Returns 1.
    int setBasicInfo(CString const &name, int province) override;
    // The athlete's first name, a blank and the last name, trimmed; "_unamed" when that is empty.
    // Returns 1.
    int getName(CString &name) override;
    int setTrustNumber(CString const &number) override;
    int getTrustNumber(CString &number) override;
    // The tax year is the calendar year 2025: nothing changes; returns 1.
    int setTaxYearStartEnd(QDate const &start, QDate const &end) override;
    // 2025-01-01 and 2025-12-31; returns 0.
    int getTaxYearStartEnd(QDate &start, QDate &end) override;
    // Line 90: a balance owing when positive, a refund when negative.
    double getBalOrDue() override;
    // "F270=.., F190=.., due/refund=.." with two decimals; returns 1.
    int getTaxReturnResult(CString &result) override;

    // Return questions (page 1): 0 yes, 1 no.
    CIntField fld_amended{{this, "fld_amended"}, -1, FIELD_ATTR_NONE};
    CIntField fld_first_year{{this, "fld_first_year"}, -1, FIELD_ATTR_NONE};

    // The athlete (page 1).
    CStringField fld_lname{{this, "fld_lname"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_fname{{this, "fld_fname"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Account number of the trust
    CStringField fld_trust_num{{this, "fld_trust_num"}, 0, "", 9, kFieldFirstArchiveVersion};
    CStringField fld_athlete_addr{{this, "fld_athlete_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_athlete_city{{this, "fld_athlete_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_athlete_sin{{this, "fld_athlete_sin"}, 0, "", 9, kFieldFirstArchiveVersion};
    CIntField fld_athlete_prov{{this, "fld_athlete_prov"}, 0, 0, FIELD_ATTR_NONE};
    CIntField fld_athlete_country{{this, "fld_athlete_country"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_athlete_postcode{{this, "fld_athlete_postcode"}, 0, "", 9, kFieldFirstArchiveVersion};

    // The trustee (page 1): 0 the individual (fld_Indvfname, fld_IndvLastname, fld_indv_*), any
    // other value the non-individual (fld_trustee_*).
    CIntField fld_iNonIndividual{{this, "fld_iNonIndividual"}, -1, FIELD_ATTR_NONE};
    CStringField fld_Indvfname{{this, "fld_Indvfname"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_IndvLastname{{this, "fld_IndvLastname"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_indv_addr{{this, "fld_indv_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_indv_city{{this, "fld_indv_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_indv_phone{{this, "fld_indv_phone"}, 0, "(000)-0000000", 20, kFieldFirstArchiveVersion};
    CIntField fld_indv_prov{{this, "fld_indv_prov"}, 0, 0, FIELD_ATTR_NONE};
    CIntField fld_indv_country{{this, "fld_indv_country"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_indv_postcode{{this, "fld_indv_postcode"}, 0, "", 9, kFieldFirstArchiveVersion};
    CStringField fld_trustee_fname{{this, "fld_trustee_fname"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trustee_lname{{this, "fld_trustee_lname"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Registration number of the retirement compensation arrangement account, if any
    CStringField fld_rcaa_num{{this, "fld_rcaa_num"}, 0, "", 12, kFieldFirstArchiveVersion};
    CStringField fld_trustee_addr{{this, "fld_trustee_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trustee_city{{this, "fld_trustee_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trustee_phone{{this, "fld_trustee_phone"}, 0, "(000)-0000000", 20, kFieldFirstArchiveVersion};
    CIntField fld_trustee_prov{{this, "fld_trustee_prov"}, 0, 0, FIELD_ATTR_NONE};
    CIntField fld_trustee_country{{this, "fld_trustee_country"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_trustee_postcode{{this, "fld_trustee_postcode"}, 0, "", 9, kFieldFirstArchiveVersion};

    // Information about the trust (page 1).
    // Where the trustee keeps the books, if not at the trustee's address
    CStringField fld_book_addr{{this, "fld_book_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    CIntField fld_book_iprov{{this, "fld_book_iprov"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_book_city{{this, "fld_book_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    CIntField fld_book_prov{{this, "fld_book_prov"}, 0, 0, FIELD_ATTR_NONE};
    CIntField fld_book_country{{this, "fld_book_country"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_book_postcode{{this, "fld_book_postcode"}, 0, "", 9, kFieldFirstArchiveVersion};
    CDateField fld_trust_create_date{{this, "fld_trust_create_date"}, 0, FIELD_ATTR_NONE};
    // The trust ceased to exist in the year: 0 yes (wound up on fld_trust_wound_date), 1 no
    CIntField fld_trust_cease{{this, "fld_trust_cease"}, -1, FIELD_ATTR_NONE};
    CDateField fld_trust_wound_date{{this, "fld_trust_wound_date"}, 0, FIELD_ATTR_NONE};
    // Province or territory of residence
    CIntField fld_trust_iprov{{this, "fld_trust_iprov"}, 0, 0, FIELD_ATTR_NONE};
    // Language of correspondence: 1 French, any other value English
    CIntField fld_iLang{{this, "fld_iLang"}, -1, FIELD_ATTR_NONE};

    // Beneficial ownership (page 1), 0 yes, 1 no: the trust is not an express trust; its assets
    // are only those of paragraph 150(1.2)(b), worth at most $50,000; related trustees and
    // beneficiaries, assets worth at most $250,000.
    CIntField fld_outsideTrust{{this, "fld_outsideTrust"}, -1, FIELD_ATTR_NONE};
    CIntField fld_paragraph150{{this, "fld_paragraph150"}, -1, FIELD_ATTR_NONE};
    CIntField fld_HoldLess250K{{this, "fld_HoldLess250K"}, -1, FIELD_ATTR_NONE};

    // Part XII.2 tax (page 2).
    // [1] Distributed to, or for the benefit of, the non-resident athlete
    CFloatField fld_line1{{this, "fld_line1"}, 0.0, 0};
    // [2] Deemed distributed: 60 % of the property's fair market value when the athlete died or
    // the trust ceased to exist
    CFloatField fld_line2{{this, "fld_line2"}, 0.0, 0};
    // [3] Total amount taxable in the year (line 270)
    CFloatField fld_270{{this, "fld_270"}, 0.0, 0};
    // [4] Part XII.2 tax: 2/3 of line 3
    CFloatField fld_line4{{this, "fld_line4"}, 0.0, 0};
    // Part XIII non-resident withholding tax: the payer's remittance number
    CStringField fld_remit_num{{this, "fld_remit_num"}, 0, "", 20, kFieldFirstArchiveVersion};

    // Tax on agreements to acquire shares and the summary (page 2).
    // [5] Subsection 207.1(5) tax (line 241), from form T2000
    CFloatField fld_241{{this, "fld_241"}, 0.0, 0};
    // [6] The same tax in the summary (line 140)
    CFloatField fld_140{{this, "fld_140"}, 0.0, 0};
    // [7] Part XII.2 tax (line 170)
    CFloatField fld_170{{this, "fld_170"}, 0.0, 0};
    // [8] Total tax payable (line 190)
    CFloatField fld_190{{this, "fld_190"}, 0.0, 0};
    // [9] Payments on account (line 010)
    CFloatField fld_010{{this, "fld_010"}, 0.0, 0};
    // [10] Balance owing (positive) or refund (negative) (line 090)
    CFloatField fld_090{{this, "fld_090"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // [11] Amount enclosed (line 095)
    CFloatField fld_095{{this, "fld_095"}, 0.0, 0};
    // Refund code (line 102): 0 refund, 1 credit for next year, 2 hold the credit
    CIntField fld_RefCode{{this, "fld_RefCode"}, -1, FIELD_ATTR_NONE};

    // Certification (page 2).
    CStringField fld_cert_name{{this, "fld_cert_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_cert_pos{{this, "fld_cert_pos"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_cert_phone{{this, "fld_cert_phone"}, 0, "(000)-0000000", 15, kFieldFirstArchiveVersion};
    CDateField fld_cert_date{{this, "fld_cert_date"}, 0, FIELD_ATTR_NONE};

private:
    // The individual trustee's lines, named apart from the other kinds' fld_indv_fname and
    // fld_indv_lname.
    t3json::TrusteeLines individualTrustee() const;
};
