/*
 * Works out the capital gains refund of Form T184 in two calls, CalculateFed for Section 1 and
 * then CalculateProv for the provincial sections and the total. The second call needs the first,
 * because the provincial refunds start from lines it leaves in the form's fields, such as the
 * federal refund, the redemption amounts and the designated gains. CalculateProv also runs the
 * Ontario, Manitoba and Alberta sections, which clear themselves for a trust of another province,
 * and adds a single provincial refund to the federal one. Amounts pass between steps through the
 * fields, so cents rounded by set carry forward.
 */
#include "t184/TaxData_T184.h"

#include "FieldRounding.h"

#include <cmath>
#include <iterator>

namespace {

// Amounts held to the cent differ by at least 0.01, so a gap below 0.009 is only floating-point
// noise: 100.00 and 99.99 still count as different.
constexpr double kZeroTolerance = 0.009;

// Section 2 rates in percent by province id (0 to 13): the province's top rate on income over
// 33% of the federal rate. Ontario, Manitoba and Alberta work out their refunds in Sections 3 to 5;
// Quebec and a trust without a province have none.
constexpr double kProvincialRates[] = {
    0.0,   // no province
    0.0,   // Alberta, Section 5
    62.12, // British Columbia
    0.0,   // Manitoba, Section 4
    57.0,  // New Brunswick
    58.0,  // Newfoundland and Labrador
    57.5,  // Nova Scotia
    42.58, // Northwest Territories
    34.85, // Nunavut
    0.0,   // Ontario, Section 3
    57.5,  // Prince Edward Island
    0.0,   // Quebec
    43.94, // Saskatchewan
    42.67, // Yukon
};

// The three ways a step stores a line, each marking it as worked out: set rounds to cents, copy
// keeps the amount as it is, clear stores exactly 0.
void set(CFloatField &line, double amount)
{
    setByRecalc(line) = amount;
}

void copy(CFloatField &line, double amount)
{
    setByRecalc(line).m_value = amount;
}

void clear(CFloatField &line)
{
    setByRecalc(line).m_value = 0.0;
}

double lesser(double a, double b)
{
    return a > b ? b : a;
}

double least(double a, double b, double c)
{
    return lesser(lesser(a, b), c);
}

} // namespace

// The province id is the index, so the table rows must keep the order of the ids. An id outside
// the table gets a rate of 0, hence no Section 2 refund, instead of a read past the array.
double TaxData_T184::provincialRate(int province)
{
    if (province < 0 || province >= int(std::size(kProvincialRates)))
        return 0.0;
    return kProvincialRates[province];
}

// Builds the refundable tax on hand, grosses it up, takes the share that redemptions bear and
// limits the refund to the tax on hand. Each stage reads fields stored by the one before, so the
// order of the steps matters.
int TaxData_T184::CalculateFed()
{
    // Lines a to c and the refundable capital gains tax on hand (lines 1 to 6)
    set(fld_lineA, kFederalRate * fld_TaxableIncome.m_value);
    set(fld_lineB, kFederalRate * fld_84000.m_value);
    // The smallest of the three limits counts: 500, 420 and 460 give 420.
    copy(fld_84002, least(fld_lineA.m_value, fld_lineB.m_value, fld_LineC.m_value));
    set(fld_after84002, fld_84002.m_value + fld_84001.m_value);
    set(fld_84005, fld_after84002.m_value - fld_84004.m_value);
    // A negative balance leaves nothing to refund, so both the balance and its gross-up become 0.
    // Otherwise the tax is divided by the refund rate in percent to get back the gains it stands
    // for.
    if (fld_84005.m_value < 0.0) {
        clear(fld_84005);
        set(fld_after84005, 0.0);
    } else {
        set(fld_after84005, fld_84005.m_value * 100.0 / kFederalRefundRatePercent);
    }

    // Lines 7 to 18: the share of the trust's net assets paid out on redemptions
    set(fld_after84008, fld_84007.m_value + fld_84008.m_value);
    set(fld_after84011, fld_84010.m_value + fld_84011.m_value);
    set(fld_federalCCSubtotal, fld_after84008.m_value - fld_after84011.m_value);
    // Stopped at 0 before the gross-up is added, so that a shortfall here cannot eat into
    // fld_after84005.
    if (fld_federalCCSubtotal.m_value < 0.0)
        clear(fld_federalCCSubtotal);
    set(fld_federalCCNetTotal, fld_federalCCSubtotal.m_value + fld_after84005.m_value);
    set(fld_netTotalByUnits, fld_federalCCNetTotal.m_value * fld_84015.m_value);
    set(fld_netTotalByMarket, fld_84007.m_value + fld_84015.m_value);
    set(fld_CCSubtotal, div(fld_netTotalByUnits.m_value, fld_netTotalByMarket.m_value, 0.0));

    // Lines 19 to 22. Line 20 stops at 0: gains designated above the redemptions give no refund,
    // and never a negative one that would lower the trust's other credits.
    set(fld_CCDesignatedAmt, 2.0 * fld_84021.m_value);
    set(fld_84045, fld_CCSubtotal.m_value - fld_CCDesignatedAmt.m_value);
    // With 1,000 in fld_CCSubtotal and 600 in fld_84021, the designated amount is 1,200 and the
    // difference of -200 becomes 0.
    if (fld_84045.m_value < 0.0)
        clear(fld_84045);
    copy(fld_84045_1, fld_84045.m_value);
    set(fld_84045Rated, fld_84045.m_value * kFederalRefundRate);
    // The refund never exceeds the tax on hand: with 300 on hand and 450 at the refund rate, it is
    // 300.
    copy(fld_84050, lesser(fld_84005.m_value, fld_84045Rated.m_value));
    copy(fld_84050_1, fld_84050.m_value);
    return 0;
}

