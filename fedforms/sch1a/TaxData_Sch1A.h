/*
 * Stores the whole of Schedule 1A as member fields: three charts that differ in how they identify
 * the property but share the same eight numbered columns, each closed by three totals. Typed
 * columns 2, 3, 4 and 6 lead to calculated columns 5, 7 and 8, these to the chart totals, and the
 * column-7 totals to the 0% total. The getters for Schedule 1 and the filing read stored totals,
 * so Calculate01 has to run after the last change to a row and before either of them.
 */
#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <list>

// Schedule 1A of the T3 return, "Capital Gains on Gifts of Certain Capital Property" (form 37):
// gifts of capital property in three charts of six rows (publicly traded shares, other shares and
// mutual fund units; bonds, debentures, promissory notes and other properties; ecologically
// sensitive land). Each row's gain or loss is split, in the proportion of the eligible amount of
// the gift to the proceeds, into the part eligible for the 0% inclusion rate (column 7) and the
// part eligible for the 50% inclusion rate (column 8).
//
// The recalculation of a trust return runs Calculate01 after Schedule 2 and before Schedule 1,
// then hands the 0% total and the three charts' gains to Schedule 1 and lines 1512 plus 1522 and
// line 1513 to Schedule 12. The rows' amounts, the eligible amounts and line 1513 are typed;
// every other amount is calculated. Not carried into a new year unless every form is kept.
class FEDFORMS_EXPORT TaxData_Sch1A : public CTaxDataBase01
{
    Q_OBJECT

public:
    // Takes no form id, unlike Schedule 15, because the class serves one form only. The starting
    // values come from the initializers of the fields below, which run after the base is
    // constructed, so each field receives a usable owner pointer.
    TaxData_Sch1A();
    // The fields are destroyed before the base class, in the reverse of the order in which they
    // are declared.
    ~TaxData_Sch1A() override;

    // The one page, titled by number, made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Lines 1511, 1512, 1521, 1522, 1531, 1532 and 1513 in whole dollars.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // Every row's gain and split, the charts' totals and the 0% total.
    void calculatePage1();
    // calculatePage1; returns 0.
    int Calculate01();

    // Each chart's gain of both inclusion rates, for Schedule 1's lines 1032, 1042 and 1052: the
    // chart's column-7 total plus its column-8 total, as stored.
    double getAmtForSch1F1032() const;
    // The bond chart: fld_1522 plus fld_bond_col8_total. Stored totals of 240 and 60 give 300.
    double getAmtForSch1F1042() const;
    // The land chart: fld_1532 plus fld_land_col8_total. Like the other two it recalculates
    // nothing, so after an edit to a row it returns the earlier gain until Calculate01 has run.
    double getAmtForSch1F1052() const;

