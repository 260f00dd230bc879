/*
 * Handles form fields through base pointers: the switches read the type code and cast to the
 * concrete class, so that code must match the object's real class. Copying and comparing work on
 * two fields of one kind, while rolling forward changes a single field in place. Other functions
 * find stored texts by current or former name and parse numbers out of texts.
 */
#include "TaxDataFormFieldOps.h"

#include "Fields.h"

#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace TaxDataFieldOps {

// Masking the bit lets callers compare the result with one rule by equality, whether or not blanks
// are kept too. The field must not be null.
int rollForwardRule(CField const *field)
{
    return static_cast<int>(field->m_attribute) & ~static_cast<int>(FIELD_ATTR_KEEP_BLANKS);
}

bool copyValue(CField *destination, CField const *source, bool withDateTime)
{
    if (!destination || !source)
        return false;
    const ENUMTYPE_FIELD kind = destination->getFieldType();
    // The casts below are unchecked, so a mismatch must stop here; one code then holds for both
    // pointers.
    if (source->getFieldType() != kind)
        return false;
    switch (kind) {
    case FIELD_TYPE_INT:
        *static_cast<CIntField *>(destination) = *static_cast<CIntField const *>(source);
        return true;
    case FIELD_TYPE_BOOL:
        *static_cast<CBoolField *>(destination) = *static_cast<CBoolField const *>(source);
        return true;
    case FIELD_TYPE_STRING:
        *static_cast<CStringField *>(destination) = *static_cast<CStringField const *>(source);
        return true;
    case FIELD_TYPE_FLOAT:
        *static_cast<CFloatField *>(destination) = *static_cast<CFloatField const *>(source);
        return true;
    case FIELD_TYPE_DATE:
        *static_cast<CDateField *>(destination) = *static_cast<CDateField const *>(source);
        return true;
    case FIELD_TYPE_DATETIME:
        if (!withDateTime)
            return false;
        *static_cast<CDateTimeField *>(destination) = *static_cast<CDateTimeField const *>(source);
        return true;
    }
    return false;
}

// False does not prove equality: a null field or two different kinds also give false.
bool valuesDiffer(CField const *a, CField const *b)
{
    if (!a || !b)
        return false;
    const ENUMTYPE_FIELD kind = a->getFieldType();
    if (b->getFieldType() != kind)
        return false;
    switch (kind) {
    case FIELD_TYPE_INT:
        return *static_cast<CIntField const *>(a) != *static_cast<CIntField const *>(b);
    case FIELD_TYPE_BOOL:
        return *static_cast<CBoolField const *>(a) != *static_cast<CBoolField const *>(b);
    case FIELD_TYPE_STRING:
        return *static_cast<CStringField const *>(a) != *static_cast<CStringField const *>(b);
    case FIELD_TYPE_FLOAT:
        return *static_cast<CFloatField const *>(a) != *static_cast<CFloatField const *>(b);
    case FIELD_TYPE_DATE:
        return *static_cast<CDateField const *>(a) != *static_cast<CDateField const *>(b);
    case FIELD_TYPE_DATETIME:
        return static_cast<CDateTimeField const *>(a)->m_value != static_cast<CDateTimeField const *>(b)->m_value;
    }
    return false;
}

void rollForward(CField *field, bool keep)
{
    if (!field)
        return;
    const int rule = rollForwardRule(field);
    switch (field->getFieldType()) {
    case FIELD_TYPE_INT:
        if (!keep && rule == FIELD_ATTR_INCREMENT_INT)
            static_cast<CIntField *>(field)->m_value += 1;
        break;
    case FIELD_TYPE_STRING:
        if (rule == FIELD_ATTR_EMPTY_TEXT)
            static_cast<CStringField *>(field)->m_value.Empty();
        break;
    case FIELD_TYPE_FLOAT:
        // An unmatched rule clears an amount, whereas it leaves an integer, text or date alone.
        if (!keep && rule != FIELD_ATTR_KEEP_AMOUNT)
            static_cast<CFloatField *>(field)->m_value = 0.0;
        break;
    case FIELD_TYPE_DATE:
        if (keep)
            break;
        if (rule == FIELD_ATTR_DATE_NEXT_YEAR)
            static_cast<CDateField *>(field)->set1YLater();
        else if (rule == FIELD_ATTR_NULL_DATE)
            static_cast<CDateField *>(field)->setNull();
        break;
    case FIELD_TYPE_BOOL:
    case FIELD_TYPE_DATETIME:
        break;
    }
}

double applyNonNegativeRule(CField const *amountField, double value)
{
    // The cast needs a non-null amount field. With the flag set, -12.5 becomes 12.5, while -0.005
    // lies within the tolerance and keeps its sign.
    if (static_cast<CFloatField const *>(amountField)->m_nonNegative && value <= -kAmountZeroTolerance)
        return -value;
    return value;
}

void addFormerName(FormerNames &formerNames, char const *name, char const *oldName)
{
    if (!name || !oldName)
        return;
    // Indexing creates the list at a name's first registration; the order of calls becomes the
    // order of search.
    formerNames[name].push_back(oldName);
}

StoredValues::const_iterator findStoredValue(StoredValues const &values, std::string const &name,
                                             FormerNames const &formerNames)
{
    // Only the presence of the key counts, so a current name with an empty text still wins over
    // former names.
    auto found = values.find(name);
    if (found != values.end())
        return found;
    auto former = formerNames.find(name);
    if (former == formerNames.end())
        return values.end();
    // The search goes one step back and does not follow former names of an old name. The iterator
    // returned here has the old name as its key.
    for (std::string const &oldName : former->second) {
        found = values.find(oldName);
        if (found != values.end())
            return found;
    }
    return values.end();
}

int leadingInt(CString const &text)
{
    std::istringstream in(text.toStdStringUTF8());
    // The classic locale has no digit grouping, so "1,234" reads as 1 whatever the global locale
    // is.
    in.imbue(std::locale::classic());
    long long value = 0;
    if (!(in >> value))
        return 0;
    // The wider type lets values outside int be limited instead of wrapped: "3000000000" gives
    // 2147483647.
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

double leadingDouble(CString const &text)
{
    std::istringstream in(text.toStdStringUTF8());
    // Fixes the point as decimal separator: "12.50 CAD" gives 12.5 and "12,50" gives 12.
    in.imbue(std::locale::classic());
    double value = 0.0;
    if (!(in >> value))
        return 0.0;
    return value;
}

} // namespace TaxDataFieldOps
