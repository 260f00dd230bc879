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

// What a form body may hold. No version of the program writes a body beyond any of these, so such
// a body is damaged: it is refused before the XML parser sees it, so that its nesting cannot
// exhaust the stack and the parser's look-up of each attribute among those already read cannot
// take the square of their number. A body within them is read in time linear in its size. Each
// limit is far above the largest value the program itself writes, given beside it.
namespace FormBodyLimits {
// Elements nested in one another. Written: 2 ("<m>", and in it each "<f>").
constexpr int kMaxDepth = 16;
// Attributes of one element. Written: 2 ("n", and "p" for an integer with an alias).
constexpr int kMaxAttributes = 16;
// Elements of one body, "<m>" included. Written: 853 (the business statement T2125 with its
// worksheet records, the largest body).
constexpr int kMaxElements = 20000;
// Bytes of one text, name or attribute value as stored (escaped). Written: 5,000 (the text of a
// plain-text slip at its longest, of quotation marks, each written as the six bytes "&quot;").
constexpr int kMaxTextBytes = 64 * 1024;
} // namespace FormBodyLimits

// Whether a body text (unscrambled) stays within FormBodyLimits, found by one pass over it; the
// text ends at its first zero byte. It counts as an element every "<" that opens neither a
// comment, a CDATA section, a declaration nor an end tag, so it never counts less than the
// parser reads.
FORMKIT_EXPORT bool formBodyWithinLimits(char const *text, int size);

// Reads a form body text (unscrambled) into the form, as parseFormBodyText and
// applyFormBodyValues together do: false, with every field untouched, where they refuse the text.
// A body of the shape this program writes is read in one pass, each field (worksheet records'
// included) found through an index of the form's names made once per form class; any other body
// goes through the XML parser.
FORMKIT_EXPORT bool readFormBodyText(char const *text, int size, CTaxData_Form &form);

// Parses a form body text and fills the name-to-value map from its first element
// (readXMLFieldsToStringMap). White space inside values is kept as written; the text ends at its
// first zero byte. Returns false, with the map unchanged, when the text is empty, is not
// well-formed UTF-8, is beyond FormBodyLimits (refused before it is parsed), does not parse or
// holds no element.
FORMKIT_EXPORT bool parseFormBodyText(QByteArray const &text, std::map<std::string, CString> &values);

// Gives every field the value stored under its name, or else under the first of its former names
// that the map holds; a field found under neither keeps its value. Every record then reads from
// a copy of the whole map.
FORMKIT_EXPORT void applyFormBodyValues(std::map<std::string, CString> const &values,
                                        std::vector<CField *> const &fields,
                                        std::map<std::string, std::list<std::string>> const &formerNames,
                                        std::list<CWSBaseData *> const &records);
