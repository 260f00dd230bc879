// Form T2000's calculation and its filing line. Every result is stored as computed, unrounded.
#include "t2000/TaxData_T2000.h"

#include "NetfileLineMap.h"

#include <algorithm>

namespace {

using Cell = CFloatField TaxData_T2000::*;

// The columns must stay in the order B to N, because cell finds them by their distance from 'B'.
#define TAVREL_T2000_ROW(m)                                                                        \
    {&TaxData_T2000::fld_B_##m, &TaxData_T2000::fld_C_##m, &TaxData_T2000::fld_D_##m,              \
     &TaxData_T2000::fld_E_##m, &TaxData_T2000::fld_F_##m, &TaxData_T2000::fld_G_##m,              \
     &TaxData_T2000::fld_H_##m, &TaxData_T2000::fld_I_##m, &TaxData_T2000::fld_J_##m,              \
     &TaxData_T2000::fld_K_##m, &TaxData_T2000::fld_L_##m, &TaxData_T2000::fld_M_##m,              \
     &TaxData_T2000::fld_N_##m}

// The cells of every month, columns B to N.
constexpr Cell kMonthCells[TaxData_T2000::kMonths][TaxData_T2000::kColumns] = {
    TAVREL_T2000_ROW(1), TAVREL_T2000_ROW(2), TAVREL_T2000_ROW(3),  TAVREL_T2000_ROW(4),
    TAVREL_T2000_ROW(5), TAVREL_T2000_ROW(6), TAVREL_T2000_ROW(7),  TAVREL_T2000_ROW(8),
    TAVREL_T2000_ROW(9), TAVREL_T2000_ROW(10), TAVREL_T2000_ROW(11), TAVREL_T2000_ROW(12),
};

#undef TAVREL_T2000_ROW

} // namespace

// For example, cell('E', 3) reads row 2, column 3 of the table, which is fld_E_3. The range check
// is an assertion, absent from Qt release builds, so callers must pass a valid column and month.
CFloatField &TaxData_T2000::cell(char column, int month)
{
    Q_ASSERT(column >= 'B' && column <= 'N' && month >= 1 && month <= kMonths);
    return this->*kMonthCells[month - 1][column - 'B'];
}

int TaxData_T2000::Calculate01()
{
    double totalI = 0.0;
    double totalJ = 0.0;
    double totalM = 0.0;
    double totalN = 0.0;
    for (int month = 1; month <= kMonths; ++month) {
        const double i = cell('B', month).m_value * kMonthlyRate;
        const double j = cell('C', month).m_value * kMonthlyRate;
        const double k = cell('D', month).m_value * kMonthlyRate;
        // A month's differences never go below 0, so they cannot lower the tax.
        const double l = std::max(0.0, cell('E', month).m_value - cell('F', month).m_value);
        // With 5,000 in D, K is 50; with 80 in E and 50 in F, L is 30, so M is 30.
        const double m = k > l ? l : k;
        const double n = std::max(0.0, cell('G', month).m_value - cell('H', month).m_value);
        cell('I', month).m_value = i;
        cell('J', month).m_value = j;
        // K and L are stored for display but not totalled, as they count towards the tax only
        // through M.
        cell('K', month).m_value = k;
        cell('L', month).m_value = l;
        cell('M', month).m_value = m;
        cell('N', month).m_value = n;
        totalI += i;
        totalJ += j;
        totalM += m;
        totalN += n;
    }
    fld_totalI.m_value = totalI;
    fld_totalJ.m_value = totalJ;
    fld_totalM.m_value = totalM;
    fld_totalN.m_value = totalN;
    fld_2411.m_value = totalI + totalJ + totalM + totalN;
    fld_BalOrRef.m_value = fld_2411.m_value - fld_PayOnAcct.m_value;
    return 0;
}

void TaxData_T2000::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    // Without a parameter block there is nowhere to write, so the line is skipped.
    if (param)
        setNetfileWholeDollarLine(param->lines, 2411, fld_2411.m_value);
}
