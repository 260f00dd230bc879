// The calculation of a business statement. A store through the amount assignment (field = value)
// rounds to cents; a store into m_value, and every clamp, keeps the value exact.
#include "t2125/TaxData_T2125_New.h"

#include "statements/StatementShares.h"
#include "statements/StatementYear.h"

#include <algorithm>

using statement_block::capAt;
using statement_block::raiseToZero;

namespace {

constexpr int kAccrualMethod = 0;
constexpr double kMaxWebsites = 5;

} // namespace

using statement_shares::kWholePercent;

int TaxData_T2125_New::Calculate01()
{
    // Commission income (form 61) may use the cash method; business and professional income
    // are reported on the accrual method.
    if (getFormID() != FORM_COMMISSION)
        fld_accountmethod.m_value = kAccrualMethod;
    fld_iProv.m_value = provinceFromPostalCode(fld_postcode.m_value, fld_iProv.m_value);
    capAt(fld_websites, kMaxWebsites);

    fld_exp_9281.m_value = calculateVehicles(m_vehicles);

    for (CcaPropertyArea *area : {&m_areaB, &m_areaC, &m_areaD, &m_areaE})
        calculatePropertyArea(*area);
    calculateClassRows(m_areaA);

    calculateIncome();
    calculateCostOfGoodsSold();
    calculateNetIncome();
    calculatePartners();
    calculateHomeUse();
    fld_9946 = fld_b4_9945.m_value - fld_usehome_17.m_value;
    calculateT1139();

    calcIfPrintExtraPages();
    return 0;
}

// Gross income: the worksheet's amount on the line of the chosen kind of income, the Quick Method
// adjustment, reserves deducted last year and other income.
void TaxData_T2125_New::calculateIncome()
{
    fld_deduct_partnership_6 = fld_deduct_partnership_1.m_value + fld_deduct_partnership_2.m_value
                               + fld_deduct_partnership_3.m_value + fld_deduct_partnership_4.m_value
                               + fld_deduct_partnership_5.m_value;

    fld_busi_sales.m_value = fld_ws_busi_sales.fld_ws_a.m_value;
    fld_prof_fee.m_value = fld_ws_prof_fee.fld_ws_a.m_value;

    switch (fld_IsBusiOrProf.m_value) {
    case kBusinessIncome:
        fld_b4_8000_busi = fld_busi_sales.m_value - fld_busi_gst.m_value;
        fld_busi_iv = fld_busi_ii.m_value - fld_busi_iii.m_value;
        fld_8000_busi = fld_b4_8000_busi.m_value + fld_busi_iv.m_value;
        fld_8000.m_value = fld_8000_busi.m_value;
        for (CFloatField *other : {&fld_prof_fee, &fld_prof_gst, &fld_prof_after_wip1, &fld_prof_iv, &fld_prof_8000})
            other->m_value = 0;
        break;
    case kProfessionalIncome:
        for (CFloatField *other : {&fld_busi_sales, &fld_busi_gst, &fld_b4_8000_busi, &fld_busi_iv, &fld_8000_busi})
            other->m_value = 0;
        fld_prof_after_wip1 = fld_prof_fee.m_value - fld_prof_gst.m_value;
        fld_prof_iv = fld_prof_ii.m_value - fld_prof_iii.m_value;
        fld_prof_8000 = fld_prof_after_wip1.m_value + fld_prof_iv.m_value + fld_prof_wip2.m_value;
        fld_8000.m_value = fld_prof_8000.m_value;
        break;
    default:
        // No kind of income chosen yet: both parts keep what was entered.
        fld_8000.m_value = 0;
        break;
    }

    fld_before_8299 = fld_8290.m_value + fld_8230.m_value;
    fld_8299 = fld_8000.m_value + fld_before_8299.m_value;
    raiseToZero(fld_8299);
    fld_8299_1.m_value = fld_8299.m_value;
}

void TaxData_T2125_New::calculateCostOfGoodsSold()
{
    fld_b4_8500 = fld_8300.m_value + fld_8320.m_value + fld_8360.m_value + fld_8340.m_value + fld_8450.m_value;
    capAt(fld_8500, fld_b4_8500.m_value);
    fld_8518 = fld_b4_8500.m_value - fld_8500.m_value;
    raiseToZero(fld_8518);
    fld_8519 = fld_8299.m_value - fld_8518.m_value;
}

