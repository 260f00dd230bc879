#pragma once

#include "CString.h"
#include "formkit_global.h"

#include <cstdio>
#include <list>
#include <map>
#include <string>
#include <vector>

class CField;
class MyDataStream;

// The base of a worksheet record: a small group of fields inside a form (or a wizard) that are
// not lines of the government form. The concrete record owns its fields as members, names them,
// appends them to m_vecFields and sets the name prefix. In the form body every field is stored
// under its full name: the prefix, "_", the field's name.
//
// A record is destroyed as a member of its owner, never through a base pointer.
class FORMKIT_EXPORT CWSBaseData
{
public:
    CWSBaseData();
    ~CWSBaseData();

    CWSBaseData(CWSBaseData const &) = delete;
    CWSBaseData &operator=(CWSBaseData const &) = delete;

    // Called by a wizard page before it shows the record; returns 0.
    virtual int prepareForPage();
    // Copies the values of pairs of one kind (integer, boolean, text, amount, date) up to the
    // shorter field list; amounts unrounded. Returns this record.
    virtual CWSBaseData &copyFrom(CWSBaseData const &other);
    // Each field's own archive form, in list order.
    virtual void Serialize(unsigned int version, MyDataStream &ar);
    // Roll-forward of the fields; with keep only texts with attribute 5 are emptied.
    virtual void ChangeToNewYearData(bool keep);
    // Appends <f n="full name">value</f> for every field, whatever its name or kind; returns 0.
    virtual int writeToString(CString &text);
    // The same elements appended to a form body in UTF-8.
    void appendXmlElements(std::string &body);
    // Each field takes the value stored under its full name, else under one of its former names
    // (in the order registered), else under its bare name; returns 0.
    virtual int readFromStringMap(std::map<std::string, CString> values);
    // Developer print-file generators.
    virtual void WriteJavaFileDeclaration(FILE *file);
    virtual void WriteJavaFileContruction(FILE *file);

    // The prefix, "_" and the name (the underscore is there even when the prefix is empty).
    void getFldFullName(std::string name, std::string &fullName);
    static std::string fullFieldName(std::string const &prefix, std::string const &name);
    // Registers a name under which an earlier release stored the field of this full name.
    void addFieldOldName(char const *fullName, char const *oldName);

    std::vector<CField *> m_vecFields;
    // Full field name -> the names it had in earlier releases, in the order registered.
    std::map<std::string, std::list<std::string>> m_mapFieldOldNames;
    std::string m_namePrefix;
};
