#include "sift/TaxData_CHRTS_SIFT.h"

#include "FieldRounding.h"

int TaxData_CHRTS_SIFT::Calculate()
{
    // Chart 1: the taxable distributions are the line 473 amount grossed up by the rate, at most
    // the taxable income. A rate within 0.9% of zero gives line B = 0.
    const double taxableIncome = fld_taxableIncome.m_value;
    fld_chart1LineB = div(fld_473.m_value, fld_rate1.m_value / 100.0, 0.0);
    fld_57.m_value = taxableIncome;
    if (taxableIncome > fld_chart1LineB.m_value)
        fld_57.m_value = fld_chart1LineB.m_value;
    const double distributions = fld_57.m_value;

    // Chart 2: the federal rate on taxable income, adjusted by the rate of line B on the
    // distributions (a negative rate lowers it), and the provincial or territorial part.
    fld_chart2TaxableIncome.m_value = taxableIncome;
    fld_chart2LineA = taxableIncome * kFederalRate;
    fld_chart2From57.m_value = distributions;
    fld_chart2LineB = distributions * fld_rate2.m_value / 100.0;
    fld_11080 = fld_chart2LineA.m_value + fld_chart2LineB.m_value;
    fld_11152.m_value = distributions;
    fld_chart2LineD = distributions * fld_rate3.m_value / 100.0;

    // Chart 3: provincial or territorial taxable income.
    fld_chart3TaxableIncome.m_value = taxableIncome;
    fld_chart3From57.m_value = distributions;
    fld_58 = taxableIncome - distributions;

    // Chart 4: adjusted net income.
    fld_chart4From57.m_value = distributions;
    fld_chart4AdjNetIncome = fld_chart4NetIncome.m_value - distributions;

    // Chart 5: the eligible dividends designated to beneficiaries less the line 473 amount.
    fld_chart5From473.m_value = fld_473.m_value;
    fld_8241 = fld_chart5From949.m_value - fld_473.m_value;
    if (fld_8241.m_value < 0.0)
        fld_8241.m_value = 0.0;
    return 0;
}
