// The calculation of a farming statement. A store through the amount assignment (field = value)
// rounds to cents; a store into m_value, and every clamp, keeps the value exact.
#include "t2042/TaxData_T2042New.h"

#include "statements/StatementShares.h"
#include "statements/StatementYear.h"

using statement_block::capAt;
using statement_block::raiseToZero;
using statement_shares::keepWithinPercent;
using statement_shares::kWholePercent;

// The steps run in dependency order: the capped percentage and the deduction total feed
// calculateNetIncome, while Area A and Part XVII supply the CCA that calculateIncomeAndExpenses
// deducts. Partners and home use come last because they take fld_c and fld_b4_9945, which
// calculateNetIncome sets.
int TaxData_T2042New::Calculate01()
{
    fld_iProv.m_value = provinceFromPostalCode(fld_postcode.m_value, fld_iProv.m_value);
    capAt(fld_percentowner, kWholePercent);
    fld_deduct_partnership_6 = fld_deduct_partnership_1.m_value + fld_deduct_partnership_2.m_value
                               + fld_deduct_partnership_3.m_value + fld_deduct_partnership_4.m_value
                               + fld_deduct_partnership_5.m_value;

    for (CcaPropertyArea *area : {&m_areaB, &m_areaC, &m_areaD, &m_areaE})
        calculatePropertyArea(*area);
    calculateClassRows(m_areaA);
    calculatePartXVII();

    calculateIncomeAndExpenses();
    calculateNetIncome();
    statement_shares::calculatePartners(*this, fld_c.m_value);
    statement_shares::calculateHomeUse(*this, fld_b4_9945.m_value);
    fld_9946 = fld_b4_9945.m_value - fld_9945.m_value;
    return 0;
}

// Properties acquired before 1972: each row's allowance is its cost at its rate.
void TaxData_T2042New::calculatePartXVII()
{
    struct Row {
        CFloatField &cost;
        CFloatField &rate;
        CFloatField &allowance;
    };
    // Row holds references, so the cap and the allowance land in the form's own fields rather than
    // in copies.
    for (Row row : {Row{fld_cost_1, fld_rate_1, fld_allowance_1}, Row{fld_cost_2, fld_rate_2, fld_allowance_2},
                    Row{fld_cost_3, fld_rate_3, fld_allowance_3}, Row{fld_cost_4, fld_rate_4, fld_allowance_4}}) {
        capAt(row.rate, kWholePercent);
        // A rate of 6 on a cost of 1,234.56 gives 74.0736, stored as 74.07; fld_allowance_5 then
        // adds the rounded rows.
        row.allowance = row.rate.m_value * row.cost.m_value / 100;
    }
    fld_allowance_5 = fld_allowance_1.m_value + fld_allowance_2.m_value + fld_allowance_3.m_value
                      + fld_allowance_4.m_value;
}

// Gross income (not below 0), the vehicles, the expenses with CCA, and net income before
// adjustments.
void TaxData_T2042New::calculateIncomeAndExpenses()
{
    double income = 0;
    // An income line counts towards the gross only if it is listed here.
    for (CFloatField const *line :
         {&fld_inc_1,  &fld_inc_2,  &fld_inc_3,  &fld_inc_4,  &fld_inc_5,  &fld_inc_6,  &fld_inc_7,  &fld_inc_8,
          &fld_inc_9,  &fld_inc_11, &fld_inc_12, &fld_inc_13, &fld_inc_14, &fld_inc_15, &fld_inc_16, &fld_inc_17,
          &fld_inc_18, &fld_inc_19, &fld_inc_20, &fld_inc_21, &fld_inc_22, &fld_inc_23, &fld_inc_24, &fld_inc_25,
          &fld_inc_26, &fld_inc_27, &fld_inc_28, &fld_inc_29, &fld_inc_30, &fld_inc_31, &fld_inc_32, &fld_inc_33})
        income += line->m_value;
    fld_inc_34 = income;
    raiseToZero(fld_inc_34);
    // Copied after the raise to zero, so a negative sum shows as 0 in both fields.
    fld_9659.m_value = fld_inc_34.m_value;

    // Vehicles and fld_9790 must be settled before the loop, which adds both fld_9819 and fld_9790
    // to the expenses.
    fld_9819.m_value = calculateVehicles(m_vehicles);
    fld_9790 = fld_expense_28.m_value + fld_expense_29.m_value;
    double expenses = 0;
    for (CFloatField const *line :
         {&fld_9661, &fld_9662, &fld_9663, &fld_9664, &fld_9711, &fld_9712, &fld_9713, &fld_9760, &fld_9764,
          &fld_9795, &fld_9796, &fld_9797, &fld_9798, &fld_9799, &fld_9802, &fld_9803, &fld_9804, &fld_9805,
          &fld_9808, &fld_9809, &fld_9810, &fld_9811, &fld_9814, &fld_9819, &fld_9820, &fld_9937, &fld_9938,
          &fld_9790})
        expenses += line->m_value;
    fld_b4_9936 = expenses;
    fld_cca = fld_allowance_5.m_value + m_areaA.fld_a_cca.m_value;
    // Raised before the total is taken: 200 from Part XVII with -500 from Area A deducts 0 and
    // does not lower the expenses by 300.
    raiseToZero(fld_cca);
    fld_expense_total = fld_cca.m_value + fld_b4_9936.m_value;
    // May be negative: only income and CCA are held at zero, so no income with expenses of 1,000
    // gives -1,000.
    fld_9899 = fld_inc_34.m_value - fld_expense_total.m_value;
}

// Amount 4C, the trust's share of it (5A, typed while its box is ticked), and the adjustments
// down to 5C.
void TaxData_T2042New::calculateNetIncome()
{
    fld_c = fld_9899.m_value + fld_9941.m_value + fld_9942.m_value;
    // Zero means the box is clear and the share follows the percentage: 60 percent of 10,000 is
    // 6,000. Otherwise the typed amount is kept, after typedShareWithinNet has checked it against
    // the new fld_c.
    if (fld_ws_9369_yourshare.m_value == 0)
        fld_9369_yourshare = fld_c.m_value * fld_percentowner.m_value / 100;
    else
        fld_9369_yourshare.m_value = typedShareWithinNet(fld_9369_yourshare.m_value, fld_c.m_value);
    fld_after_9974 = fld_9974.m_value + fld_9369_yourshare.m_value + fld_9951.m_value;
    fld_9943.m_value = fld_deduct_partnership_6.m_value;
    // With 100 on 9974, a share of 6,000, 50 on 9951 and deductions of 1,150, this is 6,150 -
    // 1,150 = 5,000.
    fld_b4_9945 = fld_after_9974.m_value - fld_deduct_partnership_6.m_value;

    double epop = 0;
    for (CFloatField const *percent : {&fld_epop_pcnt_1, &fld_epop_pcnt_2, &fld_epop_pcnt_3, &fld_epop_pcnt_4,
                                       &fld_epop_pcnt_5, &fld_epop_pcnt_6, &fld_epop_pcnt_7, &fld_epop_pcnt_8})
        epop += percent->m_value;
    // Stored through m_value, so the percentages' sum is neither rounded to cents nor capped here.
    fld_epop_pcnt_total.m_value = epop;
}
