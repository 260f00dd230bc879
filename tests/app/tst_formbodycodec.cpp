// The form body written straight into bytes and read in one pass: for every form, slip and note
// the program makes (federal or from a provincial plug-in), the bytes are those of the fields'
// text forms put together as the body has always been made, and the direct reader gives every
// field the value the XML parser's reading gives, on written bodies and on damaged copies of them.
// The forms come from the factories, so a new form is covered as soon as its factory case exists.
#include "core/FormFactories.h"
#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"
#include "plugins/T2AllProvTaxMgr.h"

#include "notes/TaxData_TaxNote.h"

#include "Fields.h"
#include "FormBodyXml.h"
#include "StringHelpers.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"

#include <QDir>
#include <QTest>

#include "../support/FactoryForms.h"
#include "../support/FormChecks.h"
#include "../support/TrustReturnData.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// The body as it has always been made: each field's element from its text form (toString)
// through QString::arg, the worksheet records' elements likewise.
QByteArray textFormBody(CTaxData_Form &form)
{
    QString text = QStringLiteral("<m>");
    for (CField *field : form.m_vecFields) {
        if (!field || !field->canFieldSavedInXML())
            continue;
        CString value;
        field->toString(value);
        const QString name = QString::fromLatin1(field->m_name.data(), int(field->m_name.size()));
        auto *number = field->getFieldType() == FIELD_TYPE_INT ? static_cast<CIntField *>(field) : nullptr;
        if (number && !number->m_alias.empty())
            text += QStringLiteral("<f n=\"%1\" p=\"%2\">%3</f>")
                        .arg(name,
                             convertToXMLString(CString(QString::fromLatin1(number->m_alias.data(),
                                                                            int(number->m_alias.size()))))
                                 .m_str,
                             value.m_str);
        else
            text += QStringLiteral("<f n=\"%1\">%2</f>").arg(name, value.m_str);
    }
    for (CWSBaseData *record : form.m_listSubRecords) {
        for (CField *field : record->m_vecFields) {
            std::string fullName;
            record->getFldFullName(field->m_name, fullName);
            CString value;
            field->toString(value);
            text += QStringLiteral("<f n=\"%1\">%2</f>").arg(QString::fromLatin1(fullName.c_str()), value.m_str);
        }
    }
    return (text + QStringLiteral("</m>")).toUtf8();
}

// Every field of the form and of its records.
std::vector<CField *> allFields(CTaxData_Form &form)
{
    std::vector<CField *> fields = form.m_vecFields;
    for (CWSBaseData *record : form.m_listSubRecords)
        fields.insert(fields.end(), record->m_vecFields.begin(), record->m_vecFields.end());
    return fields;
}

// Values that the text forms write in their less common ways: amounts on a rounding tie, negative
// zero, very large, not a number; texts with the characters XML escapes, blanks around them,
// letters beyond ASCII, a pair of surrogates and a lone one; dates outside four-digit years.
void fillUnusually(CTaxData_Form &form, int variant)
{
    static const double kAmounts[] = {0.125, -0.0, 2.5, -0.5, 1e15 + 0.5, 123456789.125, -1234.5678, 1e300,
                                      std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(),
                                      0.005, 5e-324, 99.995};
    static const char16_t *const kTexts[] = {u"  A & B <c> \"d\" 'e'  ", u"Fiducie Érable", u"\U0001F600 x",
                                             u"\xD800 lone", u"tab\there\nline", u"&#34; &amp;", u" ", u""};
    static const QDate kDates[] = {QDate(5, 1, 2), QDate(), QDate(1752, 9, 14), QDate(-44, 3, 15), QDate(9999, 12, 31)};
    int i = variant;
    for (CField *field : allFields(form)) {
        ++i;
        switch (field->getFieldType()) {
        case FIELD_TYPE_INT:
            static_cast<CIntField *>(field)->m_value = i % 3 == 0 ? std::numeric_limits<int>::min() : -i;
            break;
        case FIELD_TYPE_BOOL:
            static_cast<CBoolField *>(field)->m_value = i % 3 == 0 ? 7 : i % 2;
            break;
        case FIELD_TYPE_STRING:
            static_cast<CStringField *>(field)->m_value =
                QString::fromUtf16(kTexts[i % (sizeof kTexts / sizeof *kTexts)]);
            break;
        case FIELD_TYPE_FLOAT:
            static_cast<CFloatField *>(field)->m_value = kAmounts[i % (sizeof kAmounts / sizeof *kAmounts)];
            break;
        case FIELD_TYPE_DATE:
            static_cast<CDateField *>(field)->m_value = kDates[i % (sizeof kDates / sizeof *kDates)];
            break;
        case FIELD_TYPE_DATETIME:
            static_cast<CDateTimeField *>(field)->m_value =
                i % 2 ? QDateTime() : QDateTime(QDate(2026, 3, 15), QTime(i % 24, 5, 9));
            break;
        }
    }
}

