/*
 * Builds small forms on the stack, changes their public fields and checks what the two base
 * classes do with them. The base constructors fill m_vecFields first and a subclass appends to it;
 * the checks on field order and body text depend on that order. The slip base is tested on top of
 * the same trust fields, mainly for its display name, document texts and confirmation code. Test
 * slots share no objects, so they can run in any order.
 */
#include "FormBodyXml.h"
#include "MyDataStream.h"
#include "TaxDataBase01.h"

#include <QBuffer>
#include <QTest>

namespace {

class Schedule : public CTaxDataBase01
{
public:
    // The base constructor has already run, so fld_line1 lands behind the five trust fields. The
    // list holds the member's address, so it is valid only while this object lives.
    Schedule()
        : CTaxDataBase01(FORM_SCH8)
    {
        m_vecFields.push_back(&fld_line1);
        fld_line1.m_name = "fld_line1";
    }
    CFloatField fld_line1{0.0, 1};
};

class NamedSlip : public CSlipTaxDataBase01
{
public:
    NamedSlip()
        : CSlipTaxDataBase01(SLIP_PLAINTEXT, FROM_SLIP)
    {
    }
    // A fixed name, different from fld_name, lets documentNameComesFirst see which of the two
    // GetDisplayName used.
    void GetDocName(CString &name) override { name = "Resolutions"; }
};

QStringList fieldNames(CTaxData_Form const &form)
{
    QStringList names;
    for (CField const *field : form.m_vecFields)
        names << QString::fromStdString(field->m_name);
    return names;
}

} // namespace

class TestTaxDataBase01 : public QObject
{
    Q_OBJECT

private slots:
    void trustFieldsComeFirst()
    {
        Schedule form;
        // The whole list is compared, so a field added, dropped or moved in the base fails here.
        QCOMPARE(fieldNames(form), QStringList({"fld_TrustName", "fld_TrustNumber", "fld_TaxYearStart",
                                                "fld_TaxYearEnd", "fld_YearPrint", "fld_line1"}));
        QCOMPARE(form.fld_TrustName.m_maxLength, 250);
        QCOMPARE(form.fld_TrustName.m_firstVersion, 65863u);
        QCOMPARE(form.fld_TrustNumber.m_maxLength, 20);
        QCOMPARE(form.fld_TaxYearStart.m_firstVersion, 65924u);
        QCOMPARE(int(form.fld_TaxYearEnd.m_attribute), int(FIELD_ATTR_DATE_NEXT_YEAR));
        QVERIFY(form.fld_TaxYearStart.m_value.isNull());
        QCOMPARE(form.fld_YearPrint.m_value.m_str, QStringLiteral("2025"));
        QCOMPARE(form.m_isGREorQDT, false);
        QVERIFY(!form.shouldSkipWriteNetfile());

        // fld_TrustName is first in the list, so it must follow the opening tag directly. Only the
        // start of the body is checked; later fields may change freely.
        form.fld_TrustName.m_value = "Smith Family Trust";
        const QByteArray body = buildFormBodyText(form.m_vecFields, form.m_listSubRecords);
        QVERIFY(body.startsWith("<m><f n=\"fld_TrustName\">Smith Family Trust</f>"));
    }

    void graduatedRateFlagHasTwoNames()
    {
        Schedule form;
        form.m_bGraduatedRate = true;
        QVERIFY(form.m_isGREorQDT);
        form.m_isGREorQDT = false;
        QVERIFY(!form.m_bGraduatedRate);

        // The flag is not an entry of m_vecFields. It is true in other and false in form, and
        // stays false after the assignment, while the amount 5.0 arrives.
        Schedule other;
        other.m_isGREorQDT = true;
        other.fld_line1.m_value = 5.0;
        form = other; // values of the field list only
        QCOMPARE(form.fld_line1.m_value, 5.0);
        QVERIFY(!form.m_isGREorQDT);
    }

    void rollForwardMovesTheTaxYear()
    {
        Schedule form;
        form.fld_TaxYearStart.m_value = QDate(2024, 1, 1);
        form.fld_TaxYearEnd.m_value = QDate(2024, 12, 31);
        form.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
        QCOMPARE(form.fld_TaxYearStart.m_value, QDate(2025, 1, 1));
        QCOMPARE(form.fld_TaxYearEnd.m_value, QDate(2025, 12, 31));
    }

    // The data is written as version 66048 and read as 65900, which is below 65924, the first
    // version of fld_TaxYearStart. The reader must leave the dates null and the stream status Ok.
    void olderArchiveReadsNoBody()
    {
        Schedule written;
        written.fld_TaxYearEnd.m_value = QDate(2024, 12, 31);
        QByteArray data;
        {
            // The inner scope destroys the writing stream and then its buffer before the same byte
            // array is opened for reading.
            QBuffer out(&data);
            out.open(QIODevice::WriteOnly);
            MyDataStream ar(&out);
            written.Serialize(66048, CString("key"), ar);
        }
        Schedule read;
        QBuffer in(&data);
        in.open(QIODevice::ReadOnly);
        MyDataStream ar(&in);
        read.Serialize(65900, CString("key"), ar);
        QCOMPARE(ar.status(), QDataStream::Ok);
        QVERIFY(read.fld_TaxYearEnd.m_value.isNull());
        QVERIFY(read.fld_TaxYearStart.m_value.isNull());
    }

