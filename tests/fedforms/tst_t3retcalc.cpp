/*
 * Checks the arithmetic of the T3Ret return by filling in fields and calling its calculation steps
 * directly. Each income step reads fields written by the one before it, from total income to net
 * income to taxable income, and step five sets the taxes against the credits to give the balance.
 * Many tests use powers of two as amounts, so that a sum shows exactly which lines went into it.
 * Other tests cover the trust type code, which two of the steps update, and the one-line summary
 * of the results.
 */
#include "t3ret/TaxData_T3Ret.h"

#include <QTest>

namespace {

// The steps of one cycle of the recalculation, in the driver's order.
void runSteps(TaxData_T3Ret &form)
{
    // Net income starts from the fld_total_inc written here, and taxable income from the
    // fld_net_inc written after it, so another order would work with old values. Step five takes
    // the federal tax from fld_fed_tax, which the caller has to fill in, as these steps do not
    // compute it.
    form.Calculate_TotalInc(false);
    form.Calculate_NetInc();
    form.Calculate_TaxInc();
    form.Calculate_Step5();
}

} // namespace

class TestT3RetCalc : public QObject
{
    Q_OBJECT

private slots:
    // The lines that count are distinct powers of two, so a missing or doubled one changes the
    // total: 1 to 1024 give 2047, and the three other amounts give 14336, together 16383. The
    // gross amounts are far larger, so adding one by mistake would be obvious.
    void totalIncomeAddsTheNetLinesOnly()
    {
        TaxData_T3Ret form;
        form.fld_taxable_capgain.m_value = 1;
        form.fld_pension_inc.m_value = 2;
        form.fld_total_div.m_value = 4;
        form.fld_noneligible_div.m_value = 3; // part of the total, not added again
        form.fld_foreign_inv.m_value = 8;
        form.fld_other_inv.m_value = 16;
        form.fld_total_busi.m_value = 10000; // gross amounts are not added
        form.fld_net_busi.m_value = 32;
        form.fld_total_farm.m_value = 20000;
        form.fld_net_farm.m_value = 64;
        form.fld_total_rental.m_value = 40000;
        form.fld_net_rental.m_value = 128;
        form.fld_agri2_pmt.m_value = 256;
        form.fld_agri2_101.m_value = 100000; // included in the payments above
        form.fld_deemed_disp.m_value = 512;
        form.fld_Line535T3Sch130.m_value = 1024;
        form.fld_other_1.m_value = 2048;
        form.fld_other_2.m_value = 4096;
        form.fld_other_3.m_value = 8192;
        QCOMPARE(form.Calculate_TotalInc(false), 0);
        QCOMPARE(form.fld_other_total.m_value, 14336.0);
        QCOMPARE(form.fld_total_inc.m_value, 16383.0);
        QCOMPARE(form.fld_noneligible_div.m_value, 3.0);
    }

    // The part cannot be larger than the whole: 500 is lowered to 300 in the entry field itself.
    // The total income counts the 300 once.
    void nonEligibleDividendsAreClampedToTheTotal()
    {
        TaxData_T3Ret form;
        form.fld_total_div.m_value = 300;
        form.fld_noneligible_div.m_value = 500;
        form.Calculate_TotalInc(false);
        QCOMPARE(form.fld_noneligible_div.m_value, 300.0);
        QCOMPARE(form.fld_total_div.m_value, 300.0);
        QCOMPARE(form.fld_total_inc.m_value, 300.0);
    }

    void netIncome()
    {
        TaxData_T3Ret form;
        form.fld_pension_inc.m_value = 10000;
        form.fld_charges.m_value = 200;
        form.fld_trustee_fee.m_value = 100;
        form.fld_trustee_fee_notrel.m_value = 150;
        form.fld_allow_bil.m_value = 300;
        form.fld_other_ded_1.m_value = 10;
        form.fld_other_ded_2.m_value = 20;
        form.fld_other_ded_3.m_value = 30;
        form.fld_taxable_bnf.m_value = 400;
        form.fld_other_bnf.m_value = 500;
        form.fld_line471.m_value = 2000;
        form.fld_line472.m_value = 700;
        form.fld_gross_div.m_value = 55;
        // Has to run first, since the net income step copies fld_total_inc and would otherwise
        // start from 0.
        form.Calculate_TotalInc(false);
        QCOMPARE(form.Calculate_NetInc(), 0);
        QCOMPARE(form.fld_total_inc1.m_value, 10000.0);
        // Fees not related to income larger than the fees make the deduction negative.
        QCOMPARE(form.fld_trustee_fee_ded.m_value, -50.0);
        QCOMPARE(form.fld_other_ded_total.m_value, 60.0);
        // 200 in charges, -50 in fees, 300 for fld_allow_bil and 60 in other deductions make 510,
        // which leaves 10000 - 510 = 9490 on the next line.
        QCOMPARE(form.fld_after_40.m_value, 510.0);
        QCOMPARE(form.fld_line42.m_value, 9490.0);
        QCOMPARE(form.fld_bnf.m_value, 900.0);
        QCOMPARE(form.fld_inc_b4_alc.m_value, 10390.0);
        // 2000 on fld_line471 less 700 on fld_line472.
        QCOMPARE(form.fld_total_ded.m_value, 1300.0);
        QCOMPARE(form.fld_inc_after_alc.m_value, 9090.0);
        // The 55 in fld_gross_div is added after the deductions: 10390 - 1300 + 55 = 9145.
        QCOMPARE(form.fld_net_inc.m_value, 9145.0);
        QCOMPARE(form.fld_net_inc_1.m_value, 9145.0);
    }

