#include "WSBaseData.h"

#include "Fields.h"
#include "TaxDataFormFieldOps.h"

#include <algorithm>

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
    const size_t count = std::min(m_vecFields.size(), other.m_vecFields.size());
    for (size_t i = 0; i < count; ++i)
        TaxDataFieldOps::copyValue(m_vecFields[i], other.m_vecFields[i], false);
    return *this;
}

void CWSBaseData::Serialize(unsigned int version, MyDataStream &ar)
{
    for (CField *field : m_vecFields) {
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
    for (CField *field : m_vecFields) {
        if (!field)
            continue;
        std::string fullName;
        getFldFullName(field->m_name, fullName);
        CString value;
        field->toString(value);
        text.m_str += QStringLiteral("<f n=\"%1\">%2</f>").arg(QString::fromLatin1(fullName.c_str()), value.m_str);
    }
    return 0;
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
