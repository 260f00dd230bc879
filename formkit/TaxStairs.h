#pragma once

#include "formkit_global.h"

#include <list>

// One bracket of a tax-rate schedule.
struct FORMKIT_EXPORT STRUCT_TAX_STAIR_LEVEL {
    double threshold; // taxable income at which the bracket starts (0 for the first)
    double rate;      // marginal rate as a fraction (0.145 for 14.5 %)
    double baseTax;   // tax due on an income equal to the threshold
};

// The progressive tax-rate schedule of one jurisdiction. Its owner fills it once, from the lowest
// bracket up, when its library loads, and only reads it afterwards.
class FORMKIT_EXPORT STRUCT_TAX_STAIRS_JURISDICTION
{
public:
    static constexpr int kMaxLevels = 10;

    STRUCT_TAX_STAIRS_JURISDICTION();
    virtual ~STRUCT_TAX_STAIRS_JURISDICTION();

    STRUCT_TAX_STAIRS_JURISDICTION(STRUCT_TAX_STAIRS_JURISDICTION const &) = delete;
    STRUCT_TAX_STAIRS_JURISDICTION &operator=(STRUCT_TAX_STAIRS_JURISDICTION const &) = delete;

    // Appends a bracket; returns the new level count, or -1 when the table is full (the bracket
    // is then not added).
    int addLevel(double threshold, double rate, double baseTax);
    // Appends the thresholds of the second to the last bracket, in order.
    void GetIncomeThresholds(std::list<double> &thresholds) const;
    // Writes the threshold, rate and base tax of the income's bracket; with no brackets the
    // outputs are left as they were. An income exactly at a threshold belongs to the bracket below.
    void CalcAlgoForSetFieldsToCalcTax(double income, double &threshold, double &rate,
                                       double &baseTax) const;
    // The tax on an income, each step rounded to cents as an amount field rounds an assignment.
    double CalcAlgoForTax(double income) const;
    // The income that bears the same tax at the lowest rate.
    double CalcAlgoForSpouseF260S2(double income) const;

    int m_levelCount;
    STRUCT_TAX_STAIR_LEVEL *m_levels;

private:
    int levelOf(double income) const;
};