    // Copies keep the value as it stands; the other results are rounded to cents.
    void copiesAreNotRoundedButResultsAre()
    {
        TaxData_T3Ret form;
        // Set directly and not through the total income step, which would replace it with the sum
        // of the empty lines.
        form.fld_total_inc.m_value = 10.123;
        form.Calculate_NetInc();
        QCOMPARE(form.fld_total_inc1.m_value, 10.123);
        QCOMPARE(form.fld_line42.m_value, 10.12);
        QCOMPARE(form.fld_net_inc.m_value, 10.12);
    }

    // The result stops at zero: losses and deductions of 700 + 500 = 1200 against an income of
    // 1000 give 0 and not -200, and a negative net income gives 0 as well.
    void taxableIncome_data()
    {
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<double>("nonCapitalLoss");
        QTest::addColumn<double>("otherDeduction");
        QTest::addColumn<double>("taxableIncome");
        QTest::newRow("positive") << 1000.0 << 200.0 << 300.0 << 500.0;
        QTest::newRow("deductions exceed net income") << 1000.0 << 700.0 << 500.0 << 0.0;
        QTest::newRow("negative net income") << -400.0 << 0.0 << 0.0 << 0.0;
    }

    void taxableIncome()
    {
        QFETCH(double, netIncome);
        QFETCH(double, nonCapitalLoss);
        QFETCH(double, otherDeduction);
        QFETCH(double, taxableIncome);
        TaxData_T3Ret form;
        form.fld_net_inc.m_value = netIncome;
        form.fld_noncap_loss.m_value = nonCapitalLoss;
        form.fld_taxinc_ded.m_value = otherDeduction;
        QCOMPARE(form.Calculate_TaxInc(), 0);
        // The deductions themselves are not cut to the income; in the second row this line stays
        // at 1200.
        QCOMPARE(form.fld_line55.m_value, nonCapitalLoss + otherDeduction);
        QCOMPARE(form.fld_taxinc.m_value, taxableIncome);
    }

    void otherDeductionsOfTheTaxableIncomeStep()
    {
        TaxData_T3Ret form;
        form.fld_net_inc.m_value = 100000;
        form.fld_noncap_loss.m_value = 1;
        form.fld_netcap_loss.m_value = 2;
        form.fld_foreignIncomeExempt.m_value = 4;
        form.fld_nonProfitOrg.m_value = 8;
        form.fld_farmingFishing.m_value = 16;
        form.fld_restrictedFarmLosses.m_value = 32;
        form.fld_limitedPartnership.m_value = 64;
        form.fld_547.m_value = 128;
        form.fld_taxinc_ded.m_value = 256;
        form.Calculate_TaxInc();
        // 4 + 8 + 16 + 32 + 64 + 128 + 256 = 508. The two loss lines, 1 and 2, are left out here
        // and join in fld_line55, giving 511.
        QCOMPARE(form.fld_totalOtherDeductions.m_value, 508.0);
        QCOMPARE(form.fld_totalOtherDeductions_1.m_value, 508.0);
        QCOMPARE(form.fld_line55.m_value, 511.0);
        QCOMPARE(form.fld_taxinc.m_value, 99489.0);

        // Starts at a value the lookup would not return here, so a call that wrote nothing would
        // be noticed.
        double value = -1;
        CString text("untouched");
        QCOMPARE(form.getFldValueByFldNumber(543545, value, text), 1);
        // 113 is 1 + 16 + 32 + 64: the non-capital loss, farming and fishing, restricted farm
        // losses and limited partnership amounts added together under one number.
        QCOMPARE(value, 113.0);
        QCOMPARE(text.m_str, QStringLiteral("untouched"));
        value = 7;
        // A number that is not known returns 0 and leaves the caller's value as it was, so the
        // result must be checked before the value is used.
        QCOMPARE(form.getFldValueByFldNumber(543544, value, text), 0);
        QCOMPARE(value, 7.0);
    }

