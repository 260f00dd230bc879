#include "TaxData_ON_Tax.h"

double TaxData_ON_Tax::_privCalcTaxRaw()
{
    return fillBracketColumn(m_taxStairs, fld_taxinc.m_value, bracketColumns());
}

int TaxData_ON_Tax::CalculateStep1()
{
    calculateTaxOnIncome(bracketColumns(), [this]() { return _privCalcTaxRaw(); }, fld_taxinc, fld_line1, fld_line9,
                         kFlatRate, fld_13401);
    return 0;
}

int TaxData_ON_Tax::CalculateB4FFT()
{
    CalculateStep1();

    // Step 2: donations and gifts tax credit.
    setByRecalc(fld_First200).m_value = kFirstDonations;
    // Below $200 the 200 just stored is replaced by the actual donations, so $100 earns 5.05; from
    // $200 up the credit is the constant 10.10.
    if (fld_13412.m_value < kFirstDonations) {
        fld_First200.m_value = fld_13412.m_value;
        setByRecalc(fld_Line10) = fld_13412.m_value * kDonationLowRate;
    } else {
        setByRecalc(fld_Line10) = kDonationFirst200Credit;
    }
    if (m_isGREorQDT) {
        setByRecalc(fld_Remainder1).m_value = m_donationsOver200;
        setByRecalc(fld_Line11) = m_donationsOver200 * kDonationHighRateGRE;
        setByRecalc(fld_Remainder2).m_value = 0.0;
        setByRecalc(fld_Line12).m_value = 0.0;
    } else {
        setByRecalc(fld_Remainder1).m_value = 0.0;
        setByRecalc(fld_Line11).m_value = 0.0;
        setByRecalc(fld_Remainder2).m_value = m_donationsOver200;
        setByRecalc(fld_Line12) = m_donationsOver200 * kDonationHighRateOther;
    }
    setByRecalc(fld_13414) = fld_Line10.m_value + fld_Line11.m_value + fld_Line12.m_value;

    // Step 3 to line 19.
    setByRecalc(fld_after_13404) = fld_13401.m_value + fld_13404.m_value;
    setByRecalc(fld_DntnTC).m_value = fld_13414.m_value;
    setByRecalc(fld_after_DntnTC) = fld_after_13404.m_value - fld_DntnTC.m_value;
    // A donation credit larger than the tax is lost here rather than carried into the later lines
    // as a negative amount.
    floorAtZero(fld_after_DntnTC);
    setByRecalc(fld_line19).m_value = fld_after_DntnTC.m_value;

    // Chart 1: dividend tax credit.
    setByRecalc(fld_13418) = fld_EglbDiv.m_value * kEligibleDividendFactor;
    setByRecalc(fld_13415) = fld_NonEglbDiv.m_value * kOtherDividendFactor;
    setByRecalc(fld_DivCredit) = fld_13418.m_value + fld_13415.m_value;

    // Lines 20 to 24: the minimum tax carryover, at most the tax left after the dividend credit.
    setByRecalc(fld_line20).m_value = fld_DivCredit.m_value;
    setByRecalc(fld_line21) = fld_line19.m_value - fld_line20.m_value;
    floorAtZero(fld_line21);
    setByRecalc(fld_13419) = fld_11130.m_value * kMinimumTaxRate;
    setByRecalc(fld_13416).m_value = fld_line21.m_value > fld_13419.m_value ? fld_13419.m_value : fld_line21.m_value;
    setByRecalc(fld_13405) = fld_after_DntnTC.m_value - fld_13416.m_value;

    // Lines 25 to 27: the surtax, of graduated rate estates and qualified disability trusts only
    // (the flat rate of the others includes it).
    if (m_isGREorQDT) {
        setByRecalc(fld_line25) = (fld_13405.m_value - kSurtaxThreshold1) * kSurtaxRate1;
        floorAtZero(fld_line25);
        setByRecalc(fld_b4_13410) = (fld_13405.m_value - kSurtaxThreshold2) * kSurtaxRate2;
        floorAtZero(fld_b4_13410);
        setByRecalc(fld_13410) = fld_b4_13410.m_value + fld_line25.m_value;
    } else {
        setByRecalc(fld_line25).m_value = 0.0;
        setByRecalc(fld_b4_13410).m_value = 0.0;
        setByRecalc(fld_13410).m_value = 0.0;
    }

    // Lines 28 to 30.
    setByRecalc(fld_after_13410) = fld_13410.m_value + fld_13405.m_value;
    setByRecalc(fld_line29).m_value = fld_DivCredit.m_value;
    setByRecalc(fld_line30) = fld_after_13410.m_value - fld_line29.m_value;
    floorAtZero(fld_line30);
    setByRecalc(fld_line30_1).m_value = fld_line30.m_value;
    return 0;
}

