// The Nova Scotia plug-in: its manager, form T3NS's fields and lines, its calculation through the
// manager's passes, and its page.
#include "NSTaxManager.h"
#include "TaxData_NS_Tax.h"

#include "../support/AtlanticChecks.h"
#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include "TaxForm_NS_Tax_tab1.h"

#include <QTest>

// Calculates Nova Scotia returns through NSTaxManager and compares the fields of TaxData_NS_Tax
// with fixed amounts. Many slots only name the types and pass expected values to shared check
// templates; the data-driven ones take their rows from the slot of the same name ending in _data.
// The slots that need more build a NovaScotiaReturn, set its typed fields and schedules first,
// then call calculate() and read both the form and the return. The page slots compare boxes,
// bindings and label texts with the same form class and its rate constants.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

using NovaScotiaReturn = ProvincialReturn<NSTaxManager, TaxData_NS_Tax>;

// A rate as the page's text on a line of Steps 2 and 3 shows it: "X 11.50% =".
QString rateText(double rate, int decimals)
{
    // The result has to match a whole label, spaces and closing equals sign included, because
    // pageBindsEveryLineOnce looks it up with QStringList::contains, which compares entire
    // strings.
    return QStringLiteral("X %1 =").arg(chartRateText(rate, decimals));
}

} // namespace

