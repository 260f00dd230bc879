/*
 * Tests the foreign tax credit form of one country, the filing lines written from it and its two
 * pages. The calculation tests set fields directly, run CalculateFed and, for the province,
 * CalculateProv after it, since the second reads results of the first. Filing is tested by two
 * routes: WriteJsonFile for one country at a given place, and ForeignTaxCreditTotals for the sum
 * over several. The page tests bind widgets to a form and check that clicks, typing and refreshes
 * keep the two in step. The test class holds no data, so no test depends on another having run.
 */
#include "ftc/TaxData_ForeignTaxCredit.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include <QCheckBox>
#include <QTest>

#include <memory>

namespace {

constexpr size_t kTrustFields = 5;

// A country's form as the recalculation hands it over: net income 10000, basic federal tax 3000.
void fillFederalInputs(TaxData_ForeignTaxCredit &form, double netIncome = 10000.0, double basicTax = 3000.0)
{
    form.fld_NonBusiNetInc.m_value = netIncome;
    form.fld_BusiNetInc.m_value = netIncome;
    form.fld_NonBusiBasicFedTax.m_value = basicTax;
    form.fld_BusiBasicFedTax.m_value = basicTax;
}

QString jsonLines(TaxData_ForeignTaxCredit &form, int index)
{
    NetfileGenObjParamStruct param;
    form.WriteJsonFile(1, index, &param);
    return netfileLinesText(param.lines);
}

} // namespace