    void slipFields()
    {
        CSlipTaxDataBase01 slip(SLIP_T4A, FROM_SLIP);
        // mid(5) drops the five inherited trust fields, leaving those the slip base appends.
        QCOMPARE(fieldNames(slip).mid(5), QStringList({"fld_name", "fld_description", "fld_confirmation",
                                                       "fld_filedate"}));
        QCOMPARE(slip.fld_name.m_maxLength, 128);
        QCOMPARE(slip.fld_description.m_maxLength, 256);
        QCOMPARE(int(slip.getSlipID()), int(SLIP_T4A));
        QCOMPARE(slip.m_from, FROM_SLIP);
    }

    void slipDisplayName_data()
    {
        QTest::addColumn<int>("slipId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("display");
        QTest::newRow("unnamed T4A") << int(SLIP_T4A) << "" << "T4A - Untitled";
        QTest::newRow("blank name") << int(SLIP_T4A) << "   " << "T4A - Untitled";
        QTest::newRow("named T5") << int(SLIP_T5) << "Bank of Somewhere" << "T5 - Bank of Somewhere";
        // An unknown slip id gives an empty type name but keeps the separator, hence the leading
        // space in the result.
        QTest::newRow("slip id not in the table") << 9 << "X" << " - X";
    }

    void slipDisplayName()
    {
        QFETCH(int, slipId);
        QFETCH(QString, name);
        CSlipTaxDataBase01 slip(static_cast<ENUMTYPE_SLIP>(slipId), FROM_SLIP);
        slip.fld_name.m_value = CString(name);
        CString display;
        slip.GetDisplayName(display);
        QTEST(display.m_str, "display");
    }

    // A name from GetDocName wins over fld_name. The base version leaves its argument alone, as
    // documentOperations shows, and then fld_name is used.
    void documentNameComesFirst()
    {
        NamedSlip slip;
        slip.fld_name.m_value = "ignored";
        CString display;
        slip.GetDisplayName(display);
        QCOMPARE(display.m_str, QStringLiteral("Plain Text Doc. - Resolutions"));
    }

    void documentOperations()
    {
        CSlipTaxDataBase01 slip(SLIP_T5, FROM_SLIP);
        CString text("unchanged");
        slip.GetDocName(text);
        QCOMPARE(text.m_str, QStringLiteral("unchanged"));
        slip.GetDocID(text);
        QCOMPARE(text.m_str, QStringLiteral("Infoslips"));

        slip.fld_description.m_value = "   ";
        slip.GetDocDescription(text);
        QCOMPARE(text.m_str, QStringLiteral("no description yet"));
        slip.fld_description.m_value = "Interest 2025";
        slip.GetDocDescription(text);
        QCOMPARE(text.m_str, QStringLiteral("Interest 2025"));

        std::map<std::string, CString> values;
        text = "content";
        // The base class answers -1000 and must touch neither the text nor the map.
        QCOMPARE(slip.getSlipContentForAttachDoc(text, values), -1000);
        QCOMPARE(text.m_str, QStringLiteral("content"));
        QVERIFY(values.empty());
    }

    void confirmationCode()
    {
        CSlipTaxDataBase01 slip(SLIP_ISSUING_T3, FROM_SLIP);
        // The code has 6 + 50 = 56 characters and a leading space; it must be stored neither
        // trimmed nor cut.
        const QString code = QStringLiteral(" CONF-") + QString(50, QLatin1Char('9'));
        slip.updateConfirmationCode(CString(code), CString("2025-03-01 10:00:00 "));
        QCOMPARE(slip.fld_confirmation.m_value.m_str, code);
        QCOMPARE(slip.fld_filedate.m_value.m_str, QStringLiteral("2025-03-01 10:00:00 "));

        // Even with the copy-all flag set, the confirmation code and filing date are emptied,
        // while the name survives.
        STRUCT_IMPORT_LASTYEAR_PARAM keepAll;
        keepAll.bCopyAllOldData = 1;
        slip.fld_name.m_value = "stays";
        slip.ChangeToNewYearData(keepAll);
        QVERIFY(slip.fld_confirmation.m_value.IsEmpty());
        QVERIFY(slip.fld_filedate.m_value.IsEmpty());
        QCOMPARE(slip.fld_name.m_value.m_str, QStringLiteral("stays"));
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output must be included below or
// linking fails.
QTEST_GUILESS_MAIN(TestTaxDataBase01)
#include "tst_taxdatabase01.moc"
