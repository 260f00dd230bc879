#pragma once

#include "formkit_global.h"

#include <QString>

#include <string>

// The small text conversions of the form body, done straight on UTF-8 bytes. Each gives exactly
// the bytes or the value of the Qt conversion the fields have always used, and declines (false)
// where it cannot promise that, so that the caller takes the Qt way.
namespace BodyText {

// Appends Latin-1 bytes as UTF-8, as QString::fromLatin1(...).toUtf8() does; with escape, the five
// characters an XML text cannot hold as they are become the numeric references that
// convertToXMLString writes (&#34; &#38; &#39; &#60; &#62;).
FORMKIT_EXPORT void appendLatin1(std::string &out, char const *text, size_t length, bool escape);

// Appends the UTF-8 bytes of a text (QString::toUtf8), escaped as above.
FORMKIT_EXPORT void appendEscaped(std::string &out, QString const &text);

// Appends the value as QString::number(value, 'f', decimals) writes it: fixed point, a point, no
// grouping, a tie rounded away from zero, negative zero as zero. False, with nothing appended,
// for a value that is not finite.
FORMKIT_EXPORT bool appendFixed(std::string &out, double value, int decimals);

// Writes the value as appendFixed does where that is short (a zero or an amount of up to six
// decimals below 2^40 that is clearly no tie) into `out`, which has room for kShortFixedRoom
// bytes, and returns its length; returns 0, with nothing written, for any other value.
constexpr size_t kShortFixedRoom = 32;
FORMKIT_EXPORT size_t writeFixedShort(char *out, double value, int decimals);

// Appends a decimal integer as QString::number(int) writes it.
FORMKIT_EXPORT void appendInt(std::string &out, long long value);

// Reads a plain decimal number ("-" optional, digits, a point and digits optional), as
// QString::toDouble would; false for any other text.
FORMKIT_EXPORT bool readPlainNumber(char const *text, size_t length, double &value);

// Reads a plain decimal integer of at most nine digits ("-" optional); false for any other text.
FORMKIT_EXPORT bool readPlainInt(char const *text, size_t length, int &value);

} // namespace BodyText
