/*
 * Reads texts and typed values out of TinyXML elements. The handle and the typed readers share one
 * search for the first matching direct child. The integer and boolean readers go through the
 * string reader, where a missing child looks like an empty text; the float reader takes the raw
 * pointer to tell the two apart. readXMLFieldsToStringMap builds the kind of map
 * CWSBaseData::readFromStringMap takes.
 */
#include "XmlHelpers.h"

#include <cstring>
#include <locale>
#include <sstream>

namespace {

// Compares endings without looking for a colon: the name "income" matches "ns:Income" and also
// "NetIncome". A null or empty name matches any tag that is not null.
bool tagEndsWithNoCase(char const *tag, char const *name)
{
    if (!tag)
        return false;
    const QString tagText = QString::fromUtf8(tag);
    const QString nameText = QString::fromUtf8(name ? name : "");
    return tagText.endsWith(nameText, Qt::CaseInsensitive);
}

TiXmlElement *findChildElement(TiXmlNode *parent, char const *name)
{
    if (!parent)
        return nullptr;
    for (TiXmlElement *child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (tagEndsWithNoCase(child->Value(), name))
            return child;
    }
    return nullptr;
}

// Text of the matching child; null when the element, the child or its text is missing.
char const *childText(TiXmlElement *element, char const *name)
{
    TiXmlElement *child = findChildElement(element, name);
    return child ? child->GetText() : nullptr;
}

} // namespace

MyTiXmlHandle::MyTiXmlHandle(TiXmlNode *node)
    : TiXmlHandle(node)
{
}

MyTiXmlHandle::MyTiXmlHandle(TiXmlHandle const &other)
    : TiXmlHandle(other)
{
}

MyTiXmlHandle::~MyTiXmlHandle() = default;

MyTiXmlHandle MyTiXmlHandle::FirstChildElement(char const *name) const
{
    // A null handle gives a null node, for which the search returns null, so lookups can be
    // chained without a check at each step.
    return MyTiXmlHandle(findChildElement(ToNode(), name));
}

MyTiXmlHandle MyTiXmlHandle::FirstChildElement(char const *name, char const * /*unused*/) const
{
    return FirstChildElement(name);
}

void readXMLFieldsToStringMap(TiXmlElement *element, std::map<std::string, CString> &values)
{
    if (!element)
        return;
    for (TiXmlElement *item = element->FirstChildElement("f"); item; item = item->NextSiblingElement()) {
        char const *name = item->Attribute("n");
        if (!name)
            continue;
        char const *text = item->GetText();
        // An element without text is stored as an empty string, so its name is still found in the
        // map.
        values[name] = CString(QString::fromUtf8(text ? text : ""));
    }
}

CString getElementSubEleStringText(TiXmlElement *element, char const *name)
{
    char const *text = childText(element, name);
    return CString(QString::fromUtf8(text ? text : ""));
}

int getElementSubEleStringAsInt(TiXmlElement *element, char const *name, int defaultValue)
{
    const QString text = getElementSubEleStringText(element, name).m_str.trimmed();
    if (text.isEmpty())
        return defaultValue;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // The whole text must be an integer that fits: "12" gives 12, while "12.5" and "3000000000"
    // give 0, not the default.
    return ok ? value : 0;
}

bool getElementSubEleStringAsBool(TiXmlElement *element, char const *name, bool defaultValue)
{
    const QString text = getElementSubEleStringText(element, name).m_str.trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1"))
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"))
        return false;
    return defaultValue;
}

float getElementSubEleAsFloat(TiXmlElement *element, char const *name, float defaultValue)
{
    char const *text = childText(element, name);
    if (!text)
        return defaultValue;
    std::istringstream in(text);
    // Keeps the point as decimal separator whatever the global locale is. Reading stops at a
    // character that cannot continue the number, so "12,5" gives 12.
    in.imbue(std::locale::classic());
    double value = 0.0;
    if (!(in >> value))
        return 0.0f;
    return static_cast<float>(value);
}
