/*
 * Checks the Schedule 12 minimum tax form by running its calculation stages on hand-picked amounts
 * and comparing the lines they produce. Part 1 yields net adjusted taxable income; the later
 * stages turn that into a minimum amount, compare it with the regular tax, and work out the
 * carryover and the provincial tax. Many tests enter midway by setting the result of an earlier
 * stage, which works because a stage reads its input from the form's fields. Whether the trust is
 * subject to minimum tax depends on the type flag and on the excess amount together, and that
 * answer also decides which NETFILE lines are written. Storage, loading of an older body and the
 * roll to a new year are covered too.
 */
#include "sch12/TaxData_Sch12.h"
#include "t2000/TaxData_T2000.h"

#include "../support/FormChecks.h"

#include "NetfileLineMap.h"
#include "TaxDataBase01.h"

#include <QTest>

#include <algorithm>

namespace {

// Count of leading fields that the roll-forward check skips, because they are not amounts of the
// schedule itself.
constexpr size_t kTrustFields = 5;
// Chart 3 closes the field list.
constexpr size_t kChart3Fields = 31;

// A Schedule 12 of an earlier release, which stored the carryover claimed under its old line.
class EarlierSch12Body : public CTaxDataBase01
{
public:
    // Uses the same form ID as the current schedule, so the body it writes is taken for a Schedule
    // 12.
    EarlierSch12Body()
        : CTaxDataBase01(FORM_SCH12)
    {
    }
    CFloatField fld_12680{{this, "fld_12680"}, 0.0, 12680};
    // The old name under which the claim was stored. The test expects its value to turn up in
    // fld_CryOvrApplied.
    CFloatField fld_line71{{this, "fld_line71"}, 0.0, 0};
};

// Gives the named amounts of "name=value name=value ..." to the form's fields.
void setAmounts(TaxData_Sch12 &form, QString const &amounts)
{
    // Empty parts are skipped, so an empty string or a doubled space sets nothing and raises no
    // error.
    for (QString const &item : amounts.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char('='));
        // at(0) is valid even without an equals sign, since split() returns at least one part. The
        // cast gives null for a field that is not an amount, and the check below covers that along
        // with the number of parts, before at(1) is read.
        auto *field = dynamic_cast<CFloatField *>(formField(form, parts.at(0).toStdString()));
        QVERIFY2(field && parts.size() == 2, qPrintable(item));
        field->m_value = parts.at(1).toDouble();
    }
}

// The Chart 3 amounts that are not 0, as "name=value" in list order.
QString chart3Amounts(TaxData_Sch12 &form)
{
    QStringList amounts;
    // Starts at the first Newfoundland and Labrador field, which fieldsFollowTheSchedule() pins as
    // the first of the last 31. The static_cast relies on every field from there on being an
    // amount.
    for (size_t i = form.m_vecFields.size() - kChart3Fields; i < form.m_vecFields.size(); ++i) {
        auto *amount = static_cast<CFloatField *>(form.m_vecFields[i]);
        if (amount->m_value != 0.0)
            amounts << QString::fromStdString(amount->m_name) + "=" + fieldValueText(amount);
    }
    // Zero amounts are left out, so the text also proves that every section not named in it was
    // cleared.
    return amounts.join(' ');
}

// Parts 2 to 7 as the recalculation runs them after Part 1.
void calculateAfterPart1(TaxData_Sch12 &form)
{
    // The order matters: the minimum amount set here is what CalculateFedTax() weighs against
    // Schedule 11's basic tax, and the last step builds on both.
    form.CalculatePart2or3();
    form.CalculateFedTax();
    form.CalculateTillEnd();
}

} // namespace

