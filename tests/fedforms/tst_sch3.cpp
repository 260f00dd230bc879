#include "sch3/TaxData_Sch3.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include "NetfileLineMap.h"

#include <QTest>

namespace {

constexpr size_t kTrustFields = 5;

// The chart's columns of one year by the year's number.
CFloatField &chartField(TaxData_Sch3 &form, int year, char const *column)
{
    auto *field = static_cast<CFloatField *>(formField(form, QStringLiteral("fld_%1%2").arg(year).arg(column).toStdString()));
    Q_ASSERT(field);
    return *field;
}

} // namespace

class TestSch3 : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheSchedule()
    {
        TaxData_Sch3 form;
        QCOMPARE(form.getFormID(), FORM_SCH3);
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("sch3_fields.txt"));
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_Sch3>(); }

    void chartYear_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<double>("netLossClaimed");
        QTest::addColumn<double>("reserve");
        QTest::addColumn<double>("taxablePart");
        QTest::addColumn<double>("adjustedLoss");
        // The rate depends on the year: 1000 x 2/3 is 666.67 after rounding to cents, which is
        // less than the 5000 in column 1, so it becomes the adjusted loss.
        QTest::newRow("1988 at two thirds") << 1988 << 5000.0 << 1000.0 << 666.67 << 666.67;
        // Three quarters of 2000 is 1500, but column 1 holds only 500, so the loss is held to 500.
        QTest::newRow("1990, column 1 the lesser") << 1990 << 500.0 << 2000.0 << 1500.0 << 500.0;
        QTest::newRow("1985, column 4 the lesser") << 1985 << 2000.0 << 1000.0 << 500.0 << 500.0;
        QTest::newRow("1991 at three quarters") << 1991 << 100.0 << 10.0 << 7.5 << 7.5;
        QTest::newRow("empty year") << 1987 << 0.0 << 0.0 << 0.0 << 0.0;
        // The taxable part is still worked out, 300 x 2/3 = 200, but a negative column 1 gives an
        // adjusted loss of 0 rather than -50.
        QTest::newRow("negative column 1") << 1989 << -50.0 << 300.0 << 200.0 << 0.0;
    }
    void chartYear()
    {
        QFETCH(int, year);
        QFETCH(double, netLossClaimed);
        QFETCH(double, reserve);
        TaxData_Sch3 form;
        chartField(form, year, "NetLossOtherYears").m_value = netLossClaimed;
        chartField(form, year, "ReservePre1985").m_value = reserve;
        // CalcAdjustedLoss both returns the total and stores it in fld_totalAdjLossAfter1984. Only
        // one year is filled, so the total must equal that year's adjusted loss.
        const double total = form.CalcAdjustedLoss();
        QTEST(chartField(form, year, "TaxableReserve").m_value, "taxablePart");
        QTEST(chartField(form, year, "AdjLoss").m_value, "adjustedLoss");
        QTEST(total, "adjustedLoss");
        QCOMPARE(form.fld_totalAdjLossAfter1984.m_value, total);
    }

    void chartTotalAddsEveryYear()
    {
        TaxData_Sch3 form;
        // Column 1 runs 10, 20 and so on up to 70. The reserve of 10000 gives a taxable part of at
        // least 5000 at each rate, so column 1 is the lesser every year and the total is 280.
        for (int year = 1985; year <= 1991; ++year) {
            chartField(form, year, "NetLossOtherYears").m_value = 10.0 * (year - 1984);
            chartField(form, year, "ReservePre1985").m_value = 10000.0;
        }
        QCOMPARE(form.CalcAdjustedLoss(), 280.0);
        // Calculate works the chart out again and carries its total to line 18.
        form.fld_part2LossAfter1984.m_value = 1000.0;
        form.Calculate();
        QCOMPARE(form.fld_3230.m_value, 720.0);
    }

    // Line by line: line 1, 2, 5, 7, 10 (filled), 13, 16, 21, 26, 27 (typed); the lines Calculate
    // sets.
    void parts_data()
    {
        QTest::addColumn<QVector<double>>("entered");
        QTest::addColumn<QVector<double>>("part1");    // lines 3, 4, 6, 8, 9, 11, 12
        QTest::addColumn<QVector<double>>("part2and3"); // lines 14, 15, 18, 19, 20, 22, 23, 28, 29, 30

        // Schedule 1's lines 1 = 1000, 1220 = 800 and 1100 = 200 give line 1 = 1000 and line 5 = 700.
        QTest::newRow("gains of Schedule 1")
            << QVector<double>{1000, 0, 700, 0, 0, 0, 0, 0, 0, 0}
            << QVector<double>{1000, 500, 500, 200, 0, 0, 500}
            << QVector<double>{500, 500, 0, 0, 0, 0, 500, 0, 500, 500};
        QTest::newRow("no source forms")
            << QVector<double>{0, 0, 0, 300, 0, 0, 0, 0, 0, 0}
            << QVector<double>{0, 0, 0, 0, 300, 300, 0}
            << QVector<double>{0, 0, 0, 300, 300, 300, 0, 0, 0, 0};
        // A net capital loss on line 5 carries into line 6, which lowers line 15 through line 14.
        QTest::newRow("net capital loss")
            << QVector<double>{1000, 0, -400, 0, 0, 2000, 0, 0, 0, 0}
            << QVector<double>{1000, 500, -400, 0, 0, 0, 0}
            << QVector<double>{-400, 1600, 0, 0, 0, 0, 1600, 0, 1600, 0};
        // Losses lower both limits; earlier designations lower line 29.
        QTest::newRow("losses and designations")
            << QVector<double>{3000, 1000, 5000, 3000, 250, 10000, 1000, 500, 2000, 1000}
            << QVector<double>{4000, 2000, 2000, 3000, 0, 250, 1750}
            << QVector<double>{2000, 12000, 1000, 250, 1250, 1750, 10250, 3000, 7250, 1750};
    }
    void parts()
    {
        QFETCH(QVector<double>, entered);
        QFETCH(QVector<double>, part1);
        QFETCH(QVector<double>, part2and3);
        TaxData_Sch3 form;
        // The order here must match the entered column, since values are assigned by position. A
        // row with more than ten values would run past this array.
        CFloatField *inputs[] = {&form.fld_partEligibleCC, &form.fld_part1TotalSch2, &form.fld_part1TotalTaxableCC,
                                 &form.fld_part1NetCC, &form.fld_AllowableBIL, &form.fld_3200,
                                 &form.fld_part2LossAfter1984, &form.fld_part2CumulativeNetLoss, &form.fld_3321,
                                 &form.fld_3322};
        for (int i = 0; i < entered.size(); ++i)
            inputs[i]->m_value = entered[i];
        QCOMPARE(form.Calculate(), 0);
        const QVector<double> gotPart1{form.fld_part1Subtotal_1.m_value, form.fld_part1Subtotal_1_half.m_value,
                                       form.fld_part1QualifyTaxableCC.m_value, form.fld_Line8.m_value,
                                       form.fld_AfterLine8.m_value, form.fld_TotalLoss.m_value,
                                       form.fld_part1AnnualGain.m_value};
        QCOMPARE(gotPart1, part1);
        const QVector<double> gotRest{form.fld_part2FromLine6.m_value, form.fld_part2CCDeduction.m_value,
                                      form.fld_3230.m_value, form.fld_part2LossUsed.m_value,
                                      form.fld_part2CumulativeLoss.m_value, form.fld_part2TotalLoss.m_value,
                                      form.fld_part2GainsLimit.m_value, form.fld_part3TCCSubtotal.m_value,
                                      form.fld_part3Subtotal.m_value, form.fld_3340.m_value};
        QCOMPARE(gotRest, part2and3);
        // These four fields repeat a line elsewhere on the form. Calculate has to fill them along
        // with their sources, or the copies would show old amounts.
        QCOMPARE(form.fld_part1Line5.m_value, form.fld_part1TotalTaxableCC.m_value);
        QCOMPARE(form.fld_part1Line6.m_value, form.fld_part1QualifyTaxableCC.m_value);
        QCOMPARE(form.fld_part3FromLine12.m_value, form.fld_part1AnnualGain.m_value);
        QCOMPARE(form.fld_part3FromLine23.m_value, form.fld_part2GainsLimit.m_value);
    }

    // A chart total above line 16 turns line 18 negative; it is filed so.
    void negativeLine18IsFiled()
    {
        TaxData_Sch3 form;
        form.fld_1985NetLossOtherYears.m_value = 5000.0;
        form.fld_1985ReservePre1985.m_value = 2469.0;
        form.fld_part2LossAfter1984.m_value = 0.0;
        form.Calculate();
        QCOMPARE(form.fld_3230.m_value, -1234.5);
        QCOMPARE(form.fld_part2CumulativeLoss.m_value, -1234.5);
        // The half dollar rounds away from zero, and 3230 is the only line filed because the other
        // amounts that could be filed are 0.
        QCOMPARE(formNetfileLines(form), QStringLiteral("3230=-1235"));
    }

    // Lines 5 and 6 and their copies keep what the correction step would take off the others.
    void correctionKeepsLine8Copies()
    {
        TaxData_Sch3 form;
        // The source fields stay at 0, so Calculate would copy 0 over these two. That they keep
        // -10 and -20 shows the correction step does not run that copying.
        form.fld_part1Line5.m_value = -10.0;
        form.fld_part1Line6.m_value = -20.0;
        form.fld_3200.m_value = -5.0;
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_part1Line5.m_value, -10.0);
        QCOMPARE(form.fld_part1Line6.m_value, -20.0);
        QCOMPARE(form.fld_3200.m_value, 0.0);
    }

    void validateReportsNothing() { checkValidationSilent<TaxData_Sch3>(); }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        QTest::newRow("line 13") << "fld_3200" << 1234.49 << "3200=1234";
        QTest::newRow("line 18") << "fld_3230" << 0.5 << "3230=1";
        QTest::newRow("line 18 negative") << "fld_3230" << -0.5 << "3230=-1";
        QTest::newRow("line 26") << "fld_3321" << 7.0 << "3321=7";
        QTest::newRow("line 27") << "fld_3322" << 7.0 << "3322=7";
        QTest::newRow("tolerance") << "fld_3200" << 0.009 << "";
        // 0.4 is above the tolerance that stops 0.009 but still rounds to 0, and a line of 0 is
        // left out.
        QTest::newRow("rounds to nothing") << "fld_3321" << 0.4 << "";
        QTest::newRow("line 30 never") << "fld_3340" << 500.0 << "";
        QTest::newRow("line 6 not filed") << "fld_part1QualifyTaxableCC" << 500.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_Sch3>(field, amount, lines);
    }

    void rollForwardClearsOrKeeps()
    {
        for (const bool keepAmounts : {false, true}) {
            TaxData_Sch3 form;
            // Every amount has to start other than 0, or the checks below could not tell a kept
            // amount from a cleared one.
            fillEveryField(form);
            STRUCT_IMPORT_LASTYEAR_PARAM param{};
            param.bCopyAllOldData = keepAmounts ? 1 : 0;
            form.ChangeToNewYearData(param);
            // One comparison serves both passes: the amount must be 0 exactly when amounts are not
            // kept.
            QCOMPARE(form.fld_3200.m_value == 0.0, !keepAmounts);
            QCOMPARE(form.fld_3340.m_value == 0.0, !keepAmounts);
            QCOMPARE(form.fld_1991AdjLoss.m_value == 0.0, !keepAmounts);
        }
        TaxData_Sch3 form;
        QVERIFY(!form.ShouldBeImported(3, PROV_NONE));
    }

    // --- The pages ---

    void pagesBindEveryLine()
    {
        BoundPages<TaxData_Sch3> pages;
        QCOMPARE(pages.pages.size(), 2);
        QCOMPARE(pages.pages[0]->getTitle(), QString("Page 1"));
        QCOMPARE(pages.pages[1]->getTitle(), QString("Page 2"));
        BaseTaxPage &page1 = *pages.pages[0];
        BaseTaxPage &page2 = *pages.pages[1];
        QCOMPARE(bindingCounts(page1), (QVector<int>{31, 6, 0, 0, 0}));
        // Four columns for each of seven years plus the chart's total make 29.
        QCOMPARE(bindingCounts(page2), (QVector<int>{29, 0, 0, 0, 0}));
        QCOMPARE(displayBoxes(page1),
                 (QStringList{"fld_TotalLoss_1=fld_TotalLoss", "fld_part2CCDeduction_1=fld_part2CCDeduction",
                              "fld_part2TotalLoss_1=fld_part2TotalLoss",
                              "fld_part3Subtotal_1=fld_part3Subtotal",
                              "fld_part3TCCSubtotal_1=fld_part3TCCSubtotal",
                              "fld_totalAdjLossAfter1984_1=fld_totalAdjLossAfter1984"}));
        // Typed on page 1: lines 13, 16, 21, 26 and 27; page 2: columns 1 and 2 of the chart.
        QStringList open;
        for (auto const &bound : page1.m_floatEditToField) {
            if (!bound.first->isReadOnly())
                open << bound.first->objectName();
        }
        open.sort();
        QCOMPARE(open, (QStringList{"fld_3200", "fld_3321", "fld_3322", "fld_part2CumulativeNetLoss",
                                    "fld_part2LossAfter1984"}));
        const QStringList readOnly2 = readOnlyAmounts(page2);
        // Two computed columns for seven years and the total make 15; the other 14 editors are the
        // typed columns.
        QCOMPARE(readOnly2.size(), 15);
        for (QString const &name : readOnly2)
            QVERIFY2(name.endsWith("TaxableReserve") || name.endsWith("AdjLoss") || name == "fld_totalAdjLossAfter1984",
                     qPrintable(name));
    }

    // Each display box shows its line; a commit never takes a display box back.
    void displayBoxesShowTheirLines()
    {
        BoundPages<TaxData_Sch3> pages;
        fillEveryField(pages.form);
        pages.refresh();
        for (BaseTaxPage *page : pages.pages) {
            for (auto const &bound : page->m_floatViewToField) {
                QCOMPARE(bound.first->getDouble(), bound.second->m_value);
                // Puts a wrong amount in each display box before the commit. If PutDataToDoc read
                // these boxes, 999999 would end up in the form.
                bound.first->setText("999999.00");
            }
            page->PutDataToDoc();
        }
        QVERIFY(pages.form.fld_totalAdjLossAfter1984.m_value != 999999.0);
        QVERIFY(pages.form.fld_TotalLoss.m_value != 999999.0);
    }

    // Typing on page 2 writes the line and asks for the recalculation, which Calculate stands in
    // for here; page 1's line 17 then shows the chart's total.
    void chartEntryReachesLine17()
    {
        BoundPages<TaxData_Sch3> pages;
        // The spy watches page 2 only, the page where the typing happens, and must exist before it
        // starts.
        QSignalSpy calc(pages.pages[1], &BaseTaxPage::signalCalc);
        typeInto(pages.widget(1, "fld_1988ReservePre1985"), "1000.00");
        typeInto(pages.widget(1, "fld_1988NetLossOtherYears"), "2000.00");
        QCOMPARE(calc.count(), 2);
        pages.form.Calculate();
        // Calculate changes the form alone, so both pages need refreshing before their texts can
        // be read. The 666.67 is two thirds of 1000, the lesser beside 2000.
        pages.refresh();
        QCOMPARE(pages.widget(1, "fld_1988TaxableReserve")->text(), QString("666.67"));
        QCOMPARE(pages.widget(1, "fld_totalAdjLossAfter1984")->text(), QString("666.67"));
        QCOMPARE(pages.widget(0, "fld_totalAdjLossAfter1984_1")->text(), QString("666.67"));
    }

    void badgesAndRates()
    {
        BoundPages<TaxData_Sch3> pages;
        const QStringList page1 = labelTexts(*pages.pages[0]);
        for (char const *badge : {"3200", "3230=", "3321", "3322+", "3340"})
            QVERIFY2(page1.contains(badge), badge);
        const QStringList page2 = labelTexts(*pages.pages[1]);
        // The rates appear once per year: one half for 1985 to 1987, two thirds for 1988 and 1989,
        // three quarters for 1990 and 1991.
        QCOMPARE(page2.count("X 1/2"), 3);
        QCOMPARE(page2.count("X 2/3"), 2);
        QCOMPARE(page2.count("X 3/4"), 2);
    }
};

QTEST_MAIN(TestSch3)
#include "tst_sch3.moc"
