/*
 * Checks how Schedule 8 adds slip amounts to other amounts, grosses up the dividends left after
 * designation, files its lines and binds its page. The calculation tests fill the input fields of
 * a fresh form, call Calculate and compare the calculated fields; a line such as fld_8110 is the
 * sum of a slip part and an other part, so the parts are what they set. ValidateAndCorrect goes
 * before Calculate where negative entries are involved. The page tests work on a form bound to its
 * widgets, and one test reads a body that was written under earlier field names.
 */
#include "sch8/TaxData_Sch8.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include "NetfileLineMap.h"
#include "TaxDataBase01.h"

#include <QTest>

namespace {

constexpr size_t kTrustFields = 5;

// A Schedule 8 of an earlier release, whose other amounts of lines 5, 7 and 11 had other names.
class EarlierSch8Body : public CTaxDataBase01
{
public:
    // Has the form ID of TaxData_Sch8, so the body it writes counts as one of the same form.
    EarlierSch8Body()
        : CTaxDataBase01(FORM_SCH8)
    {
    }
    // These names stand for what older bodies contain and must stay as they are when a field of
    // TaxData_Sch8 is renamed. fld_8110 has the same name in both classes; the amounts of the
    // other three are expected in fields with different names.
    CFloatField fld_8110{{this, "fld_8110"}, 0.0, 8110};
    CFloatField fld_Bonds{{this, "fld_Bonds"}, 0.0, 0};
    CFloatField fld_OtherFrgnInvInc{{this, "fld_OtherFrgnInvInc"}, 0.0, 0};
    CFloatField fld_OtherOther{{this, "fld_OtherOther"}, 0.0, 0};
};

} // namespace

