#include "t3ret/T3JsonText.h"

#include "CodeTables.h"
#include "DateUtils.h"
#include "Fields.h"

namespace t3json {

std::string dateText(QDate const &date)
{
    CString text;
    FormatQDate(text, date == CDateField::BlankDate() ? QDate() : date, DATEFMT_YYYY_MM_DD);
    return utf8(text);
}

std::string dateText(CDateField const &field)
{
    return dateText(field.IsValid() ? field.m_value : QDate());
}

bool yesOf(CIntField const &answer)
{
    return answer.m_value == 0;
}

std::string countryCode(int row)
{
    char const *code = getCountryAlpha3(row);
    return code ? std::string(code) : std::string();
}

std::string jurisdictionCode(int row)
{
    char const *code = getJurisdictionCode(row);
    return code ? std::string(code) : std::string();
}

} // namespace t3json
