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

// Form T2121, Statement of Fishing Activities (form id 77), filed with the trust return as a
// submission of its own; a return holds one per fishing activity. Its 724 lines are declared
// below in the order of the stored body: identification, Internet activities, income, supporting
// amounts, expenses, net income, partnership deductions, business use of home, four co-owners,
// equity, CCA Areas A to F and the three vehicles.
//
// Lines the calculation sets (calculatedLines()): the gross income and its copy, the repair
// subtotals and line 8963, the motor-vehicle line 9281 and CCA 9936, the expense totals, lines
// 9369 to 9946 with their amounts 5A to 5C, the partnership total, the home-use subtotals and
// carry-forward, the co-owners' net incomes and what the CCA areas and vehicle charts set. The
// home-use claim is typed only while its box is ticked (overrideLines()), as are the rates and
// claims of Area A. The personal part of the home expenses (fld_usehome_9) is computed from the
// rate while fld_usehome_usepersonalrate is ticked, and typed otherwise.
//
// Lines that the calculation brings within bounds but leaves typed: the ownership percentage (at
// most 100), the co-owners' percentages and the home's personal-use rate (0 to 100). The
// accounting method stays unanswered (-1) until the preparer chooses one; Validate reports it.
class FEDFORMS_EXPORT TaxData_T2121New : public CTaxData_Form
{
public:
    // The answers of fld_accountmethod (-1 while none is chosen).
    static constexpr int kAccrualMethod = 0;
    static constexpr int kCashMethod = 1;
    // The Internet activities lines were added in archive version 0x101E4.
    static constexpr unsigned int kInternetActivitiesVersion = 0x101E4;

    TaxData_T2121New();
    ~TaxData_T2121New() override;

    TaxData_T2121New(TaxData_T2121New const &) = delete;
    TaxData_T2121New &operator=(TaxData_T2121New const &) = delete;
    using CTaxData_Form::operator=;

    // Always carried into the next year's return.
    bool ShouldBeImported(unsigned char returnTypeMask, ENUMTYPE_PROVINCE province) override;
    // Without "Copy all of old data": the fiscal period one year later, the closing UCC of every
    // class into its opening UCC with the year's capital movements cleared (Area A additions and
    // dispositions, Areas B to F), and the home-use expenses available to carry forward into
    // line 13. Income, expenses, vehicles and co-owners stay as they were.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;
    // The boat name as stored, else the form's title ("T2121 - Fishing Activity").
    void GetDisplayName(CString &name) override;
    // Pages 1 to 5 and the three vehicle pages, each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The boat name, the business number, the accounting method, the tax shelter and partnership
    // numbers and the industry code, then immediate expensing, which a trust cannot claim.
    // Returns the number of messages added.
    int Validate(unsigned char mode, std::list<CString> &messages) override;

    // True when the trust owns less than all of the activity (its percentage below 100 by 0.009
    // or more).
    virtual bool IsShared();

    // Every calculated line of the statement from what the preparer entered; returns 0. A second
    // run changes nothing.
    int Calculate01();
    // The statement's own line map: its amount lines by line code, 8299, 9369 and 9946 always.
    void WriteFreeData(unsigned char mode, NetfileGenObjParamStruct *param);
    // The submission's identification keys, in the filing order.
    void WriteJsonFileHeader(unsigned char mode, nlohmann::ordered_json &submission);
    // The whole submission: the header, then "returnLines".
    void WriteJsonFile(unsigned char mode, nlohmann::ordered_json &submission);

    // What a page shows read-only, and what only while its box is ticked.
    std::vector<CField *> calculatedLines();
    std::vector<OverrideLine> overrideLines();

