#pragma once

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataForm.h"

#include <array>
#include <list>

// Yukon Schedule 14, Yukon Government Carbon Price Rebate (form id 53), of a Yukon trust: Part 1
// (whether the trust resided outside Whitehorse) and Part 2, the two business rebates worked out
// from the eligible Yukon undepreciated capital cost (UCC) of a table of mining assets (lines 1 to
// 7, the mining rebate) and of a table of the other business assets (lines 8 to 12, the general
// rebate). The Yukon manager calculates it in the recalculation's provincial tax pass and carries
// the two rebates to the return's lines 923 and 924; the schedule files no line of its own.
//
// Every line the calculation writes (columns 6 and 7 and the totals) is the recalculation's, shown
// read-only; the calculation takes the rates and fractions as typed, and the validation names a
// rate above 100% or a fraction above 1.
class TaxData_YT_Sch14 : public CTaxData_Form
{
public:
    static constexpr ENUMTYPE_FORM kFormId = FORM_YT_SCH14;
    static constexpr ENUMTYPE_PROVINCE kProvince = PROV_YT;

    // The rebate factors of lines 6 (mining) and 11 (general).
    static constexpr double kMiningRebateFactor = 0.03647;
    static constexpr double kGeneralRebateFactor = 0.0222;
    // The most a class number holds.
    static constexpr int kClassNumberLength = 6;
    // The most a rate (column 2, in percent) and a fraction (column 3) can be.
    static constexpr double kMaximumRate = 100.0;
    static constexpr double kMaximumFraction = 1.0;

    TaxData_YT_Sch14();
    ~TaxData_YT_Sch14() override;

    // "Page 1" (Part 1 and the mining assets) and "Page 2" (the other business assets), each made
    // when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // One message for each row whose rate is above 100 or whose fraction is above 1.00, naming
    // the table and the row; returns how many.
    int Validate(unsigned char mode, std::list<CString> &messages) override;

    // Columns 6 and 7 of every row, lines 1 to 5 and 7 to 10, and the rebates of lines 7 and 12;
    // returns 0.
    int Calculate();

    // One row of an asset table: its amounts of columns 2 to 7.
    struct AssetRow {
        CFloatField *rate;
        CFloatField *fraction;
        CFloatField *ucc;
        CFloatField *cca;
        CFloatField *total;
        CFloatField *eligible;
    };
    std::array<AssetRow, 3> miningRows();
    std::array<AssetRow, 3> generalRows();