// Needs the results of CalculateFed for the same data. Works out Section 2 and the three
// provincial sections, then carries the one that applies into the total.
int TaxData_T184::CalculateProv()
{
    // The rate is a percentage, hence the division by 100 below: a federal refund of 1,000 in New
    // Brunswick (57.0) gives 570.
    const double rate = provincialRate(m_province);
    copy(fld_provRate, rate);
    set(fld_84051, rate * fld_84050.m_value / 100.0);

    // All three run whatever the province, so that a change of province wipes the figures of the
    // old one. They must come before the switch, which reads their results.
    CalculateProv_ON();
    CalculateProv_MB();
    CalculateProv_AB();

    copy(fld_federalCCRefund, fld_84050.m_value);
    // The four provincial lines start at 0 and the switch fills one, so the sum below cannot count
    // two provinces.
    clear(fld_federalCCRefundProvs);
    clear(fld_From84115);
    clear(fld_From84307);
    clear(fld_From84203);
    switch (m_province) {
    case PROV_ON:
        copy(fld_From84115, fld_84115.m_value);
        break;
    case PROV_MB:
        copy(fld_From84307, fld_84307.m_value);
        break;
    case PROV_AB:
        copy(fld_From84203, fld_84203.m_value);
        break;
    // Also reached where the table rate is 0, as for Quebec; fld_84051 is then 0 and the total is
    // the federal refund alone.
    default:
        copy(fld_federalCCRefundProvs, fld_84051.m_value);
        break;
    }
    set(fld_totalCCRefund, fld_federalCCRefund.m_value + fld_federalCCRefundProvs.m_value
                               + fld_From84115.m_value + fld_From84307.m_value + fld_From84203.m_value);
    return 0;
}

