#include "TaxData_AB_Tax.h"

double TaxData_AB_Tax::_privCalcTaxRaw()
{
    return fillBracketColumn(m_taxStairs, fld_taxinc.m_value, bracketColumns());
}

int TaxData_AB_Tax::CalculateStep1()
{
    calculateTaxOnIncome(bracketColumns(), [this]() { return _privCalcTaxRaw(); }, fld_taxinc, fld_line1, fld_line9,
                         kFlatRate, fld_14401);
    return 0;
}

int TaxData_AB_Tax::CalculateB4FFT()
{
    CalculateStep1();

    // Step 2: donations and gifts tax credit. An amount below 0 from Schedule 11A is taken as it is.
    if (fld_14412.m_value > kFirstDonations) {
        setByRecalc(fld_First200).m_value = kFirstDonations;
        setByRecalc(fld_Line10) = kDonationFirst200Credit;
    } else {
        setByRecalc(fld_First200).m_value = fld_14412.m_value;
        setByRecalc(fld_Line10) = fld_14412.m_value * kDonationLowRate;
    }
    setByRecalc(fld_AfterFirst200) = fld_14412.m_value - fld_First200.m_value;
    setByRecalc(fld_Line11) = fld_AfterFirst200.m_value * kDonationHighRate;
    setByRecalc(fld_14414) = fld_Line10.m_value + fld_Line11.m_value;

    // Step 3 to line 21.
    setByRecalc(fld_after_14404) = fld_14401.m_value + fld_14404.m_value;
    setByRecalc(fld_DntnTC).m_value = fld_14414.m_value;
    setByRecalc(fld_14418) = fld_EglbDiv.m_value * kEligibleDividendFactor;
    setByRecalc(fld_14415) = fld_NonEglbDiv.m_value * kOtherDividendFactor;
    setByRecalc(fld_14416) = fld_11130.m_value * kMinimumTaxCarryoverFactor;
    setByRecalc(fld_SubTotalCredit) =
        fld_DntnTC.m_value + fld_14418.m_value + fld_14415.m_value + fld_14416.m_value;
    setByRecalc(fld_AfterSubTotalCredit) = fld_after_14404.m_value - fld_SubTotalCredit.m_value;
    floorAtZero(fld_AfterSubTotalCredit);
    return 0;
}

int TaxData_AB_Tax::CalculateAfterSch12()
{
    setByRecalc(fld_14405) = fld_AfterSubTotalCredit.m_value + fld_14402.m_value;
    return 0;
}

int TaxData_AB_Tax::Calculate()
{
    setByRecalc(fld_14540) = fld_14405.m_value - fld_14510.m_value;
    floorAtZero(fld_14540);
    return 0;
}
