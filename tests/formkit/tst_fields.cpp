/*
 * Exercises the typed form fields: rounding, text and XML forms, binary archive layout at given
 * versions, correction of values and change tracking. Archive tests go through store and load,
 * which run one field's Serialize over a memory buffer, so the exact bytes can be compared and fed
 * back. Fields built with a form's address and a name belong to that form, which stamps their
 * changes and corrects them; others stand alone. Some options are static members shared by the
 * fields of a type, and cleanup puts them back after each test.
 */
#include "FieldChanges.h"
#include "Fields.h"
#include "MyDataStream.h"
#include "TaxDataForm.h"

#include <QBuffer>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

namespace {

// Lies above the version limits used below, 65695, 65714 and 65942, so it selects the newest
// layout.
constexpr unsigned int kCurrentVersion = 66048;

// Writes one field at an archive version and returns the bytes.
QByteArray store(CField &field, unsigned int version)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream out(&buffer);
    // The same Serialize call writes here and reads in load; the two helpers differ in the mode
    // the buffer is opened with.
    field.Serialize(version, out);
    return bytes;
}

// Reads one field from bytes at an archive version; returns the stream's status.
QDataStream::Status load(CField &field, QByteArray bytes, unsigned int version,
                         qint64 *left = nullptr)
{
    // The bytes are taken by value because QBuffer needs a modifiable array that lives as long as
    // the read.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream in(&buffer);
    field.Serialize(version, in);
    // The count of unread bytes tells a field that skipped itself from one that read zeros.
    if (left)
        *left = in.BytesLeft();
    return in.status();
}

QByteArray le32(qint32 value)
{
    QByteArray bytes(4, '\0');
    // Fixes the byte order, so expected archives are the same on a big-endian machine.
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

} // namespace

