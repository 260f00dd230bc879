// The calculation of a rental statement. A store through the amount assignment (field = value)
// rounds to cents; a store into m_value, and every clamp, keeps the value exact.
#include "t776/TaxData_T776New.h"

#include "statements/StatementYear.h"

#include "FieldRounding.h"

using statement_block::capAt;
using statement_block::raiseToZero;

int TaxData_T776New::Calculate01()
{
    for (CcaPropertyArea *area : {&m_areaB, &m_areaC, &m_areaD, &m_areaE})
        calculatePropertyArea(*area);
    const double recaptured = calculateRentalClassRows(m_areaA);

    capAt(fld_ownership_percent, kWholePercent);
    if (fld_ownership.m_value == kSoleProprietor)
        setByRecalc(fld_ownership_percent).m_value = kWholePercent;

    calculateIncomeAndExpenses();
    calculateNetIncome(recaptured);
    calculateOtherOwners();
    // What the calculation works out on every run; the steps above mark what it sets only on a
    // condition. A page shows the marked lines read-only.
    for (CField *line : calculatedLines())
        setByRecalc(*line);
    return 0;
}

// Gross rental income, the expenses with their personal portions, and line 9369.
void TaxData_T776New::calculateIncomeAndExpenses()
{
    fld_property_rent = fld_property_income_1.m_value + fld_property_income_2.m_value
                        + fld_property_income_3.m_value + fld_property_income_4.m_value;
    fld_property_total_income = fld_property_rent.m_value + fld_property_other_income.m_value;
    raiseToZero(fld_property_total_income);

    raiseToZero(fld_pportion_percent);
    capAt(fld_pportion_percent, kWholePercent);
    double expenses = 0;
    double personal = 0;
    for (int n = 1; n <= kExpenseLines; ++n) {
        if (fld_pportion_usepercent.m_value)
            setByRecalc(personalPortion(n)).m_value = expense(n).m_value * (fld_pportion_percent.m_value / 100);
        capAt(personalPortion(n), expense(n).m_value);
        expenses += expense(n).m_value;
        personal += personalPortion(n).m_value;
    }
    fld_expense_14 = expenses;
    fld_personalexp_14 = personal;
    fld_b = fld_expense_14.m_value - fld_personalexp_14.m_value;
    fld_9369 = fld_property_total_income.m_value - fld_b.m_value;
}

// Amounts 5 to 10 and line 9946: the trust's share of line 9369 (a co-owner's percentage of it,
// or a typed share), the adjustments, the CCA claim, which never creates or increases a loss, and
// a partner's share.
void TaxData_T776New::calculateNetIncome(double recaptured)
{
    const int ownership = fld_ownership.m_value;
    const double share = fld_ownership_percent.m_value / 100;
    const bool typedShare = fld_c_overwrite.m_value != 0;

    if (ownership == kCoOwner && !typedShare) {
        setByRecalc(fld_c) = fld_9369.m_value * share;
    } else if (ownership == kCoOwner) {
        fld_c.m_value = typedShareWithinNet(fld_c.m_value, fld_9369.m_value);
    } else {
        setByRecalc(fld_c).m_value = fld_9369.m_value;
        if (ownership == kPartnership)
            setByRecalc(fld_9945).m_value = 0;
    }
    fld_subtotal_1 = fld_c.m_value - fld_9945.m_value;

    if (ownership == kCoOwner && !typedShare)
        setByRecalc(fld_9947) = share * recaptured;
    fld_subtotal_2 = fld_subtotal_1.m_value + fld_9947.m_value;
    fld_subtotal_3 = fld_subtotal_2.m_value - fld_9948.m_value;

    CFloatField &claimAll = m_areaA.fld_a_cca;
    if (ownership == kCoOwner) {
        if (m_areaA.fld_dontapplycownerpcnt.m_value)
            fld_9936 = claimAll.m_value;
        else
            fld_9936 = claimAll.m_value * share;
    } else {
        m_areaA.fld_dontapplycownerpcnt.m_value = 0;
        fld_9936.m_value = claimAll.m_value;
    }
    capAt(fld_9936, fld_subtotal_3.m_value);
    raiseToZero(fld_9936);
    fld_d = fld_subtotal_3.m_value - fld_9936.m_value;

    if (ownership == kPartnership)
        fld_yourshare_d = share * fld_d.m_value;
    else
        fld_yourshare_d.m_value = fld_d.m_value;

    if (ownership == kCoOwner)
        setByRecalc(fld_9943).m_value = 0;
    fld_9946 = fld_yourshare_d.m_value + fld_9974.m_value - fld_9943.m_value;
}

// The other owners' shares: a partner's of amount 10, a co-owner's of amount 5 (typed while amount
// 5 is), each in proportion to the trust's percentage; none beside a sole proprietor.
void TaxData_T776New::calculateOtherOwners()
{
    struct Owner {
        CPercentField &percent;
        CFloatField &netIncome;
    };
    for (Owner owner : {Owner{fld_coowner_percent_1, fld_coowner_netincome_1},
                        Owner{fld_coowner_percent_2, fld_coowner_netincome_2},
                        Owner{fld_coowner_percent_3, fld_coowner_netincome_3},
                        Owner{fld_coowner_percent_4, fld_coowner_netincome_4}}) {
        capAt(owner.percent, kWholePercent);
        const double proportion = div(owner.percent.m_value, fld_ownership_percent.m_value, 0);
        switch (fld_ownership.m_value) {
        case kSoleProprietor:
            setByRecalc(owner.netIncome).m_value = 0;
            break;
        case kPartnership:
            setByRecalc(owner.netIncome) = proportion * fld_yourshare_d.m_value;
            break;
        default:
            if (!fld_c_overwrite.m_value)
                setByRecalc(owner.netIncome) = proportion * fld_c.m_value;
            break;
        }
    }
}
