#pragma once

#include "fedforms_global.h"

#include "statements/CcaClassRows.h"
#include "statements/CcaPropertyArea.h"
#include "statements/StatementBlock.h"
#include "statements/VehicleCharts.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataForm.h"

#include <nlohmann/json_fwd.hpp>

#include <list>
#include <vector>

struct NetfileGenObjParamStruct;

// Form T2042, Statement of Farming Activities (form id 59), filed with the trust return as a
// submission of its own; a return holds one per farming activity. Its 821 lines are declared below
// in the order of the form (and of the stored body): identification, Internet activities, income,
// the supporting amounts, expenses, net income, partnership deductions, business use of home,
// other partners, equity, CCA Area A, the Part XVII properties, Areas B to F, the EPOP agreement,
// quota, and the three vehicles.
//
// Lines the calculation sets (shown read-only, calculatedLines()): gross income 9659, the
// motor-vehicle line 9819, the expense totals, CCA 9936, net income and its adjustments, the
// partnership total, the partners' net incomes, the home-use subtotals and carry-forward, the
// Part XVII allowances, the EPOP total and what the CCA areas and vehicle charts set. The share 5A
// and the home-use claim are typed only while their boxes are ticked (overrideLines()); the
// personal part of the home expenses is computed from the rate while fld_usehome_usepersonalrate
// is ticked, and typed otherwise.
//
// Lines the calculation brings within bounds but leaves typed: the ownership percentage (at most
// 100), the partners' percentages, the home's personal-use rate and the Part XVII rates (0 to
// 100), and the personal part of the home expenses (at most their subtotal).
class FEDFORMS_EXPORT TaxData_T2042New : public CTaxData_Form
{
public:
    TaxData_T2042New();
    ~TaxData_T2042New() override;

    TaxData_T2042New(TaxData_T2042New const &) = delete;
    TaxData_T2042New &operator=(TaxData_T2042New const &) = delete;
    using CTaxData_Form::operator=;

    // Always carried into the next year's return.
    bool ShouldBeImported(unsigned char returnTypeMask, ENUMTYPE_PROVINCE province) override;
    // The base's rules by attribute; then, without "Copy all of old data", the fiscal period one
    // year later (29 February to 28 February), each class's closing UCC into its opening UCC and
    // the home-use expenses available to carry forward into line 13.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;
    // The farm name, else the form's title.
    void GetDisplayName(CString &name) override;
    // Pages 1 to 5 and the three vehicles, after the pages already in the list, each made when its
    // tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // A farm name, an accounting method and a NAICS industry code are required; immediate
    // expensing cannot be claimed by a trust. Returns the number of messages added.
    int Validate(unsigned char mode, std::list<CString> &messages) override;

    // True when the trust owns less than all of the farm (its percentage below 100 by 0.009 or
    // more).
    virtual bool IsShared();

    // Every calculated line of the statement from what the preparer entered; returns 0.
    int Calculate01();
    // The statement's own line map: its amount lines by line code (9659, 9899 and 9946 always).
    void WriteFreeData(unsigned char mode, NetfileGenObjParamStruct *param);
    // The submission's identification keys, in the filing order.
    void WriteJsonFileHeader(unsigned char mode, nlohmann::ordered_json &submission);
    // The whole submission: the header, then "returnLines".
    void WriteJsonFile(unsigned char mode, nlohmann::ordered_json &submission);

    // What a page shows read-only, and what only while its box is ticked.
    std::vector<CField *> calculatedLines();
    std::vector<OverrideLine> overrideLines();

