#include "BodyText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace BodyText {

namespace {

void appendEscapedByte(std::string &out, char c)
{
    switch (c) {
    case '"': out += "&#34;"; break;
    case '&': out += "&#38;"; break;
    case '\'': out += "&#39;"; break;
    case '<': out += "&#60;"; break;
    case '>': out += "&#62;"; break;
    default: out += c; break;
    }
}

// Whether the decimal expansion of the value ends exactly one digit after the decimals kept, in
// a 5: its lowest set bit is worth 2^-(decimals + 1). Only then do rounding half to even (the
// standard library) and half away from zero (Qt) differ.
bool isTie(double value, int decimals)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t(1) << 52;
        exponent = biased - 1075;
    }
    if (mantissa == 0)
        return false;
    return exponent + __builtin_ctzll(mantissa) == -(decimals + 1);
}

// The fixed form of an amount of up to 6 decimals whose scaled magnitude stays below 2^40,
// written from its integer digits, when the digit after the last one kept is clearly not a tie:
// the product of the magnitude and the power of ten is then within 2^-13 of the exact one, and
// rounds as the exact one does. False, with nothing appended, for every other value.
// The same written backwards from `end` (room for 32 bytes before it): the start of the text, or
// null with nothing written.
char *formatFixedShort(char *end, double value, int decimals)
{
    static constexpr double kScales[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
    if (decimals > 6)
        return nullptr;
    const double scaled = std::fabs(value) * kScales[decimals];
    if (!(scaled < 1099511627776.0))
        return nullptr;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (fraction > 0.499 && fraction < 0.501)
        return nullptr;
    std::uint64_t digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    char *p = end;
    for (int i = 0; i < decimals; ++i) {
        *--p = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    if (decimals > 0)
        *--p = '.';
    do {
        *--p = static_cast<char>('0' + digits % 10);
        digits /= 10;
    } while (digits != 0);
    if (value < 0)
        *--p = '-';
    return p;
}

bool appendFixedShort(std::string &out, double value, int decimals)
{
    char buffer[32];
    char *const end = buffer + sizeof buffer;
    char const *start = formatFixedShort(end, value, decimals);
    if (!start)
        return false;
    out.append(start, static_cast<size_t>(end - start));
    return true;
}

} // namespace

void appendLatin1(std::string &out, char const *text, size_t length, bool escape)
{
    // The common text, plain ASCII with nothing to escape, goes in at once; without escaping,
    // eight bytes are looked at a time.
    size_t plain = 0;
    if (!escape) {
        for (; plain + 8 <= length; plain += 8) {
            std::uint64_t word;
            std::memcpy(&word, text + plain, sizeof word);
            if ((word & 0x8080808080808080ull) != 0)
                break;
        }
    }
    while (plain < length) {
        const auto c = static_cast<unsigned char>(text[plain]);
        if (c >= 0x80 || (escape && (c == '"' || c == '&' || c == '\'' || c == '<' || c == '>')))
            break;
        ++plain;
    }
    out.append(text, plain);
    for (size_t i = plain; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (escape)
                appendEscapedByte(out, static_cast<char>(c));
            else
                out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
}

void appendEscaped(std::string &out, QString const &text)
{
    const QChar *chars = text.constData();
    const int size = text.size();
    // Runs of plain characters gather in a buffer and go in at once.
    char plain[256];
    size_t gathered = 0;
    for (int i = 0; i < size; ++i) {
        const ushort unit = chars[i].unicode();
        if (unit >= 0x80) {
            out.append(plain, gathered);
            // The rest through Qt's own encoder, which decides what becomes of a lone surrogate.
            const QByteArray rest = QStringView(text).mid(i).toUtf8();
            for (char c : rest)
                appendEscapedByte(out, c);
            return;
        }
        const char c = static_cast<char>(unit);
        if (c == '"' || c == '&' || c == '\'' || c == '<' || c == '>') {
            out.append(plain, gathered);
            gathered = 0;
            appendEscapedByte(out, c);
            continue;
        }
        plain[gathered++] = c;
        if (gathered == sizeof plain) {
            out.append(plain, gathered);
            gathered = 0;
        }
    }
    out.append(plain, gathered);
}

size_t writeFixedShort(char *out, double value, int decimals)
{
    if (!std::isfinite(value) || decimals > 40)
        return 0;
    if (decimals < 0)
        decimals = 0;
    if (value == 0) {
        // As appendFixed writes zero; at more decimals, nothing here.
        static constexpr char kZeros[] = "0.000000";
        if (decimals > 6)
            return 0;
        const size_t length = decimals == 0 ? 1 : static_cast<size_t>(decimals) + 2;
        std::memcpy(out, kZeros, length);
        return length;
    }
    char buffer[32];
    char *const end = buffer + sizeof buffer;
    char const *start = formatFixedShort(end, value, decimals);
    if (!start)
        return 0;
    const size_t length = static_cast<size_t>(end - start);
    std::memcpy(out, start, length);
    return length;
}

bool appendFixed(std::string &out, double value, int decimals)
{
    if (!std::isfinite(value) || decimals > 40)
        return false;
    if (decimals < 0)
        decimals = 0;
    if (value == 0) {
        // Zero (negative zero too) at the decimals most amounts have, the commonest value.
        static constexpr char kZeros[] = "0.000000";
        if (decimals <= 6) {
            out.append(kZeros, decimals == 0 ? 1 : static_cast<size_t>(decimals) + 2);
            return true;
        }
        value = 0.0; // negative zero is written as zero
    }
    // The longest fixed form of a double: 309 integer digits, a sign, a point and the decimals.
    if (appendFixedShort(out, value, decimals))
        return true;
    char buffer[400];
    if (!isTie(value, decimals)) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
        if (result.ec != std::errc())
            return false;
        out.append(buffer, result.ptr);
        return true;
    }
    // The exact expansion has one digit more, a 5: drop it and round the magnitude up.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals + 1);
    if (result.ec != std::errc())
        return false;
    std::string digits(buffer, result.ptr - (decimals == 0 ? 2 : 1));
    const size_t first = digits[0] == '-' ? 1 : 0;
    size_t i = digits.size();
    bool carry = true;
    while (carry && i > first) {
        --i;
        if (digits[i] == '.')
            continue;
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            carry = false;
        }
    }
    if (carry)
        digits.insert(first, 1, '1');
    out += digits;
    return true;
}