// The values of every field as text, for comparing two forms.
QStringList valuesOf(CTaxData_Form &form)
{
    QStringList values;
    for (CField *field : allFields(form)) {
        CString value;
        field->toString(value);
        values << QString::fromStdString(field->m_name) + QLatin1Char('=') + value.m_str;
    }
    return values;
}

// Damaged and unusual copies of a body: cut short, with one byte changed where the shape matters,
// with what only the XML parser reads (references of other forms, a carriage return, a byte-order
// mark, white space between elements, a repeated element, an element of another name).
QList<QByteArray> variantsOf(QByteArray const &body)
{
    QList<QByteArray> variants{body};
    for (int cut : {1, 3, 7, body.size() / 2, body.size() - 5, body.size() - 1})
        if (cut > 0 && cut < body.size())
            variants << body.left(cut);
    for (char wanted : {'<', '>', '"', '/', '='}) {
        const int at = body.indexOf(wanted, body.size() / 3);
        if (at < 0)
            continue;
        for (char replacement : {'x', ' ', '&', '\0', '<'}) {
            QByteArray changed = body;
            changed[at] = replacement;
            variants << changed;
        }
    }
    const int value = body.indexOf("\">") + 2;
    if (value >= 2) {
        for (QByteArray inserted : {QByteArray("&#x41;"), QByteArray("&#65;"), QByteArray("&bogus;"), QByteArray("&"),
                                    QByteArray("&lt;&amp;&quot;"), QByteArray("\r\n"), QByteArray("\xEF\xBB\xBF"),
                                    QByteArray("  \t"), QByteArray("<![CDATA[x]]>"), QByteArray("\xC3\xA9"),
                                    QByteArray("\xC3"), QByteArray("]]>"), QByteArray(">")})
            variants << QByteArray(body).insert(value, inserted);
    }
    // Values of white space only, which the parser drops.
    const int valueEnd = body.indexOf("</f>", value);
    if (value >= 2 && valueEnd >= value) {
        for (QByteArray blank : {QByteArray(" "), QByteArray("  \t\n "), QByteArray("\f\v")})
            variants << QByteArray(body).replace(value, valueEnd - value, blank);
    }
    const int second = body.indexOf("<f", 4);
    if (second > 0) {
        variants << QByteArray(body).insert(second, "\n ");
        const int end = body.indexOf("</f>", second) + 4;
        variants << QByteArray(body).insert(end, body.mid(second, end - second));
        variants << QByteArray(body).insert(second, "<g n=\"x\">1</g>");
        variants << QByteArray(body).insert(second, "<f>1</f><f n='y' >2</f ><f n=\"z\"/>");
    }
    variants << QByteArray(body).replace("<m>", "<body>").replace("</m>", "</body>");
    variants << body + "  ";
    variants << "  " + body;
    variants << body + "<m></m>";
    return variants;
}

} // namespace