    // --- Identification (page 1) ---
    // A T4 slip relates to this fishing activity
    CBoolField fld_ws_T4SlipIssued{{this, "fld_ws_T4SlipIssued"}, 0, 0};
    CStringField fld_name{{this, "fld_name"}, "", 80};
    CStringField fld_SIN{{this, "fld_SIN"}, "", 10};
    CDateField fld_beginperiod{{this, "fld_beginperiod"}, QDate(2025, 1, 1), false, FIELD_ATTR_DATE_NEXT_YEAR, 0,
                               kFieldFirstArchiveVersion};
    CDateField fld_endperiod{{this, "fld_endperiod"}, QDate(2025, 12, 31), false, FIELD_ATTR_DATE_NEXT_YEAR, 0,
                             kFieldFirstArchiveVersion};
    // The tax year is the last year of fishing
    CBoolField fld_bLastYear{{this, "fld_bLastYear"}, 0, 0};
    // Business (boat) name: the statement's display name
    CStringField fld_boatname{{this, "fld_boatname"}, "", 160};
    // Business number of the GST/HST account
    CStringField fld_GSTNumber{{this, "fld_GSTNumber"}, "", 20};
    CStringField fld_mainspecies{{this, "fld_mainspecies"}, "", 80};
    // Industry code (NAICS)
    CStringField fld_industrycode{{this, "fld_industrycode"}, "", 6};
    // Vessel registration number
    CStringField fld_CFVLicense{{this, "fld_CFVLicense"}, "", 160};
    CStringField fld_city{{this, "fld_city"}, "", 80};
    // Province or territory; the postal code's, when it belongs to another
    CIntField fld_iProv{{this, "fld_iProv"}, 0, FIELD_ATTR_NONE};
    CStringField fld_postcode{{this, "fld_postcode"}, "", 10};
    CStringField fld_partnerID{{this, "fld_partnerID"}, "", 9};
    // Name and address of the person or firm preparing the form
    CStringField fld_preparer{{this, "fld_preparer"}, "", 160};
    CStringField fld_taxshelterID{{this, "fld_taxshelterID"}, "", 20};
    // The trust's percentage of the partnership (100 when it is not a partner)
    CPercentField fld_percentowner{{this, "fld_percentowner"}, true, 100.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0,
                                   kFieldFirstArchiveVersion};
    // kAccrualMethod or kCashMethod; -1 while none is chosen
    CIntField fld_accountmethod{{this, "fld_accountmethod"}, -1, FIELD_ATTR_NONE};

    // --- Internet business activities (page 1) ---
    CFloatField fld_websites{{this, "fld_websites"}, 0.0, 0, false, kInternetActivitiesVersion, FIELD_ATTR_NONE};
    CStringField fld_http_1{{this, "fld_http_1"}, 0, "", 256, kInternetActivitiesVersion};
    CStringField fld_http_2{{this, "fld_http_2"}, 0, "", 256, kInternetActivitiesVersion};
    CStringField fld_http_3{{this, "fld_http_3"}, 0, "", 256, kInternetActivitiesVersion};
    CStringField fld_http_4{{this, "fld_http_4"}, 0, "", 256, kInternetActivitiesVersion};
    CStringField fld_http_5{{this, "fld_http_5"}, 0, "", 256, kInternetActivitiesVersion};
    CPercentField fld_webincome_percent{{this, "fld_webincome_percent"}, 0.0, 0, false, kInternetActivitiesVersion};

