/*
 * Checks the T2038 trust form from its entries through to its pages. Most calculation tests fill
 * entry fields, run the three calculation steps in order through one helper and compare the
 * computed fields with hand-worked amounts. Further tests cover the limits on the claim, refund,
 * salaries and carrybacks, the validation message, and the NETFILE lines, which are whole dollars
 * for some fields and cents for others. The last group builds the three pages around a form and
 * checks which boxes are bound, which accept typing, and that typed entries come back as
 * calculated amounts.
 */
#include "t2038/TaxData_T2038New.h"

#include "BaseTaxPage.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include <QTest>

// These declarations must stand at global scope, before the first use of the types with the
// meta-type system, which is in initTestCase.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// Number of leading fields that come before the form's own. The last of them must be
// fld_YearPrint, which fieldsFollowTheForm checks at index 4, so a field added ahead of it changes
// this count.
constexpr size_t kTrustFields = 5;

// The three steps as the recalculation of a trust return runs them.
void calculate(TaxData_T2038New &form, bool minimumTaxApplies = false)
{
    // The order matters: the total credit must be known before the claim can be limited, and the
    // claim before the refund, carrybacks and balance. The flag goes only to the last step, which
    // picks the limit of the claim.
    form.CalculateToLineC();
    form.CalculateToLineD();
    form.CalculateToEnd(minimumTaxApplies);
}

// A trust with SR&ED, qualified property, both exploration credits, two apprentices and a
// repayment of assistance: A 19,000, F 6,100, G 28,000, H and I 8,500.
void fillExample(TaxData_T2038New &form)
{
    form.fld_6712.m_value = 100000;
    form.fld_6715.m_value = 10000;
    // This amount enters A in full, without a rate: 15,000 + 1,500 + 500 + 2,000 = 19,000.
    form.fld_6725.m_value = 500;
    form.fld_6714.m_value = 20000;
    form.fld_ws_6717_from_T1229.m_value = 15000;
    form.fld_ws_6717_other.m_value = 5000;
    form.fld_ws_67175_other.m_value = 5000;
    form.fld_6718_salary_1.m_value = 6000;
    form.fld_6718_salary_2.m_value = 5000;
    form.fld_67184.m_value = 1000;
    form.fld_67185.m_value = 2000;
    // An opening amount that adds to the credits, while the 100 in column 4 comes off: 3,000 +
    // 19,000 + 6,100 - 100 = 28,000.
    form.fld_col_1.m_value = 3000;
    form.fld_col_4.m_value = 100;
    // 9,000 less the 500 below leaves 8,500, which is under G and so becomes the claim.
    form.fld_F40600.m_value = 9000;
    form.fld_F41000.m_value = 500;
}

// The amounts of the fields of these names, as "name=amount".
QStringList amounts(TaxData_T2038New &form, QStringList const &names)
{
    // Amounts are shown with their field names so that a failed list comparison names the field
    // that differs.
    QStringList shown;
    for (QString const &name : names)
        shown << name + "=" + fieldValueText(formField(form, name.toStdString()));
    return shown;
}

} // namespace

