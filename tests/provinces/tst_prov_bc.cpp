// The British Columbia plug-in: its manager, form T3BC's fields and lines, its calculation through
// the manager's passes, and its page.
#include "BCTaxManager.h"
#include "TaxData_BC_Tax.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"
#include "../support/ProvincialChecks.h"

#include "TaxForm_BC_Tax_tab1.h"

#include "NetfileLineMap.h"
#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch8/TaxData_Sch8.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QTest>

namespace {

using BritishColumbiaReturn = ProvincialReturn<BCTaxManager, TaxData_BC_Tax>;

} // namespace

// Each calculating test builds its own return from the GRE or QDT flag, the taxable income and,
// where given, the donations. Schedules count only once fed points to them, so hook them in before
// the manager's passes run.
class TestProvBc : public QObject
{
    Q_OBJECT

private slots:
    void managerRemembersItsForm() { checkManagerRemembersItsForm<BCTaxManager, TaxData_BC_Tax>(FORM_AB_TAX); }

    void managerActsOnlyForBritishColumbia()
    {
        checkManagerActsOnlyForItsProvince<BCTaxManager, TaxData_BC_Tax>(PROV_ON);
    }

    void fieldsFollowTheForm() { checkProvincialFormFields<TaxData_BC_Tax>(QStringLiteral("bc_tax_fields.txt"), 7); }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_BC_Tax>(); }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("donations 0.4") << "fld_14612" << 0.4 << "";
        QTest::newRow("donations 0.5") << "fld_14612" << 0.5 << "14612=1";
        QTest::newRow("donations -2.5") << "fld_14612" << -2.5 << "14612=-3";
        // The double nearest to 2.675 lies just below it, as does that of 1.005 in size, so plain
        // two-decimal formatting would give 2.67 and -1.00.
        QTest::newRow("credit 2.675") << "fld_14614" << 2.675 << "14614=2.68";
        QTest::newRow("credit -1.005") << "fld_14614" << -1.005 << "14614=-1.01";
        // This row and the next mark the limit: 0.009 counts as nothing, and anything above it,
        // such as 0.0091, is sent as 0.01.
        QTest::newRow("credit 0.009") << "fld_14614" << 0.009 << "";
        QTest::newRow("credit 0.0091") << "fld_14614" << 0.0091 << "14614=0.01";
        QTest::newRow("logging credit") << "fld_14690" << 12.0 << "14690=12.00";
        QTest::newRow("line 28 never") << "fld_14605" << 50.0 << "";
        QTest::newRow("line 32 never") << "fld_14680" << 50.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_BC_Tax>(field, amount, expected);
    }

    // A GRE goes through the bracket columns. With 150000 it is column 5: 150000 - 137407 = 12593,
    // at 14.7% = 1851.171, plus 10801.15 for the lower brackets = 12652.321. The columns show
    // cents, while fld_14601 keeps the fraction. Another trust uses no column (0) and pays a flat
    // 20.5%.
    void step1_data()
    {
        addStep1Columns();
        QTest::newRow("GRE at the first threshold") << true << 49279.0 << 1 << 49279.0 << 2493.52 << 2493.52 << 2493.5174;
        // The lower bracket enters as the rounded 2493.52, not as 2493.5174: with the cent at 7.7%
        // (0.00077) that makes 2493.52077. Carrying the unrounded amount would fail this row.
        QTest::newRow("GRE a cent above") << true << 49279.01 << 2 << 0.01 << 0.0 << 2493.52 << 2493.52077;
        QTest::newRow("GRE 150000") << true << 150000.0 << 5 << 12593.0 << 1851.17 << 12652.32 << 12652.321;
        QTest::newRow("GRE 300000") << true << 300000.0 << 7 << 40171.0 << 8235.06 << 38576.22 << 38576.215;
        // Negative income stays in column 1 and is taxed as it is, -1000 x 5.06% = -50.60, without
        // a floor at 0.
        QTest::newRow("GRE below nothing") << true << -1000.0 << 1 << -1000.0 << -50.6 << -50.6 << -50.6;
        QTest::newRow("other trust 100000") << false << 100000.0 << 0 << 0.0 << 0.0 << 0.0 << 20500.0;
    }
    void step1() { checkStep1Row(&TaxData_BC_Tax::fld_14601); }

    void donationsCredit_data()
    {
        QTest::addColumn<bool>("greOrQdt");
        QTest::addColumn<double>("income");
        QTest::addColumn<double>("donations");
        QTest::addColumn<double>("line11");
        QTest::addColumn<double>("line12");
        QTest::addColumn<double>("line17");
        QTest::newRow("GRE 300000") << true << 300000.0 << 1000.0 << 0.0 << 164.0 << 174.12;
        QTest::newRow("GRE 100000") << true << 100000.0 << 1000.0 << 134.40 << 0.0 << 144.52;
        QTest::newRow("GRE exactly 200") << true << 100000.0 << 200.0 << 0.0 << 0.0 << 10.12;
        QTest::newRow("GRE 100") << true << 100000.0 << 100.0 << 0.0 << 0.0 << 5.06;
        QTest::newRow("other trust") << false << 100000.0 << 1000.0 << 0.0 << 0.0 << 174.12;
    }
    void donationsCredit()
    {
        QFETCH(bool, greOrQdt);
        QFETCH(double, income);
        QFETCH(double, donations);
        QFETCH(double, line11);
        QFETCH(double, line12);
        QFETCH(double, line17);
        BritishColumbiaReturn bc(greOrQdt, income, donations);
        bc.calculate();
        QCOMPARE(bc.form->fld_14612.m_value, donations);
        QCOMPARE(bc.form->fld_Line11.m_value, line11);
        QCOMPARE(bc.form->fld_Line12.m_value, line12);
        QCOMPARE(bc.form->fld_14614.m_value, line17);
    }

    void taxThroughTheManager_data()
    {
        QTest::addColumn<bool>("greOrQdt");
        QTest::addColumn<double>("line18");
        QTest::addColumn<double>("line17");
        QTest::addColumn<double>("line32");
        QTest::newRow("GRE") << true << 6439.35 << 144.52 << 5784.03;
        QTest::newRow("other trust") << false << 20500.0 << 174.12 << 19815.08;
    }
    void taxThroughTheManager()
    {
        QFETCH(bool, greOrQdt);
        QFETCH(double, line18);
        QFETCH(double, line17);
        QFETCH(double, line32);
        BritishColumbiaReturn bc(greOrQdt, 100000.0, 1000.0);
        bc.sch8.fld_EgblDivGrossedup.m_value = 1000.0;
        bc.sch8.fld_NonEgblDivGrossedup.m_value = 500.0;
        bc.fed.pSch8 = &bc.sch8;
        bc.calculate();
        TaxData_BC_Tax &form = *bc.form;
        QCOMPARE(form.fld_14601.m_value, line18);
        QCOMPARE(form.fld_14614.m_value, line17);
        QCOMPARE(form.fld_14618.m_value, 435.80);
        QCOMPARE(form.fld_14615.m_value, 75.00);
        QCOMPARE(form.fld_after_14616.m_value, line17 + 510.80);
        QCOMPARE(form.fld_line26.m_value, line32);
        QCOMPARE(form.fld_14605.m_value, line32);
        QCOMPARE(bc.fed.dProvTaxB4FFT, line32);
        QCOMPARE(form.fld_14680.m_value, line32);
        QCOMPARE(bc.t3.fld_prov_tax.m_value, line32);
        const QString lines = formNetfileLines(form);
        QVERIFY2(lines.startsWith(QStringLiteral("14601=")) && !lines.contains(QStringLiteral("14605="))
                     && !lines.contains(QStringLiteral("14680=")),
                 qPrintable(lines));
        QVERIFY(lines.contains(QStringLiteral("14612=1000")));
    }

    // Schedule 11's carryover at 34.9%, Schedule 12's additional tax, the foreign tax credit of
    // every foreign tax credit form and the typed logging tax credit, down to line 32.
    void creditsAndAdditionalTax()
    {
        BritishColumbiaReturn bc(false, 10000.0);
        bc.sch11.fld_11130.m_value = 1000.0;
        bc.sch12.fld_bc_amt.m_value = 300.0;
        bc.fed.pSch11 = &bc.sch11;
        bc.fed.pSch12 = &bc.sch12;
        bc.fed.dProvForeignTaxCredit = 100.0;
        bc.form->fld_14690.m_value = 50.0;
        bc.manager.CalculateBefore_FedTax(bc.fed);
        bc.manager.Calculate_ProvB4FFT(bc.fed);
        bc.manager.Calculate_ProvTax(bc.fed);
        TaxData_BC_Tax &form = *bc.form;
        QCOMPARE(form.fld_14601.m_value, 2050.0);
        QCOMPARE(form.fld_14616.m_value, 349.0);
        QCOMPARE(form.fld_line26.m_value, 1701.0);
        QCOMPARE(form.fld_14602.m_value, 300.0);
        QCOMPARE(form.fld_14605.m_value, 2001.0);
        QCOMPARE(form.fld_14610.m_value, 100.0);
        QCOMPARE(form.fld_after_14610.m_value, 1901.0);
        QCOMPARE(form.fld_14680.m_value, 1851.0);
        // Typed lines must not carry the recalculation's mark, and copied or calculated ones must;
        // typedLinesAndTheRecalculation shows the same split as editable and read-only boxes.
        QVERIFY(!form.fld_14604.m_setByRecalc && !form.fld_14690.m_setByRecalc);
        QVERIFY(form.fld_14612.m_setByRecalc && form.fld_14610.m_setByRecalc && form.fld_b4_dividentTax.m_setByRecalc);

        // Credits above line 20 leave line 26 at 0 and line 28 at the additional tax; line 32
        // never goes below 0.
        bc.sch11.fld_11130.m_value = 100000.0;
        bc.form->fld_14690.m_value = 5000.0;
        // Clears the 1851 left by the passes above, so that the last check speaks for this run.
        bc.t3.fld_prov_tax.m_value = 0.0;
        bc.calculate();
        QCOMPARE(form.fld_line26.m_value, 0.0);
        QCOMPARE(form.fld_14605.m_value, 300.0);
        QCOMPARE(form.fld_14680.m_value, 0.0);
        QCOMPARE(bc.t3.fld_prov_tax.m_value, 0.0);
    }

    // The page as the layout leaves it, what it binds, and its fixed texts.
    void pageBindsEveryLineOnce()
    {
        BoundPages<TaxData_BC_Tax> bc;
        QCOMPARE(bc.pages.size(), 1);
        QCOMPARE(bc.pages[0]->getTitle(), QStringLiteral("Page 1"));
        // These are the states on a fresh form. Boxes such as fld_14612 and fld_EglbDiv are
        // editable here and become read-only once a recalculation has filled them.
        QCOMPARE(amountBoxStates(*bc.pages[0]),
                 QStringLiteral("55 read-only; editable fld_14612 fld_14604 fld_b4_dividentTax fld_EglbDiv "
                                "fld_NonEglbDiv fld_11130 fld_14602 fld_14610 fld_14690; disabled fld_after_14616_2"));
        // The 64 equals the 55 read-only and 9 editable boxes above.
        QCOMPARE(bindingCounts(*bc.pages[0]), (QVector<int>{64, 1, 0, 0, 0}));
        QCOMPARE(displayBoxes(*bc.pages[0]), QStringList{QStringLiteral("fld_after_14616_2=fld_after_14616")});
        // One field feeds two boxes. Setting the field and refreshing must show in the disabled
        // second box, which has no field of its own.
        bc.form.fld_after_14616.m_value = 77.0;
        bc.refresh();
        QCOMPARE(bc.widget(0, "fld_after_14616_2")->getDouble(), 77.0);

        QCOMPARE(badgeTexts(*bc.pages[0]), (QStringList{"14612", "14614", "14601", "14604+", "14618+", "14615+",
                                                       "14616+", "14602+", "14605=", "14610-", "14690-", "14680="}));
        checkChartFollowsBrackets(*bc.pages[0], TaxData_BC_Tax::m_taxStairs);
        const QStringList texts = labelTexts(*bc.pages[0]);
        QVERIFY(texts.contains(QStringLiteral("Line 2 minus line 3 (cannot be negative) ")));
        QVERIFY(texts.contains(QStringLiteral("X 34.90% =")));
        QCOMPARE(texts.count(QStringLiteral("26")), 2);
        QVERIFY(texts.contains(QStringLiteral("Enter the amount from line 32 on line 82 of the return.")));

        checkLayoutOnNamedPage<TaxForm_BC_Tax_tab1>(QStringLiteral("TaxForm_BC_Tax_tab1"), texts);
    }

    // On the return's form: the typed recovery tax and logging credit stay, what the
    // recalculation copies in shows its source again, read-only.
    void typedLinesAndTheRecalculation()
    {
        BritishColumbiaReturn bc(false, 100000.0, 1000.0);
        QList<BaseTaxPage *> pages;
        bc.form->getUIPages(pages, nullptr);
        pages[0]->syncData();
        auto box = [&](char const *name) { return pages[0]->findChild<DoubleLineEdit *>(name); };
        typeInto(box("fld_14604"), QStringLiteral("300"));
        typeInto(box("fld_14690"), QStringLiteral("100"));
        // This typed amount is meant to be lost: no Schedule 8 amounts are set on this return, so
        // the recalculation puts 0 back and locks the box.
        typeInto(box("fld_EglbDiv"), QStringLiteral("5000"));
        bc.calculate();
        // Reads the form back into the boxes; without it they would still show what was typed.
        pages[0]->GetDataFromDoc();
        QCOMPARE(box("fld_14604")->getDouble(), 300.0);
        QCOMPARE(box("fld_14690")->getDouble(), 100.0);
        QCOMPARE(box("fld_EglbDiv")->getDouble(), 0.0);
        QVERIFY(box("fld_EglbDiv")->isReadOnly() && box("fld_14612")->isReadOnly());
        QVERIFY(!box("fld_14604")->isReadOnly() && !box("fld_14690")->isReadOnly());
        QCOMPARE(bc.form->fld_after_14604.m_value, 20800.0);
        // Tax of 20500 plus the typed 300 makes 20800; the donations credit of 174.12 and the
        // typed logging credit of 100 come off, leaving 20525.88. The typed 5000 of dividends
        // earns no credit.
        QCOMPARE(bc.form->fld_14680.m_value, 20800.0 - 174.12 - 100.0);
        // The pages belong to the test and go before the return whose form they are bound to.
        qDeleteAll(pages);
    }
};

QTEST_MAIN(TestProvBc)
#include "tst_prov_bc.moc"
