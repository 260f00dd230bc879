// The Saskatchewan plug-in: its manager, form T3SK's fields and lines, its calculation through the
// manager's passes, and its page.
#include "SKTaxManager.h"
#include "TaxData_SK_Tax.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"
#include "../support/ProvincialChecks.h"

#include "TaxForm_SK_Tax_tab1.h"

#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch8/TaxData_Sch8.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QSignalSpy>
#include <QTest>

// Exercises Saskatchewan's trust tax form end to end: form ownership by the manager, the amounts
// written by the calculation, the filed lines, and the widgets bound to the fields. The
// calculation cases build a small return, set inputs on its form, federal totals or schedules, run
// the manager's passes and then read the form's fields back. The page cases bind widgets to a form
// and compare their states and texts, and one case joins both halves by typing into boxes,
// recalculating and refreshing the page. The tax brackets are static data shared by all forms in
// the process, so their unfilled state can be checked only before a form exists.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

using SaskatchewanReturn = ProvincialReturn<SKTaxManager, TaxData_SK_Tax>;

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies rows to the slot of the same name. The calculation cases make a new return on each run,
// so amounts set for one row do not reach the next.
class TestProvSk : public QObject
{
    Q_OBJECT

private slots:
    // The bracket check has to stay in this slot, which runs before the others: the slots after it
    // create forms, and the count is static, so a later check would depend on what ran before.
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
        // Nothing fills the brackets before the first form is made.
        QCOMPARE(TaxData_SK_Tax::m_taxStairs.m_levelCount, 0);
    }

    void managerRemembersItsForm()
    {
        checkManagerRemembersItsForm<SKTaxManager, TaxData_SK_Tax>(FORM_MB_TAX);
        // Alberta's id frees nothing either.
        SKTaxManager manager;
        // The form must outlive a request to free it under another province's id: that call
        // returns 0 and the manager still points to the same form. The closing call with the
        // form's own id returns 1 and ends its life.
        CTaxData_Form *form = manager.NewFormData(FORM_SK_TAX, true);
        QCOMPARE(manager.FreeFormData(FORM_AB_TAX, form, true), 0);
        QCOMPARE(static_cast<CTaxData_Form *>(manager.taxData()), form);
        QCOMPARE(manager.FreeFormData(FORM_SK_TAX, form, true), 1);
    }

    void managerActsOnlyForSaskatchewan() { checkManagerActsOnlyForItsProvince<SKTaxManager, TaxData_SK_Tax>(PROV_MB); }

    void fieldsFollowTheForm() { checkProvincialFormFields<TaxData_SK_Tax>(QStringLiteral("sk_tax_fields.txt"), 3); }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_SK_Tax>(); }

    // Donations and contributions are filed in whole dollars, the other lines with two decimals.
    // Halves move away from zero in both: 0.5 gives 1, -1234.5 gives -1235 and -12.345 gives
    // -12.35. The rows marked "never" hold a plain 50.0, so their empty result comes from the line
    // being left out and not from a small amount.
    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("donations 0.3") << "fld_14212" << 0.3 << "";
        QTest::newRow("donations 0.5") << "fld_14212" << 0.5 << "14212=1";
        QTest::newRow("donations 1234.5") << "fld_14212" << 1234.5 << "14212=1235";
        QTest::newRow("donations -1234.5") << "fld_14212" << -1234.5 << "14212=-1235";
        QTest::newRow("tax 6430.745") << "fld_14201" << 6430.745 << "14201=6430.75";
        QTest::newRow("credit -12.345") << "fld_14214" << -12.345 << "14214=-12.35";
        QTest::newRow("credit 0.009") << "fld_14214" << 0.009 << "";
        QTest::newRow("contributions 400") << "fld_14321" << 400.0 << "14321=400";
        QTest::newRow("political credit 558.333...") << "fld_14320" << 475.0 + 250.0 / 3.0 << "14320=558.33";
        QTest::newRow("environment trust credit") << "fld_14340" << 12.0 << "14340=12.00";
        QTest::newRow("line 23 never") << "fld_14205" << 50.0 << "";
        QTest::newRow("line 30 never") << "fld_14330" << 50.0 << "";
        QTest::newRow("carryover 11130 never") << "fld_11130" << 50.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_SK_Tax>(field, amount, expected);
    }

    void step1_data()
    {
        addStep1Columns();
        QTest::newRow("GRE 60000") << true << 60000.0 << 2 << 6537.0 << 817.13 << 6430.75 << 6430.745;
        QTest::newRow("GRE at the first threshold")
            << true << 53463.0 << 1 << 53463.0 << 5613.62 << 5613.62 << 5613.615;
        QTest::newRow("GRE at the second threshold")
            << true << 152750.0 << 2 << 99287.0 << 12410.88 << 18024.50 << 18024.495;
        QTest::newRow("GRE a cent above") << true << 152750.01 << 3 << 0.01 << 0.0 << 18024.49 << 18024.49145;
        QTest::newRow("other trust 100000") << false << 100000.0 << 0 << 0.0 << 0.0 << 0.0 << 14500.0;
    }
    void step1() { checkStep1Row(&TaxData_SK_Tax::fld_14201); }

    void donationsCredit_data()
    {
        QTest::addColumn<double>("donations");
        QTest::addColumn<double>("line10");
        QTest::addColumn<double>("line11");
        QTest::addColumn<double>("line12");
        QTest::newRow("150") << 150.0 << 15.75 << 0.0 << 15.75;
        QTest::newRow("exactly 200") << 200.0 << 21.0 << 0.0 << 21.0;
        // The first 200 earns 10.5%, or 21.00, and the other 800 earns 14.5%, or 116.00.
        QTest::newRow("1000") << 1000.0 << 21.0 << 116.0 << 137.0;
    }
    void donationsCredit()
    {
        QFETCH(double, donations);
        QFETCH(double, line10);
        QFETCH(double, line11);
        QFETCH(double, line12);
        SaskatchewanReturn sk(true, 100000.0, donations);
        sk.calculate();
        QCOMPARE(sk.form->fld_14212.m_value, donations);
        QCOMPARE(sk.form->fld_Line10.m_value, line10);
        // The part above 200 stops at zero, so donations of 150 leave 0 here and not -50.
        QCOMPARE(sk.form->fld_AfterFirst200.m_value, qMax(donations - 200.0, 0.0));
        QCOMPARE(sk.form->fld_Line11.m_value, line11);
        QCOMPARE(sk.form->fld_14214.m_value, line12);
        QCOMPARE(sk.form->fld_DntnTC.m_value, line12);
    }

    // Line 26: the chart fills the column of the contributions' tier; above $1,275 the credit is the
    // maximum and the chart is empty. The third tier takes one third, so $1,275 reaches $650.
    void politicalContributionCredit_data()
    {
        QTest::addColumn<double>("contributions");
        QTest::addColumn<double>("credit");
        QTest::addColumn<QVector<double>>("chart");
        // Column -1 stands for a chart with no column filled, which is expected for no
        // contributions as well as for those above the limit.
        const QVector<double> empty = chartWithColumn(3, -1);
        auto column = [](int k, QVector<double> const &lines) { return chartWithColumn(3, k, lines); };
        QTest::newRow("0") << 0.0 << 0.0 << empty;
        QTest::newRow("400") << 400.0 << 300.0 << column(0, {400.0, 400.0, 300.0, 300.0});
        // Each column holds the contributions, the part above the tier's start, the credit on that
        // part, and the total. For 750 that is 350 above 400, half of it is 175, and 300 from the
        // first tier brings it to 475. Amounts of exactly 400 and 750 stay in the lower tier.
        QTest::newRow("750") << 750.0 << 475.0 << column(1, {750.0, 350.0, 175.0, 475.0});
        const double third = 250.0 / 3.0;
        QTest::newRow("1000") << 1000.0 << 475.0 + third << column(2, {1000.0, 250.0, third, 475.0 + third});
        QTest::newRow("1275") << 1275.0 << 650.0 << column(2, {1275.0, 525.0, 175.0, 650.0});
        QTest::newRow("1276") << 1276.0 << 650.0 << empty;
    }
    void politicalContributionCredit()
    {
        QFETCH(double, contributions);
        QFETCH(double, credit);
        QFETCH(QVector<double>, chart);
        SaskatchewanReturn sk(false, 100000.0);
        // Filling all fields first leaves old amounts in the chart, so the comparison also proves
        // that the calculation clears the columns it does not use. The contributions must be set
        // after this call, or they would be overwritten.
        fillEveryField(*sk.form);
        sk.form->fld_14321.m_value = contributions;
        sk.calculate();
        QCOMPARE(sk.form->fld_PolCntrAmt.m_value, contributions);
        QCOMPARE(sk.form->fld_14320.m_value, credit);
        QCOMPARE(chartCells(sk.form->politicalColumns()), chart);
        QVERIFY(sk.form->fld_Don5_3.m_setByRecalc);
        // Lines 27 and 28 are the preparer's; line 29 rounds the credit.
        const double typed = sk.form->fld_14303.m_value + sk.form->fld_14340.m_value;
        // The typed amounts come from the filler, so the expected sum is built from the form's own
        // values and rounded once, after adding. Rounding each part first could differ by a cent.
        QCOMPARE(sk.form->fld_after_14303.m_value, double(qRound64((credit + typed) * 100.0)) / 100.0);
    }

    void taxThroughTheManager_data()
    {
        QTest::addColumn<bool>("greOrQdt");
        QTest::addColumn<double>("contributions");
        QTest::addColumn<double>("line13");
        QTest::addColumn<double>("line23");
        QTest::addColumn<double>("line29");
        QTest::addColumn<double>("line30");
        QTest::addColumn<double>("cluster");
        QTest::newRow("GRE") << true << 0.0 << 11430.745 << 10797.69 << 0.0 << 10797.69 << 11293.75;
        QTest::newRow("other trust, contributions 1000")
            << false << 1000.0 << 14500.0 << 13866.94 << 558.33 << 13308.61 << 14363.0;
    }
    void taxThroughTheManager()
    {
        QFETCH(bool, greOrQdt);
        QFETCH(double, contributions);
        QFETCH(double, line13);
        QFETCH(double, line23);
        QFETCH(double, line30);
        SaskatchewanReturn sk(greOrQdt, 100000.0, 1000.0);
        sk.giveDividendsAndCarryover(1000.0, 500.0);
        sk.form->fld_14321.m_value = contributions;
        // Two rounds, as the recalculation runs them: the tax is added once.
        runProvincialPasses(sk.manager, sk.fed, 2);
        TaxData_SK_Tax &form = *sk.form;
        QVERIFY(qAbs(form.fld_14201.m_value - line13) < 1e-9);
        QCOMPARE(form.fld_14214.m_value, 137.0);
        QCOMPARE(form.fld_14218.m_value, 399.50);
        QCOMPARE(form.fld_14215.m_value, 96.56);
        // The sum of the three credits above: 137.00 + 399.50 + 96.56.
        QCOMPARE(form.fld_SubTotalCredit.m_value, 633.06);
        QCOMPARE(form.fld_AfterSubTotalCredit.m_value, line23);
        QCOMPARE(form.fld_14202.m_value, 0.0);
        QCOMPARE(form.fld_14205.m_value, line23);
        // QTEST looks up the expected value in the named column itself, which is why this column
        // and line29 have no QFETCH.
        QTEST(sk.fed.dProvTaxB4FFT, "cluster");
        QTEST(form.fld_after_14303.m_value, "line29");
        QCOMPARE(form.fld_14330.m_value, line30);
        QCOMPARE(sk.t3.fld_prov_tax.m_value, line30);

        // A foreign tax credit above line 23 leaves no tax.
        sk.manager.CalculateBefore_FedTax(sk.fed);
        sk.manager.Calculate_ProvB4FFT(sk.fed);
        sk.fed.dProvForeignTaxCredit = line23 + 1.0;
        sk.t3.fld_prov_tax.m_value = 0.0;
        sk.manager.Calculate_ProvTax(sk.fed);
        QCOMPARE(form.fld_14290.m_value, line23 + 1.0);
        QCOMPARE(form.fld_14330.m_value, 0.0);
        QCOMPARE(sk.t3.fld_prov_tax.m_value, 0.0);
    }

    // The dividend and carryover credits; Schedule 12's additional tax is line 22, 0 without the
    // schedule; credits above line 15 leave line 21 at 0 and line 23 at line 22.
    void creditsAndMinimumTax()
    {
        SaskatchewanReturn sk(false, 10000.0);
        sk.giveDividendsAndCarryover(1000.0, 1000.0, 1000.0);
        sk.form->fld_14202.m_value = 77.0;
        sk.calculate();
        QCOMPARE(sk.form->fld_14218.m_value, 399.50);
        QCOMPARE(sk.form->fld_14215.m_value, 193.12);
        QCOMPARE(sk.form->fld_14216.m_value, 500.0);
        // Income of 10000 at 14.5% is 1450, and the credits are 399.50 + 193.12 + 500.00 =
        // 1092.62.
        QCOMPARE(sk.form->fld_AfterSubTotalCredit.m_value, 1450.0 - 1092.62);
        QCOMPARE(sk.form->fld_14202.m_value, 0.0);
        QVERIFY(sk.form->fld_14202.m_setByRecalc);

        sk.t3.fld_taxinc.m_value = 1000.0;
        sk.sch12.fld_sk_amt.m_value = 400.0;
        sk.fed.pSch12 = &sk.sch12;
        sk.calculate();
        QCOMPARE(sk.form->fld_after_14206.m_value, 145.0);
        QCOMPARE(sk.form->fld_AfterSubTotalCredit.m_value, 0.0);
        QCOMPARE(sk.form->fld_14202.m_value, 400.0);
        QCOMPARE(sk.form->fld_14205.m_value, 400.0);
        QCOMPARE(sk.t3.fld_prov_tax.m_value, 400.0);
    }

    void pageBindsEveryLineOnce()
    {
        BoundPages<TaxData_SK_Tax> sk;
        QCOMPARE(sk.pages.size(), 1);
        BaseTaxPage &page = *sk.pages[0];
        checkProvincialPage(page);
        // The 46 read-only and 9 editable boxes make up the 55 bindings counted next, and the 2
        // disabled ones are second displays of a total bound elsewhere. Calculated lines such as
        // fld_14201 are still editable here because no calculation has run.
        QCOMPARE(amountBoxStates(page),
                 QStringLiteral("46 read-only; editable fld_14212 fld_14201 fld_14206 fld_14202 fld_14290 fld_14321 "
                                "fld_14320 fld_14303 fld_14340; disabled fld_SubTotalCredit_1 fld_after_14303_1"));
        QCOMPARE(bindingCounts(page), (QVector<int>{55, 2, 0, 0, 0}));
        QCOMPARE(displayBoxes(page), (QStringList{QStringLiteral("fld_SubTotalCredit_1=fld_SubTotalCredit"),
                                                  QStringLiteral("fld_after_14303_1=fld_after_14303")}));
        QCOMPARE(badgeTexts(page), (QStringList{"14212", "14214=", "14201", "14206+", "14218+", "14215+", "14216+",
                                                "14202+", "14205=", "14290", "14321", "14320+", "14303+", "14340+",
                                                "14330="}));
        checkChartFollowsBrackets(page, TaxData_SK_Tax::m_taxStairs, 1);
        const QStringList texts = labelTexts(page);
        QCOMPARE(texts.size(), 183);
        QVERIFY(texts.contains(QStringLiteral("Line 2 minus line 3 (cannot be negative) ")));
        QVERIFY(texts.contains(QStringLiteral("X 14.5%")));
        QVERIFY(texts.contains(QStringLiteral("Enter the amount from line 30 on line 82 of the return.")));
    }

    // The line 26 chart heads its columns with the tiers the calculation uses and shows the maximum.
    void politicalChartFollowsTheTiers()
    {
        BoundPages<TaxData_SK_Tax> sk;
        const QStringList texts = labelTexts(*sk.pages[0]);
        // The expected heading is built from the same constant the calculation uses, so a changed
        // limit must show up on the page too.
        const QString limit = QString::number(TaxData_SK_Tax::kPoliticalLimit);
        checkPoliticalChartFollowsTiers(texts, TaxData_SK_Tax::kPoliticalTiers, TaxData_SK_Tax::kPoliticalLimit,
                                        TaxData_SK_Tax::kPoliticalMaximumCredit, "contribution more than $" + limit);
        QVERIFY(texts.contains(QStringLiteral("0.3333")));
    }

    void layoutSetsItsTextsAgain()
    {
        BoundPages<TaxData_SK_Tax> sk;
        QCOMPARE(sk.pages[0]->size(), QSize(735, 630));
        QCOMPARE(sk.pages[0]->findChildren<UnderlineLabel *>().size(), 27);
        // The expected texts are read from a page that is already bound, so the whole list need
        // not be repeated here.
        checkLayoutOnNamedPage<TaxForm_SK_Tax_tab1>(QStringLiteral("TaxForm_SK_Tax_tab1"),
                                                        labelTexts(*sk.pages[0]));
    }

    // What the preparer types stays; what the recalculation writes shows read-only with its amount.
    void typedLinesStayAndRecalculatedLinesLock()
    {
        SaskatchewanReturn sk(false, 100000.0, 1000.0);
        QList<BaseTaxPage *> pages;
        sk.form->getUIPages(pages, nullptr);
        pages[0]->syncData();
        // The spy is created after syncData, so it counts only signals sent from the typing that
        // follows.
        QSignalSpy asked(pages[0], &BaseTaxPage::signalCalc);
        auto box = [&](char const *name) { return pages[0]->findChild<DoubleLineEdit *>(name); };
        typeInto(box("fld_14206"), QStringLiteral("1,234.567"));
        // The thousands comma is dropped and the field keeps the third decimal. After the refresh
        // the box shows 1234.57.
        QCOMPARE(sk.form->fld_14206.m_value, 1234.567);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).value<CTaxData_Form *>(), static_cast<CTaxData_Form *>(sk.form.get()));
        QCOMPARE(asked.at(0).at(1).value<CField *>(), static_cast<CField *>(&sk.form->fld_14206));
        typeInto(box("fld_14321"), QStringLiteral("1000"));
        typeInto(box("fld_14303"), QStringLiteral("10"));
        typeInto(box("fld_14340"), QStringLiteral("20"));
        typeInto(box("fld_14290"), QStringLiteral("9"));
        sk.fed.dProvForeignTaxCredit = 50.0;
        sk.calculate();
        // The calculation writes to the form's fields, so the boxes must be reloaded before their
        // amounts and locks are checked.
        pages[0]->GetDataFromDoc();

        for (char const *name : {"fld_14212", "fld_14201", "fld_14202", "fld_14290", "fld_14320"})
            QVERIFY2(box(name)->isReadOnly(), name);
        for (char const *name : {"fld_14206", "fld_14321", "fld_14303", "fld_14340"})
            QVERIFY2(!box(name)->isReadOnly(), name);
        QCOMPARE(box("fld_14212")->getDouble(), 1000.0);
        QCOMPARE(box("fld_14201")->getDouble(), 14500.0);
        // The 9 typed earlier is replaced by the foreign tax credit, because the calculation owns
        // this line.
        QCOMPARE(box("fld_14290")->getDouble(), 50.0);
        QCOMPARE(box("fld_14320")->text(), QStringLiteral("558.33"));
        QCOMPARE(box("fld_14206")->getDouble(), 1234.57);
        QCOMPARE(sk.form->fld_after_14206.m_value, 15734.57);
        QCOMPARE(sk.form->fld_after_14303.m_value, 638.33);
        QCOMPARE(box("fld_after_14303_1")->getDouble(), 638.33);
        // The caller owns the pages from getUIPages. They are bound to the form's fields, so they
        // go before the return does.
        qDeleteAll(pages);
    }
};

// Supplies main with the application object that the widget cases need. The moc include has to
// follow the class, because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestProvSk)
#include "tst_prov_sk.moc"