int TaxData_T184::CalculateProv_ON()
{
    // The list also holds lines this method only reads, such as fld_84102 and fld_84120, so their
    // amounts are lost once the province is not Ontario. A line added to the section belongs here
    // too.
    if (m_province != PROV_ON) {
        for (CFloatField *line :
             {&fld_ONtaxableIncome, &fld_ONtaxableIncomeRated, &fld_F84000, &fld_ONtaxedCCRated, &fld_ONTaxPayable,
              &fld_84100, &fld_84102, &fld_84103, &fld_after84103, &fld_84104, &fld_ONbasicTax, &fld_84105,
              &fld_F84045, &fld_ON84045Rated, &fld_84107, &fld_ONtemp84105, &fld_ONtemp84007, &fld_84116,
              &fld_after84116, &fld_84117, &fld_84120, &fld_ONCCRefund96_99, &fld_ONCCRefund00_08,
              &fld_ONCCRefund09_15, &fld_84122, &fld_ONSurtax00_08, &fld_ONSurtax09_15, &fld_ONSurtax16_21,
              &fld_84124, &fld_after84124, &fld_84126, &fld_84115})
            clear(*line);
        return 0;
    }

    // Lines 1 to 7
    copy(fld_ONtaxableIncome, fld_TaxableIncome.m_value);
    set(fld_ONtaxableIncomeRated, fld_TaxableIncome.m_value * kOntarioRate);
    copy(fld_F84000, fld_84000.m_value);
    set(fld_ONtaxedCCRated, kOntarioRate * fld_84000.m_value);
    copy(fld_84100, least(fld_ONtaxableIncomeRated.m_value, fld_ONtaxedCCRated.m_value, fld_ONTaxPayable.m_value));
    set(fld_after84103, fld_84102.m_value - fld_84103.m_value);
    set(fld_ONbasicTax, fld_after84103.m_value - fld_84104.m_value);
    set(fld_84105, fld_84100.m_value + fld_ONbasicTax.m_value);
    copy(fld_F84045, fld_84045.m_value);
    set(fld_ON84045Rated, fld_84045.m_value * kOntarioRefundRate);
    copy(fld_84107, lesser(fld_84105.m_value, fld_ON84045Rated.m_value));

    // Lines 8 to 17, the additional refund, only while lines 5 and 22 of Section 1 agree.
    if (std::fabs(fld_84005.m_value - fld_84050.m_value) < kZeroTolerance) {
        // Agreement means the federal refund used up the tax on hand, as fld_84050 is the lesser
        // of fld_84005 and the rated redemptions.
        copy(fld_ONtemp84105, fld_84105.m_value);
        set(fld_ONtemp84007, fld_84107.m_value);
        set(fld_after84116, fld_ONtemp84007.m_value + fld_84116.m_value);
        set(fld_84117, fld_ONtemp84105.m_value - fld_after84116.m_value);
        // Basic tax left after the refunds already counted: 900 less 600 and 100 leaves 200, while
        // 900 less 600 and 400 gives -100 and becomes 0.
        if (fld_84117.m_value < 0.0)
            clear(fld_84117);
        set(fld_84122, fld_ONCCRefund96_99.m_value + fld_ONCCRefund00_08.m_value + fld_ONCCRefund09_15.m_value);
        set(fld_84124, fld_ONSurtax00_08.m_value + fld_ONSurtax09_15.m_value + fld_ONSurtax16_21.m_value);
        set(fld_after84124, fld_84122.m_value + fld_84124.m_value);
        set(fld_84126, fld_84120.m_value - fld_after84124.m_value);
        // Held at 0 so that earlier refunds above fld_84120 cannot reduce the other two parts of
        // fld_84115.
        if (fld_84126.m_value < 0.0)
            clear(fld_84126);
        set(fld_84115, (fld_84107.m_value + fld_84117.m_value) + fld_84126.m_value);
    } else {
        // Only results of the branch above are cleared; the amounts it reads, such as fld_84116,
        // stay for a later run. The refund is then the basic one alone.
        for (CFloatField *line : {&fld_ONtemp84105, &fld_ONtemp84007, &fld_after84116, &fld_84117, &fld_84122,
                                  &fld_84124, &fld_after84124, &fld_84126})
            clear(*line);
        set(fld_84115, fld_84107.m_value);
    }
    return 0;
}

int TaxData_T184::CalculateProv_MB()
{
    // As for Ontario, this also clears lines that are only read here, such as fld_MBTaxPayable and
    // the two LastY amounts.
    if (m_province != PROV_MB) {
        for (CFloatField *line :
             {&fld_MBTaxableIncome, &fld_MBTaxedCapGain, &fld_MBAmtAorB, &fld_MBLine1, &fld_MBTaxPayable, &fld_84403,
              &fld_84404, &fld_after84404, &fld_MBLine8LastY, &fld_MBLine11LastY, &fld_84408, &fld_MBLine9,
              &fld_FedCapRedemption_MB, &fld_MBCapRedemption, &fld_84307})
            clear(*line);
        return 0;
    }

    copy(fld_MBTaxableIncome, fld_TaxableIncome.m_value);
    copy(fld_MBTaxedCapGain, fld_84000.m_value);
    // Manitoba picks the smaller base first and applies the rate once; the tax payable comes in as
    // a limit on the next step.
    const double lesserAorB = lesser(fld_TaxableIncome.m_value, fld_84000.m_value);
    copy(fld_MBAmtAorB, lesserAorB);
    set(fld_MBLine1, lesserAorB * kManitobaRate);
    copy(fld_84403, lesser(fld_MBLine1.m_value, fld_MBTaxPayable.m_value));
    set(fld_after84404, fld_84403.m_value + fld_84404.m_value);
    set(fld_84408, fld_MBLine8LastY.m_value + fld_MBLine11LastY.m_value);
    set(fld_MBLine9, fld_after84404.m_value - fld_84408.m_value);
    // With 500 and 200 less 800, the result of -100 becomes 0. Left negative, it would win the
    // comparison for fld_84307 and lower the total refund.
    if (fld_MBLine9.m_value < 0.0)
        clear(fld_MBLine9);
    copy(fld_FedCapRedemption_MB, fld_84045.m_value);
    set(fld_MBCapRedemption, fld_84045.m_value * kManitobaRefundRate);
    copy(fld_84307, lesser(fld_MBLine9.m_value, fld_MBCapRedemption.m_value));
    return 0;
}

