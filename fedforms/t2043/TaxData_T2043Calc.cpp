/*
 * Works out form T2043 in one pass, from the typed amounts to the total credit. Chart A yields the
 * net expenses that Chart B then divides, Part 3 gathers Chart B's columns, and Part 5 adds up the
 * results of Parts 2 and 4. The order of the parts therefore matters: moving one above its source
 * would make it read the values left by the previous run. The results stay in the form's own
 * fields, and Calculate01 returns 0.
 */
#include "t2043/TaxData_T2043.h"

#include "FieldRounding.h"

namespace {

// Chart B of one province, rows 1 to 9.
struct ChartBColumn {
    // Pointers to members, not to fields, so the one constant table serves whichever statement
    // Calculate01 runs on, through this->*.
    CFloatField TaxData_T2043::*grossIncome;      // 1
    CFloatField TaxData_T2043::*totalGrossIncome; // 2
    CPercentField TaxData_T2043::*incomeShare;    // 3
    CFloatField TaxData_T2043::*salaries;         // 4
    CFloatField TaxData_T2043::*totalSalaries;    // 5
    CPercentField TaxData_T2043::*salaryShare;    // 6
    CPercentField TaxData_T2043::*totalShare;     // 7
    CPercentField TaxData_T2043::*expenseShare;   // 8
    CFloatField TaxData_T2043::*expenses;         // 9
};

// Builds one column by pasting the province code and the row number into the field name, so ON and
// row 3 give fld_chartB_ON_3. The initialisers are positional and must keep the order of the
// struct's members. Swapping two rows of the same field type would still compile.
#define TAVREL_CHART_B_COLUMN(P)                                                                               \
    {&TaxData_T2043::fld_chartB_##P##_1, &TaxData_T2043::fld_chartB_##P##_2, &TaxData_T2043::fld_chartB_##P##_3, \
     &TaxData_T2043::fld_chartB_##P##_4, &TaxData_T2043::fld_chartB_##P##_5, &TaxData_T2043::fld_chartB_##P##_6, \
     &TaxData_T2043::fld_chartB_##P##_7, &TaxData_T2043::fld_chartB_##P##_8, &TaxData_T2043::fld_chartB_##P##_9}

// ON, MB, SK, AB.
const ChartBColumn kChartB[] = {TAVREL_CHART_B_COLUMN(ON), TAVREL_CHART_B_COLUMN(MB), TAVREL_CHART_B_COLUMN(SK),
                                TAVREL_CHART_B_COLUMN(AB)};

#undef TAVREL_CHART_B_COLUMN


} // namespace

int TaxData_T2043::Calculate01()
{
    // Chart A
    fld_ChartA_line5 = fld_ChartA_line2.m_value + fld_ChartA_line3.m_value + fld_ChartA_line4.m_value;
    fld_ChartA_line6 = fld_ChartA_line1.m_value - fld_ChartA_line5.m_value;
    if (fld_ChartA_line6.m_value < 0.0)
        fld_ChartA_line6.m_value = 0.0;
    fld_67061.m_value = fld_ChartA_line6.m_value;

    // Chart B: the expenses allocated by the province's shares of gross income and of salaries,
    // half of their sum when the business has both.
    for (ChartBColumn const &column : kChartB) {
        (this->*column.incomeShare).m_value = div((this->*column.grossIncome).m_value,
                                                  (this->*column.totalGrossIncome).m_value, 0.0) * 100.0;
        (this->*column.salaryShare).m_value = div((this->*column.salaries).m_value,
                                                  (this->*column.totalSalaries).m_value, 0.0) * 100.0;
        // The shares are percentages, not fractions. Income of 40 out of 100 and salaries of 30
        // out of 50 give 40 + 60 = 100.
        const double total = (this->*column.salaryShare).m_value + (this->*column.incomeShare).m_value;
        (this->*column.totalShare).m_value = total;
        const bool bothTotals = (this->*column.totalGrossIncome).m_value >= kAmountZeroTolerance
                                && (this->*column.totalSalaries).m_value >= kAmountZeroTolerance;
        (this->*column.expenseShare).m_value = bothTotals ? total * 0.5 : total;
        (this->*column.expenses).m_value = (this->*column.expenseShare).m_value * fld_ChartA_line6.m_value / 100.0;
    }

    // Part 2
    fld_67063Credit = fld_67063.m_value * kPaymentRate;
    fld_67064Credit = fld_67064.m_value * kPaymentRate;
    fld_67065Credit = fld_67065.m_value * kPaymentRate;
    fld_67066Credit = fld_67066.m_value * kPaymentRate;
    fld_TotalFarmCredit = fld_67063Credit.m_value + fld_67064Credit.m_value + fld_67065Credit.m_value
                          + fld_67066Credit.m_value;

    // Part 3
    CFloatField *grossIncome[] = {&fld_67067, &fld_67068, &fld_67069, &fld_67070};
    // Both arrays must follow the province order of kChartB, since one index picks the column and
    // its two targets.
    CFloatField *salaries[] = {&fld_67071, &fld_67072, &fld_67073, &fld_67074};
    double totalGrossIncome = 0.0;
    double totalSalaries = 0.0;
    // The bound of 4 is written out here, while the Chart B loop takes its length from the table.
    // A column added to kChartB needs a new entry in both arrays and a higher bound.
    for (int i = 0; i < 4; ++i) {
        grossIncome[i]->m_value = (this->*kChartB[i].grossIncome).m_value;
        salaries[i]->m_value = (this->*kChartB[i].salaries).m_value;
        // The totals add up row 2 and row 5 of the columns, not the provincial amounts copied just
        // above.
        totalGrossIncome += (this->*kChartB[i].totalGrossIncome).m_value;
        totalSalaries += (this->*kChartB[i].totalSalaries).m_value;
    }
    fld_67075.m_value = totalGrossIncome;
    fld_67076.m_value = totalSalaries;

    // Part 4
    if (fld_b67062.m_value) {
        fld_part4_4E = fld_part4_4A.m_value + fld_part4_4B.m_value + fld_part4_4C.m_value + fld_part4_4D.m_value;
    } else {
        // Clears the entered amounts themselves, not just their sum, so ticking the box again
        // later does not bring them back.
        for (CFloatField *credit : {&fld_part4_4A, &fld_part4_4B, &fld_part4_4C, &fld_part4_4D})
            credit->m_value = 0.0;
        fld_part4_4E = 0.0;
    }

    // Part 5
    fld_part5_5A.m_value = fld_TotalFarmCredit.m_value;
    // Needs Part 4 to be settled first. With box 67062 clear this is 0, and 5D then holds only the
    // farm credit and the partnership credits.
    fld_part5_5B.m_value = fld_part4_4E.m_value;
    fld_part5_5C.m_value = fld_67079.m_value + fld_67080.m_value + fld_67081.m_value + fld_67082.m_value;
    fld_part5_5D = fld_part5_5A.m_value + fld_part5_5B.m_value + fld_part5_5C.m_value;
    return 0;
}
