#pragma once

#include "fedforms_global.h"

#include "statements/CcaPropertyArea.h"
#include "statements/StatementBlock.h"
#include "t776/T776ClassRows.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataForm.h"

#include <nlohmann/json_fwd.hpp>

#include <list>
#include <vector>

struct NetfileGenObjParamStruct;

// Form T776, Statement of Real Estate Rentals (form id 54), filed with the trust return as a
// submission of its own; a return holds any number of them. Its 352 lines are declared below in
// the order of the stored body: identification and preparer, four co-owners or partners, four
// properties, income, thirteen expenses with their personal portions, the net income down to line
// 9946, CCA Area A (eleven class rows), Areas B to E and Area F.
//
// Lines the calculation sets on every run (calculatedLines()): the rental portions and totals of
// Areas B to E, what Area A works out, lines 8141 and 8299, the expense totals, amounts 4 and 6 to
// 10 and lines 9369, 9936 and 9946. On a condition it also sets amount 5 (unless a co-owner types
// it, with its box ticked), the other owners' shares (unless amount 5 is typed), the personal
// portions ("Use percentage"), a sole proprietor's percentage, a partnership's line 9945, a
// co-owner's lines 9947 and 9943, and the rates and claims of Area A (unless typed, with their
// boxes ticked). Calculate01 marks each line it sets (setByRecalc), so that the pages show it
// read-only. Lines that it brings within bounds but leaves typed: the percentages (at most 100),
// the personal portions (at most their expense).
class FEDFORMS_EXPORT TaxData_T776New : public CTaxData_Form
{
public:
    // The answers of fld_ownership (-1 while none is chosen).
    static constexpr int kSoleProprietor = 0;
    static constexpr int kPartnership = 1;
    static constexpr int kCoOwner = 2;
    static constexpr int kExpenseLines = 13;
    // A share of the whole, in percent.
    static constexpr double kWholePercent = 100.0;

    TaxData_T776New();
    ~TaxData_T776New() override;

    TaxData_T776New(TaxData_T776New const &) = delete;
    TaxData_T776New &operator=(TaxData_T776New const &) = delete;
    using CTaxData_Form::operator=;

    // Page 1 (identification, owners, income), page 2 (expenses, net income) and page 3 (capital
    // cost allowance), each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Always carried into the next year's return.
    bool ShouldBeImported(unsigned char returnTypeMask, ENUMTYPE_PROVINCE province) override;
    // Without "Copy all of old data": the fiscal period one year later and the closing UCC of
    // every class into its opening UCC with the year's capital movements cleared (Area A
    // additions, proceeds and typed claims, Areas B to F). Income, expenses and owners stay.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;
    // The business name as stored, else the form's title ("T776 - Rental Activity").
    void GetDisplayName(CString &name) override;
    // Nothing to report.
    int Validate(unsigned char mode, std::list<CString> &messages) override;

    // True when the trust owns less than all of the operation (its percentage below 100 by 0.009
    // or more).
    virtual bool IsShared();

    // Every calculated line of the statement from what the preparer entered; returns 0. A second
    // run changes nothing.
    int Calculate01();
    // The statement's own line map: its amount lines by line code, 8299 always.
    void WriteFreeData(unsigned char mode, NetfileGenObjParamStruct *param);
    // The submission's identification keys, in the filing order.
    void WriteJsonFileHeader(unsigned char mode, nlohmann::ordered_json &submission);
    // The whole submission: the header, then "returnLines".
    void WriteJsonFile(unsigned char mode, nlohmann::ordered_json &submission);

    // What a page shows read-only, and what only while its box is ticked.
    std::vector<CField *> calculatedLines();
    std::vector<OverrideLine> overrideLines();

    // Expense line n (1 to 13) and its personal portion.
    CFloatField &expense(int n);
    CFloatField &personalPortion(int n);