class TestSch8 : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheSchedule()
    {
        TaxData_Sch8 form;
        QCOMPARE(form.getFormID(), FORM_SCH8);
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("sch8_fields.txt"));
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_Sch8>(); }

    void formerNamesStillLoad()
    {
        // Four different amounts, so that two former names mapped the wrong way round would show.
        EarlierSch8Body earlier;
        earlier.fld_8110.m_value = 10.0;
        earlier.fld_Bonds.m_value = 11.0;
        earlier.fld_OtherFrgnInvInc.m_value = 12.0;
        earlier.fld_OtherOther.m_value = 13.0;
        TaxData_Sch8 read;
        // The fields are compared as read. A Calculate here would replace the 10 in fld_8110 with
        // the sum of its two parts, which this body does not contain.
        QCOMPARE(readFormBody(read, writeFormBody(earlier)), QDataStream::Ok);
        QCOMPARE(read.fld_8110.m_value, 10.0);
        QCOMPARE(read.fld_ws_interest_other.m_value, 11.0);
        QCOMPARE(read.fld_ws_OtherFrgnInvInc_other.m_value, 12.0);
        QCOMPARE(read.fld_ws_OtherOther_1.m_value, 13.0);
    }

    void investmentIncomeAndCarryingCharges()
    {
        TaxData_Sch8 form;
        form.fld_ws_8110_slip.m_value = 100.004;
        form.fld_ws_8110_other.m_value = 0.5;
        form.fld_ws_8120_slip.m_value = 200.0;
        form.fld_ws_8120_other.m_value = 20.0;
        form.fld_FrgnInterest.m_value = 1.0;
        form.fld_ws_OtherFrgnInvInc_slip.m_value = 2.0;
        form.fld_ws_OtherFrgnInvInc_other.m_value = 4.0;
        // From here to fld_ws_OtherOther_1 the amounts double from 10 to 640. Each combination has
        // its own sum, so an amount left out or added twice changes a total.
        form.fld_ws_interest_fromslip.m_value = 10.0;
        form.fld_ws_interest_other.m_value = 20.0;
        form.fld_OtherDeposits.m_value = 40.0;
        form.fld_Mortgages.m_value = 80.0;
        form.fld_OtherDiv.m_value = 160.0;
        form.fld_ws_OtherOther_slip.m_value = 320.0;
        form.fld_ws_OtherOther_1.m_value = 640.0;
        form.fld_8160.m_value = 1.0;
        form.fld_8170.m_value = 2.0;
        form.fld_8180.m_value = 4.0;
        form.fld_8190.m_value = 8.0;
        QCOMPARE(form.Calculate(), 0);
        QCOMPARE(form.fld_8110.m_value, 100.5);
        QCOMPARE(form.fld_8120.m_value, 220.0);
        QCOMPARE(form.fld_after_8120.m_value, 320.5);
        QCOMPARE(form.fld_FrgnOtherInvInc.m_value, 6.0);
        QCOMPARE(form.fld_TotalFrnInvInc.m_value, 7.0);
        QCOMPARE(form.fld_Interest.m_value, 30.0);
        QCOMPARE(form.fld_OtherInv.m_value, 960.0);
        // 30 + 40 + 80 + 160 + 960 = 1270: the two subtotals checked above go in once, next to the
        // three amounts that have no parts.
        QCOMPARE(form.fld_TotalOther.m_value, 1270.0);
        QCOMPARE(form.fld_after_8190.m_value, 15.0);
        QCOMPARE(form.fld_TotalEgblDiv.m_value, 220.0);
        QCOMPARE(form.fld_NonEgblDiv.m_value, 100.5);
    }

    void grossUp_data()
    {
        QTest::addColumn<double>("eligible");
        QTest::addColumn<double>("eligibleToBeneficiaries");
        QTest::addColumn<double>("line21");
        QTest::addColumn<double>("other");
        QTest::addColumn<double>("otherToBeneficiaries");
        QTest::addColumn<double>("line28");
        QTest::addColumn<double>("line20");
        QTest::addColumn<double>("line22");
        QTest::addColumn<double>("line24");
        QTest::addColumn<double>("line27");
        QTest::addColumn<double>("line29");
        QTest::addColumn<double>("line31");
        QTest::addColumn<double>("line32");
        // Six inputs, then the seven expected lines. Eligible dividends are grossed up by 38%, so
        // 100 with nothing designated gives 38.
        QTest::newRow("eligible retained") << 100.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
                                           << 100.0 << 100.0 << 38.0 << 0.0 << 0.0 << 0.0 << 38.0;
        QTest::newRow("both retained") << 100.0 << 0.0 << 0.0 << 100.0 << 0.0 << 0.0
                                       << 100.0 << 100.0 << 38.0 << 100.0 << 100.0 << 15.0 << 53.0;
        QTest::newRow("part designated") << 1000.0 << 400.0 << 100.0 << 1000.0 << 300.0 << 50.0
                                         << 600.0 << 500.0 << 190.0 << 700.0 << 650.0 << 97.5 << 287.5;
        // Neither 100 - 150 nor 100 - 101 may go below 0, and the lines that follow stay at 0 with
        // them.
        QTest::newRow("more designated than received") << 100.0 << 150.0 << 0.0 << 100.0 << 101.0 << 0.0
                                                       << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("line 21 above line 20") << 100.0 << 0.0 << 150.0 << 100.0 << 0.0 << 0.0
                                               << 100.0 << 0.0 << 0.0 << 100.0 << 100.0 << 15.0 << 15.0;
        QTest::newRow("line 28 above line 27") << 0.0 << 0.0 << 0.0 << 100.0 << 60.0 << 50.0
                                               << 0.0 << 0.0 << 0.0 << 40.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("gross-up rounds to cents") << 33.33 << 0.0 << 0.0 << 33.33 << 0.0 << 0.0
                                                  << 33.33 << 33.33 << 12.67 << 33.33 << 33.33 << 5.0 << 17.67;
    }
    void grossUp()
    {
        QFETCH(double, eligible);
        QFETCH(double, eligibleToBeneficiaries);
        QFETCH(double, line21);
        QFETCH(double, other);
        QFETCH(double, otherToBeneficiaries);
        QFETCH(double, line28);
        TaxData_Sch8 form;
        // Entered through the other part, because Calculate sets fld_8120 and fld_8110 from their
        // parts and would replace an amount put there directly.
        form.fld_ws_8120_other.m_value = eligible;
        form.fld_EgblDivToBene.m_value = eligibleToBeneficiaries;
        form.fld_8239.m_value = line21;
        form.fld_ws_8110_other.m_value = other;
        form.fld_NonEgblDivToBene.m_value = otherToBeneficiaries;
        form.fld_8240.m_value = line28;
        form.Calculate();
        // QTEST compares with the named column of the current row, so these names must match the
        // addColumn calls above.
        QTEST(form.fld_EgblDivNotDsgn.m_value, "line20");
        QTEST(form.fld_EgblDivToGrossup.m_value, "line22");
        QTEST(form.fld_EgblDivGrossedup.m_value, "line24");
        QTEST(form.fld_NonEgblDivNotDsgn.m_value, "line27");
        QTEST(form.fld_NonEgblDivToGrossup.m_value, "line29");
        QTEST(form.fld_NonEgblDivGrossedup.m_value, "line31");
        QTEST(form.fld_TotallDivGrossedup.m_value, "line32");
        // Nothing here is below 0: a recalculation starting with the correction step works out
        // the same amounts again.
        form.ValidateAndCorrect();
        form.Calculate();
        QTEST(form.fld_TotallDivGrossedup.m_value, "line32");
    }

    void correctionClearsNegativeEntries()
    {
        TaxData_Sch8 form;
        form.fld_ws_8110_other.m_value = -100.0;
        form.fld_8190.m_value = -5.0;
        // Has to run before Calculate, which adds up the entries it finds; the two sums are then
        // built from cleared amounts.
        form.ValidateAndCorrect();
        form.Calculate();
        QCOMPARE(form.fld_8110.m_value, 0.0);
        QCOMPARE(form.fld_after_8190.m_value, 0.0);
    }

    // --- The page ---

    void onePageBindsEveryLine()
    {
        BoundPages<TaxData_Sch8> pages;
        QCOMPARE(pages.pages.size(), 1);
        BaseTaxPage &page = *pages.pages[0];
        QCOMPARE(page.getTitle(), QString("Page 1"));
        QCOMPARE(page.objectName(), QString("TaxForm_Sch8_tab1"));
        QCOMPARE(bindingCounts(page), (QVector<int>{40, 7, 0, 0, 0}));
        QCOMPARE(displayBoxes(page),
                 (QStringList{"fld_8110_1=fld_8110", "fld_8120_1=fld_8120", "fld_EgblDivGrossedup_1=fld_EgblDivGrossedup",
                              "fld_FrgnOtherInvInc_1=fld_FrgnOtherInvInc", "fld_Interest_1=fld_Interest",
                              "fld_NonEgblDivGrossedup_1=fld_NonEgblDivGrossedup", "fld_OtherInv_1=fld_OtherInv"}));
        // Every line that the schedule's calculation or the recalculation of the return sets:
        // the slip amounts, lines 19 and 26 (from Schedule 9) and the calculated lines. Line 16
        // is typed; the recalculation only raises it.
        QStringList calculated{"fld_ws_8110_slip", "fld_ws_8120_slip", "fld_ws_OtherFrgnInvInc_slip",
                               "fld_ws_interest_fromslip", "fld_ws_OtherOther_slip", "fld_EgblDivToBene",
                               "fld_NonEgblDivToBene", "fld_8110", "fld_8120", "fld_after_8120", "fld_FrgnOtherInvInc",
                               "fld_TotalFrnInvInc", "fld_Interest", "fld_OtherInv", "fld_TotalOther", "fld_after_8190",
                               "fld_TotalEgblDiv", "fld_EgblDivNotDsgn", "fld_EgblDivToGrossup", "fld_EgblDivGrossedup",
                               "fld_NonEgblDiv", "fld_NonEgblDivNotDsgn", "fld_NonEgblDivToGrossup",
                               "fld_NonEgblDivGrossedup", "fld_TotallDivGrossedup"};
        // The list above follows the schedule, while the names from readOnlyAmounts are compared
        // in sorted order. Its 25 names leave 15 of the 40 input boxes open for typing.
        calculated.sort();
        QCOMPARE(readOnlyAmounts(page), calculated);
    }

    // Each display box shows its line's amount; a commit writes the 40 input boxes, the read-only
    // ones included, and never a display box.
    void commitWritesTheInputBoxesOnly()
    {
        BoundPages<TaxData_Sch8> pages;
        BaseTaxPage &page = *pages.pages[0];
        fillEveryField(pages.form);
        // fillEveryField changes the form only; the boxes show its amounts after a refresh.
        pages.refresh();
        for (auto const &bound : page.m_floatViewToField)
            QCOMPARE(bound.first->getDouble(), bound.second->m_value);

        // The boxes get 1001, 1002 and so on up to 1040. If two of them wrote to the same field,
        // the later amount would replace the earlier one and the comparison below would fail.
        int typed = 0;
        for (auto const &bound : page.m_floatEditToField)
            bound.first->setText(QString::number(1000 + ++typed));
        // An amount that no input box holds, so a commit that also read the display boxes would
        // leave 999999 in a field.
        for (auto const &bound : page.m_floatViewToField)
            bound.first->setText("999999.00");
        page.PutDataToDoc();
        // Counted because the loop would also pass if the page had bound nothing.
        int written = 0;
        for (auto const &bound : page.m_floatEditToField) {
            QCOMPARE(bound.second->m_value, bound.first->text().toDouble());
            ++written;
        }
        QCOMPARE(written, 40);
        QCOMPARE(pages.form.fld_8110.m_value, pages.widget(0, "fld_8110")->text().toDouble());

        // Line 11's other amount is a field of its own, though its name ends in "_1".
        typeInto(pages.widget(0, "fld_ws_OtherOther_1"), "12.3456");
        // All four decimals reach the field: typing an amount does not round it to cents.
        QCOMPARE(pages.form.fld_ws_OtherOther_1.m_value, 12.3456);
    }

    void validateReportsNothing() { checkValidationSilent<TaxData_Sch8>(); }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        // Filed in whole dollars: 1234.49 goes down to 1234, and 1234.5 in the next row goes up to
        // 1235.
        QTest::newRow("line 1") << "fld_8110" << 1234.49 << "8110=1234";
        QTest::newRow("line 2") << "fld_8120" << 1234.5 << "8120=1235";
        QTest::newRow("line 13") << "fld_8160" << 0.5 << "8160=1";
        QTest::newRow("line 14") << "fld_8170" << 7.0 << "8170=7";
        QTest::newRow("line 15") << "fld_8180" << 7.0 << "8180=7";
        QTest::newRow("line 16") << "fld_8190" << 7.0 << "8190=7";
        QTest::newRow("line 21") << "fld_8239" << 7.0 << "8239=7";
        // Halves round away from zero on the negative side too, so -0.5 is filed as -1 and not
        // dropped.
        QTest::newRow("line 28") << "fld_8240" << -0.5 << "8240=-1";
        QTest::newRow("tolerance") << "fld_8110" << 0.009 << "";
        QTest::newRow("negative tolerance") << "fld_8110" << -0.009 << "";
        // Well above the 0.009 of the tolerance rows, but 0.4 rounds to 0 and a zero amount gets
        // no line.
        QTest::newRow("rounds to nothing") << "fld_8120" << 0.4 << "";
        // This row and the three after it use 100, which would be filed on a filing line. The
        // empty result therefore comes from the field and not from the size of its amount.
        QTest::newRow("slip amount not filed") << "fld_ws_8110_slip" << 100.0 << "";
        QTest::newRow("total not filed") << "fld_after_8120" << 100.0 << "";
        QTest::newRow("designated not filed") << "fld_EgblDivToBene" << 100.0 << "";
        QTest::newRow("gross-up not filed") << "fld_TotallDivGrossedup" << 100.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_Sch8>(field, amount, lines);
    }

    void everyLineIsWrittenWithAllAmounts()
    {
        TaxData_Sch8 form;
        fillEveryField(form);
        NetfileGenObjParamStruct param;
        // Nothing is calculated between filling and writing, so each line shows the amount that
        // fillEveryField gave its own field. The eight amounts differ, which would expose a line
        // written from a neighbouring field.
        form.WriteNetfile(0, &param);
        QCOMPARE(netfileLinesText(param.lines),
                 QStringLiteral("8110=10 8120=14 8160=35 8170=36 8180=38 8190=39 8239=45 8240=53"));
    }
};

QTEST_MAIN(TestSch8)
#include "tst_sch8.moc"