// Expenses, line 9369 and the trust's share of it down to line 9945's base.
void TaxData_T2125_New::calculateNetIncome()
{
    fld_cca.m_value = std::max(m_areaA.fld_a_cca.m_value.value(), 0.0);
    fld_exp_total = fld_exp_8521.m_value + fld_exp_8590.m_value + fld_exp_8760.m_value + fld_exp_9275.m_value
                    + fld_exp_9224.m_value + fld_exp_8690.m_value + fld_exp_8710.m_value + fld_exp_8960.m_value
                    + fld_exp_8871.m_value + fld_exp_8523.m_value + fld_exp_9281.m_value + fld_exp_8810.m_value
                    + fld_exp_8811.m_value + fld_exp_8860.m_value + fld_exp_9180.m_value + fld_exp_8910.m_value
                    + fld_exp_9060.m_value + fld_exp_9200.m_value + fld_exp_9220.m_value + fld_exp_9270.m_value
                    + fld_cca.m_value;

    // Only business income has a cost of goods sold; professional income clears what was entered
    // there, and a statement with no kind of income chosen keeps it for when one is.
    double gross = fld_8299.m_value;
    if (fld_IsBusiOrProf.m_value == kBusinessIncome) {
        gross = fld_8519.m_value;
    } else if (fld_IsBusiOrProf.m_value == kProfessionalIncome) {
        for (CFloatField *input : {&fld_8300, &fld_8320, &fld_8360, &fld_8340, &fld_8450, &fld_8500})
            input->m_value = 0;
    }
    fld_grossprofit_b4_expense.m_value = gross;
    fld_9369 = gross - fld_exp_total.m_value;

    capAt(fld_percentowner, kWholePercent);
    if (fld_ow_9369_yourshare.m_value == 0)
        fld_9369_yourshare = fld_9369.m_value * fld_percentowner.m_value / 100;
    else
        fld_9369_yourshare.m_value = typedShareWithinNet(fld_9369_yourshare.m_value, fld_9369.m_value);

    fld_after_9974 = fld_9369_yourshare.m_value + fld_9974.m_value;
    fld_9943.m_value = fld_deduct_partnership_6.m_value;
    fld_b4_9945 = fld_after_9974.m_value - fld_9943.m_value;
}

// The other partners' net incomes are their shares of the whole of line 9369.
void TaxData_T2125_New::calculatePartners()
{
    statement_shares::calculatePartners(*this, fld_9369.m_value);
}

void TaxData_T2125_New::calculateHomeUse()
{
    statement_shares::calculateHomeUse(*this, fld_b4_9945.m_value);
}

// Form T1139: the net income for the business of a fiscal period that does not end on
// December 31, by Part 4 (with the additional business income of Part 2) or by Part 5.
void TaxData_T2125_New::calculateT1139()
{
    for (CFloatField *result : {&fld_1_a, &fld_4_d, &fld_4_f, &fld_5_g, &fld_5_i, &fld_5_k, &fld_2C, &fld_2D,
                                &fld_2G, &fld_AmtB})
        result->m_value = 0;
    if (fld_bT1139.m_value == 0)
        return;

    if (fld_ws_iPart1.m_value != 0) {
        fld_5_g.m_value = fld_9946.m_value;
        fld_5_i = fld_9946.m_value + fld_5_h.m_value;
        fld_5_k = fld_5_i.m_value - fld_5_j.m_value;
        return;
    }

    fld_1_a.m_value = fld_9946.m_value;
    // Part 2: amount B, the part of the net income of the days after the fiscal period up to
    // December 31 (line D of Part 3 is typed where it applies).
    fld_2C.m_value = std::min(fld_2A.m_value, fld_2B.m_value);
    fld_2D = fld_1_a.m_value - fld_2C.m_value;
    fld_2G.m_value = div(fld_2E.m_value, fld_2F.m_value, 0);
    fld_AmtB = fld_2D.m_value * fld_2G.m_value;

    fld_4_d = fld_9946.m_value + fld_AddBusiIncome.m_value;
    fld_4_f = fld_4_d.m_value - fld_4_e.m_value;
}