class TestFields : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, even a failed one. A failing
    // QCOMPARE returns at once, so an option reset at the end of a test would otherwise stay set
    // for the next.
    void cleanup()
    {
        CFloatField::p_for_corvel = false;
        CStringField::p_for_large_size_serialize = false;
        CStringField::p_for_large_size_serialize_version = 0;
        CStringField::p_for_large_size_serialize_size = 0;
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        QTest::newRow("1.005 rounds up") << 1.005 << 2 << 1.01;
        // The two signs differ on purpose: 1.005 is held in binary slightly below its written
        // value, and only the positive side gets a small extra that lifts it over the half.
        QTest::newRow("-1.005 stays at -1.00") << -1.005 << 2 << -1.0;
        QTest::newRow("millions split off") << 2500000.126 << 2 << 2500000.13;
        QTest::newRow("negative half cent") << -123456789.125 << 2 << -123456789.13;
        QTest::newRow("exact cents unchanged") << 19.99 << 2 << 19.99;
        // Asking for 3 decimals gives 4: 1.23455 becomes 1.2346, not 1.235.
        QTest::newRow("3 decimals means 4") << 1.23455 << 3 << 1.2346;
        QTest::newRow("4 decimals, large remainder") << 500000.12345 << 4 << 500000.1235;
        QTest::newRow("4 decimals, negative") << -500000.12345 << 4 << -500000.1235;
        QTest::newRow("4 decimals, billions") << 5000000000.12345 << 4 << 5000000000.1235;
        QTest::newRow("5 decimals") << 750000.123455 << 5 << 750000.12346;
        QTest::newRow("6 decimals") << 750000.1234565 << 6 << 750000.123457;
        // Without decimals a half goes away from zero on both sides, 2.5 to 3 and -2.5 to -3.
        QTest::newRow("0 decimals") << 2.5 << 0 << 3.0;
        QTest::newRow("0 decimals negative") << -2.5 << 0 << -3.0;
        // The whole part does not fit a 32-bit integer, so a conversion through int would spoil
        // it.
        QTest::newRow("0 decimals beyond 2^31") << 3000000000.5 << 0 << 3000000001.0;
        QTest::newRow("0 decimals below -2^31") << -3000000000.5 << 0 << -3000000001.0;
        // 1e20 is also beyond the 64-bit integer range, so it has to be returned without a
        // conversion.
        QTest::newRow("no fraction left") << 1e20 << 2 << 1e20;
        QTest::newRow("no fraction left, 0 decimals") << -1e20 << 0 << -1e20;
    }

    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        QCOMPARE(RoundFloatAtDecision(value, decimals), expected);
    }

    // The rounding of an amount already at its decimals takes a shorter way: it must give what
    // the full rounding gives, bit for bit (the full rounding as it was is kept here to compare).
    void roundingShortWayGivesTheFullResult()
    {
        auto fullRounding = [](double value, int decimals) {
            // 4503599627370496 is 2^52; from there on a double has no fraction to round. Written
            // as a negated comparison so that NaN, for which every comparison is false, leaves
            // here as well.
            if (!(std::fabs(value) < 4503599627370496.0))
                return value;
            double const factor = decimals == 2 ? 100.0 : 10000.0;
            double const up = decimals == 2 ? 0.005001 : 0.00005001;
            double const down = decimals == 2 ? 0.005 : 0.00005;
            // Whole millions are set aside so that the half is added to a small number, which
            // keeps more of its low digits.
            double const millions = static_cast<double>(static_cast<qint64>(value / 1000000.0)) * 1000000.0;
            double const remainder = value - millions;
            double const shifted = remainder > 0 ? remainder + up : remainder - down;
            // The cast cuts towards zero. For 2.675 at 2 decimals: 2.675 + 0.005001 = 2.680001,
            // times 100 is 268.0001, cut to 268, giving 2.68.
            return millions + static_cast<double>(static_cast<qint64>(shifted * factor)) / factor;
        };
        auto sameBits = [](double a, double b) {
            // QCOMPARE on doubles forgives tiny differences, and == takes 0.0 and -0.0 as equal;
            // comparing the bytes does neither. NaNs match whatever their bits.
            return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
        };
        std::vector<double> values = {0.0, -0.0, 0.01, -0.01, 0.29, 1.1, 19.99, 999999.99, -999999.99, 1000000.0,
                                      1000000.01, 12345678.9, 0.125, 1.005, 2.675, 1e-9, -1e-9, 0.0001, 99.9999,
                                      std::nan(""), std::numeric_limits<double>::infinity()};
        // Whole cents and hundredths of a cent over the whole range below a million and beyond,
        // as sums and products of the calculations leave them.
        std::mt19937_64 random(2025);
        for (int i = 0; i < 200000; ++i) {
            // Gives whole numbers from -200000000 to 199999999: as cents up to two million either
            // way, as hundredths of a cent up to 20000.
            double const cents = static_cast<double>(static_cast<qint64>(random() % 400000000)) - 200000000.0;
            values.push_back(cents / 100.0);
            values.push_back(cents / 10000.0);
            values.push_back(cents * 0.01);
            values.push_back(cents / 100.0 * 1.13);
            // The last three forms reach nearly the same amounts by multiplying and adding, which
            // leaves errors in the lowest bits that a plain division does not.
            values.push_back(cents / 100.0 + 0.1 + 0.2);
        }
        for (int decimals : {2, 4}) {
            for (double value : values) {
                double const expected = fullRounding(value, decimals);
                double const rounded = RoundFloatAtDecision(value, decimals);
                // About two million comparisons run here, so a message is built only on a
                // mismatch. Seventeen significant digits identify a double exactly.
                if (!sameBits(rounded, expected))
                    QFAIL(qPrintable(QStringLiteral("%1 at %2 decimals: %3 instead of %4")
                                         .arg(value, 0, 'g', 17)
                                         .arg(decimals)
                                         .arg(rounded, 0, 'g', 17)
                                         .arg(expected, 0, 'g', 17)));
            }
        }
    }

    // A store that changes a value counts once and stamps the form that took the field in; a
    // store of the value held (an amount that is not a number included) counts nothing.
    void changesAreCounted()
    {
        CTaxData_Form form;
        CFloatField amount{{&form, "fld_amount"}, 5.0, 1};
        CIntField code{{&form, "fld_code"}, 0, 3, FIELD_ATTR_NONE};
        // Built without a form: its changes raise the global count but can stamp no form.
        CFloatField outside(0.0, 2);
        form.takeInFields();
        QCOMPARE(amount.listedIn(), &form);
        QVERIFY(!outside.listedIn());

        // Taken after the fields are built and taken in, so the differences below cover only the
        // stores that follow.
        quint64 const start = FieldChanges::count();
        amount.m_value = 5.0;
        code.m_value = 3;
        // This goes through the rounding assignment rather than m_value, and must still see that
        // the value is unchanged.
        amount = 5.0;
        QCOMPARE(FieldChanges::count(), start);
        // A compound assignment is one change, although it reads and stores.
        amount.m_value += 1.0;
        QCOMPARE(FieldChanges::count(), start + 1);
        QCOMPARE(form.lastFieldChange(), start + 1);
        ++code.m_value;
        QCOMPARE(code.m_value, 4);
        QCOMPARE(form.lastFieldChange(), start + 2);
        outside.m_value = 3.0;
        QCOMPARE(FieldChanges::count(), start + 3);
        // The form's stamp is the global count at its own last change, so it stays at start + 2
        // while the count moves on to start + 3.
        QCOMPARE(form.lastFieldChange(), start + 2);
        // The first NaN is a change. The second is not, although NaN compares unequal to itself,
        // so the store cannot rely on != alone.
        amount.m_value = std::nan("");
        quint64 const afterNaN = FieldChanges::count();
        amount.m_value = std::nan("");
        QCOMPARE(FieldChanges::count(), afterNaN);

        // A copy is listed nowhere; an assignment keeps where the field is listed.
        CFloatField copy(amount);
        QVERIFY(!copy.listedIn());
        amount = outside;
        QCOMPARE(amount.listedIn(), &form);
        QCOMPARE(amount.m_value, 3.0);
    }

    // A round changed nothing when every field it changed holds its value from before again.
    void roundJournal()
    {
        CTaxData_Form form;
        CFloatField amount{{&form, "fld_amount"}, 5.0, 1};
        CBoolField flag{{&form, "fld_flag"}, 0, 0};
        form.takeInFields();
        FieldChanges::RoundJournal journal;
        // The journal takes part only while this object lives; it is declared second and so goes
        // before the journal does.
        FieldChanges::RoundJournal::Opened opened(journal);

        journal.beginRound();
        QVERIFY(journal.roundChangedNothing());
        // Four stores are made, but the amount goes 5, 0, 5 and the flag 0, 1, 0. The journal
        // compares with the values at the start of the round, not the number of changes.
        amount.m_value = 0.0;
        amount.m_value += 5.0;
        flag.m_value = 1;
        flag.m_value = 0;
        QVERIFY(journal.roundChangedNothing());
        amount.m_value = 6.0;
        QVERIFY(!journal.roundChangedNothing());

        // A new round takes the present values as its start, so the 6.0 left by the last round no
        // longer counts as a change.
        journal.beginRound();
        QVERIFY(journal.roundChangedNothing());
        amount.m_value = std::nan("");
        QVERIFY(!journal.roundChangedNothing());
        journal.beginRound();
        // This round began with NaN, so coming back to NaN counts as restored.
        amount.m_value = 1.0;
        amount.m_value = std::nan("");
        QVERIFY(journal.roundChangedNothing());

        // A form that took its fields in and is deleted in the round: the round changed.
        journal.beginRound();
        {
            CTaxData_Form gone;
            CFloatField line{{&gone, "fld_line"}, 0.0, 1};
            gone.takeInFields();
        }
        // The fields of the deleted form can no longer be compared with their old values, so the
        // journal has to answer that something changed.
        QVERIFY(!journal.roundChangedNothing());
    }

    // The correction of a text that did not change since a correction left it as it was is
    // skipped; a text with a run of four spaces takes two corrections, as before, and a text
    // stored anew is corrected again, even when it is the same text.
    void textCorrectedOnlyWhenChanged()
    {
        CStringField field(0, "", 80, kFieldFirstArchiveVersion);
        field.m_value.m_str = QStringLiteral(" a    b ");
        // One pass trims the ends and turns each pair of spaces into one: four between the letters
        // become two, and the next pass makes them one.
        field.ValidateAndCorrect();
        QCOMPARE(field.m_value.m_str, QStringLiteral("a  b"));
        field.ValidateAndCorrect();
        QCOMPARE(field.m_value.m_str, QStringLiteral("a b"));
        field.ValidateAndCorrect();
        QCOMPARE(field.m_value.m_str, QStringLiteral("a b"));
        // Appending changes the stored text in place, without an assignment to the field, and must
        // still make it due for correction.
        field.m_value.m_str.append(QStringLiteral("  "));
        field.ValidateAndCorrect();
        QCOMPARE(field.m_value.m_str, QStringLiteral("a b"));
        field.m_value.m_str = QStringLiteral("c  d");
        field.ValidateAndCorrect();
        QCOMPARE(field.m_value.m_str, QStringLiteral("c d"));
    }

    // A form corrects its amounts when one of them changed since its last correction, its texts
    // whenever they changed.
    void formCorrectsWhatChanged()
    {
        CTaxData_Form form;
        CFloatField amount{{&form, "fld_amount"}, -5.0, 1};
        CStringField name{{&form, "fld_name"}, 0, " x ", 80, kFieldFirstArchiveVersion};
        // The form reaches both fields without an explicit takeInFields call: the negative amount
        // becomes 0 and the text is trimmed.
        form.ValidateAndCorrect();
        QCOMPARE(amount.m_value, 0.0);
        QCOMPARE(name.m_value.m_str, QStringLiteral("x"));
        amount.m_value = -7.0;
        name.m_value.m_str = QStringLiteral(" y ");
        form.ValidateAndCorrect();
        QCOMPARE(amount.m_value, 0.0);
        QCOMPARE(name.m_value.m_str, QStringLiteral("y"));
        // Only the text changes this time. A form that skipped its whole correction because no
        // amount had changed would leave the blanks in.
        name.m_value.m_str = QStringLiteral(" z ");
        form.ValidateAndCorrect();
        QCOMPARE(name.m_value.m_str, QStringLiteral("z"));
    }

    void roundingKeepsNotANumber()
    {
        QVERIFY(std::isnan(RoundFloatAtDecision(std::nan(""), 2)));
        QCOMPARE(RoundFloatAtDecision(std::numeric_limits<double>::infinity(), 0),
                 std::numeric_limits<double>::infinity());
    }

    void divisionFallback()
    {
        // A divisor too close to zero returns the third argument instead of dividing. The limit
        // works on the size without the sign: -0.0089 still falls back, while 0.01 divides and
        // gives 100.
        QCOMPARE(div(1, 0.005, 7), 7.0);
        QCOMPARE(div(1, -0.0089, 7), 7.0);
        QCOMPARE(div(1, 0.01, 7), 100.0);
    }

    void amountAssignment()
    {
        CFloatField amount(0, 100);
        // Assigning a plain number rounds to cents with the rules of the rounding table, so the
        // two signs of 1.005 differ here as well.
        amount = 1.005;
        QCOMPARE(amount.m_value, 1.01);
        amount = -1.005;
        QCOMPARE(amount.m_value, -1.0);
        amount = 2500000.126;
        QCOMPARE(amount.m_value, 2500000.13);

        // While this shared switch is on, amounts round to whole numbers, also beyond the 32-bit
        // range.
        CFloatField::p_for_corvel = true;
        amount = 2.5;
        QCOMPARE(amount.m_value, 3.0);
        amount = -4000000000.5;
        QCOMPARE(amount.m_value, -4000000001.0);
        CFloatField::p_for_corvel = false;

        CPercentField percent(0, 0, false, kFieldFirstArchiveVersion);
        // A percentage keeps four decimals where an amount keeps two.
        percent = 100.0 / 3;
        QCOMPARE(percent.m_value, 33.3333);

        // Copying takes the value only, unrounded.
        CFloatField source(12.3456, 200);
        source.m_name = "fld_source";
        amount.m_name = "fld_target";
        // Name and line code identify the target field and must survive, or a copied amount would
        // be saved under the source's name.
        amount = source;
        QCOMPARE(amount.m_value, 12.3456);
        QCOMPARE(amount.m_name, std::string("fld_target"));
        QCOMPARE(amount.m_lineCode, 100);
    }

    void amountTolerance_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("differ");
        // Amounts count as equal while they differ by less than 0.009, so remains of calculations
        // below a cent do not show as differences.
        QTest::newRow("within 0.009") << 10.0 << 10.008 << false;
        QTest::newRow("0.009 apart") << 10.0 << 10.009 << true;
        // Two NaN amounts count as equal, unlike plain doubles, while NaN against a number
        // differs.
        QTest::newRow("both not numbers") << std::nan("") << std::nan("") << false;
        QTest::newRow("one not a number") << std::nan("") << 0.0 << true;
    }

    void amountTolerance()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, differ);
        CFloatField first(a, 0);
        CFloatField second(b, 0);
        QCOMPARE(first != second, differ);
        // Compared both ways round, since a NaN check on one side only would pass in one order and
        // fail in the other.
        QCOMPARE(second != first, differ);
    }

    void amountText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("grouping commas") << "1,234.56" << 1234.56;
        QTest::newRow("not a number") << "abc" << 0.0;
        QTest::newRow("negative") << "-3.5" << -3.5;
        // Reading text does not round, in contrast to assigning a number.
        QTest::newRow("kept unrounded") << "1.23456" << 1.23456;
        QTest::newRow("empty") << "" << 0.0;
        // Words that number parsers commonly accept as special values must not bring NaN or
        // infinity into a form; they read as 0.
        QTest::newRow("not-a-number word") << "nan" << 0.0;
        QTest::newRow("infinity word") << "-inf" << 0.0;
    }

    void amountText()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // Starts at 99, so an expected 0 must come from the read. Unreadable text still returns 0,
        // so the return value does not report it.
        CFloatField amount(99, 0);
        QCOMPARE(amount.readFromString(CString(text)), 0);
        QCOMPARE(amount.m_value, expected);
    }

    void amountTextForm()
    {
        CFloatField amount(1234.5, 0);
        amount.m_name = "fld_total";
        CString text;
        QCOMPARE(amount.writeToString(text), 0);
        // writeToString wraps the value in an element with the field's name; toString gives the
        // bare value.
        QCOMPARE(text.m_str, QStringLiteral("<f n=\"fld_total\">1234.50</f>"));
        amount.m_value = -3;
        amount.toString(text);
        QCOMPARE(text.m_str, QStringLiteral("-3.00"));
        // From here on the field writes whole numbers, 1234567.4 as 1234567, with the stored value
        // left as it is.
        amount.setNDecimalsToSave(0);
        amount.m_value = 1234567.4;
        amount.toString(text);
        QCOMPARE(text.m_str, QStringLiteral("1234567"));

        CPercentField percent(12.5, 0, false, kFieldFirstArchiveVersion);
        percent.m_name = "fld_rate";
        // A percentage reports the ordinary float type, so the type does not tell it from an
        // amount; its four written decimals do.
        QCOMPARE(percent.getFieldType(), FIELD_TYPE_FLOAT);
        QCOMPARE(percent.writeToXmlForPdf(text), 0);
        QCOMPARE(text.m_str, QStringLiteral("<f><c>fld_rate</c><v>12.5000</v></f>"));
    }

    void amountCorrection_data()
    {
        QTest::addColumn<bool>("percentage");
        QTest::addColumn<bool>("nonNegative");
        QTest::addColumn<bool>("negativeAllowed");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        // A negative amount is cut to 0 only when the non-negative flag is set and negatives are
        // not allowed; changing either keeps -5.
        QTest::newRow("non-negative amount") << false << true << false << -5.0 << 0.0;
        QTest::newRow("negative allowed") << false << true << true << -5.0 << -5.0;
        QTest::newRow("no non-negative flag") << false << false << false << -5.0 << -5.0;
        QTest::newRow("positive untouched") << false << true << false << 5.0 << 5.0;
        QTest::newRow("percentage above 100") << true << true << false << 120.0 << 100.0;
        // A percentage is held to 0 to 100 even where negatives are allowed.
        QTest::newRow("percentage below 0") << true << true << true << -3.0 << 0.0;
        QTest::newRow("percentage inside") << true << false << true << 42.5 << 42.5;
    }

    void amountCorrection()
    {
        QFETCH(bool, percentage);
        QFETCH(bool, nonNegative);
        QFETCH(bool, negativeAllowed);
        QFETCH(double, value);
        QFETCH(double, expected);
        std::unique_ptr<CFloatField> field;
        if (percentage)
            field.reset(new CPercentField(nonNegative, value, 0, negativeAllowed, FIELD_ATTR_NONE, 0,
                                          kFieldFirstArchiveVersion));
        else
            field.reset(new CFloatField(nonNegative, value, 0, negativeAllowed, FIELD_ATTR_NONE, 0,
                                        kFieldFirstArchiveVersion));
        // Called through the base class pointer: the percentage rows pass only if the call reaches
        // the percentage's own rule.
        QCOMPARE(field->ValidateAndCorrect(), 0);
        QCOMPARE(field->m_value, expected);
    }

    void amountArchive()
    {
        CFloatField amount(0.1, 0);
        QByteArray const bytes = store(amount, kCurrentVersion);
        // Eight bytes, least significant first, of the full double.
        QCOMPARE(bytes.toHex(), QByteArray("9a9999999999b93f"));

        CFloatField current(0, 0);
        load(current, bytes, 65714);
        QCOMPARE(current.m_value, 0.1);

        CFloatField old(0, 0);
        load(old, bytes, 65713);
        // Archives up to version 65713 still take eight bytes, but the value read is cut to float
        // precision, so 0.1 comes back as about 0.1000000015.
        QCOMPARE(old.m_value, double(0.1f));
        QVERIFY(old.m_value != 0.1);
    }

    void versionWindow_data()
    {
        QTest::addColumn<unsigned int>("version");
        QTest::addColumn<bool>("inside");
        QTest::newRow("before the window") << 65639u << false;
        // Both ends of the window are inside: a field is archived from its first version up to and
        // including its last.
        QTest::newRow("first version") << 65640u << true;
        QTest::newRow("last version") << 65695u << true;
        QTest::newRow("current archive") << kCurrentVersion << false;
    }

    void versionWindow()
    {
        QFETCH(unsigned int, version);
        QFETCH(bool, inside);

        CBoolFieldNotused retired(65640, 65695);
        retired.m_name = "fld_notused_flag";
        // The retired flag still fills its four bytes inside the window; leaving them out would
        // shift what follows it in the archive.
        QCOMPARE(store(retired, version).size(), inside ? 4 : 0);

        CFloatField amount(0, 0);
        amount.m_firstVersion = 65640;
        amount.m_lastVersion = 65695;
        amount.m_value = 7.25;
        QCOMPARE(store(amount, version).size(), inside ? 8 : 0);
        qint64 left = 0;
        // Outside the window the field must neither change nor read: it keeps 7.25 and the eight
        // bytes stay for the next field.
        load(amount, QByteArray(8, '\0'), version, &left);
        QCOMPARE(amount.m_value, inside ? 0.0 : 7.25);
        QCOMPARE(left, inside ? qint64(0) : qint64(8));
    }

    void integerAndBooleanArchive()
    {
        CIntField number(-2, FIELD_ATTR_NONE);
        // Four bytes in two's complement, least significant first. A boolean takes four bytes as
        // well.
        QCOMPARE(store(number, kCurrentVersion), QByteArray::fromHex("feffffff"));
        CIntField readNumber(0, FIELD_ATTR_NONE);
        load(readNumber, QByteArray::fromHex("feffffff"), kCurrentVersion);
        QCOMPARE(readNumber.m_value, -2);

        CBoolField flag(0, 1);
        QCOMPARE(store(flag, kCurrentVersion), QByteArray::fromHex("01000000"));
        CBoolField readFlag(0, 0);
        load(readFlag, QByteArray::fromHex("01000000"), kCurrentVersion);
        QCOMPARE(readFlag.m_value, 1);
    }

    void integerTextForm()
    {
        CIntField number(300, 7, FIELD_ATTR_NONE);
        number.m_name = "fld_code";
        CString text;
        QCOMPARE(number.writeToString(text), 0);
        QCOMPARE(text.m_str, QStringLiteral("<f n=\"fld_code\">7</f>"));
        // The alias adds a p attribute; with an empty alias the attribute is left out.
        number.m_alias = "Ontario";
        QCOMPARE(number.writeToString(text), 0);
        QCOMPARE(text.m_str, QStringLiteral("<f n=\"fld_code\" p=\"Ontario\">7</f>"));
        number.m_alias = "A&B \"x\"";
        QCOMPARE(number.writeToString(text), 0);
        // Markup characters in the alias become numeric references, so a quote cannot end the
        // attribute.
        QCOMPARE(text.m_str, QStringLiteral("<f n=\"fld_code\" p=\"A&#38;B &#34;x&#34;\">7</f>"));

        number.readFromString(CString("-12"));
        QCOMPARE(number.m_value, -12);
        number.readFromString(CString("twelve"));
        QCOMPARE(number.m_value, 0);

        CIntField retired(0, FIELD_ATTR_NONE);
        retired.m_name = "fld_notused_code";
        // The name marks the line as retired: both writers return -1 and must leave the caller's
        // text as it was.
        text = "kept";
        QCOMPARE(retired.writeToString(text), -1);
        QCOMPARE(retired.writeToXmlForPdf(text), -1);
        QCOMPARE(text.m_str, QStringLiteral("kept"));
    }

    void booleanText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("No") << "No" << 0;
        QTest::newRow("FALSE") << "FALSE" << 0;
        QTest::newRow("0") << "0" << 0;
        // Only the listed words for no and a single 0 give 0. Any other row, the empty text and 00
        // among them, gives 1.
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("yes") << "yes" << 1;
        QTest::newRow("00") << "00" << 1;
    }

    void booleanText()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        // Starts from the opposite value, so a read that did nothing would fail.
        CBoolField flag(0, expected ? 0 : 1);
        flag.readFromString(CString(text));
        QCOMPARE(flag.m_value, expected);
    }

    void valueOnlyCopies()
    {
        // The field keeps the 5 it was given, but its text form knows only 0 and 1.
        CBoolField flag(0, 5);
        CString text;
        flag.toString(text);
        QCOMPARE(text.m_str, QStringLiteral("1"));

        CIntField a(1, 10, FIELD_ATTR_NONE);
        CIntField b(2, 20, FIELD_ATTR_KEEP_AMOUNT, 0, 65700);
        b.m_name = "fld_b";
        QVERIFY(a != b);
        b = a;
        // Fields compare by value alone: they are equal now although line code, attribute, first
        // version and name still differ.
        QVERIFY(!(a != b));
        QCOMPARE(b.m_lineCode, 2);
        QCOMPARE(b.m_firstVersion, 65700u);
        QCOMPARE(b.m_name, std::string("fld_b"));
    }

    void nullDateArchiveAndText()
    {
        CDateField date(0, FIELD_ATTR_NONE);
        QByteArray const bytes = store(date, kCurrentVersion);
        // A null QDate holds the smallest 64-bit number as its day, which is written least
        // significant byte first, hence the single 80 at the end.
        QCOMPARE(bytes.toHex(), QByteArray("0000000000000080"));
        CString text;
        date.toString(text);
        QCOMPARE(text.m_str, QStringLiteral("00000000"));

        // Starts with a real date, so the null found afterwards must come from the archive.
        CDateField read(QDate(2025, 1, 1), false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion);
        load(read, bytes, kCurrentVersion);
        QVERIFY(read.m_value.isNull());

        // A day outside the valid range reads as null.
        QByteArray outside(8, '\0');
        qToLittleEndian<qint64>(std::numeric_limits<qint64>::max(), outside.data());
        load(read, outside, kCurrentVersion);
        QVERIFY(read.m_value.isNull());
    }

    void dateArchiveAndText()
    {
        CDateField date(QDate(2025, 3, 5), false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion);
        date.m_name = "fld_date";
        QByteArray const bytes = store(date, kCurrentVersion);
        QByteArray expected(8, '\0');
        // The archive holds the Julian day number as eight bytes; the text form holds year, month
        // and day.
        qToLittleEndian<qint64>(QDate(2025, 3, 5).toJulianDay(), expected.data());
        QCOMPARE(bytes, expected);
        CString text;
        QCOMPARE(date.writeToString(text), 0);
        QCOMPARE(text.m_str, QStringLiteral("<f n=\"fld_date\">20250305</f>"));

        CDateField read(0, FIELD_ATTR_NONE);
        read.readFromString(CString("20251231"));
        QCOMPARE(read.m_value, QDate(2025, 12, 31));
        QCOMPARE(read.getYear(), 2025);
        read.setNull();
        // The parts of a null date read as 0.
        QCOMPARE(read.getMonth(), 0);
    }

    void blankWidgetDate()
    {
        CDateField date(CDateField::BlankDate(), false, FIELD_ATTR_NONE, 0,
                        kFieldFirstArchiveVersion);
        QVERIFY(date.IsZero());
        QVERIFY(!date.IsValid());
        // The blank date is 14 September 1752, yet it must not count as before 2025: a date the
        // user left empty would otherwise pass checks for early dates.
        QVERIFY(!date.IsBefore(2025, 1, 1));
        QByteArray expected(8, '\0');
        qToLittleEndian<qint64>(QDate(1752, 9, 14).toJulianDay(), expected.data());
        // It is archived as its own day number, not as the null value, so the two kinds of empty
        // date stay distinct in a file.
        QCOMPARE(store(date, kCurrentVersion), expected);
    }

    void leapDayOneYearLater()
    {
        CDateField date(QDate(2024, 2, 29), false, FIELD_ATTR_DATE_NEXT_YEAR, 0,
                        kFieldFirstArchiveVersion);
        date.set1YLater();
        // 29 February 2025 does not exist. The result is an invalid date, not 28 February as
        // QDate::addYears would give, and it is archived as null.
        QVERIFY(!date.IsValid());
        QCOMPARE(store(date, kCurrentVersion).toHex(), QByteArray("0000000000000080"));

        CDateField plain(QDate(2024, 3, 1), false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion);
        plain.set1YLater();
        QCOMPARE(plain.m_value, QDate(2025, 3, 1));

        // A blank date stays blank instead of becoming 14 September 1753.
        CDateField blank(CDateField::BlankDate(), false, FIELD_ATTR_DATE_NEXT_YEAR, 0, kFieldFirstArchiveVersion);
        blank.set1YLater();
        QVERIFY(blank.m_value.isNull());
        // Shifting a second time starts from null and must stay null.
        blank.set1YLater();
        QVERIFY(blank.m_value.isNull());
    }

    void dateComparisons_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("given");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("notBefore");
        QTest::addColumn<bool>("after");
        QTest::addColumn<bool>("notAfter");
        QDate const day(2025, 6, 15);
        QTest::newRow("earlier") << day << QDate(2025, 6, 16) << true << false << false << true;
        QTest::newRow("same day") << day << day << false << true << false << true;
        QTest::newRow("later") << day << QDate(2025, 6, 14) << false << true << true << false;
        // With a null date all four answers are false, so "not before" is not simply the opposite
        // of "before".
        QTest::newRow("null date") << QDate() << day << false << false << false << false;
        // An invalid given date acts as one earlier than the field's day: after and not before are
        // true.
        QTest::newRow("given date invalid") << day << QDate() << false << true << true << false;
    }

    void dateComparisons()
    {
        QFETCH(QDate, date);
        QFETCH(QDate, given);
        QFETCH(bool, before);
        QFETCH(bool, notBefore);
        QFETCH(bool, after);
        QFETCH(bool, notAfter);
        CDateField field(date, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion);
        // The comparisons take three numbers, and an invalid QDate has none to offer, so that row
        // passes the parts of an impossible day.
        int const y = given.isValid() ? given.year() : 2025;
        int const m = given.isValid() ? given.month() : 2;
        int const d = given.isValid() ? given.day() : 30; // 30 February: invalid
        QCOMPARE(field.IsBefore(y, m, d), before);
        QCOMPARE(field.IsNotBefore(y, m, d), notBefore);
        QCOMPARE(field.IsAfter(y, m, d), after);
        QCOMPARE(field.IsNotAfter(y, m, d), notAfter);
    }

    void dateTimeLivesOnlyInXml()
    {
        CDateTimeField stamp(FIELD_ATTR_NONE);
        QVERIFY(stamp.m_value.isValid());
        QCOMPARE(stamp.getFieldType(), FIELD_TYPE_DATETIME);
        // Nothing goes into the archive at the old version or the current one; the value travels
        // in text only.
        QVERIFY(store(stamp, kCurrentVersion).isEmpty());
        QVERIFY(store(stamp, 65536).isEmpty());

        // A fresh stamp reads back from its own text unchanged (no milliseconds).
        CString now;
        stamp.toString(now);
        CDateTimeField fresh(FIELD_ATTR_NONE);
        // Overwrites the time `fresh` took at its own creation, so equality holds even if a second
        // passed in between.
        fresh.readFromString(now);
        QCOMPARE(fresh.m_value, stamp.m_value);

        stamp.m_value = QDateTime(QDate(2025, 4, 30), QTime(14, 5, 9));
        CString text;
        stamp.toString(text);
        CDateTimeField copy(FIELD_ATTR_NONE);
        copy.readFromString(text);
        QCOMPARE(copy.m_value, stamp.m_value);

        CDateTimeField assigned(FIELD_ATTR_NONE);
        assigned.m_name = "fld_signed_at";
        assigned = stamp;
        QCOMPARE(assigned.m_value, stamp.m_value);
        QCOMPARE(assigned.m_name, std::string("fld_signed_at"));
    }

    void textFormOfTextField()
    {
        CStringField name(0, "  Abcdefg  ", 5, kFieldFirstArchiveVersion);
        name.m_name = "fld_name";
        CString text;
        QCOMPARE(name.writeToString(text), 0);
        // The length limit applies when writing: the field keeps all seven letters after trimming
        // and hands out five.
        QCOMPARE(text.m_str, QStringLiteral("<f n=\"fld_name\">Abcde</f>"));
        QCOMPARE(name.m_value.m_str, QStringLiteral("Abcdefg")); // trimmed, not cut

        CStringField escaped(0, "a<b & \"c\"", 40, kFieldFirstArchiveVersion);
        escaped.toString(text);
        QCOMPARE(text.m_str, QStringLiteral("a&#60;b &#38; &#34;c&#34;"));

        CStringField read("", 5);
        read.readFromString(CString("   Vwxyz12 "));
        // Reading trims first and cuts afterwards; cutting first would spend three of the five
        // places on leading blanks.
        QCOMPARE(read.m_value.m_str, QStringLiteral("Vwxyz"));
    }

    void fixedArchiveForm()
    {
        CStringField code(0, "ABC", 20, kFieldFirstArchiveVersion);
        QByteArray const bytes = store(code, kCurrentVersion);
        // The fixed form fills the field's whole width with zero bytes, and reading stops at the
        // first of them.
        QCOMPARE(bytes, QByteArray("ABC") + QByteArray(17, '\0'));
        CStringField read("old", 20);
        load(read, bytes, kCurrentVersion);
        QCOMPARE(read.m_value.m_str, QStringLiteral("ABC"));
    }

    void accentedTextSurvivesBothForms_data()
    {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("expectedSize");
        QTest::newRow("fixed") << 20 << 20;
        // Eight letters make nine UTF-8 bytes, since the accented one takes two. The long form
        // puts a four-byte count of bytes, not letters, in front.
        QTest::newRow("long") << 600 << 4 + 9;
    }

    void accentedTextSurvivesBothForms()
    {
        QFETCH(int, maxLength);
        QFETCH(int, expectedSize);
        // From version 65942, text fields of maximum length 512 and more use the long form, so 600
        // does and 20 does not.
        CStringField::setLargeSizeSerializeOption(65942, 512);
        CStringField note(0, "", maxLength, kFieldFirstArchiveVersion);
        // The literal is split because the a that follows would otherwise be read as another digit
        // of the hex escape.
        note.m_value.m_str = QString::fromUtf8("Montr\xc3\xa9" "al");
        QByteArray const bytes = store(note, kCurrentVersion);
        QCOMPARE(bytes.size(), expectedSize);
        CStringField read(0, "", maxLength, kFieldFirstArchiveVersion);
        load(read, bytes, kCurrentVersion);
        QCOMPARE(read.m_value.m_str, note.m_value.m_str);
    }

    void fixedFormCutsAtCharacterBoundary()
    {
        CStringField city(0, "", 4, kFieldFirstArchiveVersion);
        city.m_value.m_str = QString::fromUtf8("abc\xc3\xa9");
        QByteArray const bytes = store(city, kCurrentVersion);
        // The text needs five bytes and has four. The two-byte letter does not fit as a whole, so
        // it is dropped and a zero fills its place; half a letter would not read back.
        QCOMPARE(bytes, QByteArray("abc\0", 4));
        CStringField read(0, "", 4, kFieldFirstArchiveVersion);
        load(read, bytes, kCurrentVersion);
        QCOMPARE(read.m_value.m_str, QStringLiteral("abc"));
    }

    void longArchiveForm()
    {
        CStringField::setLargeSizeSerializeOption(65942, 512);
        CStringField memo(0, "note", 512, kFieldFirstArchiveVersion);
        // The long form stores the count and the bytes with no padding, so a short text in a 512
        // field takes 8 bytes.
        QCOMPARE(store(memo, kCurrentVersion), le32(4) + QByteArray("note"));
        // Before the long form's first version the field keeps its fixed width.
        QCOMPARE(store(memo, 65941).size(), 512);

        memo.m_value.Empty();
        QCOMPARE(store(memo, kCurrentVersion), le32(0));
        CStringField read(0, "was here", 512, kFieldFirstArchiveVersion);
        // A count of 0 is a value like others: it must clear the old text, not leave it.
        load(read, le32(0), kCurrentVersion);
        QVERIFY(read.m_value.IsEmpty());
    }

    void longFormRefusesOversizedCount()
    {
        CStringField::setLargeSizeSerializeOption(65942, 512);
        CStringField memo(0, "kept", 1000, kFieldFirstArchiveVersion);
        // The count promises far more bytes than the five that follow. The read must mark the
        // stream as corrupt and keep the old text instead of reserving that much memory.
        QCOMPARE(load(memo, le32(2000000000) + QByteArray("short"), kCurrentVersion),
                 QDataStream::ReadCorruptData);
        QCOMPARE(memo.m_value.m_str, QStringLiteral("kept"));
    }

    void textFieldsInXmlBody_data()
    {
        QTest::addColumn<bool>("optionOn");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        QTest::newRow("option at load values, short") << false << 20 << "fld_a" << true;
        // With the option at its zero defaults, length does not keep a field out of the XML.
        QTest::newRow("option at load values, long") << false << 2000 << "fld_a" << true;
        QTest::newRow("option on, below size") << true << 511 << "fld_a" << true;
        // The size itself belongs to the long fields: 512 is kept out and 511 is still saved.
        QTest::newRow("option on, at size") << true << 512 << "fld_a" << false;
        QTest::newRow("retired line") << false << 20 << "fld_notused_a" << false;
    }

    void textFieldsInXmlBody()
    {
        QFETCH(bool, optionOn);
        QFETCH(int, maxLength);
        QFETCH(QString, name);
        QFETCH(bool, saved);
        if (optionOn)
            CStringField::setLargeSizeSerializeOption(65942, 512);
        CStringField field(0, "x", maxLength, kFieldFirstArchiveVersion);
        field.m_name = name.toStdString();
        QCOMPARE(field.canFieldSavedInXML(), saved);
        CString text;
        // The writer must agree with canFieldSavedInXML: -1 where the field is not saved there.
        QCOMPARE(field.writeToString(text), saved ? 0 : -1);
    }

    void textCorrection_data()
    {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // One pass only: four spaces become two, and three become two, as one pair shrinks and the
        // odd space remains.
        QTest::newRow("trim and halve space runs") << 0 << "  a    b   c " << "a  b  c";
        QTest::newRow("keep blanks") << int(FIELD_ATTR_KEEP_BLANKS) << " a  b " << " a  b ";
        // Keeping blanks must also hold when the attribute carries a second flag, so it has to be
        // tested as a bit, not by equality.
        QTest::newRow("keep blanks with a rule")
            << int(FIELD_ATTR_KEEP_BLANKS | FIELD_ATTR_EMPTY_TEXT) << " a  b " << " a  b ";
    }

    void textCorrection()
    {
        QFETCH(int, attribute);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        CStringField field(0, "", 80, static_cast<ENUMTYPE_FIELD_ATTR>(attribute), 0,
                           kFieldFirstArchiveVersion);
        field.m_value.m_str = text;
        QCOMPARE(field.ValidateAndCorrect(), 0);
        QCOMPARE(field.m_value.m_str, expected);
    }

    void textComparisonAndViews()
    {
        CStringField a(0, " John  Smith", 80, kFieldFirstArchiveVersion);
        CStringField b(0, "John Smith ", 80, kFieldFirstArchiveVersion);
        CStringField c(0, "john smith", 80, kFieldFirstArchiveVersion);
        // The comparison ignores outer blanks and the length of space runs, but not upper and
        // lower case.
        QVERIFY(!(a != b));
        QVERIFY(a != c);

        // The last character is a no-break space, which counts as blank like the space and the
        // tab.
        CStringField blank(0, " \t\xa0", 10, kFieldFirstArchiveVersion);
        QVERIFY(blank.IsEmptyIfRemoveBlank());
        CStringField city(0, " Qu\xe9" "bec ", 20, kFieldFirstArchiveVersion);
        QCOMPARE(city.GetTrimedString().m_str, QString::fromUtf8("Qu\xc3\xa9" "bec"));
        // The constructor takes \xe9 as one single-byte letter, while the conversion to
        // std::string gives the trimmed text in UTF-8, where that letter has two bytes.
        QCOMPARE(static_cast<std::string>(city), std::string("Qu\xc3\xa9" "bec"));
        // RemoveBlanks trims the stored value itself, where GetTrimedString returns a trimmed
        // text.
        city.RemoveBlanks();
        QCOMPARE(city.m_value.m_str, QString::fromUtf8("Qu\xc3\xa9" "bec"));
    }
};

QTEST_GUILESS_MAIN(TestFields)
#include "tst_fields.moc"
