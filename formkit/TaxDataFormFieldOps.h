#pragma once

#include "CString.h"

#include <list>
#include <map>
#include <string>

class CField;

// Value operations over field lists that dispatch on the field's type code; shared by the form
// base and the worksheet records.
namespace TaxDataFieldOps {

// The roll-forward rule of the attribute, without the keep-blanks bit.
int rollForwardRule(CField const *field);

// Copies the source's value into the destination when both are of the destination's kind
// (amounts unrounded). Date-and-time values are copied only when the flag says so. Returns
// whether a value was copied.
bool copyValue(CField *destination, CField const *source, bool withDateTime);

// True when both fields are of one kind and their values differ by that kind's comparison.
bool valuesDiffer(CField const *a, CField const *b);

// Carries one field into the next tax year by its attribute. Texts with rule 5 are emptied
// always; integers (rule 2), amounts (cleared unless rule 1) and dates (rules 3 and 4) change
// only when keep is false.
void rollForward(CField *field, bool keep);

// An amount for a field with the non-negative flag: a value of -0.009 or less is taken positive.
double applyNonNegativeRule(CField const *amountField, double value);

// Field name -> the names under which earlier releases stored it, in the order registered.
using FormerNames = std::map<std::string, std::list<std::string>>;
using StoredValues = std::map<std::string, CString>;

// Registers a former name of a field; null names are ignored.
void addFormerName(FormerNames &formerNames, char const *name, char const *oldName);

// The value stored under the name, else under the first of its former names that has one;
// values.end() when none has.
StoredValues::const_iterator findStoredValue(StoredValues const &values, std::string const &name,
                                             FormerNames const &formerNames);

// The leading decimal integer of the text, read in the C locale; 0 when there is none.
int leadingInt(CString const &text);
// The leading decimal number of the UTF-8 text, read in the C locale; 0 when there is none.
double leadingDouble(CString const &text);

} // namespace TaxDataFieldOps