int TaxData_ON_Tax::CalculateChart2(bool subjectToMinTax)
{
    m_subjectToMinTax = subjectToMinTax;

    // Line 38.
    if (subjectToMinTax) {
        setByRecalc(fld_BasicAddTax) = fld_Line48Sch12.m_value * kMinimumTaxRate;
    } else {
        // Clears the Schedule 12 amount the manager copies in before this call, so the chart shows
        // none for a trust not subject to minimum tax.
        setByRecalc(fld_Line48Sch12).m_value = 0.0;
        setByRecalc(fld_BasicAddTax) = 0.0;
    }
    // Line 39: the surtax on the additional tax, of trusts other than GRE and QDT.
    if (m_isGREorQDT) {
        setByRecalc(fld_BasicAddTax_1).m_value = 0.0;
        setByRecalc(fld_SurAddTax).m_value = 0.0;
    } else {
        setByRecalc(fld_BasicAddTax_1).m_value = fld_BasicAddTax.m_value;
        setByRecalc(fld_SurAddTax) = fld_BasicAddTax.m_value * kSurtaxOnAdditionalTax;
    }
    // Lines 40 to 46: the surtax on line 24 plus the additional tax.
    setByRecalc(fld_Line38_2).m_value = fld_BasicAddTax.m_value;
    setByRecalc(fld_Line24_2).m_value = fld_13405.m_value;
    setByRecalc(fld_Line42) = fld_Line38_2.m_value + fld_Line24_2.m_value;
    setByRecalc(fld_Line42_1).m_value = fld_Line42.m_value;
    setByRecalc(fld_Line43) = (fld_Line42.m_value - kSurtaxThreshold1) * kSurtaxRate1;
    floorAtZero(fld_Line43);
    setByRecalc(fld_Line42_2).m_value = fld_Line42.m_value;
    setByRecalc(fld_Line44) = (fld_Line42.m_value - kSurtaxThreshold2) * kSurtaxRate2;
    floorAtZero(fld_Line44);
    setByRecalc(fld_Line45) = fld_Line44.m_value + fld_Line43.m_value;
    setByRecalc(fld_Line46).m_value = fld_13410.m_value;
    // Line 47: the surtax the additional tax adds, of GRE and QDT.
    if (m_isGREorQDT) {
        setByRecalc(fld_Line47) = fld_Line45.m_value - fld_Line46.m_value;
        floorAtZero(fld_Line47);
    } else {
        setByRecalc(fld_Line47) = 0.0;
    }
    // Line 48.
    if (subjectToMinTax)
        setByRecalc(fld_Line48) = fld_BasicAddTax.m_value + fld_SurAddTax.m_value + fld_Line47.m_value;
    else
        setByRecalc(fld_Line48).m_value = 0.0;
    return 0;
}

int TaxData_ON_Tax::CalculateAfterChart2()
{
    setByRecalc(fld_13402).m_value = fld_Line48.m_value;
    setByRecalc(fld_after_13402) = fld_13402.m_value + fld_line30.m_value;
    return 0;
}

int TaxData_ON_Tax::Calculate()
{
    setByRecalc(fld_13460) = fld_after_13402.m_value - fld_13430.m_value;
    floorAtZero(fld_13460);
    return 0;
}