class TestT2038 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before the first test. Registration gives the pointer types
    // run-time ids, which signal spies and queued connections need to carry them as arguments.
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void fieldsFollowTheForm()
    {
        TaxData_T2038New form;
        QCOMPARE(form.getFormID(), FORM_T2038);
        QCOMPARE(QString::fromStdString(form.m_vecFields.at(kTrustFields - 1)->m_name), QString("fld_YearPrint"));
        compareFieldsWithTable(form, kTrustFields, "t2038_fields.txt");
    }

    void bodyRoundTrip() { checkBodyRoundTrip<TaxData_T2038New>(); }

    // The chain of the form from the entries to the carryforward.
    void exampleChain()
    {
        TaxData_T2038New form;
        fillExample(form);
        // The carryback years start blank and are filled by the calculation, as the check further
        // down shows.
        QCOMPARE(form.fld_6720_year.m_value.m_str, QString());
        calculate(form);
        // The end of the chain: 28,000 less the claim of 8,500 leaves 19,500 for carryback. The
        // refund is 40% of 18,900, or 7,560. Claim and refund make 16,060, and 28,000 - 16,060 =
        // 11,940 is carried forward.
        QCOMPARE(amounts(form, {"fld_6712_a", "fld_6715_a", "fld_6714_a", "fld_a", "fld_col_2", "fld_6717", "fld_67170_a",
                                "fld_67175", "fld_67175_a", "fld_67180", "fld_67180_a", "fld_RepaySRED", "fld_LineF",
                                "fld_col_3", "fld_PartDLine5", "fld_PartDLineF", "fld_AfterF41400", "fld_LessFandG",
                                "fld_ITC_claim", "fld_ITC_Avail_Carryback", "fld_ITC_Avail_Refund",
                                "fld_ITCRefundUsingAmount", "fld_ITC_refund", "fld_PartFSubtotal", "fld_BalForward"}),
                 QStringList({"fld_6712_a=15000.00", "fld_6715_a=1500.00", "fld_6714_a=2000.00", "fld_a=19000.00",
                              "fld_col_2=19000.00", "fld_6717=20000.00", "fld_67170_a=3000.00", "fld_67175=5000.00",
                              "fld_67175_a=1500.00", "fld_67180=11000.00", "fld_67180_a=1100.00",
                              "fld_RepaySRED=500.00", "fld_LineF=6100.00", "fld_col_3=6100.00",
                              "fld_PartDLine5=28100.00", "fld_PartDLineF=28000.00", "fld_AfterF41400=8500.00",
                              "fld_LessFandG=8500.00", "fld_ITC_claim=8500.00", "fld_ITC_Avail_Carryback=19500.00",
                              "fld_ITC_Avail_Refund=18900.00", "fld_ITCRefundUsingAmount=18900.00",
                              "fld_ITC_refund=7560.00", "fld_PartFSubtotal=16060.00", "fld_BalForward=11940.00"}));
        QCOMPARE(QStringList({form.fld_6720_year.m_value.m_str, form.fld_6721_year.m_value.m_str,
                              form.fld_6722_year.m_value.m_str}),
                 QStringList({"2022", "2023", "2024"}));

        // A second run changes nothing.
        const QByteArray once = writeFormBody(form);
        // The calculation writes into the same object it reads, so a total that added to its old
        // value would grow here. Comparing the whole written body catches this in every field the
        // body holds.
        calculate(form);
        QCOMPARE(writeFormBody(form), once);
    }

    void blankFormGivesZeros()
    {
        TaxData_T2038New form;
        // A ticked box with 50 typed is the hard case of an empty form: the limit is 0, so the
        // typed claim must fall to 0 as well.
        form.fld_ITC_claim_overwrite.m_value = 1;
        form.fld_ITC_claim.m_value = 50;
        calculate(form);
        for (CField *field : form.m_vecFields) {
            if (field->getFieldType() == FIELD_TYPE_FLOAT)
                QVERIFY2(static_cast<CFloatField *>(field)->m_value == 0.0, field->m_name.c_str());
        }
    }

    // The claim is held to I, or to K under minimum tax.
    void claimLimit_data()
    {
        QTest::addColumn<bool>("minimumTax");
        QTest::addColumn<double>("claim");
        QTest::newRow("regular") << false << 1000.0;
        QTest::newRow("minimum tax") << true << 900.0;
    }
    void claimLimit()
    {
        QFETCH(bool, minimumTax);
        TaxData_T2038New form;
        form.fld_col_1.m_value = 5000; // G 5,000
        form.fld_F40600.m_value = 1000; // H 1,000
        // With these two entries the limit under minimum tax comes to 900, below the regular
        // 1,000, so the two rows can tell which limit was used.
        form.fld_F405S1.m_value = 200;
        form.fld_Line59FromT691.m_value = 300;
        calculate(form, minimumTax);
        // Both limits are worked out in either row; the flag only decides which one the claim
        // takes.
        QCOMPARE(form.fld_allowable_claim_AMT.m_value, 900.0);
        QCOMPARE(form.fld_LessFandI.m_value, 900.0);
        QCOMPARE(form.fld_LessFandG.m_value, 1000.0);
        QTEST(form.fld_ITC_claim.m_value, "claim");
        QTEST(form.fld_PartELine4.m_value, "claim");
    }

    // A ticked claim or refund designation stays while within its limit; an unticked one is the
    // limit again.
    void overwrittenAmountsUpToTheirLimit_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("claim");
        // A typed amount over the limit is replaced by the limit, here 300, and the -10 further
        // down is raised to 0.
        QTest::newRow("above the limit") << true << 500.0 << 300.0;
        QTest::newRow("within the limit") << true << 200.0 << 200.0;
        QTest::newRow("at the limit") << true << 300.0 << 300.0;
        QTest::newRow("negative") << true << -10.0 << 0.0;
        QTest::newRow("box clear") << false << 200.0 << 300.0;
    }
    void overwrittenAmountsUpToTheirLimit()
    {
        QFETCH(bool, ticked);
        QFETCH(double, typed);
        TaxData_T2038New form;
        form.fld_col_1.m_value = 5000;
        form.fld_F40600.m_value = 300; // I 300
        form.fld_ITC_claim_overwrite.m_value = ticked;
        form.fld_ITC_claim.m_value = typed;
        calculate(form);
        QTEST(form.fld_ITC_claim.m_value, "claim");
        QTEST(form.fld_ITC_claim_1.m_value, "claim");

        // The refund designation against M (the refundable credit of 1,000 here).
        form.fld_6712.m_value = 1000.0 / TaxData_T2038New::kSredRate;
        // Clearing the claim's box puts the claim back at its limit, so the second half tests the
        // refund box alone.
        form.fld_ITC_claim_overwrite.m_value = 0;
        form.fld_overwrite_refund.m_value = ticked;
        // The 800 moves the typed values close to the new limit of 1,000: 200 becomes exactly
        // 1,000, 300 becomes 1,100 and is cut back, and -10 becomes 790, the one row where a
        // smaller designation survives.
        form.fld_ITCRefundUsingAmount.m_value = typed + 800.0;
        calculate(form);
        QCOMPARE(form.fld_ITC_Avail_Refund.m_value, 1000.0);
        // The expected value follows the same rule as the claim: the typed amount counts only when
        // the box is ticked and the amount is within the limit. For 790 the refund is then 316.
        const double designated = ticked && typed + 800.0 <= 1000.0 ? typed + 800.0 : 1000.0;
        QCOMPARE(form.fld_ITCRefundUsingAmount.m_value, designated);
        QCOMPARE(form.fld_ITC_refund.m_value, designated * TaxData_T2038New::kRefundRate);
    }

    void apprenticeSalariesCapped()
    {
        TaxData_T2038New form;
        form.fld_6718_salary_1.m_value = 1000;
        form.fld_6718_salary_2.m_value = 25000;
        form.fld_6718_salary_3.m_value = 20000;
        form.fld_6718_salary_4.m_value = 1000;
        calculate(form);
        // The cap of 20,000 applies to each salary and is written back into the entry field
        // itself. The total is 1,000 + 20,000 + 20,000 + 1,000 = 42,000, and the credit is 10% of
        // that.
        QCOMPARE(form.fld_6718_salary_2.m_value, 20000.0);
        QCOMPARE(form.fld_67180.m_value, 42000.0);
        QCOMPARE(form.fld_67180_a.m_value, 4200.0);
    }

    void differencesHeldAtZero()
    {
        TaxData_T2038New form;
        form.fld_6712.m_value = 1000;
        // Amount 5 is only 150 here, 15% of 1,000, so taking off 500 would give -350 without the
        // floor. In the same way 100 - 150 would leave a negative tax.
        form.fld_col_4.m_value = 500; // more than amount 5
        form.fld_F40600.m_value = 100;
        form.fld_F41000.m_value = 150;
        calculate(form);
        QCOMPARE(form.fld_PartDLineF.m_value, 0.0);
        QCOMPARE(form.fld_AfterF41000.m_value, 0.0);
        QCOMPARE(form.fld_ITC_claim.m_value, 0.0);
        QCOMPARE(form.fld_BalForward.m_value, 0.0);
    }

    // The carrybacks take what remains of K in year order; Validate speaks once they exceed it.
    void carrybacksCappedAtK_data()
    {
        QTest::addColumn<double>("available");
        QTest::addColumn<QString>("carried");
        // The first two years take 400 each and leave 200 for the third. In the next row the first
        // year uses up all 300 and the others drop to 0.
        QTest::newRow("K 1000") << 1000.0 << "400.00 400.00 200.00 1000.00";
        QTest::newRow("K 300") << 300.0 << "300.00 0.00 0.00 300.00";
    }
    void carrybacksCappedAtK()
    {
        QFETCH(double, available);
        TaxData_T2038New form;
        form.fld_col_1.m_value = 0;
        // Dividing by the rate makes the credit come out at the wanted amount: 1,000 needs an
        // entry of about 6,666.67. QCOMPARE compares doubles with a small tolerance, so the
        // rounding of the division does no harm.
        form.fld_6712.m_value = available / TaxData_T2038New::kSredRate; // G = K, nothing claimed
        for (CFloatField *year : {&form.fld_6720, &form.fld_6721, &form.fld_6722})
            year->m_value = 400;
        calculate(form);
        QCOMPARE(form.fld_ITC_Avail_Carryback.m_value, available);
        // Only the amounts are compared, so the "name=" in front of each is stripped first.
        QTEST(amounts(form, {"fld_6720", "fld_6721", "fld_6722", "fld_totalcarryback"}).replaceInStrings(QRegularExpression("^.*="), "").join(' '),
              "carried");

        std::list<CString> messages;
        QCOMPARE(form.Validate(0, messages), 0);
        QVERIFY(messages.empty());
        // The form is not recalculated from here on, since that would cap the year again and hide
        // the excess. Half a cent over still passes; a full cent over is reported.
        form.fld_6722.m_value += 0.005;
        QCOMPARE(form.Validate(0, messages), 0);
        form.fld_6722.m_value += 0.005;
        // An entry already in the list shows that Validate appends its message instead of clearing
        // what others reported. A final size of 2 also shows that the half-cent call added
        // nothing.
        messages.push_back(CString("earlier"));
        QCOMPARE(form.Validate(0, messages), 1);
        QCOMPARE(messages.size(), size_t(2));
        QCOMPARE(messages.back().m_str, QString("carry back amount exceeds the maximum allowed."));
    }

    void netfileLinesOfTheExample()
    {
        TaxData_T2038New form;
        fillExample(form);
        calculate(form);
        QCOMPARE(formNetfileLines(form), QString("67120=100000 67130=10000 67135=500.00 67140=20000 67170=20000 "
                                                 "67175=5000 67180=11000 67184=1000 67185=2000"));
        QCOMPARE(formNetfileLines(*std::make_unique<TaxData_T2038New>()), QString());
    }

    void netfileLineForms_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dollars 0.009") << "fld_6712" << 0.009 << "";
        QTest::newRow("dollars 0.3") << "fld_6712" << 0.3 << "";
        QTest::newRow("dollars 0.5") << "fld_6715" << 0.5 << "67130=1";
        // Halves round away from zero, so -2.5 becomes -3 and not -2.
        QTest::newRow("dollars -2.5") << "fld_6714" << -2.5 << "67140=-3";
        QTest::newRow("dollars 1234.49") << "fld_6726" << 1234.49 << "67193=1234";
        // The line carries the amount entered, 10, and not 20% of it.
        QTest::newRow("recapture at 20%") << "fld_6713" << 10.0 << "67195=10";
        // Below one cent there is no line, even though 0.009 would round to 0.01.
        QTest::newRow("cents 0.009") << "fld_6725" << 0.009 << "";
        QTest::newRow("cents 0.01") << "fld_6720" << 0.01 << "67200=0.01";
        // The double nearest to 1.005 lies slightly below it, so formatting it plainly to two
        // decimals would give 1.00. The expected 1.01 needs rounding that allows for this.
        QTest::newRow("cents 1.005") << "fld_6721" << 1.005 << "67210=1.01";
        QTest::newRow("cents -3.2") << "fld_6722" << -3.2 << "67220=-3.20";
    }
    void netfileLineForms()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_T2038New>(field, amount, expected);
    }

    void netfileReplacesAnEarlierLine()
    {
        TaxData_T2038New form;
        form.fld_6712.m_value = 10;
        NetfileGenObjParamStruct param;
        param.lines["67120"] = CString("99");
        // The form's own field for this line is 0, so WriteNetfile must leave the earlier 7 alone.
        // Only a field with an amount to send replaces its line.
        param.lines["67130"] = CString("7");
        form.WriteNetfile(0, &param);
        QCOMPARE(netfileLinesText(param.lines), QString("67120=10 67130=7"));
    }

    // --- Pages ---

    void threePagesByNumber() { checkNumberedPages<TaxData_T2038New>(3, "TaxForm_T2038New_tab%1"); }

    // What each page binds; the repeats are disabled displays.
    void pageBindings()
    {
        BoundPages<TaxData_T2038New> pages;
        QCOMPARE(bindingCounts(*pages.pages[0]), QVector<int>({28, 0, 8, 0, 0}));
        QCOMPARE(bindingCounts(*pages.pages[1]), QVector<int>({24, 4, 0, 1, 0}));
        BaseTaxPage &third = *pages.pages[2];
        QCOMPARE(int(third.m_floatEditToField.size()), 30);
        QCOMPARE(int(third.m_floatViewToField.size()), 5);
        QCOMPARE(int(third.m_stringEditToField.size()), 3);
        QCOMPARE(int(third.m_dateEditToField.size()), 1);
        QCOMPARE(int(third.m_checkBoxToField.size()), 1);
        // Each pair reads "box=field": a repeat has its own widget name but shows the field of the
        // original box.
        QCOMPARE(displayBoxes(*pages.pages[1]),
                 QStringList({"fld_AfterF41400_1=fld_AfterF41400", "fld_AfterF41400_2=fld_AfterF41400",
                              "fld_PartDLine4_1=fld_PartDLine4", "fld_allowable_claim_AMT_1=fld_allowable_claim_AMT"}));
        QCOMPARE(displayBoxes(third),
                 QStringList({"fld_CurRefAvail_1=fld_CurRefAvail", "fld_CurYCreditAvail_1=fld_CurYCreditAvail",
                              "fld_NotAllowedPart_1=fld_NotAllowedPart", "fld_PartELine16_1=fld_PartELine16",
                              "fld_PartFSubtotal_1=fld_PartFSubtotal"}));

        auto *signature = pages.widget<StyledDateEdit>(2, "fld_6274");
        QVERIFY(signature && signature->calendarPopup());
        QCOMPARE(signature->displayFormat(), QString("yyyy/MM/dd"));
        for (char const *year : {"fld_6720_year", "fld_6721_year", "fld_6722_year"}) {
            // The years are written by the calculation, so their boxes are read-only.
            auto *edit = pages.widget<StringLineEdit>(2, year);
            QVERIFY(edit && edit->maxLength() == 4 && edit->isReadOnly());
        }
    }

    // The lines the preparer types are open; every amount the calculation writes is read-only.
    void onlyEntriesTakeTyping_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("open");
        // These lists hold for a new form with both overwrite boxes clear, which is why the claim
        // and the refund designation are missing from them.
        QTest::newRow("page 1") << 0
                                << QStringList{"fld_6712", "fld_6714", "fld_6715", "fld_6718_salary_1",
                                               "fld_6718_salary_2", "fld_6718_salary_3", "fld_6718_salary_4",
                                               "fld_6725", "fld_67184", "fld_67185", "fld_ws_67175_from_T1229",
                                               "fld_ws_67175_other", "fld_ws_6717_from_T1229", "fld_ws_6717_other"};
        QTest::newRow("page 2") << 1
                                << QStringList{"fld_6713", "fld_6726", "fld_F40600", "fld_F405S1", "fld_F41000",
                                               "fld_F41400", "fld_Line59FromT691", "fld_col_1", "fld_col_4"};
        QTest::newRow("page 3") << 2 << QStringList{"fld_6720", "fld_6721", "fld_6722"};
    }
    void onlyEntriesTakeTyping()
    {
        QFETCH(int, page);
        QFETCH(QStringList, open);
        BoundPages<TaxData_T2038New> pages;
        QStringList typeable;
        for (auto const &bound : pages.pages[page]->m_floatEditToField)
            if (!bound.first->isReadOnly() && bound.first->isEnabled())
                typeable << bound.first->objectName();
        // The bindings are keyed by widget pointer, so their order says nothing. Sorting both
        // lists makes the comparison depend on the names alone.
        typeable.sort();
        open.sort();
        QCOMPARE(typeable, open);
    }

    // The claim and the refund designation take typing only while their box is ticked.
    void overwriteBoxesOpenTheirLines_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("line");
        QTest::newRow("claim") << 1 << "fld_ITC_claim_overwrite" << "fld_ITC_claim";
        QTest::newRow("refund") << 2 << "fld_overwrite_refund" << "fld_ITCRefundUsingAmount";
    }
    void overwriteBoxesOpenTheirLines()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, line);
        BoundPages<TaxData_T2038New> pages;
        auto *check = pages.widget<StyledCheckBox>(page, box);
        auto *edit = pages.widget(page, line);
        QVERIFY(check && edit);
        QCOMPARE(check->text(), QString("overwrite"));
        QCOMPARE(check->focusPolicy(), Qt::StrongFocus);
        // The line must start closed, or the check after ticking would prove nothing.
        QVERIFY(edit->isReadOnly());
        check->setChecked(true);
        QVERIFY(!edit->isReadOnly());
        // Ticking must also reach the form's field, because the calculation reads the box from
        // there to decide whether a typed amount stays.
        QCOMPARE(static_cast<CBoolField *>(formField(pages.form, box.toStdString()))->m_value, 1);
        check->setChecked(false);
        QVERIFY(edit->isReadOnly());
    }

    // Typing on the pages, recalculated as the return window does: the example's amounts show.
    void typedEntriesReachTheForm()
    {
        BoundPages<TaxData_T2038New> pages;
        for (BaseTaxPage *page : pages.pages) {
            // The lambda holds pages by reference, which works because pages outlives the typing
            // below. The refresh after each calculation is what brings computed amounts, and
            // entries changed by a cap, back into the boxes.
            QObject::connect(page, &BaseTaxPage::signalCalc, page, [&pages]() {
                calculate(pages.form);
                pages.refresh();
            });
        }
        // The second salary is typed as 25,000 and must show as 20,000, so the box follows the
        // form and not the keystrokes.
        typeThenCheckShown(pages, 0, {"fld_6712=100000", "fld_6718_salary_2=25000"},
                           {"fld_6712_a=15000.00", "fld_6718_salary_2=20000.00", "fld_67180=20000.00"});
        // The credits typed on the first page, 15,000 and 2,000, are far above 1,000, so the tax
        // entered here sets the claim.
        typeThenCheckShown(pages, 1, {"fld_F40600=1000"}, {"fld_AfterF41400=1000.00", "fld_ITC_claim=1000.00"});
        QCOMPARE(pages.widget(1, "fld_AfterF41400_2")->text(), QString("1000.00"));
        QVERIFY(!pages.widget(1, "fld_AfterF41400_2")->isEnabled());
        QCOMPARE(pages.widget<StringLineEdit>(2, "fld_6721_year")->text(), QString("2023"));
        // The third page was never typed into, so this amount can only have come through the
        // shared form and the refresh.
        QCOMPARE(pages.widget(2, "fld_ITC_claim_1")->text(), QString("1000.00"));
    }
};

// The page tests create widgets and need a full application object, which this macro sets up. The
// include after it brings in the moc code that a Q_OBJECT class declared in a source file needs.
QTEST_MAIN(TestT2038)
#include "tst_t2038.moc"