class TestFormBodyCodec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_factory = std::make_unique<FactoryForms>();
    }

    void cleanupTestCase()
    {
        m_factory.reset();
    }

    void everyForm_data()
    {
        m_factory->addRows(true);
    }

    // The bytes of the body are those of the fields' text forms, for the constructed form, every
    // field filled, and unusual values.
    void everyForm()
    {
        QFETCH(int, maker);
        QFETCH(int, id);
        std::unique_ptr<CTaxData_Form> form(make(Maker(maker), id));
        QVERIFY(form);
        QList<QByteArray> bodies;
        for (int state = 0; state < 4; ++state) {
            if (state == 1)
                fillEveryField(*form);
            else if (state > 1)
                fillUnusually(*form, state);
            const QByteArray direct = buildFormBodyText(form->m_vecFields, form->m_listSubRecords);
            QCOMPARE(direct, textFormBody(*form));
            bodies << direct;
        }

        // Bodies of an earlier release, under the fields' former names, alone and beside the
        // current names.
        int renamings = 0;
        for (auto const &renamed : form->m_mapFieldOldNames) {
            if (++renamings > 5)
                break;
            const QByteArray current = "<f n=\"" + QByteArray::fromStdString(renamed.first) + "\"";
            for (std::string const &former : renamed.second) {
                const QByteArray old = "<f n=\"" + QByteArray::fromStdString(former) + "\"";
                bodies << QByteArray(bodies[1]).replace(current, old);
                bodies << QByteArray(bodies[1]).replace("<m>", "<m>" + old + ">7</f>");
            }
        }

        // Both readers give every field the same value, whatever the body holds.
        for (QByteArray const &body : bodies) {
            for (QByteArray const &variant : variantsOf(body)) {
                std::unique_ptr<CTaxData_Form> direct(make(Maker(maker), id));
                std::unique_ptr<CTaxData_Form> parsed(make(Maker(maker), id));
                fillUnusually(*direct, 7);
                fillUnusually(*parsed, 7);
                const bool directRead = readFormBodyText(variant.constData(), variant.size(), *direct);
                std::map<std::string, CString> values;
                const bool parsedRead = parseFormBodyText(variant, values);
                if (parsedRead)
                    applyFormBodyValues(values, parsed->m_vecFields, parsed->m_mapFieldOldNames,
                                        parsed->m_listSubRecords);
                QCOMPARE(directRead, parsedRead);
                QCOMPARE(valuesOf(*direct), valuesOf(*parsed));
            }
        }
    }

    // A return holding every form, slips of every kind and notes, recalculated: the body of each
    // object is made of the fields' text forms and reads back the same through both readers.
    void generatedReturn()
    {
        CProvPluginLoader noPlugins{QDir::tempPath() + QStringLiteral("/no-plugins-here")};
        IndividualTaxData document(&noPlugins);
        QCOMPARE(document.InitNewReturn(calendarYearTrust()), 0);
        for (int id = 0; id < GLOBAL_FORMS_COUNT; ++id) {
            if (std::unique_ptr<CTaxData_Form> made{NewFederalFormData(ENUMTYPE_FORM(id))})
                document.AddForm(ENUMTYPE_FORM(id));
        }
        for (STRUCT_SLIP_INFO const &slip : Global_Slips_Info)
            document.AddSlip(ENUMTYPE_SLIP(slip.id), IndividualTaxData::kReceivedSlip);
        for (int issued : {SLIP_ISSUING_T3, SLIP_ISSUING_NR4, SLIP_ISSUING_FILINGINFO})
            document.AddSlip(ENUMTYPE_SLIP(issued), IndividualTaxData::kIssuedSlip);
        document.AddTaxNote();
        // Each object with the factory of an empty one of its kind.
        std::vector<std::pair<CTaxData_Form *, std::function<CTaxData_Form *()>>> objects;
        for (CTaxData_Form *form : document.Forms())
            objects.emplace_back(form, [form] { return NewFederalFormData(form->getFormID()); });
        for (CTaxData_Form *slip : document.Slips())
            objects.emplace_back(slip, [slip] { return NewSlipData(slip->getSlipID(), IndividualTaxData::kReceivedSlip); });
        for (CTaxData_Form *slip : document.IssuedSlips())
            objects.emplace_back(slip, [slip] { return NewSlipData(slip->getSlipID(), IndividualTaxData::kIssuedSlip); });
        for (IndividualTaxData::NoteEntry const &entry : document.Notes())
            objects.emplace_back(entry.note, [] { return NewTaxNoteData(); });
        for (auto const &object : objects)
            fillEveryField(*object.first);
        document.CalculateAll();
        QVERIFY(objects.size() > 20);
        for (auto const &pair : objects) {
            CTaxData_Form *object = pair.first;
            const QByteArray body = buildFormBodyText(object->m_vecFields, object->m_listSubRecords);
            QCOMPARE(body, textFormBody(*object));
            std::map<std::string, CString> values;
            QVERIFY(parseFormBodyText(body, values));
            std::unique_ptr<CTaxData_Form> direct(pair.second());
            std::unique_ptr<CTaxData_Form> parsed(pair.second());
            QVERIFY(direct && parsed);
            QVERIFY(readFormBodyText(body.constData(), body.size(), *direct));
            applyFormBodyValues(values, parsed->m_vecFields, parsed->m_mapFieldOldNames, parsed->m_listSubRecords);
            QCOMPARE(valuesOf(*direct), valuesOf(*parsed));
            QCOMPARE(valuesOf(*direct), valuesOf(*object));
        }
    }

private:
    CTaxData_Form *make(Maker maker, int id) { return m_factory->make(maker, id); }

    std::unique_ptr<FactoryForms> m_factory;
};

QTEST_MAIN(TestFormBodyCodec)
#include "tst_formbodycodec.moc"
