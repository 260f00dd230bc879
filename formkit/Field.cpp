/*
 * Gives form fields their shared behaviour: joining the owner's list, storing an integer in the
 * archive and writing the value as XML. A field kind supplies its text through toString, and the
 * base builds the elements around it. Writing tries a short route through a stack buffer first and
 * falls back to Qt strings when the name or value does not suit it.
 */
#include "Field.h"

#include "BodyText.h"
#include "MyDataStream.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"

#include <cstdint>
#include <cstring>

namespace {
constexpr size_t kFirstFieldsRoom = 64;
} // namespace

// Runs in the body of the kind's slot constructor, after the field itself is built. The list keeps
// the field's address, so the field must stay where it was constructed.
void FieldSlot::enrol(CField &field) const
{
    field.m_name = isLiteral ? FieldName::fromStatic(text, size) : FieldName(std::string(text, size));
    std::vector<CField *> &fields = form ? form->m_vecFields : record->m_vecFields;
    // Room for a form's first fields at once, rather than growing from one.
    if (fields.capacity() == 0)
        fields.reserve(kFirstFieldsRoom);
    fields.push_back(&field);
}

CField::CField(int lineCode, bool negativeAllowed, unsigned int firstVersion,
               unsigned int lastVersion, ENUMTYPE_FIELD_ATTR attribute, int extra)
    : m_negativeAllowed(negativeAllowed)
    , m_lineCode(lineCode)
    , m_firstVersion(firstVersion)
    , m_lastVersion(lastVersion)
    , m_attribute(attribute)
    , m_extra(extra)
{
}

CField::~CField() = default;

void CField::Serialize(unsigned int /*version*/, MyDataStream & /*ar*/)
{
}

int CField::ValidateAndCorrect()
{
    return 0;
}

bool CField::canFieldSavedInXML() const
{
    return m_name.find("notused") == std::string::npos;
}

int CField::toString(CString & /*text*/)
{
    return 0;
}

// Outside the window the stream is not touched, so reader and writer must judge by the same
// version to stay in step.
void CField::SerializeInt32(unsigned int version, MyDataStream &ar, FieldValue<int> &value)
{
    if (!IsInArchiveWindow(version))
        return;
    if (ar.IsStoring()) {
        ar << qint32(value.value());
    } else {
        qint32 read = 0;
        ar >> read;
        // Goes through FieldValue's assignment, so a read that changes the value is reported by
        // noteChange.
        value = read;
    }
}

QString CField::nameText() const
{
    return QString::fromLatin1(m_name.data(), static_cast<int>(m_name.size()));
}

QString CField::valueText()
{
    CString value;
    toString(value);
    return value.m_str;
}

int CField::writeToString(CString &text)
{
    // Built aside, so that text is still untouched when the field is refused.
    std::string element;
    if (appendXmlElement(element) < 0)
        return -1;
    text.m_str = QString::fromUtf8(element.data(), static_cast<int>(element.size()));
    return 0;
}

void CField::appendXmlElementStart(std::string &body) const
{
    appendXmlElementStart(body, "\"", 1);
}

size_t CField::writeXmlElementStart(char *out, char const *close, size_t closeLength) const
{
    // A name of plain ASCII (every name the program gives) goes in with the bytes around it as
    // they are.
    char const *name = m_name.data();
    const size_t length = m_name.size();
    // The opening takes 6 bytes; with a two-byte close, names of up to 248 bytes fit.
    if (length + 6 + closeLength > kElementStartRoom)
        return 0;
    // Eight bytes at a time, the last eight (read again in part) ending the name.
    std::uint64_t bits = 0;
    // For 11 bytes the loop reads bytes 0 to 7 and the last read covers 3 to 10. Shorter names go
    // byte by byte, as an eight-byte read would run past their end.
    if (length >= 8) {
        size_t i = 0;
        for (; i + 8 <= length; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, name + i, sizeof word);
            bits |= word;
        }
        std::uint64_t last;
        std::memcpy(&last, name + length - 8, sizeof last);
        bits |= last;
    } else {
        for (size_t i = 0; i < length; ++i)
            bits |= static_cast<unsigned char>(name[i]);
    }
    // A set top bit in any byte means a Latin-1 character that takes two bytes in UTF-8, so the
    // name can't be copied as it is.
    if ((bits & 0x8080808080808080ull) != 0)
        return 0;
    std::memcpy(out, "<f n=\"", 6);
    std::memcpy(out + 6, name, length);
    std::memcpy(out + 6 + length, close, closeLength);
    return 6 + length + closeLength;
}

void CField::appendXmlElementStart(std::string &body, char const *close, size_t closeLength) const
{
    char start[kElementStartRoom];
    const size_t length = writeXmlElementStart(start, close, closeLength);
    if (length > 0) {
        body.append(start, length);
        return;
    }
    // Any other name through the Latin-1 conversion.
    body.append("<f n=\"", 6);
    BodyText::appendLatin1(body, m_name.data(), m_name.size(), false);
    body.append(close, closeLength);
}

int CField::appendXmlElement(std::string &body)
{
    if (!canFieldSavedInXML())
        return -1;
    // The element in one step where its start and its value can be written here: the start, the
    // value and the end tag go into the body together.
    char element[kElementStartRoom + BodyText::kShortFixedRoom + 4];
    const size_t start = writeXmlElementStart(element, "\">", 2);
    if (start > 0) {
        const size_t value = writeShortXmlValue(element + start);
        if (value > 0) {
            std::memcpy(element + start + value, "</f>", 4);
            body.append(element, start + value + 4);
            return 0;
        }
        // Only the value needs the slower route; the start already built is used.
        body.append(element, start);
    } else {
        appendXmlElementStart(body, "\">", 2);
    }
    appendXmlValue(body);
    body.append("</f>", 4);
    return 0;
}

size_t CField::writeShortXmlValue(char * /*out*/)
{
    return 0;
}

void CField::appendXmlValue(std::string &body)
{
    const QByteArray bytes = valueText().toUtf8();
    body.append(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The base converts and hands over to the kind's readFromString, whose result is dropped.
void CField::readFromUtf8(char const *text, size_t length)
{
    readFromString(CString(QString::fromUtf8(text, static_cast<int>(length))));
}

int CField::writeToXmlForPdf(CString &text)
{
    if (!canFieldSavedInXML())
        return -1;
    // Both texts go in with one arg call, so a "%2" inside the name is not taken for a
    // placeholder.
    text.m_str = QStringLiteral("<f><c>%1</c><v>%2</v></f>")
                     .arg(nameText(), valueText());
    return 0;
}

bool CField::IsInArchiveWindow(unsigned int version) const
{
    return m_firstVersion <= version && version <= m_lastVersion;
}

// The bit may be combined with a roll-forward rule: 0x10005 empties the text on roll-forward and
// still keeps blanks.
bool CField::KeepsBlanks() const
{
    return (static_cast<int>(m_attribute) & FIELD_ATTR_KEEP_BLANKS) != 0;
}
