/*
 * Checks the summary form: its fields, its stored body, the percentages and the invoice it
 * calculates, and the two pages bound to it. The calculation tests set input fields, call
 * Calculate() and compare the output fields. The invoice test calls ValidateAndCorrect() before
 * that, because negative lines and an excessive rate are dealt with in the correction. The page
 * test works through widgets: after a change it calls Calculate() and then refresh() before it
 * reads what the boxes show.
 */
#include "summary/TaxData_T1KSNew.h"

#include "DateUtils.h"
#include "MyDataStream.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>

// Makes the pointer type usable in a QVariant, which is how QSignalSpy stores the arguments of a
// signal.
Q_DECLARE_METATYPE(CField *)

namespace {

constexpr size_t kTrustFields = 5;

// Adds 1 to both sides because qFuzzyCompare is relative: against an expected 0 it would accept
// nothing but an exact 0. The message prints ten decimals, so a rounded 33.33 can be told from an
// unrounded third. A failing QVERIFY2 returns from this helper only, so the calling slot goes on
// with its next comparison.
void compareAmount(double actual, double expected, char const *what)
{
    QVERIFY2(qFuzzyCompare(1.0 + actual, 1.0 + expected),
             qPrintable(QStringLiteral("%1: %2, not %3").arg(what).arg(actual, 0, 'f', 10).arg(expected, 0, 'f', 10)));
}

} // namespace

