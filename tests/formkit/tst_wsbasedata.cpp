/*
 * Checks how a worksheet record names, writes, reads, copies, rolls forward and archives its
 * fields, first alone and then as a sub-record of a form. The two helper types register their own
 * members by address in the lists inherited from their bases, and the base class code under test
 * reaches the values through those lists. Most tests set members directly, call one base operation
 * and compare members afterwards. List order matters, because text output and copying both follow
 * it.
 */
#include "Fields.h"
#include "MyDataStream.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"

#include <QBuffer>
#include <QTest>

namespace {

class Worksheet : public CWSBaseData
{
public:
    explicit Worksheet(char const *prefix)
    {
        // The order of these calls fixes each field's position: writesEveryField expects its
        // output in this order, and copyFrom relies on fld_note being at index 1. Names are
        // registered bare; the prefix is joined on only when a full name is needed.
        add(fld_count, "fld_count");
        add(fld_note, "fld_note");
        add(fld_amount, "fld_amount");
        add(fld_date, "fld_date");
        add(fld_ref, "fld_ref");
        add(fld_notused_x, "fld_notused_x");
        add(fld_long, "fld_long");
        m_namePrefix = prefix;
    }

    CIntField fld_count{0, 5, FIELD_ATTR_INCREMENT_INT};
    CStringField fld_note{0, "", 20, FIELD_ATTR_EMPTY_TEXT, 0, kFieldFirstArchiveVersion};
    CFloatField fld_amount{0.0, 0};
    CDateField fld_date{0, FIELD_ATTR_DATE_NEXT_YEAR};
    CIntField fld_ref{0, 1, FIELD_ATTR_NONE};
    CBoolField fld_notused_x{0, 1};
    CStringField fld_long{"", 1000};

private:
    void add(CField &field, char const *name)
    {
        m_vecFields.push_back(&field);
        field.m_name = name;
    }
};

// The base class knows the worksheet only through m_listSubRecords, so archiving, copying and
// comparing the form must go through that list to reach it. Members are constructed before the
// constructor body runs, so both addresses already refer to live objects.
class FormWithWorksheet : public CTaxData_Form
{
public:
    FormWithWorksheet()
        : CTaxData_Form(FORM_T2125)
    {
        m_vecFields.push_back(&fld_total);
        fld_total.m_name = "fld_total";
        m_listSubRecords.push_back(&sheet);
    }
    CFloatField fld_total{0.0, 0};
    Worksheet sheet{"fld_ws_busi"};
};

} // namespace

class TestWSBaseData : public QObject
{
    Q_OBJECT

private slots:
    void fullNames()
    {
        Worksheet sheet("fld_ws_busi_sales");
        std::string full;
        sheet.getFldFullName("fld_ws_a", full);
        QCOMPARE(QString::fromStdString(full), QStringLiteral("fld_ws_busi_sales_fld_ws_a"));
        // An empty prefix still contributes the underscore, so the full name starts with one.
        Worksheet bare("");
        bare.getFldFullName("fld_ws_a", full);
        QCOMPARE(QString::fromStdString(full), QStringLiteral("_fld_ws_a"));
    }

    void writesEveryField()
    {
        Worksheet sheet("ws");
        sheet.fld_count.m_alias = "not written";
        sheet.fld_note.m_value = "a<b";
        sheet.fld_long.m_value = "long text";
        // Starts with text already present to show that fields are appended to it, not written
        // over it.
        CString text("<m>");
        QCOMPARE(sheet.writeToString(text), 0);
        // Expected values cover the formatting: untouched fields give their defaults, such as 5
        // for fld_count, "<" is escaped as &#60;, the amount has two decimals and an unset date is
        // eight zeros. The alias appears nowhere.
        QCOMPARE(text.m_str, QStringLiteral("<m><f n=\"ws_fld_count\">5</f><f n=\"ws_fld_note\">a&#60;b</f>"
                                            "<f n=\"ws_fld_amount\">0.00</f><f n=\"ws_fld_date\">00000000</f>"
                                            "<f n=\"ws_fld_ref\">1</f><f n=\"ws_fld_notused_x\">1</f>"
                                            "<f n=\"ws_fld_long\">long text</f>"));
    }

    void readsByName_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("keys");
        // The expected count reveals which key was used: 10 for the full name, 20 for the bare
        // name, 30 for the former name, and 5 when nothing matched and the default stayed.
        QTest::addColumn<int>("count");

