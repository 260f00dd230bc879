/*
 * Checks form T1098 first as data and then through its three pages. The calculation tests set
 * field values directly, run Calculate() and read the results back, while the netfileLines cases
 * set the result lines themselves and so test rounding and omission alone. The page tests work on
 * a form bound to widgets; typedLinesReachTheForm connects the recalculation itself, so that
 * typing in one line updates the lines that depend on it. Each test starts from its own new form.
 */
#include "t1098/TaxData_T1098.h"

#include "BaseTaxPage.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTest>

namespace {

// The number of fields ahead of fld_trust_name, which is expected at index 5; a field added before
// it shifts both.
constexpr size_t kTrustFields = 5;

// How many widgets a page binds, of every kind together.
int bindings(BaseTaxPage const &page)
{
    // This counts widgets and not fields, so a field shown by two widgets counts twice.
    return int(page.m_floatEditToField.size() + page.m_floatViewToField.size() + page.m_stringEditToField.size()
               + page.m_dateEditToField.size() + page.m_checkBoxToField.size() + page.m_radioGroupToField.size()
               + page.m_comboBoxToField.size());
}

} // namespace

class TestT1098 : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheForm()
    {
        TaxData_T1098 form;
        QCOMPARE(form.getFormID(), FORM_T1098);
        QCOMPARE(form.m_vecFields.size(), size_t(240));
        QCOMPARE(QString::fromStdString(form.m_vecFields.at(5)->m_name), QString("fld_trust_name"));
        compareFieldsWithTable(form, kTrustFields, "t1098_fields.txt");
        QCOMPARE(form.fld_p3_phone.m_maxLength, 15);
        QCOMPARE(form.setFloatField(8884, 12.5), 8884);
        QCOMPARE(form.fld_8884.m_value, 12.5);
        // A line number that cannot be set gives 0, while a known one is returned as it was
        // passed. 8886 is refused even though the form has a field fld_p4_8886.
        QCOMPARE(form.setFloatField(8886, 1.0), 0);
    }

    void bodyRoundTrip() { checkBodyRoundTrip<TaxData_T1098>(); }

    // An entry cannot be negative; a calculated line may be.
    void correctionKeepsNegativeResults()
    {
        TaxData_T1098 form;
        form.fld_cap_cost_3.m_value = -5;
        form.fld_8885.m_value = -5;
        form.fld_itc_amt_2.m_value = -5;
        // Calculate() is left out on purpose: it would replace the two result lines, and the test
        // could not tell whether the correction had spared them.
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_cap_cost_3.m_value, 0.0);
        QCOMPARE(form.fld_8885.m_value, -5.0);
        QCOMPARE(form.fld_itc_amt_2.m_value, -5.0);
    }

    void validationSilent() { checkValidationSilent<TaxData_T1098>(); }

    // Part 1: I = F - H, L = I x J %, line 1 the total of L, line 3 lines 1 and 2.
    void partOneCredit()
    {
        TaxData_T1098 form;
        form.fld_cap_cost_1.m_value = 12000;
        // The adjustment does not enter the eligible amount, which stays 12000 - 2000 = 10000; 30
        // % of that is the credit of 3000.
        form.fld_adj_1.m_value = 500;
        form.fld_asst_repaid_1.m_value = 2000;
        form.fld_spec_pct_1.m_value = 30;
        // Using the last row as well shows that the total reaches all the way down. 1234.57 x 20 %
        // is 246.914, rounded to 246.91.
        form.fld_cap_cost_10.m_value = 1234.57;
        form.fld_spec_pct_10.m_value = 20;
        form.fld_p1_line2.m_value = 100;
        QCOMPARE(form.Calculate(), 0);
        QCOMPARE(form.fld_eligible_amt_1.m_value, 10000.0);
        QCOMPARE(form.fld_eligible_amt_10.m_value, 1234.57);
        QCOMPARE(form.fld_itc_amt_1.m_value, 3000.0);
        QCOMPARE(form.fld_itc_amt_10.m_value, 246.91);
        QCOMPARE(form.fld_p1_line1.m_value, 3246.91);
        QCOMPARE(form.fld_8884.m_value, 3346.91);
        QCOMPARE(formNetfileLines(form), QString("8884=3347"));

        const QByteArray once = writeFormBody(form);
        // A second run must change nothing; a total that added to its old value instead of
        // starting again would show up in the stored body.
        form.Calculate();
        QCOMPARE(writeFormBody(form), once);
    }

    // Assistance above a property's capital cost leaves nothing eligible: its credit is 0 and does
    // not reduce the credit of the other properties.
    void assistanceAboveTheCostGivesNoCredit_data()
    {
        QTest::addColumn<double>("assistance");
        QTest::addColumn<double>("eligible");
        QTest::addColumn<double>("credit");
        // Without a floor, 1000 - 1500 = -500 would give a credit of -150 and pull the total down
        // from 600 to 450.
        QTest::newRow("above the cost") << 1500.0 << 0.0 << 0.0;
        QTest::newRow("equal to the cost") << 1000.0 << 0.0 << 0.0;
        // The eligible cent survives but its credit does not: 30 % of 0.01 is 0.003, which rounds
        // to 0.
        QTest::newRow("a cent below it") << 999.99 << 0.01 << 0.0;
        QTest::newRow("below it") << 400.0 << 600.0 << 180.0;
    }
    void assistanceAboveTheCostGivesNoCredit()
    {
        QFETCH(double, assistance);
        QFETCH(double, eligible);
        QFETCH(double, credit);
        TaxData_T1098 form;
        form.fld_cap_cost_2.m_value = 1000;
        form.fld_asst_repaid_2.m_value = assistance;
        form.fld_spec_pct_2.m_value = 30;
        // The second property gives 2000 x 30 % = 600, the fixed part of both expected totals.
        form.fld_cap_cost_5.m_value = 2000;
        form.fld_spec_pct_5.m_value = 30;
        form.Calculate();
        QCOMPARE(form.fld_eligible_amt_2.m_value, eligible);
        QCOMPARE(form.fld_itc_amt_2.m_value, credit);
        QCOMPARE(form.fld_p1_line1.m_value, 600.0 + credit);
        QCOMPARE(form.fld_8884.m_value, 600.0 + credit);
    }

    // Part 2: line 1 totals column I, typed like every other column.
    void partTwoRecapture()
    {
        TaxData_T1098 form;
        form.fld_p2_col_h_1.m_value = 2000;
        form.fld_p2_recapture_1.m_value = 1500;
        form.fld_p2_recapture_7.m_value = 1000;
        form.fld_p2_line2.m_value = 50;
        form.Calculate();
        QCOMPARE(form.fld_p2_line1.m_value, 2500.0);
        QCOMPARE(form.fld_8885.m_value, 2550.0);
        // Calculate() must leave the typed columns as they were entered.
        QCOMPARE(form.fld_p2_col_h_1.m_value, 2000.0);
        QCOMPARE(form.fld_p2_recapture_1.m_value, 1500.0);
        QCOMPARE(formNetfileLines(form), QString("8885=2550"));
    }

    // Lines 3 are rounded to cents; nothing else of the form is touched.
    void linesThreeRounded_data()
    {
        QTest::addColumn<double>("lineTwo");
        QTest::addColumn<double>("total");
        QTest::newRow("100.006") << 100.006 << 100.01;
        QTest::newRow("100.004") << 100.004 << 100.0;
        QTest::newRow("1234.56") << 1234.56 << 1234.56;
    }
    void linesThreeRounded()
    {
        QFETCH(double, lineTwo);
        TaxData_T1098 form;
        form.fld_p1_line2.m_value = lineTwo;
        form.fld_p2_line2.m_value = lineTwo;
        // Part 4 is filled so that a calculation reaching into it would be noticed.
        form.fld_p4_no_days.m_value = 10;
        form.fld_p4_wage_tax.m_value = 150;
        form.fld_p4_8886.m_value = 2250;
        form.fld_p4_8800.m_value = 1;
        form.Calculate();
        QTEST(form.fld_8884.m_value, "total");
        QTEST(form.fld_8885.m_value, "total");
        QCOMPARE(form.fld_p4_wage_tax.m_value, 150.0);
        QCOMPARE(form.fld_p4_8886.m_value, 2250.0);
    }

    void netfileLines_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<double>("credit");
        QTest::addColumn<double>("recapture");
        QTest::addColumn<QString>("expected");
        QTest::newRow("new form") << -1 << 0.0 << 0.0 << "";
        // The form stores the button's number, counted from 0, while the filed answer counts from
        // 1: 0 becomes 1 and 1 becomes 2.
        QTest::newRow("yes") << 0 << 0.0 << 0.0 << "8800=1";
        QTest::newRow("no") << 1 << 0.0 << 0.0 << "8800=2";
        QTest::newRow("no button's value") << 2 << 0.0 << 0.0 << "";
        // Negative amounts are filed too. -2.5 goes away from zero to -3, and -150.4 to the
        // nearest dollar, -150.
        QTest::newRow("negatives") << -1 << -2.5 << -150.4 << "8884=-3 8885=-150";
        // An amount that rounds to zero gives no line at all, so 0.49 is dropped just like an
        // empty field.
        QTest::newRow("below a dollar") << 0 << 0.49 << 0.009 << "8800=1";
        QTest::newRow("half dollars") << 1 << 0.5 << -0.5 << "8800=2 8884=1 8885=-1";
        // Rounding halves to the even number would give 2 here; halves go away from zero instead.
        QTest::newRow("2.5") << -1 << 2.5 << 0.0 << "8884=3";
    }
    void netfileLines()
    {
        QFETCH(int, answer);
        TaxData_T1098 form;
        form.fld_p4_8800.m_value = answer;
        QFETCH(double, credit);
        QFETCH(double, recapture);
        // The results are set by hand. Calculate() would replace them with the totals of the empty
        // parts.
        form.fld_8884.m_value = credit;
        form.fld_8885.m_value = recapture;
        QTEST(formNetfileLines(form), "expected");
    }

    void netfileReplacesAnEarlierLine()
    {
        TaxData_T1098 form;
        form.fld_8884.m_value = 10;
        NetfileGenObjParamStruct param;
        param.lines["8884"] = CString("77");
        // The key "08885" is not the key "8885", and fld_8885 is zero and writes nothing, so this
        // entry stays. The 77 above is replaced by the form's 10.
        param.lines["08885"] = CString("5");
        form.WriteNetfile(0, &param);
        QCOMPARE(netfileLinesText(param.lines), QString("8884=10 08885=5"));
    }

    // --- Pages ---

    void threePagesByNumber() { checkNumberedPages<TaxData_T1098>(3, "TaxForm_T1098_tab%1"); }

    // Only the calculated amounts are read-only: columns I and L, and lines 1 and 3 of Parts 1 and 2.
    void pageBindingsAndReadOnlyLines()
    {
        BoundPages<TaxData_T1098> pages;
        QCOMPARE(bindings(*pages.pages[0]), 127);
        QCOMPARE(bindings(*pages.pages[1]), 93);
        QCOMPARE(bindings(*pages.pages[2]), 15);
        QCOMPARE(int(pages.pages[0]->m_dateEditToField.size()), 11);
        QCOMPARE(int(pages.pages[1]->m_floatEditToField.size()), 63);

        QStringList partOne{"fld_p1_line1", "fld_8884"};
        for (int i = 1; i <= 10; ++i)
            partOne << QString("fld_eligible_amt_%1").arg(i) << QString("fld_itc_amt_%1").arg(i);
        // The expected names are sorted as text to match the order readOnlyAmounts returns:
        // fld_eligible_amt_10 comes before fld_eligible_amt_2.
        partOne.sort();
        QCOMPARE(readOnlyAmounts(*pages.pages[0]), partOne);
        QCOMPARE(readOnlyAmounts(*pages.pages[1]), QStringList({"fld_8885", "fld_p2_line1"}));
        QCOMPARE(readOnlyAmounts(*pages.pages[2]), QStringList());

        for (auto const &bound : pages.pages[0]->m_dateEditToField) {
            QVERIFY(bound.first->calendarPopup());
            QCOMPARE(bound.first->displayFormat(), QString("yyyy/MM/dd"));
        }
        auto *phone = pages.widget<StringLineEdit>(2, "fld_p3_phone");
        QVERIFY(phone);
        // In a Qt input mask 0 stands for a digit that may be left out, so a partly filled phone
        // number is still accepted.
        QCOMPARE(phone->inputMask(), QString("(000)-0000000"));
    }

    // The answer to question 8800: none on a new form, the button's number once clicked, none again
    // for a stored value no button gives (and -1 stored back).
    void questionEightyEightHundred()
    {
        BoundPages<TaxData_T1098> pages;
        auto *group = pages.pages[2]->findChild<QButtonGroup *>("fld_p4_8800");
        auto *yes = pages.widget<QRadioButton>(2, "fld_p4_8800_0");
        auto *no = pages.widget<QRadioButton>(2, "fld_p4_8800_1");
        // The lines below use all three pointers, so a missing widget has to end the test here.
        QVERIFY(group && yes && no);
        QCOMPARE(group->checkedButton(), nullptr);
        QCOMPARE(no->focusPolicy(), Qt::StrongFocus);

        no->click();
        QCOMPARE(pages.form.fld_p4_8800.m_value, 1);
        yes->click();
        // "Yes" is stored as 0 and no answer as -1, so the value cannot be tested as if it were
        // true or false.
        QCOMPARE(pages.form.fld_p4_8800.m_value, 0);

        // No click can produce 5, so it is put into the form directly. The "yes" button is still
        // checked at this point, and refresh() has to uncheck it.
        pages.form.fld_p4_8800.m_value = 5;
        pages.refresh();
        QCOMPARE(group->checkedButton(), nullptr);
        pages.pages[2]->PutDataToDoc();
        QCOMPARE(pages.form.fld_p4_8800.m_value, -1);
    }

    void typedLinesReachTheForm()
    {
        BoundPages<TaxData_T1098> pages;
        for (BaseTaxPage *page : pages.pages) {
            // The page is the context object, so the connection ends with the page and the lambda
            // is not called with a dangling reference to pages.
            QObject::connect(page, &BaseTaxPage::signalCalc, page, [&pages]() {
                pages.form.Calculate();
                pages.refresh();
            });
        }
        typeThenCheckShown(pages, 0, {"fld_cap_cost_7=5000", "fld_spec_pct_7=30", "fld_p1_line2=10"},
                           {"fld_eligible_amt_7=5000.00", "fld_itc_amt_7=1500.00", "fld_p1_line1=1500.00",
                            "fld_8884=1510.00"});
        QCOMPARE(pages.form.fld_cap_cost_7.m_value, 5000.0);
        // The row above stays empty, which would show a widget bound one row off.
        QCOMPARE(pages.form.fld_cap_cost_6.m_value, 0.0);
        typeThenCheckShown(pages, 1, {"fld_p2_col_h_3=40", "fld_p2_recapture_3=30"},
                           {"fld_p2_col_h_3=40.00", "fld_p2_line1=30.00", "fld_8885=30.00"});
        typeThenCheckShown(pages, 2, {"fld_p4_no_days=10", "fld_p4_wage_tax=150"},
                           {"fld_p4_wage_tax=150.00", "fld_p4_8886=0.00"});
    }
};

// The page tests create widgets, which need the QApplication this macro sets up.
QTEST_MAIN(TestT1098)
#include "tst_t1098.moc"
