#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <nlohmann/json_fwd.hpp>

#include <list>

// Form T1055, "Summary of Deemed Dispositions" (form 43): the situations that cause a deemed
// disposition of the trust's property (page 1), six tables of properties and the listed personal
// property with the resulting deemed taxable capital gains and recapture (page 2), resource
// property, land in inventory, the total income from deemed dispositions (line 20, line 10 of the
// return), the Schedule 1 adjustment and the election to defer payment of tax (page 3).
//
// The recalculation of a trust return sets line 13 from Schedule 1, runs Calculate and takes line
// 20 into the return; Schedule 3 takes the gain totals of lines 1 and 2 and line 25. The form's
// lines are not among the return's lines: they travel in a submission of their own
// ("t1055Submission", WriteJsonFile).
class FEDFORMS_EXPORT TaxData_T1055 : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_T1055();
    ~TaxData_T1055() override;

    // The inclusion rate of capital gains for 2025, in percent.
    static constexpr double kInclusionRate2025 = 50.0;

    // One message when line 10 is not 0 and the inclusion rate is not 50%; returns the count.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // True: the form files its submission, not return lines.
    bool shouldSkipWriteNetfile() override;
    // Pages 1 to 3, each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // Every row, total and line from the form's own lines; returns 0.
    int Calculate();

    // The form's filing lines into the line map: 26 in whole dollars, lines 55820, 55830 and 55840
    // in cents, and the election 55800 as 1 (yes) or 2 (no).
    void WriteFreeData(unsigned char mode, NetfileGenObjParamStruct *param);
    // The situation details: the deceased person of situations A and B, else of C and F (chosen by
    // the first name), and whether property was transferred (situations D and E) with its date.
    void WriteJsonFileHeader(unsigned char mode, nlohmann::ordered_json &json);
    // The whole submission: the header, then "returnLines".
    void WriteJsonFile(unsigned char mode, nlohmann::ordered_json &json);

    // --- Page 1: the situations of the deemed disposition ---
    // Situations A and B: the deceased beneficiary spouse or common-law partner
    CStringField fld_FirstName_A_B{{this, "fld_FirstName_A_B"}, 0, "", 100, kFieldFirstArchiveVersion};
    CStringField fld_LastName_A_B{{this, "fld_LastName_A_B"}, 0, "", 100, kFieldFirstArchiveVersion};
    CStringField fld_Addr_A_B{{this, "fld_Addr_A_B"}, 0, "", 100, kFieldFirstArchiveVersion};
    CStringField fld_sin_A_B{{this, "fld_sin_A_B"}, 0, "", 9, kFieldFirstArchiveVersion};
    CDateField fld_dd_A_B{{this, "fld_dd_A_B"}, 0, FIELD_ATTR_NONE};
    // Situations C and F: the deceased settlor or transferor
    CStringField fld_FirstName_C_F{{this, "fld_FirstName_C_F"}, 0, "", 100, kFieldFirstArchiveVersion};
    CStringField fld_LastName_C_F{{this, "fld_LastName_C_F"}, 0, "", 100, kFieldFirstArchiveVersion};
    CStringField fld_Addr_C_F{{this, "fld_Addr_C_F"}, 0, "", 100, kFieldFirstArchiveVersion};
    CStringField fld_sin_C_F{{this, "fld_sin_C_F"}, 0, "", 9, kFieldFirstArchiveVersion};
    CDateField fld_dd_C_F{{this, "fld_dd_C_F"}, 0, FIELD_ATTR_NONE};
    // Situations D and E: whether an event occurred (0 yes, 1 no, -1 no answer) and its date
    CIntField fld_iDE{{this, "fld_iDE"}, -1, FIELD_ATTR_NONE};
    CDateField fld_dd_D_E{{this, "fld_dd_D_E"}, 0, FIELD_ATTR_NONE};

    // --- Page 2: the property tables, four rows each, then the disposition and gain totals ---
    // Line 1, qualified small business corporation shares: number, name of the corporation and class
    // of shares, year, disposition, cost base, gain (Calculate)
    CStringField fld_bizSharesNum_1{{this, "fld_bizSharesNum_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bizSharesName_1{{this, "fld_bizSharesName_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bizSharesYear_1{{this, "fld_bizSharesYear_1"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_bizSharesDisp_1{{this, "fld_bizSharesDisp_1"}, 0.0, 0};
    CFloatField fld_bizSharesAcb_1{{this, "fld_bizSharesAcb_1"}, 0.0, 0};
    CFloatField fld_bizSharesGain_1{{this, "fld_bizSharesGain_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_bizSharesNum_2{{this, "fld_bizSharesNum_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bizSharesName_2{{this, "fld_bizSharesName_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bizSharesYear_2{{this, "fld_bizSharesYear_2"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_bizSharesDisp_2{{this, "fld_bizSharesDisp_2"}, 0.0, 0};
    CFloatField fld_bizSharesAcb_2{{this, "fld_bizSharesAcb_2"}, 0.0, 0};
    CFloatField fld_bizSharesGain_2{{this, "fld_bizSharesGain_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_bizSharesNum_3{{this, "fld_bizSharesNum_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bizSharesName_3{{this, "fld_bizSharesName_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bizSharesYear_3{{this, "fld_bizSharesYear_3"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_bizSharesDisp_3{{this, "fld_bizSharesDisp_3"}, 0.0, 0};
    CFloatField fld_bizSharesAcb_3{{this, "fld_bizSharesAcb_3"}, 0.0, 0};
    CFloatField fld_bizSharesGain_3{{this, "fld_bizSharesGain_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_bizSharesNum_4{{this, "fld_bizSharesNum_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bizSharesName_4{{this, "fld_bizSharesName_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bizSharesYear_4{{this, "fld_bizSharesYear_4"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_bizSharesDisp_4{{this, "fld_bizSharesDisp_4"}, 0.0, 0};
    CFloatField fld_bizSharesAcb_4{{this, "fld_bizSharesAcb_4"}, 0.0, 0};
    CFloatField fld_bizSharesGain_4{{this, "fld_bizSharesGain_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55011{{this, "fld_55011"}, false, 0.0, 55011, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55012{{this, "fld_55012"}, false, 0.0, 55012, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 2, qualified farm or fishing property: address or legal description, year, disposition,
    // cost base, gain
    CStringField fld_farmAddr_1{{this, "fld_farmAddr_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_farmSharesYear_1{{this, "fld_farmSharesYear_1"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_farmSharesDisp_1{{this, "fld_farmSharesDisp_1"}, 0.0, 0};
    CFloatField fld_farmSharesAcb_1{{this, "fld_farmSharesAcb_1"}, 0.0, 0};
    CFloatField fld_farmSharesGain_1{{this, "fld_farmSharesGain_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_farmAddr_2{{this, "fld_farmAddr_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_farmSharesYear_2{{this, "fld_farmSharesYear_2"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_farmSharesDisp_2{{this, "fld_farmSharesDisp_2"}, 0.0, 0};
    CFloatField fld_farmSharesAcb_2{{this, "fld_farmSharesAcb_2"}, 0.0, 0};
    CFloatField fld_farmSharesGain_2{{this, "fld_farmSharesGain_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_farmAddr_3{{this, "fld_farmAddr_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_farmSharesYear_3{{this, "fld_farmSharesYear_3"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_farmSharesDisp_3{{this, "fld_farmSharesDisp_3"}, 0.0, 0};
    CFloatField fld_farmSharesAcb_3{{this, "fld_farmSharesAcb_3"}, 0.0, 0};
    CFloatField fld_farmSharesGain_3{{this, "fld_farmSharesGain_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_farmAddr_4{{this, "fld_farmAddr_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_farmSharesYear_4{{this, "fld_farmSharesYear_4"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_farmSharesDisp_4{{this, "fld_farmSharesDisp_4"}, 0.0, 0};
    CFloatField fld_farmSharesAcb_4{{this, "fld_farmSharesAcb_4"}, 0.0, 0};
    CFloatField fld_farmSharesGain_4{{this, "fld_farmSharesGain_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55021{{this, "fld_55021"}, false, 0.0, 55021, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55022{{this, "fld_55022"}, false, 0.0, 55022, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 3, mutual fund units and other shares: number, name, year, disposition, cost base, gain
    CStringField fld_mutualSharesNum_1{{this, "fld_mutualSharesNum_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_mutualSharesName_1{{this, "fld_mutualSharesName_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_mutualSharesYear_1{{this, "fld_mutualSharesYear_1"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_mutualSharesDisp_1{{this, "fld_mutualSharesDisp_1"}, 0.0, 0};
    CFloatField fld_mutualSharesAcb_1{{this, "fld_mutualSharesAcb_1"}, 0.0, 0};
    CFloatField fld_mutualSharesGain_1{{this, "fld_mutualSharesGain_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_mutualSharesNum_2{{this, "fld_mutualSharesNum_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_mutualSharesName_2{{this, "fld_mutualSharesName_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_mutualSharesYear_2{{this, "fld_mutualSharesYear_2"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_mutualSharesDisp_2{{this, "fld_mutualSharesDisp_2"}, 0.0, 0};
    CFloatField fld_mutualSharesAcb_2{{this, "fld_mutualSharesAcb_2"}, 0.0, 0};
    CFloatField fld_mutualSharesGain_2{{this, "fld_mutualSharesGain_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_mutualSharesNum_3{{this, "fld_mutualSharesNum_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_mutualSharesName_3{{this, "fld_mutualSharesName_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_mutualSharesYear_3{{this, "fld_mutualSharesYear_3"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_mutualSharesDisp_3{{this, "fld_mutualSharesDisp_3"}, 0.0, 0};
    CFloatField fld_mutualSharesAcb_3{{this, "fld_mutualSharesAcb_3"}, 0.0, 0};
    CFloatField fld_mutualSharesGain_3{{this, "fld_mutualSharesGain_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_mutualSharesNum_4{{this, "fld_mutualSharesNum_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_mutualSharesName_4{{this, "fld_mutualSharesName_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_mutualSharesYear_4{{this, "fld_mutualSharesYear_4"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_mutualSharesDisp_4{{this, "fld_mutualSharesDisp_4"}, 0.0, 0};
    CFloatField fld_mutualSharesAcb_4{{this, "fld_mutualSharesAcb_4"}, 0.0, 0};
    CFloatField fld_mutualSharesGain_4{{this, "fld_mutualSharesGain_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55031{{this, "fld_55031"}, false, 0.0, 55031, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55032{{this, "fld_55032"}, false, 0.0, 55032, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 4, real estate and depreciable property: address, year, disposition, cost base, gain
    CStringField fld_realEstateAddr_1{{this, "fld_realEstateAddr_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_realEstateSharesYear_1{{this, "fld_realEstateSharesYear_1"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_realEstateSharesDisp_1{{this, "fld_realEstateSharesDisp_1"}, 0.0, 0};
    CFloatField fld_realEstateSharesAcb_1{{this, "fld_realEstateSharesAcb_1"}, 0.0, 0};
    CFloatField fld_realEstateSharesGain_1{{this, "fld_realEstateSharesGain_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_realEstateAddr_2{{this, "fld_realEstateAddr_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_realEstateSharesYear_2{{this, "fld_realEstateSharesYear_2"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_realEstateSharesDisp_2{{this, "fld_realEstateSharesDisp_2"}, 0.0, 0};
    CFloatField fld_realEstateSharesAcb_2{{this, "fld_realEstateSharesAcb_2"}, 0.0, 0};
    CFloatField fld_realEstateSharesGain_2{{this, "fld_realEstateSharesGain_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_realEstateAddr_3{{this, "fld_realEstateAddr_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_realEstateSharesYear_3{{this, "fld_realEstateSharesYear_3"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_realEstateSharesDisp_3{{this, "fld_realEstateSharesDisp_3"}, 0.0, 0};
    CFloatField fld_realEstateSharesAcb_3{{this, "fld_realEstateSharesAcb_3"}, 0.0, 0};
    CFloatField fld_realEstateSharesGain_3{{this, "fld_realEstateSharesGain_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_realEstateAddr_4{{this, "fld_realEstateAddr_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_realEstateSharesYear_4{{this, "fld_realEstateSharesYear_4"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_realEstateSharesDisp_4{{this, "fld_realEstateSharesDisp_4"}, 0.0, 0};
    CFloatField fld_realEstateSharesAcb_4{{this, "fld_realEstateSharesAcb_4"}, 0.0, 0};
    CFloatField fld_realEstateSharesGain_4{{this, "fld_realEstateSharesGain_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55041{{this, "fld_55041"}, false, 0.0, 55041, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55042{{this, "fld_55042"}, false, 0.0, 55042, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 5, bonds, debentures, promissory notes, crypto-assets and similar properties: face value,
    // maturity date, issuer, year, disposition, cost base, gain
    CStringField fld_bondsFaceValue_1{{this, "fld_bondsFaceValue_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_bondsMatDate_1{{this, "fld_bondsMatDate_1"}, 0, FIELD_ATTR_NONE};
    CStringField fld_bondsIssuerName_1{{this, "fld_bondsIssuerName_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bondsSharesYear_1{{this, "fld_bondsSharesYear_1"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_bondsSharesDisp_1{{this, "fld_bondsSharesDisp_1"}, 0.0, 0};
    CFloatField fld_bondsSharesAcb_1{{this, "fld_bondsSharesAcb_1"}, 0.0, 0};
    CFloatField fld_bondsSharesGain_1{{this, "fld_bondsSharesGain_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_bondsFaceValue_2{{this, "fld_bondsFaceValue_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_bondsMatDate_2{{this, "fld_bondsMatDate_2"}, 0, FIELD_ATTR_NONE};
    CStringField fld_bondsIssuerName_2{{this, "fld_bondsIssuerName_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bondsSharesYear_2{{this, "fld_bondsSharesYear_2"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_bondsSharesDisp_2{{this, "fld_bondsSharesDisp_2"}, 0.0, 0};
    CFloatField fld_bondsSharesAcb_2{{this, "fld_bondsSharesAcb_2"}, 0.0, 0};
    CFloatField fld_bondsSharesGain_2{{this, "fld_bondsSharesGain_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_bondsFaceValue_3{{this, "fld_bondsFaceValue_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_bondsMatDate_3{{this, "fld_bondsMatDate_3"}, 0, FIELD_ATTR_NONE};
    CStringField fld_bondsIssuerName_3{{this, "fld_bondsIssuerName_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bondsSharesYear_3{{this, "fld_bondsSharesYear_3"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_bondsSharesDisp_3{{this, "fld_bondsSharesDisp_3"}, 0.0, 0};
    CFloatField fld_bondsSharesAcb_3{{this, "fld_bondsSharesAcb_3"}, 0.0, 0};
    CFloatField fld_bondsSharesGain_3{{this, "fld_bondsSharesGain_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_bondsFaceValue_4{{this, "fld_bondsFaceValue_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_bondsMatDate_4{{this, "fld_bondsMatDate_4"}, 0, FIELD_ATTR_NONE};
    CStringField fld_bondsIssuerName_4{{this, "fld_bondsIssuerName_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bondsSharesYear_4{{this, "fld_bondsSharesYear_4"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_bondsSharesDisp_4{{this, "fld_bondsSharesDisp_4"}, 0.0, 0};
    CFloatField fld_bondsSharesAcb_4{{this, "fld_bondsSharesAcb_4"}, 0.0, 0};
    CFloatField fld_bondsSharesGain_4{{this, "fld_bondsSharesGain_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55051{{this, "fld_55051"}, false, 0.0, 55051, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55052{{this, "fld_55052"}, false, 0.0, 55052, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 6, personal-use property: description, year, disposition, cost base, gain
    CStringField fld_personalPropDesc_1{{this, "fld_personalPropDesc_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_personalPropSharesYear_1{{this, "fld_personalPropSharesYear_1"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_personalPropSharesDisp_1{{this, "fld_personalPropSharesDisp_1"}, 0.0, 0};
    CFloatField fld_personalPropSharesAcb_1{{this, "fld_personalPropSharesAcb_1"}, 0.0, 0};
    CFloatField fld_personalPropSharesGain_1{{this, "fld_personalPropSharesGain_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_personalPropDesc_2{{this, "fld_personalPropDesc_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_personalPropSharesYear_2{{this, "fld_personalPropSharesYear_2"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_personalPropSharesDisp_2{{this, "fld_personalPropSharesDisp_2"}, 0.0, 0};
    CFloatField fld_personalPropSharesAcb_2{{this, "fld_personalPropSharesAcb_2"}, 0.0, 0};
    CFloatField fld_personalPropSharesGain_2{{this, "fld_personalPropSharesGain_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_personalPropDesc_3{{this, "fld_personalPropDesc_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_personalPropSharesYear_3{{this, "fld_personalPropSharesYear_3"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_personalPropSharesDisp_3{{this, "fld_personalPropSharesDisp_3"}, 0.0, 0};
    CFloatField fld_personalPropSharesAcb_3{{this, "fld_personalPropSharesAcb_3"}, 0.0, 0};
    CFloatField fld_personalPropSharesGain_3{{this, "fld_personalPropSharesGain_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_personalPropDesc_4{{this, "fld_personalPropDesc_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_personalPropSharesYear_4{{this, "fld_personalPropSharesYear_4"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_personalPropSharesDisp_4{{this, "fld_personalPropSharesDisp_4"}, 0.0, 0};
    CFloatField fld_personalPropSharesAcb_4{{this, "fld_personalPropSharesAcb_4"}, 0.0, 0};
    CFloatField fld_personalPropSharesGain_4{{this, "fld_personalPropSharesGain_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55061{{this, "fld_55061"}, false, 0.0, 55061, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55062{{this, "fld_55062"}, false, 0.0, 55062, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 7, listed personal property: description, year, disposition, cost base, gain, totals
    CStringField fld_LPPDesc{{this, "fld_LPPDesc"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_LPPSharesYear{{this, "fld_LPPSharesYear"}, 0, "", 4, kFieldFirstArchiveVersion};
    CFloatField fld_LPPSharesDisp{{this, "fld_LPPSharesDisp"}, 0.0, 0};
    CFloatField fld_LPPSharesAcb{{this, "fld_LPPSharesAcb"}, 0.0, 0};
    CFloatField fld_LPPSharesGain{{this, "fld_LPPSharesGain"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55071{{this, "fld_55071"}, false, 0.0, 55071, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55072{{this, "fld_55072"}, false, 0.0, 55072, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 8, listed-personal-property losses (Schedule 1 line 7, unapplied losses of other years);
    // typed
    CFloatField fld_55080{{this, "fld_55080"}, false, 0.0, 55080, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9, the listed-personal-property gain, line 7 minus line 8, not below 0; Calculate
    CFloatField fld_after55080{{this, "fld_after55080"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 10, all net gains or losses (lines 1 to 6 and 9); its part of Period 1 (typed) and
    // Period 2; line 10 again beside the rate
    CFloatField fld_allNetGainLoss{{this, "fld_allNetGainLoss"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_allNetGainLoss_prd1{{this, "fld_allNetGainLoss_prd1"}, false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_allNetGainLoss_prd2{{this, "fld_allNetGainLoss_prd2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_Line10{{this, "fld_Line10"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // The inclusion rate in percent; 50 for 2025, kept at the roll-forward
    CPercentField fld_InclRate{{this, "fld_InclRate"}, true, 50.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0, kFieldFirstArchiveVersion};
    // Line 11, deemed taxable capital gains (allowable capital losses), line 10 at the rate
    CFloatField fld_55250{{this, "fld_55250"}, false, 0.0, 55250, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12, line 11 when positive
    CFloatField fld_deemedTCC{{this, "fld_deemedTCC"}, 0.0, 0};
    // Line 13, net capital losses of Schedule 1; recalculation
    CFloatField fld_55310{{this, "fld_55310"}, 0.0, 55310};
    // Line 14, line 12 minus line 13, not below 0
    CFloatField fld_55320{{this, "fld_55320"}, 0.0, 55320};
    // Line 15, recapture on up to four classes: class, capital cost (or fair market value when
    // less), undepreciated capital cost (typed), recapture (Calculate); then the three totals
    CStringField fld_depreciableNumber_1{{this, "fld_depreciableNumber_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_depreciableCC_1{{this, "fld_depreciableCC_1"}, 0.0, 0};
    CFloatField fld_undepreciatedCC_1{{this, "fld_undepreciatedCC_1"}, 0.0, 0};
    CFloatField fld_recaptureAmt_1{{this, "fld_recaptureAmt_1"}, 0.0, 0};
    CStringField fld_depreciableNumber_2{{this, "fld_depreciableNumber_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_depreciableCC_2{{this, "fld_depreciableCC_2"}, 0.0, 0};
    CFloatField fld_undepreciatedCC_2{{this, "fld_undepreciatedCC_2"}, 0.0, 0};
    CFloatField fld_recaptureAmt_2{{this, "fld_recaptureAmt_2"}, 0.0, 0};
    CStringField fld_depreciableNumber_3{{this, "fld_depreciableNumber_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_depreciableCC_3{{this, "fld_depreciableCC_3"}, 0.0, 0};
    CFloatField fld_undepreciatedCC_3{{this, "fld_undepreciatedCC_3"}, 0.0, 0};
    CFloatField fld_recaptureAmt_3{{this, "fld_recaptureAmt_3"}, 0.0, 0};
    CStringField fld_depreciableNumber_4{{this, "fld_depreciableNumber_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_depreciableCC_4{{this, "fld_depreciableCC_4"}, 0.0, 0};
    CFloatField fld_undepreciatedCC_4{{this, "fld_undepreciatedCC_4"}, 0.0, 0};
    CFloatField fld_recaptureAmt_4{{this, "fld_recaptureAmt_4"}, 0.0, 0};
    CFloatField fld_55331{{this, "fld_55331"}, false, 0.0, 55331, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55332{{this, "fld_55332"}, false, 0.0, 55332, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_55333{{this, "fld_55333"}, false, 0.0, 55333, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Page 3 ---
    // Lines 16 and 17, Canadian and foreign resource property: income and deduction (typed); line
    // 18, their difference, not below 0
    CFloatField fld_55340{{this, "fld_55340"}, 0.0, 55340};
    CFloatField fld_55350{{this, "fld_55350"}, 0.0, 55350};
    CFloatField fld_netCanForeignProp{{this, "fld_netCanForeignProp"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19, land held in inventory; typed
    CFloatField fld_55370{{this, "fld_55370"}, 0.0, 55370};
    // Line 20, total income or loss from deemed dispositions (lines 14, 15, 18 and 19): line 10
    // of the T3 return
    CFloatField fld_55420{{this, "fld_55420"}, false, 0.0, 55420, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 21, taxable capital gains of Schedule 1 (typed); line 22, the deemed allowable capital
    // loss of line 11 as a positive amount; line 23, line 21 minus line 22, not below 0
    CFloatField fld_taxableCC{{this, "fld_taxableCC"}, 0.0, 0};
    CFloatField fld_deemedAllowableLosses{{this, "fld_deemedAllowableLosses"}, 0.0, 0};
    CFloatField fld_55530{{this, "fld_55530"}, 0.0, 55530};
    // The election under subsection 159(6.1) to defer payment: 0 yes, 1 no, 2 no answer, -1 none
    CIntField fld_55800{{this, "fld_55800"}, 55800, -1, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Lines 24 to 26: taxes payable with the deemed dispositions, taxable income and taxes payable
    // without them (typed); line 27, the tax whose payment may be deferred, line 24 minus line 26
    CFloatField fld_totalTaxPayable{{this, "fld_totalTaxPayable"}, 0.0, 0};
    CFloatField fld_55820{{this, "fld_55820"}, 0.0, 55820};
    CFloatField fld_55830{{this, "fld_55830"}, 0.0, 55830};
    CFloatField fld_55840{{this, "fld_55840"}, false, 0.0, 55840, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};