class TestSummary : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others, so the type is registered by the time pages()
    // creates its signal spy.
    void initTestCase() { qRegisterMetaType<CField *>(); }

    void fieldsFollowTheForm()
    {
        TaxData_T1KSNew form;
        QCOMPARE(form.getFormID(), FORM_SUMMARY);
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("summary_fields.txt"));
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_T1KSNew>(); }

    void validationIsSilentAndNothingIsFiled()
    {
        checkValidationSilent<TaxData_T1KSNew>();
        TaxData_T1KSNew form;
        QVERIFY(form.shouldSkipWriteNetfile());
        QVERIFY(form.ShouldBeImported(0, PROV_NONE));
        QVERIFY(form.ShouldBeImported(0xFF, PROV_ON));
    }

    void percentages_data()
    {
        // The first percentage is provTax over totalTax, the second totalTax over taxIncome: 60 of
        // 80 gives 75, and 80 of 400 gives 20. A divisor of 0 or 0.005 gives 0 instead of a
        // division. The results are neither rounded nor limited: a third stays 33.333..., 300 of
        // 200 gives 150, and a negative tax gives a negative percentage.
        QTest::addColumn<double>("provTax");
        QTest::addColumn<double>("totalTax");
        QTest::addColumn<double>("taxIncome");
        QTest::addColumn<double>("pcntProvTax");
        QTest::addColumn<double>("pcntTaxInc");
        QTest::newRow("three quarters") << 60.0 << 80.0 << 0.0 << 75.0 << 0.0;
        QTest::newRow("a third, unrounded") << 0.0 << 1.0 << 3.0 << 0.0 << 100.0 / 3.0;
        QTest::newRow("divisor below 0.009") << 60.0 << 0.005 << 0.005 << 0.0 << 0.0;
        QTest::newRow("above 100 kept") << 300.0 << 200.0 << 100.0 << 150.0 << 200.0;
        QTest::newRow("negative tax") << -20.0 << 80.0 << 400.0 << -25.0 << 20.0;
    }
    void percentages()
    {
        QFETCH(double, provTax);
        QFETCH(double, totalTax);
        QFETCH(double, taxIncome);
        QFETCH(double, pcntProvTax);
        QFETCH(double, pcntTaxInc);
        TaxData_T1KSNew form;
        form.fld_provtax.m_value = provTax;
        form.fld_totaltax.m_value = totalTax;
        form.fld_taxincome.m_value = taxIncome;
        QCOMPARE(form.Calculate(), 0);
        compareAmount(form.fld_PcntProvTax.m_value, pcntProvTax, "fld_PcntProvTax");
        compareAmount(form.fld_PcntTaxInc.m_value, pcntTaxInc, "fld_PcntTaxInc");
    }

    void invoice_data()
    {
        // Line amounts 1 to 8 (a negative line counts once corrected), the lines marked "Tax N/A",
        // the rate, the fee tax typed before, and the fee tax, subtotal and total.
        QTest::addColumn<QVector<double>>("lines");
        QTest::addColumn<QVector<int>>("noTax");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("typedFeeTax");
        QTest::addColumn<QVector<double>>("result");
        QTest::newRow("line 2 without tax") << QVector<double>{100, 50} << QVector<int>{2} << 13.0 << 0.0
                                            << QVector<double>{13, 150, 163};
        // 13% of 123.45 is 16.0485, which the fee tax keeps in full. The total is rounded to
        // cents: 139.4985 becomes 139.50.
        QTest::newRow("fee tax unrounded") << QVector<double>{123.45} << QVector<int>{} << 13.0 << 0.0
                                           << QVector<double>{16.0485, 123.45, 139.50};
        QTest::newRow("every line without tax") << QVector<double>{10, 10, 10, 10, 10, 10, 10, 10}
                                                << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8} << 13.0 << 0.0
                                                << QVector<double>{0, 80, 80};
        // Without a rate the typed fee tax stands and enters the total. A rate of 0.005 is treated
        // the same way in the next row, while a real rate overwrites what was typed.
        QTest::newRow("no rate, typed fee tax") << QVector<double>{100, 50} << QVector<int>{} << 0.0 << 5.0
                                                << QVector<double>{5, 150, 155};
        QTest::newRow("rate 0.005 is none") << QVector<double>{100} << QVector<int>{} << 0.005 << 5.0
                                            << QVector<double>{5, 100, 105};
        QTest::newRow("a rate replaces a typed fee tax") << QVector<double>{100} << QVector<int>{} << 5.0 << 99.0
                                                         << QVector<double>{5, 100, 105};
        // The correction turns -40 into 0, not into 40, so the subtotal is 100 and the tax 10.
        QTest::newRow("negative line") << QVector<double>{100, -40} << QVector<int>{} << 10.0 << 0.0
                                       << QVector<double>{10, 100, 110};
        // The correction limits the rate to 100, so the tax equals the taxed amount.
        QTest::newRow("rate of 150 is 100") << QVector<double>{100} << QVector<int>{} << 150.0 << 0.0
                                            << QVector<double>{100, 100, 200};
    }
    void invoice()
    {
        QFETCH(QVector<double>, lines);
        QFETCH(QVector<int>, noTax);
        QFETCH(double, rate);
        QFETCH(double, typedFeeTax);
        QFETCH(QVector<double>, result);
        TaxData_T1KSNew form;
        // Invoice lines are numbered from 1 and the vector from 0, hence the shift by one. Lines
        // beyond the end of the vector keep their starting value.
        for (int line = 1; line <= lines.size(); ++line)
            form.itemAmount(line).m_value = lines[line - 1];
        for (int line : noTax)
            form.itemNoTax(line).m_value = 1;
        form.fld_tax_rate.m_value = rate;
        form.fld_fee_tax.m_value = typedFeeTax;
        // Typed into the lines the calculation sets: replaced.
        form.fld_sub_total.m_value = 1.0;
        form.fld_fee_total.m_value = 1.0;
        // The correction that comes before every calculation.
        form.ValidateAndCorrect();
        QCOMPARE(form.Calculate(), 0);
        compareAmount(form.fld_fee_tax.m_value, result[0], "fld_fee_tax");
        compareAmount(form.fld_sub_total.m_value, result[1], "fld_sub_total");
        compareAmount(form.fld_fee_total.m_value, result[2], "fld_fee_total");
    }

    // Storing stamps the day of the write, through the program's "now"; reading restores it.
    void storingStampsTheDate()
    {
        // The clock is fixed before the body is written, so the expected date does not depend on
        // the day the test runs.
        FixedCurrentDateTime now(QDateTime(QDate(2026, 4, 30), QTime(9, 15)));
        TaxData_T1KSNew form;
        form.fld_InvNumber.m_value = "INV-7";
        const QByteArray body = writeFormBody(form);
        // The stamp is set in the form that is being written, not only in the stored bytes.
        QCOMPARE(form.fld_DateOfSavingFile.m_value, QDate(2026, 4, 30));
        TaxData_T1KSNew read;
        QCOMPARE(readFormBody(read, body), QDataStream::Ok);
        QCOMPARE(read.fld_DateOfSavingFile.m_value, QDate(2026, 4, 30));
        QCOMPARE(read.fld_InvNumber.m_value.m_str, QString("INV-7"));
    }

    void pages()
    {
        BoundPages<TaxData_T1KSNew> bound;
        QCOMPARE(bound.pages.size(), 2);
        QCOMPARE(bound.pages[0]->getTitle(), QString("Page 1"));
        QCOMPARE(bound.pages[1]->getTitle(), QString("Page 2"));

        // Page 1 only shows: eleven disabled display boxes, the percentages with four decimals.
        BaseTaxPage &result = *bound.pages[0];
        QCOMPARE(bindingCounts(result), (QVector<int>{0, 11, 0, 0, 0}));
        for (QString const &pair : displayBoxes(result))
            QVERIFY2(!pair.contains("(enabled)"), qPrintable(pair));
        // 2000 of 3000 is 66.666..., which the box shows with four decimals, while the amount
        // boxes show two.
        bound.form.fld_provtax.m_value = 2000.0;
        bound.form.fld_totaltax.m_value = 3000.0;
        bound.form.Calculate();
        bound.refresh();
        QCOMPARE(bound.widget(0, "fld_PcntProvTax")->text(), QString("66.6667"));
        QCOMPARE(bound.widget(0, "fld_provtax")->text(), QString("2000.00"));

        // Page 2: the invoice number, eight lines, rate and fee tax are inputs; subtotal and total
        // only show.
        BaseTaxPage &invoice = *bound.pages[1];
        // The second count is that of the display boxes: two here, the ones named in the next
        // check, and eleven on page 1.
        QCOMPARE(bindingCounts(invoice), (QVector<int>{10, 2, 8, 8, 0}));
        QCOMPARE(displayBoxes(invoice), (QStringList{"fld_fee_total=fld_fee_total", "fld_sub_total=fld_sub_total"}));
        QCOMPARE(bound.widget<QLineEdit>(1, "fld_InvNumber")->maxLength(), 20);
        QCOMPARE(bound.widget(1, "fld_tax_rate")->text(), QString("0.0000"));
        QVERIFY(!bound.widget(1, "fld_fee_tax")->isReadOnly());

        // Each of the two entries has to ask for one recalculation, so the spy must have seen
        // exactly two signals.
        QSignalSpy calc(&invoice, &BaseTaxPage::signalCalc);
        typeInto(bound.widget(1, "fld_item_1"), "100");
        typeInto(bound.widget(1, "fld_fee_tax"), "5");
        QCOMPARE(calc.count(), 2);
        bound.form.Calculate();
        bound.refresh();
        QCOMPARE(bound.widget(1, "fld_sub_total")->text(), QString("100.00"));
        // No rate is set yet, so the typed 5 counts: 100 + 5.
        QCOMPARE(bound.widget(1, "fld_fee_total")->text(), QString("105.00"));

        // With a rate the recalculation sets the fee tax, so it takes no typing.
        typeInto(bound.widget(1, "fld_tax_rate"), "13");
        QCOMPARE(bound.form.fld_tax_rate.m_value, 13.0);
        bound.form.Calculate();
        bound.refresh();
        // The lock is checked after the calculation and the refresh. The 5 typed earlier has been
        // replaced by 13% of 100, which makes the total 113.
        QVERIFY(bound.widget(1, "fld_fee_tax")->isReadOnly());
        QCOMPARE(bound.widget(1, "fld_fee_total")->text(), QString("113.00"));
        QCOMPARE(bound.widget(1, "fld_tax_rate")->text(), QString("13.0000"));
    }
};

// The pages are made of widgets, so this test needs the full application object, not the one
// without a GUI.
QTEST_MAIN(TestSummary)
#include "tst_summary.moc"
