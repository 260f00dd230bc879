/*
 * Checks Schedule 9: dividend gross-ups and credits, Part A totals, the "allocate all" step, the
 * two pages and the filing lines. Allocation takes two calls: copySlipCalcAmount records the
 * return and the slip totals without changing a field, and autoSetAllAllocation then fills column
 * 1 from them. The page's button depends on the same recorded state, so pressing it before
 * anything is recorded has no effect. The fld_overwrite_9511 flag decides whether Calculate
 * replaces four column 1 amounts and whether their boxes take typing. Totals change with the next
 * Calculate, not with the allocation itself.
 */
#include "sch9/TaxData_Sch9.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include "NetfileLineMap.h"
#include "t3ret/SlipTotals.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>

namespace {

constexpr size_t kTrustFields = 5;

using Pages = BoundPages<TaxData_Sch9>;

// What the "allocate all" button takes: the return's and the received slips' amounts.
void allocationSources(TaxData_T3Ret &t3, STRU_SLIPDATA_CALCULATION &slips)
{
    t3.fld_taxable_capgain.m_value = 400.0;
    t3.fld_noneligible_div.m_value = 300.0;
    t3.fld_total_div.m_value = 250.0;
    t3.fld_other_inv.m_value = 55.5;
    // The positive slip amounts are powers of two, apart from the small extra in the last one, so
    // a sum tells which boxes went into it: 34 can only be 2 + 32. The 64.0001 shows whether an
    // amount is rounded on its way, and the negative one whether its sign is kept.
    slips.t3_box24_total = 1.0;
    slips.t3_box25_total = 2.0;
    slips.t3_box33_total = 4.0;
    slips.t3_box34_total = 8.0;
    slips.t3_box42_total = -16.125;
    slips.t5_box15_total = 32.0;
    slips.t5_box16_total = 64.0001;
}

// Every field's value as text, by name.
std::map<std::string, QString> fieldValues(CTaxData_Form &form)
{
    // Two of these maps, taken before and after an action, show which fields it changed. The field
    // name is the key, so every field needs a name of its own to be seen here.
    std::map<std::string, QString> values;
    for (CField *field : form.m_vecFields)
        values[field->m_name] = fieldValueText(field);
    return values;
}

} // namespace

Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