    // A positive balance is owed and a negative one is a refund. The first row gives 100 - 30 = 70
    // deducted, plus 30 in other credits, against a tax of 1000: 900. In the second row the
    // transfer is larger than the tax deducted, and the net amount stops at 0 instead of becoming
    // -50.
    void stepFive_data()
    {
        QTest::addColumn<double>("taxDeducted");
        QTest::addColumn<double>("transferToQuebec");
        QTest::addColumn<double>("federalTax");
        QTest::addColumn<double>("netDeducted");
        QTest::addColumn<double>("balance");
        // Other credits: instalments 10, lines 901 to 926 1 each (17), Part XII.2 credit 3.
        QTest::newRow("balance owing") << 100.0 << 30.0 << 1000.0 << 70.0 << 900.0;
        QTest::newRow("transfer exceeds deducted") << 100.0 << 150.0 << 1000.0 << 0.0 << 970.0;
        QTest::newRow("refund") << 2000.0 << 0.0 << 1000.0 << 2000.0 << -1030.0;
    }

    void stepFive()
    {
        QFETCH(double, taxDeducted);
        QFETCH(double, transferToQuebec);
        QFETCH(double, federalTax);
        QFETCH(double, netDeducted);
        QFETCH(double, balance);
        TaxData_T3Ret form;
        form.fld_tax_deducted.m_value = taxDeducted;
        form.fld_tax_toqc.m_value = transferToQuebec;
        form.fld_fed_tax.m_value = federalTax;
        form.fld_instalment.m_value = 10;
        form.fld_part7_2_credit.m_value = 3;
        // Pointers to the credit fields let one loop fill them all with 1, so their sum equals
        // their number and a credit left out of the total lowers it by one.
        CFloatField *credits[] = {&form.fld_nl_rd, &form.fld_bc_mining, &form.fld_fed_environmental,
                                  &form.fld_bc_environmental, &form.fld_sk_environmental,
                                  &form.fld_canadianJournalism, &form.fld_yk_rd, &form.fld_mb_workExp,
                                  &form.fld_mb_odour, &form.fld_mb_greenEnergy, &form.fld_fuel_charge,
                                  &form.fld_bc_clean, &form.fld_on_environ, &form.fld_yk_carbon,
                                  &form.fld_yk_MineCarbon, &form.fld_mb_CulPrntTC, &form.fld_mb_HseIcntTC};
        for (CFloatField *credit : credits)
            credit->m_value = 1;
        QCOMPARE(form.Calculate_Step5(), 0);
        QCOMPARE(form.fld_tax_pay.m_value, federalTax);
        QCOMPARE(form.fld_net_deducted.m_value, netDeducted);
        // The 13 is the instalment of 10 and the Part XII.2 credit of 3; the 17 single credits
        // then bring the total to 30 above the net deduction.
        QCOMPARE(form.fld_b4F901.m_value, netDeducted + 13);
        QCOMPARE(form.fld_other_credit.m_value, 17.0);
        QCOMPARE(form.fld_total_credit.m_value, netDeducted + 30);
        QCOMPARE(form.fld_RefDue.m_value, balance);
        QCOMPARE(form.getBalOrDue(), balance);
    }

    // The taxes add up to 1 + 2 + 4 + 8 = 15 and the credits to 16 + 32 + 64 + 128 = 240, so the
    // balance is 15 - 240 = -225.
    void stepFiveAddsEveryTaxAndCredit()
    {
        TaxData_T3Ret form;
        form.fld_80.m_value = 1;
        form.fld_fed_tax.m_value = 2;
        form.fld_prov_tax.m_value = 4;
        form.fld_part7_2_tax.m_value = 8;
        form.fld_ref_qc_abatement.m_value = 16;
        form.fld_ref_inv_credit.m_value = 32;
        form.fld_881.m_value = 64;
        form.fld_capgain_refund.m_value = 128;
        form.Calculate_Step5();
        QCOMPARE(form.fld_tax_pay.m_value, 15.0);
        QCOMPARE(form.fld_b4F901.m_value, 240.0);
        QCOMPARE(form.fld_RefDue.m_value, -225.0);
    }

    // An answer of 0 gives code 903, 1 gives 904, and -1 means unanswered and gives 0.
    void trustTypeLineCode_data()
    {
        QTest::addColumn<int>("otherType");
        QTest::addColumn<int>("greOrQdt");
        QTest::addColumn<int>("lineCode");
        QTest::addColumn<int>("greOrQdtAfter");
        QTest::addColumn<int>("lineCodeAfterTotalIncome");
        QTest::newRow("graduated rate estate") << 0 << 0 << 903 << 0 << 903;
        QTest::newRow("qualified disability trust") << 0 << 1 << 904 << 1 << 904;
        QTest::newRow("unanswered") << 0 << -1 << 0 << -1 << 0;
        // A trust of another type: the code is taken from the answer before the answer is
        // cleared, so only the total-income step that follows reports neither.
        QTest::newRow("other type, earlier estate answer") << 1 << 0 << 903 << -1 << 0;
        QTest::newRow("other type, earlier disability answer") << 1 << 1 << 904 << -1 << 0;
    }