    // --- Identification (page 1) ---
    CStringField fld_name{{this, "fld_name"}, "", 80};
    CStringField fld_SIN{{this, "fld_SIN"}, "", 10};
    CDateField fld_beginperiod{{this, "fld_beginperiod"}, 0, FIELD_ATTR_DATE_NEXT_YEAR};
    CDateField fld_endperiod{{this, "fld_endperiod"}, 0, FIELD_ATTR_DATE_NEXT_YEAR};
    // The tax year is the last year of the farming business
    CBoolField fld_bLastYear{{this, "fld_bLastYear"}, 0, 0};
    // Farm name, the statement's display name
    CStringField fld_farmname{{this, "fld_farmname"}, "", 160};
    // Business number
    CStringField fld_GSTNumber{{this, "fld_GSTNumber"}, "", 20};
    CStringField fld_mainprod{{this, "fld_mainprod"}, "", 80};
    // Industry code (NAICS)
    CStringField fld_industrycode{{this, "fld_industrycode"}, "", 6};
    CStringField fld_farmaddr{{this, "fld_farmaddr"}, "", 160};
    CStringField fld_town{{this, "fld_town"}, "", 80};
    // Province or territory; the postal code's, when it belongs to another
    CIntField fld_iProv{{this, "fld_iProv"}, 0, FIELD_ATTR_NONE};
    CStringField fld_postcode{{this, "fld_postcode"}, "", 10};
    // 0 accrual, 1 cash, -1 none chosen
    CIntField fld_accountmethod{{this, "fld_accountmethod"}, -1, FIELD_ATTR_NONE};
    CStringField fld_taxshelterID{{this, "fld_taxshelterID"}, "", 20};
    CStringField fld_partnerID{{this, "fld_partnerID"}, "", 9};
    // The trust's percentage of the farm, at most 100
    CPercentField fld_percentowner{{this, "fld_percentowner"}, true, 100.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0, kFieldFirstArchiveVersion};
    // Name and address of the person or firm preparing the form
    CStringField fld_preparer{{this, "fld_preparer"}, "", 160};

    // --- Internet business activities (page 1) ---
    // Number of webpages and websites that earn income
    CFloatField fld_websites{{this, "fld_websites"}, 0.0, 0};
    CStringField fld_http_1{{this, "fld_http_1"}, "", 256};
    CStringField fld_http_2{{this, "fld_http_2"}, "", 256};
    CStringField fld_http_3{{this, "fld_http_3"}, "", 256};
    CStringField fld_http_4{{this, "fld_http_4"}, "", 256};
    CStringField fld_http_5{{this, "fld_http_5"}, "", 256};
    CPercentField fld_webincome_percent{{this, "fld_webincome_percent"}, 0.0, 0, false, kFieldFirstArchiveVersion};

    // --- Income (page 1): lines 9371 to 9600, numbered without 10 ---
    CFloatField fld_inc_1{{this, "fld_inc_1"}, 0.0, 0}; // 9371 wheat
    CFloatField fld_inc_2{{this, "fld_inc_2"}, 0.0, 0}; // 9372 oats
    CFloatField fld_inc_3{{this, "fld_inc_3"}, 0.0, 0}; // 9373 barley
    CFloatField fld_inc_4{{this, "fld_inc_4"}, 0.0, 0}; // 9374 mixed grains
    CFloatField fld_inc_5{{this, "fld_inc_5"}, 0.0, 0}; // 9375 corn
    CFloatField fld_inc_6{{this, "fld_inc_6"}, 0.0, 0}; // 9376 canola
    CFloatField fld_inc_7{{this, "fld_inc_7"}, 0.0, 0}; // 9377 flaxseed
    CFloatField fld_inc_8{{this, "fld_inc_8"}, 0.0, 0}; // 9378 soybeans
    CFloatField fld_inc_9{{this, "fld_inc_9"}, 0.0, 0}; // 9370 grains and oilseeds
    CFloatField fld_inc_11{{this, "fld_inc_11"}, 0.0, 0}; // 9421 fruit
    CFloatField fld_inc_12{{this, "fld_inc_12"}, 0.0, 0}; // 9422 potatoes
    CFloatField fld_inc_13{{this, "fld_inc_13"}, 0.0, 0}; // 9423 vegetables
    CFloatField fld_inc_14{{this, "fld_inc_14"}, 0.0, 0}; // 9424 tobacco
    CFloatField fld_inc_15{{this, "fld_inc_15"}, 0.0, 0}; // 9420 other crops
    CFloatField fld_inc_16{{this, "fld_inc_16"}, 0.0, 0}; // 9425 greenhouse and nursery products
    CFloatField fld_inc_17{{this, "fld_inc_17"}, 0.0, 0}; // 9426 forage crops or seeds
    CFloatField fld_inc_18{{this, "fld_inc_18"}, 0.0, 0}; // 9471 cattle
    CFloatField fld_inc_19{{this, "fld_inc_19"}, 0.0, 0}; // 9472 swine
    CFloatField fld_inc_20{{this, "fld_inc_20"}, 0.0, 0}; // 9473 poultry
    CFloatField fld_inc_21{{this, "fld_inc_21"}, 0.0, 0}; // 9474 sheep and lambs
    CFloatField fld_inc_22{{this, "fld_inc_22"}, 0.0, 0}; // 9470 livestock and animal products
    CFloatField fld_inc_23{{this, "fld_inc_23"}, 0.0, 0}; // 9476 milk and cream
    CFloatField fld_inc_24{{this, "fld_inc_24"}, 0.0, 0}; // 9477 eggs
    CFloatField fld_inc_25{{this, "fld_inc_25"}, 0.0, 0}; // 9520 other commodities
    CFloatField fld_inc_26{{this, "fld_inc_26"}, 0.0, 0}; // 9541 dairy subsidies
    CFloatField fld_inc_27{{this, "fld_inc_27"}, 0.0, 0}; // 9542 crop insurance
    CFloatField fld_inc_28{{this, "fld_inc_28"}, 0.0, 0}; // 9540 other program payments
    CFloatField fld_inc_29{{this, "fld_inc_29"}, 0.0, 0}; // 9570 rebates
    CFloatField fld_inc_30{{this, "fld_inc_30"}, 0.0, 0}; // 9601 custom or contract work
    CFloatField fld_inc_31{{this, "fld_inc_31"}, 0.0, 0}; // 9604 insurance proceeds
    CFloatField fld_inc_32{{this, "fld_inc_32"}, 0.0, 0}; // 9605 patronage dividends
    CStringField fld_inc_spec_33{{this, "fld_inc_spec_33"}, "", 80};
    CFloatField fld_inc_33{{this, "fld_inc_33"}, 0.0, 0}; // 9600 other income
    // Gross income (9659), the total of the income lines, not below 0
    CFloatField fld_inc_34{{this, "fld_inc_34"}, 0.0, 0};

