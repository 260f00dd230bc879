#pragma once

#include "CString.h"
#include "formkit_global.h"

#include <QByteArray>
#include <list>
#include <map>
#include <string>
#include <vector>

class CField;
class CTaxData_Form;
class CWSBaseData;

// The text of a form body, before scrambling: "<m>", the XML text form of every field that is
// saved in XML, in list order, the text of every worksheet record in list order, then "</m>",
// as UTF-8 without declaration, white space or line breaks.
FORMKIT_EXPORT QByteArray buildFormBodyText(std::vector<CField *> const &fields,
                                            std::list<CWSBaseData *> const &records);
// The same text appended to a byte string, each field writing straight into it.
FORMKIT_EXPORT void appendFormBodyText(std::string &body, std::vector<CField *> const &fields,
                                       std::list<CWSBaseData *> const &records);

// Reads a form body text (unscrambled) into the form, as parseFormBodyText and
// applyFormBodyValues together do: false, with every field untouched, where they refuse the text.
// A body of the shape this program writes is read in one pass, each field found through an index
// of the form's names made once per form class; any other body goes through the XML parser.
FORMKIT_EXPORT bool readFormBodyText(char const *text, int size, CTaxData_Form &form);

// Parses a form body text and fills the name-to-value map from its first element
// (readXMLFieldsToStringMap). White space inside values is kept as written; the text ends at its
// first zero byte. Returns false, with the map unchanged, when the text is empty, is not
// well-formed UTF-8, does not parse or holds no element.
FORMKIT_EXPORT bool parseFormBodyText(QByteArray const &text, std::map<std::string, CString> &values);

// Gives every field the value stored under its name, or else under the first of its former names
// that the map holds; a field found under neither keeps its value. Every record then reads from
// a copy of the whole map.
FORMKIT_EXPORT void applyFormBodyValues(std::map<std::string, CString> const &values,
                                        std::vector<CField *> const &fields,
                                        std::map<std::string, std::list<std::string>> const &formerNames,
                                        std::list<CWSBaseData *> const &records);
