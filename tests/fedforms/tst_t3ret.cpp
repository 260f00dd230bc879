/*
 * Checks the data of the T3Ret return without pages and without running its calculation steps: the
 * fields a new form has, how they are saved and loaded, how wrong entries are corrected, and what
 * the small setters, getters and yes/no questions answer. The expected fields come from a text
 * file whose rows must follow the order of the form's field list. Each test works on a new form,
 * so the tests do not depend on one another.
 */
#include "t3ret/TaxData_T3Ret.h"

#include "../support/FormChecks.h"

#include <QFile>
#include <QTest>

namespace {

// One row of the expected list. The kind decides how the other columns are read: sizeOrLineCode is
// the longest length for a text and the line code for an amount or a computed result, and the
// initial value is compared for flags, answers, codes and texts.
struct ExpectedField {
    QString name;
    QString kind;
    int sizeOrLineCode;
    QString initial;
};

QList<ExpectedField> readExpectedFields()
{
    QList<ExpectedField> fields;
    for (QString const &line : fixtureLines(QStringLiteral(TAVREL_TEST_DATA_DIR "/t3ret_fields.txt"))) {
        // value() gives an empty string for a column that is not there, and toInt() turns that
        // into 0, so a short row such as a name and "date" is still accepted.
        const QStringList parts = line.split(QLatin1Char('\t'));
        fields.append({parts.value(0), parts.value(1), parts.value(2).toInt(), parts.value(3)});
    }
    return fields;
}

// A form of an earlier release that stored the question on holding funds under its former name.
class EarlierReturnBody : public CTaxData_Form
{
public:
    // Has the same form ID as the current return but just the two fields that the loading test
    // needs.
    EarlierReturnBody()
        : CTaxData_Form(FORM_T3RET)
    {
    }
    CStringField fld_trust_name{{this, "fld_trust_name"}, 0, "", 120, kFieldFirstArchiveVersion};
    // Starts at -1, unanswered, so the 1 stored by the test differs from the initial value.
    CIntField fld_q_NotOver250K{{this, "fld_q_NotOver250K"}, 0, -1, FIELD_ATTR_NONE};
};

} // namespace

class TestT3Ret : public QObject
{
    Q_OBJECT

private slots:
    // Compares the form with the list position by position. Adding, removing or moving a field
    // therefore means changing the text file in the same place, and the count below if the number
    // changes.
    void newReturnHasItsFieldsInOrderWithInitialValues()
    {
        const QList<ExpectedField> expected = readExpectedFields();
        QCOMPARE(expected.size(), 198);
        TaxData_T3Ret form;
        QCOMPARE(form.getFormID(), FORM_T3RET);
        QCOMPARE(form.getReturnKind(), FORM_T3RET);
        QCOMPARE(form.getTrustTypeLineCode(), 0);
        QVERIFY(!form.isTrustCode338Seen());
        // Both lists must have the same length before the loop, which indexes them together.
        QCOMPARE(int(form.m_vecFields.size()), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const ExpectedField &e = expected.at(i);
            CField *field = form.m_vecFields.at(size_t(i));
            // Names the field in failure messages, counting from one. The byte array is kept in a
            // variable so that constData() stays valid for the checks below.
            const QByteArray where = QStringLiteral("field %1 %2").arg(i + 1).arg(e.name).toUtf8();
            QVERIFY2(QString::fromStdString(field->m_name) == e.name, where.constData());
            QVERIFY2(field->m_attribute == FIELD_ATTR_NONE, where.constData());
            QVERIFY2(field->m_firstVersion == kFieldFirstArchiveVersion, where.constData());
            if (e.kind == QLatin1String("flag")) {
                // The field type is verified before the cast in each branch. A failed QVERIFY2
                // leaves the test function, so a field of the wrong type is never read through the
                // wrong class.
                QVERIFY2(field->getFieldType() == FIELD_TYPE_BOOL, where.constData());
                QVERIFY2(static_cast<CBoolField *>(field)->m_value == e.initial.toInt(), where.constData());
            } else if (e.kind == QLatin1String("answer") || e.kind == QLatin1String("code")) {
                QVERIFY2(field->getFieldType() == FIELD_TYPE_INT, where.constData());
                QVERIFY2(static_cast<CIntField *>(field)->m_value == e.initial.toInt(), where.constData());
                QVERIFY2(field->m_lineCode == 0, where.constData());
            } else if (e.kind == QLatin1String("text")) {
                QVERIFY2(field->getFieldType() == FIELD_TYPE_STRING, where.constData());
                auto *text = static_cast<CStringField *>(field);
                QVERIFY2(text->m_maxLength == e.sizeOrLineCode, where.constData());
                QVERIFY2(text->m_value.m_str == e.initial, where.constData());
            } else if (e.kind == QLatin1String("date")) {
                QVERIFY2(field->getFieldType() == FIELD_TYPE_DATE, where.constData());
                QVERIFY2(static_cast<CDateField *>(field)->m_value.isNull(), where.constData());
            } else if (e.kind == QLatin1String("amount") || e.kind == QLatin1String("computed")) {
                QVERIFY2(field->getFieldType() == FIELD_TYPE_FLOAT, where.constData());
                auto *amount = static_cast<CFloatField *>(field);
                QVERIFY2(amount->m_value == 0.0, where.constData());
                QVERIFY2(field->m_lineCode == e.sizeOrLineCode, where.constData());
                // An entered amount must be non-negative, while a computed result may go below
                // zero; the two attributes are expected to be opposite. The correction test
                // further down shows the effect.
                const bool computed = e.kind == QLatin1String("computed");
                QVERIFY2(amount->m_nonNegative == !computed, where.constData());
                QVERIFY2(field->m_negativeAllowed == computed, where.constData());
            } else {
                // A kind that is not known here fails the test instead of passing unchecked.
                QFAIL(where.constData());
            }
        }
    }

