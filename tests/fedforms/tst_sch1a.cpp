/*
 * Checks a Schedule 1A form from its calculation to its page. Amounts are put straight into the
 * fields of a fresh form, Calculate01() is run, and the stored results are compared: a row's gain,
 * its split between columns 7 and 8, the chart totals and the amounts from the getAmtForSch1F
 * getters. Other tests compare the text of the filed lines, or build the page around a form and
 * type into its widgets. The test class holds no state, so nothing passes from one test to the
 * next.
 */
#include "sch1a/TaxData_Sch1A.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include "NetfileLineMap.h"
#include "StyledWidgets.h"

#include <QTest>

namespace {

constexpr size_t kTrustFields = 5;

// An amount of the form by its name.
CFloatField &amount(TaxData_Sch1A &form, QString const &name)
{
    // The name must be that of an amount: a text or date field makes the cast null, which trips
    // the assertion in debug builds.
    auto *field = dynamic_cast<CFloatField *>(formField(form, name.toStdString()));
    Q_ASSERT(field);
    return *field;
}

} // namespace

class TestSch1A : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheSchedule()
    {
        TaxData_Sch1A form;
        QCOMPARE(form.getFormID(), FORM_SCH1A);
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("sch1a_fields.txt"));
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_Sch1A>(); }

    void emptyFormGivesNothing()
    {
        TaxData_Sch1A form;
        // With no proceeds there is nothing to divide the eligible amount by, so this covers a
        // zero denominator too. QCOMPARE's tolerance is relative, so an expected 0.0 matches only
        // an exact zero, and a NaN fails.
        QCOMPARE(form.Calculate01(), 0);
        QCOMPARE(form.fld_TotalPrd2.m_value, 0.0);
        QCOMPARE(form.getAmtForSch1F1032(), 0.0);
        QCOMPARE(form.getAmtForSch1F1042(), 0.0);
        QCOMPARE(form.getAmtForSch1F1052(), 0.0);
        QCOMPARE(formNetfileLines(form), QString());
    }

    // One row of each chart: its gain split into the 0% and 50% parts, and the chart's totals.
    void rowSplit_data()
    {
        QTest::addColumn<QString>("chart");
        QTest::addColumn<double>("proceeds");
        QTest::addColumn<double>("costBase");
        QTest::addColumn<double>("outlays");
        QTest::addColumn<double>("eligible");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("zeroRate");
        QTest::addColumn<double>("halfRate");
        // The gain is 1000 - 400 - 100 = 500. Its part at 0% is the gain times eligible over
        // proceeds, here 1000 / 1000, so column 7 takes all of it.
        QTest::newRow("shares, all eligible") << "share" << 1000.0 << 400.0 << 100.0 << 1000.0 << 500.0 << 500.0 << 0.0;
        QTest::newRow("shares, a quarter eligible") << "share" << 1000.0 << 400.0 << 100.0 << 250.0 << 500.0 << 125.0 << 375.0;
        QTest::newRow("bonds, a third eligible") << "bond" << 300.0 << 200.0 << 0.0 << 100.0 << 100.0 << 33.33 << 66.67;
        // More eligible than the proceeds: all of the gain is at the 0% rate, none at 50%.
        QTest::newRow("land, eligible above proceeds") << "land" << 1000.0 << 600.0 << 0.0 << 1500.0 << 400.0 << 400.0 << 0.0;
        // A loss splits the same way.
        QTest::newRow("shares, loss") << "share" << 1000.0 << 1200.0 << 0.0 << 500.0 << -200.0 << -100.0 << -100.0;
        // Proceeds that count as zero: nothing at 0%, the loss at 50%.
        QTest::newRow("bonds, no proceeds") << "bond" << 0.0 << 100.0 << 0.0 << 50.0 << -100.0 << 0.0 << -100.0;
        // Half a cent counts as no proceeds in the split, though the gain still uses it: 0.005 -
        // 100 = -99.995, stored as -100.00. Dividing 50 by 0.005 would hit the cap of 1 and put
        // the whole loss at 0%.
        QTest::newRow("land, proceeds under a cent") << "land" << 0.005 << 100.0 << 0.0 << 50.0 << -100.0 << 0.0 << -100.0;
        // One cent is enough to split. Half of the 0.01 gain rounds up to 0.01, and column 8 takes
        // what is left, 0.00. Rounding both halves separately would give 0.02 in all.
        QTest::newRow("shares, a cent of proceeds") << "share" << 0.01 << 0.0 << 0.0 << 0.005 << 0.01 << 0.01 << 0.0;
    }
    void rowSplit()
    {
        QFETCH(QString, chart);
        QFETCH(double, proceeds);
        QFETCH(double, costBase);
        QFETCH(double, outlays);
        QFETCH(double, eligible);
        QFETCH(double, zeroRate);
        QFETCH(double, halfRate);
        // The row in the middle of the chart, as any row is calculated alike.
        const QString row = QStringLiteral("fld_%1_%2_4").arg(chart);
        TaxData_Sch1A form;
        // The first arg() put the chart in %1; each call here fills the remaining %2, giving
        // fld_share_disposition_4 for instance.
        amount(form, row.arg("disposition")).m_value = proceeds;
        amount(form, row.arg("costbase")).m_value = costBase;
        amount(form, row.arg("outlays")).m_value = outlays;
        amount(form, row.arg("eligibleamt")).m_value = eligible;
        form.Calculate01();
        // QTEST reads the expected value from the named column of the current data row, so the
        // gain needs no QFETCH.
        QTEST(amount(form, row.arg("gain")).m_value, "gain");
        QTEST(amount(form, row.arg("col7")).m_value, "zeroRate");
        QTEST(amount(form, row.arg("col8")).m_value, "halfRate");

        const int chartIndex = chart == "share" ? 1 : chart == "bond" ? 2 : 3;
        // The proceeds total is in whole cents, so 0.005 shows as 0.01 here although the split
        // counts it as zero.
        QCOMPARE(amount(form, QStringLiteral("fld_15%1%2").arg(chartIndex).arg(1)).m_value,
                 double(qRound64(proceeds * 100.0)) / 100.0);
        QTEST(amount(form, QStringLiteral("fld_15%1%2").arg(chartIndex).arg(2)).m_value, "zeroRate");
        QTEST(amount(form, QStringLiteral("fld_%1_col8_total").arg(chart)).m_value, "halfRate");
        QTEST(form.fld_TotalPrd2.m_value, "zeroRate");
        // The getter for a chart gives both rates together, which is the whole gain: 125 + 375 =
        // 500 in the quarter case.
        const double both = chartIndex == 1   ? form.getAmtForSch1F1032()
                            : chartIndex == 2 ? form.getAmtForSch1F1042()
                                              : form.getAmtForSch1F1052();
        QCOMPARE(both, zeroRate + halfRate);
    }

    // Every row of every chart takes part; the totals add the rows as stored.
    void chartsAddEveryRow()
    {
        TaxData_Sch1A form;
        const char *charts[] = {"share", "bond", "land"};
        for (int c = 0; c < 3; ++c) {
            for (int n = 1; n <= 6; ++n) {
                const QString row = QStringLiteral("fld_%1_%3_%2").arg(charts[c]).arg(n);
                amount(form, row.arg("disposition")).m_value = 300.0;
                // Cost bases of 200, 100 and 0 give each chart its own gain, so a gain total that
                // picked up another chart's rows would show.
                amount(form, row.arg("costbase")).m_value = 200.0 - c * 100.0;
                amount(form, row.arg("eligibleamt")).m_value = 100.0;
            }
        }
        form.fld_1513.m_value = 250.0;
        form.Calculate01();
        // Shares: gains of 100, split 33.33 and 66.67; bonds: 200, split 66.67 and 133.33; land:
        // 300, split 100 and 200.
        QCOMPARE(form.fld_1511.m_value, 1800.0);
        // Six times the stored 33.33; rounding only after adding would give 200.00.
        QCOMPARE(form.fld_1512.m_value, 199.98);
        QCOMPARE(form.fld_share_col8_total.m_value, 400.02);
        QCOMPARE(form.fld_1522.m_value, 400.02);
        QCOMPARE(form.fld_bond_col8_total.m_value, 799.98);
        QCOMPARE(form.fld_1532.m_value, 600.0);
        QCOMPARE(form.fld_land_col8_total.m_value, 1200.0);
        QCOMPARE(form.fld_TotalPrd2.m_value, 1200.0);
        QCOMPARE(form.getAmtForSch1F1032(), 600.0);
        QCOMPARE(form.getAmtForSch1F1042(), 1200.0);
        QCOMPARE(form.getAmtForSch1F1052(), 1800.0);
        // Line 1513 takes no part in the totals.
        QCOMPARE(form.fld_1513.m_value, 250.0);
        // Lines are filed in whole dollars, so 199.98 becomes 200 and 400.02 becomes 400.
        QCOMPARE(formNetfileLines(form),
                 QStringLiteral("1511=1800 1512=200 1513=250 1521=1800 1522=400 1531=1800 1532=600"));
    }

    // Entries below zero are set to 0, while a gain keeps its sign because a loss is a valid
    // result. The -20 also shows that ValidateAndCorrect() does not recalculate, which would have
    // replaced it.
    void correctionClearsNegativeEntries()
    {
        TaxData_Sch1A form;
        form.fld_share_disposition_1.m_value = -500.0;
        form.fld_share_gain_1.m_value = -20.0;
        form.fld_1513.m_value = -5.0;
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_share_disposition_1.m_value, 0.0);
        QCOMPARE(form.fld_share_gain_1.m_value, -20.0);
        QCOMPARE(form.fld_1513.m_value, 0.0);
    }

    void validateReportsNothing() { checkValidationSilent<TaxData_Sch1A>(); }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        QTest::newRow("1511") << "fld_1511" << 1234.49 << "1511=1234";
        // Halves round away from zero, so 0.5 files as 1 and -2.5 as -3.
        QTest::newRow("1512") << "fld_1512" << 0.5 << "1512=1";
        QTest::newRow("1521") << "fld_1521" << 7.0 << "1521=7";
        QTest::newRow("1522") << "fld_1522" << -2.5 << "1522=-3";
        QTest::newRow("1531") << "fld_1531" << 7.0 << "1531=7";
        QTest::newRow("1532") << "fld_1532" << 7.0 << "1532=7";
        QTest::newRow("1513") << "fld_1513" << 250.0 << "1513=250";
        // A line whose rounded amount is 0 is left out, not filed as 0.
        QTest::newRow("rounds to nothing") << "fld_1511" << 0.4 << "";
        QTest::newRow("tolerance") << "fld_1512" << 0.009 << "";
        QTest::newRow("0% total not filed") << "fld_TotalPrd2" << 100.0 << "";
        QTest::newRow("column 8 total not filed") << "fld_share_col8_total" << 100.0 << "";
        QTest::newRow("row not filed") << "fld_share_disposition_1" << 100.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_Sch1A>(field, amount, lines);
    }

    void notCarriedIntoANewYear()
    {
        TaxData_Sch1A form;
        QVERIFY(!form.ShouldBeImported(3, PROV_NONE));
    }

    // --- The page ---

    void pageBindsEveryLine()
    {
        BoundPages<TaxData_Sch1A> pages;
        QCOMPARE(pages.pages.size(), 1);
        BaseTaxPage &page = *pages.pages[0];
        QCOMPARE(page.getTitle(), QString("Page 1"));
        QCOMPARE(page.m_floatEditToField.size(), size_t(143));
        QCOMPARE(page.m_floatViewToField.size(), size_t(0));
        QCOMPARE(page.m_stringEditToField.size(), size_t(42));
        QCOMPARE(page.m_dateEditToField.size(), size_t(6));
        for (auto const &bound : page.m_dateEditToField) {
            QVERIFY(bound.first->calendarPopup());
            QCOMPARE(bound.first->displayFormat(), QString("yyyy/MM/dd"));
        }
        // Read-only: every row's gain and columns 7 and 8, and every total but line 1513.
        const QStringList readOnly = readOnlyAmounts(page);
        // Three charts of 6 rows with 3 computed columns make 54; the 3 column 8 totals, the 6
        // lines from 1511 to 1532 and fld_TotalPrd2 bring it to 64.
        QCOMPARE(readOnly.size(), 64);
        QVERIFY(readOnly.contains("fld_TotalPrd2"));
        QVERIFY(!readOnly.contains("fld_1513"));
        // The count alone would miss one field swapped for another, so each name must also fit a
        // computed kind. The pattern ends in 1 or 2, which keeps 1513 out.
        for (QString const &name : readOnly) {
            QVERIFY2(name.contains("_gain_") || name.contains("_col7_") || name.contains("_col8_")
                         || name.endsWith("_total") || QRegularExpression("^fld_15[123][12]$").match(name).hasMatch()
                         || name == "fld_TotalPrd2",
                     qPrintable(name));
        }
        // The heading names the tax year, no period of an earlier one.
        const QStringList labels = labelTexts(page);
        QVERIFY(labels.contains("- Dispositions in the tax year"));
        for (QString const &label : labels)
            QVERIFY2(!label.contains("2024"), qPrintable(label));
    }

    // Typing writes the line and asks for the recalculation; the page computes nothing itself.
    void typingWritesTheLine()
    {
        BoundPages<TaxData_Sch1A> pages;
        QSignalSpy calc(pages.pages[0], &BaseTaxPage::signalCalc);
        typeInto(pages.widget(0, "fld_share_disposition_3"), "1000.00");
        QCOMPARE(calc.count(), 1);
        QCOMPARE(pages.form.fld_share_disposition_3.m_value, 1000.0);
        // Still 0.00, because signalCalc only asks for a calculation and nothing here has run
        // Calculate01() yet.
        QCOMPARE(pages.widget(0, "fld_share_gain_3")->text(), QString("0.00"));

        auto *date = pages.widget<StyledDateEdit>(0, "fld_maturitydate_2");
        QVERIFY(date);
        date->setDate(QDate(2030, 6, 30));
        QCOMPARE(calc.count(), 2);
        QCOMPARE(pages.form.fld_maturitydate_2.m_value, QDate(2030, 6, 30));

        typeInto(pages.widget<QLineEdit>(0, "fld_issuer_1"), "Government of Canada");
        QCOMPARE(pages.form.fld_issuer_1.m_value.m_str, QString("Government of Canada"));

        // Showing the form again asks for nothing.
        pages.form.fld_maturitydate_5.m_value = QDate(2031, 1, 1);
        pages.form.Calculate01();
        pages.refresh();
        // The third signal came from typing the issuer; setting a field in code and refresh() add
        // none. If showing results signalled, every refresh would ask for another calculation.
        QCOMPARE(calc.count(), 3);
        QCOMPARE(pages.widget(0, "fld_share_gain_3")->text(), QString("1000.00"));
    }
};

// The page tests create widgets, which need the application object this macro sets up.
QTEST_MAIN(TestSch1A)
#include "tst_sch1a.moc"