    // --- Income (page 1): fish products, other marine products, grants, credits and rebates,
    // subsidies, compensation for loss of fishing income or property, sharesperson income ---
    CFloatField fld_inc_1{{this, "fld_inc_1"}, 0.0, 0};
    CFloatField fld_inc_2{{this, "fld_inc_2"}, 0.0, 0};
    CFloatField fld_inc_3{{this, "fld_inc_3"}, 0.0, 0};
    CFloatField fld_inc_4{{this, "fld_inc_4"}, 0.0, 0};
    CFloatField fld_inc_5{{this, "fld_inc_5"}, 0.0, 0};
    CFloatField fld_SharePsnInc{{this, "fld_SharePsnInc"}, 0.0, 0};
    CStringField fld_captainname{{this, "fld_captainname"}, "", 80};
    // Other income (line 9600) and its description
    CStringField fld_9600_spec{{this, "fld_9600_spec"}, "", 80};
    CFloatField fld_9600{{this, "fld_9600"}, 0.0, 9600};
    // Gross income, line 8299
    CFloatField fld_inc_a{{this, "fld_inc_a"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    // Supporting amounts: income with tax withheld, RRSP earned income, tax shelter loss, other
    // investment expenses, other property income
    CBoolField fld_bReviewSupportFld{{this, "fld_bReviewSupportFld"}, 0, 0};
    CFloatField fld_5345{{this, "fld_5345"}, 0.0, 5345};
    CFloatField fld_5507{{this, "fld_5507"}, 0.0, 5507};
    CFloatField fld_6765{{this, "fld_6765"}, 0.0, 6765};
    CFloatField fld_6808{{this, "fld_6808"}, 0.0, 6808};
    CFloatField fld_6810{{this, "fld_6810"}, 0.0, 6810};

    // --- Expenses (page 2) ---
    // Gross income repeated at the head of the expenses (amount 4A)
    CFloatField fld_8299_1{{this, "fld_8299_1"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_exp_1{{this, "fld_exp_1"}, 0.0, 0};   // 9138 salt, bait and ice
    CFloatField fld_exp_2{{this, "fld_exp_2"}, 0.0, 0};   // 9062 crew shares
    CFloatField fld_exp_3{{this, "fld_exp_3"}, 0.0, 0};   // 9224 fuel costs (not for motor vehicles)
    CFloatField fld_exp_4{{this, "fld_exp_4"}, 0.0, 0};   // 9136 fishing gear
    CFloatField fld_exp_5{{this, "fld_exp_5"}, 0.0, 0};   // 8690 insurance
    CFloatField fld_exp_6{{this, "fld_exp_6"}, 0.0, 0};   // 8710 interest and bank charges
    CFloatField fld_exp_7{{this, "fld_exp_7"}, 0.0, 0};   // 8523 meals and entertainment
    CFloatField fld_exp_8{{this, "fld_exp_8"}, 0.0, 0};   // 8760 business taxes, licences, memberships
    CFloatField fld_exp_9{{this, "fld_exp_9"}, 0.0, 0};   // 9281 motor vehicle expenses, from Chart A
    CFloatField fld_exp_10{{this, "fld_exp_10"}, 0.0, 0}; // 8810 office expenses
    CFloatField fld_exp_11{{this, "fld_exp_11"}, 0.0, 0}; // 9137 nets and traps
    CFloatField fld_exp_12{{this, "fld_exp_12"}, 0.0, 0}; // 8860 professional fees
    CFloatField fld_exp_13{{this, "fld_exp_13"}, 0.0, 0}; // 9060 salaries, wages and benefits
    // Repairs and maintenance of the boat, engine and electrical equipment, their total, the
    // insurance recovery, and line 8963, the cost after the recovery (the calculation keeps it
    // negative when the recovery is above the repairs)
    CFloatField fld_exp_14_a{{this, "fld_exp_14_a"}, 0.0, 0};
    CFloatField fld_exp_14_b{{this, "fld_exp_14_b"}, 0.0, 0};
    CFloatField fld_exp_14_c{{this, "fld_exp_14_c"}, 0.0, 0};
    CFloatField fld_exp_14_d{{this, "fld_exp_14_d"}, 0.0, 0};
    CFloatField fld_exp_14_e{{this, "fld_exp_14_e"}, 0.0, 0};
    CFloatField fld_exp_14{{this, "fld_exp_14"}, 0.0, 0};
    // Other expenses (line 9270) and their description
    CStringField fld_exp_spec_15{{this, "fld_exp_spec_15"}, "", 80};
    CFloatField fld_exp_15{{this, "fld_exp_15"}, 0.0, 0};
    // Amount 4Q, the expenses before CCA
    CFloatField fld_exp_16{{this, "fld_exp_16"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    // Line 9936, CCA: Area A's total claim less the personal and home-office part
    CFloatField fld_exp_17{{this, "fld_exp_17"}, 0.0, 0};
    // Line 9368, total expenses
    CFloatField fld_b{{this, "fld_b"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    // Line 9369, net income (loss) before adjustments
    CFloatField fld_9369{{this, "fld_9369"}, 0.0, 9369, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};

    // --- Net income (page 2) ---
    // Amount 5A, the trust's share of line 9369
    CFloatField fld_c{{this, "fld_c"}, 0.0, 0};
    // GST/HST rebate for partners
    CFloatField fld_9974{{this, "fld_9974"}, 0.0, 9974};
    // Amount 5B = 5A + line 9974
    CFloatField fld_9974_after{{this, "fld_9974_after"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    // Other amounts deductible from the partner's share, from amount 6F
    CFloatField fld_9943{{this, "fld_9943"}, 0.0, 9943};
    // Amount 5C, net income (loss) after adjustments
    CFloatField fld_e{{this, "fld_e"}, 0.0, 0};
    // Business-use-of-home expenses, from amount 7P
    CFloatField fld_9945{{this, "fld_9945"}, 0.0, 9945};
    // Line 9946, the trust's net income (loss)
    CFloatField fld_9946{{this, "fld_9946"}, 0.0, 9946};

    // --- Other amounts deductible from the partner's share (page 3): 6A to 6E and 6F ---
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

    // --- Business use of home (page 3): heat, electricity, insurance, maintenance, mortgage
    // interest, property taxes, other expenses, their subtotal ---
    CFloatField fld_usehome_1{{this, "fld_usehome_1"}, 0.0, 0};
    CFloatField fld_usehome_2{{this, "fld_usehome_2"}, 0.0, 0};
    CFloatField fld_usehome_3{{this, "fld_usehome_3"}, 0.0, 0};
    CFloatField fld_usehome_4{{this, "fld_usehome_4"}, 0.0, 0};
    CFloatField fld_usehome_5{{this, "fld_usehome_5"}, 0.0, 0};
    CFloatField fld_usehome_6{{this, "fld_usehome_6"}, 0.0, 0};
    CFloatField fld_usehome_7{{this, "fld_usehome_7"}, 0.0, 0};
    CFloatField fld_usehome_8{{this, "fld_usehome_8"}, 0.0, 0};
    // The personal-use part, typed or (box ticked) the personal-use rate of the subtotal
    CFloatField fld_usehome_9{{this, "fld_usehome_9"}, 0.0, 0};
    CBoolField fld_usehome_usepersonalrate{{this, "fld_usehome_usepersonalrate"}, 0, 0};
    CPercentField fld_usehome_personal_rate{{this, "fld_usehome_personal_rate"}, 0.0, 0, false,
                                            kFieldFirstArchiveVersion};
    CFloatField fld_usehome_10{{this, "fld_usehome_10"}, 0.0, 0};
    // CCA, business part only; amount carried forward from last year
    CFloatField fld_usehome_11{{this, "fld_usehome_11"}, 0.0, 0};
    CFloatField fld_usehome_13{{this, "fld_usehome_13"}, 0.0, 0};
    // Amount 1, amount 2 (amount 5C, 0 for a loss), and what is carried forward
    CFloatField fld_usehome_14{{this, "fld_usehome_14"}, 0.0, 0};
    CFloatField fld_usehome_15{{this, "fld_usehome_15"}, 0.0, 0};
    CFloatField fld_usehome_16{{this, "fld_usehome_16"}, 0.0, 0};
    // Apply the ownership percentage (the claim of a shared activity applies it in any case)
    CBoolField fld_ws_pcnt_homeuse{{this, "fld_ws_pcnt_homeuse"}, 0, 0};
    // Keep the typed claim (at most the allowable amount)
    CBoolField fld_ws_overwrite_homeuse{{this, "fld_ws_overwrite_homeuse"}, 0, 0};
    // Allowable claim
    CFloatField fld_usehome_17{{this, "fld_usehome_17"}, 0.0, 0};

    // --- Co-owners and partners 1 to 4 (page 3) ---
    CStringField fld_coowner_name_1{{this, "fld_coowner_name_1"}, "", 40};
    CStringField fld_coowner_lastname_1{{this, "fld_coowner_lastname_1"}, "", 40};
    CIntField fld_coowner_iprov_1{{this, "fld_coowner_iprov_1"}, 0, FIELD_ATTR_NONE};
    CStringField fld_coowner_postcode_1{{this, "fld_coowner_postcode_1"}, "", 6};
    CStringField fld_coowner_addr_1{{this, "fld_coowner_addr_1"}, "", 80};
    CFloatField fld_coowner_netincome_1{{this, "fld_coowner_netincome_1"}, 0.0, 0};
    CPercentField fld_coowner_percent_1{{this, "fld_coowner_percent_1"}, true, 0.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0,
                                        kFieldFirstArchiveVersion};
    CStringField fld_coowner_name_2{{this, "fld_coowner_name_2"}, "", 40};
    CStringField fld_coowner_lastname_2{{this, "fld_coowner_lastname_2"}, "", 40};
    CIntField fld_coowner_iprov_2{{this, "fld_coowner_iprov_2"}, 0, FIELD_ATTR_NONE};
    CStringField fld_coowner_postcode_2{{this, "fld_coowner_postcode_2"}, "", 6};
    CStringField fld_coowner_addr_2{{this, "fld_coowner_addr_2"}, "", 80};
    CFloatField fld_coowner_netincome_2{{this, "fld_coowner_netincome_2"}, 0.0, 0};
    CPercentField fld_coowner_percent_2{{this, "fld_coowner_percent_2"}, true, 0.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0,
                                        kFieldFirstArchiveVersion};
    CStringField fld_coowner_name_3{{this, "fld_coowner_name_3"}, "", 40};
    CStringField fld_coowner_lastname_3{{this, "fld_coowner_lastname_3"}, "", 40};
    CIntField fld_coowner_iprov_3{{this, "fld_coowner_iprov_3"}, 0, FIELD_ATTR_NONE};
    CStringField fld_coowner_postcode_3{{this, "fld_coowner_postcode_3"}, "", 6};
    CStringField fld_coowner_addr_3{{this, "fld_coowner_addr_3"}, "", 80};
    CFloatField fld_coowner_netincome_3{{this, "fld_coowner_netincome_3"}, 0.0, 0};
    CPercentField fld_coowner_percent_3{{this, "fld_coowner_percent_3"}, true, 0.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0,
                                        kFieldFirstArchiveVersion};
    CStringField fld_coowner_name_4{{this, "fld_coowner_name_4"}, "", 40};
    CStringField fld_coowner_lastname_4{{this, "fld_coowner_lastname_4"}, "", 40};
    CIntField fld_coowner_iprov_4{{this, "fld_coowner_iprov_4"}, 0, FIELD_ATTR_NONE};
    CStringField fld_coowner_postcode_4{{this, "fld_coowner_postcode_4"}, "", 6};
    CStringField fld_coowner_addr_4{{this, "fld_coowner_addr_4"}, "", 80};
    CFloatField fld_coowner_netincome_4{{this, "fld_coowner_netincome_4"}, 0.0, 0};
    CPercentField fld_coowner_percent_4{{this, "fld_coowner_percent_4"}, true, 0.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0,
                                        kFieldFirstArchiveVersion};

    // --- Equity (page 3): total business liabilities, drawings, capital contributions ---
    CFloatField fld_9931{{this, "fld_9931"}, 0.0, 9931};
    CFloatField fld_9932{{this, "fld_9932"}, 0.0, 9932};
    CFloatField fld_9933{{this, "fld_9933"}, 0.0, 9933};

    // --- Capital cost allowance (CCA pages 1 and 2) ---
    // Area A: fld_a_1_1 ... fld_a_End_18, fld_extra_cca, fld_extra_cca_count, fld_cca_usehome,
    // fld_a_cca, fld_a_cca_forprint
    CcaClassRows m_areaA{this};
    // Areas B and C, equipment and buildings added in the year; D and E, disposed of in the year
    CcaPropertyArea m_areaB{this, {"fld_b_", 4, "fld_9925", 9925, kSignedAmount, "fld_9925_forprint", kSignedPrintCopy}};
    CcaPropertyArea m_areaC{this, {"fld_c_", 4, "fld_9927", 9927, kSignedAmount, "fld_9927_forprint", kSignedPrintCopy}};
    CcaPropertyArea m_areaD{this, {"fld_d_", 4, "fld_9926", 9926, kSignedAmount, "fld_9926_forprint", kSignedPrintCopy}};
    CcaPropertyArea m_areaE{this, {"fld_e_", 4, "fld_9928", 9928, kSignedAmount, "fld_9928_forprint", kSignedPrintCopy}};
    // Area F: land added and land disposed of in the year
    CFloatField fld_9923{{this, "fld_9923"}, 0.0, 9923};
    CFloatField fld_9924{{this, "fld_9924"}, 0.0, 9924};

    // --- Motor-vehicle expenses: three vehicles, fld_chartA_1_1 ... fld_chartC_8_3, 2025 limits ---
    VehicleCharts m_vehicles{this, {kChartCLimits2025, 13}};

private:
    void calculateIncomeAndExpenses();
    void calculateNetIncome();
    void calculateCoOwners();
};
