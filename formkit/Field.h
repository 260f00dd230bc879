#pragma once

#include "CString.h"
#include "FieldName.h"
#include "FieldValue.h"
#include "formkit_global.h"

#include <string>
#include <utility>
#include <vector>

class CField;
class CTaxData_Form;
class CWSBaseData;
class MyDataStream;

// Where a field declared as a member joins its owner: the owner (a form or a worksheet record)
// and the field's name. A field constructed with a slot is named and appended to the owner's field
// list at that moment, so the order of the member declarations is the order of the list (and of
// the stored body). Base-class fields come first, as their constructors run first.
//
//     CFloatField fld_8120{{this, "fld_8120"}, 0.0, 0};
//
// A literal name is shared by every instance of the form, never copied (FieldName); a name made at
// run time is given as a std::string and kept once for the program. A slot only points at the
// name it is given, so it lives no longer than the expression that makes the field; it holds
// nothing to free, which keeps a form's constructor, made of hundreds of these, small.
struct FORMKIT_EXPORT FieldSlot {
    template <size_t N>
    FieldSlot(CTaxData_Form *owner, char const (&literal)[N]) noexcept
        : form(owner)
        , text(literal)
        , size(std::char_traits<char>::length(literal))
        , isLiteral(true)
    {
    }
    template <size_t N>
    FieldSlot(CWSBaseData *owner, char const (&literal)[N]) noexcept
        : record(owner)
        , text(literal)
        , size(std::char_traits<char>::length(literal))
        , isLiteral(true)
    {
    }
    FieldSlot(CTaxData_Form *owner, std::string const &name) noexcept
        : form(owner)
        , text(name.data())
        , size(name.size())
    {
    }
    FieldSlot(CWSBaseData *owner, std::string const &name) noexcept
        : record(owner)
        , text(name.data())
        , size(name.size())
    {
    }

    // Names the field and appends it to the owner's list.
    void enrol(CField &field) const;

    CTaxData_Form *form = nullptr;
    CWSBaseData *record = nullptr;
    char const *text;
    size_t size;
    bool isLiteral = false;
};

// Gives a field kind a constructor that takes a FieldSlot before the kind's own arguments.
#define TAVREL_FIELD_SLOT_CONSTRUCTOR(Kind)                                                      \
    template <class... Args>                                                                     \
    Kind(FieldSlot const &slot, Args &&...args) : Kind(std::forward<Args>(args)...)              \
    {                                                                                            \
        slot.enrol(*this);                                                                       \
    }

// Type code of a field kind, returned by CField::getFieldType. Code that walks a field list
// dispatches on it and then casts to the kind.
enum ENUMTYPE_FIELD {
    FIELD_TYPE_INT = 0,      // CIntField
    FIELD_TYPE_BOOL = 1,     // CBoolField, CBoolFieldNotused
    FIELD_TYPE_STRING = 2,   // CStringField
    FIELD_TYPE_FLOAT = 3,    // CFloatField, CPercentField
    FIELD_TYPE_DATE = 4,     // CDateField
    FIELD_TYPE_DATETIME = 5, // CDateTimeField
};

// How a field is carried into the next tax year, plus the bit that keeps blanks in text.
// The roll-forward rules are compared for equality; the bit is tested on its own.
enum ENUMTYPE_FIELD_ATTR {
    FIELD_ATTR_NONE = 0,           // amounts are cleared, every other value stays
    FIELD_ATTR_KEEP_AMOUNT = 1,    // keep the amount
    FIELD_ATTR_INCREMENT_INT = 2,  // add 1 to the integer
    FIELD_ATTR_DATE_NEXT_YEAR = 3, // move the date one year later
    FIELD_ATTR_NULL_DATE = 4,      // make the date null
    FIELD_ATTR_EMPTY_TEXT = 5,     // empty the text
    FIELD_ATTR_KEEP_BLANKS = 0x10000, // correction neither trims a text nor reduces its spaces
};

// First and last archive version of a field that is still stored.
constexpr unsigned int kFieldFirstArchiveVersion = 0x10000;
constexpr unsigned int kFieldLastArchiveVersion = 0x0FFFFFFF;

// One line of a form: a named, typed value with its government line code, the range of archive
// versions in which it is stored and its year roll-forward rule. Forms hold fields as members,
// list pointers to them in a fixed order and set the name right after construction.
class FORMKIT_EXPORT CField
{
public:
    CField(int lineCode, bool negativeAllowed, unsigned int firstVersion, unsigned int lastVersion,
           ENUMTYPE_FIELD_ATTR attribute, int extra);
    CField(CField const &) = default;
    virtual ~CField();

