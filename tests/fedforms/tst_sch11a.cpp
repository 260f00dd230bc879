/*
 * Checks the Schedule 11A donation form at three levels: its stored fields, its calculation, and
 * the page and NETFILE lines that show and file the results. The calculation tests set field
 * values directly on a fresh form, call Calculate() and compare the computed lines with amounts
 * worked out by hand. The page tests type text into bound widgets instead, so a value passes
 * through the page, the correction, the calculation and the refresh before it is compared. Net
 * income and taxable income come from the trust return, so the tests must supply them before
 * calculating.
 */
#include "sch11a/TaxData_Sch11A.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include <QTest>

#include <algorithm>

namespace {

// Passed to the shared field comparison together with the schedule's own table, so it must change
// if the fields common to a trust's forms change in number.
constexpr size_t kTrustFields = 5;

// Schedule 11A's page, recalculated after every edit as a trust return with this net and
// taxable income recalculates it.
struct RecalculatedPages : BoundPages<TaxData_Sch11A> {
    // Counts handler runs, so a test can tell that one edit caused exactly one recalculation.
    int recalculations = 0;
    RecalculatedPages()
    {
        // The base class has already built the form and its page when this runs. Using the page as
        // context object ends the connection with the page, and the captured this means the struct
        // must stay where it was built.
        QObject::connect(pages[0], &BaseTaxPage::signalCalc, pages[0], [this]() {
            ++recalculations;
            // Both incomes are set again on every pass because the page shows them read-only and
            // no edit can supply them. They must be in place before Calculate(), which derives the
            // 75% limit from net income.
            form.fld_NetInc.m_value = 100000.0;
            form.fld_TaxInc.m_value = 100000.0;
            // Correction comes before calculation so that negative entries are already cleared
            // when the totals are formed, and refresh() comes last so that the widgets show capped
            // values.
            form.ValidateAndCorrect();
            form.Calculate();
            refresh();
        });
    }
};

// Takes the list by value because sort() works in place. It lets the expected names be written in
// the order of the schedule rather than alphabetically.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row with its own form, so no amounts carry over between
// rows.
class TestSch11A : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheSchedule()
    {
        TaxData_Sch11A form;
        QCOMPARE(form.getFormID(), FORM_SCH11A);
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("sch11a_fields.txt"));
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_Sch11A>(); }

    // Lines 5 to 13: the donations allowed against net income.
    void allowableDonations_data()
    {
        QTest::addColumn<double>("donations");
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<double>("line7");
        QTest::addColumn<double>("line6");
        QTest::addColumn<double>("line7After");
        QTest::addColumn<double>("line9");
        QTest::addColumn<double>("line10");
        // 75% of 10000 is 7500, which is above the 1000 donated, so the extra limit is not needed:
        // the 500 entered is wiped and the whole 1000 is allowed.
        QTest::newRow("75% covers them: line 7 cleared")
            << 1000.0 << 10000.0 << 500.0 << 7500.0 << 0.0 << 0.0 << 1000.0;
        QTest::newRow("limit raised by line 7") << 9000.0 << 10000.0 << 500.0 << 7500.0 << 500.0 << 8000.0 << 8000.0;
        // 7500 + 5000 would be 12500, but the limit stops at the net income of 10000. That still
        // covers the 9000 donated.
        QTest::newRow("limit at most net income")
            << 9000.0 << 10000.0 << 5000.0 << 7500.0 << 5000.0 << 10000.0 << 9000.0;
        QTest::newRow("75% not above them: the limit applies")
            << 7500.0 << 10000.0 << 100.0 << 7500.0 << 100.0 << 7600.0 << 7500.0;
    }
    void allowableDonations()
    {
        QFETCH(double, donations);
        QFETCH(double, netIncome);
        QFETCH(double, line7);
        TaxData_Sch11A form;
        form.fld_11126.m_value = donations;
        form.fld_NetInc.m_value = netIncome;
        form.fld_11123.m_value = line7;
        QCOMPARE(form.Calculate(), 0);
        QTEST(form.fld_75PcntNetInc.m_value, "line6");
        QTEST(form.fld_11123.m_value, "line7After");
        QTEST(form.fld_after_11124.m_value, "line9");
        QTEST(form.fld_AllowableDonAmt.m_value, "line10");
    }

    void enteredAmountsAreCapped()
    {
        TaxData_Sch11A form;
        form.fld_11126.m_value = 600.0;
        form.fld_11127.m_value = 200.0;
        form.fld_11128.m_value = 100.0;
        form.fld_11122.m_value = 50.0;
        form.fld_11118.m_value = 25.0;
        form.fld_11129.m_value = 2000.0;
        form.fld_NetInc.m_value = 100000.0;
        form.fld_11125.m_value = 5000.0;
        form.fld_11119.m_value = 9000.0;
        form.Calculate();
        // Donations of the year at most lines 1 to 3 and 11; line 14 at most line 13; line 15 at
        // most line 14.
        QCOMPARE(form.fld_11129.m_value, 950.0);
        // The 900 allowed plus the 25 in fld_11118. The 50 in fld_11122 raises the cap on the
        // year's donations to 950 but does not enter this total.
        QCOMPARE(form.fld_TotalDonAmt.m_value, 925.0);
        QCOMPARE(form.fld_11125.m_value, 925.0);
        QCOMPARE(form.fld_11119.m_value, 925.0);
    }

    void donationsAppliedElsewhereMayExceedTheYears()
    {
        TaxData_Sch11A form;
        form.fld_11126.m_value = 100.0;
        form.fld_11117.m_value = 300.0;
        form.fld_NetInc.m_value = 1000.0;
        form.fld_11125.m_value = 50.0;
        form.Calculate();
        QCOMPARE(form.fld_11121.m_value, -200.0);
        QCOMPARE(form.fld_AllowableDonAmt.m_value, -200.0);
        QCOMPARE(form.fld_TotalDonAmt.m_value, 0.0);
        QCOMPARE(form.fld_11125.m_value, 0.0);
        QCOMPARE(form.fld_11120.m_value, 0.0);
    }

    // Lines 14 to 30: the credit by rate.
    void donationsCredit_data()
    {
        QTest::addColumn<bool>("graduated");
        QTest::addColumn<double>("taxableIncome");
        QTest::addColumn<double>("line14");
        QTest::addColumn<double>("line15");
        QTest::addColumn<double>("line23");
        QTest::addColumn<double>("line24");
        QTest::addColumn<double>("line26");
        QTest::addColumn<double>("line29");
        QTest::addColumn<double>("line30");
        // 150 x 14.5% = 21.75, with nothing left over for the higher rates.
        QTest::newRow("all within the first 200") << false << 0.0 << 150.0 << 0.0 << 0.0 << 0.0 << 0.0 << 21.75 << 21.75;
        // The first 200 gives 29.00 and the other 1000 gives 330.00 at 33%, together 359.00.
        QTest::newRow("other trust: above 200 at 33%")
            << false << 0.0 << 1200.0 << 0.0 << 0.0 << 1000.0 << 0.0 << 29.0 << 359.0;
        QTest::newRow("other trust: ecological gifts at 29%")
            << false << 0.0 << 1200.0 << 400.0 << 0.0 << 600.0 << 400.0 << 29.0 << 343.0;
        QTest::newRow("graduated below the threshold")
            << true << 100000.0 << 1200.0 << 0.0 << 0.0 << 0.0 << 1000.0 << 29.0 << 319.0;
        // Only income above 253414 draws the 33% rate: 260000 - 253414 = 6586. Of the 10000 above
        // the first 200, 6586 gives 2173.38 and the remaining 3414 gives 990.06, which with 29.00
        // makes 3192.44.
        QTest::newRow("graduated above the threshold")
            << true << 260000.0 << 10200.0 << 0.0 << 6586.0 << 6586.0 << 3414.0 << 29.0 << 3192.44;
        QTest::newRow("graduated at the threshold")
            << true << 253414.0 << 1200.0 << 0.0 << 0.0 << 0.0 << 1000.0 << 29.0 << 319.0;
        QTest::newRow("graduated, within the tolerance below it")
            << true << 253413.995 << 1200.0 << 0.0 << 0.0 << 0.0 << 1000.0 << 29.0 << 319.0;
    }
    void donationsCredit()
    {
        QFETCH(bool, graduated);
        QFETCH(double, taxableIncome);
        QFETCH(double, line14);
        QFETCH(double, line15);
        TaxData_Sch11A form;
        form.fld_11126.m_value = 20000.0;
        form.fld_NetInc.m_value = 1000000.0;
        form.m_bGraduated = graduated;
        form.fld_TaxInc.m_value = taxableIncome;
        form.fld_11125.m_value = line14;
        form.fld_11119.m_value = line15;
        form.Calculate();
        QCOMPARE(form.fld_200orless.m_value, std::min(line14, 200.0));
        QTEST(form.fld_line23.m_value, "line23");
        QTEST(form.fld_Pcnt33Amt.m_value, "line24");
        // The credit is expected rounded to the cent, so the check rounds the same way.
        QCOMPARE(form.fld_Pcnt33Credit.m_value, std::round(form.fld_Pcnt33Amt.m_value * 33.0) / 100.0);
        QTEST(form.fld_Pcnt29Amt.m_value, "line26");
        QTEST(form.fld_Pcnt15Credit.m_value, "line29");
        QTEST(form.fld_11120.m_value, "line30");
    }

    void correctionClearsNegativeEntries()
    {
        TaxData_Sch11A form;
        form.fld_11126.m_value = -100.0;
        form.fld_11125.m_value = -50.0;
        form.fld_NetInc.m_value = -10.0;
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_11126.m_value, 0.0);
        QCOMPARE(form.fld_11125.m_value, 0.0);
        // Negative net income is a legitimate result of the return and not a typed amount, so the
        // correction must leave it alone.
        QCOMPARE(form.fld_NetInc.m_value, -10.0);
    }

    // --- The page ---

    void pageBindsEveryLine()
    {
        BoundPages<TaxData_Sch11A> pages;
        QCOMPARE(pages.pages.size(), 1);
        QCOMPARE(pages.pages[0]->getTitle(), QStringLiteral("Page 1"));
        QCOMPARE(pages.pages[0]->objectName(), QStringLiteral("TaxForm_Sch11A_tab1"));
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE(bindingCounts(*pages.pages[0]), (QVector<int>{31, 0, 0, 0, 0}));
        // The lines from the return and from the calculation are read-only: 20 of the 31.
        QCOMPARE(readOnlyAmounts(*pages.pages[0]),
                 sorted({"fld_11121", "fld_NetInc", "fld_75PcntNetInc", "fld_after_11124", "fld_AllowableDonAmt",
                         "fld_TotalDonAmt", "fld_200orless", "fld_after_200orless", "fld_after_200orless_1",
                         "fld_11119_1", "fld_sub_1", "fld_TaxInc", "fld_line23", "fld_Pcnt33Amt", "fld_Pcnt33Credit",
                         "fld_Pcnt29Amt", "fld_Pcnt29Credit", "fld_Pcnt15Amt", "fld_Pcnt15Credit", "fld_11120"}));
        const QStringList texts = labelTexts(*pages.pages[0]);
        QVERIFY(texts.contains("253,414"));
        QVERIFY(texts.contains("X 14.5% ="));
        QVERIFY(texts.contains("Total donations limit (total of lines 6, 7 and 8, or in the amount on line 33 of the T3 "
                               "return, whichever is less)"));
    }

    void editsShowTheRecalculatedLines_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("line 5") << QStringList{"fld_11126=1,500", "fld_11117=200"}
                                << QStringList{"fld_11126=1500.00", "fld_11121=1300.00"};
        QTest::newRow("line 14 above line 13") << QStringList{"fld_11126=1000", "fld_11125=5000"}
                                               << QStringList{"fld_TotalDonAmt=1000.00", "fld_11125=1000.00"};
        QTest::newRow("memo line above its lines") << QStringList{"fld_11126=100", "fld_11129=900"}
                                                   << QStringList{"fld_11129=100.00"};
    }

    void editsShowTheRecalculatedLines()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        RecalculatedPages pages;
        typeThenCheckShown(pages, 0, typed, shown);
        // If refresh() set off another signalCalc, the count would exceed the number of edits.
        QCOMPARE(pages.recalculations, typed.size());
    }

    void validateReportsNothing() { checkValidationSilent<TaxData_Sch11A>(); }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        QTest::newRow("line 1 rounds half up") << "fld_11126" << 150.5 << "11126=151";
        QTest::newRow("rounds to nothing") << "fld_11126" << 0.40 << "";
        QTest::newRow("tolerance") << "fld_11127" << 0.009 << "";
        QTest::newRow("line 14") << "fld_11125" << 1200.0 << "11125=1200";
        QTest::newRow("credit not filed") << "fld_11120" << 359.0 << "";
        QTest::newRow("eligible amount not filed") << "fld_11121" << 1000.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_Sch11A>(field, amount, lines);
    }

    void everyLineIsWrittenWithAllAmounts()
    {
        TaxData_Sch11A form;
        // The filled amounts differ from line to line, so two swapped fields would show up in the
        // expected text, which runs in order of line number.
        fillEveryField(form);
        QCOMPARE(formNetfileLines(form), QStringLiteral("11117=13 11118=24 11119=28 11122=23 11123=18 11124=19 11125=26 "
                                                        "11126=8 11127=9 11128=10 11129=11"));
    }
};

QTEST_MAIN(TestSch11A)
#include "tst_sch11a.moc"
