/*
 * Gives the rental statement its behaviour outside the calculation: access to expenses by number,
 * the roll into a new year, the display name, and the lists of fields a page locks. The two
 * member-pointer tables let the calculation loop over separately named fields. The list of
 * calculated lines also drives Calculate01, which marks every field in it at the end of a run.
 */
#include "t776/TaxData_T776New.h"

#include "statements/StatementYear.h"

#include "FieldRounding.h"

namespace {

using Expense = CFloatField TaxData_T776New::*;

// The expense lines 8521 ... 9270 in the order of the form, and their personal portions.
constexpr Expense kExpenses[TaxData_T776New::kExpenseLines] = {
    &TaxData_T776New::fld_expense_1,  &TaxData_T776New::fld_expense_2,  &TaxData_T776New::fld_expense_3,
    &TaxData_T776New::fld_expense_4,  &TaxData_T776New::fld_expense_5,  &TaxData_T776New::fld_expense_6,
    &TaxData_T776New::fld_expense_7,  &TaxData_T776New::fld_expense_8,  &TaxData_T776New::fld_expense_9,
    &TaxData_T776New::fld_expense_10, &TaxData_T776New::fld_expense_11, &TaxData_T776New::fld_expense_12,
    &TaxData_T776New::fld_expense_13,
};
// Entry n - 1 must belong to the same expense as entry n - 1 of kExpenses, since the calculation
// caps each portion at its expense. The totals, number 14, stay out or they would be summed into
// themselves.
constexpr Expense kPersonalPortions[TaxData_T776New::kExpenseLines] = {
    &TaxData_T776New::fld_personalexp_1,  &TaxData_T776New::fld_personalexp_2,  &TaxData_T776New::fld_personalexp_3,
    &TaxData_T776New::fld_personalexp_4,  &TaxData_T776New::fld_personalexp_5,  &TaxData_T776New::fld_personalexp_6,
    &TaxData_T776New::fld_personalexp_7,  &TaxData_T776New::fld_personalexp_8,  &TaxData_T776New::fld_personalexp_9,
    &TaxData_T776New::fld_personalexp_10, &TaxData_T776New::fld_personalexp_11, &TaxData_T776New::fld_personalexp_12,
    &TaxData_T776New::fld_personalexp_13,
};

} // namespace

TaxData_T776New::TaxData_T776New()
    : CTaxData_Form(FORM_T776, FROM_FORM)
{
}

TaxData_T776New::~TaxData_T776New() = default;

CFloatField &TaxData_T776New::expense(int n)
{
    // n is not checked and must be 1 to 13. The result refers to the field itself, so the
    // calculation can write through it.
    return this->*kExpenses[n - 1];
}

CFloatField &TaxData_T776New::personalPortion(int n)
{
    return this->*kPersonalPortions[n - 1];
}

bool TaxData_T776New::ShouldBeImported(unsigned char /*returnTypeMask*/, ENUMTYPE_PROVINCE /*province*/)
{
    return true;
}

void TaxData_T776New::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    // A full copy leaves everything as it was, the fiscal period included.
    if (param.bCopyAllOldData)
        return;
    rollPeriodDateForward(fld_begindate);
    rollPeriodDateForward(fld_enddate);
    rollRentalClassRowsForward(m_areaA);
    for (CcaPropertyArea *area : {&m_areaB, &m_areaC, &m_areaD, &m_areaE})
        rollPropertyAreaForward(*area);
    // Land added or disposed of last year is not this year's either.
    fld_9923.m_value = 0;
    fld_9924.m_value = 0;
}

void TaxData_T776New::GetDisplayName(CString &name)
{
    if (fld_businessname.IsEmptyIfRemoveBlank())
        CTaxData_Form::GetDisplayName(name);
    else
        name = fld_businessname.m_value;
}

int TaxData_T776New::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}

bool TaxData_T776New::IsShared()
{
    // Amounts within the tolerance of 0.009 count as whole: 99.995 is short by 0.005 and gives
    // false, 99.99 is short by 0.01 and gives true.
    const double percent = fld_ownership_percent.m_value;
    return percent < kWholePercent && kWholePercent - percent >= kAmountZeroTolerance;
}

std::vector<CField *> TaxData_T776New::calculatedLines()
{
    std::vector<CField *> lines = m_areaA.calculatedLines();
    for (CcaPropertyArea *area : {&m_areaB, &m_areaC, &m_areaD, &m_areaE}) {
        // Kept in a variable because both iterators below must come from the same vector; two
        // calls would return two separate ones.
        std::vector<CField *> const set = area->calculatedLines();
        lines.insert(lines.end(), set.begin(), set.end());
    }
    // Lines set only on a condition, such as fld_c, are left out: Calculate01 marks everything
    // listed here, which would lock them even while they are typed.
    lines.insert(lines.end(),
                 {&fld_property_rent, &fld_property_total_income, &fld_expense_14, &fld_personalexp_14, &fld_b,
                  &fld_9369, &fld_subtotal_1, &fld_subtotal_2, &fld_subtotal_3, &fld_9936, &fld_d, &fld_yourshare_d,
                  &fld_9946});
    return lines;
}

std::vector<OverrideLine> TaxData_T776New::overrideLines()
{
    std::vector<OverrideLine> lines = m_areaA.overrideLines();
    lines.push_back({&fld_c, &fld_c_overwrite});
    return lines;
}
