// The Manitoba plug-in: its manager, form T3MB's fields and lines, its calculation through the
// manager's passes, and its page.
#include "MBTaxManager.h"
#include "TaxData_MB_Tax.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"
#include "../support/ProvincialChecks.h"

#include "TaxForm_MB_Tax_tab1.h"

#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch8/TaxData_Sch8.h"
#include "t184/TaxData_T184.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QSignalSpy>
#include <QTest>

// These tests run a Manitoba return from input to page. ManitobaReturn holds the manager, the
// form, the return and the federal data together; a test sets inputs on them, lets calculate() or
// the single passes run, and reads the results back from the fields. The later slots bind pages to
// a form and compare boxes, labels and signals with it. Expected amounts are literal numbers that
// follow from the rates, so a change to a bracket, rate or tier needs new numbers here. The
// brackets in m_taxStairs are static and so shared between the tests.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

using ManitobaReturn = ProvincialReturn<MBTaxManager, TaxData_MB_Tax>;

// Qt Test runs the private slots in the order they are declared, after initTestCase(), and feeds
// each slot the rows of the slot that has its name plus _data.
class TestProvMb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The signal spy further down stores the arguments of signalCalc as QVariants, which needs
        // both pointer types known to the meta-type system before a signal carries them.
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
        // Nothing fills the brackets before the first form is made.
        QCOMPARE(TaxData_MB_Tax::m_taxStairs.m_levelCount, 0);
    }

    // Saskatchewan's form number serves as the form that is not this manager's own.
    void managerRemembersItsForm() { checkManagerRemembersItsForm<MBTaxManager, TaxData_MB_Tax>(FORM_SK_TAX); }

    void managerActsOnlyForManitoba() { checkManagerActsOnlyForItsProvince<MBTaxManager, TaxData_MB_Tax>(PROV_SK); }

    // Without Schedule 11A the donations are 0, whatever the line held; without T184 only the
    // return takes the tax.
    void missingFederalFormsCountAsZero()
    {
        // A trust that is not a GRE pays the flat 17.4%, so an income of 1,000 gives 174.00 with
        // no credit to lower it. The 500 of donations must not reach the form once pSch11A is
        // null.
        ManitobaReturn mb(false, 1000.0, 500.0);
        mb.fed.pSch11A = nullptr;
        // This stale amount shows that the pass overwrites the line with 0 and does not merely
        // skip it when the schedule is absent.
        mb.form->fld_14012.m_value = 500.0;
        mb.calculate();
        QCOMPARE(mb.form->fld_14012.m_value, 0.0);
        QCOMPARE(mb.form->fld_14014.m_value, 0.0);
        QCOMPARE(mb.t3.fld_prov_tax.m_value, 174.0);
    }

    // The 3 matches the number of tax brackets, the same three columns that the rows of
    // step1_data() walk through.
    void fieldsFollowTheForm() { checkProvincialFormFields<TaxData_MB_Tax>(QStringLiteral("mb_tax_fields.txt"), 3); }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_MB_Tax>(); }

    void netfileLines_data()
    {
        // Each row puts one amount in one field and gives the line it should file, or an empty
        // text when nothing is filed. The donations and contributions lines file whole dollars,
        // halves going away from zero, so 1234.5 gives 1235 and -1234.5 gives -1235. The other
        // filed lines keep two decimals and start at one cent: 0.009 files nothing, 0.01 does.
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("recovery tax 0.009") << "fld_14022" << 0.009 << "";
        QTest::newRow("recovery tax 0.01") << "fld_14022" << 0.01 << "14022=0.01";
        QTest::newRow("donations 0.49") << "fld_14012" << 0.49 << "";
        QTest::newRow("donations 0.5") << "fld_14012" << 0.5 << "14012=1";
        QTest::newRow("donations 1234.5") << "fld_14012" << 1234.5 << "14012=1235";
        QTest::newRow("donations -1234.5") << "fld_14012" << -1234.5 << "14012=-1235";
        QTest::newRow("contributions 2400") << "fld_14141" << 2400.0 << "14141=2400";
        QTest::newRow("credit 10.005") << "fld_14014" << 10.005 << "14014=10.01";
        QTest::newRow("credit -10.005") << "fld_14014" << -10.005 << "14014=-10.01";
        QTest::newRow("political credit 558.325") << "fld_14140" << 558.325 << "14140=558.33";
        QTest::newRow("foreign tax credit") << "fld_14080" << 75.0 << "14080=75.00";
        QTest::newRow("line 23 never") << "fld_14005" << 50.0 << "";
        QTest::newRow("line 28 never") << "fld_14170" << 50.0 << "";
        QTest::newRow("carryover 11130 never") << "fld_11130" << 50.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_MB_Tax>(field, amount, expected);
    }

    void step1_data()
    {
        addStep1Columns();
        // An income equal to a threshold stays in the lower bracket: 47,000 x 10.8% = 5,076.00 in
        // column 1.
        QTest::newRow("GRE at the first threshold") << true << 47000.0 << 1 << 47000.0 << 5076.0 << 5076.0 << 5076.0;
        QTest::newRow("GRE 50000") << true << 50000.0 << 2 << 3000.0 << 382.50 << 5458.50 << 5458.50;
        QTest::newRow("GRE 60000.01") << true << 60000.01 << 2 << 13000.01 << 1657.50 << 6733.50 << 6733.501275;
        QTest::newRow("GRE at the second threshold") << true << 100000.0 << 2 << 53000.0 << 6757.50 << 11833.50
                                                     << 11833.50;
        QTest::newRow("GRE a cent above") << true << 100000.01 << 3 << 0.01 << 0.0 << 11833.50 << 11833.50174;
        QTest::newRow("GRE 150000") << true << 150000.0 << 3 << 50000.0 << 8700.0 << 20533.50 << 20533.50;
        QTest::newRow("other trust 1000") << false << 1000.0 << 0 << 0.0 << 0.0 << 0.0 << 174.0;
    }
    void step1() { checkStep1Row(&TaxData_MB_Tax::fld_14021); }

    void donationsCredit_data()
    {
        QTest::addColumn<double>("donations");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("line10");
        QTest::addColumn<double>("remainder");
        QTest::addColumn<double>("line11");
        QTest::addColumn<double>("line12");
        // The first 200 earns 10.8% and the rest 17.4%. At exactly 200 nothing is left for the
        // higher rate; 1,000 gives 21.60 + 800 x 17.4% = 139.20, together 160.80.
        QTest::newRow("exactly 200") << 200.0 << 200.0 << 21.60 << 0.0 << 0.0 << 21.60;
        QTest::newRow("1000") << 1000.0 << 200.0 << 21.60 << 800.0 << 139.20 << 160.80;
    }
    void donationsCredit()
    {
        QFETCH(double, donations);
        ManitobaReturn mb(true, 100000.0, donations);
        mb.calculate();
        QTEST(mb.form->fld_First200.m_value, "first");
        QTEST(mb.form->fld_Line10.m_value, "line10");
        QTEST(mb.form->fld_AfterFirst200.m_value, "remainder");
        QTEST(mb.form->fld_Line11.m_value, "line11");
        QTEST(mb.form->fld_14014.m_value, "line12");
        // The total credit is kept in two fields, and both must hold the same amount.
        QTEST(mb.form->fld_DntnTC.m_value, "line12");
    }

    // Line 25: the chart fills the column of the contributions' tier; above $2,325 the credit is the
    // maximum and the chart is empty. The third tier takes one third, so $2,325 reaches $1,000.
    void politicalContributionCredit_data()
    {
        QTest::addColumn<double>("contributions");
        QTest::addColumn<double>("credit");
        QTest::addColumn<QVector<double>>("chart");
        // A column index of -1 leaves all the chart's cells empty. The other indexes count from 0,
        // so the third tier is column 2.
        const QVector<double> empty = chartWithColumn(3, -1);
        auto column = [](int k, QVector<double> const &lines) { return chartWithColumn(3, k, lines); };
        const double third = 250.0 / 3.0;
        QTest::newRow("0") << 0.0 << 0.0 << empty;
        // The four chart lines are the contributions, the part above the tier's start, the credit
        // on that part and the total credit. For 750 the part is 750 - 400 = 350, half of it is
        // 175, and with the 300 of the first tier the credit is 475.
        QTest::newRow("400") << 400.0 << 300.0 << column(0, {400.0, 400.0, 300.0, 300.0});
        QTest::newRow("750") << 750.0 << 475.0 << column(1, {750.0, 350.0, 175.0, 475.0});
        QTest::newRow("1000") << 1000.0 << 475.0 + third << column(2, {1000.0, 250.0, third, 475.0 + third});
        QTest::newRow("2325") << 2325.0 << 1000.0 << column(2, {2325.0, 1575.0, 525.0, 1000.0});
        QTest::newRow("2400") << 2400.0 << 1000.0 << empty;
    }
    void politicalContributionCredit()
    {
        QFETCH(double, contributions);
        QFETCH(double, credit);
        ManitobaReturn mb(false, 100000.0);
        // Every field starts with an amount, so a cell that the calculation forgets to clear shows
        // up in the rows that expect an empty chart.
        fillEveryField(*mb.form);
        mb.form->fld_14141.m_value = contributions;
        mb.fed.dProvForeignTaxCredit = 100.0;
        mb.calculate();
        QCOMPARE(mb.form->fld_PolCntrAmt.m_value, contributions);
        QCOMPARE(mb.form->fld_14140.m_value, credit);
        QTEST(chartCells(mb.form->politicalColumns()), "chart");
        QVERIFY(mb.form->fld_Don5_3.m_setByRecalc);
        // Line 27 rounds the credit and the foreign tax credit.
        QCOMPARE(mb.form->fld_after_14080.m_value, double(qRound64((credit + 100.0) * 100.0)) / 100.0);
    }

    void taxThroughTheManager_data()
    {
        QTest::addColumn<bool>("greOrQdt");
        QTest::addColumn<double>("contributions");
        QTest::addColumn<double>("line13");
        QTest::addColumn<double>("line23");
        QTest::addColumn<double>("line27");
        QTest::addColumn<double>("line28");
        QTest::addColumn<double>("cluster");
        QTest::newRow("GRE") << true << 0.0 << 11833.50 << 11352.14 << 0.0 << 11352.14 << 11672.70;
        QTest::newRow("other trust, contributions 1000")
            << false << 1000.0 << 17400.0 << 16918.64 << 558.33 << 16360.31 << 17239.20;
    }
    void taxThroughTheManager()
    {
        QFETCH(bool, greOrQdt);
        QFETCH(double, contributions);
        QFETCH(double, line23);
        QFETCH(double, line28);
        ManitobaReturn mb(greOrQdt, 100000.0, 1000.0);
        mb.giveDividendsAndCarryover(1000.0, 500.0);
        mb.form->fld_14141.m_value = contributions;
        // The federal data keeps only a pointer to this local form, so it has to stay alive for
        // every pass that runs below.
        TaxData_T184 t184;
        mb.fed.pT184 = &t184;
        // Two rounds, as the recalculation runs them: the tax is added once.
        runProvincialPasses(mb.manager, mb.fed, 2);
        TaxData_MB_Tax &form = *mb.form;
        QTEST(form.fld_14021.m_value, "line13");
        QCOMPARE(form.fld_14014.m_value, 160.80);
        QCOMPARE(form.fld_14018.m_value, 290.53);
        QCOMPARE(form.fld_14015.m_value, 30.03);
        QCOMPARE(form.fld_SubTotalCredit.m_value, 481.36);
        QCOMPARE(form.fld_AfterSubTotalCredit.m_value, line23);
        QCOMPARE(form.fld_14002.m_value, 0.0);
        QCOMPARE(form.fld_14005.m_value, line23);
        QTEST(mb.fed.dProvTaxB4FFT, "cluster");
        QTEST(form.fld_after_14080.m_value, "line27");
        QCOMPARE(form.fld_14170.m_value, line28);
        QCOMPARE(mb.t3.fld_prov_tax.m_value, line28);
        // Form T184's Manitoba tax payable is line 28, the recalculation's.
        QCOMPARE(t184.fld_MBTaxPayable.m_value, line28);
        QVERIFY(t184.fld_MBTaxPayable.m_setByRecalc);

        // Credits above line 23 leave no tax.
        mb.manager.CalculateBefore_FedTax(mb.fed);
        mb.manager.Calculate_ProvB4FFT(mb.fed);
        mb.fed.dProvForeignTaxCredit = line23 + 1.0;
        mb.t3.fld_prov_tax.m_value = 0.0;
        mb.manager.Calculate_ProvTax(mb.fed);
        QCOMPARE(form.fld_14080.m_value, line23 + 1.0);
        QCOMPARE(form.fld_14170.m_value, 0.0);
        QCOMPARE(mb.t3.fld_prov_tax.m_value, 0.0);
        QCOMPARE(t184.fld_MBTaxPayable.m_value, 0.0);
    }

    // The dividend and carryover credits; Schedule 12's additional tax is line 22, 0 without the
    // schedule; credits above line 15 leave line 21 at 0 and line 23 at line 22.
    void creditsAndMinimumTax()
    {
        ManitobaReturn mb(false, 10000.0);
        mb.giveDividendsAndCarryover(1000.0, 1000.0, 1000.0);
        // Without Schedule 12 the recalculation must replace this leftover amount with 0 and mark
        // the line as its own.
        mb.form->fld_14002.m_value = 77.0;
        mb.calculate();
        QCOMPARE(mb.form->fld_14018.m_value, 290.53);
        QCOMPARE(mb.form->fld_14015.m_value, 60.07);
        QCOMPARE(mb.form->fld_14016.m_value, 500.0);
        // 10,000 x 17.4% = 1,740 less the credits 290.53 + 60.07 + 500.00 = 850.60.
        QCOMPARE(mb.form->fld_AfterSubTotalCredit.m_value, 1740.0 - 850.60);
        QCOMPARE(mb.form->fld_14002.m_value, 0.0);
        QVERIFY(mb.form->fld_14002.m_setByRecalc);

        // The tax falls to 174.00 while the credits stay at 850.60, so the subtraction would go
        // below zero and has to stop at 0. The 400 is then added on top and is the whole tax.
        mb.t3.fld_taxinc.m_value = 1000.0;
        mb.sch12.fld_mb_amt.m_value = 400.0;
        mb.fed.pSch12 = &mb.sch12;
        mb.calculate();
        QCOMPARE(mb.form->fld_after_14022.m_value, 174.0);
        QCOMPARE(mb.form->fld_AfterSubTotalCredit.m_value, 0.0);
        QCOMPARE(mb.form->fld_14002.m_value, 400.0);
        QCOMPARE(mb.form->fld_14005.m_value, 400.0);
        QCOMPARE(mb.t3.fld_prov_tax.m_value, 400.0);
    }

    void pageBindsEveryLineOnce()
    {
        BoundPages<TaxData_MB_Tax> mb;
        QCOMPARE(mb.pages.size(), 1);
        BaseTaxPage &page = *mb.pages[0];
        checkProvincialPage(page);
        // The 46 read-only and 7 editable boxes make the 53 bindings counted next. The 2 disabled
        // boxes only repeat a field that another box already shows.
        QCOMPARE(amountBoxStates(page),
                 QStringLiteral("46 read-only; editable fld_14012 fld_14021 fld_14022 fld_14002 fld_14141 fld_14140 "
                                "fld_14080; disabled fld_SubTotalCredit_1 fld_after_14080_1"));
        QCOMPARE(bindingCounts(page), (QVector<int>{53, 2, 0, 0, 0}));
        QCOMPARE(displayBoxes(page), (QStringList{QStringLiteral("fld_SubTotalCredit_1=fld_SubTotalCredit"),
                                                  QStringLiteral("fld_after_14080_1=fld_after_14080")}));
        // The sign after a line number is the operator printed beside that line; the order follows
        // the page from top to bottom.
        QCOMPARE(badgeTexts(page), (QStringList{"14012", "14014=", "14021", "14022+", "14018+", "14015+", "14016+",
                                                "14002+", "14005=", "14141", "14140", "14080+", "14170="}));
        checkChartFollowsBrackets(page, TaxData_MB_Tax::m_taxStairs, kEachRateOwnDecimals);
        const QStringList texts = labelTexts(page);
        QCOMPARE(texts.size(), 178);
        QVERIFY(texts.contains(QStringLiteral("> $100,000")));
        QVERIFY(texts.contains(QStringLiteral("Line 2 minus line 3 (cannot be negative) ")));
        QVERIFY(texts.contains(QStringLiteral("X 17.4%")));
        QVERIFY(texts.contains(QStringLiteral("Total political contribution, enter amount A from line 24.")));
        QVERIFY(texts.contains(QStringLiteral("Enter the amount from line 28 on line 82 of the return.")));
    }

    // The line 25 chart heads its columns with the tiers the calculation uses; its fourth column
    // shows only "=" and the maximum.
    void politicalChartFollowsTheTiers()
    {
        BoundPages<TaxData_MB_Tax> mb;
        const QStringList texts = labelTexts(*mb.pages[0]);
        const double limit = TaxData_MB_Tax::kPoliticalLimit;
        const double maximum = TaxData_MB_Tax::kPoliticalMaximumCredit;
        checkPoliticalChartFollowsTiers(texts, TaxData_MB_Tax::kPoliticalTiers, limit, maximum,
                                        "contribution more than $" + QString::number(limit), QLocale(QLocale::English));
        // Line 7's row ends with the fourth column's "=" and the maximum, then the line number.
        const int last = texts.lastIndexOf(QString::number(maximum, 'f', 2));
        QCOMPARE(texts.mid(last - 1, 3), (QStringList{"=", QString::number(maximum, 'f', 2), "7"}));
    }

    void layoutSetsItsTextsAgain()
    {
        BoundPages<TaxData_MB_Tax> mb;
        QCOMPARE(mb.pages[0]->size(), QSize(735, 630));
        QCOMPARE(mb.pages[0]->findChildren<UnderlineLabel *>().size(), 25);
        checkLayoutOnNamedPage<TaxForm_MB_Tax_tab1>(QStringLiteral("TaxForm_MB_Tax_tab1"),
                                                        labelTexts(*mb.pages[0]));
    }

    // What the preparer types stays; what the recalculation writes shows read-only with its amount;
    // a read-only box that reports an edit writes back what it shows.
    void typedLinesStayAndRecalculatedLinesLock()
    {
        ManitobaReturn mb(false, 100000.0, 1000.0);
        QList<BaseTaxPage *> pages;
        mb.form->getUIPages(pages, nullptr);
        // Syncing twice guards against doubled connections: if the second call connected the boxes
        // again, the count of signals after one edit would be 2.
        pages[0]->syncData();
        pages[0]->syncData();
        QSignalSpy asked(pages[0], &BaseTaxPage::signalCalc);
        auto box = [&](char const *name) { return pages[0]->findChild<DoubleLineEdit *>(name); };
        typeInto(box("fld_14141"), QStringLiteral("1,234.567"));
        // The box accepts a thousands separator, and the field takes all three decimals without
        // rounding to cents.
        QCOMPARE(mb.form->fld_14141.m_value, 1234.567);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).value<CTaxData_Form *>(), static_cast<CTaxData_Form *>(mb.form.get()));
        QCOMPARE(asked.at(0).at(1).value<CField *>(), static_cast<CField *>(&mb.form->fld_14141));
        typeInto(box("fld_14141"), QStringLiteral("1000"));
        typeInto(box("fld_14022"), QStringLiteral("20"));
        // This typed 9 must give way to the federal 50 in the recalculation, while the recovery
        // tax typed above stays open.
        typeInto(box("fld_14080"), QStringLiteral("9"));
        mb.fed.dProvForeignTaxCredit = 50.0;
        mb.calculate();
        pages[0]->GetDataFromDoc();

        for (char const *name : {"fld_14012", "fld_14021", "fld_14002", "fld_14080", "fld_14140"})
            QVERIFY2(box(name)->isReadOnly(), name);
        for (char const *name : {"fld_14022", "fld_14141"})
            QVERIFY2(!box(name)->isReadOnly(), name);
        QCOMPARE(box("fld_14012")->getDouble(), 1000.0);
        QCOMPARE(box("fld_14021")->getDouble(), 17400.0);
        QCOMPARE(box("fld_14080")->getDouble(), 50.0);
        QCOMPARE(box("fld_14140")->text(), QStringLiteral("558.33"));
        QCOMPARE(box("fld_after_14080_1")->getDouble(), 608.33);

        // A read-only line: what it shows goes back into its field, and the edit is reported once.
        asked.clear();
        // The field holds 558.333... but the box shows 558.33, so the comparison below can pass
        // only if the shown text was written back.
        emit box("fld_14140")->editingFinished();
        QCOMPARE(mb.form->fld_14140.m_value, 558.33);
        QCOMPARE(asked.count(), 1);
        // The pages were made without a parent, so the test has to delete them itself.
        qDeleteAll(pages);
    }
};

QTEST_MAIN(TestProvMb)
#include "tst_prov_mb.moc"
