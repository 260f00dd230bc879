#pragma once

// Checks shared by the tests of the forms: a form's body as the return file stores it, its
// expected field list, its netfile lines as text. Header only:
//
//     #include "../support/FormChecks.h"

#include "Fields.h"
#include "MyDataStream.h"
#include "NetfileLineMap.h"
#include "TaxDataForm.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTest>

// The form's body as the current archive version writes it.
inline QByteArray writeFormBody(CTaxData_Form &form)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    form.Serialize(CTaxData_Form::kCurrentArchiveVersion, CTaxData_Form::getFormBodyKey(), ar);
    return out;
}

// Reads a body written by writeFormBody into the form; the stream's status and, when asked, the
// bytes it left unread.
inline QDataStream::Status readFormBody(CTaxData_Form &form, QByteArray data, qint64 *left = nullptr)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    form.Serialize(CTaxData_Form::kCurrentArchiveVersion, CTaxData_Form::getFormBodyKey(), ar);
    if (left)
        *left = ar.BytesLeft();
    return ar.status();
}

// Gives every field a value that differs from its initial one and from every other field's.
inline void fillEveryField(CTaxData_Form &form)
{
    int i = 0;
    for (CField *field : form.m_vecFields) {
        ++i;
        // A retired field ("notused", or one whose archive window has closed) is no longer
        // stored, so it keeps its initial value.
        if (field->m_lastVersion != kFieldLastArchiveVersion || !field->canFieldSavedInXML())
            continue;
        switch (field->getFieldType()) {
        case FIELD_TYPE_INT:
            static_cast<CIntField *>(field)->m_value = i;
            break;
        case FIELD_TYPE_BOOL:
            static_cast<CBoolField *>(field)->m_value = 1;
            break;
        case FIELD_TYPE_STRING: {
            auto *text = static_cast<CStringField *>(field);
            text->m_value = QStringLiteral("%1").arg(i).left(text->m_maxLength);
            break;
        }
        case FIELD_TYPE_FLOAT:
            static_cast<CFloatField *>(field)->m_value = i * 1.25;
            break;
        case FIELD_TYPE_DATE:
            static_cast<CDateField *>(field)->m_value = QDate(2024, 1, 1).addDays(i);
            break;
        default:
            break;
        }
    }
}

// The field's value in its text form.
inline QString fieldValueText(CField *field)
{
    CString text;
    field->toString(text);
    return text.m_str;
}

// The field of the form's list by name, null when the form has none.
inline CField *formField(CTaxData_Form &form, std::string const &name)
{
    for (CField *field : form.m_vecFields) {
        if (field->m_name == name)
            return field;
    }
    return nullptr;
}

