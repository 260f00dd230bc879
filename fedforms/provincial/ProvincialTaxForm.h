#pragma once

#include "fedforms_global.h"

#include "Fields.h"
#include "TaxDataBase01.h"
#include "TaxStairs.h"

#include <array>

// The base of a provincial or territorial tax form of a plug-in: a trust form (the five trust
// fields first) that the province's manager makes, calculates and frees, with the helpers every
// province's calculation shares.
//
// A return holds at most the one tax form of the trust's province that its manager calculates. A
// form of another province (the trust moved, or the form was added by mistake) is left as last
// calculated: its manager marks it as not used, and then it files no line.
class FEDFORMS_EXPORT CProvincialTaxForm : public CTaxDataBase01
{
public:
    explicit CProvincialTaxForm(ENUMTYPE_FORM formId);
    ~CProvincialTaxForm() override;

    // True while the form is not of the trust's province.
    bool shouldSkipWriteNetfile() override;

    // Set by the manager at each recalculation: the trust resides in the form's province.
    bool m_usedForTrustProvince = true;

    // One column of a bracket chart: line 2 (the income), line 4 (the income over the bracket's
    // threshold), line 6 (that times the bracket's rate) and line 8 (plus the bracket's base tax).
    struct BracketColumn {
        CFloatField *income;
        CFloatField *excess;
        CFloatField *tax;
        CFloatField *total;
    };

    // Sets every line of every column to 0, column by column.
    template <std::size_t N>
    static void clearBracketColumns(std::array<BracketColumn, N> const &columns)
    {
        clearBracketColumns(columns.data(), int(N));
    }
    static void clearBracketColumns(BracketColumn const *columns, int count);

    // The graduated tax on the income from the bracket table, unrounded. The column of the
    // income's bracket (column k for level k: an income exactly on a threshold stays in the lower
    // bracket, 0 and below in the first) gets its four lines, each rounded to cents; the other
    // columns are left as they are.
    template <std::size_t N>
    static double fillBracketColumn(STRUCT_TAX_STAIRS_JURISDICTION const &stairs, double income,
                                    std::array<BracketColumn, N> const &columns)
    {
        return fillBracketColumn(stairs, income, columns.data(), int(N));
    }
    static double fillBracketColumn(STRUCT_TAX_STAIRS_JURISDICTION const &stairs, double income,
                                    BracketColumn const *columns, int count);

    // Step 1 of a province's form, the tax on taxable income (`income`, line 1): a graduated rate
    // estate or qualified disability trust pays the tax of the bracket chart, which fills the
    // column of its bracket (`bracketTax`, the form's _privCalcTaxRaw); any other trust the flat rate
    // on the whole income, shown beside a copy of it. Every column is cleared first; `tax` gets
    // the result unrounded.
    template <std::size_t N, class BracketTax>
    void calculateTaxOnIncome(std::array<BracketColumn, N> const &columns, BracketTax bracketTax,
                              CFloatField const &income, CFloatField &flatIncome, CFloatField &flatTax,
                              double flatRate, CFloatField &tax)
    {
        clearBracketColumns(columns);
        setByRecalc(flatIncome).m_value = 0.0;
        if (m_isGREorQDT) {
            setByRecalc(flatTax).m_value = 0.0;
            setByRecalc(tax).m_value = bracketTax();
        } else {
            setByRecalc(flatIncome).m_value = income.m_value;
            setByRecalc(flatTax) = income.m_value * flatRate;
            setByRecalc(tax).m_value = flatTax.m_value;
        }
    }

    // Step 2 at two rates, lines 10 to 12: the first $200 of the donations or less (copied) at the
    // low rate (line 10), the remainder at the high rate (line 11), and their sum, the donations
    // and gifts tax credit. Donations below 0, as Schedule 11A may give them, are taken as they
    // are on line 10 and leave no remainder.
    struct DonationLines {
        CFloatField *donations;
        CFloatField *first200;
        CFloatField *line10;
        CFloatField *remainder;
        CFloatField *line11;
        CFloatField *credit;
    };
    static constexpr double kFirstDonations = 200.0;
    static void calculateDonationsCredit(DonationLines const &lines, double lowRate, double highRate);

    // Step 3 from line 15 to line 21: line 15 (the tax on taxable income, line 13, plus the
    // recovery tax, line 14), line 16 (the donations and gifts tax credit of line 12, copied),
    // lines 17 to 19 (the eligible and other dividends and the minimum tax carryover, each times
    // its factor), line 20 (lines 16 to 19) and line 21 (line 15 less line 20, not below 0).
    struct CreditLines {
        CFloatField *tax;
        CFloatField *recoveryTax;
        CFloatField *taxWithRecovery;
        CFloatField *donationsCredit;
        CFloatField *donationsCreditCopy;
        CFloatField *eligibleDividends;
        CFloatField *eligibleDividendCredit;
        CFloatField *otherDividends;
        CFloatField *otherDividendCredit;
        CFloatField *minimumTaxCarryover;
        CFloatField *minimumTaxCarryoverCredit;
        CFloatField *totalCredits;
        CFloatField *taxAfterCredits;
    };
    struct CreditFactors {
        double eligibleDividends;
        double otherDividends;
        double minimumTaxCarryover;
    };
    static void calculateCreditsToLine21(CreditLines const &lines, CreditFactors const &factors);

    // One tier of a political contribution tax credit chart: the part of the contributions above
    // `from`, at `rate`, on top of `creditBase`.
    struct ContributionTier {
        double from;
        double rate;
        double creditBase;
    };

    // The political contribution tax credit chart, one column per tier, each line stored
    // unrounded: line 1 the contributions, line 3 the part above the tier's start, line 5 that at
    // the tier's rate, line 7 plus the tier's credit base. The contributions fill the column of their
    // tier (a tier runs up to the next one's start, the last up to `limit`; the first takes 0 and
    // less), every other column is 0; above `limit` every column is 0 and the credit is
    // `maximumCredit`. Returns the credit, unrounded.
    template <std::size_t N>
    static double fillContributionChart(double contributions, std::array<ContributionTier, N> const &tiers,
                                        double limit, double maximumCredit,
                                        std::array<BracketColumn, N> const &columns)
    {
        return fillContributionChart(contributions, tiers.data(), limit, maximumCredit, columns.data(), int(N));
    }
    static double fillContributionChart(double contributions, ContributionTier const *tiers, double limit,
                                        double maximumCredit, BracketColumn const *columns, int count);

    // The bracket (0 for the first) of an income: the number of thresholds after the first that
    // lie below it.
    static int bracketOf(STRUCT_TAX_STAIRS_JURISDICTION const &stairs, double income);

    // Replaces an amount below 0 by 0.
    static void floorAtZero(CFloatField &line);
};