    virtual ENUMTYPE_FIELD getFieldType() const = 0;
    // Reads or writes the value when the version lies within the field's window; the base stores
    // nothing.
    virtual void Serialize(unsigned int version, MyDataStream &ar);
    virtual int ValidateAndCorrect();
    // False when the name contains "notused": such a line is not kept in the XML body.
    virtual bool canFieldSavedInXML() const;
    // Replaces the text with the XML element <f n="name">value</f> and returns 0; returns -1 and
    // leaves the text unchanged when the field is not saved in XML.
    virtual int writeToString(CString &text);
    // Appends the same element to a form body in UTF-8 and returns 0; returns -1 and appends
    // nothing when the field is not saved in XML.
    virtual int appendXmlElement(std::string &body);
    // Appends the value's text form as a form body stores it: the UTF-8 bytes of toString's text,
    // written straight into the body by the kinds that can.
    virtual void appendXmlValue(std::string &body);
    // Writes the value's text form, as appendXmlValue appends it, into `out` (room for
    // BodyText::kShortFixedRoom bytes) where the kind can do so without Qt, and returns its
    // length; 0 where it cannot, and appendXmlValue is used. The base never can.
    virtual size_t writeShortXmlValue(char *out);
    // Sets the value from its text form (already unescaped); returns 0.
    virtual int readFromString(CString const &text) = 0;
    // The same from UTF-8 bytes: the kinds read the common forms of their values directly and
    // leave the rest to readFromString.
    virtual void readFromUtf8(char const *text, size_t length);
    // Sets the text to the value's text form; the base leaves it unchanged. Returns 0.
    virtual int toString(CString &text);
    // Replaces the text with the print-data element <f><c>name</c><v>value</v></f> and returns 0;
    // -1 as for writeToString.
    virtual int writeToXmlForPdf(CString &text);

    // True when first version <= version <= last version.
    bool IsInArchiveWindow(unsigned int version) const;
    // True when the attribute carries the keep-blanks bit.
    bool KeepsBlanks() const;

    FieldName m_name;
    std::string m_alias;
    // Lets an amount keep a negative value through correction.
    bool m_negativeAllowed;
    int m_lineCode;
    unsigned int m_firstVersion;
    unsigned int m_lastVersion;
    ENUMTYPE_FIELD_ATTR m_attribute;
    int m_extra;
    // Set while the line holds what the last recalculation wrote there (setByRecalc): its page
    // shows it read-only, so that nothing typed there is lost to the next recalculation. Neither
    // stored nor compared.
    bool m_setByRecalc = false;

    // Called by the value (FieldValue) before a store changes it from `before`: counts the change
    // and tells the form that lists the field (FieldChanges.h).
    void noteChange(double before);
    // Called by setByRecalc when it sets the mark: the form that lists the field keeps it among
    // the marks to clear (CTaxData_Form::clearRecalcMarks).
    void noteMarked();
    // The form whose field list holds the field, once that form took its fields in
    // (CTaxData_Form::takeInFields); null until then, and for a copy.
    CTaxData_Form *listedIn() const { return m_listing.form; }
    // An amount (`corrects`) also joins the form's list of amounts to correct at its first
    // change after the form last corrected it.
    void setListedIn(CTaxData_Form *form, bool corrects = false)
    {
        m_listing.form = form;
        m_listing.corrects = corrects;
    }
    void setAwaitsCorrection(bool awaits) { m_listing.awaitsCorrection = awaits; }

protected:
    // Reads or writes an int value as a signed 32-bit int, inside the version window only.
    void SerializeInt32(unsigned int version, MyDataStream &ar, FieldValue<int> &value);
    QString nameText() const;
    QString valueText();
    // Appends `<f n="name"` (the name's Latin-1 bytes as UTF-8), without the closing `>`.
    void appendXmlElementStart(std::string &body) const;
    // The same, closed by the given bytes instead of the `"` alone.
    void appendXmlElementStart(std::string &body, char const *close, size_t closeLength) const;
    // Writes `<f n="name` and the closing bytes into `out` (room for kElementStartRoom bytes)
    // where the name is plain ASCII and they fit, and returns their length; 0 otherwise.
    static constexpr size_t kElementStartRoom = 256;
    size_t writeXmlElementStart(char *out, char const *close, size_t closeLength) const;
    CField &operator=(CField const &) = default;

private:
    // Where the field is listed and the round of the recalculation in which its first change was
    // noted. A copy of a field is listed nowhere, and an assignment keeps the field's own.
    struct Listing {
        CTaxData_Form *form = nullptr;
        unsigned notedInRound = 0;
        bool corrects = false;
        bool awaitsCorrection = false;
        Listing() = default;
        Listing(Listing const &) {}
        Listing &operator=(Listing const &) { return *this; }
    };
    Listing m_listing;
};

template <class T>
FieldValue<T> &FieldValue<T>::operator=(T value)
{
    if (!same(value, m_value))
        m_field->noteChange(static_cast<double>(m_value));
    m_value = value;
    return *this;
}

// A line the recalculation writes: marks the field as set by it and gives the field back for the
// store, as in
//
//     setByRecalc(t3.fld_total_div).m_value = sch8->fld_after_8120.m_value;
//     setByRecalc(fld_total_inc) = total; // through the kind's rounding assignment
//
// Every recalculation first clears the marks (CTaxData_Form::clearRecalcMarks), so a line written
// only on some condition (an override box left unticked) is read-only only while it is written.
template <class F>
F &setByRecalc(F &field)
{
    if (!field.m_setByRecalc) {
        field.m_setByRecalc = true;
        field.noteMarked();
    }
    return field;
}