    void trustTypeLineCode()
    {
        QFETCH(int, otherType);
        QFETCH(int, greOrQdt);
        QFETCH(int, lineCode);
        QFETCH(int, greOrQdtAfter);
        QFETCH(int, lineCodeAfterTotalIncome);
        TaxData_T3Ret form;
        form.fld_ws_othertype.m_value = otherType;
        form.fld_i903_904.m_value = greOrQdt;
        QCOMPARE(form.Calculate_NoOrderPart(), 0);
        QCOMPARE(form.getTrustTypeLineCode(), lineCode);
        QCOMPARE(form.fld_i903_904.m_value, greOrQdtAfter);
        // Derives the code a second time, now from the answer as the first step left it. Where the
        // answer was not cleared the code must stay the same.
        form.Calculate_TotalInc(false);
        QCOMPARE(form.getTrustTypeLineCode(), lineCodeAfterTotalIncome);
    }

    // Country 7 survives while fld_is_deemed is 0 and is set back to 0 once it is 1.
    void deemedResidentCountry()
    {
        TaxData_T3Ret form;
        form.fld_other_icountry.m_value = 7;
        form.fld_is_deemed.m_value = 0;
        form.Calculate_NoOrderPart();
        QCOMPARE(form.fld_other_icountry.m_value, 7);
        form.fld_is_deemed.m_value = 1;
        form.Calculate_NoOrderPart();
        QCOMPARE(form.fld_other_icountry.m_value, 0);
    }

    // Compares two ways of reading the trust code. isSIFTFlagNeeded follows the field as soon as
    // it is set, while isTrustCode338Seen is looked at after a calculation step has brought it up
    // to date.
    void siftFlagFollowsTheTrustTypeCode()
    {
        TaxData_T3Ret form;
        form.fld_ws_othertype.m_value = 1;
        form.fld_trust_code.m_value = " 338 ";
        form.Calculate_TotalInc(false);
        // The step recognises the code in spite of the spaces around it, unlike the question asked
        // next.
        QVERIFY(form.isTrustCode338Seen());
        // The stored text is compared without trimming.
        QVERIFY(!form.isSIFTFlagNeeded());

        form.fld_trust_code.m_value = "324";
        // Code 324 needs the flag just as 338 does, but it does not count as 338 after the next
        // step.
        QVERIFY(form.isSIFTFlagNeeded());
        form.Calculate_TotalInc(false);
        QVERIFY(!form.isTrustCode338Seen());

        form.fld_trust_code.m_value = "338";
        QVERIFY(form.isSIFTFlagNeeded());
        // The flag was cleared by the preceding total income step, so this shows that
        // Calculate_NoOrderPart sets it too.
        form.Calculate_NoOrderPart();
        QVERIFY(form.isTrustCode338Seen());

        // No longer a trust of another type: the flag goes with it.
        form.fld_ws_othertype.m_value = 0;
        // The stored code is still 338 here, so it is the type of the trust alone that clears the
        // flag.
        form.Calculate_TotalInc(false);
        QVERIFY(!form.isTrustCode338Seen());
    }

    // The summary uses two decimals and no thousands separator, and a new form gives zeros and
    // still returns 1.
    void resultText()
    {
        TaxData_T3Ret form;
        CString text;
        QCOMPARE(form.getTaxReturnResult(text), 1);
        QCOMPARE(text.m_str,
                 QStringLiteral("total income (0.00), net income (0.00), total payable (0.00), due/refund=(0.00)"));

        form.fld_pension_inc.m_value = 1234.5;
        form.fld_fed_tax.m_value = 50;
        form.fld_tax_deducted.m_value = 100;
        // The tax of 50 is not recalculated from the income, so the balance is 50 - 100 = -50,
        // shown with its minus sign as a refund.
        runSteps(form);
        form.getTaxReturnResult(text);
        QCOMPARE(text.m_str, QStringLiteral("total income (1234.50), net income (1234.50), total payable (50.00), "
                                            "due/refund=(-50.00)"));
    }

    // Calculate returns 0 and leaves the total at 0 despite an income of 100, which is why the
    // other tests call the separate steps themselves.
    void calculateDoesNothingForThisKind()
    {
        TaxData_T3Ret form;
        form.fld_pension_inc.m_value = 100;
        QCOMPARE(form.Calculate(nullptr), 0);
        QCOMPARE(form.fld_total_inc.m_value, 0.0);
    }
};

QTEST_GUILESS_MAIN(TestT3RetCalc)
#include "tst_t3retcalc.moc"