class TestForeignTaxCredit : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheForm()
    {
        TaxData_ForeignTaxCredit form;
        QCOMPARE(form.getFormID(), FORM_FFT);
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("ftc_fields.txt"));
        // CalculateProv copies the country into the provincial field, which therefore needs room
        // for at least the 40 characters of the federal one.
        QCOMPARE(form.fld_Country.m_maxLength, 40);
        QCOMPARE(form.fld_Country_prov.m_maxLength, 80);
        QVERIFY(IsMultiForm(FORM_FFT));
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_ForeignTaxCredit>(); }

    void federalCredit_data()
    {
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<double>("basicTax");
        QTest::addColumn<double>("surtax");
        QTest::addColumn<double>("nonBusinessTax");
        QTest::addColumn<double>("businessTax");
        QTest::addColumn<double>("line2");
        QTest::addColumn<double>("line3");
        QTest::addColumn<double>("line7");
        QTest::addColumn<double>("line10");
        QTest::addColumn<double>("line11");
        QTest::addColumn<double>("credit");
        QTest::newRow("tax paid below both limits")
            << 10000.0 << 3000.0 << 0.0 << 100.0 << 200.0 << 300.0 << 100.0 << 600.0 << 2900.0 << 200.0 << 300.0;
        QTest::newRow("non-business tax above line 2")
            << 10000.0 << 3000.0 << 0.0 << 500.0 << 200.0 << 300.0 << 300.0 << 600.0 << 2700.0 << 200.0 << 500.0;
        QTest::newRow("business tax above line 7, with surtax")
            << 10000.0 << 3000.0 << 48.0 << 0.0 << 1000.0 << 300.0 << 0.0 << 648.0 << 3048.0 << 648.0 << 648.0;
        QTest::newRow("line 7 the least of three") << 10000.0 << 100.0 << 0.0 << 500.0 << 50.0 << 10.0 << 10.0 << 20.0
                                             << 90.0 << 20.0 << 30.0;
        // Zero net income has to give limits of 0 instead of a division by zero.
        QTest::newRow("no net income") << 0.0 << 3000.0 << 0.0 << 100.0 << 200.0 << 0.0 << 0.0 << 0.0 << 3000.0
                                       << 0.0 << 0.0;
    }
    void federalCredit()
    {
        QFETCH(double, netIncome);
        QFETCH(double, basicTax);
        QFETCH(double, surtax);
        QFETCH(double, nonBusinessTax);
        QFETCH(double, businessTax);
        TaxData_ForeignTaxCredit form;
        fillFederalInputs(form, netIncome, basicTax);
        form.fld_BusiFedSurtax.m_value = surtax;
        form.fld_22091.m_value = nonBusinessTax;
        form.fld_22092.m_value = 1000.0;
        form.fld_22093.m_value = businessTax;
        form.fld_22094.m_value = 2000.0;
        QCOMPARE(form.CalculateFed(), 0);
        // QTEST compares with the column of that name in the current row, so these names must
        // match federalCredit_data.
        QTEST(form.fld_NonBusiLine2.m_value, "line2");
        QTEST(form.fld_NonBusiTC.m_value, "line3");
        QCOMPARE(form.fld_Line3Again.m_value, form.fld_NonBusiTC.m_value);
        QTEST(form.fld_BusiLine7.m_value, "line7");
        QCOMPARE(form.fld_BusiLine8.m_value, basicTax + surtax);
        QTEST(form.fld_Busiline10.m_value, "line10");
        QTEST(form.fld_BusiTC.m_value, "line11");
        QTEST(form.fld_FedForeignTC.m_value, "credit");
    }

    void businessCreditNeverNegative()
    {
        TaxData_ForeignTaxCredit form;
        fillFederalInputs(form, 10000.0, 100.0);
        form.fld_22091.m_value = 5000.0;
        form.fld_22092.m_value = 50000.0;
        form.fld_22093.m_value = 100.0;
        form.CalculateFed();
        // Line 3 is 500 (more than the basic tax): line 10 stops at 0, and so does the credit.
        QCOMPARE(form.fld_NonBusiTC.m_value, 500.0);
        QCOMPARE(form.fld_Busiline10.m_value, 0.0);
        QCOMPARE(form.fld_BusiTC.m_value, 0.0);
    }

    void provincialCredit_data()
    {
        QTest::addColumn<double>("nonBusinessTax");
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<double>("line3");
        QTest::addColumn<double>("line4");
        QTest::addColumn<double>("credit");
        // The federal credit uses 300 of the 500 paid and leaves 200. The provincial limit is 1000
        // / 10000 * 1500 = 150, and the smaller of the two is the credit.
        QTest::newRow("what the federal credit leaves") << 500.0 << 10000.0 << 200.0 << 150.0 << 150.0;
        QTest::newRow("federal credit takes it all") << 100.0 << 10000.0 << 0.0 << 150.0 << 0.0;
        QTest::newRow("no net income") << 100.0 << 0.0 << 100.0 << 0.0 << 0.0;
    }
    void provincialCredit()
    {
        QFETCH(double, nonBusinessTax);
        QFETCH(double, netIncome);
        TaxData_ForeignTaxCredit form;
        fillFederalInputs(form, netIncome);
        form.fld_Country.m_value = "Germany";
        form.fld_22091.m_value = nonBusinessTax;
        form.fld_22092.m_value = 1000.0;
        form.fld_ProvBasicTax.m_value = 1500.0;
        form.CalculateFed();
        QCOMPARE(form.CalculateProv(), 0);
        QCOMPARE(form.fld_Country_prov.m_value.m_str, QStringLiteral("Germany"));
        QCOMPARE(form.fld_ProvLine1.m_value, nonBusinessTax);
        QCOMPARE(form.fld_ProvLine2.m_value, form.fld_NonBusiTC.m_value);
        QTEST(form.fld_ProvTCMax.m_value, "line3");
        QCOMPARE(form.fld_ProvNetInc.m_value, netIncome);
        QTEST(form.fld_ProvLine4.m_value, "line4");
        QTEST(form.fld_ProvTaxCredit.m_value, "credit");
    }

    void filingLinesByPlace_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("nonBusinessTax");
        QTest::addColumn<double>("nonBusinessIncome");
        QTest::addColumn<QString>("lines");
        // Income is rounded to dollars and the non-business tax to cents. The business amounts
        // 19.5 and 999.5 are the same in every row and come out as 20 and 1000 under 5276 and
        // 5280, whatever the place.
        QTest::newRow("first country") << 0 << 150.255 << 1000.4 << "5273=1000 5276=20 5277=150.26 5280=1000";
        QTest::newRow("second country") << 1 << 10.0 << 20.0 << "5274=20 5276=20 5278=10.00 5280=1000";
        QTest::newRow("third country") << 2 << 10.0 << 20.0 << "5275=20 5276=20 5279=10.00 5280=1000";
        QTest::newRow("income under a dollar") << 0 << 10.0 << 0.4 << "5276=20 5277=10.00 5280=1000";
        // 0.009 would print as 0.01, yet it counts as nothing and 5277 is left out.
        QTest::newRow("tax at the tolerance") << 0 << 0.009 << 20.0 << "5273=20 5276=20 5280=1000";
        // Counting on from 5273 and 5277 to a fourth place would reach 5276 and 5280, the keys of
        // the business amounts, so the non-business lines must stop after three.
        QTest::newRow("fourth country: no key of its own") << 3 << 10.0 << 20.0 << "5276=20 5280=1000";
    }
    void filingLinesByPlace()
    {
        QFETCH(int, index);
        TaxData_ForeignTaxCredit form;
        QFETCH(double, nonBusinessTax);
        QFETCH(double, nonBusinessIncome);
        form.fld_22091.m_value = nonBusinessTax;
        form.fld_22092.m_value = nonBusinessIncome;
        form.fld_22093.m_value = 19.5;
        form.fld_22094.m_value = 999.5;
        QTEST(jsonLines(form, index), "lines");
        // The ordinary netfile run writes nothing for the form.
        QCOMPARE(formNetfileLines(form), QString());
    }

    void totalsOfEveryCountry()
    {
        // The totals take plain pointers, so this vector keeps the forms alive. Each form is
        // allocated on its own and stays where it is when the vector grows.
        std::vector<std::unique_ptr<TaxData_ForeignTaxCredit>> owned;
        std::vector<CTaxData_Form *> forms;
        for (double share : {1.0, 2.0}) {
            owned.push_back(std::make_unique<TaxData_ForeignTaxCredit>());
            TaxData_ForeignTaxCredit &form = *owned.back();
            form.fld_22091.m_value = 0.005 * share;
            form.fld_22092.m_value = 500.3 * share;
            form.fld_22093.m_value = 0.25 * share;
            form.fld_22094.m_value = 0.33 * share;
            form.fld_FedForeignTC.m_value = 10.0 * share;
            form.fld_ProvTaxCredit.m_value = 3.0 * share;
            forms.push_back(&form);
        }
        const ForeignTaxCreditTotals totals = ForeignTaxCreditTotals::of(forms);
        QCOMPARE(totals.federalCredit, 30.0);
        QCOMPARE(totals.provincialCredit, 9.0);
        NetfileLineMap lines;
        // Here 22092 loses its fraction, while the lines of a single country round to the nearest
        // dollar.
        totals.writeNetfileLines(lines);
        // 22091 in cents (0.015), 22092 with the fraction dropped (1500.9), 22093 in cents,
        // 22094 below a dollar.
        QCOMPARE(netfileLinesText(lines), QStringLiteral("22091=0.02 22092=1500 22093=0.75"));
    }

    // --- The pages ---

    void twoPagesTitledByName()
    {
        BoundPages<TaxData_ForeignTaxCredit> pages;
        QCOMPARE(pages.pages.size(), 2);
        QCOMPARE(pages.pages[0]->getTitle(), QStringLiteral("Federal Foreign Tax Credit"));
        QCOMPARE(pages.pages[1]->getTitle(), QStringLiteral("Provincial Foreign Tax Credit"));
        QCOMPARE(pages.pages[0]->objectName(), QStringLiteral("TaxForm_ForeignTaxCredit_tab1"));
        QCOMPARE(pages.pages[1]->objectName(), QStringLiteral("TaxForm_ForeignTaxCredit_tab2"));
        // Page 1: 18 amounts, line 10 again, the country and the box; page 2: 8 amounts.
        QCOMPARE(bindingCounts(*pages.pages[0]), (QVector<int>{18, 1, 1, 1, 0}));
        QCOMPARE(bindingCounts(*pages.pages[1]), (QVector<int>{8, 0, 0, 0, 0}));
        QCOMPARE(displayBoxes(*pages.pages[0]), QStringList{"fld_Busiline10_1=fld_Busiline10"});
        QCOMPARE(pages.widget<QLineEdit>(0, "fld_Country")->maxLength(), 40);
        QCOMPARE(pages.widget<QCheckBox>(0, "fld_ws_overwrite")->focusPolicy(), Qt::StrongFocus);
        // The recalculation sets every amount of page 2.
        QCOMPARE(readOnlyAmounts(*pages.pages[1]).size(), 8);
    }

    // Lines 22091 to 22094 come from the slips unless "Overwrite the amounts" is ticked: they take
    // typing only while it is. The 14 other amounts of page 1 are always read-only.
    void slipLinesFollowTheOverwriteBox()
    {
        BoundPages<TaxData_ForeignTaxCredit> pages;
        const QStringList slipLines{"fld_22091", "fld_22092", "fld_22093", "fld_22094"};
        QCOMPARE(readOnlyAmounts(*pages.pages[0]).size(), 18);
        // One request is expected for the click and a second for the typed amount.
        QSignalSpy calc(pages.pages[0], &BaseTaxPage::signalCalc);
        pages.widget<QCheckBox>(0, "fld_ws_overwrite")->click();
        QCOMPARE(calc.count(), 1);
        QCOMPARE(pages.form.fld_ws_overwrite.m_value, 1);
        QCOMPARE(readOnlyAmounts(*pages.pages[0]).size(), 14);
        for (QString const &line : slipLines)
            QVERIFY(!pages.widget(0, line)->isReadOnly());
        typeInto(pages.widget(0, "fld_22091"), "250");
        QCOMPARE(pages.form.fld_22091.m_value, 250.0);
        QCOMPARE(calc.count(), 2);
        // Showing the form again follows its flag.
        pages.form.fld_ws_overwrite.m_value = 0;
        // The flag was changed in the form and not through the box, so the widgets follow only
        // after a refresh.
        pages.refresh();
        QCOMPARE(readOnlyAmounts(*pages.pages[0]).size(), 18);
        // The country is the instance's own.
        typeInto(pages.widget<QLineEdit>(0, "fld_Country"), "Japan");
        QCOMPARE(QString(pages.form.fld_Country.m_value.m_str), QString("Japan"));
        BoundPages<TaxData_ForeignTaxCredit> other;
        QCOMPARE(other.widget<QLineEdit>(0, "fld_Country")->text(), QString());
    }

    void validateReportsNothing() { checkValidationSilent<TaxData_ForeignTaxCredit>(); }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the meta-object code would be missing.
QTEST_MAIN(TestForeignTaxCredit)
#include "tst_foreigntaxcredit.moc"
