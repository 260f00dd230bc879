// One form body as it stands in a return file (after unscrambling): read into every form, note and
// slip of a trust return through their own reading, and parsed by the body parser. The direct
// reader must give every field of the trust return and of a business statement (which has
// worksheet records) the value that the parser's reading gives.

#include "FuzzReturns.h"
#include "FuzzSupport.h"

#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"

#include "FormBodyXml.h"
#include "Fields.h"
#include "WSBaseData.h"
#include "core/FormFactories.h"
#include "MyDataStream.h"
#include "TaxDataForm.h"
#include "notes/TaxData_TaxNote.h"

#include <QBuffer>

#include <memory>

namespace {

// The stored form of a body: archive marker, count, the text scrambled with the key.
QByteArray stored(QByteArray text, QByteArray const &key)
{
    for (int i = 0; i < text.size(); ++i)
        text[i] = char(text[i] ^ key[i % key.size()]);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    ar << qint32(CTaxData_Form::kArchiveMarker) << qint32(text.size());
    ar.Write(text.constData(), text.size());
    return out;
}

void readInto(CTaxData_Form &form, QByteArray data)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    form.Serialize(CTaxData_Form::kCurrentArchiveVersion, CTaxData_Form::getFormBodyKey(), ar);
}

// Every field's value as text, worksheet records' included.
QStringList valuesOf(CTaxData_Form &form)
{
    std::vector<CField *> fields = form.m_vecFields;
    for (CWSBaseData *record : form.m_listSubRecords)
        fields.insert(fields.end(), record->m_vecFields.begin(), record->m_vecFields.end());
    QStringList values;
    for (CField *field : fields) {
        CString value;
        field->toString(value);
        values << value.m_str;
    }
    return values;
}

void compareReaders(ENUMTYPE_FORM id, QByteArray const &text)
{
    std::unique_ptr<CTaxData_Form> direct(NewFederalFormData(id));
    std::unique_ptr<CTaxData_Form> parsed(NewFederalFormData(id));
    if (!direct || !parsed)
        return;
    const bool directRead = readFormBodyText(text.constData(), text.size(), *direct);
    std::map<std::string, CString> values;
    const bool parsedRead = parseFormBodyText(text, values);
    if (parsedRead)
        applyFormBodyValues(values, parsed->m_vecFields, parsed->m_mapFieldOldNames, parsed->m_listSubRecords);
    if (directRead != parsedRead || valuesOf(*direct) != valuesOf(*parsed))
        FuzzSupport::broken("the direct reader and the parser read the body differently");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const *data, size_t size)
{
    // No plug-ins: the forms of the return itself.
    static CProvPluginLoader loader{FuzzSupport::environment().folder.path()};
    static std::unique_ptr<IndividualTaxData> const document = [] {
        auto made = std::make_unique<IndividualTaxData>(&loader);
        if (!FuzzReturns::makeReturn(*made, FORM_T3RET))
            FuzzSupport::broken("no trust return to read into");
        return made;
    }();

    QByteArray const text = FuzzSupport::bytesOf(data, size);
    std::map<std::string, CString> values;
    parseFormBodyText(text, values);
    compareReaders(FORM_T3RET, text);
    compareReaders(FORM_T2125, text);

    QByteArray const body = stored(text, CTaxData_Form::getFormBodyKey().m_str.toUtf8());
    for (CTaxData_Form *form : document->Forms())
        readInto(*form, body);
    for (CTaxData_Form *slip : document->Slips())
        readInto(*slip, body);
    for (CTaxData_Form *slip : document->IssuedSlips())
        readInto(*slip, body);
    for (IndividualTaxData::NoteEntry const &entry : document->Notes())
        readInto(*entry.note, body);
    return 0;
}
