/*
 * Checks a trust's Schedule 11 federal tax, worked out in four steps that hand their results on
 * through the form's fields. CalculateToBasicFedTax finds the tax on income and the dividend
 * credits, CalculateAfter_Sch11A_Donation takes the credits off, CalculateBeforeFFT adds the tax
 * on income outside a province, and CalculateToEnd deducts the remaining credits. Most calculation
 * tests run one step alone by filling in the fields an earlier step would have left. Others run
 * the whole chain, directly or through edits on the two pages. The rest cover the bracket table,
 * correction of entries and the filed lines.
 */
#include "sch11/TaxData_Sch11.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include "NetfileLineMap.h"

#include <QTest>

namespace {

constexpr size_t kTrustFields = 5;

// Chart lines 2, 4, 6 and 8 of a column (1 to 5), as text "line2 line4 line6 line8".
QString chartColumn(TaxData_Sch11 &form, int column)
{
    QStringList cells;
    for (char const *line : {"fld_33_", "fld_35_", "fld_37_", "fld_39_"}) {
        CField *cell = formField(form, line + std::to_string(column));
        cells << fieldValueText(cell);
    }
    return cells.join(' ');
}

// Schedule 11's pages, recalculated after every edit through the schedule's steps, as a trust
// return in Ontario recalculates them.
struct RecalculatedPages : BoundPages<TaxData_Sch11> {
    // Counts the signalCalc calls received, so a test can tell that one edit caused one
    // recalculation and not several.
    int recalculations = 0;
    RecalculatedPages()
    {
        // Ontario keeps two other rules out of the page tests: the Quebec abatement, and the rule
        // that replaces fld_Line20Part with the whole basic tax when no province is set.
        form.m_province = PROV_ON;
        for (BaseTaxPage *page : pages) {
            QObject::connect(page, &BaseTaxPage::signalCalc, page, [this]() {
                ++recalculations;
                form.ValidateAndCorrect();
                // The order is fixed by what the steps read: the first leaves fld_after_11100 and
                // fld_11110, the second turns them into fld_BasicTax, the third turns that into
                // fld_Line22, and the last works from fld_Line22. Swapping two would calculate
                // with figures from the previous edit.
                form.CalculateToBasicFedTax();
                form.CalculateAfter_Sch11A_Donation();
                form.CalculateBeforeFFT();
                form.CalculateToEnd();
                refresh();
            });
        }
    }
};

// Sorts a copy, so expected names may be listed in schedule order and still equal a sorted list of
// boxes.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestSch11 : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheSchedule()
    {
        TaxData_Sch11 form;
        QCOMPARE(form.getFormID(), FORM_SCH11);
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("sch11_fields.txt"));
        // The four typed tax lines carry the extra mark of their kind.
        for (CFloatField *line : {&form.fld_11080, &form.fld_11100, &form.fld_11101, &form.fld_11102})
            QCOMPARE(line->m_extra, 1);
        // The contributions line is typed too, but it is not one of the marked tax lines, so the
        // mark must not spread to it.
        QCOMPARE(form.fld_11191.m_extra, 0);
    }

    void bracketTableIsFilledOnce()
    {
        // The bracket table is static and shared by the forms. Two forms and a direct call come
        // before the check, so a fill that appended levels each time would show up as a count
        // above 5.
        TaxData_Sch11 first;
        TaxData_Sch11 second;
        TaxData_Sch11::initTaxStairs();
        STRUCT_TAX_STAIRS_JURISDICTION const &stairs = TaxData_Sch11::m_taxStairs;
        QCOMPARE(stairs.m_levelCount, 5);
        // The top level is the one the 300000 row below relies on: income over 253414 is taxed at
        // 33% and added to the 58399.85 due on the part below.
        QCOMPARE(stairs.m_levels[4].threshold, 253414.0);
        QCOMPARE(stairs.m_levels[4].rate, 0.33);
        QCOMPARE(stairs.m_levels[4].baseTax, 58399.85);
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_Sch11>(); }

    void taxOnTaxableIncome_data()
    {
        QTest::addColumn<QString>("trust");
        QTest::addColumn<double>("taxableIncome");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("chart");
        QTest::addColumn<double>("line1");
        QTest::addColumn<double>("line9");
        QTest::addColumn<double>("line10");
        // Income equal to a threshold stays in the lower bracket: 57375 x 14.5% = 8319.375,
        // rounded to 8319.38.
        QTest::newRow("graduated, at the first threshold")
            << "graduated" << 57375.0 << 1 << "57375.00 57375.00 8319.38 8319.38" << 0.0 << 0.0 << 8319.38;
        // One cent more moves to column 2. The tax on 0.01 rounds to 0.00, so the total is just
        // the base amount of 8319.38, with no jump between brackets.
        QTest::newRow("graduated, a cent above it")
            << "graduated" << 57375.01 << 2 << "57375.01 0.01 0.00 8319.38" << 0.0 << 0.0 << 8319.38;
        // The excess over the third threshold is 35250, taxed at 26% for 9165. The base amount of
        // 20081.25 brings the total to 29246.25.
        QTest::newRow("graduated, middle bracket")
            << "graduated" << 150000.0 << 3 << "150000.00 35250.00 9165.00 29246.25" << 0.0 << 0.0 << 29246.25;
        // 300000 - 253414 = 46586, and 33% of that is 15373.38; adding 58399.85 gives 73773.23.
        QTest::newRow("graduated, top bracket")
            << "graduated" << 300000.0 << 5 << "300000.00 46586.00 15373.38 73773.23" << 0.0 << 0.0 << 73773.23;
        QTest::newRow("graduated, nothing taxable") << "graduated" << 0.0 << 1 << "0.00 0.00 0.00 0.00" << 0.0 << 0.0 << 0.0;
        QTest::newRow("other trust, flat rate") << "other" << 100000.0 << 0 << "" << 100000.0 << 33000.0 << 33000.0;
        QTest::newRow("SIFT trust, the charts' tax") << "sift" << 100000.0 << 0 << "" << 0.0 << 0.0 << 29400.0;
    }
    void taxOnTaxableIncome()
    {
        QFETCH(QString, trust);
        QFETCH(double, taxableIncome);
        QFETCH(int, column);
        QFETCH(QString, chart);
        TaxData_Sch11 form;
        form.m_isGREorQDT = trust == QLatin1String("graduated");
        form.m_bSIFT = trust == QLatin1String("sift");
        form.fld_taxinc.m_value = taxableIncome;
        // Line 10 as the recalculation copies it from the SIFT charts; a stale chart column.
        form.fld_11080.m_value = 29400.0;
        form.fld_37_4.m_value = 99.0;
        form.fld_11100.m_value = 10.0;
        QCOMPARE(form.CalculateToBasicFedTax(), 0);
        // All five columns are checked, not only the one in use, so amounts left from an earlier
        // income must be cleared. The 99 in column 4 has to go in each row, as no row lands in
        // that column.
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(chartColumn(form, k), k == column ? chart : QStringLiteral("0.00 0.00 0.00 0.00"));
        QTEST(form.fld_line1.m_value, "line1");
        QTEST(form.fld_line9.m_value, "line9");
        QTEST(form.fld_11080.m_value, "line10");
        QCOMPARE(form.fld_after_11100.m_value, form.fld_11080.m_value + 10.0);
    }

    void dividendTaxCredits()
    {
        TaxData_Sch11 form;
        form.fld_EligibleDiv.m_value = 380.0;
        form.fld_NonEligibleDiv.m_value = 150.0;
        form.CalculateToBasicFedTax();
        QCOMPARE(form.fld_11108.m_value, 207.27);
        QCOMPARE(form.fld_11109.m_value, 103.85);
        QCOMPARE(form.fld_11110.m_value, 311.12);
    }

    void creditsBelowAdjustedTax_data()
    {
        QTest::addColumn<double>("line13");
        QTest::addColumn<double>("line16");
        QTest::addColumn<double>("donations");
        QTest::addColumn<double>("carryover");
        QTest::addColumn<double>("line17");
        QTest::addColumn<double>("line19");
        QTest::addColumn<double>("line21");
        // 5000 - 300 - 700 = 4000, and the carryover of 1000 leaves 3000.
        QTest::newRow("all credits used") << 5000.0 << 300.0 << 700.0 << 1000.0 << 700.0 << 4000.0 << 3000.0;
        // After the 300 only 4700 of tax is left, so donations of 6000 are cut to 4700 and the tax
        // ends at 0.
        QTest::newRow("donations cut to what is left") << 5000.0 << 300.0 << 6000.0 << 0.0 << 4700.0 << 0.0 << 0.0;
        // Dividend credits of 600 already exceed the 500 of tax, so no donation is used. The total
        // credit still reads 600, since the dividend part is not cut.
        QTest::newRow("dividend credits above line 13") << 500.0 << 600.0 << 100.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("carryover above line 19") << 5000.0 << 0.0 << 0.0 << 6000.0 << 0.0 << 5000.0 << 0.0;
    }
    void creditsBelowAdjustedTax()
    {
        QFETCH(double, line13);
        QFETCH(double, line16);
        QFETCH(double, donations);
        QFETCH(double, carryover);
        TaxData_Sch11 form;
        form.fld_after_11100.m_value = line13;
        form.fld_11110.m_value = line16;
        // This field is both input and result: the step writes the capped donation over the amount
        // entered. Running it again later with more tax would start from the smaller figure, so
        // the full amount must be put back first.
        form.fld_Line16.m_value = donations;
        form.fld_11130.m_value = carryover;
        QCOMPARE(form.CalculateAfter_Sch11A_Donation(), 0);
        QTEST(form.fld_Line16.m_value, "line17");
        QCOMPARE(form.fld_TotalCredit.m_value, line16 + form.fld_Line16.m_value);
        QTEST(form.fld_AfterCredit.m_value, "line19");
        QTEST(form.fld_BasicTax.m_value, "line21");
    }

    // In Quebec the abatement is 16.5% of basic tax, so 10000 gives 1650 and 333.33 gives
    // 54.99945, rounded to 55.00. Elsewhere the base is zero as well, not just the result.
    void quebecAbatement_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<double>("basicTax");
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("abatement");
        QTest::newRow("Quebec") << int(PROV_QC) << 10000.0 << 10000.0 << 1650.0;
        QTest::newRow("Quebec, rounded to cents") << int(PROV_QC) << 333.33 << 333.33 << 55.0;
        QTest::newRow("Ontario") << int(PROV_ON) << 10000.0 << 0.0 << 0.0;
    }
    void quebecAbatement()
    {
        QFETCH(int, province);
        QFETCH(double, basicTax);
        TaxData_Sch11 form;
        form.m_province = province;
        form.fld_after_11100.m_value = basicTax;
        form.CalculateAfter_Sch11A_Donation();
        QCOMPARE(form.fld_BasicTax.m_value, basicTax);
        QTEST(form.fld_Line34A.m_value, "base");
        QTEST(form.fld_RefQCAbatement.m_value, "abatement");
    }

    void additionalTaxOnIncomeNotSubjectToProvincialTax_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<double>("entered");
        QTest::addColumn<double>("part");
        QTest::addColumn<double>("line22");
        QTest::newRow("province keeps a smaller part") << int(PROV_ON) << 100.0 << 100.0 << 48.0;
        // 2000 is more than the basic tax of 1000, so the part is cut to 1000 and 48% of it gives
        // 480.
        QTest::newRow("province, part capped at line 21") << int(PROV_ON) << 2000.0 << 1000.0 << 480.0;
        // The entered 100 is replaced by 1000, so what was typed has no effect here.
        QTest::newRow("outside Canada: all of line 21") << int(PROV_OUTSIDE_CANADA) << 100.0 << 1000.0 << 480.0;
        QTest::newRow("no province chosen") << int(PROV_NONE) << 0.0 << 1000.0 << 480.0;
    }
    void additionalTaxOnIncomeNotSubjectToProvincialTax()
    {
        QFETCH(int, province);
        QFETCH(double, entered);
        TaxData_Sch11 form;
        form.m_province = province;
        form.fld_BasicTax.m_value = 1000.0;
        form.fld_Line20Part.m_value = entered;
        QCOMPARE(form.CalculateBeforeFFT(), 0);
        QTEST(form.fld_Line20Part.m_value, "part");
        QTEST(form.fld_11160.m_value, "line22");
        QCOMPARE(form.fld_Line22.m_value, 1000.0 + form.fld_11160.m_value);
        // The second field carries the total to page 2, where the remaining credits are deducted,
        // so the two must not drift apart.
        QCOMPARE(form.fld_Line22Again.m_value, form.fld_Line22.m_value);
    }

    // The credit is 75% of the first 400, 50% of the next 350 and one third of the rest, up to
    // 650. For 750 that is 300 + 175 = 475.
    void politicalContributions_data()
    {
        QTest::addColumn<double>("contributions");
        QTest::addColumn<double>("credit");
        QTest::addColumn<QString>("lines");
        QTest::newRow("75% part") << 400.0 << 300.0 << "11190=300.00 11191=400";
        QTest::newRow("50% part") << 750.0 << 475.0 << "11190=475.00 11191=750";
        // The field keeps the unrounded 475 + 250 / 3. Only the filed line is cut to cents, as
        // 558.33.
        QTest::newRow("one third part") << 1000.0 << 475.0 + 250.0 / 3 << "11190=558.33 11191=1000";
        // 475 + (1275 - 750) / 3 is exactly 650, so this is the last amount that still raises the
        // credit. One dollar more would give 650.33 and is held at 650.
        QTest::newRow("maximum reached") << 1275.0 << 650.0 << "11190=650.00 11191=1275";
        QTest::newRow("above the maximum") << 1276.0 << 650.0 << "11190=650.00 11191=1276";
        // The contribution of 0.40 rounds to no dollars and drops out, while its credit of 0.30 is
        // still filed because that line is in cents.
        QTest::newRow("under a dollar") << 0.40 << 0.30 << "11190=0.30";
        QTest::newRow("whole dollars half up") << 400.5 << 300.25 << "11190=300.25 11191=401";
    }
    void politicalContributions()
    {
        QFETCH(double, contributions);
        TaxData_Sch11 form;
        form.fld_11191.m_value = contributions;
        QCOMPARE(form.CalculatePoliticalDonation(), 0);
        QTEST(form.fld_11190.m_value, "credit");
        // Filing is checked on the same form because the two lines round differently: the credit
        // to cents, the contributions to whole dollars.
        QTEST(formNetfileLines(form), "lines");
    }

    void federalTaxPayable_data()
    {
        QTest::addColumn<double>("foreignCredit");
        QTest::addColumn<double>("line32");
        QTest::addColumn<double>("line33");
        QTest::addColumn<double>("line35");
        QTest::newRow("credits below line 24") << 100.0 << 1500.0 << 2500.0 << 2550.0;
        QTest::newRow("credits above line 24") << 3000.0 << 4400.0 << 0.0 << 50.0;
    }
    void federalTaxPayable()
    {
        TaxData_Sch11 form;
        form.fld_Line22.m_value = 4000.0;
        QFETCH(double, foreignCredit);
        form.fld_11180.m_value = foreignCredit;
        form.fld_11191.m_value = 400.0;
        form.fld_11200.m_value = 500.0;
        form.fld_11210.m_value = 200.0;
        form.fld_11213.m_value = 150.0;
        form.fld_11214.m_value = 250.0;
        form.fld_FromT1172.m_value = 50.0;
        QCOMPARE(form.CalculateToEnd(), 0);
        QCOMPARE(form.fld_11190.m_value, 300.0);
        QTEST(form.fld_after_11214.m_value, "line32");
        QTEST(form.fld_Line31.m_value, "line33");
        QTEST(form.fld_FedTaxPayable.m_value, "line35");
    }

    // The steps in the recalculation's order, on a typed schedule.
    void stepsInOrder()
    {
        TaxData_Sch11 form;
        form.m_province = PROV_ON;
        // Neither trust flag is set on this form, so the flat 33% applies and the chain starts
        // from 33000.
        form.fld_taxinc.m_value = 100000.0;
        form.fld_EligibleDiv.m_value = 380.0;
        form.fld_Line16.m_value = 1000.0;
        form.fld_11191.m_value = 400.0;
        form.CalculateToBasicFedTax();
        form.CalculateAfter_Sch11A_Donation();
        form.CalculateBeforeFFT();
        form.CalculateToEnd();
        // 33000 - 207.27 - 1000 - 300
        QCOMPARE(form.fld_BasicTax.m_value, 31792.73);
        QCOMPARE(form.fld_FedTaxPayable.m_value, 31492.73);
    }

    // Negative typed amounts are set to zero, but the carryover line and the tax payable may be
    // negative and pass through unchanged. A blanket clearing of negatives would lose them.
    void correctionKeepsSignedLines()
    {
        TaxData_Sch11 form;
        form.fld_11100.m_value = -10.0;
        form.fld_11191.m_value = -400.0;
        form.fld_11130.m_value = -5.0;
        form.fld_FedTaxPayable.m_value = -1.0;
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_11100.m_value, 0.0);
        QCOMPARE(form.fld_11191.m_value, 0.0);
        QCOMPARE(form.fld_11130.m_value, -5.0);
        QCOMPARE(form.fld_FedTaxPayable.m_value, -1.0);
    }

    // --- The pages ---

    void twoPagesBindEveryLine()
    {
        BoundPages<TaxData_Sch11> pages;
        QCOMPARE(pages.pages.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(pages.pages[i]->getTitle(), QStringLiteral("Page %1").arg(i + 1));
            QCOMPARE(pages.pages[i]->objectName(), QStringLiteral("TaxForm_Sch11_tab%1").arg(i + 1));
            // Both pages share one fixed size, so a layout change that makes one of them grow
            // shows up here.
            QCOMPARE(pages.pages[i]->size(), QSize(735, 630));
        }
        // 43 amounts on page 1 (two of them display copies), 15 on page 2 (one).
        QCOMPARE(bindingCounts(*pages.pages[0]), (QVector<int>{41, 2, 0, 0, 0}));
        QCOMPARE(bindingCounts(*pages.pages[1]), (QVector<int>{14, 1, 0, 0, 0}));
        QCOMPARE(displayBoxes(*pages.pages[0]),
                 (QStringList{"fld_11110_1=fld_11110", "fld_TotalCredit_1=fld_TotalCredit"}));
        QCOMPARE(displayBoxes(*pages.pages[1]), (QStringList{"fld_after_11214_1=fld_after_11214"}));
        // On an untouched form the inputs of page 2 read 0.00 instead of being blank.
        for (auto const &bound : pages.pages[1]->m_floatEditToField)
            QCOMPARE(bound.first->text(), QString("0.00"));
        // The chart's constants are texts of the layout.
        const QStringList texts = labelTexts(*pages.pages[0]);
        // These figures are plain label text, not bound to m_taxStairs. A change to the thresholds
        // or rates therefore has to be made in the layout as well as in the bracket table.
        for (char const *text : {"253,414.00", "58,399.85", "14.5%", "X 33%", "X 54.5455% =", "11110=", "12A",
                                 "Labour requirements addition to tax (line 8 of T1098)"})
            QVERIFY2(texts.contains(text), text);
    }

    // Every line the recalculation sets is read-only, the gross-ups, donations credit and
    // foreign tax credit it takes from other forms included: 37 of page 1's 41 inputs and 8 of
    // page 2's 14.
    void onlyTypedLinesTakeTyping()
    {
        BoundPages<TaxData_Sch11> pages;
        QStringList typed[2];
        for (int page = 0; page < 2; ++page) {
            // Collects by exclusion, so a newly bound input that someone forgets to make read-only
            // appears in the list and fails the comparison.
            for (auto const &bound : pages.pages[page]->m_floatEditToField) {
                if (!bound.first->isReadOnly())
                    typed[page] << bound.first->objectName();
            }
            typed[page].sort();
        }
        QCOMPARE(typed[0], sorted({"fld_11100", "fld_11101", "fld_11102", "fld_Line20Part"}));
        QCOMPARE(typed[1], sorted({"fld_11191", "fld_11200", "fld_11210", "fld_11213", "fld_11214", "fld_FromT1172"}));
        // Together with the typed boxes this accounts for all inputs: 4 + 37 = 41 on page 1 and 6
        // + 8 = 14 on page 2.
        QCOMPARE(readOnlyAmounts(*pages.pages[0]).size(), 37);
        QCOMPARE(readOnlyAmounts(*pages.pages[1]).size(), 8);
        // Display copies are disabled altogether, not merely read-only.
        for (auto const &bound : pages.pages[0]->m_floatViewToField)
            QVERIFY(!bound.first->isEnabled());
    }

    void editsShowTheRecalculatedLines_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        // A thousands comma is accepted when typing and dropped when shown. The credit is 475 +
        // 500 / 3 = 641.67.
        QTest::newRow("political contributions") << 1 << QStringList{"fld_11191=1,250"}
                                                 << QStringList{"fld_11191=1250.00", "fld_11190=641.67"};
        QTest::newRow("recovery tax") << 0 << QStringList{"fld_11100=1,234.5"}
                                      << QStringList{"fld_11100=1234.50", "fld_after_11100=1234.50", "fld_Line22=1234.50"};
        // 100 + 20.5 = 120.50 shows in the box and its copy. There is no tax to deduct from, so
        // fld_Line31 stays at 0.00 rather than going negative.
        QTest::newRow("credits on line 32 twice")
            << 1 << QStringList{"fld_11200=100", "fld_11214=20.5"}
            << QStringList{"fld_after_11214=120.50", "fld_after_11214_1=120.50", "fld_Line31=0.00"};
        // The tax must be typed before the part: the part is capped at basic tax on each edit, so
        // typed first it would be cut to 0. Here 5000 becomes 1000, 48% of which is 480, for a
        // total of 1480.
        QTest::newRow("surtax held at basic tax") << 0 << QStringList{"fld_11100=1000", "fld_Line20Part=5000"}
                                                  << QStringList{"fld_Line20Part=1000.00", "fld_11160=480.00",
                                                                 "fld_Line22=1480.00"};
    }

    void editsShowTheRecalculatedLines()
    {
        QFETCH(int, page);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        RecalculatedPages pages;
        typeThenCheckShown(pages, page, typed, shown);
        // One recalculation per typed entry also shows that redrawing the boxes does not set off
        // another signalCalc.
        QCOMPARE(pages.recalculations, typed.size());
    }

    void stepTwoValuesOfTheCalculation()
    {
        RecalculatedPages pages;
        // Set on the form directly, as these two are not among the boxes that take typing. The
        // edit on page 2 below then triggers the calculation for both pages.
        pages.form.fld_taxinc.m_value = 100000.0;
        pages.form.fld_EligibleDiv.m_value = 380.0;
        typeInto(pages.widget(1, "fld_11191"), "400");
        QCOMPARE(pages.form.fld_11191.m_value, 400.0);
        QCOMPARE(pages.widget(0, "fld_line9")->text(), QString("33000.00"));
        QCOMPARE(pages.widget(0, "fld_11110")->text(), QString("207.27"));
        QCOMPARE(pages.widget(0, "fld_11110_1")->text(), QString("207.27"));
        // 33000 - 207.27 = 32792.73, and the political credit of 300 on the 400 typed leaves
        // 32492.73.
        QCOMPARE(pages.widget(1, "fld_Line22Again")->text(), QString("32792.73"));
        QCOMPARE(pages.widget(1, "fld_FedTaxPayable")->text(), QString("32492.73"));
        // A display copy is never written back.
        pages.widget(0, "fld_11110_1")->setText("5");
        // Writes page 1 back while the copy reads 5. The field must still hold 207.27, or a
        // display box could overwrite a calculated amount.
        pages.pages[0]->PutDataToDoc();
        QCOMPARE(pages.form.fld_11110.m_value, 207.27);
    }

    void validateReportsNothing() { checkValidationSilent<TaxData_Sch11>(); }

    // Apart from the contributions line, amounts are filed in cents. One cent is enough for a
    // line, while 0.009 in either direction is not.
    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        QTest::newRow("line 10 in cents") << "fld_11080" << 8319.375 << "11080=8319.38";
        QTest::newRow("a cent") << "fld_11100" << 0.01 << "11100=0.01";
        QTest::newRow("tolerance") << "fld_11101" << 0.009 << "";
        QTest::newRow("negative tolerance") << "fld_11130" << -0.009 << "";
        // The half cent rounds away from zero, so -12.345 becomes -12.35, and the sign is kept in
        // the filing.
        QTest::newRow("negative in cents") << "fld_11130" << -12.345 << "11130=-12.35";
        QTest::newRow("political credit") << "fld_11190" << 649.9825 << "11190=649.98";
        QTest::newRow("political contributions") << "fld_11191" << 1275.0 << "11191=1275";
        QTest::newRow("basic federal tax not filed") << "fld_BasicTax" << 100.0 << "";
        QTest::newRow("tax payable not filed") << "fld_FedTaxPayable" << 100.0 << "";
        QTest::newRow("abatement not filed") << "fld_RefQCAbatement" << 100.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_Sch11>(field, amount, lines);
    }

    // The filled amounts differ from line to line, so a line written from the wrong field would
    // show. With all fields filled exactly these fifteen lines may appear, and 11191 alone has no
    // cents.
    void everyLineIsWrittenWithAllAmounts()
    {
        TaxData_Sch11 form;
        fillEveryField(form);
        QCOMPARE(formNetfileLines(form),
                 QStringLiteral("11080=36.25 11100=37.50 11101=38.75 11102=40.00 11108=43.75 11109=46.25 "
                                "11130=52.50 11160=56.25 11180=60.00 11190=62.50 11191=61 11200=63.75 "
                                "11210=65.00 11213=66.25 11214=67.50"));
    }
};

// The generated include after this has to stay at the end of the file, since it needs the full
// declaration of TestSch11.
QTEST_MAIN(TestSch11)
#include "tst_sch11.moc"
