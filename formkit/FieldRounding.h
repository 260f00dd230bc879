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

// Whole dollars, half away from zero, as a double with no range limit: 0 for an amount of 0.009 or
// less in absolute value (and for a value that is not a number); an infinite amount stays infinite.
FORMKIT_EXPORT double RoundToWholeDollars(double amount);

// The quotient, or the fallback when the divisor's absolute value is below 0.009.
FORMKIT_EXPORT double div(double dividend, double divisor, double fallback);
