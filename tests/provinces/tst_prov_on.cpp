// The Ontario plug-in: its manager, form T3ON's fields and lines, its calculation through the
// manager's passes, and its two pages.
#include "ONTaxManager.h"
#include "TaxData_ON_Tax.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"
#include "../support/ProvincialChecks.h"

#include "TaxForm_ON_Tax_tab1.h"
#include "TaxForm_ON_Tax_tab2.h"

#include "NetfileLineMap.h"
#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch8/TaxData_Sch8.h"
#include "t184/TaxData_T184.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QSignalSpy>
#include <QTest>

#include <set>

// Calculates Ontario returns through ONTaxManager and compares the fields of TaxData_ON_Tax, the
// return and the attached schedules with fixed amounts. Most of the work goes through
// OntarioReturn, which owns the manager, the form and the federal forms: a test sets inputs,
// attaches further schedules to fed, and only then calls calculate(). Chart 2 and the filing are
// also tested on a bare form without a manager. The page slots check two pages bound to one form,
// including what happens when a typed amount meets a recalculation.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// Index in m_vecFields at which pagesBindEveryLineOnce starts to look for a bound box; the entries
// before it are skipped.
constexpr size_t kTrustFields = 5;

// A trust return in Ontario with the federal forms the manager reads, and the manager with its
// form.
struct OntarioReturn {
    // Has to be declared before form, whose initializer already calls NewFormData on it; members
    // are initialized in the order of their declaration.
    ONTaxManager manager;
    TaxData_T3Ret t3;
    TaxData_Sch11A sch11a;
    TaxData_Sch8 sch8;
    TaxData_Sch11 sch11;
    TaxData_Sch12 sch12;
    std::unique_ptr<TaxData_ON_Tax> form{static_cast<TaxData_ON_Tax *>(manager.NewFormData(FORM_ON_TAX, true))};
    // Holds plain pointers to the members above. The constructor attaches only the return and
    // Schedule 11A, so a test that needs Schedule 8, 11 or 12 or form T184 sets the pointer itself
    // before calculate().
    StruT3FedDataCluster fed;

    OntarioReturn(bool greOrQdt, double taxableIncome, double donations = 0.0)
    {
        t3.fld_trust_iprov.m_value = PROV_ON;
        t3.fld_taxinc.m_value = taxableIncome;
        form->m_isGREorQDT = greOrQdt;
        sch11a.fld_11125.m_value = donations;
        // The part of the donations beyond $200, and zero up to and including 200: donations of
        // 1,200 give 1,000 here.
        sch11a.fld_after_200orless.m_value = donations > 200.0 ? donations - 200.0 : 0.0;
        fed.pT3Ret = &t3;
        fed.pSch11A = &sch11a;
    }
    // The form came from the manager and goes back to it. release() empties the unique_ptr first,
    // so the form is not deleted a second time when the members are destroyed.
    ~OntarioReturn() { manager.FreeFormData(FORM_ON_TAX, form.release(), true); }

    // One round is enough for the tests here. minimumTaxCarryoverAndForeignCredit also calls the
    // passes one by one, to set an amount between two of them.
    void calculate(int rounds = 1) { runProvincialPasses(manager, fed, rounds); }
};

// The layout set up on a plain widget that has a name: the name is kept, the title is the layout's
// class, and translating again changes no label text.
template <class Page>
void checkLayoutAlone(QString const &className)
{
    // A failing QCOMPARE leaves only this function, so the caller still goes on to the next
    // layout. The name is set before setUpLayout because the layout must keep a name it finds,
    // while it does set the title.
    QWidget page;
    page.setObjectName(QStringLiteral("given"));
    const auto layout = Page::setUpLayout(&page);
    QCOMPARE(page.objectName(), QStringLiteral("given"));
    QCOMPARE(page.windowTitle(), className);
    QCOMPARE(page.size(), QSize(735, 630));
    const QStringList texts = labelTexts(page);
    Page::translateLayout(layout.get(), &page);
    QCOMPARE(labelTexts(page), texts);
}

} // namespace

