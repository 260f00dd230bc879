/*
 * Checks the CHRTS_SIFT form from its arithmetic out to its saved body, its NETFILE lines and its
 * two pages. The calculation tests put amounts straight into the form's fields, call Calculate()
 * and read the dependent lines, while the page tests type into bound widgets and let refresh() and
 * PutDataToDoc() carry values between widget and field. No form is passed from one slot to
 * another, so the slots can run in any order. Within a slot the order matters, because later steps
 * build on amounts that earlier ones left in the same form.
 */
#include "sift/TaxData_CHRTS_SIFT.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include <QTest>

namespace {

constexpr size_t kTrustFields = 5;


} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row.
// Column names are matched as strings at run time, so a renamed column must also change in its
// QFETCH or QTEST.
class TestSift : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheCharts()
    {
        TaxData_CHRTS_SIFT form;
        QCOMPARE(form.getFormID(), FORM_SIFT);
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("sift_fields.txt"));
        QCOMPARE(form.fld_rate1.m_decimals, 2);
        QCOMPARE(form.fld_rate2.m_decimals, 4);
        QCOMPARE(form.fld_rate3.m_decimals, 4);
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_CHRTS_SIFT>(); }

    void ratesOfChart2KeepFourDecimals()
    {
        TaxData_CHRTS_SIFT form;
        // The same number goes into three rates so that only their decimals can make the results
        // differ: the body rounds 12.3456 to 12.35 where two are kept and leaves it whole where
        // four are.
        for (CFloatField *rate : {&form.fld_rate1, &form.fld_rate2, &form.fld_rate3})
            rate->m_value = 12.3456;
        TaxData_CHRTS_SIFT read;
        QCOMPARE(readFormBody(read, writeFormBody(form)), QDataStream::Ok);
        QCOMPARE(read.fld_rate1.m_value, 12.35);
        QCOMPARE(read.fld_rate2.m_value, 12.3456);
        QCOMPARE(read.fld_rate3.m_value, 12.3456);
    }

    void taxableDistributions_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("lineB");
        QTest::addColumn<double>("line57");
        QTest::newRow("line B the lesser") << 50.0 << 20000.0 << 20000.0;
        QTest::newRow("taxable income the lesser") << 5.0 << 200000.0 << 100000.0;
        QTest::newRow("equal") << 10.0 << 100000.0 << 100000.0;
        QTest::newRow("no rate") << 0.0 << 0.0 << 0.0;
        QTest::newRow("rate within 0.9 of zero") << 0.89 << 0.0 << 0.0;
        QTest::newRow("rate of 0.9") << 0.9 << 1111111.11 << 100000.0;
    }
    void taxableDistributions()
    {
        QFETCH(double, rate);
        TaxData_CHRTS_SIFT form;
        form.fld_taxableIncome.m_value = 100000.0;
        form.fld_473.m_value = 10000.0;
        form.fld_rate1.m_value = rate;
        QCOMPARE(form.Calculate(), 0);
        QTEST(form.fld_chart1LineB.m_value, "lineB");
        QTEST(form.fld_57.m_value, "line57");
        // Charts 2 to 4 carry the distributions.
        for (CFloatField *copy : {&form.fld_chart2From57, &form.fld_11152, &form.fld_chart3From57, &form.fld_chart4From57})
            QCOMPARE(copy->m_value, form.fld_57.m_value);
        QCOMPARE(form.fld_58.m_value, 100000.0 - form.fld_57.m_value);
    }

    void negativeRateLowersTheTax()
    {
        TaxData_CHRTS_SIFT form;
        form.fld_taxableIncome.m_value = 100000.0;
        form.fld_473.m_value = 10000.0;
        form.fld_rate1.m_value = 50.0;
        form.fld_rate2.m_value = -18.0;
        form.fld_rate3.m_value = 10.0;
        form.fld_chart4NetIncome.m_value = 15000.0;
        form.Calculate();
        QCOMPARE(form.fld_57.m_value, 20000.0);
        QCOMPARE(form.fld_chart2TaxableIncome.m_value, 100000.0);
        QCOMPARE(form.fld_chart2LineA.m_value, 33000.0);
        QCOMPARE(form.fld_chart2LineB.m_value, -3600.0);
        QCOMPARE(form.fld_11080.m_value, 29400.0);
        QCOMPARE(form.fld_chart2LineD.m_value, 2000.0);
        QCOMPARE(form.fld_58.m_value, 80000.0);
        QCOMPARE(form.fld_chart4AdjNetIncome.m_value, -5000.0);

        // The next recalculation's correction keeps the negative rate, and sets a negative
        // result or entry of any other line to 0.
        form.fld_rate3.m_value = -1.0;
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_rate2.m_value, -18.0);
        QCOMPARE(form.fld_rate3.m_value, 0.0);
        QCOMPARE(form.fld_chart4AdjNetIncome.m_value, 0.0);
        form.Calculate();
        // The tax is unchanged although the third rate fell from 10 to 0, because line D is no
        // part of it.
        QCOMPARE(form.fld_11080.m_value, 29400.0);
    }

    void chart5Adjustment_data()
    {
        QTest::addColumn<double>("line949");
        QTest::addColumn<double>("line8241");
        QTest::addColumn<QString>("lines");
        QTest::newRow("designated above line 473") << 15000.0 << 5000.0 << "57=20000 473=10000 8241=5000";
        QTest::newRow("designated below line 473") << 4000.0 << 0.0 << "57=20000 473=10000";
    }
    void chart5Adjustment()
    {
        QFETCH(double, line949);
        TaxData_CHRTS_SIFT form;
        form.fld_taxableIncome.m_value = 100000.0;
        form.fld_473.m_value = 10000.0;
        form.fld_rate1.m_value = 50.0;
        form.fld_chart5From949.m_value = line949;
        form.Calculate();
        QCOMPARE(form.fld_chart5From473.m_value, 10000.0);
        QTEST(form.fld_8241.m_value, "line8241");
        QTEST(formNetfileLines(form), "lines");
    }

    // --- The pages ---

    void twoPagesBindEveryLine()
    {
        BoundPages<TaxData_CHRTS_SIFT> pages;
        QCOMPARE(pages.pages.size(), 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(pages.pages[i]->getTitle(), QStringLiteral("Page %1").arg(i + 1));
        QCOMPARE(bindingCounts(*pages.pages[0]), (QVector<int>{23, 0, 0, 0, 0}));
        QCOMPARE(bindingCounts(*pages.pages[1]), (QVector<int>{39, 1, 0, 0, 0}));
        QCOMPARE(displayBoxes(*pages.pages[1]), QStringList{"fld_chart6FromLine3=fld_chart6Line1Divide"});
        // Page 1: every line but the line 473 amount, the three rates and the net income of
        // Chart 4 is set by the recalculation, so 18 of the 23 are read-only. Page 2's worksheets
        // are all typed.
        QStringList typed;
        for (auto const &bound : pages.pages[0]->m_floatEditToField) {
            if (!bound.first->isReadOnly())
                typed << bound.first->objectName();
        }
        // Sorting makes the comparison independent of the order in which the bindings are
        // iterated.
        typed.sort();
        QCOMPARE(typed, (QStringList{"fld_473", "fld_chart4NetIncome", "fld_rate1", "fld_rate2", "fld_rate3"}));
        QCOMPARE(readOnlyAmounts(*pages.pages[0]).size(), 18);
        QCOMPARE(readOnlyAmounts(*pages.pages[1]), QStringList());
        const QStringList texts = labelTexts(*pages.pages[0]) + labelTexts(*pages.pages[1]);
        for (char const *text : {"58 =", "8241=", " 33% =", "X 16.5%", "0.10"})
            QVERIFY2(texts.contains(text), text);
    }

    // Typing stores the number unrounded, but refresh() shows the first rate with two decimals,
    // and PutDataToDoc() then reads 12.35 back from the box. A rate shown with fewer decimals than
    // its field needs would thus lose digits on a save without being edited.
    void ratesKeepWhatWasTypedThroughASave()
    {
        BoundPages<TaxData_CHRTS_SIFT> pages;
        QSignalSpy calc(pages.pages[0], &BaseTaxPage::signalCalc);
        typeInto(pages.widget(0, "fld_rate2"), "12.3456");
        typeInto(pages.widget(0, "fld_rate3"), "3.1416");
        typeInto(pages.widget(0, "fld_rate1"), "12.3456");
        QCOMPARE(pages.form.fld_rate1.m_value, 12.3456);
        QCOMPARE(pages.form.fld_rate2.m_value, 12.3456);
        QCOMPARE(calc.count(), 3);
        pages.refresh();
        QCOMPARE(pages.widget(0, "fld_rate2")->text(), QString("12.3456"));
        QCOMPARE(pages.widget(0, "fld_rate1")->text(), QString("12.35"));
        // The commit before a save writes the shown values back.
        pages.pages[0]->PutDataToDoc();
        TaxData_CHRTS_SIFT reread;
        QCOMPARE(readFormBody(reread, writeFormBody(pages.form)), QDataStream::Ok);
        QCOMPARE(reread.fld_rate2.m_value, 12.3456);
        QCOMPARE(reread.fld_rate3.m_value, 3.1416);
        QCOMPARE(reread.fld_rate1.m_value, 12.35);
    }

    void chart6Line5ShowsLine3()
    {
        BoundPages<TaxData_CHRTS_SIFT> pages;
        auto *line5 = pages.widget(1, "fld_chart6FromLine3");
        QVERIFY(!line5->isEnabled());
        typeInto(pages.widget(1, "fld_chart6Line1Divide"), "0.25");
        pages.refresh();
        QCOMPARE(line5->text(), QString("0.25"));
        line5->setText("9");
        pages.pages[1]->PutDataToDoc();
        QCOMPARE(pages.form.fld_chart6Line1Divide.m_value, 0.25);
    }

    void validateReportsNothing() { checkValidationSilent<TaxData_CHRTS_SIFT>(); }

    // Amounts are filed in whole dollars with halves rounded away from zero, so 0.5 becomes 1 and
    // -0.5 becomes -1. A line that rounds to 0 is left out rather than filed as 0.
    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        QTest::newRow("tolerance") << "fld_57" << 0.004 << "";
        QTest::newRow("rounds to nothing") << "fld_57" << 0.3 << "";
        QTest::newRow("half up") << "fld_57" << 0.5 << "57=1";
        QTest::newRow("half down") << "fld_57" << -0.5 << "57=-1";
        QTest::newRow("line 473") << "fld_473" << 1234.49 << "473=1234";
        QTest::newRow("line 8241") << "fld_8241" << 7.0 << "8241=7";
        QTest::newRow("tax not filed here") << "fld_11080" << 100.0 << "";
        QTest::newRow("provincial income not filed here") << "fld_58" << 100.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_CHRTS_SIFT>(field, amount, lines);
    }
};

// The page tests create widgets, so a GUI application object must exist before the slots run. The
// moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestSift)
#include "tst_sift.moc"