class TestSch9 : public QObject
{
    Q_OBJECT

private slots:
    // Runs ahead of the test slots, so both pointer types are known before a QSignalSpy has to
    // store them as variants. One test later takes a CField pointer back out of such a variant.
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void fieldsFollowTheSchedule()
    {
        TaxData_Sch9 form;
        QCOMPARE(form.getFormID(), FORM_SCH9);
        QCOMPARE(form.m_vecFields.at(0)->m_name, std::string("fld_TrustName"));
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("sch9_fields.txt"));
        // A new schedule has no return recorded, which is the state in which allocation does
        // nothing.
        QVERIFY(form.m_pT3Ret.isNull());
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_Sch9>(); }

    void dividendsAreGrossedUpWithTheirCredits()
    {
        TaxData_Sch9 form;
        form.fld_9231.m_value = 1000.0;
        form.fld_9491.m_value = 1000.0;
        form.fld_9323.m_value = 200.0;
        form.fld_9503.m_value = 300.0;
        QCOMPARE(form.Calculate(), 0);
        QCOMPARE(form.fld_9321.m_value, 1150.0);
        // The credit is worked out from the grossed-up 1150, at about 9.03%; from the plain 1000
        // it would be only 90.30. In the same way 207.27 is about 15.02% of 1380.
        QCOMPARE(form.fld_9391.m_value, 103.85);
        QCOMPARE(form.fld_9501.m_value, 1380.0);
        QCOMPARE(form.fld_9511.m_value, 207.27);
        // Column 3: the typed taxable amounts get their credits.
        QCOMPARE(form.fld_9393.m_value, 18.06);
        QCOMPARE(form.fld_9513.m_value, 45.06);
    }

    void overrideKeepsTypedColumnOneAmounts()
    {
        TaxData_Sch9 form;
        form.fld_overwrite_9511.m_value = 1;
        form.fld_9231.m_value = 1000.0;
        form.fld_9491.m_value = 1000.0;
        form.fld_9321.m_value = 11.111;
        form.fld_9391.m_value = 22.0;
        form.fld_9501.m_value = 33.0;
        form.fld_9511.m_value = 44.0;
        form.fld_9323.m_value = 100.0;
        form.fld_9503.m_value = 100.0;
        form.fld_total_A_resident.m_value = 5.0;
        form.Calculate();
        QCOMPARE(form.fld_9321.m_value, 11.111);
        QCOMPARE(form.fld_9391.m_value, 22.0);
        QCOMPARE(form.fld_9501.m_value, 33.0);
        QCOMPARE(form.fld_9511.m_value, 44.0);
        // The flag does not reach column 3: the credits on 100 are still calculated, as 9.03 and
        // 15.02.
        QCOMPARE(form.fld_9393.m_value, 9.03);
        QCOMPARE(form.fld_9513.m_value, 15.02);
        // Totals ignore the flag as well. The preset 5 is replaced with the sum of the two
        // dividend amounts, 1000 + 1000.
        QCOMPARE(form.fld_total_A_resident.m_value, 2000.0);
    }

    void partATotalsAndRowSums()
    {
        TaxData_Sch9 form;
        // Every Part A amount of a column gets its own power of two, so a missing or extra line
        // shows in the total.
        double amount = 1.0;
        for (CFloatField *field : {&form.fld_9211, &form.fld_9221, &form.fld_9231, &form.fld_9241, &form.fld_9251,
                                   &form.fld_9261, &form.fld_9491}) {
            field->m_value = amount;
            amount *= 2;
        }
        // Column 2 counts in thousands and column 3 below in hundreds of thousands, so the digits
        // of a row sum show what each column contributed.
        amount = 1.0;
        for (CFloatField *field : {&form.fld_9212, &form.fld_9222, &form.fld_9232, &form.fld_9242, &form.fld_9252,
                                   &form.fld_9262, &form.fld_9492}) {
            field->m_value = 1000.0 * amount;
            amount *= 2;
        }
        amount = 1.0;
        for (CFloatField *field : {&form.fld_9213, &form.fld_9233, &form.fld_9243, &form.fld_9253, &form.fld_9263,
                                   &form.fld_9493}) {
            field->m_value = 100000.0 * amount;
            amount *= 2;
        }
        // Row 471 reads the totals as they stand: before the calculation, the old ones.
        QCOMPARE(form.getRowAmount(471, 0), 0.0);
        form.Calculate();
        // Seven lines with 1, 2, 4 up to 64 add up to 127. Column 3 has six lines, and 63 times
        // 100000 gives the 6300000 expected below.
        QCOMPARE(form.fld_total_A_resident.m_value, 127.0);
        QCOMPARE(form.fld_total_A_nonresident.m_value, 127000.0);
        // Line 922 has no column 3.
        QCOMPARE(form.fld_total_A_elect.m_value, 6300000.0);

        // A row is the sum of its three columns. In row 923 each column holds its own multiple of
        // the power of two of that line: 200000 + 4000 + 4.
        QCOMPARE(form.getRowAmount(921, 0), 100000.0 + 1000.0 + 1.0);
        QCOMPARE(form.getRowAmount(923, 0), 200000.0 + 4000.0 + 4.0);
        QCOMPARE(form.getRowAmount(949, 0), 3200000.0 + 64000.0 + 64.0);
        QCOMPARE(form.getRowAmount(471, 0), 127.0 + 127000.0 + 6300000.0);
        // For row 471 the second argument makes no difference.
        QCOMPARE(form.getRowAmount(471, 7), form.getRowAmount(471, 0));
        for (int row : {922, 928, 930, 0})
            QCOMPARE(form.getRowAmount(row, 0), 0.0);
    }

    void correctionClearsNegativeEntriesOnly()
    {
        TaxData_Sch9 form;
        // Of these five fields only fld_9211 is cleared. The next three may be negative, and the
        // total is left for Calculate to replace.
        for (CFloatField *field : {&form.fld_9211, &form.fld_9401, &form.fld_9411, &form.fld_9551, &form.fld_total_A_elect})
            field->m_value = -10.0;
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_9211.m_value, 0.0);
        QCOMPARE(form.fld_9401.m_value, -10.0);
        QCOMPARE(form.fld_9411.m_value, -10.0);
        QCOMPARE(form.fld_9551.m_value, -10.0);
        QCOMPARE(form.fld_total_A_elect.m_value, -10.0);
        // -1 means that the question is unanswered; correction must not turn it into 0, which is
        // the answer yes.
        QCOMPARE(form.fld_9005.m_value, -1);
    }

    void allocateAllNeedsARecordedReturn()
    {
        TaxData_Sch9 form;
        form.fld_9211.m_value = 5.0;
        form.autoSetAllAllocation();
        QCOMPARE(form.fld_9211.m_value, 5.0);
        QCOMPARE(form.fld_9251.m_value, 0.0);

        // A return that goes away is forgotten.
        auto t3 = std::make_unique<TaxData_T3Ret>();
        STRU_SLIPDATA_CALCULATION slips;
        slips.t3_box25_total = 7.0;
        form.copySlipCalcAmount(slips, t3.get());
        t3.reset();
        form.autoSetAllAllocation();
        QCOMPARE(form.fld_9211.m_value, 5.0);
        QCOMPARE(form.fld_9251.m_value, 0.0);
    }

    void allocateAllFillsColumnOneFromTheReturnAndTheSlips()
    {
        TaxData_T3Ret t3;
        STRU_SLIPDATA_CALCULATION slips;
        allocationSources(t3, slips);

        TaxData_Sch9 form;
        form.fld_9212.m_value = 9.0;
        form.fld_9221.m_value = 9.0;
        form.fld_overwrite_9511.m_value = 1;
        form.copySlipCalcAmount(slips, &t3);
        QCOMPARE(form.fld_9251.m_value, 0.0); // recording changes no field
        form.autoSetAllAllocation();

        QCOMPARE(form.fld_9211.m_value, 400.0);
        QCOMPARE(form.fld_9231.m_value, 300.0);
        QCOMPARE(form.fld_9261.m_value, 55.5);
        // More non-eligible dividends than dividends: a negative amount, cleared by the next
        // correction.
        QCOMPARE(form.fld_9491.m_value, -50.0);
        QCOMPARE(form.fld_9241.m_value, 1.0);
        QCOMPARE(form.fld_9251.m_value, 34.0);
        QCOMPARE(form.fld_9331.m_value, 4.0);
        QCOMPARE(form.fld_9341.m_value, 72.0001);
        QCOMPARE(form.fld_9551.m_value, -16.125);
        // The rest stays.
        QCOMPARE(form.fld_9212.m_value, 9.0);
        QCOMPARE(form.fld_9221.m_value, 9.0);
        QCOMPARE(form.fld_overwrite_9511.m_value, 1);
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_9491.m_value, 0.0);
    }

    // --- The pages ---

    void twoPagesTitledByNumber()
    {
        TaxData_Sch9 form;
        QWidget parent;
        QList<BaseTaxPage *> pages;
        // The return value is 1 although two pages are added, so it is not the number of pages.
        QCOMPARE(form.getUIPages(pages, &parent), 1);
        QCOMPARE(pages.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(pages[i]->getTitle(), QStringLiteral("Page %1").arg(i + 1));
            QCOMPARE(pages[i]->objectName(), QStringLiteral("TaxForm_Sch9_tab%1").arg(i + 1));
            QCOMPARE(pages[i]->getFormData(), static_cast<CTaxData_Form *>(&form));
            QCOMPARE(pages[i]->size(), QSize(735, 630));
        }
        // Deletes the pages while the form is still there, since each page holds a pointer to it.
        qDeleteAll(pages);
    }

    void pagesBindEveryLine()
    {
        Pages pages;
        // 67 amounts, 3 answers, 2 check boxes; the six amounts of Part C.
        QCOMPARE(bindingCounts(*pages.pages[0]), (QVector<int>{67, 0, 0, 2, 3}));
        QCOMPARE(bindingCounts(*pages.pages[1]), (QVector<int>{6, 0, 0, 0, 0}));
        // StrongFocus lets the check boxes take the focus by a click as well as by the Tab key.
        for (auto const &bound : pages.pages[0]->m_checkBoxToField)
            QCOMPARE(bound.first->focusPolicy(), Qt::StrongFocus);
        // The long caption gets the framed indicator, "overwrite" keeps the plain look.
        QVERIFY(pages.widget<QCheckBox>(0, "fld_ws_bAutoAlloc")->styleSheet().contains("border:2px solid black"));
        QVERIFY(!pages.widget<QCheckBox>(0, "fld_overwrite_9511")->styleSheet().contains("border"));
    }

    // The totals and column 3 of lines 939 and 951 are always calculated; column 1 of lines 932,
    // 939, 950 and 951 is calculated unless "overwrite" is ticked, and only then takes typing.
    void calculatedLinesAreReadOnly()
    {
        Pages pages;
        const QStringList always{"fld_9393", "fld_9513", "fld_total_A_elect", "fld_total_A_nonresident",
                                 "fld_total_A_resident"};
        QStringList locked = always + QStringList{"fld_9321", "fld_9391", "fld_9501", "fld_9511"};
        // The expected names are compared in sorted order. The first list is written that way;
        // this one has names appended and must be sorted again.
        locked.sort();
        QCOMPARE(readOnlyAmounts(*pages.pages[0]), locked);
        QCOMPARE(readOnlyAmounts(*pages.pages[1]), QStringList());

        QSignalSpy calc(pages.pages[0], &BaseTaxPage::signalCalc);
        // A click on the box has three effects to check: the flag is stored, one calculation is
        // requested, and the four column 1 boxes open for typing.
        pages.widget<QCheckBox>(0, "fld_overwrite_9511")->click();
        QCOMPARE(pages.form.fld_overwrite_9511.m_value, 1);
        QCOMPARE(calc.count(), 1);
        QCOMPARE(readOnlyAmounts(*pages.pages[0]), always);

        // A refresh that shows the flag off locks them again.
        pages.form.fld_overwrite_9511.m_value = 0;
        pages.refresh();
        QCOMPARE(readOnlyAmounts(*pages.pages[0]), locked);
        pages.form.fld_overwrite_9511.m_value = 1;
        pages.refresh();
        QCOMPARE(readOnlyAmounts(*pages.pages[0]), always);
    }

    void answersStoreTheIdOfTheirButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("stored");
        // The end of the button's name is the stored value, one less than the number in its
        // caption: "2-No" is fld_9006_1 and stores 1.
        QTest::newRow("6: 2-No") << "fld_9006_1" << 1;
        QTest::newRow("6: 1-Yes") << "fld_9006_0" << 0;
        QTest::newRow("5: 3 n/a") << "fld_9005_2" << 2;
        QTest::newRow("7: 2-No") << "fld_9007_1" << 1;
    }
    void answersStoreTheIdOfTheirButton()
    {
        QFETCH(QString, button);
        Pages pages;
        // A new schedule has no answer: no button is checked.
        for (auto const &bound : pages.pages[0]->m_radioGroupToField)
            QVERIFY2(!bound.first->checkedButton(), qPrintable(bound.first->objectName()));

        QSignalSpy calc(pages.pages[0], &BaseTaxPage::signalCalc);
        pages.widget<QRadioButton>(0, button)->click();
        // Cuts the two characters "_1" off the button's name, which leaves the name of the field.
        // The cast gives null if that is not a CIntField, and the next line checks this.
        auto *field = dynamic_cast<CIntField *>(formField(pages.form, button.left(button.size() - 2).toStdString()));
        QVERIFY(field);
        QTEST(field->m_value, "stored");
        QCOMPARE(calc.count(), 1);
        // The second argument of the signal is the field that changed, so a receiver can tell
        // which question was answered.
        QCOMPARE(calc.at(0).at(1).value<CField *>(), static_cast<CField *>(field));
    }

    void numberOfBeneficiariesIsAWholeNumber()
    {
        Pages pages;
        // 12.7 tells cutting off from rounding, which would give 13.
        typeInto(pages.widget(0, "fld_9001"), "12.7");
        QCOMPARE(pages.form.fld_9001.m_value, 12.0);
        pages.refresh();
        QCOMPARE(pages.widget(0, "fld_9001")->text(), QString("12"));
        QCOMPARE(pages.widget(0, "fld_9002")->text(), QString("0.00"));
    }

    void allocationButtonFillsColumnOneOnly()
    {
        Pages pages;
        fillEveryField(pages.form);
        pages.refresh();
        QSignalSpy calc(pages.pages[0], &BaseTaxPage::signalCalc);
        auto *button = pages.widget<QPushButton>(0, "btnT3Sch9_Alloc_Full_Income");

        // Before a recalculation there is nothing to allocate from.
        const auto before = fieldValues(pages.form);
        button->click();
        QVERIFY(fieldValues(pages.form) == before);

        TaxData_T3Ret t3;
        STRU_SLIPDATA_CALCULATION slips;
        allocationSources(t3, slips);
        pages.form.copySlipCalcAmount(slips, &t3);
        button->click();

        QStringList changed;
        const auto after = fieldValues(pages.form);
        for (auto const &value : after) {
            // Both maps come from the same form and have the same names, so at() finds each one.
            // The collected list catches fields that changed unexpectedly as well as those that
            // failed to change.
            if (before.at(value.first) != value.second)
                changed << QString::fromStdString(value.first);
        }
        changed.sort();
        QCOMPARE(changed, (QStringList{"fld_9211", "fld_9231", "fld_9241", "fld_9251", "fld_9261", "fld_9331",
                                       "fld_9341", "fld_9491", "fld_9551"}));
        // The page shows them; the totals wait for the next recalculation.
        QCOMPARE(pages.widget(0, "fld_9211")->text(), QString("400.00"));
        // The field holds 72.0001; the box shows it to the cent.
        QCOMPARE(pages.widget(0, "fld_9341")->text(), QString("72.00"));
        // The button does not ask for a calculation, so whoever handles the press must not count
        // on fresh totals.
        QCOMPARE(calc.count(), 0);
    }

    void validateReportsNothing() { checkValidationSilent<TaxData_Sch9>(); }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        // The count goes through the same whole-dollar text as the amounts and comes out as a
        // plain 3.
        QTest::newRow("question 1 count") << "fld_9001" << 3.0 << "9001=3";
        QTest::newRow("tolerance") << "fld_9211" << 0.009 << "";
        QTest::newRow("negative tolerance") << "fld_9401" << -0.009 << "";
        // Past the tolerance, but 0.01 rounds to 0 dollars and 0 is not filed.
        QTest::newRow("a cent rounds to nothing") << "fld_9211" << 0.01 << "";
        QTest::newRow("-0.4 rounds to nothing") << "fld_9401" << -0.4 << "";
        QTest::newRow("half up") << "fld_9212" << 0.5 << "9212=1";
        QTest::newRow("half down") << "fld_9411" << -0.5 << "9411=-1";
        // Rounding to the even neighbour would give 2 here. The expected 3, and -3 in the next
        // row, pin halves to rounding away from zero.
        QTest::newRow("2.5") << "fld_9213" << 2.5 << "9213=3";
        QTest::newRow("-2.5") << "fld_9551" << -2.5 << "9551=-3";
        QTest::newRow("1234.49") << "fld_9481" << 1234.49 << "9481=1234";
        QTest::newRow("103.85") << "fld_9391" << 103.85 << "9391=104";
        QTest::newRow("line 937") << "fld_9362" << 10.0 << "9362=10";
        QTest::newRow("Part C") << "fld_49303" << 10.0 << "49303=10";
        QTest::newRow("line 947 never") << "fld_9561" << 500.0 << "";
        QTest::newRow("line 947 column 2 never") << "fld_9562" << 500.0 << "";
        QTest::newRow("totals never") << "fld_total_A_resident" << 500.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_Sch9>(field, amount, lines);
    }

    void choiceLines_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("lines");
        // The filed number is the stored one plus 1, so 0 becomes 1 and 1 becomes 2.
        QTest::newRow("yes") << 0 << "9005=1 9006=1 9007=1";
        QTest::newRow("no") << 1 << "9005=2 9006=2 9007=2";
        // A stored 2 does not become a 3: not applicable is left out, just like -1 for unanswered
        // and a value such as 7 that belongs to no button.
        QTest::newRow("not applicable") << 2 << "";
        QTest::newRow("unanswered") << -1 << "";
        QTest::newRow("out of range") << 7 << "";
    }
    void choiceLines()
    {
        QFETCH(int, answer);
        TaxData_Sch9 form;
        form.fld_9005.m_value = answer;
        form.fld_9006.m_value = answer;
        form.fld_9007.m_value = answer;
        // Both check boxes are ticked to show that they add no line of their own.
        form.fld_ws_bAutoAlloc.m_value = 1;
        form.fld_overwrite_9511.m_value = 1;
        NetfileGenObjParamStruct param;
        form.WriteNetfile(0, &param);
        QTEST(netfileLinesText(param.lines), "lines");
    }

    void everyFiledLineComesFromItsField()
    {
        TaxData_Sch9 form;
        fillEveryField(form);
        // An answer is filed only when it is 0 or 1, so the filled-in values are replaced with 1
        // to get all three lines.
        for (CIntField *choice : {&form.fld_9005, &form.fld_9006, &form.fld_9007})
            choice->m_value = 1;
        NetfileGenObjParamStruct param;
        form.WriteNetfile(0, &param);
        // Every amount but the totals and line 947, and the three answers.
        QCOMPARE(int(param.lines.size()), 71);
        for (CField *field : form.m_vecFields) {
            // The loop compares amounts that have a line number. The answers are integers and are
            // covered by the count above; a total has no line number to look up.
            if (field->getFieldType() != FIELD_TYPE_FLOAT || !field->m_lineCode)
                continue;
            const std::string key = std::to_string(field->m_lineCode);
            if (field->m_lineCode == 9561 || field->m_lineCode == 9562) {
                QVERIFY2(!param.lines.count(key), key.c_str());
                continue;
            }
            CString expected;
            // The expected text comes from the shared rounding function, which also has to report
            // that there is something to file. A filled amount that rounds to 0 would fail here.
            QVERIFY(netfileWholeDollarText(static_cast<CFloatField *>(field)->m_value, expected));
            // Looked up with count first, because [] on a standard map would add an empty entry
            // for a line that was not written.
            QVERIFY2(param.lines.count(key), key.c_str());
            QCOMPARE(param.lines[key].m_str, expected.m_str);
        }

        // A second writing replaces what it writes and leaves the rest.
        form.fld_9001.m_value = 0.0;
        form.fld_9002.m_value = 99.0;
        form.WriteNetfile(0, &param);
        QCOMPARE(int(param.lines.size()), 71);
        QCOMPARE(param.lines["9001"].m_str, QStringLiteral("8")); // 7.50 from the first writing
        QCOMPARE(param.lines["9002"].m_str, QStringLiteral("99"));
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code is included
// below it, where the full class is known.
QTEST_MAIN(TestSch9)
#include "tst_sch9.moc"
