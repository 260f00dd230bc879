/*
 * Checks the date helpers of DateUtils.h, and the current time as the date fields take it, against
 * fixed expected values. Qt Test runs a private slot once, or once per row where a slot of the
 * same name plus _data has filled a table first. main switches the process to an Arabic desktop
 * locale before the cases run, so a helper that took digits or AM/PM markers from the desktop
 * would fail its comparison. The state that outlives a single call is the current-time override,
 * which a FixedCurrentDateTime object holds for its scope.
 */
#include "DateUtils.h"
#include "FieldDate.h"

#include <QTest>

class TestDateUtils : public QObject
{
    Q_OBJECT

private slots:
    void formatCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("zeroText");
        // A QDate holds no time of day, so for a real date code 5 yields its pattern letters as
        // they stand.
        QTest::newRow("5") << 5 << "hh:mm" << "00:00";
        QTest::newRow("6") << 6 << "202503" << "000000";
        QTest::newRow("7") << 7 << "0305" << "0000";
        QTest::newRow("8") << 8 << "05/03/25" << "00/00/00";
        QTest::newRow("10") << 10 << "05/03/2025" << "00/00/0000";
        QTest::newRow("18") << 18 << "20250305" << "00000000";
        QTest::newRow("19") << 19 << "2025-03-05" << "0000-00-00";
    }
    void formatCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, written);
        QFETCH(QString, zeroText);
        CString text;
        // One text object serves the three calls, so a helper that appended instead of replacing
        // would fail at the second comparison.
        FormatQDate(text, QDate(2025, 3, 5), code);
        QCOMPARE(text.m_str, written);
        FormatQDate(text, QDate(), code);
        QCOMPARE(text.m_str, zeroText);
        QDate impossible;
        // setDate refuses 30 February and leaves the date invalid, which must give the same zero
        // text as a default QDate.
        impossible.setDate(2025, 2, 30);
        FormatQDate(text, impossible, code);
        QCOMPARE(text.m_str, zeroText);
    }

    void unknownCodeLeavesText()
    {
        CString text("keep");
        // Code 3 has no row in the table above. The caller's text must survive, not be emptied.
        FormatQDate(text, QDate(2025, 3, 5), 3);
        QCOMPARE(text.m_str, QString("keep"));
    }

    void readDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<bool>("valid");
        // Missing parts are filled with the first month and day: 2025 reads as 1 January 2025 and
        // 202503 as 1 March 2025.
        QTest::newRow("year only") << "2025" << 18 << QDate(2025, 1, 1) << true;
        QTest::newRow("year and month") << "202503" << 18 << QDate(2025, 3, 1) << true;
        QTest::newRow("full") << "20250305" << 18 << QDate(2025, 3, 5) << true;
        // Where valid is false the expected date is only a filler, since readDates does not
        // compare it.
        QTest::newRow("30 February") << "20250230" << 18 << QDate() << false;
        QTest::newRow("empty") << "" << 18 << QDate() << false;
        QTest::newRow("three chars") << "202" << 18 << QDate() << false;
        QTest::newRow("zeros") << "00000000" << 18 << QDate() << false;
        // Code 10 is read month first here, while the formatting table expects 5 March to be
        // written under that code as 05/03/2025, day first.
        QTest::newRow("code 10 month first") << "12/31/2026" << 10 << QDate(2026, 12, 31) << true;
        QTest::newRow("code 10 first of year") << "01/01/2024" << 10 << QDate(2024, 1, 1) << true;
        // The slashed form needs two digits for day and month.
        QTest::newRow("code 10 short") << "1/1/2024" << 10 << QDate() << false;
        QTest::newRow("code 19 own form") << "2025-03-05" << 19 << QDate(2025, 3, 5) << true;
        QTest::newRow("code 19 compact") << "20250305" << 19 << QDate(2025, 3, 5) << true;
    }
    void readDates()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(QDate, expected);
        QFETCH(bool, valid);
        // Starts from a valid date, so a failed read has to overwrite it with an invalid one;
        // leaving it alone would fail the check.
        QDate date(1999, 9, 9);
        ReadQDate2(CString(text), code, date);
        QCOMPARE(date.isValid(), valid);
        if (valid)
            QCOMPARE(date, expected);
    }

    void validity()
    {
        QDate impossible;
        impossible.setDate(2025, 2, 30);
        QVERIFY(!ValidQDate(impossible, 2025));
        // The lower limit is 1 January 1850, itself accepted. The second argument is the last year
        // accepted, so the first day of 2026 is already out for 2025.
        QVERIFY(!ValidQDate(QDate(1849, 12, 31), 2025));
        QVERIFY(ValidQDate(QDate(1850, 1, 1), 2025));
        QVERIFY(!ValidQDate(QDate(2026, 1, 1), 2025));
        QVERIFY(ValidQDateTime(QDateTime(QDate(2025, 6, 1), QTime(10, 0)), 2025));
        QVERIFY(!ValidQDateTime(QDateTime(QDate(1849, 6, 1), QTime(10, 0)), 2025));
    }

    void dateTimeRoundTrip()
    {
        const QDateTime original(QDate(2025, 3, 5), QTime(14, 30, 15));
        CString text;
        FormatQDateTime(text, original, 0);
        // The hour stays on the 24-hour scale although a marker follows it: 14:30 is written with
        // PM, not as 02:30.
        QCOMPARE(text.m_str, QString("2025-03-05 14:30:15PM"));
        QDateTime back;
        ReadQDateTime(text, 0, back);
        QCOMPARE(back, original);
        // `back` still holds the original here, so the read must reset it on failure.
        ReadQDateTime(CString("not a date"), 0, back);
        QVERIFY(!back.isValid());
        // A text written in the desktop's own digits and markers still reads.
        ReadQDateTime(CString(QLocale::system().toString(original, "yyyy-MM-dd HH:mm:ssAP")), 0, back);
        // The failed read left `back` invalid, so equality can come only from the read just made.
        QCOMPARE(back, original);
    }

    void dateStrings()
    {
        QCOMPARE(GetDateStr(QDate(2025, 3, 5), 1).m_str, QString("20250305"));
        QCOMPARE(GetDateStr(QDate(2025, 3, 5), 2).m_str, QString("2025-03-05"));
        // A form number other than 1 and 2, here 3, gives an empty text.
        QVERIFY(GetDateStr(QDate(2025, 3, 5), 3).IsEmpty());
        // The slashed text is taken day first: 05/03/2025 is 5 March.
        QCOMPARE(GetRawDate(CString("05/03/2025")).m_str, QString("20250305"));
    }

    void dayCounts()
    {
        QCOMPARE(GetDaysInYear(2024), 366);
        QCOMPARE(GetDaysInYear(2025), 365);
        // The century rule: 1900 divides by 100 but not by 400 and has 365 days, while 2000 has
        // 366. Year 0 is expected as a common year.
        QCOMPARE(GetDaysInYear(1900), 365);
        QCOMPARE(GetDaysInYear(2000), 366);
        QCOMPARE(GetDaysInYear(0), 365);
        // The day itself is counted: 31 + 29 + 1 = 61 in leap year 2024 and 60 in 2025. Month 13
        // and day 0 are held inside the year and give 365 and 1.
        QCOMPARE(GetDaysFromYearStart(2024, 3, 1), 61);
        QCOMPARE(GetDaysFromYearStart(2025, 3, 1), 60);
        QCOMPARE(GetDaysFromYearStart(2025, 12, 31), 365);
        QCOMPARE(GetDaysFromYearStart(2025, 13, 31), 365);
        QCOMPARE(GetDaysFromYearStart(2025, 1, 0), 1);
        // Both ends count, so a day to itself is 1 and an end one day before the start is 0. The
        // longest span is 1 + 366 + 1 = 368, and a null date gives 0.
        QCOMPARE(GetDaysBetween(QDate(2025, 1, 1), QDate(2025, 12, 31)), 365);
        QCOMPARE(GetDaysBetween(QDate(2025, 5, 5), QDate(2025, 5, 5)), 1);
        QCOMPARE(GetDaysBetween(QDate(2025, 5, 6), QDate(2025, 5, 5)), 0);
        QCOMPARE(GetDaysBetween(QDate(2023, 12, 31), QDate(2025, 1, 1)), 368);
        QCOMPARE(GetDaysBetween(QDate(), QDate(2025, 1, 1)), 0);
    }

    void periodAroundDate()
    {
        const QDate start(2025, 1, 1), end(2025, 1, 31);
        // The date itself belongs to neither side: 10 days before and 20 after, plus 11 January,
        // make the 31 days. A date outside the period puts all 31 on one side.
        QCOMPARE(GetDaysBeforeDate(start, end, QDate(2025, 1, 11)), 10);
        QCOMPARE(GetDaysAfterDate(start, end, QDate(2025, 1, 11)), 20);
        QCOMPARE(GetDaysBeforeDate(start, end, QDate(2024, 12, 1)), 0);
        QCOMPARE(GetDaysAfterDate(start, end, QDate(2024, 12, 1)), 31);
        QCOMPARE(GetDaysBeforeDate(start, end, QDate(2025, 3, 1)), 31);
        QCOMPARE(GetDaysAfterDate(start, end, QDate(2025, 3, 1)), 0);
    }

    void monthsAndAge()
    {
        QCOMPARE(GetMonthsBetween(QDate(2024, 12, 15), QDate(2025, 1, 2)), 2);
        // Swapping the two dates must not change the result.
        QCOMPARE(GetMonthsBetween(QDate(2025, 1, 2), QDate(2024, 12, 15)), 2);
        QCOMPARE(GetMonthsBetween(QDate(2025, 3, 1), QDate(2025, 7, 1)), 4);
        QCOMPARE(GetAge(2025, QDate(1960, 7, 1)), 65);
    }

    void daysInCanada_data()
    {
        QTest::addColumn<QDate>("entry");
        QTest::addColumn<QDate>("departure");
        QTest::addColumn<int>("days");
        // Both end days count: July to December is 31 + 31 + 30 + 31 + 30 + 31 = 184.
        QTest::newRow("entered in year") << QDate(2025, 7, 1) << QDate(2030, 1, 1) << 184;
        QTest::newRow("left in year") << QDate(2020, 1, 1) << QDate(2025, 1, 31) << 31;
        QTest::newRow("both in year") << QDate(2025, 2, 1) << QDate(2025, 2, 10) << 10;
        QTest::newRow("whole year") << QDate(2020, 1, 1) << QDate(2030, 1, 1) << 365;
        // A null entry or departure leaves that side open, so without dates the stay covers the
        // whole year.
        QTest::newRow("no dates") << QDate() << QDate() << 365;
        QTest::newRow("stay before year") << QDate(2020, 1, 1) << QDate(2021, 1, 1) << 0;
        QTest::newRow("stay after year") << QDate(2027, 1, 1) << QDate() << 0;
        QTest::newRow("left before year") << QDate() << QDate(2024, 6, 1) << 0;
        QTest::newRow("departure before entry") << QDate(2025, 5, 1) << QDate(2025, 4, 1) << 0;
    }
    void daysInCanada()
    {
        QFETCH(QDate, entry);
        QFETCH(QDate, departure);
        QFETCH(int, days);
        QCOMPARE(DaysInCanadaInTaxYear(2025, entry, departure), days);
    }

    void daysWithinYear()
    {
        QCOMPARE(GetDaysWithinYear(QDate(2025, 3, 1), QDate(2025, 3, 10), 2025), 10);
        QCOMPARE(GetDaysWithinYear(QDate(2024, 12, 1), QDate(2026, 1, 10), 2025), 365);
        // The span is cut to the year before counting: only 1 to 10 January remain, 10 days.
        QCOMPARE(GetDaysWithinYear(QDate(2024, 12, 1), QDate(2025, 1, 10), 2025), 10);
        QCOMPARE(GetDaysWithinYear(QDate(2025, 12, 1), QDate(2026, 1, 10), 2025), 31);
        QCOMPARE(GetDaysWithinYear(QDate(2026, 1, 1), QDate(2026, 1, 10), 2025), 0);
    }

    void currentTime()
    {
        CString text;
        GetCurTime(text, 0);
        // Parsed with the C locale, so digits of the desktop locale would make the result invalid.
        QVERIFY(QLocale::c().toDateTime(text.m_str, "yyyy-MM-dd HH:mm:ss").isValid());
        getCurTimeStr(text, "yyyy");
        QCOMPARE(text.m_str, QString::number(QDate::currentDate().year()));
        getCurTimeStr(text, nullptr);
        // A null format falls back to a 19-character text, the length of yyyy-MM-dd HH:mm:ss.
        QCOMPARE(text.GetLength(), 19);
    }

    void fixedCurrentTimeServesEveryReadAndIsPutBack()
    {
        const QDateTime fixed(QDate(2025, 3, 15), QTime(9, 8, 7));
        {
            FixedCurrentDateTime clock(fixed);
            QCOMPARE(GetCurrentDateTime(), fixed);
            CString text;
            GetCurTime(text, 0);
            QCOMPARE(text.m_str, QString("2025-03-15 09:08:07"));
            getCurTimeStr(text, "yyyyMMdd");
            QCOMPARE(text.m_str, QString("20250315"));
            QCOMPARE(CDateTimeField(FIELD_ATTR_NONE).m_value, fixed);
            CDateField today(0, FIELD_ATTR_NONE);
            today.setCurTime();
            QCOMPARE(today.m_value, fixed.date());
            {
                // Overrides nest: when this inner one ends, the outer fixed time must return, not
                // the system clock.
                FixedCurrentDateTime later(fixed.addDays(1));
                QCOMPARE(GetCurrentDateTime(), fixed.addDays(1));
            }
            {
                // Adds 654 milliseconds to show that the whole-second read and a new date-time
                // field both drop them.
                FixedCurrentDateTime precise(fixed.addMSecs(654));
                QCOMPARE(GetCurrentDateTimeInSeconds(), fixed);
                QCOMPARE(CDateTimeField(FIELD_ATTR_NONE).m_value, fixed);
            }
            QCOMPARE(GetCurrentDateTime(), fixed);
        }
        // Back on the system clock.
        QVERIFY(qAbs(GetCurrentDateTime().secsTo(QDateTime::currentDateTime())) < 60);
        // A stamp starts at the clock's local time in whole seconds.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        // The stamp is taken between two clock reads in whole seconds, so it must lie between
        // them, ends included.
        const QDateTime stamp = CDateTimeField(FIELD_ATTR_NONE).m_value;
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(stamp.timeSpec(), Qt::LocalTime);
        QCOMPARE(stamp.time().msec(), 0);
        QVERIFY(stamp.toSecsSinceEpoch() >= before && stamp.toSecsSinceEpoch() <= after);
    }
};

// The date texts are fixed forms: run every case under a desktop locale whose digits and
// AM/PM markers differ from the fixed ones.
int main(int argc, char *argv[])
{
    // Must come before the first use of the system locale, which Qt on Unix takes from the
    // environment.
    qputenv("LC_ALL", "ar_EG.UTF-8");
    TestDateUtils test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dateutils.moc"