class TestSch12 : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheSchedule()
    {
        TaxData_Sch12 form;
        QCOMPARE(form.getFormID(), FORM_SCH12);
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("sch12_fields.txt"));
        // Guards the window that chart3Amounts() and provincialMinimumTax() use. If the list grows
        // at the end, this fails first and points to the cause.
        QCOMPARE(form.m_vecFields[form.m_vecFields.size() - kChart3Fields]->m_name, std::string("fld_nl_line66"));
        // A new schedule leaves the trust subject to nothing.
        QCOMPARE(form.notSubjectToMinTax, false);
        QCOMPARE(form.lossesOfOtherYears, 0.0);
        QVERIFY(!form.isSubjectMinimumTax());
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_Sch12>(); }

    void carryoverClaimOfAnEarlierReleaseStillLoads()
    {
        EarlierSch12Body earlier;
        earlier.fld_12680.m_value = 5000.0;
        earlier.fld_line71.m_value = 1200.0;
        TaxData_Sch12 read;
        // The older body holds just two fields, so a clean read also shows that the fields it
        // lacks are no error.
        QCOMPARE(readFormBody(read, writeFormBody(earlier)), QDataStream::Ok);
        QCOMPARE(read.fld_12680.m_value, 5000.0);
        QCOMPARE(read.fld_CryOvrApplied.m_value, 1200.0);
    }

    void validationIsSilent() { checkValidationSilent<TaxData_Sch12>(); }

    // A new tax year keeps Schedule 12 (it is mandatory) and clears every amount; the boxes and the
    // tax year text stay. Form T2000 is left behind.
    void rollForward()
    {
        TaxData_Sch12 form;
        QVERIFY(form.ShouldBeImported(0xFF, PROV_ON));
        // Contrast case with the same arguments: T2000 declines the import that Schedule 12
        // accepts.
        QVERIFY(!TaxData_T2000().ShouldBeImported(0xFF, PROV_ON));
        fillEveryField(form);
        TaxData_Sch12 kept;
        // Assigns through the form base class, so the copy starts from the same field contents as
        // the filled form.
        static_cast<CTaxData_Form &>(kept) = form;
        STRUCT_IMPORT_LASTYEAR_PARAM keep;
        keep.bCopyAllOldData = 1;
        kept.ChangeToNewYearData(keep);
        // With bCopyAllOldData set, the roll must change nothing. The comparison is written with
        // != because that is the operator the form is compared by here.
        QVERIFY(!(kept != form));

        // A default parameter block takes the other path, in which the amounts are cleared.
        form.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
        // Begins after the leading trust fields and looks at amounts alone, since the boxes and
        // the text are meant to survive and are checked separately below.
        for (size_t i = kTrustFields; i < form.m_vecFields.size(); ++i) {
            CField *field = form.m_vecFields[i];
            if (field->getFieldType() == FIELD_TYPE_FLOAT)
                QVERIFY2(static_cast<CFloatField *>(field)->m_value == 0.0, field->m_name.c_str());
        }
        QCOMPARE(form.fld_12260_overwrite.m_value, 1);
        QCOMPARE(form.fld_ws_overwrite_line71.m_value, 1);
        QVERIFY(!form.fld_TaxYear.m_value.m_str.isEmpty());
    }

    void capitalGainsKeptInTheTrust_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<double>("line4");
        QTest::addColumn<double>("line7inner");
        QTest::addColumn<double>("line7");
        QTest::addColumn<double>("line8");
        QTest::newRow("gifts of listed securities") << "fld_Line5=1000 fld_F1513Sch1A=400" << 0.0 << 600.0 << 180.0 << 180.0;
        QTest::newRow("line 5 below line 6") << "fld_Line5=400 fld_F1513Sch1A=1000" << 0.0 << 0.0 << 0.0 << 0.0;
        // 1000 + 200 - 1500 = -300, which is likewise held at 0.
        QTest::newRow("allocated above lines 1 and 2")
            << "fld_TaxCapGain=1000 fld_Line11T1055=200 fld_CapGainAllocToBen=1500" << 0.0 << 0.0 << 0.0 << 0.0;
        // 2000 + 100 - 500 = 1600 is kept. 30% of 100.05 is 30.015, rounded up to 30.02 before it
        // is added, which gives 1630.02.
        QTest::newRow("kept gains and gifts")
            << "fld_TaxCapGain=2000 fld_Line11T1055=100 fld_CapGainAllocToBen=500 fld_Line5=100.05"
            << 1600.0 << 100.05 << 30.02 << 1630.02;
    }
    void capitalGainsKeptInTheTrust()
    {
        QFETCH(QString, entered);
        TaxData_Sch12 form;
        setAmounts(form, entered);
        QCOMPARE(form.CalculatePart1BeforeBasicExempt(), 0);
        QTEST(form.fld_CapGainInTrust.m_value, "line4");
        QTEST(form.fld_Line7_A.m_value, "line7inner");
        QTEST(form.fld_Line7.m_value, "line7");
        QTEST(form.fld_12030.m_value, "line8");
    }

    void adjustedTaxableIncome()
    {
        TaxData_Sch12 form;
        // Sections B to D: a rental loss of 300, no film loss, a resource loss of 500.
        setAmounts(form, "fld_12050=500 fld_12060=200 fld_12080=100 fld_12090=400 fld_12110=1000 fld_12120=300 "
                         "fld_12130=200 fld_12160=50 fld_12170=25 fld_GrossUpDiv=1000 fld_OrigTaxInc=100000 "
                         "fld_12220=500 fld_12221=500 fld_12240=200 fld_IntrExp=100 fld_PrumLifeIns=100 "
                         "fld_FinExp=100 fld_InvestFee=100");
        // A plain member and not a field of the schedule, so it is set by itself and not through
        // setAmounts().
        form.lossesOfOtherYears = 3000.0;
        form.CalculatePart1BeforeBasicExempt();
        // 500 - 200 = 300. The film pair runs the other way, 100 - 400, and is held at 0 and not
        // carried as a negative.
        QCOMPARE(form.fld_RentalLossCCA.m_value, 300.0);
        QCOMPARE(form.fld_FilmLossCCA.m_value, 0.0);
        QCOMPARE(form.fld_TotalResInc.m_value, 500.0);
        QCOMPARE(form.fld_ResLoss.m_value, 500.0);
        // 300 rental + 0 film + 500 resource + 50 + 25 = 875.
        QCOMPARE(form.fld_after_12170.m_value, 875.0);
        // A gross-up above the additions leaves line 24 negative.
        QCOMPARE(form.fld_Line26.m_value, -125.0);
        QCOMPARE(form.fld_Line29.m_value, 2000.0);
        QCOMPARE(form.fld_Line31.m_value, 1000.0);
        QCOMPARE(form.fld_AfterF12240.m_value, 102075.0);
        // The four financing amounts of 100 add up to 400. Half of that, 200, goes on top of
        // 102075 to give 102275.
        QCOMPARE(form.fld_Line37.m_value, 400.0);
        QCOMPARE(form.fld_12241.m_value, 200.0);
        QCOMPARE(form.fld_AdjTaxInc.m_value, 102275.0);

        // The second stage takes off the basic exemption: 102275 - 40000 = 62275. An exemption
        // above the income gives 0, as the 200000 case shows.
        form.fld_12260.m_value = 40000.0;
        QCOMPARE(form.CalculatePart1(), 0);
        QCOMPARE(form.fld_12270.m_value, 62275.0);
        form.fld_12260.m_value = 200000.0;
        form.CalculatePart1();
        QCOMPARE(form.fld_12270.m_value, 0.0);

        // Losses of other years below the adjusted non-capital losses count for nothing.
        form.lossesOfOtherYears = 800.0;
        // 800 - 1000 is below zero, so both lines must fall back to 0 and replace the 2000 and
        // 1000 left by the first run.
        form.CalculatePart1BeforeBasicExempt();
        QCOMPARE(form.fld_Line29.m_value, 0.0);
        QCOMPARE(form.fld_Line31.m_value, 0.0);
    }

    void subjectWhenTheMinimumAmountExceedsTheRegularTax_data()
    {
        QTest::addColumn<double>("amountAbove");
        QTest::addColumn<bool>("notSubjectByType");
        QTest::addColumn<bool>("subject");
        // The threshold is inclusive: an excess of exactly 0.009 makes the trust subject, and
        // 0.0089 does not.
        QTest::newRow("by 0.009") << 0.009 << false << true;
        QTest::newRow("by 0.0089") << 0.0089 << false << false;
        // The type flag wins over any excess, here as much as 1000.
        QTest::newRow("not subject by type") << 1000.0 << true << false;
    }
    void subjectWhenTheMinimumAmountExceedsTheRegularTax()
    {
        QFETCH(double, amountAbove);
        QFETCH(bool, notSubjectByType);
        TaxData_Sch12 form;
        // Set directly, because the answer is derived from this field and the flag without running
        // a calculation.
        form.fld_AmtMoreFedTax.m_value = amountAbove;
        form.notSubjectToMinTax = notSubjectByType;
        QTEST(form.isSubjectMinimumTax(), "subject");
    }

    void minimumTaxAgainstTheRegularTax_data()
    {
        QTest::addColumn<double>("regularTax");
        QTest::addColumn<bool>("notSubjectByType");
        QTest::addColumn<double>("minimumAmount");
        QTest::addColumn<double>("amountAbove");
        QTest::addColumn<double>("line71");
        QTest::addColumn<double>("line88");
        QTest::addColumn<double>("line97");
        QTest::addColumn<double>("line98");
        QTest::addColumn<double>("line103");
        // Net adjusted taxable income 100000 and a carryover of 5000 from earlier years.
        QTest::newRow("regular tax above the minimum amount")
            << 33000.0 << false << 20500.0 << 0.0 << 0.0 << 0.0 << 12500.0 << 5000.0 << 0.0;
        QTest::newRow("minimum tax") << 15000.0 << false << 20500.0 << 5500.0 << 20500.0 << 5500.0 << 0.0 << 0.0 << 10500.0;
        // The type of trust clears the minimum tax, but the carryover can still be claimed.
        QTest::newRow("not subject by type") << 15000.0 << true << 0.0 << 0.0 << 0.0 << 0.0 << 33000.0 << 5000.0 << 0.0;
    }
    void minimumTaxAgainstTheRegularTax()
    {
        QFETCH(double, regularTax);
        QFETCH(bool, notSubjectByType);
        TaxData_Sch12 form;
        form.notSubjectToMinTax = notSubjectByType;
        form.fld_AdjTaxInc.m_value = 100000.0;
        // Works from the adjusted income set above without recalculating it. No exemption is
        // entered, so the full 100000 passes on.
        form.CalculatePart1();
        // The two regular tax fields get the same amount but serve different comparisons: this one
        // decides the excess on which the trust is subject, the other feeds basic federal tax.
        form.fld_FedTaxPayable.m_value = regularTax;
        form.fld_BasicFedTaxSch11.m_value = regularTax;
        form.fld_payableB4Carryover.m_value = 33000.0;
        form.fld_12680.m_value = 5000.0;
        calculateAfterPart1(form);

        // 20.5% of 100000. It is the same in every row, even where the type of trust then brings
        // the minimum amount to 0.
        QCOMPARE(form.fld_TaxForAdjIncAMT.m_value, 20500.0);
        QTEST(form.fld_MinAmt.m_value, "minimumAmount");
        QTEST(form.fld_AmtMoreFedTax.m_value, "amountAbove");
        QTEST(form.fld_12550.m_value, "line71");
        QCOMPARE(form.fld_MinTaxTemp52.m_value, form.fld_12550.m_value);
        QTEST(form.fld_12670.m_value, "line88");
        // Carried over only when the trust is subject; otherwise it must be 0 even though a
        // minimum amount of 20500 was calculated.
        QCOMPARE(form.fld_from42.m_value, form.isSubjectMinimumTax() ? form.fld_MinAmt.m_value : 0.0);
        QTEST(form.fld_line70.m_value, "line97");
        QTEST(form.fld_CryOvrApplied.m_value, "line98");
        QCOMPARE(form.fld_line72.m_value, 5000.0 - form.fld_CryOvrApplied.m_value);
        QTEST(form.fld_12690.m_value, "line103");
        // Basic federal tax for the year: the greater of Schedule 11's and the minimum amount.
        QCOMPARE(form.fld_BasicFedTax.m_value, std::max(regularTax, form.fld_MinAmt.m_value.value()));
    }

    void creditsBelowTheMinimumAmount()
    {
        TaxData_Sch12 form;
        // Entered as the finished result of Part 1, so the test starts at the minimum amount.
        form.fld_12270.m_value = 100000.0;
        form.fld_DonaTCSch11.m_value = 1000.0;
        form.fld_LogginTaxCredit.m_value = 300.0;
        form.fld_SurTax48Pcnt.m_value = 500.0;
        form.fld_FedTaxPayable.m_value = 18000.0;
        form.fld_SurTaxNotSbj.m_value = 1000.0;
        calculateAfterPart1(form);
        // Donations count at 80%: 800 of the 1000. The minimum amount is then 20500 - 800 - 300 =
        // 19400.
        QCOMPARE(form.fld_DonaTC.m_value, 800.0);
        QCOMPARE(form.fld_MinAmt.m_value, 19400.0);
        // The surtax of 500 is removed from the 18000 before comparing, so the excess is 19400 -
        // 17500 = 1900.
        QCOMPARE(form.fld_FedTaxB4Surtax.m_value, 17500.0);
        QCOMPARE(form.fld_AmtMoreFedTax.m_value, 1900.0);
        // Line 71: the net minimum tax and 48% of the income not subject to provincial tax.
        QCOMPARE(form.fld_SurTaxNotSbjCalc.m_value, 480.0);
        // 19400 + 480, where 480 is 48% of the 1000 entered above.
        QCOMPARE(form.fld_12550.m_value, 19880.0);
    }

    void specialForeignTaxCredit_data()
    {
        QTest::addColumn<double>("federalCredit");
        QTest::addColumn<double>("line53");
        QTest::addColumn<double>("line86");
        // Foreign income 10000 (limit 2050) and foreign non-business tax 1500 (1000.05 counted).
        QTest::newRow("foreign taxes below the limit") << 800.0 << 1000.05 << 133.37;
        QTest::newRow("federal credit above both") << 3000.0 << 3000.0 << 0.0;
    }
    void specialForeignTaxCredit()
    {
        QFETCH(double, federalCredit);
        TaxData_Sch12 form;
        form.fld_FrgnNonBusiInc.m_value = 10000.0;
        form.fld_FrgnNonBusiIncTax.m_value = 1500.0;
        form.fld_FrgnTaxCredit.m_value = federalCredit;
        calculateAfterPart1(form);
        // The 2050 is 20.5% of 10000, and the 1000.05 below is 66.67% of 1500. The smaller of the
        // two goes forward.
        QCOMPARE(form.fld_FrgnIncLimit.m_value, 2050.0);
        QCOMPARE(form.fld_temp34.m_value, 1000.05);
        QCOMPARE(form.fld_FrgnLesserAmt.m_value, 1000.05);
        QTEST(form.fld_12290.m_value, "line53");
        QCOMPARE(form.fld_From12290.m_value, form.fld_12290.m_value);
        // Line 86: the special credit above the regular one, in the share of the foreign taxes.
        QCOMPARE(form.fld_line60.m_value, form.fld_12290.m_value - federalCredit);
        QCOMPARE(form.fld_line63.m_value, 1500.0);
        QCOMPARE(form.fld_line64B.m_value, 1000.05 / 1500.0);
        QTEST(form.fld_line64.m_value, "line86");

        // No foreign taxes: line 86B divides by nothing and is 0.
        form.fld_FrgnNonBusiIncTax.m_value = 0.0;
        // Runs on the same form, so both lines must be overwritten with 0 and not keep the share
        // and credit from the first pass.
        calculateAfterPart1(form);
        QCOMPARE(form.fld_line64B.m_value, 0.0);
        QCOMPARE(form.fld_line64.m_value, 0.0);
    }

    void additionalTaxesLessTheCreditsBelowBasicTax()
    {
        TaxData_Sch12 form;
        form.fld_12270.m_value = 100000.0;
        form.fld_BasicFedTaxSch11.m_value = 18000.0;
        form.fld_FedTaxPayable.m_value = 10000.0;
        form.fld_TCT2038.m_value = -200.0; // a recapture adds
        form.fld_TCPolCntr.m_value = 300.0;
        form.fld_TCLogging.m_value = 100.0;
        calculateAfterPart1(form);
        QVERIFY(form.isSubjectMinimumTax());
        QCOMPARE(form.fld_basicFed.m_value, 18000.0);
        QCOMPARE(form.fld_TCTotalFed.m_value, 17800.0);
        QCOMPARE(form.fld_line65.m_value, 17800.0);
        QCOMPARE(form.fld_12670.m_value, 2700.0);
        // Lines 76 and 78 lower line 79 by 400, and raise line 88 by as much.
        form.fld_TCPolCntr.m_value = 0.0;
        form.fld_TCLogging.m_value = 0.0;
        calculateAfterPart1(form);
        QCOMPARE(form.fld_TCTotalFed.m_value, 18200.0);
        QCOMPARE(form.fld_12670.m_value, 2300.0);
    }

    void quebecAbatement_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("abatement");
        // The minimum amount of 20500 exceeds the basic tax of 15000, so the abatement is 16.5% of
        // 20500.
        QTest::newRow("Quebec") << int(PROV_QC) << 20500.0 << 3382.5;
        QTest::newRow("Ontario") << int(PROV_ON) << 0.0 << 0.0;
    }
    void quebecAbatement()
    {
        QFETCH(int, province);
        TaxData_Sch12 form;
        form.m_province = province;
        form.fld_12270.m_value = 100000.0;
        form.fld_BasicFedTaxSch11.m_value = 15000.0;
        // Stale values in both abatement fields. The Ontario row passes only if the calculation
        // writes 0 to them and does not merely skip the step.
        form.fld_temp55from51.m_value = 1.0;
        form.fld_RefQCRebate.m_value = 1.0;
        // Must run first, since CalculateFedTax() picks the larger of Schedule 11's tax and the
        // minimum amount set here.
        form.CalculatePart2or3();
        QCOMPARE(form.CalculateFedTax(), 0);
        QCOMPARE(form.fld_BasicFedTax.m_value, 20500.0);
        QTEST(form.fld_temp55from51.m_value, "base");
        QTEST(form.fld_RefQCRebate.m_value, "abatement");
    }

    void carryoverClaimed_data()
    {
        QTest::addColumn<double>("carryover");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<double>("claimed");
        QTest::addColumn<double>("line98");
        // Line 97 is 30000 - 22000 = 8000.
        QTest::newRow("box clear: the maximum") << 10000.0 << false << 500.0 << 8000.0;
        QTest::newRow("box clear: all of a smaller carryover") << 600.0 << false << 0.0 << 600.0;
        QTest::newRow("box ticked: a smaller claim stays") << 10000.0 << true << 500.0 << 500.0;
        QTest::newRow("box ticked: the maximum stays") << 10000.0 << true << 8000.0 << 8000.0;
        QTest::newRow("box ticked: above the maximum") << 10000.0 << true << 9000.0 << 8000.0;
        QTest::newRow("box ticked: above line 89") << 600.0 << true << 700.0 << 600.0;
    }
    void carryoverClaimed()
    {
        QFETCH(double, carryover);
        QFETCH(bool, overwrite);
        QFETCH(double, claimed);
        TaxData_Sch12 form;
        form.fld_payableB4Carryover.m_value = 30500.0;
        form.fld_B4PolCntr.m_value = 500.0;
        form.fld_MinAmt.m_value = 22000.0;
        // Given directly, because CalculateMinimumTaxCarryover() takes this year's addition as it
        // stands.
        form.fld_12670.m_value = 100.0;
        form.fld_12760.m_value = 50.0;
        form.fld_12680.m_value = carryover;
        form.fld_ws_overwrite_line71.m_value = overwrite;
        form.fld_CryOvrApplied.m_value = claimed;
        QCOMPARE(form.CalculateMinimumTaxCarryover(), 0);
        // 30500 - 500 = 30000, from which the minimum amount of 22000 leaves the 8000 that caps
        // the claim.
        QCOMPARE(form.fld_TotalTaxB4Carryover.m_value, 30000.0);
        QCOMPARE(form.fld_line69.m_value, 22000.0);
        QCOMPARE(form.fld_line70.m_value, 8000.0);
        QTEST(form.fld_CryOvrApplied.m_value, "line98");
        QCOMPARE(form.fld_line72.m_value, carryover - form.fld_CryOvrApplied.m_value);
        QCOMPARE(form.fld_line73.m_value, 100.0);
        QCOMPARE(form.fld_line74.m_value, 100.0 + form.fld_line72.m_value);
        // In the first row 10000 - 8000 leaves 2000, the year's 100 makes 2100, and the 50 in
        // fld_12760 brings it to 2050.
        QCOMPARE(form.fld_12690.m_value, form.fld_line74.m_value - 50.0);
    }

    void carryoverForNextYearMayBeNegative()
    {
        TaxData_Sch12 form;
        form.fld_12760.m_value = 75.5;
        form.CalculateMinimumTaxCarryover();
        // With no carryover at all the amount in fld_12760 is still subtracted, and the result is
        // not held at 0.
        QCOMPARE(form.fld_12690.m_value, -75.5);
    }

    void provincialMinimumTax_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<QString>("amounts");
        // Line 88 is 1000; line 59 20000 and line 74 15000, or 10000 and 15000 for Alberta.
        QTest::newRow("Newfoundland and Labrador") << int(PROV_NL) << "fld_nl_line66=1000.00 fld_nl_amt=600.00";
        QTest::newRow("Nova Scotia") << int(PROV_NS) << "fld_ns_line66=1000.00 fld_ns_amt=575.00";
        QTest::newRow("Prince Edward Island") << int(PROV_PE) << "fld_pe_line66=1000.00 fld_pe_amt=575.00";
        QTest::newRow("British Columbia") << int(PROV_BC) << "fld_bc_line66=1000.00 fld_bc_amt=349.00";
        QTest::newRow("Nunavut") << int(PROV_NU) << "fld_nu_line66=1000.00 fld_nu_amt=450.00";
        QTest::newRow("Northwest Territories") << int(PROV_NT) << "fld_nt_line66=1000.00 fld_nt_amt=450.00";
        QTest::newRow("Yukon") << int(PROV_YT) << "fld_yk_line66=1000.00 fld_yk_amt=439.00";
        // This group starts from the federal difference instead: 20000 - 15000 = 5000, and 57% of
        // it is 2850. The two provinces below take 50%.
        QTest::newRow("New Brunswick")
            << int(PROV_NB) << "fld_nb_line56=20000.00 fld_nb_line57=15000.00 fld_nb_1=5000.00 fld_nb_amt=2850.00";
        QTest::newRow("Manitoba")
            << int(PROV_MB) << "fld_mb_line56=20000.00 fld_mb_line57=15000.00 fld_mb_1=5000.00 fld_mb_amt=2500.00";
        QTest::newRow("Saskatchewan")
            << int(PROV_SK) << "fld_sk_line56=20000.00 fld_sk_line57=15000.00 fld_sk_1=5000.00 fld_sk_amt=2500.00";
        // 10000 - 15000 is negative, so the difference and the tax are 0 and drop out of the text,
        // leaving the two inputs.
        QTest::newRow("Alberta, minimum amount below basic tax") << int(PROV_AB) << "fld_ab_line56=10000.00 fld_ab_line57=15000.00";
        // The 77 is the stale value that the test puts into every Chart 3 field. For Ontario this
        // one field keeps it; for other provinces it is cleared as well.
        QTest::newRow("Ontario: the plug-in's amount stays") << int(PROV_ON) << "fld_on_amt=77.00";
        QTest::newRow("Quebec") << int(PROV_QC) << "";
        QTest::newRow("no province") << int(PROV_NONE) << "";
    }
    void provincialMinimumTax()
    {
        QFETCH(int, province);
        TaxData_Sch12 form;
        form.m_province = province;
        form.fld_12670.m_value = 1000.0;
        // Alberta gets the lower amount so that one row covers a minimum amount below basic tax.
        form.fld_MinAmt.m_value = province == PROV_AB ? 10000.0 : 20000.0;
        form.fld_basicFed.m_value = 15000.0;
        // Stale amounts of every section, and the Ontario plug-in's.
        for (size_t i = form.m_vecFields.size() - kChart3Fields; i < form.m_vecFields.size(); ++i)
            static_cast<CFloatField *>(form.m_vecFields[i])->m_value = 77.0;
        QCOMPARE(form.CalculateProvTax(), 0);
        QTEST(chart3Amounts(form), "amounts");
    }

    void netfileLines_data()
    {
        QTest::addColumn<bool>("notSubjectByType");
        QTest::addColumn<QString>("amounts");
        QTest::addColumn<QString>("lines");
        QTest::newRow("not subject by type: the carryover lines only")
            << true << "fld_12680=5000 fld_12760=100 fld_12690=4900 fld_12050=100 fld_12290=50 fld_AmtMoreFedTax=10 fld_12550=100"
            << "12680=5000.00 12690=4900.00 12760=100.00";
        QTest::newRow("not subject by amount: Parts 1 and 2")
            << false << "fld_12050=0.5 fld_12060=0.4 fld_12260=40000 fld_12270=1234.5 fld_12290=2.675 fld_12030=99 fld_12340=99 fld_12550=100 fld_12670=100"
            << "12050=1 12260=40000 12270=1235 12290=2.68";
        // An excess of exactly 0.009 is enough to release both lines. They are filed with cents,
        // and a negative carryover is filed too.
        QTest::newRow("subject: lines 71 and 88")
            << false << "fld_AmtMoreFedTax=0.009 fld_12550=1234.5 fld_12670=10 fld_12690=-3.5"
            << "12550=1234.50 12670=10.00 12690=-3.50";
        QTest::newRow("a carryover of 0.009 is none") << false << "fld_12680=0.009 fld_12760=0.01" << "12760=0.01";
    }
    void netfileLines()
    {
        QFETCH(bool, notSubjectByType);
        QFETCH(QString, amounts);
        TaxData_Sch12 form;
        form.notSubjectToMinTax = notSubjectByType;
        setAmounts(form, amounts);
        QTEST(formNetfileLines(form), "lines");
        // Written twice into the same map, the lines are the same.
        NetfileGenObjParamStruct param;
        form.WriteNetfile(0, &param);
        form.WriteNetfile(0, &param);
        QTEST(netfileLinesText(param.lines), "lines");
    }
};

// No widgets are used, so this main sets up the core application alone and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestSch12)
#include "tst_sch12.moc"
