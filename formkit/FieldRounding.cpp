/*
 * Rounds amounts to a set number of decimals and divides them with a guard for tiny divisors.
 * RoundFloatAtDecision tries the cheap exits first, then splits off the millions, shifts the
 * remainder by about half a unit and cuts it through a 64-bit integer. Nothing is kept between
 * calls.
 */
#include "FieldRounding.h"

#include <QtGlobal>

#include <cmath>

namespace {

// From 2^52 on a double holds no fraction, so rounding leaves it as it is. Below that bound every
// intermediate value fits a 64-bit integer.
constexpr double kNoFractionBound = 4503599627370496.0;

struct RoundingScale {
    double factor;
    double upOnPositive;
    double downOnOther;
};

RoundingScale scaleFor(int decimals)
{
    switch (decimals) {
    case 2:
        return {100.0, 0.005001, 0.005};
    case 5:
        return {100000.0, 5.001e-6, 5e-6};
    case 6:
        return {1000000.0, 5.001e-7, 5e-7};
    default:
        return {10000.0, 0.00005001, 0.00005};
    }
}

} // namespace

double RoundFloatAtDecision(double value, int decimals)
{
    double rounded = 0.0;
    if ((decimals == 2 && amountAlreadyRounded(value, 100.0, rounded))
        || (decimals == 4 && amountAlreadyRounded(value, 10000.0, rounded)))
        return rounded;
    // The negated test also catches NaN, whose cast to qint64 below would be undefined.
    if (!(std::fabs(value) < kNoFractionBound))
        return value; // no fraction left, or not a number
    if (decimals == 0) {
        double const shifted = value > 0 ? value + 0.5 : value - 0.5;
        return static_cast<double>(static_cast<qint64>(shifted));
    }
    // At two decimals 1234567.891 leaves 234567.891, shifted to 234567.896001, cut to 23456789
    // hundredths, giving 1234567.89.
    double const millions = static_cast<double>(static_cast<qint64>(value / 1000000.0)) * 1000000.0;
    double const remainder = value - millions;
    RoundingScale const scale = scaleFor(decimals);
    double const shifted =
        remainder > 0 ? remainder + scale.upOnPositive : remainder - scale.downOnOther;
    qint64 const kept = static_cast<qint64>(shifted * scale.factor);
    return millions + static_cast<double>(kept) / scale.factor;
}

double RoundToWholeDollars(double amount)
{
    if (!(std::fabs(amount) > kAmountZeroTolerance))
        return 0.0;
    // The shift follows the sign: -2.5 becomes -3.0, 2.4 becomes 2.9 and is cut to 2.
    return std::trunc(amount < 0 ? amount - 0.5 : amount + 0.5);
}

double div(double dividend, double divisor, double fallback)
{
    if (std::fabs(divisor) < kAmountZeroTolerance)
        return fallback;
    return dividend / divisor;
}
