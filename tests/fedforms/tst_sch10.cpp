/*
 * Runs a trust's Schedule 10 form through its calculation, its three pages and its electronic
 * filing lines. The calculation tests put amounts straight into a form's fields, call Calculate01
 * and compare the lines it sets with hand-worked figures. The page tests type into boxes bound to
 * a form instead; signalCalc then corrects, recalculates and redraws, so the texts shown can be
 * checked. The filing tests look at the lines that WriteNetfile produces. Each test builds its own
 * form, so no amounts pass from one test or data row to the next.
 */
#include "sch10/TaxData_Sch10.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include <QTest>

namespace {

constexpr size_t kTrustFields = 5;

// Schedule 10's pages, recalculated after every edit as a trust return recalculates the schedule.
struct RecalculatedPages : BoundPages<TaxData_Sch10> {
    // Ties the signalCalc of each page to one shared form, so an edit on one page redraws them
    // all. The lambda keeps a pointer to this object, so a copied or moved instance would leave
    // the slots working on the old one.
    RecalculatedPages()
    {
        for (BaseTaxPage *page : pages) {
            QObject::connect(page, &BaseTaxPage::signalCalc, page, [this]() {
                // Correction has to come first: a negative entry must be zero before Calculate01
                // adds it to a total. The redraw comes last because the boxes would otherwise show
                // the figures from before the edit.
                form.ValidateAndCorrect();
                form.Calculate01();
                refresh();
            });
        }
    }
};

// Takes its list by value, so a braced list can be passed and sorted in place. The expected names
// can then be written in schedule order, although QCOMPARE on two lists also compares the order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestSch10 : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheSchedule()
    {
        TaxData_Sch10 form;
        QCOMPARE(form.getFormID(), FORM_SCH10);
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("sch10_fields.txt"));
        // The same limit of 9 is checked on the edit box in threePagesBindEveryLine, so field and
        // box have to change together.
        QCOMPARE(form.fld_10200.m_maxLength, 9);
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_Sch10>(); }

    void partIITwoTax_data()
    {
        QTest::addColumn<double>("line48");
        QTest::addColumn<double>("amountA");
        QTest::addColumn<double>("amountB");
        QTest::addColumn<double>("amountC");
        QTest::addColumn<double>("amountD");
        QTest::addColumn<double>("line49");
        QTest::addColumn<double>("line50");
        QTest::addColumn<double>("line51");
        QTest::addColumn<double>("line52");
        QTest::addColumn<double>("line53");
        // 1234.56 x 2% is 24.6912, which is stored as 24.69.
        QTest::newRow("2% rounded to cents") << 1234.56 << 0.0 << 0.0 << 0.0 << 0.0
                                             << 0.0 << 1234.56 << 0.0 << 1234.56 << 24.69;
        QTest::newRow("A below B gives no line 49") << 1000.0 << 500.0 << 800.0 << 0.0 << 0.0
                                                    << 0.0 << 1000.0 << 0.0 << 1000.0 << 20.0;
        QTest::newRow("issued more than repurchased") << 100000.0 << 0.0 << 0.0 << 100000.0 << 50000.0
                                                      << 0.0 << 100000.0 << 150000.0 << 0.0 << 0.0;
        // 3000 - 1000 = 2000 and 10000 + 2000 = 12000; then 500 + 250 = 750 and 12000 - 750 =
        // 11250, of which 2% is 225.
        QTest::newRow("every amount") << 10000.0 << 3000.0 << 1000.0 << 500.0 << 250.0
                                      << 2000.0 << 12000.0 << 750.0 << 11250.0 << 225.0;
    }
    void partIITwoTax()
    {
        QFETCH(double, line48);
        QFETCH(double, amountA);
        QFETCH(double, amountB);
        QFETCH(double, amountC);
        QFETCH(double, amountD);
        TaxData_Sch10 form;
        form.fld_10300.m_value = line48;
        form.fld_10310_A.m_value = amountA;
        form.fld_10310_B.m_value = amountB;
        form.fld_10320_C.m_value = amountC;
        form.fld_10320_D.m_value = amountD;
        // Typed into boxes the calculation owns: replaced.
        form.fld_10310.m_value = 77.0;
        form.fld_10320.m_value = 77.0;
        form.fld_Part2_2Tax.m_value = 77.0;
        QCOMPARE(form.Calculate01(), 0);
        // QTEST looks up the expected value by column name in the current row, which is why the
        // line columns are not fetched above.
        QTEST(form.fld_10310.m_value, "line49");
        QTEST(form.fld_after_10310.m_value, "line50");
        QTEST(form.fld_10320.m_value, "line51");
        QTEST(form.fld_after_10320.m_value, "line52");
        QTEST(form.fld_Part2_2Tax.m_value, "line53");
    }

    void partXIITwoTax_data()
    {
        QTest::addColumn<double>("line6Income");
        QTest::addColumn<double>("line11");
        QTest::addColumn<double>("designatedIncome");
        QTest::addColumn<double>("divisor");
        QTest::addColumn<double>("line12Base");
        QTest::addColumn<double>("line12");
        QTest::addColumn<double>("line13");
        QTest::addColumn<double>("line14");
        QTest::newRow("line 11 the lesser") << 1000.0 << 800.0 << 0.0 << 0.0 << 800.0 << 320.0 << 0.0 << 320.0;
        QTest::newRow("line 6 the lesser") << 500.0 << 800.0 << 200.0 << 800.0 << 500.0 << 200.0 << 50.0 << 150.0;
        QTest::newRow("no divisor") << 500.0 << 800.0 << 200.0 << 0.008 << 500.0 << 200.0 << 0.0 << 200.0;
        QTest::newRow("share rounded") << 1000.0 << 1000.0 << 100.0 << 300.0 << 1000.0 << 400.0 << 133.33 << 266.67;
    }
    void partXIITwoTax()
    {
        QFETCH(double, line6Income);
        QFETCH(double, line11);
        QFETCH(double, designatedIncome);
        QFETCH(double, divisor);
        TaxData_Sch10 form;
        form.fld_10010.m_value = line6Income / 2;
        form.fld_10050.m_value = line6Income / 2;
        form.fld_Adjusted.m_value = line11;
        form.fld_IncAllocBene.m_value = designatedIncome;
        form.fld_FromLine11.m_value = divisor;
        form.fld_ResBeneficiaries.m_value = 700.0;
        form.fld_NonResBeneficiaries.m_value = 100.5;
        form.Calculate01();
        QCOMPARE(form.fld_TotalIncome.m_value, line6Income);
        QCOMPARE(form.fld_Subtotal_1.m_value, 800.5);
        QTEST(form.fld_b4Rate40Pcnt.m_value, "line12Base");
        QTEST(form.fld_TaxPayable.m_value, "line12");
        QTEST(form.fld_Line13.m_value, "line13");
        QTEST(form.fld_Credit.m_value, "line14");
        // Typed lines stay typed.
        QCOMPARE(form.fld_Adjusted.m_value, line11);
        QCOMPARE(form.fld_FromLine11.m_value, divisor);
    }

    void partXIIILines()
    {
        TaxData_Sch10 form;
        form.fld_after10210.m_value = 1000.0;
        form.fld_SubtotalB.m_value = 1500.0;
        form.fld_NonResDistGains.m_value = 200.0;
        form.fld_NonResTaxPayable.m_value = 100.0;
        form.fld_NonResRemitted.m_value = 150.0;
        form.fld_TCPBalance.m_value = 900.0;
        form.fld_TCCDesignated.m_value = 300.0;
        form.fld_TCCDesignatedAll.m_value = 400.0;
        form.fld_NonResTCPGains.m_value = 250.25;
        form.Calculate01();
        // Line 24 and line 27 keep their sign.
        QCOMPARE(form.fld_NonResTaxableAmt.m_value, -300.0);
        QCOMPARE(form.fld_10280.m_value, -50.0);
        QCOMPARE(form.fld_TCCDesignated_2.m_value, 300.0);
        QCOMPARE(form.fld_NonResTCPGains_1.m_value, 250.25);
        // Half of 250.25 is 125.125, which rounds up to 125.13. The next check subtracts the
        // rounded figure: 300 - 125.13 = 174.87.
        QCOMPARE(form.fld_Line42.m_value, 125.13);
        QCOMPARE(form.fld_NonResCCPart8.m_value, 174.87);
        QCOMPARE(form.fld_TCPBalanceAgain.m_value, 900.0);
        QCOMPARE(form.fld_TCCDesignatedAll_1.m_value, 400.0);
        // Twice the 400 designated. The line after it takes the lesser of this 800 and the balance
        // of 900.
        QCOMPARE(form.fld_Line45.m_value, 800.0);
        QCOMPARE(form.fld_TCPGainsAll.m_value, 800.0);

        // With the balance down to 600, the lesser amount is now the balance and no longer the
        // doubled 800, so both sides of the choice are covered.
        form.fld_TCPBalance.m_value = 600.0;
        form.Calculate01();
        QCOMPARE(form.fld_TCPGainsAll.m_value, 600.0);
        // Typed lines around them stay as typed.
        QCOMPARE(form.fld_SubtotalB.m_value, 1500.0);
        QCOMPARE(form.fld_TCPGainsBalance.m_value, 0.0);
    }

    // Shows why ValidateAndCorrect goes before Calculate01: with -500 cleared to 0 the total is
    // 300, where an uncorrected sum would give -200.
    void correctionClearsNegativeEntriesBeforeTheTotals()
    {
        TaxData_Sch10 form;
        form.fld_10010.m_value = -500.0;
        form.fld_10020.m_value = 300.0;
        form.fld_Credit.m_value = -5.0;
        form.ValidateAndCorrect();
        form.Calculate01();
        QCOMPARE(form.fld_TotalIncome.m_value, 300.0);
        // Entered again because Calculate01 has just replaced the first -5. This time only the
        // correction runs, and it leaves this calculated line alone, negative or not.
        form.fld_Credit.m_value = -5.0;
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_Credit.m_value, -5.0);
    }

    // --- The pages ---

    void threePagesBindEveryLine()
    {
        BoundPages<TaxData_Sch10> pages;
        QCOMPARE(pages.pages.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(pages.pages[i]->getTitle(), QStringLiteral("Page %1").arg(i + 1));
            QCOMPARE(pages.pages[i]->objectName(), QStringLiteral("TaxForm_Sch10_tab%1").arg(i + 1));
        }
        // The second count on each page is its number of display copies: 3, 4 and 2, matching the
        // lists checked next.
        QCOMPARE(bindingCounts(*pages.pages[0]), (QVector<int>{17, 3, 0, 0, 0}));
        QCOMPARE(bindingCounts(*pages.pages[1]), (QVector<int>{34, 4, 1, 0, 0}));
        QCOMPARE(bindingCounts(*pages.pages[2]), (QVector<int>{10, 2, 0, 0, 0}));
        // Each entry reads "box=field": the box on the left only shows the field on the right, so
        // one amount can appear twice on a page.
        QCOMPARE(displayBoxes(*pages.pages[0]), (QStringList{"fld_Adjusted_1=fld_Adjusted", "fld_Subtotal=fld_Subtotal_1",
                                                            "fld_TaxPayable_1=fld_TaxPayable"}));
        QCOMPARE(displayBoxes(*pages.pages[1]),
                 (QStringList{"fld_ProDataRatio_1=fld_ProDataRatio", "fld_SubtotalB_1=fld_SubtotalB",
                              "fld_TCCDesignated_1=fld_TCCDesignated", "fld_after10210_1=fld_after10210"}));
        QCOMPARE(displayBoxes(*pages.pages[2]), (QStringList{"fld_10310_1=fld_10310", "fld_10320_1=fld_10320"}));
        QCOMPARE(pages.widget<QLineEdit>(1, "fld_10200")->maxLength(), 9);
    }

    // Every line Calculate01 sets: 6, 9, 12 to 14, 24, 27, 41 to 46 and 49 to 53.
    void calculatedLinesAreReadOnly()
    {
        // An editable box here would accept typing that the next Calculate01 overwrites, so a line
        // newly set by the calculation belongs in these lists and has to be read-only on its page.
        BoundPages<TaxData_Sch10> pages;
        QCOMPARE(readOnlyAmounts(*pages.pages[0]), sorted({"fld_TotalIncome", "fld_Subtotal_1", "fld_b4Rate40Pcnt",
                                                          "fld_TaxPayable", "fld_Line13", "fld_Credit"}));
        QCOMPARE(readOnlyAmounts(*pages.pages[1]),
                 sorted({"fld_NonResTaxableAmt", "fld_10280", "fld_TCCDesignated_2", "fld_NonResTCPGains_1", "fld_Line42",
                         "fld_NonResCCPart8", "fld_TCPBalanceAgain", "fld_TCCDesignatedAll_1", "fld_Line45",
                         "fld_TCPGainsAll"}));
        QCOMPARE(readOnlyAmounts(*pages.pages[2]),
                 sorted({"fld_10310", "fld_after_10310", "fld_10320", "fld_after_10320", "fld_Part2_2Tax"}));
    }

    // Pages are counted from 0. Entries read "box=text": the typed ones are entered in order, and
    // the shown ones must match to the last decimal.
    void editsShowTheRecalculatedLines_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("A below B gives no line 49") << 2 << QStringList{"fld_10300=300", "fld_10310_A=500", "fld_10310_B=800"}
                                                    << QStringList{"fld_10310=0.00", "fld_10310_1=0.00",
                                                                   "fld_after_10310=300.00"};
        QTest::newRow("line 48 alone") << 2 << QStringList{"fld_10300=1234.56"}
                                       << QStringList{"fld_after_10310=1234.56", "fld_after_10320=1234.56",
                                                      "fld_Part2_2Tax=24.69"};
        // 100 + 50 = 150 appears in the field's own box and in its copy; 1000 - 150 = 850, and 2%
        // of that is 17.
        QTest::newRow("issuances") << 2 << QStringList{"fld_10300=1000", "fld_10320_C=100", "fld_10320_D=50"}
                                   << QStringList{"fld_10320=150.00", "fld_10320_1=150.00", "fld_after_10320=850.00",
                                                  "fld_Part2_2Tax=17.00"};
        QTest::newRow("lines 7 and 8 to line 9") << 0 << QStringList{"fld_ResBeneficiaries=700", "fld_NonResBeneficiaries=50.5"}
                                                 << QStringList{"fld_Subtotal_1=750.50", "fld_Subtotal=750.50"};
        QTest::newRow("Part XII.2 tax") << 0 << QStringList{"fld_10010=1000", "fld_Adjusted=400"}
                                        << QStringList{"fld_TotalIncome=1000.00", "fld_Adjusted_1=400.00",
                                                       "fld_b4Rate40Pcnt=400.00", "fld_TaxPayable=160.00",
                                                       "fld_TaxPayable_1=160.00", "fld_Credit=160.00"};
    }
    void editsShowTheRecalculatedLines()
    {
        QFETCH(int, page);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        RecalculatedPages pages;
        // Each entry is recalculated before the next is typed, so later ones act on a form that
        // has already been corrected.
        for (QString const &entry : typed)
            typeInto(pages.widget(page, entry.section('=', 0, 0)), entry.section('=', 1));
        for (QString const &entry : shown)
            QCOMPARE(entry.section('=', 0, 0) + "=" + pages.widget(page, entry.section('=', 0, 0))->text(), entry);
    }

    // Typing stores the full ratio while the boxes show four decimals.
    void ratioShowsFourDecimals()
    {
        RecalculatedPages pages;
        typeInto(pages.widget(1, "fld_ProDataRatio"), "0.123456");
        QCOMPARE(pages.form.fld_ProDataRatio.m_value, 0.123456);
        QCOMPARE(pages.widget(1, "fld_ProDataRatio")->text(), QString("0.1235"));
        QCOMPARE(pages.widget(1, "fld_ProDataRatio_1")->text(), QString("0.1235"));
        // Writing the page back reads the displayed text, so the stored ratio drops from 0.123456
        // to 0.1235. A calculation needing the extra digits has to run before this call.
        pages.pages[1]->PutDataToDoc();
        QCOMPARE(pages.form.fld_ProDataRatio.m_value, 0.1235);
        QCOMPARE(pages.widget(1, "fld_NonResProRata")->text(), QString("0.00"));
    }

    // Line 39's caption reads "Amount from line 35 ... X 2 =".
    void line39ShowsTwiceLine35()
    {
        RecalculatedPages pages;
        // The copy shows the field doubled, whereas the box ending in _2 belongs to a field of its
        // own that Calculate01 fills with the plain 1000.
        typeInto(pages.widget(1, "fld_TCCDesignated"), "1000");
        QCOMPARE(pages.widget(1, "fld_TCCDesignated_1")->text(), QString("2000.00"));
        QCOMPARE(pages.widget(1, "fld_TCCDesignated_2")->text(), QString("1000.00"));
        // Writing the page back must not carry the doubled 2000 into the field, or the amount
        // would grow each time the page is saved.
        pages.pages[1]->PutDataToDoc();
        QCOMPARE(pages.form.fld_TCCDesignated.m_value, 1000.0);
    }

    void validateReportsNothing() { checkValidationSilent<TaxData_Sch10>(); }

    // Filed amounts are whole dollars with halves rounded up: 0.5 gives 1, 2.49 gives 2 and 1234.5
    // gives 1235. An empty expectation means that no line is written at all.
    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        QTest::newRow("line 1") << "fld_10010" << 0.5 << "10010=1";
        QTest::newRow("line 5") << "fld_10050" << 2.49 << "10050=2";
        QTest::newRow("line 16") << "fld_10210" << 1234.5 << "10210=1235";
        QTest::newRow("line 20") << "fld_10250" << 5.0 << "10250=5";
        QTest::newRow("line 51") << "fld_10320" << 5.0 << "10320=5";
        QTest::newRow("tolerance") << "fld_10300" << 0.009 << "";
        // 0.3 is above the tolerance but rounds to 0, and a zero line is left out rather than
        // filed as 10300=0.
        QTest::newRow("rounds to nothing") << "fld_10300" << 0.3 << "";
        QTest::newRow("Part XIII tax due never") << "fld_10280" << 500.0 << "";
        QTest::newRow("negative Part XIII tax due never") << "fld_10280" << -500.0 << "";
        QTest::newRow("line 53 not filed") << "fld_Part2_2Tax" << 500.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_Sch10>(field, amount, lines);
    }

    void twelveLinesAtMost()
    {
        TaxData_Sch10 form;
        NetfileGenObjParamStruct param;
        form.WriteNetfile(0, &param);
        // An empty form must add nothing, which also lets the same param be used for the full form
        // below.
        QVERIFY(param.lines.empty());
        fillEveryField(form);
        form.WriteNetfile(0, &param);
        QCOMPARE(int(param.lines.size()), 12);
        // The lines are held in key order and the numbers here have five digits, so the first and
        // last entries are the lowest and highest line numbers.
        QCOMPARE(param.lines.begin()->first, std::string("10010"));
        QCOMPARE(param.lines.rbegin()->first, std::string("10320"));
        QVERIFY(!param.lines.count("10200"));
        QVERIFY(!param.lines.count("10280"));
    }
};

// The include below supplies the meta-object code that a Q_OBJECT class declared in a .cpp file
// needs in order to link.
QTEST_MAIN(TestSch10)
#include "tst_sch10.moc"
