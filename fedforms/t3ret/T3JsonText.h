#pragma once

#include "CString.h"

#include <QDate>

#include <string>

class CDateField;
class CIntField;

// Value texts shared by the return's JSON bodies (the filing request and the slip-batch entity).
namespace t3json {

// "yyyy-MM-dd"; "0000-00-00" for a null or invalid date and for the date widgets' blank date,
// which must never reach the receiving service as a real date.
std::string dateText(QDate const &date);
std::string dateText(CDateField const &field);

// The answer of a yes/no question is "Yes": the field holds 0 (-1 unanswered, 1 "No").
bool yesOf(CIntField const &answer);

// The three-letter code of a country row and the two-letter code of a jurisdiction row; an empty
// text for a value that is not a row.
std::string countryCode(int row);
std::string jurisdictionCode(int row);

inline std::string utf8(CString const &text)
{
    return text.toStdStringUTF8();
}

} // namespace t3json
