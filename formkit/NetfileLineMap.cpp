#include "NetfileLineMap.h"

#include "DateUtils.h"
#include "FieldRounding.h"

#include <climits>
#include <cmath>

namespace {

bool isStoiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads the leading integer of the key as std::stoi does; false when there
// is none or it lies outside the int range (where std::stoi would throw).
bool readLeadingInt(std::string const &key, long long &value)
{
    std::size_t pos = 0;
    while (pos < key.size() && isStoiSpace(key[pos]))
        ++pos;
    bool negative = false;
    if (pos < key.size() && (key[pos] == '+' || key[pos] == '-')) {
        negative = key[pos] == '-';
        ++pos;
    }
    std::size_t const firstDigit = pos;
    long long magnitude = 0;
    for (; pos < key.size() && key[pos] >= '0' && key[pos] <= '9'; ++pos) {
        magnitude = magnitude * 10 + (key[pos] - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (pos == firstDigit)
        return false;
    value = negative ? -magnitude : magnitude;
    return value >= INT_MIN && value <= INT_MAX;
}

// A millionth of a dollar away from zero: an amount held slightly below its decimal value (1.005,
// 2.9999999) still reaches the cent or dollar it stands for.
double movedAwayFromZero(double amount)
{
    return amount < 0 ? amount - 0.000001 : amount + 0.000001;
}

} // namespace

bool fPredicateStrNum::operator()(std::string const &left, std::string const &right) const
{
    long long leftValue = 0;
    long long rightValue = 0;
    bool const leftNumeric = readLeadingInt(left, leftValue);
    bool const rightNumeric = readLeadingInt(right, rightValue);
    if (leftNumeric && rightNumeric)
        return leftValue < rightValue;
    if (leftNumeric != rightNumeric)
        return leftNumeric;
    return left < right;
}

std::string netfileLineKey(int lineCode)
{
    return QStringLiteral("%1").arg(lineCode, 2, 10, QLatin1Char('0')).toUtf8().toStdString();
}

bool netfileWholeDollarText(double amount, CString &text)
{
    // Amounts at or below the zero tolerance give no line.
    double const whole = RoundToWholeDollars(amount);
    // Beyond the 64-bit range (or infinite) there is no whole number to write.
    if (whole == 0 || !(std::fabs(whole) < 9.2e18))
        return false;
    text = QString::number(static_cast<long long>(whole));
    return true;
}

bool netfileTwoDecimalText(double amount, CString &text)
{
    if (!(std::fabs(amount) > kAmountZeroTolerance) || !std::isfinite(amount))
        return false;
    text = QString::number(movedAwayFromZero(amount), 'f', 2);
    return true;
}

void setNetfileWholeDollarLine(NetfileLineMap &lines, int lineCode, double amount)
{
    CString text;
    if (netfileWholeDollarText(amount, text))
        lines[netfileLineKey(lineCode)] = text;
}

void setNetfileAlwaysPresentLine(NetfileLineMap &lines, int lineCode, double amount)
{
    CString text;
    if (!netfileWholeDollarText(amount, text))
        text = "1";
    lines[netfileLineKey(lineCode)] = text;
}

void setNetfileTwoDecimalLine(NetfileLineMap &lines, int lineCode, double amount)
{
    CString text;
    if (netfileTwoDecimalText(amount, text))
        lines[netfileLineKey(lineCode)] = text;
}

void setNetfileTruncatedDollarLine(NetfileLineMap &lines, int lineCode, double amount)
{
    if (!(std::fabs(amount) > 0.99999999) || !(std::fabs(amount) < 9.2e18))
        return;
    lines[netfileLineKey(lineCode)] = QString::number(static_cast<long long>(std::trunc(movedAwayFromZero(amount))));
}

CString netfileDateText(QDate const &date)
{
    CString text;
    FormatQDate(text, date, DATEFMT_YYYYMMDD);
    return text;
}

void setNetfileDateLine(NetfileLineMap &lines, int lineCode, QDate const &date)
{
    lines[netfileLineKey(lineCode)] = netfileDateText(date);
}
