#pragma once

#include "formkit_global.h"

// An amount closer to zero than this counts as zero, and two amounts closer than this are equal.
constexpr double kAmountZeroTolerance = 0.009;

// Rounds to the given number of decimals, half away from zero. Supported are 0, 2, 4, 5 and 6
// decimals; any other count rounds to four. The whole millions are split off before scaling, and
// a positive remainder gets slightly more than half a unit (0.005001 at two decimals) so that
// values such as 1.005, stored just below their decimal value, still round up; a remainder of
// zero or less loses exactly half a unit before the cut.
FORMKIT_EXPORT double RoundFloatAtDecision(double value, int decimals);

// An amount below a million already at the decimals the factor gives (100 for two, 10,000 for
// four): its scaled value is whole and gives the amount back, so rounding keeps it as it is (within
// a million, the errors of its sums stay far below the half unit the rounding adds). Sets the
// rounded amount (+0 for -0) and returns true; false for any other amount.
inline bool amountAlreadyRounded(double value, double factor, double &rounded)
{
    if (!(value < 1000000.0 && value > -1000000.0))
        return false;
    double const scaled = value * factor;
    double const whole = static_cast<double>(static_cast<long long>(scaled));
    if (whole != scaled)
        return false;
    rounded = whole / factor;
    return rounded == value;
}

// RoundFloatAtDecision at two or four decimals, with the amounts already rounded kept inline: the
// amount assignments of the fields store through these on every calculation.
inline double RoundToCents(double value)
{
    double rounded;
    return amountAlreadyRounded(value, 100.0, rounded) ? rounded : RoundFloatAtDecision(value, 2);
}

inline double RoundToFourDecimals(double value)
{
    double rounded;
    return amountAlreadyRounded(value, 10000.0, rounded) ? rounded : RoundFloatAtDecision(value, 4);
}

// Whole dollars, half away from zero, as a double with no range limit: 0 for an amount of 0.009 or
// less in absolute value (and for a value that is not a number); an infinite amount stays infinite.
FORMKIT_EXPORT double RoundToWholeDollars(double amount);

// The quotient, or the fallback when the divisor's absolute value is below 0.009.
FORMKIT_EXPORT double div(double dividend, double divisor, double fallback);
