#include "ftc/TaxData_ForeignTaxCredit.h"

#include "../support/FormChecks.h"

#include <QtTest>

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
        QTest::newRow("first country") << 0 << 150.255 << 1000.4 << "5273=1000 5276=20 5277=150.26 5280=1000";
        QTest::newRow("second country") << 1 << 10.0 << 20.0 << "5274=20 5276=20 5278=10.00 5280=1000";
        QTest::newRow("third country") << 2 << 10.0 << 20.0 << "5275=20 5276=20 5279=10.00 5280=1000";
        QTest::newRow("income under a dollar") << 0 << 10.0 << 0.4 << "5276=20 5277=10.00 5280=1000";
        QTest::newRow("tax at the tolerance") << 0 << 0.009 << 20.0 << "5273=20 5276=20 5280=1000";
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
        totals.writeNetfileLines(lines);
        // 22091 in cents (0.015), 22092 with the fraction dropped (1500.9), 22093 in cents,
        // 22094 below a dollar.
        QCOMPARE(netfileLinesText(lines), QStringLiteral("22091=0.02 22092=1500 22093=0.75"));
    }

    void validateReportsNothing() { checkValidationSilent<TaxData_ForeignTaxCredit>(); }
};

QTEST_GUILESS_MAIN(TestForeignTaxCredit)
#include "tst_foreigntaxcredit.moc"