    // Supporting amounts, kept for the preparer (53450, 55070, 67650, 68080, 68100)
    CBoolField fld_bReviewSupportFld{{this, "fld_bReviewSupportFld"}, 0, 0};
    CFloatField fld_5345{{this, "fld_5345"}, 0.0, 5345};
    CFloatField fld_5507{{this, "fld_5507"}, 0.0, 5507};
    CFloatField fld_6765{{this, "fld_6765"}, 0.0, 6765};
    CFloatField fld_6808{{this, "fld_6808"}, 0.0, 6808};
    CFloatField fld_6810{{this, "fld_6810"}, 0.0, 6810};

    // --- Expenses (page 2) ---
    // Gross income again, from Part 3
    CFloatField fld_9659{{this, "fld_9659"}, 0.0, 9659};
    CFloatField fld_9661{{this, "fld_9661"}, 0.0, 9661};
    CFloatField fld_9662{{this, "fld_9662"}, 0.0, 9662};
    CFloatField fld_9663{{this, "fld_9663"}, 0.0, 9663};
    CFloatField fld_9664{{this, "fld_9664"}, 0.0, 9664};
    CFloatField fld_9711{{this, "fld_9711"}, 0.0, 9711};
    CFloatField fld_9712{{this, "fld_9712"}, 0.0, 9712};
    CFloatField fld_9713{{this, "fld_9713"}, 0.0, 9713};
    CFloatField fld_9760{{this, "fld_9760"}, 0.0, 9760};
    CFloatField fld_9764{{this, "fld_9764"}, 0.0, 9764};
    // Building repairs and maintenance, filed under 9795; the form shows it as line 8871
    CFloatField fld_9795{{this, "fld_9795"}, 0.0, 8871};
    CFloatField fld_9796{{this, "fld_9796"}, 0.0, 9796};
    CFloatField fld_9797{{this, "fld_9797"}, 0.0, 9797};
    CFloatField fld_9798{{this, "fld_9798"}, 0.0, 9798};
    CFloatField fld_9799{{this, "fld_9799"}, 0.0, 9799};
    CFloatField fld_9802{{this, "fld_9802"}, 0.0, 9802};
    CFloatField fld_9803{{this, "fld_9803"}, 0.0, 9803};
    CFloatField fld_9804{{this, "fld_9804"}, 0.0, 9804};
    CFloatField fld_9805{{this, "fld_9805"}, 0.0, 9805};
    CFloatField fld_9808{{this, "fld_9808"}, 0.0, 9808};
    CFloatField fld_9809{{this, "fld_9809"}, 0.0, 9809};
    CFloatField fld_9810{{this, "fld_9810"}, 0.0, 9810};
    CFloatField fld_9811{{this, "fld_9811"}, 0.0, 9811};
    CFloatField fld_9814{{this, "fld_9814"}, 0.0, 9814};
    // Motor vehicle expenses, from the vehicle charts
    CFloatField fld_9819{{this, "fld_9819"}, 0.0, 9819};
    CFloatField fld_9820{{this, "fld_9820"}, 0.0, 9820};
    // Inventory adjustments included in the previous year (mandatory, optional)
    CFloatField fld_9937{{this, "fld_9937"}, 0.0, 9937};
    CFloatField fld_9938{{this, "fld_9938"}, 0.0, 9938};
    // Two other expenses and their total (9790)
    CStringField fld_expense_spec_28{{this, "fld_expense_spec_28"}, "", 80};
    CFloatField fld_expense_28{{this, "fld_expense_28"}, 0.0, 0};
    CStringField fld_expense_spec_29{{this, "fld_expense_spec_29"}, "", 80};
    CFloatField fld_expense_29{{this, "fld_expense_29"}, 0.0, 0};
    CFloatField fld_9790{{this, "fld_9790"}, 0.0, 9790};
    // Expenses before CCA; CCA (9936); total farm expenses (9898)
    CFloatField fld_b4_9936{{this, "fld_b4_9936"}, 0.0, 0};
    CFloatField fld_cca{{this, "fld_cca"}, 0.0, 9936};
    CFloatField fld_expense_total{{this, "fld_expense_total"}, 0.0, 0};
    // Net income (loss) before adjustments
    CFloatField fld_9899{{this, "fld_9899"}, false, 0.0, 9899, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Inventory adjustments included in the current year (optional, mandatory)
    CFloatField fld_9941{{this, "fld_9941"}, 0.0, 9941};
    CFloatField fld_9942{{this, "fld_9942"}, 0.0, 9942};
    // Amount 4C, net income (loss) after inventory adjustments
    CFloatField fld_c{{this, "fld_c"}, 0.0, 0};

    // --- Your net income (page 2) ---
    // Amount 5A, the trust's share of 4C: typed only while its box is ticked
    CBoolField fld_ws_9369_yourshare{{this, "fld_ws_9369_yourshare"}, 0, 0};
    CFloatField fld_9369_yourshare{{this, "fld_9369_yourshare"}, false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Return of fuel charge proceeds to farmers tax credit; GST/HST rebate for partners
    CFloatField fld_9951{{this, "fld_9951"}, 0.0, 9951};
    CFloatField fld_9974{{this, "fld_9974"}, 0.0, 9974};
    // 5B, line 9943 (the Part 6 total), 5C, business use of home (9945), net income (9946)
    CFloatField fld_after_9974{{this, "fld_after_9974"}, 0.0, 0};
    CFloatField fld_9943{{this, "fld_9943"}, 0.0, 9943};
    CFloatField fld_b4_9945{{this, "fld_b4_9945"}, 0.0, 0};
    CFloatField fld_9945{{this, "fld_9945"}, 0.0, 9945};
    CFloatField fld_9946{{this, "fld_9946"}, false, 0.0, 9946, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Other amounts deductible from the share of the partnership income (page 3) ---
    CStringField fld_deduct_partnership_spec_1{{this, "fld_deduct_partnership_spec_1"}, "", 80};
    CFloatField fld_deduct_partnership_1{{this, "fld_deduct_partnership_1"}, 0.0, 0};
    CStringField fld_deduct_partnership_spec_2{{this, "fld_deduct_partnership_spec_2"}, "", 80};
    CFloatField fld_deduct_partnership_2{{this, "fld_deduct_partnership_2"}, 0.0, 0};
    CStringField fld_deduct_partnership_spec_3{{this, "fld_deduct_partnership_spec_3"}, "", 80};
    CFloatField fld_deduct_partnership_3{{this, "fld_deduct_partnership_3"}, 0.0, 0};
    CStringField fld_deduct_partnership_spec_4{{this, "fld_deduct_partnership_spec_4"}, "", 80};
    CFloatField fld_deduct_partnership_4{{this, "fld_deduct_partnership_4"}, 0.0, 0};
    CStringField fld_deduct_partnership_spec_5{{this, "fld_deduct_partnership_spec_5"}, "", 80};
    CFloatField fld_deduct_partnership_5{{this, "fld_deduct_partnership_5"}, 0.0, 0};
    CFloatField fld_deduct_partnership_6{{this, "fld_deduct_partnership_6"}, 0.0, 0};

    // --- Business use of home (page 3) ---
    CFloatField fld_usehome_1{{this, "fld_usehome_1"}, 0.0, 0};
    CFloatField fld_usehome_2{{this, "fld_usehome_2"}, 0.0, 0};
    CFloatField fld_usehome_3{{this, "fld_usehome_3"}, 0.0, 0};
    CFloatField fld_usehome_4{{this, "fld_usehome_4"}, 0.0, 0};
    CFloatField fld_usehome_5{{this, "fld_usehome_5"}, 0.0, 0};
    CFloatField fld_usehome_6{{this, "fld_usehome_6"}, 0.0, 0};
    CFloatField fld_usehome_7{{this, "fld_usehome_7"}, 0.0, 0};
    CFloatField fld_usehome_8{{this, "fld_usehome_8"}, 0.0, 0};
    CFloatField fld_usehome_9{{this, "fld_usehome_9"}, 0.0, 0};
    CBoolField fld_usehome_usepersonalrate{{this, "fld_usehome_usepersonalrate"}, 0, 0};
    CPercentField fld_usehome_personal_rate{{this, "fld_usehome_personal_rate"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CFloatField fld_usehome_10{{this, "fld_usehome_10"}, 0.0, 0};
    CFloatField fld_usehome_11{{this, "fld_usehome_11"}, 0.0, 0};
    CFloatField fld_usehome_13{{this, "fld_usehome_13"}, 0.0, 0};
    CFloatField fld_usehome_14{{this, "fld_usehome_14"}, 0.0, 0};
    CFloatField fld_usehome_15{{this, "fld_usehome_15"}, 0.0, 0};
    CFloatField fld_usehome_16{{this, "fld_usehome_16"}, 0.0, 0};
    CBoolField fld_ws_pcnt_homeuse{{this, "fld_ws_pcnt_homeuse"}, 0, 0};
    CBoolField fld_ws_overwrite_homeuse{{this, "fld_ws_overwrite_homeuse"}, 0, 0};
    CFloatField fld_usehome_17{{this, "fld_usehome_17"}, 0.0, 0};

    // --- Other partners (page 3) ---
    CStringField fld_coowner_name_1{{this, "fld_coowner_name_1"}, "", 40};
    CStringField fld_coowner_lastname_1{{this, "fld_coowner_lastname_1"}, "", 40};
    CIntField fld_coowner_iprov_1{{this, "fld_coowner_iprov_1"}, 0, FIELD_ATTR_NONE};
    CStringField fld_coowner_postcode_1{{this, "fld_coowner_postcode_1"}, "", 6};
    CStringField fld_coowner_addr_1{{this, "fld_coowner_addr_1"}, "", 80};
    CFloatField fld_coowner_netincome_1{{this, "fld_coowner_netincome_1"}, 0.0, 0};
    CPercentField fld_coowner_percent_1{{this, "fld_coowner_percent_1"}, true, 0.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0, kFieldFirstArchiveVersion};
    CStringField fld_coowner_name_2{{this, "fld_coowner_name_2"}, "", 40};
    CStringField fld_coowner_lastname_2{{this, "fld_coowner_lastname_2"}, "", 40};
    CIntField fld_coowner_iprov_2{{this, "fld_coowner_iprov_2"}, 0, FIELD_ATTR_NONE};
    CStringField fld_coowner_postcode_2{{this, "fld_coowner_postcode_2"}, "", 6};
    CStringField fld_coowner_addr_2{{this, "fld_coowner_addr_2"}, "", 80};
    CFloatField fld_coowner_netincome_2{{this, "fld_coowner_netincome_2"}, 0.0, 0};
    CPercentField fld_coowner_percent_2{{this, "fld_coowner_percent_2"}, true, 0.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0, kFieldFirstArchiveVersion};
    CStringField fld_coowner_name_3{{this, "fld_coowner_name_3"}, "", 40};
    CStringField fld_coowner_lastname_3{{this, "fld_coowner_lastname_3"}, "", 40};
    CIntField fld_coowner_iprov_3{{this, "fld_coowner_iprov_3"}, 0, FIELD_ATTR_NONE};
    CStringField fld_coowner_postcode_3{{this, "fld_coowner_postcode_3"}, "", 6};
    CStringField fld_coowner_addr_3{{this, "fld_coowner_addr_3"}, "", 80};
    CFloatField fld_coowner_netincome_3{{this, "fld_coowner_netincome_3"}, 0.0, 0};
    CPercentField fld_coowner_percent_3{{this, "fld_coowner_percent_3"}, true, 0.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0, kFieldFirstArchiveVersion};
    CStringField fld_coowner_name_4{{this, "fld_coowner_name_4"}, "", 40};
    CStringField fld_coowner_lastname_4{{this, "fld_coowner_lastname_4"}, "", 40};
    CIntField fld_coowner_iprov_4{{this, "fld_coowner_iprov_4"}, 0, FIELD_ATTR_NONE};
    CStringField fld_coowner_postcode_4{{this, "fld_coowner_postcode_4"}, "", 6};
    CStringField fld_coowner_addr_4{{this, "fld_coowner_addr_4"}, "", 80};
    CFloatField fld_coowner_netincome_4{{this, "fld_coowner_netincome_4"}, 0.0, 0};
    CPercentField fld_coowner_percent_4{{this, "fld_coowner_percent_4"}, true, 0.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0, kFieldFirstArchiveVersion};

    // --- Equity (page 3) ---
    CFloatField fld_9931{{this, "fld_9931"}, 0.0, 9931};
    CFloatField fld_9932{{this, "fld_9932"}, 0.0, 9932};
    CFloatField fld_9933{{this, "fld_9933"}, 0.0, 9933};

    // --- CCA (page 4): Area A, fld_a_1_1 ... fld_a_cca_forprint, the extra-row counts unset ---
    CcaClassRows m_areaA{this, -1};
    // Part XVII properties, acquired before 1972: year, kind, month of disposition, cost, rate, CCA, total CCA
    CStringField fld_year_1{{this, "fld_year_1"}, "", 4};
    CStringField fld_kindprop_1{{this, "fld_kindprop_1"}, "", 80};
    CStringField fld_month_disposition_1{{this, "fld_month_disposition_1"}, "", 3};
    CFloatField fld_cost_1{{this, "fld_cost_1"}, 0.0, 0};
    CPercentField fld_rate_1{{this, "fld_rate_1"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CFloatField fld_allowance_1{{this, "fld_allowance_1"}, 0.0, 0};
    CFloatField fld_totalallowance_1{{this, "fld_totalallowance_1"}, 0.0, 0};
    CStringField fld_year_2{{this, "fld_year_2"}, "", 4};
    CStringField fld_kindprop_2{{this, "fld_kindprop_2"}, "", 80};
    CStringField fld_month_disposition_2{{this, "fld_month_disposition_2"}, "", 3};
    CFloatField fld_cost_2{{this, "fld_cost_2"}, 0.0, 0};
    CPercentField fld_rate_2{{this, "fld_rate_2"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CFloatField fld_allowance_2{{this, "fld_allowance_2"}, 0.0, 0};
    CFloatField fld_totalallowance_2{{this, "fld_totalallowance_2"}, 0.0, 0};
    CStringField fld_year_3{{this, "fld_year_3"}, "", 4};
    CStringField fld_kindprop_3{{this, "fld_kindprop_3"}, "", 80};
    CStringField fld_month_disposition_3{{this, "fld_month_disposition_3"}, "", 3};
    CFloatField fld_cost_3{{this, "fld_cost_3"}, 0.0, 0};
    CPercentField fld_rate_3{{this, "fld_rate_3"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CFloatField fld_allowance_3{{this, "fld_allowance_3"}, 0.0, 0};
    CFloatField fld_totalallowance_3{{this, "fld_totalallowance_3"}, 0.0, 0};
    CStringField fld_year_4{{this, "fld_year_4"}, "", 4};
    CStringField fld_kindprop_4{{this, "fld_kindprop_4"}, "", 80};
    CStringField fld_month_disposition_4{{this, "fld_month_disposition_4"}, "", 3};
    CFloatField fld_cost_4{{this, "fld_cost_4"}, 0.0, 0};
    CPercentField fld_rate_4{{this, "fld_rate_4"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CFloatField fld_allowance_4{{this, "fld_allowance_4"}, 0.0, 0};
    CFloatField fld_totalallowance_4{{this, "fld_totalallowance_4"}, 0.0, 0};
    // Total CCA on Part XVII properties
    CFloatField fld_allowance_5{{this, "fld_allowance_5"}, 0.0, 0};

    // --- CCA (page 5): equipment and building additions and dispositions, land, EPOPs, quota ---
    CcaPropertyArea m_areaB{this, {"fld_EquipAdd_", 4, "fld_9925", 9925, {}, "fld_9925_forprint", {}}};
    CcaPropertyArea m_areaC{this, {"fld_b_", 4, "fld_9927", 9927, {}, "fld_9927_forprint", {}}};
    CcaPropertyArea m_areaD{this, {"fld_c_", 4, "fld_9926", 9926, {}, "fld_9926_forprint", {}}};
    CcaPropertyArea m_areaE{this, {"fld_d_", 4, "fld_9928", 9928, {}, "fld_9928_forprint", {}}};
    CFloatField fld_9923{{this, "fld_9923"}, 0.0, 9923};
    CFloatField fld_9924{{this, "fld_9924"}, 0.0, 9924};
    // Associated with EPOPs under an agreement (subsection 1104(3.3)): 0 yes, 1 no, -1 not answered
    CIntField fld_elect_105{{this, "fld_elect_105"}, 105, -1, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CStringField fld_epop_name_1{{this, "fld_epop_name_1"}, "", 80};
    CStringField fld_epop_id_1{{this, "fld_epop_id_1"}, "", 20};
    CPercentField fld_epop_pcnt_1{{this, "fld_epop_pcnt_1"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CStringField fld_epop_name_2{{this, "fld_epop_name_2"}, "", 80};
    CStringField fld_epop_id_2{{this, "fld_epop_id_2"}, "", 20};
    CPercentField fld_epop_pcnt_2{{this, "fld_epop_pcnt_2"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CStringField fld_epop_name_3{{this, "fld_epop_name_3"}, "", 80};
    CStringField fld_epop_id_3{{this, "fld_epop_id_3"}, "", 20};
    CPercentField fld_epop_pcnt_3{{this, "fld_epop_pcnt_3"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CStringField fld_epop_name_4{{this, "fld_epop_name_4"}, "", 80};
    CStringField fld_epop_id_4{{this, "fld_epop_id_4"}, "", 20};
    CPercentField fld_epop_pcnt_4{{this, "fld_epop_pcnt_4"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CStringField fld_epop_name_5{{this, "fld_epop_name_5"}, "", 80};
    CStringField fld_epop_id_5{{this, "fld_epop_id_5"}, "", 20};
    CPercentField fld_epop_pcnt_5{{this, "fld_epop_pcnt_5"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CStringField fld_epop_name_6{{this, "fld_epop_name_6"}, "", 80};
    CStringField fld_epop_id_6{{this, "fld_epop_id_6"}, "", 20};
    CPercentField fld_epop_pcnt_6{{this, "fld_epop_pcnt_6"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CStringField fld_epop_name_7{{this, "fld_epop_name_7"}, "", 80};
    CStringField fld_epop_id_7{{this, "fld_epop_id_7"}, "", 20};
    CPercentField fld_epop_pcnt_7{{this, "fld_epop_pcnt_7"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CStringField fld_epop_name_8{{this, "fld_epop_name_8"}, "", 80};
    CStringField fld_epop_id_8{{this, "fld_epop_id_8"}, "", 20};
    CPercentField fld_epop_pcnt_8{{this, "fld_epop_pcnt_8"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    // The sum of the eight percentages
    CPercentField fld_epop_pcnt_total{{this, "fld_epop_pcnt_total"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    // Immediate expensing limit allocated to the corporation
    CFloatField fld_epop_limit{{this, "fld_epop_limit"}, 0.0, 0};
    CFloatField fld_9929{{this, "fld_9929"}, 0.0, 9929};
    CFloatField fld_9930{{this, "fld_9930"}, 0.0, 9930};

    // --- The three vehicles: fld_chartA_1_1 ... fld_chartC_8_3, the Chart C bases and rates at 0 ---
    VehicleCharts m_vehicles{this, {}};

private:
    void calculatePartXVII();
    void calculateIncomeAndExpenses();
    void calculateNetIncome();
};