    // Part 1, line 63790: did the trust reside outside Whitehorse on December 31 of the tax year?
    // 0 yes, 1 no, -1 until answered.
    CIntField fld_b63790{{this, "fld_b63790"}, 63790, -1, FIELD_ATTR_NONE, 1, kFieldFirstArchiveVersion};
    // Part 2, the eligible Yukon mining assets: three rows of seven columns, row after row. Column 1, the class number; 2, the
    // prescribed inclusion rate in percent; 3, the prescribed fraction; 4, the UCC at the end of the
    // year; 5, the capital cost allowance claimed; 6, columns 4 and 5; 7, the eligible Yukon UCC at
    // the end of the year.
    CStringField fld_ming_c1_1{{this, "fld_ming_c1_1"}, 0, "", kClassNumberLength, kFieldFirstArchiveVersion};
    CFloatField fld_ming_c2_1{{this, "fld_ming_c2_1"}, 0.0, 0};
    CFloatField fld_ming_c3_1{{this, "fld_ming_c3_1"}, 0.0, 0};
    CFloatField fld_ming_ucc_1{{this, "fld_ming_ucc_1"}, 0.0, 0};
    CFloatField fld_ming_cca_1{{this, "fld_ming_cca_1"}, 0.0, 0};
    CFloatField fld_ming_c6_1{{this, "fld_ming_c6_1"}, 0.0, 0};
    CFloatField fld_ming_c7_1{{this, "fld_ming_c7_1"}, 0.0, 0};
    CStringField fld_ming_c1_2{{this, "fld_ming_c1_2"}, 0, "", kClassNumberLength, kFieldFirstArchiveVersion};
    CFloatField fld_ming_c2_2{{this, "fld_ming_c2_2"}, 0.0, 0};
    CFloatField fld_ming_c3_2{{this, "fld_ming_c3_2"}, 0.0, 0};
    CFloatField fld_ming_ucc_2{{this, "fld_ming_ucc_2"}, 0.0, 0};
    CFloatField fld_ming_cca_2{{this, "fld_ming_cca_2"}, 0.0, 0};
    CFloatField fld_ming_c6_2{{this, "fld_ming_c6_2"}, 0.0, 0};
    CFloatField fld_ming_c7_2{{this, "fld_ming_c7_2"}, 0.0, 0};
    CStringField fld_ming_c1_3{{this, "fld_ming_c1_3"}, 0, "", kClassNumberLength, kFieldFirstArchiveVersion};
    CFloatField fld_ming_c2_3{{this, "fld_ming_c2_3"}, 0.0, 0};
    CFloatField fld_ming_c3_3{{this, "fld_ming_c3_3"}, 0.0, 0};
    CFloatField fld_ming_ucc_3{{this, "fld_ming_ucc_3"}, 0.0, 0};
    CFloatField fld_ming_cca_3{{this, "fld_ming_cca_3"}, 0.0, 0};
    CFloatField fld_ming_c6_3{{this, "fld_ming_c6_3"}, 0.0, 0};
    CFloatField fld_ming_c7_3{{this, "fld_ming_c7_3"}, 0.0, 0};
    // Line 1: the total of column 7
    CFloatField fld_mining_sum{{this, "fld_mining_sum"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 2: the prescribed mining adjustment factor
    CFloatField fld_mining_adjfactor{{this, "fld_mining_adjfactor"}, 0.0, 0};
    // Line 3: line 1 times line 2
    CFloatField fld_mining_line3{{this, "fld_mining_line3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 4: eligible Yukon UCC allocated from partnerships
    CFloatField fld_mining_ptnr{{this, "fld_mining_ptnr"}, 0.0, 0};
    // Line 5: line 3 plus line 4
    CFloatField fld_mining_egbl{{this, "fld_mining_egbl"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 7 (63856): the mining business carbon price rebate, line 5 times the factor of line 6
    CFloatField fld_F63856{{this, "fld_F63856"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // The other eligible business assets: three rows of seven columns, row after row. Column 1, the class number; 2, the
    // prescribed inclusion rate in percent; 3, the prescribed fraction; 4, the UCC at the end of the
    // year; 5, the capital cost allowance claimed; 6, columns 4 and 5; 7, the eligible Yukon UCC at
    // the end of the year.
    CStringField fld_asset_c1_1{{this, "fld_asset_c1_1"}, 0, "", kClassNumberLength, kFieldFirstArchiveVersion};
    CFloatField fld_asset_c2_1{{this, "fld_asset_c2_1"}, 0.0, 0};
    CFloatField fld_asset_c3_1{{this, "fld_asset_c3_1"}, 0.0, 0};
    CFloatField fld_asset_ucc_1{{this, "fld_asset_ucc_1"}, 0.0, 0};
    CFloatField fld_asset_cca_1{{this, "fld_asset_cca_1"}, 0.0, 0};
    CFloatField fld_asset_c6_1{{this, "fld_asset_c6_1"}, 0.0, 0};
    CFloatField fld_asset_c7_1{{this, "fld_asset_c7_1"}, 0.0, 0};
    CStringField fld_asset_c1_2{{this, "fld_asset_c1_2"}, 0, "", kClassNumberLength, kFieldFirstArchiveVersion};
    CFloatField fld_asset_c2_2{{this, "fld_asset_c2_2"}, 0.0, 0};
    CFloatField fld_asset_c3_2{{this, "fld_asset_c3_2"}, 0.0, 0};
    CFloatField fld_asset_ucc_2{{this, "fld_asset_ucc_2"}, 0.0, 0};
    CFloatField fld_asset_cca_2{{this, "fld_asset_cca_2"}, 0.0, 0};
    CFloatField fld_asset_c6_2{{this, "fld_asset_c6_2"}, 0.0, 0};
    CFloatField fld_asset_c7_2{{this, "fld_asset_c7_2"}, 0.0, 0};
    CStringField fld_asset_c1_3{{this, "fld_asset_c1_3"}, 0, "", kClassNumberLength, kFieldFirstArchiveVersion};
    CFloatField fld_asset_c2_3{{this, "fld_asset_c2_3"}, 0.0, 0};
    CFloatField fld_asset_c3_3{{this, "fld_asset_c3_3"}, 0.0, 0};
    CFloatField fld_asset_ucc_3{{this, "fld_asset_ucc_3"}, 0.0, 0};
    CFloatField fld_asset_cca_3{{this, "fld_asset_cca_3"}, 0.0, 0};
    CFloatField fld_asset_c6_3{{this, "fld_asset_c6_3"}, 0.0, 0};
    CFloatField fld_asset_c7_3{{this, "fld_asset_c7_3"}, 0.0, 0};
    // Line 8: the total of column 7
    CFloatField fld_asset_sum{{this, "fld_asset_sum"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9: eligible Yukon UCC allocated from partnerships
    CFloatField fld_asset_ptnr{{this, "fld_asset_ptnr"}, 0.0, 0};
    // Line 10: line 8 plus line 9
    CFloatField fld_asset_totalegbl{{this, "fld_asset_totalegbl"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12 (63855): the general business carbon price rebate, line 10 times the factor of line 11
    CFloatField fld_F63855{{this, "fld_F63855"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

private:
    // Columns 6 and 7 of each row; the total of column 7.
    static double calculateRows(std::array<AssetRow, 3> const &rows);
    // The messages of the rows of one table.
    static int validateRows(std::array<AssetRow, 3> const &rows, QString const &table, std::list<CString> &messages);
};
