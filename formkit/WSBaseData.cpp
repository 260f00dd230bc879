/*
 * Moves a record's values between its field list, the archive stream, the XML form body and a map
 * of stored texts. Everything works from m_vecFields, so the list must be filled first, and the
 * prefix set before anything is written or read by name. The fields convert their own values; the
 * XML code here builds or looks up the names.
 */
#include "WSBaseData.h"

#include "BodyText.h"
#include "Fields.h"
#include "TaxDataFormFieldOps.h"

#include <algorithm>
#include <cstring>

CWSBaseData::CWSBaseData() = default;

CWSBaseData::~CWSBaseData() = default;

int CWSBaseData::prepareForPage()
{
    return 0;
}

CWSBaseData &CWSBaseData::copyFrom(CWSBaseData const &other)
{
    if (&other == this)
        return *this;
    // Fields are paired by position, not by name, so both records need the same order. With 5
    // fields here and 3 in the other, the last two here keep their values.
    const size_t count = std::min(m_vecFields.size(), other.m_vecFields.size());
    for (size_t i = 0; i < count; ++i)
        TaxDataFieldOps::copyValue(m_vecFields[i], other.m_vecFields[i], false);
    return *this;
}

void CWSBaseData::Serialize(unsigned int version, MyDataStream &ar)
{
    for (CField *field : m_vecFields) {
        // This loop puts no count, name or marker into the stream, so the list order is part of
        // the archive layout.
        if (field)
            field->Serialize(version, ar);
    }
}

void CWSBaseData::ChangeToNewYearData(bool keep)
{
    for (CField *field : m_vecFields)
        TaxDataFieldOps::rollForward(field, keep);
}

int CWSBaseData::writeToString(CString &text)
{
    std::string elements;
    appendXmlElements(elements);
    text.m_str += QString::fromUtf8(elements.data(), static_cast<int>(elements.size()));
    return 0;
}

void CWSBaseData::appendXmlElements(std::string &body)
{
    for (CField *field : m_vecFields) {
        if (!field)
            continue;
        body += "<f n=\"";
        // The full name as a C string: up to a zero byte it might hold.
        const size_t prefixLength = std::strlen(m_namePrefix.c_str());
        BodyText::appendLatin1(body, m_namePrefix.c_str(), prefixLength, false);
        // A zero byte inside the prefix ends the whole name there, with no underscore or field
        // name: prefix WS and field amt give WS_amt, but a prefix of W, zero byte, S gives just W.
        if (prefixLength == m_namePrefix.size()) {
            body += '_';
            BodyText::appendLatin1(body, field->m_name.c_str(), std::strlen(field->m_name.c_str()), false);
        }
        body += "\">";
        field->appendXmlValue(body);
        body += "</f>";
    }
}

int CWSBaseData::readFromStringMap(std::map<std::string, CString> values)
{
    for (CField *field : m_vecFields) {
        if (!field)
            continue;
        std::string fullName;
        getFldFullName(field->m_name, fullName);
        auto found = TaxDataFieldOps::findStoredValue(values, fullName, m_mapFieldOldNames);
        if (found == values.end())
            found = values.find(field->m_name);
        // A field with no stored value is not touched and keeps what it held before.
        if (found != values.end())
            field->readFromString(found->second);
    }
    return 0;
}

void CWSBaseData::getFldFullName(std::string name, std::string &fullName)
{
    fullName = fullFieldName(m_namePrefix, name);
}

std::string CWSBaseData::fullFieldName(std::string const &prefix, std::string const &name)
{
    return prefix + "_" + name;
}

void CWSBaseData::addFieldOldName(char const *fullName, char const *oldName)
{
    TaxDataFieldOps::addFormerName(m_mapFieldOldNames, fullName, oldName);
}
