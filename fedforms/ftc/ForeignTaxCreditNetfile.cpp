#include "ftc/TaxData_ForeignTaxCredit.h"

namespace {

// Keys of the first form's non-business lines; the second and third forms take the next keys.
constexpr int kNonBusinessIncomeKey = 5273;
constexpr int kNonBusinessTaxKey = 5277;
// Keys of the business lines, shared by every form: the last form with an amount decides them.
constexpr int kBusinessTaxKey = 5276;
constexpr int kBusinessIncomeKey = 5280;

} // namespace

void TaxData_ForeignTaxCredit::WriteJsonFile(unsigned char /*mode*/, int index, NetfileGenObjParamStruct *param)
{
    if (!param)
        return;
    NetfileLineMap &lines = param->lines;
    if (index >= 0 && index < kFiledCountries) {
        setNetfileTwoDecimalLine(lines, kNonBusinessTaxKey + index, fld_22091.m_value);
        setNetfileWholeDollarLine(lines, kNonBusinessIncomeKey + index, fld_22092.m_value);
    }
    setNetfileWholeDollarLine(lines, kBusinessTaxKey, fld_22093.m_value);
    setNetfileWholeDollarLine(lines, kBusinessIncomeKey, fld_22094.m_value);
}

void ForeignTaxCreditTotals::writeNetfileLines(NetfileLineMap &lines) const
{
    setNetfileTwoDecimalLine(lines, 22091, nonBusinessTax);
    setNetfileTruncatedDollarLine(lines, 22092, nonBusinessIncome);
    setNetfileTwoDecimalLine(lines, 22093, businessTax);
    setNetfileTruncatedDollarLine(lines, 22094, businessIncome);
}