        QTest::newRow("full name") << "ws" << QStringList{"ws_fld_count"} << 10;
        QTest::newRow("bare name of an older release") << "ws" << QStringList{"fld_count"} << 20;
        QTest::newRow("full name before bare name") << "ws" << QStringList{"ws_fld_count", "fld_count"} << 10;
        QTest::newRow("former name before bare name") << "ws" << QStringList{"fld_old_count", "fld_count"} << 30;
        QTest::newRow("empty prefix") << "" << QStringList{"_fld_count"} << 10;
        QTest::newRow("other record's names") << "ws" << QStringList{"other_fld_count"} << 5;
    }

    void readsByName()
    {
        QFETCH(QString, prefix);
        QFETCH(QStringList, keys);
        const QByteArray prefixBytes = prefix.toLatin1();
        Worksheet sheet(prefixBytes.constData());
        // The former name is registered against the full current name, so with prefix "ws" the
        // pair is ws_fld_count and fld_old_count.
        sheet.addFieldOldName((prefix + "_fld_count").toLatin1().constData(), "fld_old_count");
        const std::map<std::string, CString> all{{"ws_fld_count", CString("10")},
                                                 {"_fld_count", CString("10")},
                                                 {"other_fld_count", CString("40")},
                                                 {"fld_count", CString("20")},
                                                 {"fld_old_count", CString("30")}};
        std::map<std::string, CString> values;
        // Looking up with at() throws on an unknown key, so a new data row may only use keys
        // listed in the table above.
        for (QString const &key : keys)
            values[key.toStdString()] = all.at(key.toStdString());
        QCOMPARE(sheet.readFromStringMap(values), 0);
        QTEST(sheet.fld_count.m_value, "count");
    }

    void copyFrom()
    {
        Worksheet source("a");
        source.fld_count.m_value = 9;
        source.fld_note.m_value = "copied";
        source.fld_amount.m_value = 1.23456;
        source.fld_date.m_value = QDate(2024, 5, 6);
        Worksheet target("b");
        // Fields are paired by list position, so the source's fld_note now faces fld_ref. The
        // target's fld_note is no longer listed and must stay empty, while the amount and date
        // after the mismatch must still be copied.
        target.m_vecFields[1] = &target.fld_ref; // an integer facing a text: left alone
        target.copyFrom(source);
        QCOMPARE(target.fld_count.m_value, 9);
        QCOMPARE(target.fld_ref.m_value, 1);
        QVERIFY(target.fld_note.m_value.IsEmpty());
        QCOMPARE(target.fld_amount.m_value, 1.23456);
        QCOMPARE(target.fld_date.m_value, QDate(2024, 5, 6));
    }

    void rollForward_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QDate>("date");
        // With keep clear, the count goes from 5 to 6, the amount 8.5 is reset and the date moves
        // on one year. With keep set, all three stay as they were. The note is emptied and fld_ref
        // remains 1 in both cases.
        QTest::newRow("keep clear") << false << 6 << 0.0 << QDate(2025, 4, 30);
        QTest::newRow("keep set") << true << 5 << 8.5 << QDate(2024, 4, 30);
    }

    void rollForward()
    {
        QFETCH(bool, keep);
        Worksheet sheet("ws");
        sheet.fld_note.m_value = "gone";
        sheet.fld_amount.m_value = 8.5;
        sheet.fld_date.m_value = QDate(2024, 4, 30);
        sheet.ChangeToNewYearData(keep);
        QTEST(sheet.fld_count.m_value, "count");
        QTEST(sheet.fld_amount.m_value, "amount");
        QTEST(sheet.fld_date.m_value, "date");
        QVERIFY(sheet.fld_note.m_value.IsEmpty());
        QCOMPARE(sheet.fld_ref.m_value, 1);
    }

    void binaryArchive()
    {
        Worksheet written("ws");
        written.fld_count.m_value = 12;
        written.fld_note.m_value = "abc";
        written.fld_amount.m_value = 99.99;
        QByteArray data;
        {
            // The inner scope destroys the stream and closes the buffer before the bytes are read
            // back.
            QBuffer out(&data);
            out.open(QIODevice::WriteOnly);
            MyDataStream ar(&out);
            written.Serialize(66048, ar);
        }
        Worksheet read("ws");
        QBuffer in(&data);
        in.open(QIODevice::ReadOnly);
        MyDataStream ar(&in);
        read.Serialize(66048, ar);
        QCOMPARE(ar.status(), QDataStream::Ok);
        // Reading must consume exactly what was written; leftover bytes would mean the two
        // directions disagree on the layout.
        QVERIFY(in.atEnd());
        QCOMPARE(read.fld_count.m_value, 12);
        QCOMPARE(read.fld_note.m_value.m_str, QStringLiteral("abc"));
        QCOMPARE(read.fld_amount.m_value, 99.99);
    }

    void travelsInTheFormBody()
    {
        FormWithWorksheet written;
        written.fld_total.m_value = 3.0;
        written.sheet.fld_count.m_value = 7;
        written.sheet.fld_note.m_value = "note";
        written.sheet.fld_amount.m_value = 45.5;
        QByteArray data;
        {
            QBuffer out(&data);
            out.open(QIODevice::WriteOnly);
            MyDataStream ar(&out);
            // The version number and key must match those passed when reading below.
            written.Serialize(66048, CString("key"), ar);
        }
        FormWithWorksheet read;
        QBuffer in(&data);
        in.open(QIODevice::ReadOnly);
        MyDataStream ar(&in);
        read.Serialize(66048, CString("key"), ar);
        QCOMPARE(ar.status(), QDataStream::Ok);
        QCOMPARE(read.fld_total.m_value, 3.0);
        QCOMPARE(read.sheet.fld_count.m_value, 7);
        QCOMPARE(read.sheet.fld_note.m_value.m_str, QStringLiteral("note"));
        QCOMPARE(read.sheet.fld_amount.m_value, 45.5);
    }

    // A form's copy holds what was typed into its worksheets, and a worksheet value alone makes
    // two forms differ (the return window tells a modified return this way).
    void formCopiesAndComparesItsWorksheets()
    {
        FormWithWorksheet original;
        original.sheet.fld_amount.m_value = 45.5;
        FormWithWorksheet copy;
        QVERIFY(copy != original);
        // The cast selects the base class assignment. Plain assignment would use the derived
        // class's operator and assign the sheet member directly, bypassing the sub-record list
        // this test is about.
        static_cast<CTaxData_Form &>(copy) = original;
        QCOMPARE(copy.sheet.fld_amount.m_value, 45.5);
        QVERIFY(!(copy != original));
        copy.sheet.fld_note.m_value = "changed";
        QVERIFY(copy != original);
    }
};

// Runs the tests without a GUI application. The moc include must follow because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(TestWSBaseData)
#include "tst_wsbasedata.moc"
