#pragma once

#include "fedforms_global.h"

#include "statements/CcaClassRows.h"
#include "statements/CcaPropertyArea.h"
#include "statements/StatementBlock.h"
#include "statements/VehicleCharts.h"
#include "t2125/DataWST2125Busi.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataForm.h"

#include <nlohmann/json_fwd.hpp>

#include <list>
#include <vector>

struct NetfileGenObjParamStruct;

// Form T2125, Statement of Business or Professional Activities (form id 60), filed with the trust
// return as a submission of its own; a return holds any number of them. Its 847 lines are declared
// below in the order of the form (and of the stored body): identification, income, cost of goods
// sold, expenses, net income, partnership deductions, business use of home, other partners,
// equity, CCA Areas A to F, the three vehicles and form T1139.
//
// Lines the calculation sets (shown read-only, calculatedLines()): the gross sales and fees (from
// their worksheets), the income subtotals and lines 8000, 8299, the cost of goods sold 8518 and
// 8519, the motor-vehicle line 9281 and CCA 9936, the total expenses 9368, 9369, lines 9943, 9945
// and 9946 with their subtotals, the partnership total, the partners' net incomes, the home-use
// subtotals and carry-forward, the T1139 results, the extra-page flag and what the CCA areas and
// vehicle charts set. The share of line 9369 and the home-use claim are typed only while their
// boxes are ticked (overrideLines()). The personal part of the home expenses (fld_usehome_9) is
// the other way round: it is computed from the rate while fld_usehome_usepersonalrate is ticked
// (and read-only then), and typed otherwise.
//
// Lines that the calculation brings within bounds but leaves typed: the number of websites (at
// most 5), the ownership percentage (at most 100), the partners' percentages and the home's
// personal-use rate (0 to 100), closing inventory (at most the goods available), and the six
// cost-of-goods-sold inputs, which professional income clears. Business and professional income
// are reported on the accrual method: the calculation keeps the method at 0.
class FEDFORMS_EXPORT TaxData_T2125_New : public CTaxData_Form
{
public:
    // The answers of fld_IsBusiOrProf (-1 while none is chosen).
    static constexpr int kBusinessIncome = 0;
    static constexpr int kProfessionalIncome = 1;

    explicit TaxData_T2125_New(ENUMTYPE_FORM formId = FORM_T2125);
    ~TaxData_T2125_New() override;

    TaxData_T2125_New(TaxData_T2125_New const &) = delete;
    TaxData_T2125_New &operator=(TaxData_T2125_New const &) = delete;
    using CTaxData_Form::operator=;

    // Always carried into the next year's return.
    bool ShouldBeImported(unsigned char returnTypeMask, ENUMTYPE_PROVINCE province) override;
    // Without "Copy all of old data": the fiscal period one year later, the closing UCC of every
    // class into its opening UCC with the year's capital movements cleared (Area A additions and
    // dispositions, Areas B to F), and the home-use expenses available to carry forward into
    // line 13. Income, expenses, vehicles, partners and the worksheets stay as they were.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;
    // The body, then the extra CCA rows rebuilt from their stored count (only the count travels).
    void Serialize(unsigned int version, CString const &key, MyDataStream &ar) override;
    // The business name, else the form's title.
    void GetDisplayName(CString &name) override;
    // The statement's pages, in the order of the form, each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The industry code must be a NAICS code; immediate expensing cannot be claimed by a trust.
    // Returns the number of messages added.
    int Validate(unsigned char mode, std::list<CString> &messages) override;

    // True when the trust owns less than all of the business (its percentage below 100 by 0.009
    // or more).
    virtual bool IsShared();

    // Every calculated line of the statement from what the preparer entered; returns 0.
    int Calculate01();
    // fld_printMoreCCA: 1 when a class is entered beyond row 4 of Area A, 2 (or'ed) when a row
    // beyond the second of Areas B to E is used.
    void calcIfPrintExtraPages();
    // The statement's own line map: its amount lines by line code (the cost of goods sold only
    // for business income; 8299, 9369 and 9946 always).
    void WriteFreeData(unsigned char mode, NetfileGenObjParamStruct *param);
    // The submission's identification keys, in the filing order.
    void WriteJsonFileHeader(unsigned char mode, nlohmann::ordered_json &submission);
    // The whole submission: the header, then "returnLines".
    void WriteJsonFile(unsigned char mode, nlohmann::ordered_json &submission);
    // Drops the extra CCA rows and sets their count to 0.
    void FreeExtraCCA();

