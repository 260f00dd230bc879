// The calculation of a fishing statement. A store through the amount assignment (field = value)
// rounds to cents; a store into m_value, and every clamp, keeps the value exact.
#include "t2121/TaxData_T2121New.h"

#include "statements/StatementShares.h"
#include "statements/StatementYear.h"

#include <algorithm>

using statement_block::capAt;
using statement_block::raiseToZero;

int TaxData_T2121New::Calculate01()
{
    fld_iProv.m_value = provinceFromPostalCode(fld_postcode.m_value, fld_iProv.m_value);

    for (CcaPropertyArea *area : {&m_areaB, &m_areaC, &m_areaD, &m_areaE})
        calculatePropertyArea(*area);
    calculateClassRows(m_areaA);
    fld_exp_17 = m_areaA.fld_a_cca.m_value;
    raiseToZero(fld_exp_17);
    fld_exp_9.m_value = calculateVehicles(m_vehicles);

    fld_deduct_partnership_6 = fld_deduct_partnership_1.m_value + fld_deduct_partnership_2.m_value
                               + fld_deduct_partnership_3.m_value + fld_deduct_partnership_4.m_value
                               + fld_deduct_partnership_5.m_value;
    fld_9943.m_value = fld_deduct_partnership_6.m_value;
    capAt(fld_percentowner, statement_shares::kWholePercent);

    calculateIncomeAndExpenses();
    calculateNetIncome();
    statement_shares::calculateHomeUse(*this, fld_e.m_value);
    fld_9946 = fld_e.m_value - fld_usehome_17.m_value;
    calculateCoOwners();
    return 0;
}

// Gross income (line 8299, never below 0), the repairs after the insurance recovery (line 8963,
// which may be negative) and the total expenses (line 9368).
void TaxData_T2121New::calculateIncomeAndExpenses()
{
    fld_inc_a = fld_inc_1.m_value + fld_inc_2.m_value + fld_inc_3.m_value + fld_inc_4.m_value + fld_inc_5.m_value
                + fld_9600.m_value + fld_SharePsnInc.m_value;
    raiseToZero(fld_inc_a);
    fld_8299_1.m_value = fld_inc_a.m_value;

    fld_exp_14_d = fld_exp_14_a.m_value + fld_exp_14_b.m_value + fld_exp_14_c.m_value;
    fld_exp_14 = fld_exp_14_d.m_value - fld_exp_14_e.m_value;
    fld_exp_16 = fld_exp_1.m_value + fld_exp_2.m_value + fld_exp_3.m_value + fld_exp_4.m_value + fld_exp_5.m_value
                 + fld_exp_6.m_value + fld_exp_7.m_value + fld_exp_8.m_value + fld_exp_9.m_value + fld_exp_10.m_value
                 + fld_exp_11.m_value + fld_exp_12.m_value + fld_exp_13.m_value + fld_exp_14.m_value
                 + fld_exp_15.m_value;
    fld_b = fld_exp_16.m_value + fld_exp_17.m_value;
}

// Line 9369, the trust's share of it (amount 5A), the partners' GST/HST rebate (5B) and the
// amounts deductible from the share (5C).
void TaxData_T2121New::calculateNetIncome()
{
    fld_9369 = fld_inc_a.m_value - fld_b.m_value;
    fld_c = fld_9369.m_value * fld_percentowner.m_value / 100;
    fld_9974_after = fld_c.m_value + fld_9974.m_value;
    fld_e = fld_9974_after.m_value - fld_9943.m_value;
}

// The co-owners' net incomes are their shares of the whole of line 9369.
void TaxData_T2121New::calculateCoOwners()
{
    statement_shares::calculatePartners(*this, fld_9369.m_value);
}