    void archiveRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_T3Ret>(); }

    // Writes a body with the former field name and reads it into the current form. The answer 1
    // must arrive unchanged under the new name, and the trust name shows that the rest of the body
    // is read as well.
    void formerNameOfTheHoldingFundsQuestionStillLoads()
    {
        EarlierReturnBody earlier;
        earlier.fld_trust_name.m_value = "Old Trust";
        earlier.fld_q_NotOver250K.m_value = 1;
        TaxData_T3Ret read;
        QCOMPARE(readFormBody(read, writeFormBody(earlier)), QDataStream::Ok);
        QCOMPARE(read.fld_q_RqrdHoldFund.m_value, 1);
        QCOMPARE(read.fld_trust_name.m_value.m_str, QStringLiteral("Old Trust"));
    }

    // Both fields get -25. The pension income is an entry and is set to 0, while the net income is
    // a result and keeps its sign.
    void correctionClearsNegativeEntriesButKeepsNegativeResults()
    {
        TaxData_T3Ret form;
        form.fld_pension_inc.m_value = -25;
        form.fld_net_inc.m_value = -25;
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_pension_inc.m_value, 0.0);
        QCOMPARE(form.fld_net_inc.m_value, -25.0);
    }

    // An accepted province also sets the country to 1. The rows with 14 and -1 are refused and
    // leave both fields at their earlier 4 and 5, whereas 0, the prompt row, is accepted.
    void setBasicInfo_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("expectedProvince");
        QTest::addColumn<int>("expectedCountry");
        // The form starts with province 4 and country 5 for each row.
        QTest::newRow("Ontario") << int(PROV_ON) << int(PROV_ON) << 1;
        QTest::newRow("prompt row") << 0 << 0 << 1;
        QTest::newRow("Yukon, last") << int(PROV_YT) << int(PROV_YT) << 1;
        QTest::newRow("offshore area") << 14 << 4 << 5;
        QTest::newRow("negative") << -1 << 4 << 5;
    }

    void setBasicInfo()
    {
        QFETCH(int, province);
        QFETCH(int, expectedProvince);
        QFETCH(int, expectedCountry);
        TaxData_T3Ret form;
        form.fld_trust_iprov.m_value = 4;
        form.fld_trust_icountry.m_value = 5;
        // The result is 1 even when the province is refused, so it does not tell the caller
        // whether the province was stored. The name is kept with its outer spaces.
        QCOMPARE(form.setBasicInfo(CString(" Smith Family Trust "), province), 1);
        QCOMPARE(form.fld_trust_name.m_value.m_str, QStringLiteral(" Smith Family Trust "));
        QCOMPARE(form.fld_trust_iprov.m_value, expectedProvince);
        QCOMPARE(form.fld_trust_icountry.m_value, expectedCountry);
    }

    void accessorsStoreAsPassed()
    {
        TaxData_T3Ret form;
        CString text;
        QCOMPARE(form.getName(text), 1);
        // A form without a name answers with this placeholder, spelled exactly so, and still
        // returns 1.
        QCOMPARE(text.m_str, QStringLiteral("_unamed"));
        form.setBasicInfo(CString("Trust A"), 9);
        QCOMPARE(form.getName(text), 1);
        QCOMPARE(text.m_str, QStringLiteral("Trust A"));

        // The number is stored without changing its lower-case letter.
        QCOMPARE(form.setTrustNumber(CString("t1234567")), 1);
        QCOMPARE(form.getTrustNumber(text), 1);
        QCOMPARE(text.m_str, QStringLiteral("t1234567"));

        QCOMPARE(form.setTaxYearStartEnd(QDate(2025, 1, 1), QDate(2025, 12, 31)), 1);
        QDate start;
        QDate end;
        // Returns 0 although both dates are filled in, unlike the other accessors here, which
        // return 1. Callers must not read this 0 as a failure.
        QCOMPARE(form.getTaxYearStartEnd(start, end), 0);
        QCOMPARE(start, QDate(2025, 1, 1));
        QCOMPARE(end, QDate(2025, 12, 31));
        QCOMPARE(form.fld_start_date.m_value, QDate(2025, 1, 1));
        QCOMPARE(form.fld_end_date.m_value, QDate(2025, 12, 31));
    }

    void predicates()
    {
        TaxData_T3Ret form;
        QVERIFY(!form.isGRE());
        QVERIFY(!form.isQDT());
        // True on a new form although neither question above is: it depends on fld_ws_othertype
        // and not on an answer having been given. Setting that field to 1 below makes it false
        // even while the answer is still 1.
        QVERIFY(form.isGREorQDT());
        QVERIFY(!form.isIndvTrustee());
        QVERIFY(!form.isMailAddrSame());
        form.fld_i903_904.m_value = 0;
        QVERIFY(form.isGRE());
        form.fld_i903_904.m_value = 1;
        QVERIFY(form.isQDT());
        form.fld_ws_othertype.m_value = 1;
        QVERIFY(!form.isGREorQDT());
        // Here 0 is the value that means an individual trustee, while the flag for the same
        // mailing address below means yes at 1.
        form.fld_bTrusteeIsPerson.m_value = 0;
        QVERIFY(form.isIndvTrustee());
        form.fld_bSameMailAddr.m_value = 1;
        QVERIFY(form.isMailAddrSame());
    }
};

// No widgets are used, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TestT3Ret)
#include "tst_t3ret.moc"
