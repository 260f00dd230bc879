// The Alberta plug-in: its manager, form T3AB's fields and lines, its calculation through the
// manager's passes, and its page.
#include "ABTaxManager.h"
#include "TaxData_AB_Tax.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"
#include "../support/ProvincialChecks.h"

#include "TaxForm_AB_Tax_tab1.h"

#include "NetfileLineMap.h"
#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch8/TaxData_Sch8.h"
#include "sift/TaxData_CHRTS_SIFT.h"
#include "t184/TaxData_T184.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QSignalSpy>
#include <QTest>

// QSignalSpy can record a signal's argument only if its type is known to the meta-type system,
// hence these declarations and the registration in initTestCase.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// A trust return in Alberta with the federal forms the manager reads (the SIFT charts once a
// test puts them in the cluster), and the manager with its form.
struct AlbertaReturn : ProvincialReturn<ABTaxManager, TaxData_AB_Tax> {
    using ProvincialReturn::ProvincialReturn;
    // Filling this member alone changes nothing in the calculation; the manager sees it once
    // fed.pSIFT holds its address. As a member it lives as long as the return that points to it.
    TaxData_CHRTS_SIFT sift;
};

} // namespace

// Tests that calculate build their own AlbertaReturn, so no amount carries over between rows. Its
// arguments are the GRE or QDT flag, the taxable income and, where given, the donations. Tests
// then fill schedules, hook them into fed by pointer and run calculate(), which must come after
// the hooking for the amounts to be seen.
class TestProvAb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void managerRemembersItsForm() { checkManagerRemembersItsForm<ABTaxManager, TaxData_AB_Tax>(FORM_BC_TAX); }

    void managerActsOnlyForAlberta() { checkManagerActsOnlyForItsProvince<ABTaxManager, TaxData_AB_Tax>(PROV_ON); }

    void fieldsFollowTheForm() { checkProvincialFormFields<TaxData_AB_Tax>(QStringLiteral("ab_tax_fields.txt"), 6); }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_AB_Tax>(); }

    // The donations line goes out in whole dollars and the others with two decimals; an amount
    // that comes to nothing gives an empty string. Thus 0.4 is dropped, and so is 0.009, although
    // it would round to 0.01. The rows marked never hold lines that are not sent whatever their
    // amount.
    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("donations 0.4") << "fld_14412" << 0.4 << "";
        QTest::newRow("donations 1000") << "fld_14412" << 1000.0 << "14412=1000";
        QTest::newRow("tax 4800.001") << "fld_14401" << 4800.001 << "14401=4800.00";
        // Half a cent rounds away from zero by its decimal value. The double nearest to -2.675
        // lies slightly nearer zero, so plain two-decimal formatting would give -2.67.
        QTest::newRow("credit -2.675") << "fld_14414" << -2.675 << "14414=-2.68";
        QTest::newRow("credit 0.009") << "fld_14414" << 0.009 << "";
        QTest::newRow("line 23 never") << "fld_14405" << 50.0 << "";
        QTest::newRow("line 25 never") << "fld_14540" << 50.0 << "";
        QTest::newRow("carryover 11130 never") << "fld_11130" << 50.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_AB_Tax>(field, amount, expected);
    }

    // For a GRE, the row gives the bracket column, the income above its threshold, the tax on that
    // part, the column's total and the tax on fld_14401. With 250000 it is column 5: 250000 -
    // 241974 = 8026, at 14% = 1123.64, plus 25417.13 for the lower brackets = 26540.77. Another
    // trust uses no column (0) and pays a flat 15%.
    void step1_data()
    {
        addStep1Columns();
        QTest::newRow("GRE at the first threshold") << true << 60000.0 << 1 << 60000.0 << 4800.0 << 4800.0 << 4800.0;
        // The threshold itself still belongs to column 1. The extra cent is taxed at 10%, or
        // 0.001, which the column shows as 0.0 while fld_14401 keeps it unrounded.
        QTest::newRow("GRE a cent above") << true << 60000.01 << 2 << 0.01 << 0.0 << 4800.0 << 4800.001;
        QTest::newRow("GRE 250000") << true << 250000.0 << 5 << 8026.0 << 1123.64 << 26540.77 << 26540.77;
        QTest::newRow("other trust 100000") << false << 100000.0 << 0 << 0.0 << 0.0 << 0.0 << 15000.0;
    }
    void step1() { checkStep1Row(&TaxData_AB_Tax::fld_14401); }

    // A lower income at the next recalculation clears the column of the higher one.
    void aNewIncomeMovesTheColumn()
    {
        // 400000 falls in column 6. The second run moves to column 2: 100000 - 60000 = 40000, at
        // 10% = 4000, plus 4800 for the first bracket = 8800. Without clearing, column 6 would
        // still show its old amounts.
        AlbertaReturn ab(true, 400000.0);
        ab.calculate();
        QCOMPARE(ab.form->fld_2_6.m_value, 400000.0);
        ab.t3.fld_taxinc.m_value = 100000.0;
        ab.calculate();
        QCOMPARE(ab.form->fld_2_6.m_value, 0.0);
        QCOMPARE(ab.form->fld_8_6.m_value, 0.0);
        QCOMPARE(ab.form->fld_2_2.m_value, 100000.0);
        QCOMPARE(ab.form->fld_4_2.m_value, 40000.0);
        QCOMPARE(ab.form->fld_6_2.m_value, 4000.0);
        QCOMPARE(ab.form->fld_8_2.m_value, 8800.0);
    }

    // The first 200 earns 60% and the rest 21%: for 1000 that is 120 + 800 x 0.21 = 288. A
    // negative amount takes the 60% rate, and the remainder stops at 0 instead of going to -300.
    void donationsCredit_data()
    {
        QTest::addColumn<double>("donations");
        QTest::addColumn<double>("line10");
        QTest::addColumn<double>("remainder");
        QTest::addColumn<double>("line12");
        QTest::newRow("exactly 200") << 200.0 << 120.0 << 0.0 << 120.0;
        QTest::newRow("1000") << 1000.0 << 120.0 << 800.0 << 288.0;
        QTest::newRow("negative, as Schedule 11A gives it") << -100.0 << -60.0 << 0.0 << -60.0;
    }
    void donationsCredit()
    {
        QFETCH(double, donations);
        QFETCH(double, line10);
        QFETCH(double, remainder);
        QFETCH(double, line12);
        AlbertaReturn ab(true, 100000.0, donations);
        ab.calculate();
        QCOMPARE(ab.form->fld_Line10.m_value, line10);
        QCOMPARE(ab.form->fld_AfterFirst200.m_value, remainder);
        QCOMPARE(ab.form->fld_14414.m_value, line12);
        QCOMPARE(ab.form->fld_DntnTC.m_value, line12);
    }

    void taxThroughTheManager_data()
    {
        QTest::addColumn<bool>("greOrQdt");
        QTest::addColumn<double>("line13");
        QTest::addColumn<double>("line25");
        QTest::addColumn<double>("cluster");
        QTest::newRow("GRE") << true << 8800.0 << 8133.50 << 8512.0;
        QTest::newRow("other trust") << false << 15000.0 << 14333.50 << 14712.0;
    }
    void taxThroughTheManager()
    {
        QFETCH(bool, greOrQdt);
        QFETCH(double, line13);
        QFETCH(double, line25);
        QFETCH(double, cluster);
        AlbertaReturn ab(greOrQdt, 100000.0, 1000.0);
        ab.sch8.fld_EgblDivGrossedup.m_value = 1000.0;
        ab.sch8.fld_NonEgblDivGrossedup.m_value = 500.0;
        ab.fed.pSch8 = &ab.sch8;
        ab.calculate();
        TaxData_AB_Tax &form = *ab.form;
        QCOMPARE(form.fld_14401.m_value, line13);
        QCOMPARE(form.fld_14418.m_value, 294.80);
        QCOMPARE(form.fld_14415.m_value, 83.70);
        QCOMPARE(form.fld_SubTotalCredit.m_value, 666.50);
        QCOMPARE(form.fld_AfterSubTotalCredit.m_value, line25);
        QCOMPARE(form.fld_14405.m_value, line25);
        QCOMPARE(ab.fed.dProvTaxB4FFT, cluster);
        QCOMPARE(form.fld_14540.m_value, line25);
        QCOMPARE(ab.t3.fld_prov_tax.m_value, line25);

        // A foreign tax credit above line 23 leaves no tax.
        ab.manager.CalculateBefore_FedTax(ab.fed);
        ab.manager.Calculate_ProvB4FFT(ab.fed);
        ab.fed.dProvForeignTaxCredit = line25 + 1.0;
        ab.t3.fld_prov_tax.m_value = 0.0;
        ab.manager.Calculate_ProvTax(ab.fed);
        QCOMPARE(form.fld_14510.m_value, line25 + 1.0);
        QCOMPARE(form.fld_14540.m_value, 0.0);
        QCOMPARE(ab.t3.fld_prov_tax.m_value, 0.0);
    }

    // Form T184's Alberta tax payable is line 25.
    void capitalGainsRefundTakesLine25()
    {
        AlbertaReturn ab(false, 100000.0, 1000.0);
        TaxData_T184 t184;
        ab.fed.pT184 = &t184;
        ab.calculate();
        // Rules out a match between two zeros in the comparison that follows.
        QVERIFY(ab.form->fld_14540.m_value > 0.0);
        QCOMPARE(t184.fld_ABTaxPayable.m_value, ab.form->fld_14540.m_value);
        QVERIFY(t184.fld_ABTaxPayable.m_setByRecalc);
    }

    // Tax of 10000 x 15% = 1500, less the carryover at 35% (350), leaves 1150; the additional tax
    // of 400 is then added after the credits, giving 1550.
    void minimumTaxLines()
    {
        AlbertaReturn ab(false, 10000.0);
        ab.sch11.fld_11130.m_value = 1000.0;
        ab.sch12.fld_ab_amt.m_value = 400.0;
        ab.fed.pSch11 = &ab.sch11;
        ab.fed.pSch12 = &ab.sch12;
        ab.calculate();
        QCOMPARE(ab.form->fld_14416.m_value, 350.0);
        QCOMPARE(ab.form->fld_AfterSubTotalCredit.m_value, 1150.0);
        QCOMPARE(ab.form->fld_14402.m_value, 400.0);
        QCOMPARE(ab.form->fld_14405.m_value, 1550.0);
        QCOMPARE(ab.t3.fld_prov_tax.m_value, 1550.0);
    }

    // A SIFT trust (trust code 338) is taxed on the SIFT charts' provincial taxable income.
    void siftTrustTakesChart3Income_data()
    {
        // Both conditions are needed: the code without the charts, or the charts without the code,
        // leaves the ordinary taxable income of 100000 in place.
        QTest::addColumn<bool>("code338");
        QTest::addColumn<bool>("siftForm");
        QTest::addColumn<double>("line1");
        QTest::newRow("338 with the SIFT charts") << true << true << 30000.0;
        QTest::newRow("338 without them") << true << false << 100000.0;
        QTest::newRow("SIFT charts without 338") << false << true << 100000.0;
    }
    void siftTrustTakesChart3Income()
    {
        QFETCH(bool, code338);
        QFETCH(bool, siftForm);
        QFETCH(double, line1);
        AlbertaReturn ab(false, 100000.0);
        ab.t3.m_trustCode338Seen = code338;
        ab.sift.fld_58.m_value = 30000.0;
        if (siftForm)
            ab.fed.pSIFT = &ab.sift;
        ab.calculate();
        QCOMPARE(ab.form->fld_taxinc.m_value, line1);
        QCOMPARE(ab.form->fld_line9.m_value, line1 * 0.15);
    }

    void pageBindsEveryLineOnce()
    {
        BoundPages<TaxData_AB_Tax> ab;
        QCOMPARE(ab.pages.size(), 1);
        BaseTaxPage &page = *ab.pages[0];
        QCOMPARE(page.getTitle(), QStringLiteral("Page 1"));
        // qt_metacast returns null for a class outside the meta-object chain, so this shows that
        // the page is a BaseTaxPage to Qt's casts as well as to C++.
        QCOMPARE(static_cast<void *>(page.qt_metacast("BaseTaxPage")), static_cast<void *>(&page));
        QCOMPARE(amountBoxStates(page), QStringLiteral("44 read-only; editable fld_14412 fld_14401 fld_14404 fld_14402 "
                                                       "fld_14510; disabled fld_SubTotalCredit_1"));
        // The 49 equals the 44 read-only and 5 editable boxes listed above.
        QCOMPARE(bindingCounts(page), (QVector<int>{49, 1, 0, 0, 0}));
        QCOMPARE(displayBoxes(page), QStringList{QStringLiteral("fld_SubTotalCredit_1=fld_SubTotalCredit")});
        ab.form.fld_SubTotalCredit.m_value = 666.5;
        ab.refresh();
        QCOMPARE(ab.widget(0, "fld_SubTotalCredit_1")->getDouble(), 666.5);
        // The second subtotal box only displays: text put into it must not reach the form when the
        // page writes its data back, so 666.5 stays.
        ab.widget(0, "fld_SubTotalCredit_1")->setText("1");
        page.PutDataToDoc();
        QCOMPARE(ab.form.fld_SubTotalCredit.m_value, 666.5);

        QCOMPARE(badgeTexts(page), (QStringList{"14412", "14414=", "14401", "14404+", "14418+", "14415+", "14416+",
                                                "14402+", "14405=", "14510-", "14540="}));
        checkChartFollowsBrackets(page, TaxData_AB_Tax::m_taxStairs, 0);
        const QStringList texts = labelTexts(page);
        QVERIFY(texts.contains(QStringLiteral("Line 2 minus line 3 (cannot be negative) ")));
        QVERIFY(texts.contains(QStringLiteral("Enter the amount from line 25 on line 82 of the return.")));

        checkLayoutOnNamedPage<TaxForm_AB_Tax_tab1>(QStringLiteral("TaxForm_AB_Tax_tab1"), texts);
    }

    void typedRecoveryTaxIsKept()
    {
        AlbertaReturn ab(false, 100000.0);
        QList<BaseTaxPage *> pages;
        ab.form->getUIPages(pages, nullptr);
        pages[0]->syncData();
        QSignalSpy asked(pages[0], &BaseTaxPage::signalCalc);
        auto box = [&](char const *name) { return pages[0]->findChild<DoubleLineEdit *>(name); };
        typeInto(box("fld_14404"), QStringLiteral("250"));
        QCOMPARE(ab.form->fld_14404.m_value, 250.0);
        QCOMPARE(asked.count(), 1);
        // Unlike the recovery tax, this line is filled by the recalculation. The typed 9 gives way
        // to the return's donations, here 0, and the box, editable on a fresh form, turns
        // read-only.
        typeInto(box("fld_14412"), QStringLiteral("9"));
        ab.calculate();
        // The boxes keep their old text until the page reads the form again.
        pages[0]->GetDataFromDoc();
        // 15% of 100000 is 15000, plus the typed 250.
        QCOMPARE(ab.form->fld_after_14404.m_value, 15250.0);
        QCOMPARE(box("fld_14412")->getDouble(), 0.0);
        QVERIFY(box("fld_14412")->isReadOnly());
        QVERIFY(!box("fld_14404")->isReadOnly());
        // The test owns the pages and deletes them while the form they are bound to still exists.
        qDeleteAll(pages);
    }
};

// The pages are widgets and need a full application object, so the guiless main would not do.
QTEST_MAIN(TestProvAb)
#include "tst_prov_ab.moc"