// Checks the form's own fields (those after the first `skip` of the list) against a table file in
// the test data folder. One field a line, tab separated: name, kind, line code, and optionally
// settings separated by commas; '#' starts a comment. Kinds: "amount" (negatives become 0 in
// correction), "flagged" (non-negative, but flagged as allowing negatives, so correction keeps
// them), "signed" (keeps negatives, not flagged), "result" (keeps negatives, flagged), "percent"
// (a percentage field), "choice" (an int starting at -1), "number" (an int starting at 0), "check"
// (a boolean starting at 0), "text" (empty), "text:..." (starting with the text after the colon),
// "date" (null). Settings: "from=N" (or N alone) the first archive version of a field stored from
// a later one (else the first there is), "attr=N" the attribute (else 0), "max=N" a text's
// maximum length, "init=T" the initial value in the field's text form (else 0 or the kind's own
// start).
inline void compareFieldsWithTable(CTaxData_Form &form, size_t skip, QString const &tableFile)
{
    const QStringList rows = fixtureLines(QStringLiteral(TAVREL_TEST_DATA_DIR "/") + tableFile);
    QVERIFY2(!rows.isEmpty(), qPrintable(tableFile));
    QCOMPARE(form.m_vecFields.size(), skip + size_t(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList parts = rows.at(i).split(QLatin1Char('\t'));
        QVERIFY2(parts.size() == 3 || parts.size() == 4, qPrintable(rows.at(i)));
        QMap<QString, QString> settings;
        for (QString const &setting : parts.value(3).split(QLatin1Char(','), Qt::SkipEmptyParts))
            settings.insert(setting.contains(QLatin1Char('=')) ? setting.section(QLatin1Char('='), 0, 0)
                                                               : QStringLiteral("from"),
                            setting.section(QLatin1Char('='), -1));
        const QString kind = parts.at(1);
        CField *field = form.m_vecFields.at(skip + size_t(i));
        const QByteArray where = QStringLiteral("field %1 %2").arg(i + 1).arg(parts.at(0)).toUtf8();
        QVERIFY2(QString::fromStdString(field->m_name) == parts.at(0), where.constData());
        QVERIFY2(field->m_lineCode == parts.at(2).toInt(), where.constData());
        QVERIFY2(int(field->m_attribute) == settings.value(QStringLiteral("attr"), QStringLiteral("0")).toInt(),
                 where.constData());
        QVERIFY2(field->m_firstVersion
                     == settings.value(QStringLiteral("from"), QString::number(kFieldFirstArchiveVersion)).toUInt(),
                 where.constData());
        if (settings.contains(QStringLiteral("init")))
            QVERIFY2(fieldValueText(field) == settings.value(QStringLiteral("init")), where.constData());
        const bool amountKind = kind == QLatin1String("amount") || kind == QLatin1String("flagged")
                                || kind == QLatin1String("signed") || kind == QLatin1String("result");
        if (amountKind || kind == QLatin1String("percent")) {
            QVERIFY2(field->getFieldType() == FIELD_TYPE_FLOAT, where.constData());
            auto *amount = static_cast<CFloatField *>(field);
            QVERIFY2((dynamic_cast<CPercentField *>(field) != nullptr) == !amountKind, where.constData());
            if (!settings.contains(QStringLiteral("init")))
                QVERIFY2(amount->m_value == 0.0, where.constData());
            const bool nonNegative = kind != QLatin1String("signed") && kind != QLatin1String("result");
            const bool flagged = kind == QLatin1String("flagged") || kind == QLatin1String("result");
            QVERIFY2(amount->m_nonNegative == nonNegative, where.constData());
            QVERIFY2(field->m_negativeAllowed == flagged, where.constData());
        } else if (kind == QLatin1String("choice") || kind == QLatin1String("number")) {
            QVERIFY2(field->getFieldType() == FIELD_TYPE_INT, where.constData());
            if (!settings.contains(QStringLiteral("init")))
                QVERIFY2(static_cast<CIntField *>(field)->m_value == (kind == QLatin1String("choice") ? -1 : 0),
                         where.constData());
        } else if (kind.startsWith(QLatin1String("text:"))) {
            QVERIFY2(field->getFieldType() == FIELD_TYPE_STRING, where.constData());
            QVERIFY2(static_cast<CStringField *>(field)->m_value.m_str == kind.mid(5), where.constData());
        } else if (kind == QLatin1String("check")) {
            QVERIFY2(field->getFieldType() == FIELD_TYPE_BOOL, where.constData());
            QVERIFY2(static_cast<CBoolField *>(field)->m_value == 0, where.constData());
        } else if (kind == QLatin1String("text")) {
            QVERIFY2(field->getFieldType() == FIELD_TYPE_STRING, where.constData());
            auto *text = static_cast<CStringField *>(field);
            QVERIFY2(text->m_value.IsEmpty(), where.constData());
            if (settings.contains(QStringLiteral("max")))
                QVERIFY2(text->m_maxLength == settings.value(QStringLiteral("max")).toInt(), where.constData());
        } else if (kind == QLatin1String("date")) {
            QVERIFY2(field->getFieldType() == FIELD_TYPE_DATE, where.constData());
            if (!settings.contains(QStringLiteral("init")))
                QVERIFY2(static_cast<CDateField *>(field)->m_value.isNull(), where.constData());
        } else {
            QFAIL(where.constData());
        }
    }
}

// Writes the form's body, reads it into a new form of the class and checks that every field came
// back, and that the read form writes the same bytes again.
template <class Form>
inline void checkBodyRoundTrip()
{
    Form original;
    fillEveryField(original);
    const QByteArray stored = writeFormBody(original);
    Form read;
    QCOMPARE(readFormBody(read, stored), QDataStream::Ok);
    QCOMPARE(read.m_vecFields.size(), original.m_vecFields.size());
    for (size_t i = 0; i < original.m_vecFields.size(); ++i)
        QCOMPARE(fieldValueText(read.m_vecFields[i]), fieldValueText(original.m_vecFields[i]));
    QVERIFY(!(read != original));
    QCOMPARE(writeFormBody(read), stored);
}

// The lines as "key=value" in the map's order, separated by blanks.
inline QString netfileLinesText(NetfileLineMap const &lines)
{
    QStringList parts;
    for (auto const &line : lines)
        parts << QString::fromStdString(line.first) + "=" + line.second.m_str;
    return parts.join(' ');
}

// The netfile lines the form writes, as text.
inline QString formNetfileLines(CTaxData_Form &form)
{
    NetfileGenObjParamStruct param;
    form.WriteNetfile(0, &param);
    return netfileLinesText(param.lines);
}

// The codes of the netfile lines of a form of the class with every field filled (fillEveryField),
// in the map's order: every line the form can file.
template <class Form>
inline QStringList netfileCodesOfAFilledForm()
{
    Form form;
    fillEveryField(form);
    NetfileGenObjParamStruct param;
    form.WriteNetfile(0, &param);
    QStringList codes;
    for (auto const &line : param.lines)
        codes << QString::fromStdString(line.first);
    return codes;
}

// The netfile lines of a new form of the class whose amount field of that name holds the amount;
// fails the test when the form has no such amount field.
template <class Form>
inline void checkNetfileLinesOfOneAmount(QString const &fieldName, double amount, QString const &expected)
{
    Form form;
    auto *field = dynamic_cast<CFloatField *>(formField(form, fieldName.toStdString()));
    QVERIFY2(field, qPrintable(fieldName));
    field->m_value = amount;
    NetfileGenObjParamStruct param;
    form.WriteNetfile(0, &param);
    QCOMPARE(netfileLinesText(param.lines), expected);
}

// A form whose validation never has anything to say: no message, result 0, whatever it holds.
template <class Form>
inline void checkValidationSilent()
{
    Form form;
    fillEveryField(form);
    for (CField *field : form.m_vecFields) {
        if (field->getFieldType() == FIELD_TYPE_FLOAT)
            static_cast<CFloatField *>(field)->m_value *= -1;
    }
    std::list<CString> messages;
    QCOMPARE(form.Validate(0, messages), 0);
    QVERIFY(messages.empty());
}
