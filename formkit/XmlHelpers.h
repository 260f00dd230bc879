#pragma once

#include "CString.h"
#include "formkit_global.h"

#include <map>
#include <string>
#include <tinyxml.h>

// A TinyXML handle whose child lookup ignores letter case and any namespace
// prefix: a child matches when its tag name ends with the searched name.
class FORMKIT_EXPORT MyTiXmlHandle : public TiXmlHandle
{
public:
    MyTiXmlHandle(TiXmlNode *node);
    MyTiXmlHandle(TiXmlHandle const &other);
    virtual ~MyTiXmlHandle();

    // Handle on the first child element whose tag ends with the name (case-insensitive);
    // a null handle when there is none.
    MyTiXmlHandle FirstChildElement(char const *name) const;
    // Same lookup; the second text is accepted for compatibility and has no effect.
    MyTiXmlHandle FirstChildElement(char const *name, char const *unused) const;
};

// Fills the map from an element holding <f n="name">value</f> elements: starting with
// the first child named "f", every following sibling element with an attribute n
// gives its text (UTF-8) under that name; a later duplicate replaces an earlier one.
FORMKIT_EXPORT void readXMLFieldsToStringMap(TiXmlElement *element, std::map<std::string, CString> &values);

// Text of the first matching child element (see MyTiXmlHandle); empty when the
// element, the child or its text is missing.
FORMKIT_EXPORT CString getElementSubEleStringText(TiXmlElement *element, char const *name);

// The child's text as a decimal integer: the default when the text is empty,
// 0 when it is not a number.
FORMKIT_EXPORT int getElementSubEleStringAsInt(TiXmlElement *element, char const *name, int defaultValue);

// true for "true" or "1", false for "false" or "0" in any letter case; the default otherwise.
FORMKIT_EXPORT bool getElementSubEleStringAsBool(TiXmlElement *element, char const *name, bool defaultValue);

// The child's text read as a C decimal number (leading number, 0 when there is none);
// the default when the element, the child or its text is missing.
FORMKIT_EXPORT float getElementSubEleAsFloat(TiXmlElement *element, char const *name, float defaultValue);
