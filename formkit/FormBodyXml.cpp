#include "FormBodyXml.h"

#include "Fields.h"
#include "MemoryBlock.h"
#include "MyDataStream.h"
#include "TaxDataForm.h"
#include "TaxDataFormFieldOps.h"
#include "Utf8Text.h"
#include "WSBaseData.h"
#include "XmlHelpers.h"

#include <tinyxml.h>

#include <algorithm>

namespace {

// TinyXML folds runs of white space in text into one blank by default (a process-wide switch),
// which would turn the line breaks and double spaces of a stored text into single blanks.
class WhiteSpaceKept
{
public:
    WhiteSpaceKept()
        : m_previous(TiXmlBase::IsWhiteSpaceCondensed())
    {
        TiXmlBase::SetCondenseWhiteSpace(false);
    }
    ~WhiteSpaceKept() { TiXmlBase::SetCondenseWhiteSpace(m_previous); }
    WhiteSpaceKept(WhiteSpaceKept const &) = delete;
    WhiteSpaceKept &operator=(WhiteSpaceKept const &) = delete;

private:
    bool m_previous;
};

CString defaultFormBodyKey()
{
    return CString("k4p9w7ze3");
}

} // namespace

CString CTaxData_Form::s_formBodyKey = defaultFormBodyKey();

QByteArray buildFormBodyText(std::vector<CField *> const &fields, std::list<CWSBaseData *> const &records)
{
    QByteArray text("<m>");
    for (CField *field : fields) {
        if (!field)
            continue;
        CString element;
        if (field->writeToString(element) >= 0)
            text += element.m_str.toUtf8();
    }
    for (CWSBaseData *record : records) {
        if (!record)
            continue;
        CString recordText;
        record->writeToString(recordText);
        text += recordText.m_str.toUtf8();
    }
    text += "</m>";
    return text;
}

bool parseFormBodyText(QByteArray const &text, std::map<std::string, CString> &values)
{
    if (text.isEmpty())
        return false;
    // A zero byte inside the text (a wrong key, a damaged file) ends it for the parser, which
    // then reports the missing end tags.
    int const zero = text.indexOf('\0');
    int const length = zero < 0 ? text.size() : zero;
    // A body is UTF-8 as written; anything else is damage, and would be read as other text.
    if (!isWellFormedUtf8(text.constData(), length))
        return false;
    // TinyXML steps over a multi-byte sequence by the length its lead byte announces, without
    // looking at the bytes in between. The parser gets a copy that ends in more zero bytes than
    // the longest sequence, so that no step can carry it past the end of its buffer.
    constexpr int kEndZeros = 8;
    std::vector<char> buffer(static_cast<size_t>(length) + kEndZeros, '\0');
    std::copy(text.constData(), text.constData() + length, buffer.begin());
    TiXmlDocument document;
    {
        WhiteSpaceKept keepWhiteSpace;
        document.Parse(buffer.data(), nullptr, TIXML_ENCODING_UTF8);
    }
    if (document.Error())
        return false;
    TiXmlElement *body = document.FirstChildElement();
    if (!body)
        return false;
    readXMLFieldsToStringMap(body, values);
    return true;
}

void applyFormBodyValues(std::map<std::string, CString> const &values, std::vector<CField *> const &fields,
                         std::map<std::string, std::list<std::string>> const &formerNames,
                         std::list<CWSBaseData *> const &records)
{
    for (CField *field : fields) {
        if (!field)
            continue;
        auto found = TaxDataFieldOps::findStoredValue(values, field->m_name, formerNames);
        if (found != values.end())
            field->readFromString(found->second);
    }
    for (CWSBaseData *record : records) {
        if (record)
            record->readFromStringMap(values);
    }
}

void CTaxData_Form::Serialize(unsigned int version, CString const &key, MyDataStream &ar)
{
    if (ar.IsStoring()) {
        WriteFormBody(key, ar);
        return;
    }
    if (ReadFormBody(version, key, ar) == kBodyDamaged)
        ar.setStatus(QDataStream::ReadCorruptData);
}

void CTaxData_Form::WriteFormBody(CString const &key, MyDataStream &ar)
{
    ar << static_cast<qint32>(m_archiveMarker);
    CT1EncryptedMemoryBlock block(key);
    const QByteArray text = buildFormBodyText(m_vecFields, m_listSubRecords);
    block.Append(text.constData(), text.size());
    block.WriteToReturnArchive(ar);
}

int CTaxData_Form::ReadFormBody(unsigned int version, CString const &key, MyDataStream &ar)
{
    const bool streamWasOk = ar.status() == QDataStream::Ok;
    qint32 marker = 0;
    ar >> marker;
    if (streamWasOk && ar.status() != QDataStream::Ok)
        return kBodyDamaged;
    m_archiveMarker = marker;
    // Older archives hold no body that this program reads: the form keeps its constructed values.
    if (version < kFirstXmlBodyVersion)
        return -1;

    CT1EncryptedMemoryBlock block(key);
    block.ReadFromReturnArchive(ar);
    const QByteArray text(block.m_data, block.GetContentSize());
    std::map<std::string, CString> values;
    if (!parseFormBodyText(text, values))
        return kBodyDamaged;
    applyFormBodyValues(values, m_vecFields, m_mapFieldOldNames, m_listSubRecords);
    return 0;
}

void CTaxData_Form::setFormBodyKey(CString const &key)
{
    s_formBodyKey = key;
}

CString CTaxData_Form::getFormBodyKey()
{
    return s_formBodyKey;
}