void appendInt(std::string &out, long long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

bool readPlainNumber(char const *text, size_t length, double &value)
{
    if (length == 0 || length > 24)
        return false;
    const bool negative = text[0] == '-';
    size_t i = negative ? 1 : 0;
    const size_t intStart = i;
    // The digits as one integer, as long as it stays exact in a double.
    std::uint64_t digits = 0;
    int digitCount = 0;
    while (i < length && text[i] >= '0' && text[i] <= '9') {
        digits = digits * 10 + static_cast<unsigned>(text[i] - '0');
        ++digitCount;
        ++i;
    }
    if (i == intStart)
        return false;
    int decimals = 0;
    if (i < length) {
        if (text[i] != '.')
            return false;
        const size_t fracStart = ++i;
        while (i < length && text[i] >= '0' && text[i] <= '9') {
            digits = digits * 10 + static_cast<unsigned>(text[i] - '0');
            ++digitCount;
            ++i;
        }
        if (i == fracStart || i != length)
            return false;
        decimals = static_cast<int>(i - fracStart);
    }
    // Up to 15 digits make an integer below 2^53, and 10^decimals up to 10^22 is exact: one
    // division of two exact values is rounded once, to the nearest double, as a full decimal
    // reader rounds the text.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digitCount <= 15 && decimals <= 22) {
        const double magnitude = static_cast<double>(digits) / kPowers[decimals];
        value = negative ? -magnitude : magnitude;
        return true;
    }
    const auto result = std::from_chars(text, text + length, value);
    return result.ec == std::errc() && result.ptr == text + length;
}

bool readPlainInt(char const *text, size_t length, int &value)
{
    const size_t sign = length > 0 && text[0] == '-' ? 1 : 0;
    if (length <= sign || length - sign > 9)
        return false;
    int magnitude = 0;
    for (size_t i = sign; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        magnitude = magnitude * 10 + (text[i] - '0');
    }
    value = sign ? -magnitude : magnitude;
    return true;
}

} // namespace BodyText