    // --- Identification and preparer ---
    // Name of the filer
    CStringField fld_name{{this, "fld_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Social Insurance Number
    CStringField fld_SIN{{this, "fld_SIN"}, 0, "", 9, kFieldFirstArchiveVersion};
    // Fiscal period
    CDateField fld_begindate{{this, "fld_begindate"}, QDate(2025, 1, 1), false, FIELD_ATTR_DATE_NEXT_YEAR, 0, kFieldFirstArchiveVersion};
    CDateField fld_enddate{{this, "fld_enddate"}, QDate(2025, 12, 31), false, FIELD_ATTR_DATE_NEXT_YEAR, 0, kFieldFirstArchiveVersion};
    // The tax year is the last year of the rental operation.
    CBoolField fld_lastyear{{this, "fld_lastyear"}, 0, 0};
    CStringField fld_addr{{this, "fld_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    // City
    CStringField fld_cityprov{{this, "fld_cityprov"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Province or territory (a jurisdiction id), 0 none
    CIntField fld_iprov{{this, "fld_iprov"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_postcode{{this, "fld_postcode"}, 0, "", 10, kFieldFirstArchiveVersion};
    // Business name: the statement's display name
    CStringField fld_businessname{{this, "fld_businessname"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Business number
    CStringField fld_GSTNumber{{this, "fld_GSTNumber"}, 0, "", 15, kFieldFirstArchiveVersion};
    CStringField fld_taxshelter_ID{{this, "fld_taxshelter_ID"}, 0, "", 20, kFieldFirstArchiveVersion};
    CStringField fld_partnership_ID{{this, "fld_partnership_ID"}, 0, "", 20, kFieldFirstArchiveVersion};
    // Only stored: the submission files the rental activity's own code
    CStringField fld_industrycode{{this, "fld_industrycode"}, 0, "", 6, kFieldFirstArchiveVersion};
    // Ownership: kSoleProprietor, kPartnership or kCoOwner; -1 while none is chosen
    CIntField fld_ownership{{this, "fld_ownership"}, -1, FIELD_ATTR_NONE};
    // The trust's percentage of the partnership or co-ownership
    CPercentField fld_ownership_percent{{this, "fld_ownership_percent"}, 100.0, 0, false, kFieldFirstArchiveVersion};
    // Preparer's address
    CStringField fld_addr_preparer{{this, "fld_addr_preparer"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_city_preparer{{this, "fld_city_preparer"}, 0, "", 80, kFieldFirstArchiveVersion};
    CIntField fld_iprov_preparer{{this, "fld_iprov_preparer"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_postcode_preparer{{this, "fld_postcode_preparer"}, 0, "", 10, kFieldFirstArchiveVersion};

    // --- Co-owners and partners 1 to 4 ---
    CStringField fld_coowner_firstname_1{{this, "fld_coowner_firstname_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_coowner_lastname_1{{this, "fld_coowner_lastname_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_coowner_netincome_1{{this, "fld_coowner_netincome_1"}, 0.0, 0};
    CPercentField fld_coowner_percent_1{{this, "fld_coowner_percent_1"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CStringField fld_coowner_addr_1{{this, "fld_coowner_addr_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_coowner_firstname_2{{this, "fld_coowner_firstname_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_coowner_lastname_2{{this, "fld_coowner_lastname_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_coowner_netincome_2{{this, "fld_coowner_netincome_2"}, 0.0, 0};
    CPercentField fld_coowner_percent_2{{this, "fld_coowner_percent_2"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CStringField fld_coowner_addr_2{{this, "fld_coowner_addr_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_coowner_firstname_3{{this, "fld_coowner_firstname_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_coowner_lastname_3{{this, "fld_coowner_lastname_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_coowner_netincome_3{{this, "fld_coowner_netincome_3"}, 0.0, 0};
    CPercentField fld_coowner_percent_3{{this, "fld_coowner_percent_3"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CStringField fld_coowner_addr_3{{this, "fld_coowner_addr_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_coowner_firstname_4{{this, "fld_coowner_firstname_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_coowner_lastname_4{{this, "fld_coowner_lastname_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_coowner_netincome_4{{this, "fld_coowner_netincome_4"}, 0.0, 0};
    CPercentField fld_coowner_percent_4{{this, "fld_coowner_percent_4"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CStringField fld_coowner_addr_4{{this, "fld_coowner_addr_4"}, 0, "", 80, kFieldFirstArchiveVersion};

    // --- Rental properties 1 to 4: address, number of units, gross rents ---
    CStringField fld_property_addr_1{{this, "fld_property_addr_1"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_property_units_1{{this, "fld_property_units_1"}, 0.0, 0};
    CFloatField fld_property_income_1{{this, "fld_property_income_1"}, 0.0, 0};
    CStringField fld_property_addr_2{{this, "fld_property_addr_2"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_property_units_2{{this, "fld_property_units_2"}, 0.0, 0};
    CFloatField fld_property_income_2{{this, "fld_property_income_2"}, 0.0, 0};
    CStringField fld_property_addr_3{{this, "fld_property_addr_3"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_property_units_3{{this, "fld_property_units_3"}, 0.0, 0};
    CFloatField fld_property_income_3{{this, "fld_property_income_3"}, 0.0, 0};
    CStringField fld_property_addr_4{{this, "fld_property_addr_4"}, 0, "", 80, kFieldFirstArchiveVersion};
    CFloatField fld_property_units_4{{this, "fld_property_units_4"}, 0.0, 0};
    CFloatField fld_property_income_4{{this, "fld_property_income_4"}, 0.0, 0};

    // --- Income ---
    // Line 8141, total gross rents
    CFloatField fld_property_rent{{this, "fld_property_rent"}, true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 8230, other related income
    CFloatField fld_property_other_income{{this, "fld_property_other_income"}, 0.0, 0};
    // Line 8299, total gross rental income
    CFloatField fld_property_total_income{{this, "fld_property_total_income"}, true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Supporting amounts: tax shelter loss, limited partnership loss, loss from CCA and carrying charges
    CBoolField fld_bReviewSupportFld{{this, "fld_bReviewSupportFld"}, 0, 0};
    CFloatField fld_6765{{this, "fld_6765"}, 0.0, 6765};
    CFloatField fld_5354{{this, "fld_5354"}, 0.0, 5354};
    CFloatField fld_6783{{this, "fld_6783"}, 0.0, 6783};

    // --- Expenses: lines 8521 ... 9270, each with its personal portion (kExpenseLines) ---
    // "Use percentage": the personal portions are fld_pportion_percent of the expenses
    CBoolField fld_pportion_usepercent{{this, "fld_pportion_usepercent"}, 0, 0};
    CFloatField fld_expense_1{{this, "fld_expense_1"}, 0.0, 0};
    CFloatField fld_personalexp_1{{this, "fld_personalexp_1"}, 0.0, 0};
    // Personal-use percentage (an amount, kept within 0 to 100)
    CFloatField fld_pportion_percent{{this, "fld_pportion_percent"}, 0.0, 0};
    CFloatField fld_expense_2{{this, "fld_expense_2"}, 0.0, 0};
    CFloatField fld_personalexp_2{{this, "fld_personalexp_2"}, 0.0, 0};
    CFloatField fld_expense_3{{this, "fld_expense_3"}, 0.0, 0};
    CFloatField fld_personalexp_3{{this, "fld_personalexp_3"}, 0.0, 0};
    CFloatField fld_expense_4{{this, "fld_expense_4"}, 0.0, 0};
    CFloatField fld_personalexp_4{{this, "fld_personalexp_4"}, 0.0, 0};
    CFloatField fld_expense_5{{this, "fld_expense_5"}, 0.0, 0};
    CFloatField fld_personalexp_5{{this, "fld_personalexp_5"}, 0.0, 0};
    CFloatField fld_expense_6{{this, "fld_expense_6"}, 0.0, 0};
    CFloatField fld_personalexp_6{{this, "fld_personalexp_6"}, 0.0, 0};
    CFloatField fld_expense_7{{this, "fld_expense_7"}, 0.0, 0};
    CFloatField fld_personalexp_7{{this, "fld_personalexp_7"}, 0.0, 0};
    CFloatField fld_expense_8{{this, "fld_expense_8"}, 0.0, 0};
    CFloatField fld_personalexp_8{{this, "fld_personalexp_8"}, 0.0, 0};
    CFloatField fld_expense_9{{this, "fld_expense_9"}, 0.0, 0};
    CFloatField fld_personalexp_9{{this, "fld_personalexp_9"}, 0.0, 0};
    CFloatField fld_expense_10{{this, "fld_expense_10"}, 0.0, 0};
    CFloatField fld_personalexp_10{{this, "fld_personalexp_10"}, 0.0, 0};
    CFloatField fld_expense_11{{this, "fld_expense_11"}, 0.0, 0};
    CFloatField fld_personalexp_11{{this, "fld_personalexp_11"}, 0.0, 0};
    CFloatField fld_expense_12{{this, "fld_expense_12"}, 0.0, 0};
    CFloatField fld_personalexp_12{{this, "fld_personalexp_12"}, 0.0, 0};
    CFloatField fld_expense_13{{this, "fld_expense_13"}, 0.0, 0};
    CFloatField fld_personalexp_13{{this, "fld_personalexp_13"}, 0.0, 0};
    // Amount A, total expenses, and line 9949, their personal portion
    CFloatField fld_expense_14{{this, "fld_expense_14"}, true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_personalexp_14{{this, "fld_personalexp_14"}, true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Net income ---
    // Amount 4, deductible expenses
    CFloatField fld_b{{this, "fld_b"}, 0.0, 0};
    // Line 9369, net income (loss) before adjustments
    CFloatField fld_9369{{this, "fld_9369"}, 0.0, 9369};
    // Amount 5 is typed (within 0 and line 9369)
    CBoolField fld_c_overwrite{{this, "fld_c_overwrite"}, 0, 0};
    // Amount 5, the trust's share of line 9369 (may be a loss)
    CFloatField fld_c{{this, "fld_c"}, true, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Other expenses of the co-owner
    CFloatField fld_9945{{this, "fld_9945"}, 0.0, 9945};
    // Amount 6
    CFloatField fld_subtotal_1{{this, "fld_subtotal_1"}, 0.0, 0};
    // Recaptured CCA
    CFloatField fld_9947{{this, "fld_9947"}, 0.0, 9947};
    // Amount 7
    CFloatField fld_subtotal_2{{this, "fld_subtotal_2"}, 0.0, 0};
    // Terminal loss
    CFloatField fld_9948{{this, "fld_9948"}, 0.0, 9948};
    // Amount 8
    CFloatField fld_subtotal_3{{this, "fld_subtotal_3"}, 0.0, 0};
    // CCA claim
    CFloatField fld_9936{{this, "fld_9936"}, 0.0, 9936};
    // Amount 9, net income (loss)
    CFloatField fld_d{{this, "fld_d"}, 0.0, 0};
    // Amount 10, the partner's share of amount 9
    CFloatField fld_yourshare_d{{this, "fld_yourshare_d"}, 0.0, 0};
    // GST/HST rebate for partners
    CFloatField fld_9974{{this, "fld_9974"}, 0.0, 9974};
    // Other expenses of the partner
    CFloatField fld_9943{{this, "fld_9943"}, 0.0, 9943};
    // Line 9946, your net income (loss)
    CFloatField fld_9946{{this, "fld_9946"}, 0.0, 9946};

    // --- Capital cost allowance ---
    // Area A: fld_CCA_overwrite, fld_a_1_1 ... fld_a_10_11, fld_extra_cca ... fld_dontapplycownerpcnt
    RentalClassRows m_areaA{this};
    // Areas B and C, equipment and buildings added in the year; D and E, disposed of in the year
    CcaPropertyArea m_areaB{this, {"fld_b_", 4, "fld_9925", 9925, kSignedAmount, nullptr, {}}};
    CcaPropertyArea m_areaC{this, {"fld_c_", 4, "fld_9927", 9927, kSignedAmount, nullptr, {}}};
    CcaPropertyArea m_areaD{this, {"fld_d_", 4, "fld_9926", 9926, kSignedAmount, nullptr, {}}};
    CcaPropertyArea m_areaE{this, {"fld_e_", 4, "fld_9928", 9928, kSignedAmount, nullptr, {}}};
    // Area F: land added and land disposed of in the year
    CFloatField fld_9923{{this, "fld_9923"}, 0.0, 9923};
    CFloatField fld_9924{{this, "fld_9924"}, 0.0, 9924};

private:
    void calculateIncomeAndExpenses();
    void calculateNetIncome(double recaptured);
    void calculateOtherOwners();
};
