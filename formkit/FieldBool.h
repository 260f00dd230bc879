#pragma once

#include "Field.h"

// Boolean field (type code 1): an int, 0 for false; any other value counts as true.
class FORMKIT_EXPORT CBoolField : public CField
{
public:
    TAVREL_FIELD_SLOT_CONSTRUCTOR(CBoolField)
    CBoolField(int lineCode, int value);
    CBoolField(int lineCode, int value, ENUMTYPE_FIELD_ATTR attribute, int extra,
               unsigned int firstVersion);
    CBoolField(CBoolField const &other);

    // Copies and compares the value only.
    CBoolField &operator=(CBoolField const &other);
    bool operator!=(CBoolField const &other) const;

    ENUMTYPE_FIELD getFieldType() const override;
    // The value as a signed 32-bit int.
    void Serialize(unsigned int version, MyDataStream &ar) override;
    // "false", "0" and "no" in any letter case read as 0; every other text, empty text included,
    // as 1.
    int readFromString(CString const &text) override;
    // "1" or "0".
    int toString(CString &text) override;
    void appendXmlValue(std::string &body) override;
    void readFromUtf8(char const *text, size_t length) override;

    FieldValue<int> m_value;
};

// The place of a retired flag in the field list: a false flag stored only in the archives of its
// closed window, so that those archives still read in order. Its name contains "notused".
class FORMKIT_EXPORT CBoolFieldNotused : public CBoolField
{
public:
    TAVREL_FIELD_SLOT_CONSTRUCTOR(CBoolFieldNotused)
    CBoolFieldNotused(unsigned int firstVersion, unsigned int lastVersion);
};
