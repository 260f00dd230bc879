#include "sch4/TaxData_Sch4.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include "NetfileLineMap.h"

#include <QTest>

namespace {

constexpr size_t kTrustFields = 5;

} // namespace

class TestSch4 : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheSchedule()
    {
        TaxData_Sch4 form;
        QCOMPARE(form.getFormID(), FORM_SCH4);
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("sch4_fields.txt"));
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_Sch4>(); }

    void investmentExpenses()
    {
        TaxData_Sch4 form;
        CFloatField *lines1To8[] = {&form.fld_CarryCharge, &form.fld_4020, &form.fld_4030, &form.fld_4040,
                                    &form.fld_4050, &form.fld_investmentNetRentalLoss, &form.fld_4070, &form.fld_4080};
        // The amounts double from 1 to 128 and add to 255. No two sets of these lines share a sum,
        // so one left out changes the total by an amount that names it.
        double amount = 1.0;
        for (CFloatField *line : lines1To8) {
            line->m_value = amount;
            amount *= 2.0;
        }
        form.fld_investmentNetLossOther.m_value = 800.0;
        form.fld_amtLine9Sch3.m_value = 300.0;
        form.fld_4130.m_value = 1000.005;
        QCOMPARE(form.Calculate(), 0);
        QCOMPARE(form.fld_investmentSubtotal.m_value, 500.0);
        QCOMPARE(form.fld_4112.m_value, 755.0);
        QCOMPARE(form.fld_4140.m_value, 1755.01);
        QCOMPARE(form.fld_temp4140.m_value, form.fld_4140.m_value);
        QCOMPARE(form.fld_4330.m_value, 1755.01);

        // Line 10 above line 9: line 11 is 0, line 12 lines 1 to 8 alone.
        form.fld_investmentNetLossOther.m_value = 500.0;
        form.fld_amtLine9Sch3.m_value = 800.0;
        // The same form is calculated again, so this also shows that results of the first run do
        // not add to the second.
        form.Calculate();
        QCOMPARE(form.fld_investmentSubtotal.m_value, 0.0);
        QCOMPARE(form.fld_4112.m_value, 255.0);
    }

    void investmentIncome_data()
    {
        QTest::addColumn<double>("eligible");
        QTest::addColumn<double>("other");
        QTest::addColumn<double>("taxableGains");
        QTest::addColumn<double>("line6Sch3");
        QTest::addColumn<double>("line15");
        QTest::addColumn<double>("line16");
        QTest::addColumn<double>("line24");
        QTest::addColumn<double>("line25");
        QTest::newRow("eligible dividends") << 1000.0 << 0.0 << 0.0 << 0.0 << 1380.0 << 0.0 << 0.0 << 1380.0;
        QTest::newRow("other dividends") << 0.0 << 1000.0 << 0.0 << 0.0 << 0.0 << 1150.0 << 0.0 << 1150.0;
        QTest::newRow("gross-up rounds to cents") << 0.0 << 10.01 << 0.0 << 0.0 << 0.0 << 11.51 << 0.0 << 11.51;
        QTest::newRow("gains above line 6") << 0.0 << 0.0 << 700.0 << 500.0 << 0.0 << 0.0 << 200.0 << 200.0;
        QTest::newRow("capital loss") << 0.0 << 0.0 << -400.0 << -400.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("line 22 below line 23") << 0.0 << 0.0 << 100.0 << 300.0 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void investmentIncome()
    {
        QFETCH(double, eligible);
        QFETCH(double, other);
        QFETCH(double, taxableGains);
        QFETCH(double, line6Sch3);
        TaxData_Sch4 form;
        form.fld_line2Sch8.m_value = eligible;
        form.fld_line1Sch8.m_value = other;
        form.fld_taxableCC.m_value = taxableGains;
        form.fld_amtLine6Sch3.m_value = line6Sch3;
        form.Calculate();
        QTEST(form.fld_taxableFromEligible.m_value, "line15");
        QTEST(form.fld_taxableNoneEligible.m_value, "line16");
        QTEST(form.fld_Subtotal.m_value, "line24");
        QTEST(form.fld_4300.m_value, "line25");
    }

    void cumulativeNetInvestmentLoss_data()
    {
        QTest::addColumn<double>("expenses");
        QTest::addColumn<double>("income");
        QTest::addColumn<double>("line28");
        QTest::newRow("expenses above income") << 1250.0 << 1000.0 << 250.0;
        QTest::newRow("income above expenses") << 1000.0 << 1250.0 << 0.0;
        QTest::newRow("a rental loss's income below 0") << 100.0 << -300.0 << 400.0;
    }
    void cumulativeNetInvestmentLoss()
    {
        QFETCH(double, expenses);
        QFETCH(double, income);
        TaxData_Sch4 form;
        form.fld_4130.m_value = expenses;
        form.fld_netRental.m_value = income;
        form.Calculate();
        QCOMPARE(form.fld_4320.m_value, income);
        QTEST(form.fld_4330.m_value, "line28");
    }

    // The correction step zeroes the typed lines, never the lines filled from other forms.
    void correctionKeepsFilledLosses()
    {
        TaxData_Sch4 form;
        form.fld_4020.m_value = -100.0;
        form.fld_taxableCC.m_value = -50.0;
        form.fld_netRental.m_value = -20.0;
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_4020.m_value, 0.0);
        QCOMPARE(form.fld_taxableCC.m_value, -50.0);
        QCOMPARE(form.fld_netRental.m_value, -20.0);
    }

    void validateReportsNothing() { checkValidationSilent<TaxData_Sch4>(); }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        QTest::newRow("line 2") << "fld_4020" << 0.5 << "4020=1";
        QTest::newRow("line 2 tolerance") << "fld_4020" << 0.009 << "";
        // 0.49 passes the tolerance but rounds to 0, so no line is written.
        QTest::newRow("line 2 rounds to nothing") << "fld_4020" << 0.49 << "";
        QTest::newRow("line 3") << "fld_4030" << 1234.5 << "4030=1235";
        // A negative amount is filed too, with the half rounded away from zero.
        QTest::newRow("line 4") << "fld_4040" << -0.5 << "4040=-1";
        QTest::newRow("line 5") << "fld_4050" << 5.0 << "4050=5";
        QTest::newRow("line 7") << "fld_4070" << 7.0 << "4070=7";
        QTest::newRow("line 8") << "fld_4080" << 8.0 << "4080=8";
        QTest::newRow("line 13") << "fld_4130" << 13.0 << "4130=13";
        QTest::newRow("line 20") << "fld_4250" << 20.0 << "4250=20";
        QTest::newRow("line 21") << "fld_4260" << 21.0 << "4260=21";
        QTest::newRow("line 26") << "fld_4310" << 26.0 << "4310=26";
        // From here on the rows name totals and a line without a code; each holds 500, well above
        // the tolerance, and must still file nothing.
        QTest::newRow("line 12 never") << "fld_4112" << 500.0 << "";
        QTest::newRow("line 14 never") << "fld_4140" << 500.0 << "";
        QTest::newRow("line 25 never") << "fld_4300" << 500.0 << "";
        QTest::newRow("line 27 never") << "fld_4320" << 500.0 << "";
        QTest::newRow("line 28 never") << "fld_4330" << 500.0 << "";
        QTest::newRow("line 1 has no code") << "fld_CarryCharge" << 500.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_Sch4>(field, amount, lines);
    }

    // Always kept at the import of last year's return; its amounts cleared unless the import
    // keeps amounts, none moved into another line.
    void rollForward()
    {
        TaxData_Sch4 form;
        QVERIFY(form.ShouldBeImported(3, PROV_NONE));
        for (const bool keepAmounts : {false, true}) {
            TaxData_Sch4 last;
            fillEveryField(last);
            // Read before the import changes the form in place, as the amount is needed afterwards
            // for comparison.
            const double line14 = last.fld_4140.m_value;
            STRUCT_IMPORT_LASTYEAR_PARAM param{};
            param.bCopyAllOldData = keepAmounts ? 1 : 0;
            last.ChangeToNewYearData(param);
            for (CFloatField const *line : {&last.fld_4130, &last.fld_4310, &last.fld_4330, &last.fld_4020})
                QCOMPARE(line->m_value == 0.0, !keepAmounts);
            QCOMPARE(last.fld_4140.m_value, keepAmounts ? line14 : 0.0);
            QVERIFY(last.fld_4130.m_value != line14);
        }
    }

    // --- The pages ---

    void pagesBindEveryLine()
    {
        BoundPages<TaxData_Sch4> pages;
        QCOMPARE(pages.pages.size(), 2);
        QCOMPARE(pages.pages[0]->getTitle(), QString("Page 1"));
        QCOMPARE(pages.pages[1]->getTitle(), QString("Page 2"));
        BaseTaxPage &page1 = *pages.pages[0];
        BaseTaxPage &page2 = *pages.pages[1];
        // The 14 editors are the five read-only amounts listed below and nine typed ones; the
        // second count is the display boxes.
        QCOMPARE(bindingCounts(page1), (QVector<int>{14, 2, 0, 0, 0}));
        QCOMPARE(bindingCounts(page2), (QVector<int>{17, 2, 0, 0, 0}));
        QCOMPARE(displayBoxes(page1),
                 (QStringList{"fld_4140_1=fld_4140", "fld_investmentSubtotal_1=fld_investmentSubtotal"}));
        QCOMPARE(displayBoxes(page2), (QStringList{"fld_4320_1=fld_4320", "fld_Subtotal_1=fld_Subtotal"}));
        QCOMPARE(readOnlyAmounts(page1), (QStringList{"fld_4112", "fld_4140", "fld_CarryCharge",
                                                      "fld_investmentNetRentalLoss", "fld_investmentSubtotal"}));
        QStringList open2;
        for (auto const &bound : page2.m_floatEditToField) {
            if (!bound.first->isReadOnly())
                open2 << bound.first->objectName();
        }
        open2.sort();
        // Only these three of page 2's 17 editors accept typing; the other 14 are read-only.
        QCOMPARE(open2, (QStringList{"fld_4250", "fld_4260", "fld_4310"}));
    }

    // Typing a line writes it and asks for the recalculation (Calculate stands in for it); the
    // totals and their display boxes follow, and a commit never takes a display box back.
    void typedLinesReachTheTotals()
    {
        BoundPages<TaxData_Sch4> pages;
        // Watches page 1 alone, so the entry typed on page 2 further down is not part of the count
        // of three.
        QSignalSpy calc(pages.pages[0], &BaseTaxPage::signalCalc);
        typeThenCheckShown(pages, 0, {"fld_4020=300.00", "fld_investmentNetLossOther=500.00", "fld_amtLine9Sch3=800.00"},
                           {});
        QCOMPARE(calc.count(), 3);
        typeInto(pages.widget(1, "fld_4310"), "100.00");
        pages.form.Calculate();
        pages.refresh();
        for (QString const &shown : QStringList{"fld_investmentSubtotal=0.00", "fld_investmentSubtotal_1=0.00",
                                                "fld_4112=300.00", "fld_4140=300.00", "fld_4140_1=300.00"})
            QCOMPARE(shown.section('=', 0, 0) + "=" + pages.widget(0, shown.section('=', 0, 0))->text(), shown);
        for (QString const &shown :
             QStringList{"fld_temp4140=300.00", "fld_4320=100.00", "fld_4320_1=100.00", "fld_4330=200.00"})
            QCOMPARE(shown.section('=', 0, 0) + "=" + pages.widget(1, shown.section('=', 0, 0))->text(), shown);

        pages.widget(1, "fld_4320_1")->setText("999999.00");
        pages.pages[1]->PutDataToDoc();
        QCOMPARE(pages.form.fld_4320.m_value, 100.0);
    }

    void badgesAndCorrectedNotes()
    {
        BoundPages<TaxData_Sch4> pages;
        const QStringList page1 = labelTexts(*pages.pages[0]);
        const QStringList page2 = labelTexts(*pages.pages[1]);
        for (char const *badge : {"4020+", "4030+", "4040+", "4050+", "4070+", "4080+", "4112=", "4130+", "4140="})
            QVERIFY2(page1.contains(badge), badge);
        for (char const *badge : {"4250+", "4260+", "4300=", "4310+", "4320=", "4330="})
            QVERIFY2(page2.contains(badge), badge);
        QVERIFY(page1.contains("A specified member is generally a limited partner or a partner who is not actively "
                               "engaged in a partnership business"));
        QVERIFY(page1.contains("(other than financing that business), or in a similar business outside of the partnership."));
        QVERIFY(page2.contains("(other than financing that business), or in a similar business outside of the partnership."));
        QVERIFY(page2.contains("X 1.38 ="));
        QVERIFY(page2.contains("X 1.15 ="));
    }
};

QTEST_MAIN(TestSch4)
#include "tst_sch4.moc"
