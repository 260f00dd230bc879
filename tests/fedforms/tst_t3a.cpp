/*
 * Checks how TaxData_T3A is filled, calculated, validated and turned into filing lines, without
 * opening a page. A test builds its own form, writes field values directly and then runs the step
 * it is about: fillFromReturn to copy from a TaxData_T3Ret and an optional TaxData_Sch1, Calculate
 * for the totals, Validate for the messages, or a helper that lists the filed lines. Writing a
 * field computes nothing by itself, so the totals are read after Calculate. The tests share no
 * form, so their order does not matter. A slot ending in _data supplies the rows for the slot of
 * the same name.
 */
#include "t3a/TaxData_T3A.h"

#include "../support/FormChecks.h"

#include "NetfileLineMap.h"
#include "sch1/TaxData_Sch1.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QTest>

#include <cmath>

namespace {

constexpr size_t kTrustFields = 5;

} // namespace

class TestT3A : public QObject
{
    Q_OBJECT

private slots:
    // The count of 70 and the table in t3a_fields.txt both pin the field list, so a field added or
    // dropped has to be changed in both places. The year end starts as a null date and gets its
    // value later from fillFromReturn.
    void fieldsFollowTheForm()
    {
        TaxData_T3A form;
        QCOMPARE(form.getFormID(), FORM_T3A);
        QCOMPARE(form.m_vecFields.size(), size_t(70));
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("t3a_fields.txt"));
        QVERIFY(form.m_yearEndDate.isNull());
        QVERIFY(!form.shouldSkipWriteNetfile());
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_T3A>(); }

    void emptyFormCalculatesNothing()
    {
        TaxData_T3A form;
        QCOMPARE(form.Calculate(), 0);
        QCOMPARE(form.fld_Year.m_value.m_str, QString("2025"));
        // m_vecFields holds pointers to the common base, and static_cast checks nothing at run
        // time, so the field type has to be tested before the cast.
        for (CField *field : form.m_vecFields) {
            if (field->getFieldType() == FIELD_TYPE_FLOAT)
                QVERIFY2(static_cast<CFloatField *>(field)->m_value == 0.0, field->m_name.c_str());
        }
    }

    // Capital gain 1000 and a business loss of 5000: lines 1, 2, 4, 5, 6 and 7, then the years
    // the loss goes back to.
    void nonCapitalLoss()
    {
        TaxData_T3A form;
        form.fld_inc_CapGain.m_value = 1000.0;
        form.fld_loss_Busi.m_value = 5000.0;
        form.fld_66270.m_value = 1500.0;
        form.fld_66260.m_value = 1000.0;
        form.Calculate();
        const QVector<double> lines{form.fld_inc_Subtotal1.m_value, form.fld_loss_Subtotal1.m_value,
                                    form.fld_inc_Subtotal2.m_value, form.fld_loss_Subtotal3.m_value,
                                    form.fld_LossFarm.m_value, form.fld_LossForYear.m_value};
        // The income of 1000 is used up against the loss of 5000, which leaves 4000, and with no
        // farming loss to take out all of it is the loss for the year. Of that, 1500 + 1000 = 2500
        // goes back to earlier years and 4000 - 2500 = 1500 remains.
        QCOMPARE(lines, (QVector<double>{1000, 5000, 1000, 4000, 0, 4000}));
        QCOMPARE(form.fld_LossPriorYear.m_value, 2500.0);
        QCOMPARE(form.fld_NonCapLossEnd.m_value, 1500.0);
        std::list<CString> messages;
        QCOMPARE(form.Validate(0, messages), 0);

        // More applied than the loss: the total keeps it all, the balance stops at 0, and the
        // check says so.
        form.fld_66250.m_value = 2000.0;
        // The years now add up to 2000 + 1000 + 1500 = 4500 against a loss of 4000. Without this
        // second call the totals would still be those of the first part.
        form.Calculate();
        QCOMPARE(form.fld_LossPriorYear.m_value, 4500.0);
        QCOMPARE(form.fld_NonCapLossEnd.m_value, 0.0);
        QCOMPARE(form.Validate(0, messages), 1);
        QCOMPARE(messages.front().m_str, QString("Form T3A: line 11 cannot be more than line 7."));
    }

    void farmingLossAndTheOtherSections()
    {
        TaxData_T3A form;
        form.fld_loss_Farm.m_value = 3000.0;
        form.fld_LossFarmFish.m_value = 2500.0;
        form.fld_IncomeFarmFish.m_value = 500.0;
        form.fld_inc_OtherDed.m_value = 100.0;
        form.fld_66320.m_value = 1500.0;
        form.fld_AvailCapLoss.m_value = 800.0;
        form.fld_66380.m_value = 900.0;
        form.fld_AvailLPPLoss.m_value = 700.0;
        form.fld_66440.m_value = 200.0;
        form.fld_AvailResFarmLoss.m_value = 300.0;
        form.fld_66480.m_value = 300.0;
        form.Calculate();
        // There is no income to take the deduction of 100 from, so the subtotal stops at 0 and the
        // loss stays at 3000 instead of growing to 3100.
        QCOMPARE(form.fld_inc_Subtotal2.m_value, 0.0);
        QCOMPARE(form.fld_loss_Subtotal3.m_value, 3000.0);
        // The farming loss is 2500 - 500 = 2000. It is taken out of the 3000, leaving 1000 as the
        // loss for the year, and gets its own balance: 1500 goes back and 500 is left.
        QCOMPARE(form.fld_SubTotalFarmFish.m_value, 2000.0);
        QCOMPARE(form.fld_LossFarm.m_value, 2000.0);
        QCOMPARE(form.fld_LossForYear.m_value, 1000.0);
        QCOMPARE(form.fld_AvailFarmFish.m_value, 2000.0);
        QCOMPARE(form.fld_LeftoverFarmFish.m_value, 500.0);
        QCOMPARE(form.fld_CarrybackCapLoss.m_value, 900.0);
        QCOMPARE(form.fld_LeftoverCapLoss.m_value, 0.0);
        QCOMPARE(form.fld_LeftoverLPP.m_value, 500.0);
        QCOMPARE(form.fld_LeftoverResFarmLoss.m_value, 0.0);
        std::list<CString> messages;
        // One section fails: fld_66380 applies 900 of an available 800. Applying exactly what is
        // available, as fld_66480 does with 300 of 300, raises no message.
        QCOMPARE(form.Validate(0, messages), 1);
        QCOMPARE(messages.front().m_str, QString("Form T3A: line 24 cannot be more than line 20."));
    }

    // The sign of one amount on the return decides which of two lines is filled. A result of -800
    // becomes a loss of 800 without its sign, and the income line stays at 0.
    void fillFromTheReturn_data()
    {
        QTest::addColumn<double>("business");
        QTest::addColumn<double>("income");
        QTest::addColumn<double>("loss");
        QTest::newRow("income") << 1500.0 << 1500.0 << 0.0;
        QTest::newRow("loss") << -800.0 << 0.0 << 800.0;
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0;
    }
    void fillFromTheReturn()
    {
        QFETCH(double, business);
        TaxData_T3Ret t3;
        t3.fld_net_busi.m_value = business;
        t3.fld_end_date.m_value = QDate(2025, 12, 31);
        t3.fld_trust_num.m_value = "T12345678";
        t3.fld_taxable_capgain.m_value = 100.0;
        t3.fld_netcap_loss.m_value = 40.0;
        TaxData_T3A form;
        form.fillFromReturn(t3, nullptr);
        QTEST(form.fld_inc_Busi.m_value, "income");
        QTEST(form.fld_loss_Busi.m_value, "loss");
        // Negating a result of 0.0 gives -0.0, which compares equal to 0.0, so the comparison
        // above cannot catch it and the sign bit is tested separately.
        QVERIFY(!std::signbit(form.fld_loss_Busi.m_value));
        QCOMPARE(form.m_yearEndDate, QDate(2025, 12, 31));
        QCOMPARE(form.fld_TN.m_value.m_str, QString("T12345678"));
        QCOMPARE(form.fld_inc_CapGain.m_value, 100.0);
        QCOMPARE(form.fld_loss_CapOtherYears.m_value, 40.0);
        // No Schedule 1 is passed, so no loss is available to carry back. The 40 on the return
        // belongs to losses of other years and must not turn up here.
        QCOMPARE(form.fld_AvailCapLoss.m_value, 0.0);
    }

    void netCapitalLossOfSchedule1_data()
    {
        QTest::addColumn<double>("line1220");
        QTest::addColumn<double>("available");
        QTest::newRow("loss") << -2400.0 << 2400.0;
        QTest::newRow("gain") << 600.0 << 0.0;
    }
    void netCapitalLossOfSchedule1()
    {
        QFETCH(double, line1220);
        TaxData_T3Ret t3;
        TaxData_Sch1 sch1;
        sch1.fld_1220.m_value = line1220;
        TaxData_T3A form;
        form.fillFromReturn(t3, &sch1);
        QTEST(form.fld_AvailCapLoss.m_value, "available");
    }

    void overwriteKeepsTheInvestmentPair()
    {
        TaxData_T3Ret t3;
        t3.fld_foreign_inv.m_value = 300.0;
        t3.fld_other_inv.m_value = 200.0;
        TaxData_T3A form;
        form.fillFromReturn(t3, nullptr);
        QCOMPARE(form.fld_inc_Ivst.m_value, 500.0);
        // The flag has to be set before the next fill. Otherwise that fill would put 300 + 200 =
        // 500 back into the income line and lose the amounts entered below.
        form.fld_ws_overwrite_Invst.m_value = 1;
        form.fld_inc_Ivst.m_value = 0.0;
        form.fld_loss_Ivst.m_value = 75.0;
        form.fillFromReturn(t3, nullptr);
        QCOMPARE(form.fld_inc_Ivst.m_value, 0.0);
        QCOMPARE(form.fld_loss_Ivst.m_value, 75.0);
    }

    // Amounts are filed in whole dollars with halves rounded up, and one that rounds to 0 gives no
    // line: 0.40 disappears, 0.5 is filed as 1. The last two rows hold 500 in fields that have no
    // filing line.
    void filingLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        QTest::newRow("rounds down") << "fld_66270" << 1234.49 << "66270=1234";
        QTest::newRow("rounds up") << "fld_66270" << 1234.50 << "66270=1235";
        QTest::newRow("rounds to nothing") << "fld_66380" << 0.40 << "";
        QTest::newRow("tolerance") << "fld_66500" << 0.009 << "";
        QTest::newRow("half") << "fld_66480" << 0.5 << "66480=1";
        QTest::newRow("total not filed") << "fld_LossPriorYear" << 500.0 << "";
        QTest::newRow("available not filed") << "fld_AvailCapLoss" << 500.0 << "";
    }
    void filingLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_T3A>(field, amount, lines);
    }

    void datesAndAnswers()
    {
        TaxData_T3A form;
        QCOMPARE(formNetfileLines(form), QString());
        form.m_yearEndDate = QDate(2025, 12, 31);
        // Answers are stored from 0 but filed from 1, so 0 is filed as 1 and 1 as 2. The value -1
        // stands for no answer and files nothing, just as a blank date does.
        form.fld_66800.m_value = 0;
        form.fld_66810.m_value = 1;
        form.fld_66550.m_value = CDateField::BlankDate();
        QCOMPARE(formNetfileLines(form), QString("66100=20251231 66800=1 66810=2"));
        form.fld_66800.m_value = -1;
        form.fld_66550.m_value = QDate(2026, 3, 5);
        QCOMPARE(formNetfileLines(form), QString("66100=20251231 66550=20260305 66810=2"));
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output has to be included here,
// after the class, or the program would not link.
QTEST_MAIN(TestT3A)
#include "tst_t3a.moc"