    // --- Publicly traded shares, other shares and mutual fund units ---
    // Each row: number of shares or units, name of the corporation and class of shares, (1) year
    // of acquisition, (2) proceeds, (3) adjusted cost base, (4) outlays and expenses, (5) gain or
    // loss, (6) eligible amount of the gift, (7) gain eligible for the 0% rate, (8) for the 50% rate.
    // Row 1
    CStringField fld_share_num_1{{this, "fld_share_num_1"}, 0, "", 20, kFieldFirstArchiveVersion};
    // Identifies the gift only; the split between the two rates does not depend on it.
    CStringField fld_share_name_1{{this, "fld_share_name_1"}, 0, "", 40, kFieldFirstArchiveVersion};
    // Column 1 is kept as text, not as a number or a date, so any use of it in arithmetic would
    // need a conversion first.
    CStringField fld_share_year_1{{this, "fld_share_year_1"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_share_disposition_1{{this, "fld_share_disposition_1"}, 0.0, 0};
    CFloatField fld_share_costbase_1{{this, "fld_share_costbase_1"}, 0.0, 0};
    // Column 4, typed. It lowers the gain in the same way as the cost base and has no total of its
    // own.
    CFloatField fld_share_outlays_1{{this, "fld_share_outlays_1"}, 0.0, 0};
    // Column 5 is the proceeds less the cost base and the outlays: 1,000 less 550 and 50 gives
    // 400. Calculated amounts such as this one use the longer initializer, typed amounts the short
    // one.
    CFloatField fld_share_gain_1{{this, "fld_share_gain_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Column 6, typed, is the numerator of the split. An eligible amount of 750 on proceeds of
    // 1,000 puts three quarters of the gain at the 0% rate.
    CFloatField fld_share_eligibleamt_1{{this, "fld_share_eligibleamt_1"}, 0.0, 0};
    CFloatField fld_share_col7_1{{this, "fld_share_col7_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Column 8 is the rest of the gain, 400 - 300 = 100. Columns 7 and 8 together make up column
    // 5, which is why the getters can rebuild a chart's whole gain from the two totals.
    CFloatField fld_share_col8_1{{this, "fld_share_col8_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 2
    CStringField fld_share_num_2{{this, "fld_share_num_2"}, 0, "", 20, kFieldFirstArchiveVersion};
    CStringField fld_share_name_2{{this, "fld_share_name_2"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_share_year_2{{this, "fld_share_year_2"}, 0, "", 20, kFieldFirstArchiveVersion};
    // Each row has its own proportion, so proceeds of one row never serve as the denominator of
    // another.
    CFloatField fld_share_disposition_2{{this, "fld_share_disposition_2"}, 0.0, 0};
    CFloatField fld_share_costbase_2{{this, "fld_share_costbase_2"}, 0.0, 0};
    CFloatField fld_share_outlays_2{{this, "fld_share_outlays_2"}, 0.0, 0};
    // This column holds a loss as well as a gain, so code that reads it must allow for a negative
    // amount.
    CFloatField fld_share_gain_2{{this, "fld_share_gain_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // When the eligible amount equals the proceeds, the proportion is 1 and the whole gain belongs
    // in column 7, leaving nothing for column 8.
    CFloatField fld_share_eligibleamt_2{{this, "fld_share_eligibleamt_2"}, 0.0, 0};
    // The split has to be made by row, not on the chart's totals. Take row 1 with a gain of 400 at
    // 750 of 1,000 and row 2 with a gain of 100 at 1,000 of 1,000: column 7 totals 300 + 100 =
    // 400, while the blended proportion 1,750 of 2,000 would give 437.50.
    CFloatField fld_share_col7_2{{this, "fld_share_col7_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_share_col8_2{{this, "fld_share_col8_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 3
    CStringField fld_share_num_3{{this, "fld_share_num_3"}, 0, "", 20, kFieldFirstArchiveVersion};
    CStringField fld_share_name_3{{this, "fld_share_name_3"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_share_year_3{{this, "fld_share_year_3"}, 0, "", 20, kFieldFirstArchiveVersion};
    // A row left blank keeps the starting value 0.0 in its amounts and so adds nothing to the
    // totals.
    CFloatField fld_share_disposition_3{{this, "fld_share_disposition_3"}, 0.0, 0};
    CFloatField fld_share_costbase_3{{this, "fld_share_costbase_3"}, 0.0, 0};
    CFloatField fld_share_outlays_3{{this, "fld_share_outlays_3"}, 0.0, 0};
    CFloatField fld_share_gain_3{{this, "fld_share_gain_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // With an eligible amount of 0 on a row that has proceeds, the proportion is 0 and the whole
    // gain belongs in column 8.
    CFloatField fld_share_eligibleamt_3{{this, "fld_share_eligibleamt_3"}, 0.0, 0};
    CFloatField fld_share_col7_3{{this, "fld_share_col7_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_share_col8_3{{this, "fld_share_col8_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 4
    CStringField fld_share_num_4{{this, "fld_share_num_4"}, 0, "", 20, kFieldFirstArchiveVersion};
    CStringField fld_share_name_4{{this, "fld_share_name_4"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_share_year_4{{this, "fld_share_year_4"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_share_disposition_4{{this, "fld_share_disposition_4"}, 0.0, 0};
    CFloatField fld_share_costbase_4{{this, "fld_share_costbase_4"}, 0.0, 0};
    CFloatField fld_share_outlays_4{{this, "fld_share_outlays_4"}, 0.0, 0};
    // Not typed: a value set here by other code lasts only until the next calculation, so
    // corrections belong in columns 2, 3 and 4.
    CFloatField fld_share_gain_4{{this, "fld_share_gain_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_share_eligibleamt_4{{this, "fld_share_eligibleamt_4"}, 0.0, 0};
    CFloatField fld_share_col7_4{{this, "fld_share_col7_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_share_col8_4{{this, "fld_share_col8_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 5
    CStringField fld_share_num_5{{this, "fld_share_num_5"}, 0, "", 20, kFieldFirstArchiveVersion};
    CStringField fld_share_name_5{{this, "fld_share_name_5"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_share_year_5{{this, "fld_share_year_5"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_share_disposition_5{{this, "fld_share_disposition_5"}, 0.0, 0};
    CFloatField fld_share_costbase_5{{this, "fld_share_costbase_5"}, 0.0, 0};
    CFloatField fld_share_outlays_5{{this, "fld_share_outlays_5"}, 0.0, 0};
    CFloatField fld_share_gain_5{{this, "fld_share_gain_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_share_eligibleamt_5{{this, "fld_share_eligibleamt_5"}, 0.0, 0};
    CFloatField fld_share_col7_5{{this, "fld_share_col7_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_share_col8_5{{this, "fld_share_col8_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 6
    CStringField fld_share_num_6{{this, "fld_share_num_6"}, 0, "", 20, kFieldFirstArchiveVersion};
    CStringField fld_share_name_6{{this, "fld_share_name_6"}, 0, "", 40, kFieldFirstArchiveVersion};
    CStringField fld_share_year_6{{this, "fld_share_year_6"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_share_disposition_6{{this, "fld_share_disposition_6"}, 0.0, 0};
    CFloatField fld_share_costbase_6{{this, "fld_share_costbase_6"}, 0.0, 0};
    CFloatField fld_share_outlays_6{{this, "fld_share_outlays_6"}, 0.0, 0};
    CFloatField fld_share_gain_6{{this, "fld_share_gain_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_share_eligibleamt_6{{this, "fld_share_eligibleamt_6"}, 0.0, 0};
    CFloatField fld_share_col7_6{{this, "fld_share_col7_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_share_col8_6{{this, "fld_share_col8_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Totals of column 2 (line 1511), column 7 (line 1512) and column 8
    CFloatField fld_1511{{this, "fld_1511"}, false, 0.0, 1511, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_1512{{this, "fld_1512"}, false, 0.0, 1512, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_share_col8_total{{this, "fld_share_col8_total"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Bonds, debentures, promissory notes and other properties ---
    // Each row: face value, maturity date, name of the issuer, then columns (1) to (8) as above.
    // Row 1
    CFloatField fld_bond_facevalue_1{{this, "fld_bond_facevalue_1"}, 0.0, 0};
    // The maturity date and the issuer have no "bond" in their names, unlike the other fields of
    // this chart, so a search for fld_bond_ misses them.
    CDateField fld_maturitydate_1{{this, "fld_maturitydate_1"}, 0, FIELD_ATTR_NONE};
    // Stands where the share chart has the name of the corporation and the class of shares, but
    // allows a longer text, 80 against 40.
    CStringField fld_issuer_1{{this, "fld_issuer_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bond_year_1{{this, "fld_bond_year_1"}, 0, "", 20, kFieldFirstArchiveVersion};
    // The denominator of the split is this amount and not the face value above, which describes
    // the security and is not one of the numbered columns.
    CFloatField fld_bond_disposition_1{{this, "fld_bond_disposition_1"}, 0.0, 0};
    CFloatField fld_bond_costbase_1{{this, "fld_bond_costbase_1"}, 0.0, 0};
    CFloatField fld_bond_outlays_1{{this, "fld_bond_outlays_1"}, 0.0, 0};
    // Calculated as in the share chart: proceeds of 5,000 less a cost base of 4,600 and outlays of
    // 100 give 300.
    CFloatField fld_bond_gain_1{{this, "fld_bond_gain_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // An eligible amount of 4,000 on proceeds of 5,000 makes the proportion 80%.
    CFloatField fld_bond_eligibleamt_1{{this, "fld_bond_eligibleamt_1"}, 0.0, 0};
    CFloatField fld_bond_col7_1{{this, "fld_bond_col7_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // The remaining 60 of that gain goes here and into fld_bond_col8_total.
    CFloatField fld_bond_col8_1{{this, "fld_bond_col8_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 2
    CFloatField fld_bond_facevalue_2{{this, "fld_bond_facevalue_2"}, 0.0, 0};
    // A date field starts out without an amount or a text default, unlike its neighbours, and is
    // emptied with setZero where Schedule 15 clears one.
    CDateField fld_maturitydate_2{{this, "fld_maturitydate_2"}, 0, FIELD_ATTR_NONE};
    CStringField fld_issuer_2{{this, "fld_issuer_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bond_year_2{{this, "fld_bond_year_2"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_bond_disposition_2{{this, "fld_bond_disposition_2"}, 0.0, 0};
    CFloatField fld_bond_costbase_2{{this, "fld_bond_costbase_2"}, 0.0, 0};
    CFloatField fld_bond_outlays_2{{this, "fld_bond_outlays_2"}, 0.0, 0};
    CFloatField fld_bond_gain_2{{this, "fld_bond_gain_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Belongs to this row's proceeds only; moving a gift to another row means moving columns 2, 3,
    // 4 and 6 together, or the split changes.
    CFloatField fld_bond_eligibleamt_2{{this, "fld_bond_eligibleamt_2"}, 0.0, 0};
    CFloatField fld_bond_col7_2{{this, "fld_bond_col7_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_bond_col8_2{{this, "fld_bond_col8_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 3
    CFloatField fld_bond_facevalue_3{{this, "fld_bond_facevalue_3"}, 0.0, 0};
    CDateField fld_maturitydate_3{{this, "fld_maturitydate_3"}, 0, FIELD_ATTR_NONE};
    CStringField fld_issuer_3{{this, "fld_issuer_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bond_year_3{{this, "fld_bond_year_3"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_bond_disposition_3{{this, "fld_bond_disposition_3"}, 0.0, 0};
    CFloatField fld_bond_costbase_3{{this, "fld_bond_costbase_3"}, 0.0, 0};
    CFloatField fld_bond_outlays_3{{this, "fld_bond_outlays_3"}, 0.0, 0};
    CFloatField fld_bond_gain_3{{this, "fld_bond_gain_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_bond_eligibleamt_3{{this, "fld_bond_eligibleamt_3"}, 0.0, 0};
    CFloatField fld_bond_col7_3{{this, "fld_bond_col7_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Together with column 7 of the same row this gives back the row's gain or loss.
    CFloatField fld_bond_col8_3{{this, "fld_bond_col8_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 4
    CFloatField fld_bond_facevalue_4{{this, "fld_bond_facevalue_4"}, 0.0, 0};
    CDateField fld_maturitydate_4{{this, "fld_maturitydate_4"}, 0, FIELD_ATTR_NONE};
    CStringField fld_issuer_4{{this, "fld_issuer_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bond_year_4{{this, "fld_bond_year_4"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_bond_disposition_4{{this, "fld_bond_disposition_4"}, 0.0, 0};
    CFloatField fld_bond_costbase_4{{this, "fld_bond_costbase_4"}, 0.0, 0};
    CFloatField fld_bond_outlays_4{{this, "fld_bond_outlays_4"}, 0.0, 0};
    CFloatField fld_bond_gain_4{{this, "fld_bond_gain_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_bond_eligibleamt_4{{this, "fld_bond_eligibleamt_4"}, 0.0, 0};
    CFloatField fld_bond_col7_4{{this, "fld_bond_col7_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_bond_col8_4{{this, "fld_bond_col8_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 5
    CFloatField fld_bond_facevalue_5{{this, "fld_bond_facevalue_5"}, 0.0, 0};
    CDateField fld_maturitydate_5{{this, "fld_maturitydate_5"}, 0, FIELD_ATTR_NONE};
    CStringField fld_issuer_5{{this, "fld_issuer_5"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bond_year_5{{this, "fld_bond_year_5"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_bond_disposition_5{{this, "fld_bond_disposition_5"}, 0.0, 0};
    CFloatField fld_bond_costbase_5{{this, "fld_bond_costbase_5"}, 0.0, 0};
    CFloatField fld_bond_outlays_5{{this, "fld_bond_outlays_5"}, 0.0, 0};
    CFloatField fld_bond_gain_5{{this, "fld_bond_gain_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_bond_eligibleamt_5{{this, "fld_bond_eligibleamt_5"}, 0.0, 0};
    CFloatField fld_bond_col7_5{{this, "fld_bond_col7_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_bond_col8_5{{this, "fld_bond_col8_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 6
    CFloatField fld_bond_facevalue_6{{this, "fld_bond_facevalue_6"}, 0.0, 0};
    CDateField fld_maturitydate_6{{this, "fld_maturitydate_6"}, 0, FIELD_ATTR_NONE};
    CStringField fld_issuer_6{{this, "fld_issuer_6"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_bond_year_6{{this, "fld_bond_year_6"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_bond_disposition_6{{this, "fld_bond_disposition_6"}, 0.0, 0};
    CFloatField fld_bond_costbase_6{{this, "fld_bond_costbase_6"}, 0.0, 0};
    CFloatField fld_bond_outlays_6{{this, "fld_bond_outlays_6"}, 0.0, 0};
    CFloatField fld_bond_gain_6{{this, "fld_bond_gain_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_bond_eligibleamt_6{{this, "fld_bond_eligibleamt_6"}, 0.0, 0};
    CFloatField fld_bond_col7_6{{this, "fld_bond_col7_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_bond_col8_6{{this, "fld_bond_col8_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Totals of column 2 (line 1521), column 7 (line 1522) and column 8
    CFloatField fld_1521{{this, "fld_1521"}, false, 0.0, 1521, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_1522{{this, "fld_1522"}, false, 0.0, 1522, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Not filed, and not part of the 0% total; it counts only towards the gain that
    // getAmtForSch1F1042 returns.
    CFloatField fld_bond_col8_total{{this, "fld_bond_col8_total"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Ecologically sensitive land ---
    // Each row: address or legal description of the land, then columns (1) to (8) as above.
    // Row 1
    CStringField fld_land_addr_1{{this, "fld_land_addr_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Column 1 follows the description directly: this chart has one identifying field per row,
    // where the share chart has two and the bond chart three.
    CStringField fld_land_year_1{{this, "fld_land_year_1"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_land_disposition_1{{this, "fld_land_disposition_1"}, 0.0, 0};
    CFloatField fld_land_costbase_1{{this, "fld_land_costbase_1"}, 0.0, 0};
    CFloatField fld_land_outlays_1{{this, "fld_land_outlays_1"}, 0.0, 0};
    // Proceeds of 80,000 less a cost base of 50,000 and outlays of 2,000 give 28,000.
    CFloatField fld_land_gain_1{{this, "fld_land_gain_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // An eligible amount of 60,000 on proceeds of 80,000 makes the proportion 75%.
    CFloatField fld_land_eligibleamt_1{{this, "fld_land_eligibleamt_1"}, 0.0, 0};
    CFloatField fld_land_col7_1{{this, "fld_land_col7_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // The other 7,000 goes here, so getAmtForSch1F1052 still returns the full 28,000 for this row.
    CFloatField fld_land_col8_1{{this, "fld_land_col8_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 2
    CStringField fld_land_addr_2{{this, "fld_land_addr_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_land_year_2{{this, "fld_land_year_2"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_land_disposition_2{{this, "fld_land_disposition_2"}, 0.0, 0};
    CFloatField fld_land_costbase_2{{this, "fld_land_costbase_2"}, 0.0, 0};
    CFloatField fld_land_outlays_2{{this, "fld_land_outlays_2"}, 0.0, 0};
    CFloatField fld_land_gain_2{{this, "fld_land_gain_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_land_eligibleamt_2{{this, "fld_land_eligibleamt_2"}, 0.0, 0};
    CFloatField fld_land_col7_2{{this, "fld_land_col7_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_land_col8_2{{this, "fld_land_col8_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 3
    CStringField fld_land_addr_3{{this, "fld_land_addr_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_land_year_3{{this, "fld_land_year_3"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_land_disposition_3{{this, "fld_land_disposition_3"}, 0.0, 0};
    CFloatField fld_land_costbase_3{{this, "fld_land_costbase_3"}, 0.0, 0};
    CFloatField fld_land_outlays_3{{this, "fld_land_outlays_3"}, 0.0, 0};
    CFloatField fld_land_gain_3{{this, "fld_land_gain_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_land_eligibleamt_3{{this, "fld_land_eligibleamt_3"}, 0.0, 0};
    CFloatField fld_land_col7_3{{this, "fld_land_col7_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_land_col8_3{{this, "fld_land_col8_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 4
    CStringField fld_land_addr_4{{this, "fld_land_addr_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_land_year_4{{this, "fld_land_year_4"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_land_disposition_4{{this, "fld_land_disposition_4"}, 0.0, 0};
    CFloatField fld_land_costbase_4{{this, "fld_land_costbase_4"}, 0.0, 0};
    CFloatField fld_land_outlays_4{{this, "fld_land_outlays_4"}, 0.0, 0};
    CFloatField fld_land_gain_4{{this, "fld_land_gain_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_land_eligibleamt_4{{this, "fld_land_eligibleamt_4"}, 0.0, 0};
    CFloatField fld_land_col7_4{{this, "fld_land_col7_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_land_col8_4{{this, "fld_land_col8_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 5
    CStringField fld_land_addr_5{{this, "fld_land_addr_5"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_land_year_5{{this, "fld_land_year_5"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_land_disposition_5{{this, "fld_land_disposition_5"}, 0.0, 0};
    CFloatField fld_land_costbase_5{{this, "fld_land_costbase_5"}, 0.0, 0};
    CFloatField fld_land_outlays_5{{this, "fld_land_outlays_5"}, 0.0, 0};
    CFloatField fld_land_gain_5{{this, "fld_land_gain_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_land_eligibleamt_5{{this, "fld_land_eligibleamt_5"}, 0.0, 0};
    CFloatField fld_land_col7_5{{this, "fld_land_col7_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_land_col8_5{{this, "fld_land_col8_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 6
    CStringField fld_land_addr_6{{this, "fld_land_addr_6"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_land_year_6{{this, "fld_land_year_6"}, 0, "", 20, kFieldFirstArchiveVersion};
    CFloatField fld_land_disposition_6{{this, "fld_land_disposition_6"}, 0.0, 0};
    CFloatField fld_land_costbase_6{{this, "fld_land_costbase_6"}, 0.0, 0};
    CFloatField fld_land_outlays_6{{this, "fld_land_outlays_6"}, 0.0, 0};
    CFloatField fld_land_gain_6{{this, "fld_land_gain_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_land_eligibleamt_6{{this, "fld_land_eligibleamt_6"}, 0.0, 0};
    CFloatField fld_land_col7_6{{this, "fld_land_col7_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_land_col8_6{{this, "fld_land_col8_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Totals of column 2 (line 1531), column 7 (line 1532) and column 8
    CFloatField fld_1531{{this, "fld_1531"}, false, 0.0, 1531, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_1532{{this, "fld_1532"}, false, 0.0, 1532, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_land_col8_total{{this, "fld_land_col8_total"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Closing lines ---
    // Total gains eligible for the 0% inclusion rate, lines 1512, 1522 and 1532; calculatePage1
    CFloatField fld_TotalPrd2{{this, "fld_TotalPrd2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 1513, deemed capital gains on the donation of flow-through share class property
    // included on Schedule 1; typed, kept, filed and handed to Schedule 12 only
    CFloatField fld_1513{{this, "fld_1513"}, 0.0, 1513};
};