int TaxData_T184::CalculateProv_AB()
{
    // Lines that are only read here, fld_84204, fld_ABTaxPayable and fld_84209, are cleared as
    // well.
    if (m_province != PROV_AB) {
        for (CFloatField *line :
             {&fld_84204, &fld_TaxableIncome_AB, &fld_ABLine2, &fld_F84000_AB, &fld_ABLine3, &fld_ABTaxPayable,
              &fld_84205, &fld_after84205, &fld_84209, &fld_84210, &fld_ABLine8, &fld_ABLine9,
              &fld_FederalCCSubtotal_AB, &fld_84211, &fld_FedLine15, &fld_ABLine12, &fld_FedLine17, &fld_ABLine14,
              &fld_ABAmtDesignated, &fld_ABLine16, &fld_84218, &fld_84203})
            clear(*line);
        return 0;
    }

    // Lines 1 to 9: the refundable Alberta tax on hand, grossed up at the refund rate
    copy(fld_TaxableIncome_AB, fld_TaxableIncome.m_value);
    set(fld_ABLine2, fld_TaxableIncome.m_value * kAlbertaRate);
    copy(fld_F84000_AB, fld_84000.m_value);
    set(fld_ABLine3, fld_84000.m_value * kAlbertaRate);
    copy(fld_84205, least(fld_ABLine2.m_value, fld_ABLine3.m_value, fld_ABTaxPayable.m_value));
    set(fld_after84205, fld_84205.m_value + fld_84204.m_value);
    set(fld_84210, fld_after84205.m_value - fld_84209.m_value);
    // Mirrors the federal step, but with Alberta's own balance and refund rate.
    if (fld_84210.m_value < 0.0) {
        clear(fld_84210);
        clear(fld_ABLine8);
        set(fld_ABLine9, 0.0);
    } else {
        copy(fld_ABLine8, fld_84210.m_value);
        set(fld_ABLine9, fld_84210.m_value * 100.0 / kAlbertaRefundRatePercent);
    }

    // Lines 10 to 19: the share paid out on redemptions, as in Section 1
    copy(fld_FederalCCSubtotal_AB, fld_federalCCSubtotal.m_value);
    set(fld_84211, fld_federalCCSubtotal.m_value + fld_ABLine9.m_value);
    copy(fld_FedLine15, fld_84015.m_value);
    set(fld_ABLine12, fld_FedLine15.m_value * fld_84211.m_value);
    // The divisor is the Section 1 total of fld_84007 and fld_84015. With 300,000 and 100,000
    // there, and 50,000 in fld_84211, the share is 100,000 × 50,000 / 400,000 = 12,500.
    copy(fld_FedLine17, fld_netTotalByMarket.m_value);
    set(fld_ABLine14, div(fld_ABLine12.m_value, fld_netTotalByMarket.m_value, 0.0));
    copy(fld_ABAmtDesignated, fld_CCDesignatedAmt.m_value);
    set(fld_ABLine16, fld_ABLine14.m_value - fld_ABAmtDesignated.m_value);
    // Designated gains above the share give no refund, not a negative one.
    if (fld_ABLine16.m_value < 0.0) {
        clear(fld_ABLine16);
        set(fld_84218, 0.0);
    } else {
        set(fld_84218, fld_ABLine16.m_value * kAlbertaRefundRate);
    }
    // The limit is the tax itself, fld_84210, and not its gross-up in fld_ABLine9.
    copy(fld_84203, lesser(fld_84210.m_value, fld_84218.m_value));
    return 0;
}
