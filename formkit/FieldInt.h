#pragma once

#include "Field.h"

// Integer field (type code 0): a code, a count, the id of a checked radio button (-1 for none)
// or the data of a combo box's current item.
class FORMKIT_EXPORT CIntField : public CField
{
public:
    TAVREL_FIELD_SLOT_CONSTRUCTOR(CIntField)
    CIntField(int value, ENUMTYPE_FIELD_ATTR attribute);
    CIntField(int lineCode, int value, ENUMTYPE_FIELD_ATTR attribute);
    CIntField(int lineCode, int value, ENUMTYPE_FIELD_ATTR attribute, int extra,
              unsigned int firstVersion);
    CIntField(CIntField const &other);

    // Copies and compares the value only, not the name, line code or window.
    CIntField &operator=(CIntField const &other);
    bool operator!=(CIntField const &other) const;

    ENUMTYPE_FIELD getFieldType() const override;
    // A signed 32-bit int.
    void Serialize(unsigned int version, MyDataStream &ar) override;
    // With an alias the element also carries it: <f n="name" p="alias">value</f>.
    int appendXmlElement(std::string &body) override;
    // Decimal text; text that is not a number reads as 0.
    int readFromString(CString const &text) override;
    int toString(CString &text) override;
    void appendXmlValue(std::string &body) override;
    void readFromUtf8(char const *text, size_t length) override;

    FieldValue<int> m_value;
};