class TestProvNs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test runs this slot once before the first test, so both pointer types are known by
        // name to the meta-type system before a signal carrying them is recorded or queued.
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void managerRemembersItsForm() { checkManagerRemembersItsForm<NSTaxManager, TaxData_NS_Tax>(FORM_NL_TAX); }

    // A Nova Scotia form in a New Brunswick return adds nothing and is named before the filing.
    void managerActsOnlyForNovaScotia() { checkManagerActsOnlyForItsProvince<NSTaxManager, TaxData_NS_Tax>(PROV_NB); }

    void fieldsFollowTheForm() { checkProvincialFormFields<TaxData_NS_Tax>(QStringLiteral("ns_tax_fields.txt"), 5); }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_NS_Tax>(); }

    // With every line filled, the form files exactly its eleven lines.
    void netfileKeysAreTheFormsLines()
    {
        // The totals 13205 and 13260 are missing although every field is filled, because the form
        // shows them without filing them. The comparison depends on order, so a new filed line
        // goes in at its place by code.
        QCOMPARE(netfileCodesOfAFilledForm<TaxData_NS_Tax>(),
                 (QStringList{"13201", "13202", "13204", "13212", "13214", "13215", "13216", "13218", "13230", "13240",
                              "13241"}));
    }

    void netfileLines_data()
    {
        // Donations and contributions are filed in whole dollars, taxes and credits in cents, and
        // a half rounds up: 1234.5 becomes 1235 and 1234.565 becomes 1234.57, though a double
        // cannot hold 1234.565 exactly. An empty expected text means that no line is filed at all,
        // as for donations of 0.49 or a credit of 0.009.
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("donations 0.4") << "fld_13212" << 0.4 << "";
        QTest::newRow("donations 0.49") << "fld_13212" << 0.49 << "";
        QTest::newRow("donations 0.5") << "fld_13212" << 0.5 << "13212=1";
        QTest::newRow("donations 1234.5") << "fld_13212" << 1234.5 << "13212=1235";
        QTest::newRow("tax 2681.5653") << "fld_13201" << 2681.5653 << "13201=2681.57";
        QTest::newRow("tax 13775.485") << "fld_13201" << 13775.485 << "13201=13775.49";
        QTest::newRow("credit 1234.565") << "fld_13214" << 1234.565 << "13214=1234.57";
        QTest::newRow("credit 12.5") << "fld_13218" << 12.5 << "13218=12.50";
        QTest::newRow("credit 0.009") << "fld_13215" << 0.009 << "";
        QTest::newRow("credit 0.01") << "fld_13216" << 0.01 << "13216=0.01";
        QTest::newRow("contributions 1000") << "fld_13241" << 1000.0 << "13241=1000";
        QTest::newRow("political credit 750") << "fld_13240" << 750.0 << "13240=750.00";
        // An amount of 50 is far above the rounding limits, so an empty result here can only come
        // from the line being left out.
        QTest::newRow("line 23 never") << "fld_13205" << 50.0 << "";
        QTest::newRow("line 28 never") << "fld_13260" << 50.0 << "";
        QTest::newRow("carryover 11130 never") << "fld_11130" << 50.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_NS_Tax>(field, amount, expected);
    }

    void step1_data()
    {
        addStep1Columns();
        QTest::newRow("GRE 200000") << true << 200000.0 << 5 << 45350.0 << 9523.50 << 32862.73 << 32862.73;
        QTest::newRow("GRE at the first threshold")
            << true << 30507.0 << 1 << 30507.0 << 2681.57 << 2681.57 << 2681.5653;
        // Column 2 starts from the printed 2,681.57 and not from the exact 2,681.5653, so one
        // dollar at 14.95% gives 2,681.7195 and not 2,681.7148.
        QTest::newRow("GRE a dollar above") << true << 30508.0 << 2 << 1.0 << 0.15 << 2681.72 << 2681.7195;
        QTest::newRow("GRE 100000") << true << 100000.0 << 4 << 4117.0 << 720.48 << 13775.49 << 13775.485;
        // A trust outside the graduated rates uses no chart column, hence the zeros, and pays 21%
        // on everything.
        QTest::newRow("other trust 50000") << false << 50000.0 << 0 << 0.0 << 0.0 << 0.0 << 10500.0;
    }
    void step1() { checkStep1Row(&TaxData_NS_Tax::fld_13201); }

    void donationsCredit_data()
    {
        addDonationsCreditColumns();
        // The first $200 earn 8.79% and the rest 21%, so 1,000 gives 17.58 plus 168.00 on 800,
        // together 185.58.
        QTest::newRow("none") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("exactly 200") << 200.0 << 17.58 << 0.0 << 0.0 << 17.58;
        QTest::newRow("1000") << 1000.0 << 17.58 << 800.0 << 168.0 << 185.58;
    }
    void donationsCredit() { checkDonationsCreditRow<NSTaxManager, TaxData_NS_Tax>(); }

    void politicalContributionsCredit_data()
    {
        QTest::addColumn<double>("contributions");
        QTest::addColumn<double>("credit");
        QTest::newRow("800") << 800.0 << 600.0;
        QTest::newRow("1000, the most") << 1000.0 << 750.0;
        QTest::newRow("1500, capped") << 1500.0 << 750.0;
    }
    void politicalContributionsCredit()
    {
        QFETCH(double, contributions);
        QFETCH(double, credit);
        // With no donations and no schedules the flat tax on 50,000 is 10,500, so fld_13260 is
        // simply that less the political credit: 9,900 for contributions of 800.
        NovaScotiaReturn ns(false, 50000.0);
        ns.form->fld_13241.m_value = contributions;
        ns.calculate();
        QCOMPARE(ns.form->fld_13240.m_value, credit);
        QCOMPARE(ns.form->fld_after_13240.m_value, credit);
        QCOMPARE(ns.form->fld_13260.m_value, 10500.0 - credit);
        // The cap applies to the credit only: contributions of 1,500 stay 1,500. They also stay
        // marked as typed, while the credit is marked as written by the recalculation.
        QCOMPARE(ns.form->fld_13241.m_value, contributions);
        QVERIFY(!ns.form->fld_13241.m_setByRecalc && ns.form->fld_13240.m_setByRecalc);
    }

    // Donations of 1000, gross-ups of 1000 and 500 on 100,000 of taxable income.
    void taxThroughTheManager_data()
    {
        addTaxThroughTheManagerColumns();
        // 13,055.01 and 17.5% of the 4,117 above 95,883.
        QTest::newRow("GRE") << true << 13775.485 << 13211.01 << 13589.91;
        // 21,000 less all credits of 564.48 is 20,435.52; less the donations credit of 185.58
        // alone it is 20,814.42. The row above relates its last two amounts in the same way.
        QTest::newRow("other trust") << false << 21000.0 << 20435.52 << 20814.42;
    }
    void taxThroughTheManager()
    {
        // The credit for donations, those for the two gross-ups, and their sum, 564.48. They are
        // given once because they do not depend on the kind of trust.
        checkTaxThroughTheManagerRow<NSTaxManager, TaxData_NS_Tax>(185.58, 321.40, 57.50, 564.48);
    }

    // The same graduated rate estate without Schedule 12: its chart, and the lines after line 23.
    void linesAfterTheTaxBeforeTheForeignCredit()
    {
        NovaScotiaReturn ns(true, 100000.0, 1000.0);
        ns.sch8.fld_EgblDivGrossedup.m_value = 1000.0;
        ns.sch8.fld_NonEgblDivGrossedup.m_value = 500.0;
        // The manager reaches the schedule through this pointer, so it has to be set before
        // calculate().
        ns.fed.pSch8 = &ns.sch8;
        ns.calculate();
        TaxData_NS_Tax &form = *ns.form;
        QCOMPARE(form.fld_2_4.m_value, 100000.0);
        QCOMPARE(form.fld_4_4.m_value, 4117.0);
        QCOMPARE(form.fld_6_4.m_value, 720.48);
        QCOMPARE(form.fld_8_4.m_value, 13775.49);
        QCOMPARE(form.fld_13202.m_value, 0.0);
        QCOMPARE(form.fld_13205.m_value, 13211.01);
        QCOMPARE(form.fld_13240.m_value, 0.0);
        QCOMPARE(form.fld_13260.m_value, 13211.01);

        // Political contributions of 1000 take the most credit, $750, off line 23.
        form.fld_13241.m_value = 1000.0;
        // Calculating the same return again must replace the earlier result and not add to it:
        // 13,211.01 less 750 is 12,461.01, in the form and in the return alike.
        ns.calculate();
        QCOMPARE(form.fld_after_13240.m_value, 750.0);
        QCOMPARE(form.fld_13260.m_value, 12461.01);
        QCOMPARE(ns.t3.fld_prov_tax.m_value, 12461.01);

        // A foreign tax credit that with the political credit passes line 23 leaves no tax.
        ns.fed.dProvForeignTaxCredit = 12500.0;
        ns.calculate();
        QCOMPARE(form.fld_13230.m_value, 12500.0);
        QCOMPARE(form.fld_after_13240.m_value, 13250.0);
        QCOMPARE(form.fld_13260.m_value, 0.0);
        QCOMPARE(ns.t3.fld_prov_tax.m_value, 0.0);
    }

    void minimumTaxLines() { checkMinimumTaxLines<NSTaxManager, TaxData_NS_Tax>(&TaxData_Sch12::fld_ns_amt, 575.0); }

    // The page as the layout leaves it, what it binds, and its fixed texts.
    void pageBindsEveryLineOnce()
    {
        BoundPages<TaxData_NS_Tax> ns;
        QCOMPARE(ns.pages.size(), 1);
        BaseTaxPage &page = *ns.pages[0];
        checkProvincialPage(page);
        // The 42 read-only and six editable boxes are the 48 bound ones counted next. The two
        // disabled boxes repeat a field that another box already shows.
        QCOMPARE(amountBoxStates(page), QStringLiteral("42 read-only; editable fld_13212 fld_13201 fld_13204 fld_13202 "
                                                       "fld_13230 fld_13241; disabled fld_after_13216_1 "
                                                       "fld_after_13240_1"));
        QCOMPARE(bindingCounts(page), (QVector<int>{48, 2, 0, 0, 0}));
        QCOMPARE(displayBoxes(page), (QStringList{QStringLiteral("fld_after_13216_1=fld_after_13216"),
                                                  QStringLiteral("fld_after_13240_1=fld_after_13240")}));

        QCOMPARE(badgeTexts(page), (QStringList{"13212", "13214=", "13201", "13204+", "13218+", "13215+", "13216+",
                                                "13202+", "13205=", "13230", "13241", "13240", "13260="}));
        checkChartFollowsBrackets(page, TaxData_NS_Tax::m_taxStairs, kEachRateOwnDecimals);
        const QStringList texts = labelTexts(page);
        QCOMPARE(texts.size(), 146);
        QCOMPARE(page.findChildren<UnderlineLabel *>().size(), 25);
        // The rates of Steps 1 to 3 are the calculation's.
        QVERIFY(texts.contains(QStringLiteral("X ") + chartRateText(TaxData_NS_Tax::kFlatRate, kEachRateOwnDecimals)));
        for (QString const &rate : {rateText(TaxData_NS_Tax::kDonationLowRate, 2),
                                    rateText(TaxData_NS_Tax::kDonationHighRate, kEachRateOwnDecimals),
                                    rateText(TaxData_NS_Tax::kEligibleDividendFactor, 2),
                                    rateText(TaxData_NS_Tax::kMinimumTaxCarryoverFactor, kEachRateOwnDecimals)})
            QVERIFY2(texts.contains(rate), qPrintable(rate));
        // The rates above come from the constants, so they would follow a wrong constant. This
        // literal fixes one rate independently, together with its two decimals.
        QCOMPARE(rateText(TaxData_NS_Tax::kOtherDividendFactor, 2), QStringLiteral("X 11.50% ="));
        QVERIFY(texts.contains(QStringLiteral("X 11.50% =")));
        for (char const *text : {"Line 2 minus line 3 (cannot be negative) ", "=>", "->",
                                 "Subtotal (line 15 minus line 20. If negative, enter '0')",
                                 "Nova Scotia tax (line 23 minus line 27. If negative, enter '0')",
                                 "Allowable political contributions tax credit (line 25 X 75% = maximum $750)",
                                 "Enter the amount from line 28 on line 82 of the return."})
            QVERIFY2(texts.contains(QString::fromLatin1(text)), text);

        checkLayoutOnNamedPage<TaxForm_NS_Tax_tab1>(QStringLiteral("TaxForm_NS_Tax_tab1"), texts);
    }

    // On the return's form: after a recalculation every line it writes shows its amount
    // read-only; the typed recovery tax and political contributions stay open and count.
    void typedLinesAndTheRecalculation()
    {
        NovaScotiaReturn ns(false, 100000.0, 1000.0);
        // The flat 21,000 plus the typed 250 is 21,250; less 185.58 for donations and 300, which
        // is 75% of 400, it leaves 20,764.42. The 9 typed over the donations is lost because the
        // recalculation copies 1,000 in again. Four of the six boxes that start open are now
        // read-only, which raises 42 to 46.
        checkTypedThenRecalculated(ns, {"fld_13204=250", "fld_13241=400", "fld_13212=9"},
                                   QStringLiteral("46 read-only; editable fld_13204 fld_13241; disabled "
                                                  "fld_after_13216_1 fld_after_13240_1"),
                                   {"fld_13212=1000.00", "fld_13201=21000.00", "fld_13204=250.00",
                                    "fld_after_13204=21250.00", "fld_13241=400.00", "fld_13240=300.00",
                                    "fld_13260=20764.42"});
    }
};

// The page slots create widgets, which need a QApplication; QTEST_MAIN creates one when the test
// is built with Qt Widgets.
QTEST_MAIN(TestProvNs)
#include "tst_prov_ns.moc"
