/*
 * Checks a tax schedule form through its whole life: a new form's fields and defaults, correction,
 * copying and comparing, storing and loading, roll-forward to a new year, and the Java print class
 * written for it. Most of the tests concern a variable list of extra section 3 entries, whose
 * count in effect sits in fld_ws_moreentry and whose wanted number sits apart in
 * fld_ws_moreentry_num. In an archive those entries follow the form body, so several tests compare
 * a full body with one stored without them. Helpers at the top look fields up by name and fill
 * entries with predictable values that later expectations are worked out from.
 */
#include "../support/FormChecks.h"
#include "../support/TestFiles.h"
#include "sch1/TaxData_Sch1.h"

#include "MyDataStream.h"
#include "PrintFileGenerators.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

constexpr unsigned int kVersion = CTaxData_Form::kCurrentArchiveVersion;

// Returns the form's own field, so writing through the reference changes the form. A name that
// yields no field, or one that is not an amount, ends the whole run through qFatal instead of
// failing one test, which is why callers need no null check.
CFloatField &amount(CTaxData_Form &form, std::string const &name)
{
    auto *field = dynamic_cast<CFloatField *>(formField(form, name));
    if (!field)
        qFatal("no amount field %s", name.c_str());
    return *field;
}

// Position of the first field with this name in storage order, or -1 if there is none.
int indexOf(CTaxData_Form &form, std::string const &name)
{
    for (size_t i = 0; i < form.m_vecFields.size(); ++i) {
        if (form.m_vecFields[i]->m_name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// The form body alone, with whatever count of extra entries the field holds.
QByteArray storeBodyOnly(TaxData_Sch1 &schedule)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    // The qualified call bypasses the schedule's own override, so the entries that would follow
    // the body are not written. fld_ws_moreentry is still stored with whatever value it holds,
    // which lets a test store a count with no entries behind it.
    schedule.CTaxData_Form::Serialize(kVersion, CTaxData_Form::getFormBodyKey(), ar);
    return out;
}

// Gives the schedule `count` entries, entry i with values of its own, as page 1 does.
void fillEntries(TaxData_Sch1 &schedule, int count)
{
    schedule.AllocateMoreEquityEntries(count);
    // Allocating sets the count in effect but leaves the wanted number alone, so it has to be set
    // here for the two to agree.
    schedule.fld_ws_moreentry_num.m_value = count;
    for (int i = 0; i < count; ++i) {
        StructForMoreS3EquityTransaction &entry = schedule.moreEquityEntry(i);
        // With i = 1 the entry gets number 11, name "Fund 2", year "2011", proceeds 2000, cost
        // base 401 and expenses 13.345. Later tests rely on these figures, so a change here must
        // be carried over to them.
        entry.fld_num.m_value = 10.0 + i;
        entry.fld_name.m_value = QStringLiteral("Fund %1").arg(i + 1);
        entry.fld_year.m_value = QStringLiteral("20%1").arg(10 + i);
        entry.fld_disposition.m_value = 1000.0 * (i + 1);
        entry.fld_costbase.m_value = 400.0 + i;
        entry.fld_expenses.m_value = 12.345 + i;
    }
    // Derived amounts, such as each entry's gain, are filled in here, using the shares the
    // schedule holds at this moment.
    schedule.Calculate();
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the suffix then runs once per row, reading the columns
// with QFETCH.
class TestSch1 : public QObject
{
    Q_OBJECT

private slots:
    void newSchedule()
    {
        TaxData_Sch1 schedule;
        QCOMPARE(schedule.getFormID(), short(FORM_SCH1));
        QCOMPARE(schedule.m_vecFields.size(), size_t(570));
        QCOMPARE(schedule.m_vecFields[0]->m_name, std::string("fld_TrustName"));
        QCOMPARE(schedule.m_vecFields[5]->m_name, std::string("fld_ws_SmCorp_numofshares_1"));
        QCOMPARE(schedule.m_vecFields.back()->m_name, std::string("fld_1220"));

        int amounts = 0, signedAmounts = 0, percentages = 0, texts = 0, integers = 0;
        std::set<std::string> names;
        std::set<int> lines;
        // The first five fields are left out of the tally, so the five totals below must add up to
        // 565: 423 + 36 + 3 + 98 + 5, out of 570 fields.
        for (size_t i = 5; i < schedule.m_vecFields.size(); ++i) {
            CField *field = schedule.m_vecFields[i];
            // Names must be unique because stored values and lookups go by name; insert reports
            // false for a duplicate.
            QVERIFY2(names.insert(field->m_name).second, field->m_name.c_str());
            QCOMPARE(field->m_firstVersion, kFieldFirstArchiveVersion);
            QCOMPARE(field->m_attribute, FIELD_ATTR_NONE);
            if (field->m_lineCode != 0) {
                // A field with a line code is named after it, so code 1042 requires the name
                // "fld_1042". Fields without a code carry 0 and are skipped.
                QCOMPARE(field->m_name, "fld_" + std::to_string(field->m_lineCode));
                lines.insert(field->m_lineCode);
            }
            switch (field->getFieldType()) {
            case FIELD_TYPE_FLOAT:
                // Percent fields also report the float type, so they must be picked out before the
                // sign test or they would be counted as amounts.
                if (dynamic_cast<CPercentField *>(field))
                    ++percentages;
                else if (static_cast<CFloatField *>(field)->m_negativeAllowed)
                    ++signedAmounts;
                else
                    ++amounts;
                break;
            case FIELD_TYPE_STRING: ++texts; break;
            case FIELD_TYPE_INT: ++integers; break;
            default: QFAIL(field->m_name.c_str());
            }
            if (field->getFieldType() == FIELD_TYPE_FLOAT) {
                const double value = static_cast<CFloatField *>(field)->m_value;
                // A share is a field whose name starts with "fld_ws_" and contains "_percent";
                // rfind with position 0 is a starts-with test. fld_Shares_gain_percent_11 fails
                // the prefix test and so must start at 0.
                const bool share = field->m_name.find("_percent") != std::string::npos
                                   && field->m_name.rfind("fld_ws_", 0) == 0;
                // Shares start at 100 percent, so that untouched forms count amounts in full; the
                // section 8 share is the exception and starts at 0, like the plain amounts.
                QCOMPARE(value, share && field->m_name != "fld_ws_NonQ_percent" ? 100.0 : 0.0);
            }
        }
        QCOMPARE(amounts, 423);
        QCOMPARE(signedAmounts, 36);
        QCOMPARE(percentages, 3);
        QCOMPARE(texts, 98);
        QCOMPARE(integers, 5);
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE(lines, (std::set<int>{1011, 1012, 1021, 1022, 1031, 1032, 1041, 1042, 1051, 1052, 1061, 1062,
                                       1071, 1072, 1080, 1091, 1092, 1100, 1101, 1130, 1170, 1191, 1220, 1646}));

        // Section 8 follows Part 3; each row ends with its eight amount columns.
        QCOMPARE(indexOf(schedule, "fld_NonQ_desc_1"), indexOf(schedule, "fld_ln22_1") + 1);
        // The offsets also guard against missing names: if both lookups gave -1, the two sides
        // would still differ.
        QCOMPARE(indexOf(schedule, "fld_Shares_gain_percent_11") + 1, indexOf(schedule, "fld_ws_moreentry"));
        QCOMPARE(indexOf(schedule, "fld_REDP_prov_2") + 2, indexOf(schedule, "fld_ws_REDP_disposition_2"));
        QCOMPARE(schedule.moreEquityEntryCount(), 0);
        QCOMPARE(schedule.getGainOrLoss(true), 0.0);
        QCOMPARE(schedule.getGainOrLoss(false), 0.0);
        QCOMPARE(schedule.getInclusionRate(), 50.0);
    }

    void formerNamesOfSection3()
    {
        // A body written when the row's year was stored as fld_132_year_3.
        TaxData_Sch1 old;
        // Renaming the field in the old form makes the body carry the former name, which imitates
        // an archive from before the rename.
        CField *year = formField(old, "fld_Shares_year_3");
        static_cast<CStringField *>(year)->m_value = "1999";
        year->m_name = "fld_132_year_3";
        // From here the field answers only to its former name, so the next line has to look it up
        // by that one.
        amount(old, "fld_ws_Shares_gain_11").m_name = "fld_132_gain_11";
        amount(old, "fld_132_gain_11").m_value = 55.5;
        const QByteArray body = writeFormBody(old);

        TaxData_Sch1 schedule;
        // The body holds names the current form no longer uses, so the values arrive only if the
        // reader maps former names to current ones.
        QCOMPARE(readFormBody(schedule, body), QDataStream::Ok);
        QCOMPARE(schedule.fld_Shares_year_3.m_value.m_str, QString("1999"));
        QCOMPARE(schedule.fld_ws_Shares_gain_11.m_value, 55.5);
        QCOMPARE(schedule.m_mapFieldOldNames.size(), size_t(77));

        // Written back under the current name.
        TaxData_Sch1 again;
        year->m_name = "fld_Shares_year_3";
        static_cast<CStringField *>(year)->m_value = "";
        QCOMPARE(readFormBody(again, writeFormBody(schedule)), QDataStream::Ok);
        QCOMPARE(again.fld_Shares_year_3.m_value.m_str, QString("1999"));
    }

    void correctionKeepsSharesWithinRange_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("corrected");
        // Shares are held within 0 to 100: 150 becomes 100, -5 becomes 0 and 33.33 stays. Ordinary
        // amounts are only raised to 0 when negative, while fields that allow a sign keep -20.
        QTest::newRow("section 1 share above 100") << "fld_ws_SmCorp_percent" << 150.0 << 100.0;
        QTest::newRow("section 5 share above 100") << "fld_ws_REDP_percent" << 100.5 << 100.0;
        QTest::newRow("section 3 share negative") << "fld_ws_Shares_percent" << -5.0 << 0.0;
        QTest::newRow("section 3 share kept") << "fld_ws_Shares_percent" << 33.33 << 33.33;
        QTest::newRow("section 6 share above 100") << "fld_ws_PUP_percent" << 150.0 << 100.0;
        QTest::newRow("section 8 share negative") << "fld_ws_NonQ_percent" << -1.0 << 0.0;
        QTest::newRow("plain amount negative") << "fld_1042" << -20.0 << 0.0;
        QTest::newRow("row proceeds negative") << "fld_ws_Bond_disposition_2" << -20.0 << 0.0;
        QTest::newRow("signed line keeps it") << "fld_1012" << -20.0 << -20.0;
        QTest::newRow("section 1 row gain keeps it") << "fld_ws_SmCorp_gain_4" << -20.0 << -20.0;
    }
    void correctionKeepsSharesWithinRange()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        TaxData_Sch1 schedule;
        amount(schedule, field.toStdString()).m_value = value;
        schedule.ValidateAndCorrect();
        // QTEST compares with the "corrected" column of the current row.
        QTEST(amount(schedule, field.toStdString()).m_value, "corrected");
    }

    void copyAndCompare()
    {
        TaxData_Sch1 a;
        TaxData_Sch1 b;
        QVERIFY(!(a != b));
        // A difference of 0.005 still counts as equal and 0.009 does not, so amounts are compared
        // with a tolerance of a fraction of a cent.
        b.fld_ws_Farm_costbase_3.m_value = 0.005;
        QVERIFY(!(a != b));
        b.fld_ws_Farm_costbase_3.m_value = 0.009;
        QVERIFY(a != b);

        // Three entries over five: exactly three, each equal to its source.
        TaxData_Sch1 source;
        fillEntries(source, 3);
        source.fld_1191.m_value = 77.0;
        source.m_sch1AAmountFor1032 = 500.0;
        TaxData_Sch1 target;
        fillEntries(target, 5);
        // The cast selects the assignment that takes the base form type, the one used when a
        // caller knows the schedule only as a form. It must still bring the entries across.
        target = static_cast<CTaxData_Form const &>(source);
        QCOMPARE(target.moreEquityEntryCount(), 3);
        QCOMPARE(target.fld_ws_moreentry.m_value, 3);
        QCOMPARE(target.fld_ws_moreentry_num.m_value, 3.0);
        QCOMPARE(target.moreEquityEntry(2).fld_name.m_value.m_str, QString("Fund 3"));
        QVERIFY(!target.moreEquityEntry(2).entryValuesDiffer(source.moreEquityEntry(2)));
        QCOMPARE(target.fld_1191.m_value, 77.0);
        // This member is not carried over by assignment: the source holds 500 and the target stays
        // at 0. The comparison that follows ignores it too, since the two schedules still count as
        // equal.
        QCOMPARE(target.m_sch1AAmountFor1032, 0.0);
        QVERIFY(!(target != source));

        // A wanted number not yet applied is copied as it is.
        source.fld_ws_moreentry_num.m_value = 8.0;
        // The source now wants 8 entries but has 3. The copy must keep that gap and not set the
        // wanted number to the count in effect.
        target = static_cast<CTaxData_Form const &>(source);
        QCOMPARE(target.fld_ws_moreentry_num.m_value, 8.0);
        QVERIFY(!(target != source));

        // No entries over five: none.
        TaxData_Sch1 empty;
        target = static_cast<CTaxData_Form const &>(empty);
        QCOMPARE(target.moreEquityEntryCount(), 0);
        QCOMPARE(target.fld_ws_moreentry_num.m_value, 0.0);

        // Entries count in the comparison, the number of them first.
        TaxData_Sch1 fewer;
        fillEntries(fewer, 2);
        QVERIFY(fewer != source);
        TaxData_Sch1 same;
        same = static_cast<CTaxData_Form const &>(source);
        // Only the letter case of one entry's name changes, so the difference found next can come
        // only from the entries, and their texts are compared case-sensitively.
        same.moreEquityEntry(1).fld_name.m_value = QStringLiteral("FUND 2");
        QVERIFY(same != source);
    }

    void entryCompare_data()
    {
        QTest::addColumn<double>("proceeds");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("differ");
        QTest::newRow("same") << 1000.0 << "Fund 1" << false;
        // Against 1000.00, a proceeds value of 1000.005 is the same and 1000.01 is different.
        // Texts get no such leeway: case and trailing blanks both count.
        QTest::newRow("half a cent") << 1000.005 << "Fund 1" << false;
        QTest::newRow("a cent") << 1000.01 << "Fund 1" << true;
        QTest::newRow("letter case") << 1000.0 << "FUND 1" << true;
        QTest::newRow("trailing blank") << 1000.0 << "Fund 1 " << true;
    }
    void entryCompare()
    {
        QFETCH(double, proceeds);
        QFETCH(QString, name);
        StructForMoreS3EquityTransaction a;
        a.fld_disposition.m_value = 1000.0;
        a.fld_name.m_value = QStringLiteral("Fund 1");
        StructForMoreS3EquityTransaction b;
        // Starting from an exact copy means that a difference found later is due to the two values
        // set from the row.
        b.copyEntryValues(a);
        QVERIFY(!b.entryValuesDiffer(a));
        b.fld_disposition.m_value = proceeds;
        b.fld_name.m_value = name;
        QTEST(b.entryValuesDiffer(a), "differ");
    }

    void resize()
    {
        TaxData_Sch1 schedule;
        fillEntries(schedule, 5);
        TaxData_Sch1 before;
        before = static_cast<CTaxData_Form const &>(schedule);
        // 42 matches none of the counts used below, so any resize that touched the wanted number
        // would show.
        schedule.fld_ws_moreentry_num.m_value = 42.0;

        // Shrinking drops entries from the end and keeps the first three as they were.
        schedule.AllocateMoreEquityEntries(3);
        QCOMPARE(schedule.moreEquityEntryCount(), 3);
        QCOMPARE(schedule.fld_ws_moreentry.m_value, 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!schedule.moreEquityEntry(i).entryValuesDiffer(before.moreEquityEntry(i)));

        // Growing again must give blank entries 3 and 4. Their earlier values, such as proceeds of
        // 4000 in entry 3, must not come back.
        schedule.AllocateMoreEquityEntries(5);
        QVERIFY(!schedule.moreEquityEntry(2).entryValuesDiffer(before.moreEquityEntry(2)));
        QVERIFY(!schedule.moreEquityEntry(3).entryValuesDiffer(StructForMoreS3EquityTransaction()));
        QVERIFY(!schedule.moreEquityEntry(4).entryValuesDiffer(StructForMoreS3EquityTransaction()));
        QCOMPARE(schedule.fld_ws_moreentry_num.m_value, 42.0);
        // The current count changes nothing.
        schedule.moreEquityEntry(4).fld_year.m_value = QStringLiteral("2001");
        schedule.AllocateMoreEquityEntries(5);
        QCOMPARE(schedule.moreEquityEntry(4).fld_year.m_value.m_str, QString("2001"));
        QCOMPARE(schedule.fld_ws_moreentry_num.m_value, 42.0);

        // A request above the limit is cut to the limit, not refused, and the existing entries
        // survive it.
        schedule.AllocateMoreEquityEntries(TaxData_Sch1::kMaxMoreEquityEntries + 1);
        QCOMPARE(schedule.moreEquityEntryCount(), TaxData_Sch1::kMaxMoreEquityEntries);
        QCOMPARE(schedule.fld_ws_moreentry.m_value, TaxData_Sch1::kMaxMoreEquityEntries);
        QVERIFY(!schedule.moreEquityEntry(2).entryValuesDiffer(before.moreEquityEntry(2)));

        for (int count : {0, -4}) {
            // Two entries are allocated first so that 0 and -4 each have something to remove; both
            // leave an empty list.
            schedule.AllocateMoreEquityEntries(2);
            schedule.AllocateMoreEquityEntries(count);
            QCOMPARE(schedule.moreEquityEntryCount(), 0);
            QCOMPARE(schedule.fld_ws_moreentry.m_value, 0);
            QCOMPARE(schedule.fld_ws_moreentry_num.m_value, 42.0);
        }

        fillEntries(schedule, 2);
        // Unlike a resize to 0, which left the wanted number at 42, freeing the entries also sets
        // it to 0.
        schedule.FreeMoreEquityEntries();
        QCOMPARE(schedule.moreEquityEntryCount(), 0);
        QCOMPARE(schedule.fld_ws_moreentry_num.m_value, 0.0);
    }

    void entriesFollowTheBody()
    {
        TaxData_Sch1 plain;
        plain.fld_ws_Shares_num_1.m_value = 3.0;
        const QByteArray withoutEntries = writeFormBody(plain);
        // With no entries, nothing is added after the body, so both ways of storing give identical
        // bytes.
        QCOMPARE(withoutEntries, storeBodyOnly(plain));

        TaxData_Sch1 schedule;
        schedule.fld_ws_Shares_num_1.m_value = 3.0;
        fillEntries(schedule, 2);
        // A name longer than the archive keeps loses its tail, never half a character.
        schedule.moreEquityEntry(1).fld_name.m_value = QString(39, QLatin1Char('x')) + QStringLiteral("é!");
        const QByteArray bytes = writeFormBody(schedule);
        // Each entry takes 132 bytes at the current version, whatever the length of its texts, so
        // two add 264.
        QCOMPARE(bytes.size() - storeBodyOnly(schedule).size(), 2 * 132);

        TaxData_Sch1 loaded;
        // Seven entries are already present, so the load has to replace the list and not append to
        // it.
        fillEntries(loaded, 7);
        // Starting at -1 makes a result of 0 mean that the reader set it and used up the whole
        // stream.
        qint64 left = -1;
        QCOMPARE(readFormBody(loaded, bytes, &left), QDataStream::Ok);
        QCOMPARE(left, qint64(0));
        QCOMPARE(loaded.moreEquityEntryCount(), 2);
        QCOMPARE(loaded.fld_ws_moreentry_num.m_value, 2.0);
        // The name was 39 letters, then "é" and "!". The "é" does not fit in the space left, so it
        // is dropped whole and the "!" after it is lost too.
        QCOMPARE(loaded.moreEquityEntry(1).fld_name.m_value.m_str, QString(39, QLatin1Char('x')));
        // The cut name is a known difference, so it is put back before the comparison, which then
        // covers everything else.
        loaded.moreEquityEntry(1).fld_name.m_value = schedule.moreEquityEntry(1).fld_name.m_value;
        QVERIFY(!(loaded != schedule));
        // Amounts go to the archive unrounded.
        QCOMPARE(loaded.moreEquityEntry(0).fld_expenses.m_value, 12.345);
    }

    // The entries go to and from the archive as one block: the same bytes, and the same values
    // read, as one member at a time through the stream, in each archive version's layout.
    void entryBlockMatchesMemberByMember_data()
    {
        QTest::addColumn<unsigned int>("version");
        QTest::addColumn<int>("width");
        // The width is the bytes per entry. The share-scaled amounts account for 132 - 92 = 40 of
        // them, and are absent one version earlier. Single precision changes the values stored but
        // not the width.
        QTest::newRow("current") << kVersion << 132;
        QTest::newRow("share-scaled amounts first stored")
            << StructForMoreS3EquityTransaction::kShareScaledVersion << 132;
        QTest::newRow("before the share-scaled amounts")
            << StructForMoreS3EquityTransaction::kShareScaledVersion - 1 << 92;
        QTest::newRow("amounts in single precision") << 65713u << 92;
    }
    void entryBlockMatchesMemberByMember()
    {
        QFETCH(unsigned int, version);
        QFETCH(int, width);
        TaxData_Sch1 schedule;
        fillEntries(schedule, 4);
        // A name cut within a character, one of exactly the width, an empty one; amounts that
        // single precision changes, a negative one and a large one.
        schedule.moreEquityEntry(0).fld_name.m_value = QString(38, QLatin1Char('x')) + QStringLiteral("\u00e9\u00e9");
        schedule.moreEquityEntry(1).fld_name.m_value = QString(40, QLatin1Char('y'));
        schedule.moreEquityEntry(2).fld_name.m_value = QString();
        schedule.moreEquityEntry(2).fld_year.m_value = QStringLiteral("2019\u20ac\u20ac\u20ac\u20ac");
        schedule.moreEquityEntry(1).fld_costbase.m_value = 0.1;
        schedule.moreEquityEntry(2).fld_gain.m_value = -12345.678;
        schedule.moreEquityEntry(3).fld_disposition.m_value = 1e15 + 0.25;

        QByteArray memberwise;
        {
            // The inner scope ends the stream and its buffer before the bytes are compared and
            // opened again for reading.
            QBuffer buffer(&memberwise);
            buffer.open(QIODevice::WriteOnly);
            MyDataStream ar(&buffer);
            for (int i = 0; i < 4; ++i)
                schedule.moreEquityEntry(i).serializeEntry(version, ar);
        }
        // The filler is not zero, so any byte writeArchive leaves unset, for example after a short
        // text, shows up as a mismatch.
        QByteArray block(4 * width, '\x55');
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(schedule.moreEquityEntry(i).fixedArchiveBytes(version), width);
            // Entries lie back to back with no header between them: entry 2 starts at byte 264
            // when the width is 132.
            schedule.moreEquityEntry(i).writeArchive(version, block.data() + i * width);
        }
        QCOMPARE(block, memberwise);

        QBuffer source(&memberwise);
        source.open(QIODevice::ReadOnly);
        MyDataStream ar(&source);
        // Both readers use the same bytes. The stream moves forward by itself from entry to entry,
        // while the block reader is given the offset i * width.
        for (int i = 0; i < 4; ++i) {
            StructForMoreS3EquityTransaction byMember;
            StructForMoreS3EquityTransaction fromBlock;
            byMember.serializeEntry(version, ar);
            fromBlock.readArchive(version, memberwise.constData() + i * width);
            auto expected = byMember.members();
            auto actual = fromBlock.members();
            for (size_t m = 0; m < expected.size(); ++m) {
                CField *want = expected[m].second;
                CField *got = actual[m].second;
                // The plain doubles are compared, not the amount type, whose own comparison could
                // hide a small loss of precision.
                if (want->getFieldType() == FIELD_TYPE_FLOAT)
                    QCOMPARE(static_cast<CFloatField *>(got)->m_value.value(),
                             static_cast<CFloatField *>(want)->m_value.value());
                else
                    QCOMPARE(static_cast<CStringField *>(got)->m_value.m_str,
                             static_cast<CStringField *>(want)->m_value.m_str);
            }
        }
        QCOMPARE(ar.status(), QDataStream::Ok);
        // Reading member by member must consume exactly four widths; a leftover would mean the
        // fixed width is wrong.
        QVERIFY(source.atEnd());
    }

    // Where the long text form covers the name, the entries go member by member, and read back.
    void entriesWithLongTextsGoMemberByMember()
    {
        // These options are static and shared by every string field in the process, so their
        // values are saved to be put back.
        const bool wasOn = CStringField::p_for_large_size_serialize;
        const unsigned int firstVersion = CStringField::p_for_large_size_serialize_version;
        const unsigned int size = CStringField::p_for_large_size_serialize_size;
        CStringField::setLargeSizeSerializeOption(kVersion, 40);
        TaxData_Sch1 schedule;
        fillEntries(schedule, 2);
        // Texts at their longest, so that the entries take no fewer bytes than in the fixed form.
        for (int i = 0; i < 2; ++i) {
            schedule.moreEquityEntry(i).fld_name.m_value = QString(40, QLatin1Char('a' + i));
            schedule.moreEquityEntry(i).fld_year.m_value = QStringLiteral("2010-12-31 ");
        }
        // The width depends on the option, so it is taken while the option is on and checked after
        // it is restored. -1 means the entry has no fixed layout, which rules out block storage.
        const int width = schedule.moreEquityEntry(0).fixedArchiveBytes(kVersion);
        const QByteArray bytes = writeFormBody(schedule);
        TaxData_Sch1 loaded;
        const QDataStream::Status status = readFormBody(loaded, bytes);
        // Restoring comes before the first check because a failing QCOMPARE returns from the
        // function at once and would leave the option set for the tests that follow.
        CStringField::p_for_large_size_serialize = wasOn;
        CStringField::p_for_large_size_serialize_version = firstVersion;
        CStringField::p_for_large_size_serialize_size = size;
        QCOMPARE(width, -1);
        QCOMPARE(status, QDataStream::Ok);
        QCOMPARE(loaded.moreEquityEntryCount(), 2);
        QCOMPARE(loaded.moreEquityEntry(1).fld_name.m_value.m_str, QString(40, QLatin1Char('b')));
        QVERIFY(!(loaded != schedule));
    }

    void storedCountsThatCannotBeRead_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("entriesFollowing");
        QTest::addColumn<bool>("refused");
        // A negative count is read as no entries and is not treated as corrupt data.
        QTest::newRow("negative") << -3 << 0 << false;
        // Five entries would need 660 bytes and only 264 follow, so the count cannot be true.
        QTest::newRow("larger than the stream") << 5 << 2 << true;
        // Enough bytes follow for every entry claimed, so only the limit itself can cause the
        // refusal.
        QTest::newRow("above the limit") << TaxData_Sch1::kMaxMoreEquityEntries + 1
                                         << TaxData_Sch1::kMaxMoreEquityEntries + 1 << true;
    }
    void storedCountsThatCannotBeRead()
    {
        QFETCH(int, count);
        QFETCH(int, entriesFollowing);
        QFETCH(bool, refused);
        TaxData_Sch1 written;
        // The count is written straight into the field without allocating, so the stored body
        // claims entries that do not exist.
        written.fld_ws_moreentry.m_value = count;
        written.fld_ws_moreentry_num.m_value = count;
        QByteArray bytes = storeBodyOnly(written);
        bytes += QByteArray(entriesFollowing * 132, '\0');

        TaxData_Sch1 loaded;
        QCOMPARE(readFormBody(loaded, bytes) == QDataStream::ReadCorruptData, refused);
        // Refused or not, the form must end with no entries and both count fields at 0, so that
        // the fields never claim entries the list lacks.
        QCOMPARE(loaded.moreEquityEntryCount(), 0);
        QCOMPARE(loaded.fld_ws_moreentry.m_value, 0);
        QCOMPARE(loaded.fld_ws_moreentry_num.m_value, 0.0);
    }

    void rollForwardKeepsTheShares_data()
    {
        QTest::addColumn<bool>("copyAll");
        QTest::newRow("amounts cleared") << false;
        QTest::newRow("all old data copied") << true;
    }
    void rollForwardKeepsTheShares()
    {
        QFETCH(bool, copyAll);
        TaxData_Sch1 schedule;
        fillEntries(schedule, 2);
        // The wanted number is set apart from the two entries present; after the roll-forward it
        // must be back to 2.
        schedule.fld_ws_moreentry_num.m_value = 9.0;
        schedule.fld_ws_Shares_percent.m_value = 40.0;
        schedule.fld_ws_NonQ_percent.m_value = 25.0;
        schedule.fld_Shares_name_1.m_value = "Birch Fund";
        schedule.fld_ws_Shares_disposition_1.m_value = 500.0;
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.bCopyAllOldData = copyAll ? 1 : 0;
        schedule.ChangeToNewYearData(param);

        // Shares, names and years carry over in both modes. Amounts carry over only when all old
        // data is copied, and are otherwise cleared to 0.
        QCOMPARE(schedule.fld_ws_Shares_percent.m_value, 40.0);
        QCOMPARE(schedule.fld_ws_NonQ_percent.m_value, 25.0);
        QCOMPARE(schedule.fld_ws_SmCorp_percent.m_value, 100.0);
        QCOMPARE(schedule.fld_Shares_name_1.m_value.m_str, QString("Birch Fund"));
        QCOMPARE(schedule.fld_ws_Shares_disposition_1.m_value, copyAll ? 500.0 : 0.0);
        QCOMPARE(schedule.moreEquityEntryCount(), 2);
        QCOMPARE(schedule.fld_ws_moreentry_num.m_value, 2.0);
        StructForMoreS3EquityTransaction const &entry = schedule.moreEquityEntry(1);
        QCOMPARE(entry.fld_name.m_value.m_str, QString("Fund 2"));
        QCOMPARE(entry.fld_year.m_value.m_str, QString("2011"));
        QCOMPARE(entry.fld_disposition.m_value, copyAll ? 2000.0 : 0.0);
        // For entry 1, 2000 - 401 - 13.345 = 1585.655, half a cent from the expected figure. It
        // was worked out in fillEntries while the share was still 100; scaled by the later 40
        // percent it would be about 634.
        QCOMPARE(entry.fld_gain_percent.m_value, copyAll ? 1585.65 : 0.0);
    }

    void printClassReadsTheEntries()
    {
        QTemporaryDir dir;
        TaxData_Sch1 schedule;
        // The class name given here also names the file, TaxData_S1.java, in a temporary directory
        // that is removed when dir goes out of scope.
        QVERIFY(writeFormPrintClass(schedule, QFile::encodeName(dir.path()).constData(), "TaxData_S1"));
        const QByteArray text = readText(dir.filePath("TaxData_S1.java"));
        QVERIFY(text.contains("FloatField fld_1220 = new FloatField(\"fld_1220\", 65536, 268435455);"));
        QVERIFY(text.contains("public class StructForMoreS3EquityTransaction"));
        QVERIFY(text.contains("StringField fld_year = new StringField(\"fld_year\", 12, 65536, 268435455);"));
        QVERIFY(text.contains("FloatField fld_gain_percent = new FloatField(\"fld_gain_percent\", 65858, 268435455);"));
        QVERIFY(text.contains("StructForMoreS3EquityTransaction[] MoreS3EquityTransaction;"));
        QVERIFY(text.contains("int count = fld_ws_moreentry.getInt();"));
        // The generated class must read the members in the order the archive stores them, because
        // entry members carry no names in the stream.
        QVERIFY(text.indexOf("fld_num.readDataFromStream") < text.indexOf("fld_gain_percent.readDataFromStream"));
    }
};

// Supplies a main without a GUI application, so the tests run without a display. The moc output is
// included after it because the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestSch1)
#include "tst_sch1.moc"
