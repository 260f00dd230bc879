#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <list>

// Form T1098, clean technology investment tax credit of a mutual fund trust that is a real estate
// investment trust (form id 78).
//
// Part 1 lists up to ten clean technology properties; Calculate works out each one's eligible
// amount (column I, capital cost less assistance repaid) and credit (column L, I times the
// specified percentage of column J), their total (line 1) and the credit of line 3 (line 8884),
// which the recalculation of a trust return carries to line 881 of the return. Part 2 lists the
// recaptures, all typed; Calculate totals column I (line 1) and works out line 3 (line 8885).
// Parts 3 and 4 are typed throughout: lines 3 of Part 2 and 8 of Part 4 reach Schedule 11 (lines
// 12B and 12A) only through the preparer, as the form asks.
//
// Which lines are set: columns I and L of Part 1 and lines 1 and 3 of Parts 1 and 2, by Calculate;
// they may be negative. Every other line is typed.
class FEDFORMS_EXPORT TaxData_T1098 : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_T1098();
    ~TaxData_T1098() override;

    // The three pages, titled by number, each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Line 8800 ("1" yes, "2" no, nothing without an answer) and lines 8884 and 8885 in whole
    // dollars.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // Columns I and L and line 1 of Part 1, line 1 of Part 2, then both lines 3; returns 0. A second
    // call changes nothing.
    int Calculate();

    // --- Identification ---
    CStringField fld_trust_name{{this, "fld_trust_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_account_num{{this, "fld_account_num"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trustee_name{{this, "fld_trustee_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_tax_year_end{{this, "fld_tax_year_end"}, 0, FIELD_ATTR_NONE};

    // --- Part 1, clean technology ITC: ten properties, columns A to L ---
    // A CCA class, B asset code, C province or territory, D available-for-use date, E designated
    // work sites, F capital cost, G adjustments, H assistance repaid, I amount eligible (F - H, not
    // below 0; Calculate), J specified percentage (30 for 30%), K labour election (Yes or No), L
    // the credit (I x J; Calculate)
    // Property 1
    CFloatField fld_cca_class_1{{this, "fld_cca_class_1"}, 0.0, 0};
    CStringField fld_asset_code_1{{this, "fld_asset_code_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_province_1{{this, "fld_province_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_afu_date_1{{this, "fld_afu_date_1"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_site_num_1{{this, "fld_site_num_1"}, 0.0, 0};
    CFloatField fld_cap_cost_1{{this, "fld_cap_cost_1"}, 0.0, 0};
    CFloatField fld_adj_1{{this, "fld_adj_1"}, 0.0, 0};
    CFloatField fld_asst_repaid_1{{this, "fld_asst_repaid_1"}, 0.0, 0};
    CFloatField fld_eligible_amt_1{{this, "fld_eligible_amt_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_spec_pct_1{{this, "fld_spec_pct_1"}, 0.0, 0};
    CStringField fld_labour_elect_1{{this, "fld_labour_elect_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_itc_amt_1{{this, "fld_itc_amt_1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Property 2
    CFloatField fld_cca_class_2{{this, "fld_cca_class_2"}, 0.0, 0};
    CStringField fld_asset_code_2{{this, "fld_asset_code_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_province_2{{this, "fld_province_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_afu_date_2{{this, "fld_afu_date_2"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_site_num_2{{this, "fld_site_num_2"}, 0.0, 0};
    CFloatField fld_cap_cost_2{{this, "fld_cap_cost_2"}, 0.0, 0};
    CFloatField fld_adj_2{{this, "fld_adj_2"}, 0.0, 0};
    CFloatField fld_asst_repaid_2{{this, "fld_asst_repaid_2"}, 0.0, 0};
    CFloatField fld_eligible_amt_2{{this, "fld_eligible_amt_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_spec_pct_2{{this, "fld_spec_pct_2"}, 0.0, 0};
    CStringField fld_labour_elect_2{{this, "fld_labour_elect_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_itc_amt_2{{this, "fld_itc_amt_2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Property 3
    CFloatField fld_cca_class_3{{this, "fld_cca_class_3"}, 0.0, 0};
    CStringField fld_asset_code_3{{this, "fld_asset_code_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_province_3{{this, "fld_province_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_afu_date_3{{this, "fld_afu_date_3"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_site_num_3{{this, "fld_site_num_3"}, 0.0, 0};
    CFloatField fld_cap_cost_3{{this, "fld_cap_cost_3"}, 0.0, 0};
    CFloatField fld_adj_3{{this, "fld_adj_3"}, 0.0, 0};
    CFloatField fld_asst_repaid_3{{this, "fld_asst_repaid_3"}, 0.0, 0};
    CFloatField fld_eligible_amt_3{{this, "fld_eligible_amt_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_spec_pct_3{{this, "fld_spec_pct_3"}, 0.0, 0};
    CStringField fld_labour_elect_3{{this, "fld_labour_elect_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_itc_amt_3{{this, "fld_itc_amt_3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Property 4
    CFloatField fld_cca_class_4{{this, "fld_cca_class_4"}, 0.0, 0};
    CStringField fld_asset_code_4{{this, "fld_asset_code_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_province_4{{this, "fld_province_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_afu_date_4{{this, "fld_afu_date_4"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_site_num_4{{this, "fld_site_num_4"}, 0.0, 0};
    CFloatField fld_cap_cost_4{{this, "fld_cap_cost_4"}, 0.0, 0};
    CFloatField fld_adj_4{{this, "fld_adj_4"}, 0.0, 0};
    CFloatField fld_asst_repaid_4{{this, "fld_asst_repaid_4"}, 0.0, 0};
    CFloatField fld_eligible_amt_4{{this, "fld_eligible_amt_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_spec_pct_4{{this, "fld_spec_pct_4"}, 0.0, 0};
    CStringField fld_labour_elect_4{{this, "fld_labour_elect_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_itc_amt_4{{this, "fld_itc_amt_4"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Property 5
    CFloatField fld_cca_class_5{{this, "fld_cca_class_5"}, 0.0, 0};
    CStringField fld_asset_code_5{{this, "fld_asset_code_5"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_province_5{{this, "fld_province_5"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_afu_date_5{{this, "fld_afu_date_5"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_site_num_5{{this, "fld_site_num_5"}, 0.0, 0};
    CFloatField fld_cap_cost_5{{this, "fld_cap_cost_5"}, 0.0, 0};
    CFloatField fld_adj_5{{this, "fld_adj_5"}, 0.0, 0};
    CFloatField fld_asst_repaid_5{{this, "fld_asst_repaid_5"}, 0.0, 0};
    CFloatField fld_eligible_amt_5{{this, "fld_eligible_amt_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_spec_pct_5{{this, "fld_spec_pct_5"}, 0.0, 0};
    CStringField fld_labour_elect_5{{this, "fld_labour_elect_5"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_itc_amt_5{{this, "fld_itc_amt_5"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Property 6
    CFloatField fld_cca_class_6{{this, "fld_cca_class_6"}, 0.0, 0};
    CStringField fld_asset_code_6{{this, "fld_asset_code_6"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_province_6{{this, "fld_province_6"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_afu_date_6{{this, "fld_afu_date_6"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_site_num_6{{this, "fld_site_num_6"}, 0.0, 0};
    CFloatField fld_cap_cost_6{{this, "fld_cap_cost_6"}, 0.0, 0};
    CFloatField fld_adj_6{{this, "fld_adj_6"}, 0.0, 0};
    CFloatField fld_asst_repaid_6{{this, "fld_asst_repaid_6"}, 0.0, 0};
    CFloatField fld_eligible_amt_6{{this, "fld_eligible_amt_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_spec_pct_6{{this, "fld_spec_pct_6"}, 0.0, 0};
    CStringField fld_labour_elect_6{{this, "fld_labour_elect_6"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_itc_amt_6{{this, "fld_itc_amt_6"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Property 7
    CFloatField fld_cca_class_7{{this, "fld_cca_class_7"}, 0.0, 0};
    CStringField fld_asset_code_7{{this, "fld_asset_code_7"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_province_7{{this, "fld_province_7"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_afu_date_7{{this, "fld_afu_date_7"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_site_num_7{{this, "fld_site_num_7"}, 0.0, 0};
    CFloatField fld_cap_cost_7{{this, "fld_cap_cost_7"}, 0.0, 0};
    CFloatField fld_adj_7{{this, "fld_adj_7"}, 0.0, 0};
    CFloatField fld_asst_repaid_7{{this, "fld_asst_repaid_7"}, 0.0, 0};
    CFloatField fld_eligible_amt_7{{this, "fld_eligible_amt_7"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_spec_pct_7{{this, "fld_spec_pct_7"}, 0.0, 0};
    CStringField fld_labour_elect_7{{this, "fld_labour_elect_7"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_itc_amt_7{{this, "fld_itc_amt_7"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Property 8
    CFloatField fld_cca_class_8{{this, "fld_cca_class_8"}, 0.0, 0};
    CStringField fld_asset_code_8{{this, "fld_asset_code_8"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_province_8{{this, "fld_province_8"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_afu_date_8{{this, "fld_afu_date_8"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_site_num_8{{this, "fld_site_num_8"}, 0.0, 0};
    CFloatField fld_cap_cost_8{{this, "fld_cap_cost_8"}, 0.0, 0};
    CFloatField fld_adj_8{{this, "fld_adj_8"}, 0.0, 0};
    CFloatField fld_asst_repaid_8{{this, "fld_asst_repaid_8"}, 0.0, 0};
    CFloatField fld_eligible_amt_8{{this, "fld_eligible_amt_8"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_spec_pct_8{{this, "fld_spec_pct_8"}, 0.0, 0};
    CStringField fld_labour_elect_8{{this, "fld_labour_elect_8"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_itc_amt_8{{this, "fld_itc_amt_8"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Property 9
    CFloatField fld_cca_class_9{{this, "fld_cca_class_9"}, 0.0, 0};
    CStringField fld_asset_code_9{{this, "fld_asset_code_9"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_province_9{{this, "fld_province_9"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_afu_date_9{{this, "fld_afu_date_9"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_site_num_9{{this, "fld_site_num_9"}, 0.0, 0};
    CFloatField fld_cap_cost_9{{this, "fld_cap_cost_9"}, 0.0, 0};
    CFloatField fld_adj_9{{this, "fld_adj_9"}, 0.0, 0};
    CFloatField fld_asst_repaid_9{{this, "fld_asst_repaid_9"}, 0.0, 0};
    CFloatField fld_eligible_amt_9{{this, "fld_eligible_amt_9"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_spec_pct_9{{this, "fld_spec_pct_9"}, 0.0, 0};
    CStringField fld_labour_elect_9{{this, "fld_labour_elect_9"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_itc_amt_9{{this, "fld_itc_amt_9"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Property 10
    CFloatField fld_cca_class_10{{this, "fld_cca_class_10"}, 0.0, 0};
    CStringField fld_asset_code_10{{this, "fld_asset_code_10"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_province_10{{this, "fld_province_10"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_afu_date_10{{this, "fld_afu_date_10"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_site_num_10{{this, "fld_site_num_10"}, 0.0, 0};
    CFloatField fld_cap_cost_10{{this, "fld_cap_cost_10"}, 0.0, 0};
    CFloatField fld_adj_10{{this, "fld_adj_10"}, 0.0, 0};
    CFloatField fld_asst_repaid_10{{this, "fld_asst_repaid_10"}, 0.0, 0};
    CFloatField fld_eligible_amt_10{{this, "fld_eligible_amt_10"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_spec_pct_10{{this, "fld_spec_pct_10"}, 0.0, 0};
    CStringField fld_labour_elect_10{{this, "fld_labour_elect_10"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_itc_amt_10{{this, "fld_itc_amt_10"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 1: total of column L; Calculate
    CFloatField fld_p1_line1{{this, "fld_p1_line1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 2: clean technology ITC allocated from partnerships (box 265 of the T5013 slips)
    CFloatField fld_p1_line2{{this, "fld_p1_line2"}, 0.0, 0};
    // Line 3 (line 8884): total clean technology ITC, lines 1 and 2; Calculate
    CFloatField fld_8884{{this, "fld_8884"}, false, 0.0, 8884, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Part 2, recapture: ten properties, columns A to I, all typed ---
    // A CCA class, B asset code, C province or territory, D available-for-use date, E clean
    // technology ITC, F proceeds of disposition or fair market value, G capital cost, H E x F / G,
    // I the recapture (the lesser of E and H)
    // Property 1
    CFloatField fld_p2_cca_1{{this, "fld_p2_cca_1"}, 0.0, 0};
    CStringField fld_p2_asset_1{{this, "fld_p2_asset_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_p2_province_1{{this, "fld_p2_province_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_p2_afu_date_1{{this, "fld_p2_afu_date_1"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_p2_itc_amt_1{{this, "fld_p2_itc_amt_1"}, 0.0, 0};
    CFloatField fld_p2_proceeds_1{{this, "fld_p2_proceeds_1"}, 0.0, 0};
    CFloatField fld_p2_cap_cost_1{{this, "fld_p2_cap_cost_1"}, 0.0, 0};
    CFloatField fld_p2_col_h_1{{this, "fld_p2_col_h_1"}, 0.0, 0};
    CFloatField fld_p2_recapture_1{{this, "fld_p2_recapture_1"}, 0.0, 0};
    // Property 2
    CFloatField fld_p2_cca_2{{this, "fld_p2_cca_2"}, 0.0, 0};
    CStringField fld_p2_asset_2{{this, "fld_p2_asset_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_p2_province_2{{this, "fld_p2_province_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_p2_afu_date_2{{this, "fld_p2_afu_date_2"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_p2_itc_amt_2{{this, "fld_p2_itc_amt_2"}, 0.0, 0};
    CFloatField fld_p2_proceeds_2{{this, "fld_p2_proceeds_2"}, 0.0, 0};
    CFloatField fld_p2_cap_cost_2{{this, "fld_p2_cap_cost_2"}, 0.0, 0};
    CFloatField fld_p2_col_h_2{{this, "fld_p2_col_h_2"}, 0.0, 0};
    CFloatField fld_p2_recapture_2{{this, "fld_p2_recapture_2"}, 0.0, 0};
    // Property 3
    CFloatField fld_p2_cca_3{{this, "fld_p2_cca_3"}, 0.0, 0};
    CStringField fld_p2_asset_3{{this, "fld_p2_asset_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_p2_province_3{{this, "fld_p2_province_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_p2_afu_date_3{{this, "fld_p2_afu_date_3"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_p2_itc_amt_3{{this, "fld_p2_itc_amt_3"}, 0.0, 0};
    CFloatField fld_p2_proceeds_3{{this, "fld_p2_proceeds_3"}, 0.0, 0};
    CFloatField fld_p2_cap_cost_3{{this, "fld_p2_cap_cost_3"}, 0.0, 0};
    CFloatField fld_p2_col_h_3{{this, "fld_p2_col_h_3"}, 0.0, 0};
    CFloatField fld_p2_recapture_3{{this, "fld_p2_recapture_3"}, 0.0, 0};
    // Property 4
    CFloatField fld_p2_cca_4{{this, "fld_p2_cca_4"}, 0.0, 0};
    CStringField fld_p2_asset_4{{this, "fld_p2_asset_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_p2_province_4{{this, "fld_p2_province_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_p2_afu_date_4{{this, "fld_p2_afu_date_4"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_p2_itc_amt_4{{this, "fld_p2_itc_amt_4"}, 0.0, 0};
    CFloatField fld_p2_proceeds_4{{this, "fld_p2_proceeds_4"}, 0.0, 0};
    CFloatField fld_p2_cap_cost_4{{this, "fld_p2_cap_cost_4"}, 0.0, 0};
    CFloatField fld_p2_col_h_4{{this, "fld_p2_col_h_4"}, 0.0, 0};
    CFloatField fld_p2_recapture_4{{this, "fld_p2_recapture_4"}, 0.0, 0};
    // Property 5
    CFloatField fld_p2_cca_5{{this, "fld_p2_cca_5"}, 0.0, 0};
    CStringField fld_p2_asset_5{{this, "fld_p2_asset_5"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_p2_province_5{{this, "fld_p2_province_5"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_p2_afu_date_5{{this, "fld_p2_afu_date_5"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_p2_itc_amt_5{{this, "fld_p2_itc_amt_5"}, 0.0, 0};
    CFloatField fld_p2_proceeds_5{{this, "fld_p2_proceeds_5"}, 0.0, 0};
    CFloatField fld_p2_cap_cost_5{{this, "fld_p2_cap_cost_5"}, 0.0, 0};
    CFloatField fld_p2_col_h_5{{this, "fld_p2_col_h_5"}, 0.0, 0};
    CFloatField fld_p2_recapture_5{{this, "fld_p2_recapture_5"}, 0.0, 0};
    // Property 6
    CFloatField fld_p2_cca_6{{this, "fld_p2_cca_6"}, 0.0, 0};
    CStringField fld_p2_asset_6{{this, "fld_p2_asset_6"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_p2_province_6{{this, "fld_p2_province_6"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_p2_afu_date_6{{this, "fld_p2_afu_date_6"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_p2_itc_amt_6{{this, "fld_p2_itc_amt_6"}, 0.0, 0};
    CFloatField fld_p2_proceeds_6{{this, "fld_p2_proceeds_6"}, 0.0, 0};
    CFloatField fld_p2_cap_cost_6{{this, "fld_p2_cap_cost_6"}, 0.0, 0};
    CFloatField fld_p2_col_h_6{{this, "fld_p2_col_h_6"}, 0.0, 0};
    CFloatField fld_p2_recapture_6{{this, "fld_p2_recapture_6"}, 0.0, 0};
    // Property 7
    CFloatField fld_p2_cca_7{{this, "fld_p2_cca_7"}, 0.0, 0};
    CStringField fld_p2_asset_7{{this, "fld_p2_asset_7"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_p2_province_7{{this, "fld_p2_province_7"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_p2_afu_date_7{{this, "fld_p2_afu_date_7"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_p2_itc_amt_7{{this, "fld_p2_itc_amt_7"}, 0.0, 0};
    CFloatField fld_p2_proceeds_7{{this, "fld_p2_proceeds_7"}, 0.0, 0};
    CFloatField fld_p2_cap_cost_7{{this, "fld_p2_cap_cost_7"}, 0.0, 0};
    CFloatField fld_p2_col_h_7{{this, "fld_p2_col_h_7"}, 0.0, 0};
    CFloatField fld_p2_recapture_7{{this, "fld_p2_recapture_7"}, 0.0, 0};
    // Property 8
    CFloatField fld_p2_cca_8{{this, "fld_p2_cca_8"}, 0.0, 0};
    CStringField fld_p2_asset_8{{this, "fld_p2_asset_8"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_p2_province_8{{this, "fld_p2_province_8"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_p2_afu_date_8{{this, "fld_p2_afu_date_8"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_p2_itc_amt_8{{this, "fld_p2_itc_amt_8"}, 0.0, 0};
    CFloatField fld_p2_proceeds_8{{this, "fld_p2_proceeds_8"}, 0.0, 0};
    CFloatField fld_p2_cap_cost_8{{this, "fld_p2_cap_cost_8"}, 0.0, 0};
    CFloatField fld_p2_col_h_8{{this, "fld_p2_col_h_8"}, 0.0, 0};
    CFloatField fld_p2_recapture_8{{this, "fld_p2_recapture_8"}, 0.0, 0};
    // Property 9
    CFloatField fld_p2_cca_9{{this, "fld_p2_cca_9"}, 0.0, 0};
    CStringField fld_p2_asset_9{{this, "fld_p2_asset_9"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_p2_province_9{{this, "fld_p2_province_9"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_p2_afu_date_9{{this, "fld_p2_afu_date_9"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_p2_itc_amt_9{{this, "fld_p2_itc_amt_9"}, 0.0, 0};
    CFloatField fld_p2_proceeds_9{{this, "fld_p2_proceeds_9"}, 0.0, 0};
    CFloatField fld_p2_cap_cost_9{{this, "fld_p2_cap_cost_9"}, 0.0, 0};
    CFloatField fld_p2_col_h_9{{this, "fld_p2_col_h_9"}, 0.0, 0};
    CFloatField fld_p2_recapture_9{{this, "fld_p2_recapture_9"}, 0.0, 0};
    // Property 10
    CFloatField fld_p2_cca_10{{this, "fld_p2_cca_10"}, 0.0, 0};
    CStringField fld_p2_asset_10{{this, "fld_p2_asset_10"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_p2_province_10{{this, "fld_p2_province_10"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_p2_afu_date_10{{this, "fld_p2_afu_date_10"}, 0, FIELD_ATTR_NONE};
    CFloatField fld_p2_itc_amt_10{{this, "fld_p2_itc_amt_10"}, 0.0, 0};
    CFloatField fld_p2_proceeds_10{{this, "fld_p2_proceeds_10"}, 0.0, 0};
    CFloatField fld_p2_cap_cost_10{{this, "fld_p2_cap_cost_10"}, 0.0, 0};
    CFloatField fld_p2_col_h_10{{this, "fld_p2_col_h_10"}, 0.0, 0};
    CFloatField fld_p2_recapture_10{{this, "fld_p2_recapture_10"}, 0.0, 0};
    // Line 1: total of column I; Calculate
    CFloatField fld_p2_line1{{this, "fld_p2_line1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 2: recapture allocated from partnerships (box 267 of the T5013 slips)
    CFloatField fld_p2_line2{{this, "fld_p2_line2"}, 0.0, 0};
    // Line 3 (line 8885): total recapture, lines 1 and 2, for line 12B of Schedule 11; Calculate
    CFloatField fld_8885{{this, "fld_8885"}, false, 0.0, 8885, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Part 3, attestation and election to apply the labour requirements ---
    CStringField fld_last_name{{this, "fld_last_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_first_name{{this, "fld_first_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_title{{this, "fld_title"}, 0, "", 80, kFieldFirstArchiveVersion};
    CDateField fld_p3_signature_date{{this, "fld_p3_signature_date"}, 0, FIELD_ATTR_NONE};
    CStringField fld_p3_signature{{this, "fld_p3_signature"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_p3_phone{{this, "fld_p3_phone"}, 0, "(000)-0000000", 15, kFieldFirstArchiveVersion};

    // --- Part 4, labour requirements addition to tax; every line typed ---
    // Question 8800, prevailing wage and apprenticeship requirements met: -1 no answer, 0 yes, 1 no
    CIntField fld_p4_8800{{this, "fld_p4_8800"}, -1, FIELD_ATTR_NONE};
    // Lines 1 and 2: covered workers paid below the prevailing wage, and their days; line 3, the
    // wage requirements addition ($20 a day)
    CFloatField fld_p4_no_workers{{this, "fld_p4_no_workers"}, 0.0, 0};
    CFloatField fld_p4_no_days{{this, "fld_p4_no_days"}, 0.0, 0};
    CFloatField fld_p4_wage_tax{{this, "fld_p4_wage_tax"}, 0.0, 0};
    // Lines 4 and 5: apprentice hours required and performed; line 6, the apprenticeship
    // requirements addition ($50 an hour short)
    CFloatField fld_p4_hours_required{{this, "fld_p4_hours_required"}, 0.0, 0};
    CFloatField fld_p4_hours_performed{{this, "fld_p4_hours_performed"}, 0.0, 0};
    CFloatField fld_p4_apprenticeship_tax{{this, "fld_p4_apprenticeship_tax"}, 0.0, 0};
    // Line 7: addition allocated from partnerships (box 266 of the T5013 slips)
    CFloatField fld_p4_from_partnerships{{this, "fld_p4_from_partnerships"}, 0.0, 0};
    // Line 8 (line 8886 of the form, filed through line 12A of Schedule 11): lines 3, 6 and 7
    CFloatField fld_p4_8886{{this, "fld_p4_8886"}, 0.0, 0};
};