    // What a page shows read-only, and what only while its box is ticked.
    std::vector<CField *> calculatedLines();
    std::vector<OverrideLine> overrideLines();

    // The statement's extra CCA rows, as many as fld_extra_cca_count says after the last read or
    // write (none for a count above CcaClassRows::kMaxExtraRows).
    std::vector<CCCAClassTable> const &extraCCARows() const { return m_areaA.extraRows; }

    // --- Identification and Internet activities (page 1) ---
    CBoolField fld_bPlacementAgencyIncome{{this, "fld_bPlacementAgencyIncome"}, 0, 0};
    CStringField fld_name{{this, "fld_name"}, "", 80};
    CStringField fld_SIN{{this, "fld_SIN"}, "", 10};
    CDateField fld_beginperiod{{this, "fld_beginperiod"}, QDate(2025, 1, 1), false, FIELD_ATTR_DATE_NEXT_YEAR, 0,
                               kFieldFirstArchiveVersion};
    CDateField fld_endperiod{{this, "fld_endperiod"}, QDate(2025, 12, 31), false, FIELD_ATTR_DATE_NEXT_YEAR, 0,
                             kFieldFirstArchiveVersion};
    // The tax year is the last year of business
    CBoolField fld_bLastYear{{this, "fld_bLastYear"}, 0, 0};
    CStringField fld_businessname{{this, "fld_businessname"}, "", 160};
    // Business number
    CStringField fld_GSTNumber{{this, "fld_GSTNumber"}, "", 20};
    CStringField fld_mainprod{{this, "fld_mainprod"}, "", 80};
    // Industry code (NAICS)
    CStringField fld_industrycode{{this, "fld_industrycode"}, "", 6};
    CStringField fld_businessaddr{{this, "fld_businessaddr"}, "", 160};
    CStringField fld_town{{this, "fld_town"}, "", 80};
    // Province or territory; the postal code's, when it belongs to another
    CIntField fld_iProv{{this, "fld_iProv"}, 0, FIELD_ATTR_NONE};
    CStringField fld_postcode{{this, "fld_postcode"}, "", 10};
    CStringField fld_partnerID{{this, "fld_partnerID"}, "", 9};
    // Name and address of the person or firm preparing the form
    CStringField fld_preparer{{this, "fld_preparer"}, "", 160};
    CStringField fld_taxshelter_num{{this, "fld_taxshelter_num"}, "", 20};
    // The trust's percentage of the partnership (100 when it is not a partner)
    CPercentField fld_percentowner{{this, "fld_percentowner"}, true, 100.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0,
                                   kFieldFirstArchiveVersion};
    // 0 accrual, 1 cash; kept at accrual
    CIntField fld_accountmethod{{this, "fld_accountmethod"}, 0, FIELD_ATTR_NONE};
    // Number of webpages and websites that earn income, at most 5
    CFloatField fld_websites{{this, "fld_websites"}, 0.0, 0};
    CStringField fld_http_1{{this, "fld_http_1"}, "", 256};
    CStringField fld_http_2{{this, "fld_http_2"}, "", 256};
    CStringField fld_http_3{{this, "fld_http_3"}, "", 256};
    CStringField fld_http_4{{this, "fld_http_4"}, "", 256};
    CStringField fld_http_5{{this, "fld_http_5"}, "", 256};
    // Percentage of gross income from those sites
    CPercentField fld_webincome_percent{{this, "fld_webincome_percent"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    // 0 business income, 1 professional income, -1 none chosen
    CIntField fld_IsBusiOrProf{{this, "fld_IsBusiOrProf"}, -1, FIELD_ATTR_NONE};

    // --- Business and professional income (page 1) ---
    // Gross sales, commissions or fees, from the business income worksheet
    CFloatField fld_busi_sales{{this, "fld_busi_sales"}, 0.0, 0};
    DataWST2125Busi fld_ws_busi_sales{this, "fld_ws_busi_sales"};
    // GST/HST, PST, returns and allowances included in the sales
    CFloatField fld_busi_gst{{this, "fld_busi_gst"}, 0.0, 0};
    CFloatField fld_busi_return_notused{{this, "fld_busi_return_notused"}, 0.0, 0};
    CFloatField fld_b4_8000_busi{{this, "fld_b4_8000_busi"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    // Quick Method lines (ii) and (iii), and (iv) = (ii) - (iii)
    CFloatField fld_busi_ii{{this, "fld_busi_ii"}, 0.0, 0, false, 65987, FIELD_ATTR_NONE};
    CFloatField fld_busi_iii{{this, "fld_busi_iii"}, 0.0, 0, false, 65987, FIELD_ATTR_NONE};
    CFloatField fld_busi_iv{{this, "fld_busi_iv"}, 0.0, 0, true, 65987, FIELD_ATTR_NONE};
    // Adjusted gross sales
    CFloatField fld_8000_busi{{this, "fld_8000_busi"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    // Gross professional fees, from the professional income worksheet
    CFloatField fld_prof_fee{{this, "fld_prof_fee"}, 0.0, 0};
    DataWST2125Busi fld_ws_prof_fee{this, "fld_ws_prof_fee"};
    // GST/HST, PST and work in progress included in the fees
    CFloatField fld_prof_gst{{this, "fld_prof_gst"}, 0.0, 0};
    CFloatField fld_prof_wip1_notused{{this, "fld_prof_wip1_notused"}, 0.0, 0};
    CFloatField fld_prof_after_wip1{{this, "fld_prof_after_wip1"}, 0.0, 0, true, kFieldFirstArchiveVersion,
                                    FIELD_ATTR_NONE};
    CFloatField fld_prof_b4_wip2_notused{{this, "fld_prof_b4_wip2_notused"}, 0.0, 0};
    CFloatField fld_prof_ii{{this, "fld_prof_ii"}, 0.0, 0, false, 65987, FIELD_ATTR_NONE};
    CFloatField fld_prof_iii{{this, "fld_prof_iii"}, 0.0, 0, false, 65987, FIELD_ATTR_NONE};
    CFloatField fld_prof_iv{{this, "fld_prof_iv"}, 0.0, 0, true, 65987, FIELD_ATTR_NONE};
    // Work in progress at the start of the year
    CFloatField fld_prof_wip2{{this, "fld_prof_wip2"}, 0.0, 0};
    // Adjusted professional fees
    CFloatField fld_prof_8000{{this, "fld_prof_8000"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_8000{{this, "fld_8000"}, 0.0, 8000};
    // Reserves deducted last year, other income
    CFloatField fld_8290{{this, "fld_8290"}, 0.0, 8290};
    CFloatField fld_8230{{this, "fld_8230"}, 0.0, 8230};
    CFloatField fld_before_8299{{this, "fld_before_8299"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    // Gross business or professional income, and its copy at the head of page 2
    CFloatField fld_8299{{this, "fld_8299"}, 0.0, 8299, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_8299_1{{this, "fld_8299_1"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};

    // --- Cost of goods sold and gross profit (page 2) ---
    // Opening inventory, purchases, direct wage costs, subcontracts, other costs
    CFloatField fld_8300{{this, "fld_8300"}, 0.0, 8300};
    CFloatField fld_8320{{this, "fld_8320"}, 0.0, 8320};
    CFloatField fld_8340{{this, "fld_8340"}, 0.0, 8340};
    CFloatField fld_8360{{this, "fld_8360"}, 0.0, 8360};
    CFloatField fld_8450{{this, "fld_8450"}, 0.0, 8450};
    CFloatField fld_b4_8500{{this, "fld_b4_8500"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    // Closing inventory, at most the goods available
    CFloatField fld_8500{{this, "fld_8500"}, 0.0, 8500};
    CFloatField fld_8518{{this, "fld_8518"}, 0.0, 8518, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_8519{{this, "fld_8519"}, false, 0.0, 8519, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_grossprofit_b4_expense{{this, "fld_grossprofit_b4_expense"}, 0.0, 0, true,
                                           kFieldFirstArchiveVersion, FIELD_ATTR_NONE};

    // --- Expenses (page 2) ---
    CFloatField fld_exp_8521{{this, "fld_exp_8521"}, 0.0, 8521}; // advertising
    CFloatField fld_exp_8523{{this, "fld_exp_8523"}, 0.0, 8523}; // meals and entertainment
    CFloatField fld_exp_8590{{this, "fld_exp_8590"}, 0.0, 8590}; // bad debts
    CFloatField fld_exp_8690{{this, "fld_exp_8690"}, 0.0, 8690}; // insurance
    CFloatField fld_exp_8710{{this, "fld_exp_8710"}, 0.0, 8710}; // interest and bank charges
    CFloatField fld_exp_8760{{this, "fld_exp_8760"}, 0.0, 8760}; // business taxes, licences, memberships
    CFloatField fld_exp_8810{{this, "fld_exp_8810"}, 0.0, 8810}; // office expenses
    CFloatField fld_exp_8811{{this, "fld_exp_8811"}, 0.0, 8811}; // office stationery and supplies
    CFloatField fld_exp_8860{{this, "fld_exp_8860"}, 0.0, 8860}; // professional fees
    CFloatField fld_exp_8871{{this, "fld_exp_8871"}, 0.0, 8871}; // management and administration fees
    CFloatField fld_exp_8910{{this, "fld_exp_8910"}, 0.0, 8910}; // rent
    CFloatField fld_exp_8960{{this, "fld_exp_8960"}, 0.0, 8960}; // repairs and maintenance
    CFloatField fld_exp_9060{{this, "fld_exp_9060"}, 0.0, 9060}; // salaries, wages and benefits
    CFloatField fld_exp_9180{{this, "fld_exp_9180"}, 0.0, 9180}; // property taxes
    CFloatField fld_exp_9200{{this, "fld_exp_9200"}, 0.0, 9200}; // travel
    CFloatField fld_exp_9220{{this, "fld_exp_9220"}, 0.0, 9220}; // utilities
    CFloatField fld_exp_9224{{this, "fld_exp_9224"}, 0.0, 9224}; // fuel costs (except motor vehicles)
    CFloatField fld_exp_9275{{this, "fld_exp_9275"}, 0.0, 9275}; // delivery, freight and express
    // Motor-vehicle expenses: the three vehicles' allowable expenses
    CFloatField fld_exp_9281{{this, "fld_exp_9281"}, 0.0, 9281};
    // Capital cost allowance: Area A's claim, 0 when negative
    CFloatField fld_cca{{this, "fld_cca"}, 0.0, 9936};
    // Other expenses and their description
    CFloatField fld_exp_9270{{this, "fld_exp_9270"}, 0.0, 9270};
    CStringField fld_exp_9270_spec{{this, "fld_exp_9270_spec"}, 0, "", 80, 65997};
    CFloatField fld_exp_total{{this, "fld_exp_total"}, 0.0, 9368, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    // Net income (loss) before adjustments
    CFloatField fld_9369{{this, "fld_9369"}, false, 0.0, 9369, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Your net income (page 2) ---
    // Keep the typed share of line 9369 (within 0 and line 9369)
    CBoolField fld_ow_9369_yourshare{{this, "fld_ow_9369_yourshare"}, 0, 0, FIELD_ATTR_NONE, 0, 66034};
    CFloatField fld_9369_yourshare{{this, "fld_9369_yourshare"}, false, 0.0, 0, false, FIELD_ATTR_NONE, 0,
                                   kFieldFirstArchiveVersion};
    // GST/HST rebate for partners
    CFloatField fld_9974{{this, "fld_9974"}, 0.0, 9974, false, 65920, FIELD_ATTR_NONE};
    CFloatField fld_after_9974{{this, "fld_after_9974"}, 0.0, 0, true, 65920, FIELD_ATTR_NONE};
    // Other amounts deductible from the share of the partnership (the total of page 3)
    CFloatField fld_9943{{this, "fld_9943"}, 0.0, 9943};
    CFloatField fld_b4_9945{{this, "fld_b4_9945"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    // Business-use-of-home expenses claimed
    CFloatField fld_9945{{this, "fld_9945"}, 0.0, 9945};
    // Net income (loss)
    CFloatField fld_9946{{this, "fld_9946"}, false, 0.0, 9946, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Other amounts deductible from the share of the net partnership income (page 3) ---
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
    CFloatField fld_deduct_partnership_6{{this, "fld_deduct_partnership_6"}, 0.0, 0, true, kFieldFirstArchiveVersion,
                                         FIELD_ATTR_NONE};

    // --- Business-use-of-home expenses (page 3) ---
    // Heat, electricity, insurance, maintenance, mortgage interest, property taxes, other expenses
    CFloatField fld_usehome_1{{this, "fld_usehome_1"}, 0.0, 0};
    CFloatField fld_usehome_2{{this, "fld_usehome_2"}, 0.0, 0};
    CFloatField fld_usehome_3{{this, "fld_usehome_3"}, 0.0, 0};
    CFloatField fld_usehome_4{{this, "fld_usehome_4"}, 0.0, 0};
    CFloatField fld_usehome_5{{this, "fld_usehome_5"}, 0.0, 0};
    CFloatField fld_usehome_6{{this, "fld_usehome_6"}, 0.0, 0};
    CFloatField fld_usehome_7{{this, "fld_usehome_7"}, 0.0, 0};
    // Subtotal, and its personal-use part (at most the subtotal)
    CFloatField fld_usehome_8{{this, "fld_usehome_8"}, 0.0, 0};
    CFloatField fld_usehome_9{{this, "fld_usehome_9"}, 0.0, 0};
    // Compute the personal-use part from the rate
    CBoolField fld_usehome_usepersonalrate{{this, "fld_usehome_usepersonalrate"}, 0, 0};
    CPercentField fld_usehome_personal_rate{{this, "fld_usehome_personal_rate"}, 0.0, 0, false,
                                            kFieldFirstArchiveVersion};
    // Business part; capital cost allowance, business part
    CFloatField fld_usehome_10{{this, "fld_usehome_10"}, 0.0, 0};
    CFloatField fld_usehome_11{{this, "fld_usehome_11"}, 0.0, 0};
    // Carried forward from the previous year (the form has no line 12)
    CFloatField fld_usehome_13{{this, "fld_usehome_13"}, 0.0, 0};
    // Subtotal; net income after adjustments; available to carry forward
    CFloatField fld_usehome_14{{this, "fld_usehome_14"}, 0.0, 0};
    CFloatField fld_usehome_15{{this, "fld_usehome_15"}, 0.0, 0};
    CFloatField fld_usehome_16{{this, "fld_usehome_16"}, 0.0, 0};
    // Apply the ownership percentage (the claim of a shared business applies it in any case)
    CBoolField fld_ws_pcnt_homeuse{{this, "fld_ws_pcnt_homeuse"}, 0, 0};
    // Keep the typed claim (at most the allowable amount)
    CBoolField fld_ws_overwrite_homeuse{{this, "fld_ws_overwrite_homeuse"}, 0, 0};
    // Allowable claim
    CFloatField fld_usehome_17{{this, "fld_usehome_17"}, 0.0, 0};

    // --- Details of other partners (page 3) ---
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

    // --- Details of equity (page 3): total business liabilities, drawings, capital contributions ---
    CFloatField fld_9931{{this, "fld_9931"}, 0.0, 9931};
    CFloatField fld_9932{{this, "fld_9932"}, 0.0, 9932};
    CFloatField fld_9933{{this, "fld_9933"}, 0.0, 9933};

    // --- Capital cost allowance (pages 4 and 5) ---
    // Area A: fld_a_1_1 ... fld_a_End_18, the extra-row count, fld_cca_usehome, fld_a_cca
    CcaClassRows m_areaA{this, 0};
    // Areas B and C, equipment and buildings added in the year; D and E, disposed of in the year
    CcaPropertyArea m_areaB{this, {"fld_b_", 8, "fld_9925", 9925, kSignedAmount, "fld_9925_forprint", kSignedPrintCopy}};
    CcaPropertyArea m_areaC{this, {"fld_c_", 8, "fld_9927", 9927, kSignedAmount, "fld_9927_forprint", kSignedPrintCopy}};
    CcaPropertyArea m_areaD{this, {"fld_d_", 8, "fld_9926", 9926, kSignedAmount, "fld_9926_forprint", kSignedPrintCopy}};
    CcaPropertyArea m_areaE{this, {"fld_e_", 8, "fld_9928", 9928, kSignedAmount, "fld_9928_forprint", kSignedPrintCopy}};
    // Area F: land added and land disposed of in the year
    CFloatField fld_9923{{this, "fld_9923"}, 0.0, 9923};
    CFloatField fld_9924{{this, "fld_9924"}, 0.0, 9924};
    // Extra CCA pages to print (calcIfPrintExtraPages)
    CIntField fld_printMoreCCA{{this, "fld_printMoreCCA"}, 0, 0, FIELD_ATTR_NONE, 0, 65990};

    // --- Motor-vehicle expenses: three vehicles, fld_chartA_1_1 ... fld_chartC_8_3, 2025 limits ---
    VehicleCharts m_vehicles{this, {kChartCLimits2025, 13}};

    // --- Form T1139, reconciliation of business income for tax purposes (pages 9 and 10) ---
    // Include form T1139 in the return
    CBoolField fld_bT1139{{this, "fld_bT1139"}, 0, 0};
    CStringField fld_t1139_name{{this, "fld_t1139_name"}, "", 100};
    CStringField fld_t1139_sin{{this, "fld_t1139_sin"}, "", 9};
    CStringField fld_t1139_businame{{this, "fld_t1139_businame"}, "", 100};
    CStringField fld_t1139_bn{{this, "fld_t1139_bn"}, "", 9};
    // 0: Part 4 (final net income, with Part 2); otherwise Part 5 (change of fiscal period)
    CIntField fld_ws_iPart1{{this, "fld_ws_iPart1"}, 0, FIELD_ATTR_NONE};
    // Line A: net income for the fiscal period ending in the year
    CFloatField fld_1_a{{this, "fld_1_a"}, 0.0, 0};
    // Part 2, additional business income: 2A and 2B, 2C the lesser, 2D = A - 2C, days 2E over
    // 2F giving 2G, amount B = 2D x 2G
    CFloatField fld_2A{{this, "fld_2A"}, 0.0, 0};
    CFloatField fld_2B{{this, "fld_2B"}, 0.0, 0};
    CFloatField fld_2C{{this, "fld_2C"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_2D{{this, "fld_2D"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_2E{{this, "fld_2E"}, 0.0, 0};
    CFloatField fld_2F{{this, "fld_2F"}, 0.0, 0};
    CFloatField fld_2G{{this, "fld_2G"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_AmtB{{this, "fld_AmtB"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    // Part 4: additional business income (amount B, or D of Part 3, typed), subtotal, last
    // year's additional business income, net income for the business
    CFloatField fld_AddBusiIncome{{this, "fld_AddBusiIncome"}, 0.0, 0};
    CFloatField fld_4_d{{this, "fld_4_d"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_4_e{{this, "fld_4_e"}, 0.0, 0};
    CFloatField fld_4_f{{this, "fld_4_f"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Part 5: net income of the first period, of the period after it to December 31, subtotal,
    // last year's additional business income, net income for the business
    CFloatField fld_5_g{{this, "fld_5_g"}, 0.0, 0};
    CFloatField fld_5_h{{this, "fld_5_h"}, 0.0, 0};
    CFloatField fld_5_i{{this, "fld_5_i"}, 0.0, 0, true, kFieldFirstArchiveVersion, FIELD_ATTR_NONE};
    CFloatField fld_5_j{{this, "fld_5_j"}, 0.0, 0};
    CFloatField fld_5_k{{this, "fld_5_k"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

private:
    void calculateIncome();
    void calculateCostOfGoodsSold();
    void calculateNetIncome();
    void calculatePartners();
    void calculateHomeUse();
    void calculateT1139();
};