class TestProvOn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void managerRemembersItsForm() { checkManagerRemembersItsForm<ONTaxManager, TaxData_ON_Tax>(FORM_BC_TAX); }

    void managerActsOnlyForOntario() { checkManagerActsOnlyForItsProvince<ONTaxManager, TaxData_ON_Tax>(PROV_BC); }

    void fieldsFollowTheForm() { checkProvincialFormFields<TaxData_ON_Tax>(QStringLiteral("on_tax_fields.txt"), 5); }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_ON_Tax>(); }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        // Donations are filed in whole dollars with halves rounded away from zero: 0.50 becomes 1
        // and -0.50 becomes -1, while 0.40 rounds to zero and files no line.
        QTest::newRow("donations 0.40") << "fld_13412" << 0.40 << "";
        QTest::newRow("donations 0.50") << "fld_13412" << 0.50 << "13412=1";
        QTest::newRow("donations -0.50") << "fld_13412" << -0.50 << "13412=-1";
        QTest::newRow("donations 1234.49") << "fld_13412" << 1234.49 << "13412=1234";
        QTest::newRow("credit 10.1") << "fld_13414" << 10.1 << "13414=10.10";
        // The nearest double to 2.675 lies slightly below it, so plain formatting with two
        // decimals would give 2.67. The filed amount has to be 2.68, and its negative -2.68.
        QTest::newRow("credit 2.675") << "fld_13414" << 2.675 << "13414=2.68";
        QTest::newRow("credit -2.675") << "fld_13414" << -2.675 << "13414=-2.68";
        // This row and the next enclose the limit for amounts in cents: 0.009 itself files
        // nothing, and the slightly larger 0.0091 is filed, rounded to 0.01.
        QTest::newRow("credit 0.009") << "fld_13414" << 0.009 << "";
        QTest::newRow("credit 0.0091") << "fld_13414" << 0.0091 << "13414=0.01";
        QTest::newRow("carryover 11130 never") << "fld_11130" << 50.0 << "";
        QTest::newRow("line 24 never") << "fld_13405" << 50.0 << "";
        QTest::newRow("line 34 never") << "fld_13460" << 50.0 << "";
        QTest::newRow("recovery tax") << "fld_13404" << 12.5 << "13404=12.50";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_ON_Tax>(field, amount, expected);
    }

    void netfileReplacesAnExistingLine()
    {
        TaxData_ON_Tax form;
        form.fld_13402.m_value = 40.0;
        NetfileGenObjParamStruct param;
        // A line already present under the same code must be overwritten, not kept or doubled. The
        // other fields are zero and file nothing, so 13402 is the only line left to compare.
        param.lines["13402"] = CString("99.00");
        form.WriteNetfile(1, &param);
        QCOMPARE(netfileLinesText(param.lines), QStringLiteral("13402=40.00"));
    }

    void step1_data()
    {
        addStep1Columns();
        // 52,886 at 5.05% is 2,670.743, and the threshold itself still belongs to the first
        // column. The chart shows cents, while fld_13401 keeps the fraction.
        QTest::newRow("GRE at the first threshold") << true << 52886.0 << 1 << 52886.0 << 2670.74 << 2670.74 << 2670.743;
        // The second column starts from the printed 2,670.74, so one cent at 9.15% gives
        // 2,670.740915, slightly less than at the threshold. The expected amount records this
        // small step down.
        QTest::newRow("GRE a cent above") << true << 52886.01 << 2 << 0.01 << 0.0 << 2670.74 << 2670.740915;
        QTest::newRow("GRE 150000") << true << 150000.0 << 3 << 44225.0 << 4935.51 << 12445.60 << 12445.6;
        QTest::newRow("GRE 300000") << true << 300000.0 << 5 << 80000.0 << 10528.0 << 31485.60 << 31485.6;
        // Even without income a graduated rate estate is placed in column 1, unlike the other
        // trust below, which uses no column.
        QTest::newRow("GRE nothing") << true << 0.0 << 1 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("other trust 100000") << false << 100000.0 << 0 << 0.0 << 0.0 << 0.0 << 20530.0;
    }
    void step1() { checkStep1Row(&TaxData_ON_Tax::fld_13401); }

    void donationsCredit_data()
    {
        QTest::addColumn<bool>("greOrQdt");
        QTest::addColumn<double>("donations");
        QTest::addColumn<double>("first200");
        QTest::addColumn<double>("line10");
        QTest::addColumn<double>("line11");
        QTest::addColumn<double>("line12");
        QTest::newRow("100") << true << 100.0 << 100.0 << 5.05 << 0.0 << 0.0;
        QTest::newRow("exactly 200") << true << 200.0 << 200.0 << 10.10 << 0.0 << 0.0;
        QTest::newRow("GRE, 1000 beyond $200") << true << 1200.0 << 200.0 << 10.10 << 111.60 << 0.0;
        QTest::newRow("other trust, 1000 beyond $200") << false << 1200.0 << 200.0 << 10.10 << 0.0 << 174.10;
    }
    void donationsCredit()
    {
        QFETCH(bool, greOrQdt);
        QFETCH(double, donations);
        QFETCH(double, first200);
        QFETCH(double, line10);
        QFETCH(double, line11);
        QFETCH(double, line12);
        OntarioReturn on(greOrQdt, 100000.0, donations);
        on.calculate();
        QCOMPARE(on.form->fld_First200.m_value, first200);
        QCOMPARE(on.form->fld_Line10.m_value, line10);
        QCOMPARE(on.form->fld_Line11.m_value, line11);
        QCOMPARE(on.form->fld_Line12.m_value, line12);
        QCOMPARE(on.form->fld_13414.m_value, line10 + line11 + line12);
    }

    // Line 23 is the lesser of lines 21 and 22, line 21 on a tie.
    void minimumTaxCarryoverIsTheLesser()
    {
        OntarioReturn on(false, 0.0);
        on.form->fld_13404.m_value = 246.30;
        on.sch11.fld_11130.m_value = 1000.0;
        on.fed.pSch11 = &on.sch11;
        on.calculate();
        QCOMPARE(on.form->fld_line21.m_value, 246.30);
        QCOMPARE(on.form->fld_13419.m_value, 246.30);
        QCOMPARE(on.form->fld_13416.m_value, 246.30);
        QCOMPARE(on.form->fld_13405.m_value, 0.0);
        on.form->fld_13404.m_value = 100.0;
        on.calculate();
        QCOMPARE(on.form->fld_13416.m_value, 100.0);
    }

    void graduatedRateEstateWithDonations()
    {
        OntarioReturn on(true, 150000.0, 1000.0);
        on.calculate();
        TaxData_ON_Tax &form = *on.form;
        QCOMPARE(form.fld_13412.m_value, 1000.0);
        // 200 at 5.05% and 800 at 11.16% make the credit of 99.38, which takes 12,445.60 down to
        // 12,346.22.
        QCOMPARE(form.fld_Line10.m_value, 10.10);
        QCOMPARE(form.fld_Line11.m_value, 89.28);
        QCOMPARE(form.fld_13414.m_value, 99.38);
        QCOMPARE(form.fld_after_DntnTC.m_value, 12346.22);
        QCOMPARE(form.fld_line25.m_value, 1327.24);
        QCOMPARE(form.fld_b4_13410.m_value, 1814.12);
        // The sum of the two amounts above, 1,327.24 and 1,814.12. It raises the tax: 12,346.22
        // plus 3,141.36 is 15,487.58.
        QCOMPARE(form.fld_13410.m_value, 3141.36);
        QCOMPARE(form.fld_after_13410.m_value, 15487.58);
        QCOMPARE(on.fed.dProvTaxB4FFT, 15487.58);
        QCOMPARE(form.fld_13460.m_value, 15487.58);
        QCOMPARE(on.t3.fld_prov_tax.m_value, 15487.58);
        QCOMPARE(formNetfileLines(form),
                 QStringLiteral("13401=12445.60 13410=3141.36 13412=1000 13414=99.38"));
        // Every line the calculation wrote is the recalculation's; the recovery tax is typed.
        QVERIFY(form.fld_13412.m_setByRecalc && form.fld_13401.m_setByRecalc && form.fld_line29.m_setByRecalc
                && form.fld_13402.m_setByRecalc && form.fld_13430.m_setByRecalc && form.fld_2_3.m_setByRecalc);
        QVERIFY(!form.fld_13404.m_setByRecalc);
    }

    void dividendCreditAndRecoveryTax()
    {
        OntarioReturn on(true, 100000.0, 1000.0);
        on.sch8.fld_EgblDivGrossedup.m_value = 1000.0;
        on.sch8.fld_NonEgblDivGrossedup.m_value = 500.0;
        on.fed.pSch8 = &on.sch8;
        on.calculate();
        TaxData_ON_Tax &form = *on.form;
        QCOMPARE(form.fld_13418.m_value, 363.16);
        QCOMPARE(form.fld_13415.m_value, 114.48);
        QCOMPARE(form.fld_DivCredit.m_value, 477.64);
        QCOMPARE(form.fld_after_13410.m_value, 7116.75);
        QCOMPARE(form.fld_line29.m_value, 477.64);
        QCOMPARE(form.fld_13460.m_value, 6639.11);
        QCOMPARE(on.t3.fld_prov_tax.m_value, 6639.11);

        // The recovery tax typed on line 15 adds to line 16.
        const double line16 = form.fld_after_13404.m_value;
        form.fld_13404.m_value = 500.0;
        on.calculate();
        QCOMPARE(form.fld_after_13404.m_value, line16 + 500.0);
    }

    // Form T184's Ontario tax payable is line 24 less the dividend tax credit of line 29.
    void capitalGainsRefundTakesTheTaxPayable()
    {
        OntarioReturn on(true, 100000.0, 1000.0);
        on.sch8.fld_EgblDivGrossedup.m_value = 1000.0;
        on.sch8.fld_NonEgblDivGrossedup.m_value = 500.0;
        on.fed.pSch8 = &on.sch8;
        TaxData_T184 t184;
        // A starting amount that the calculation could not produce by chance, so the test fails if
        // the manager leaves the field alone.
        t184.fld_ONTaxPayable.m_value = 1.0;
        on.fed.pT184 = &t184;
        on.calculate();
        QCOMPARE(on.form->fld_line29.m_value, 477.64);
        QVERIFY(on.form->fld_13405.m_value > on.form->fld_line29.m_value);
        QCOMPARE(t184.fld_ONTaxPayable.m_value, on.form->fld_13405.m_value - 477.64);
        QVERIFY(t184.fld_ONTaxPayable.m_setByRecalc);
    }

    void minimumTaxCarryoverAndForeignCredit()
    {
        OntarioReturn on(false, 100000.0);
        on.sch11.fld_11130.m_value = 1000.0;
        on.fed.pSch11 = &on.sch11;
        on.calculate();
        TaxData_ON_Tax &form = *on.form;
        QCOMPARE(form.fld_13419.m_value, 246.30);
        QCOMPARE(form.fld_13416.m_value, 246.30);
        // The flat 20.53% of 100,000 is 20,530, and the carryover credit of 246.30 is smaller than
        // that, so it counts in full and leaves 20,283.70.
        QCOMPARE(form.fld_13405.m_value, 20530.0 - 246.30);

        // The credit of every foreign tax credit form; more credit than tax leaves no tax.
        on.manager.CalculateBefore_FedTax(on.fed);
        on.manager.Calculate_ProvB4FFT(on.fed);
        // Set between the passes, after the tax before the foreign tax credit is known and before
        // the last pass uses the credit.
        on.fed.dProvForeignTaxCredit = 30000.0;
        // Still holds the tax of the first calculate(), so it is cleared to keep that amount out
        // of the last pass and the final check.
        on.t3.fld_prov_tax.m_value = 0.0;
        on.manager.Calculate_ProvTax(on.fed);
        QCOMPARE(form.fld_13430.m_value, 30000.0);
        QCOMPARE(form.fld_13460.m_value, 0.0);
        QCOMPARE(on.t3.fld_prov_tax.m_value, 0.0);
    }

    void chart2_data()
    {
        QTest::addColumn<bool>("greOrQdt");
        QTest::addColumn<double>("line24");
        QTest::addColumn<double>("line27");
        QTest::addColumn<double>("line39");
        QTest::addColumn<double>("line47");
        QTest::addColumn<double>("line48");
        QTest::newRow("GRE, line 24 5000") << true << 5000.0 << 0.0 << 0.0 << 55.04 << 1040.24;
        QTest::newRow("GRE, line 24 10000") << true << 10000.0 << 1827.48 << 0.0 << 551.71 << 1536.91;
        QTest::newRow("other trust") << false << 10000.0 << 0.0 << 551.71 << 0.0 << 1536.91;
    }
    void chart2()
    {
        QFETCH(bool, greOrQdt);
        QFETCH(double, line24);
        QFETCH(double, line27);
        QFETCH(double, line39);
        QFETCH(double, line47);
        QFETCH(double, line48);
        // A bare form is enough, as Chart 2 works on its own fields alone; the two lines and the
        // Schedule 12 amount that the manager would otherwise supply are set by hand.
        TaxData_ON_Tax form;
        form.m_isGREorQDT = greOrQdt;
        form.fld_13405.m_value = line24;
        form.fld_13410.m_value = line27;
        form.fld_Line48Sch12.m_value = 4000.0;
        form.CalculateChart2(true);
        QCOMPARE(form.fld_BasicAddTax.m_value, 985.20);
        QCOMPARE(form.fld_SurAddTax.m_value, line39);
        QCOMPARE(form.fld_Line47.m_value, line47);
        QCOMPARE(form.fld_Line48.m_value, line48);

        // With false the chart is emptied, its input from Schedule 12 included, so amounts of an
        // earlier calculation do not stay behind.
        form.CalculateChart2(false);
        QCOMPARE(form.fld_Line48Sch12.m_value, 0.0);
        QCOMPARE(form.fld_BasicAddTax.m_value, 0.0);
        QCOMPARE(form.fld_Line48.m_value, 0.0);
    }

    // Schedule 12's line 66 reaches Chart 2 through the manager, and Schedule 12 shows line 31 of
    // the same round.
    void minimumTaxReachesSchedule12()
    {
        // Line 24 of 10000 from the recovery tax alone.
        OntarioReturn on(true, 0.0);
        on.form->fld_13404.m_value = 10000.0;
        on.sch12.fld_AmtMoreFedTax.m_value = 4000.0;
        on.fed.pSch12 = &on.sch12;
        // A precondition of the test: without it Chart 2 would have no reason to be filled, and
        // the failure would point to the wrong place.
        QVERIFY(on.sch12.isSubjectMinimumTax());
        on.calculate();
        TaxData_ON_Tax &form = *on.form;
        QCOMPARE(form.fld_13405.m_value, 10000.0);
        QCOMPARE(form.fld_13410.m_value, 1827.48);
        QCOMPARE(form.fld_Line48Sch12.m_value, 4000.0);
        QCOMPARE(form.fld_Line48.m_value, 1536.91);
        QCOMPARE(form.fld_13402.m_value, 1536.91);
        QCOMPARE(on.sch12.fld_on_amt.m_value, 1536.91);
        QCOMPARE(form.fld_after_13402.m_value, form.fld_line30.m_value + 1536.91);
        QCOMPARE(on.t3.fld_prov_tax.m_value, form.fld_13460.m_value);
    }

    // The two pages as the layouts leave them, and what they bind: the 74 fields once each, and
    // line 27 shown again beside its badge.
    void pagesBindEveryLineOnce()
    {
        BoundPages<TaxData_ON_Tax> on;
        QCOMPARE(on.pages.size(), 2);
        QCOMPARE(on.pages[0]->getTitle(), QStringLiteral("Page 1"));
        QCOMPARE(on.pages[1]->getTitle(), QStringLiteral("Page 2"));
        // 45 read-only and four editable boxes make the 49 bound ones here, and 23 and two make 25
        // on the second page, 74 in all. The disabled box is counted separately as a display box.
        QCOMPARE(amountBoxStates(*on.pages[0]),
                 QStringLiteral("45 read-only; editable fld_13412 fld_13401 fld_13404 fld_line29; disabled fld_13410_1"));
        QCOMPARE(amountBoxStates(*on.pages[1]), QStringLiteral("23 read-only; editable fld_13402 fld_13430; disabled "));
        QCOMPARE(bindingCounts(*on.pages[0]), (QVector<int>{49, 1, 0, 0, 0}));
        QCOMPARE(bindingCounts(*on.pages[1]), (QVector<int>{25, 0, 0, 0, 0}));
        QCOMPARE(displayBoxes(*on.pages[0]), QStringList{QStringLiteral("fld_13410_1=fld_13410")});

        // A multiset keeps duplicates, so a field bound to two boxes shows up as a count of 2; a
        // plain set would hide it.
        std::multiset<CField const *> bound;
        for (BaseTaxPage *page : on.pages) {
            for (auto const &binding : page->m_floatEditToField)
                bound.insert(binding.second);
        }
        QCOMPARE(bound.size(), size_t(74));
        for (size_t i = kTrustFields; i < on.form.m_vecFields.size(); ++i)
            QVERIFY2(bound.count(on.form.m_vecFields[i]) == 1, on.form.m_vecFields[i]->m_name.c_str());

        // Line 27's second box follows the field after every load and is never written back.
        on.form.fld_13410.m_value = 1234.5;
        on.refresh();
        QCOMPARE(on.widget(0, "fld_13410_1")->text(), on.widget(0, "fld_13410")->text());
        // The two boxes of one field now disagree, 99 against 1,234.50. The field must take its
        // amount from the bound box and ignore the copy.
        on.widget(0, "fld_13410_1")->setText("99");
        on.widget(0, "fld_13410")->setText("1234.50");
        on.pages[0]->PutDataToDoc();
        QCOMPARE(on.form.fld_13410.m_value, 1234.5);
    }

    void pageTextsFollowTheForm()
    {
        BoundPages<TaxData_ON_Tax> on;
        QCOMPARE(badgeTexts(*on.pages[0]), (QStringList{"13412", "13414 =", "13401", "13404 +", "13419", "13416 -",
                                                       "13405 =", "13410+"}));
        QCOMPARE(badgeTexts(*on.pages[1]), (QStringList{"13402+", "13430-", "13460=", "13418", "13415+"}));
        checkChartFollowsBrackets(*on.pages[0], TaxData_ON_Tax::m_taxStairs);
        const QStringList page1 = labelTexts(*on.pages[0]);
        QVERIFY(page1.contains(QStringLiteral("Line 2 minus line 3 (cannot be negative) ")));
        QVERIFY(page1.contains(QStringLiteral("X 20.53%")));
        const QStringList page2 = labelTexts(*on.pages[1]);
        QVERIFY(page2.contains(QStringLiteral("Enter the amount from line 34 on line 82 of the return.")));
        // filter() finds texts that contain the phrase, and exactly one may do so. The quotation
        // marks on the page are the curly ones, so straight quotes would not match.
        QVERIFY(page2.filter(QStringLiteral("enter \u201c0\u201d on line 47")).size() == 1);
    }

    // The layouts as a designer page: a name given before is kept, the title is the class's, and
    // translating again changes no text.
    void layoutsKeepANameAndTranslateAgain()
    {
        checkLayoutAlone<TaxForm_ON_Tax_tab1>(QStringLiteral("TaxForm_ON_Tax_tab1"));
        checkLayoutAlone<TaxForm_ON_Tax_tab2>(QStringLiteral("TaxForm_ON_Tax_tab2"));
    }

    // Typing on the pages of the return's Ontario form: the recovery tax is kept and raises line
    // 16; what the recalculation copies in shows its source again, read-only.
    void typedLinesAndTheRecalculation()
    {
        OntarioReturn on(false, 100000.0, 1000.0);
        QList<BaseTaxPage *> pages;
        // The pages get no parent widget, so this test owns them and deletes them at the end,
        // while the form they are bound to still exists.
        on.form->getUIPages(pages, nullptr);
        for (BaseTaxPage *page : pages)
            page->syncData();
        // Only the first page is watched, and box below also searches only there; both would miss
        // a line on the second page.
        QSignalSpy asked(pages[0], &BaseTaxPage::signalCalc);
        auto box = [&](char const *name) { return pages[0]->findChild<DoubleLineEdit *>(name); };

        on.calculate();
        const double line16 = on.form->fld_after_13404.m_value;
        typeInto(box("fld_13404"), QStringLiteral("500"));
        QCOMPARE(on.form->fld_13404.m_value, 500.0);
        QCOMPARE(asked.count(), 1);
        pages[0]->syncData();
        // The amount is the same as before, yet typing it after syncData() asks for a
        // recalculation again.
        typeInto(box("fld_13404"), QStringLiteral("500"));
        QCOMPARE(asked.count(), 2);

        typeInto(box("fld_13412"), QStringLiteral("7"));
        QCOMPARE(on.form->fld_13412.m_value, 7.0);
        on.calculate();
        for (BaseTaxPage *page : pages)
            page->GetDataFromDoc();
        QCOMPARE(on.form->fld_after_13404.m_value, line16 + 500.0);
        QCOMPARE(on.form->fld_13412.m_value, 1000.0);
        QCOMPARE(box("fld_13412")->getDouble(), 1000.0);
        QVERIFY(box("fld_13412")->isReadOnly());
        QVERIFY(!box("fld_13404")->isReadOnly());
        QCOMPARE(box("fld_13404")->getDouble(), 500.0);
        qDeleteAll(pages);
    }
};

// The page slots create widgets, which need a QApplication; QTEST_MAIN creates one when the test
// is built with Qt Widgets.
QTEST_MAIN(TestProvOn)
#include "tst_prov_on.moc"
