/*
 * Computes tax from a table of brackets: one bracket is picked for the income, and its base tax is
 * added to its rate times the excess over its threshold. Brackets must be added in ascending
 * order, because the search stops at the first threshold that reaches the income.
 */
#include "TaxStairs.h"

#include "FieldFloat.h"

#include <cmath>

STRUCT_TAX_STAIRS_JURISDICTION::STRUCT_TAX_STAIRS_JURISDICTION()
    : m_levelCount(0), m_levels(new STRUCT_TAX_STAIR_LEVEL[kMaxLevels]())
{
}

STRUCT_TAX_STAIRS_JURISDICTION::~STRUCT_TAX_STAIRS_JURISDICTION()
{
    delete[] m_levels;
}

int STRUCT_TAX_STAIRS_JURISDICTION::addLevel(double threshold, double rate, double baseTax)
{
    if (m_levelCount >= kMaxLevels)
        return -1;
    m_levels[m_levelCount] = {threshold, rate, baseTax};
    return ++m_levelCount;
}

void STRUCT_TAX_STAIRS_JURISDICTION::GetIncomeThresholds(std::list<double> &thresholds) const
{
    for (int i = 1; i < m_levelCount; ++i)
        thresholds.push_back(m_levels[i].threshold);
}

int STRUCT_TAX_STAIRS_JURISDICTION::levelOf(double income) const
{
    // With thresholds 0, 50000 and 100000, an income of 50000 stops at k = 1 and gives level 0;
    // 50000.01 gives level 1.
    for (int k = 1; k < m_levelCount; ++k) {
        if (m_levels[k].threshold >= income)
            return k - 1;
    }
    // An empty table would give -1 here, so callers test the count first.
    return m_levelCount - 1;
}

void STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSetFieldsToCalcTax(double income,
                                                                    double &threshold,
                                                                    double &rate,
                                                                    double &baseTax) const
{
    if (m_levelCount <= 0)
        return;
    STRUCT_TAX_STAIR_LEVEL const &level = m_levels[levelOf(income)];
    threshold = level.threshold;
    rate = level.rate;
    baseTax = level.baseTax;
}

double STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForTax(double income) const
{
    if (m_levelCount <= 0)
        return 0;
    if (m_levelCount == 1)
        return income * m_levels[0].rate;
    STRUCT_TAX_STAIR_LEVEL const &level = m_levels[levelOf(income)];
    // For threshold 50000, rate 0.2 and base tax 7500, an income of 60000 goes through 10000 and
    // 2000 to 9500.
    CFloatField step(0, 0);
    step = income - level.threshold;
    step = level.rate * step.m_value;
    step = level.baseTax + step.m_value;
    return step.m_value;
}

double STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSpouseF260S2(double income) const
{
    if (m_levelCount <= 1)
        return income;
    // Divides by the first rate, which must not be zero: a tax of 9500 at 0.15 gives about
    // 63333.33.
    if (income - m_levels[1].threshold >= kAmountZeroTolerance)
        return CalcAlgoForTax(income) / m_levels[0].rate;
    return income;
}
