// The trust return's own arithmetic: total income, net income, taxable income and the summary of
// taxes and credits. "Set" below stores through the amount assignment, which rounds to cents;
// "copy" stores the value as computed. Every line these steps work out is written through
// setByRecalc, so the pages show it read-only.
#include "t3ret/TaxData_T3Ret.h"

namespace {

constexpr int kMinimumTaxLossesNumber = 543545;

} // namespace

void TaxData_T3Ret::refreshTrustType()
{
    // A trust that is not a deemed resident trust has no other country of residence.
    if (fld_is_deemed.m_value == 1)
        fld_other_icountry.m_value = 0;

    // The line code mirrors the answer as it stands; a trust of another type then has its answer
    // cleared, so the next step reports it as neither (the driver runs the total-income step after
    // this one, before anything reads the code). The SIFT flag follows the current trust type
    // code: a trust of another type coded 338.
    if (fld_i903_904.m_value == 0)
        m_trustTypeLineCode = 903;
    else if (fld_i903_904.m_value == 1)
        m_trustTypeLineCode = 904;
    else
        m_trustTypeLineCode = 0;

    bool sift = false;
    if (fld_ws_othertype.m_value != 0) {
        fld_i903_904.m_value = -1;
        sift = fld_trust_code.GetTrimedString().CompareNoCase("338") == 0;
    }
    m_trustCode338Seen = sift;
}

int TaxData_T3Ret::Calculate_NoOrderPart()
{
    refreshTrustType();
    return 0;
}

int TaxData_T3Ret::Calculate_TotalInc(bool /*unused*/)
{
    refreshTrustType();

    if (fld_noneligible_div.m_value > fld_total_div.m_value)
        fld_noneligible_div.m_value = fld_total_div.m_value;

    setByRecalc(fld_other_total) = fld_other_1.m_value + fld_other_2.m_value + fld_other_3.m_value;

    // The gross business, farming and rental amounts, the non-eligible part of the dividends and
    // the AgriInvest payments received while the spouse was alive are shown but not added.
    setByRecalc(fld_total_inc) = fld_taxable_capgain.m_value + fld_pension_inc.m_value + fld_total_div.m_value
        + fld_foreign_inv.m_value + fld_other_inv.m_value + fld_net_busi.m_value + fld_net_farm.m_value
        + fld_net_rental.m_value + fld_agri2_pmt.m_value + fld_deemed_disp.m_value
        + fld_Line535T3Sch130.m_value + fld_other_total.m_value;
    return 0;
}

int TaxData_T3Ret::Calculate_NetInc()
{
    setByRecalc(fld_total_inc1).m_value = fld_total_inc.m_value;
    // Fees not related to income larger than the fees themselves make this deduction negative.
    setByRecalc(fld_trustee_fee_ded) = fld_trustee_fee.m_value - fld_trustee_fee_notrel.m_value;
    setByRecalc(fld_other_ded_total) = fld_other_ded_1.m_value + fld_other_ded_2.m_value + fld_other_ded_3.m_value;
    setByRecalc(fld_after_40) = fld_charges.m_value + fld_trustee_fee_ded.m_value + fld_allow_bil.m_value
        + fld_other_ded_total.m_value;
    setByRecalc(fld_line42) = fld_total_inc.m_value - fld_after_40.m_value;
    setByRecalc(fld_bnf) = fld_taxable_bnf.m_value + fld_other_bnf.m_value;
    setByRecalc(fld_inc_b4_alc) = fld_line42.m_value + fld_bnf.m_value;
    setByRecalc(fld_total_ded) = fld_line471.m_value - fld_line472.m_value;
    setByRecalc(fld_inc_after_alc) = fld_inc_b4_alc.m_value - fld_total_ded.m_value;
    setByRecalc(fld_net_inc) = fld_inc_after_alc.m_value + fld_gross_div.m_value;
    setByRecalc(fld_net_inc_1).m_value = fld_net_inc.m_value;
    return 0;
}

int TaxData_T3Ret::Calculate_TaxInc()
{
    setByRecalc(fld_totalOtherDeductions) = fld_foreignIncomeExempt.m_value + fld_nonProfitOrg.m_value
        + fld_farmingFishing.m_value + fld_restrictedFarmLosses.m_value + fld_limitedPartnership.m_value
        + fld_547.m_value + fld_taxinc_ded.m_value;
    setByRecalc(fld_totalOtherDeductions_1).m_value = fld_totalOtherDeductions.m_value;
    setByRecalc(fld_line55) = (fld_noncap_loss.m_value + fld_netcap_loss.m_value) + fld_totalOtherDeductions.m_value;
    setByRecalc(fld_taxinc) = fld_net_inc.m_value - fld_line55.m_value;
    if (fld_taxinc.m_value < 0)
        fld_taxinc.m_value = 0;
    return 0;
}

int TaxData_T3Ret::Calculate_Step5()
{
    setByRecalc(fld_tax_pay) = fld_80.m_value + fld_fed_tax.m_value + fld_prov_tax.m_value + fld_part7_2_tax.m_value;

    setByRecalc(fld_net_deducted) = fld_tax_deducted.m_value - fld_tax_toqc.m_value;
    if (fld_net_deducted.m_value < 0)
        fld_net_deducted.m_value = 0;

    setByRecalc(fld_b4F901) = fld_net_deducted.m_value + fld_instalment.m_value + fld_ref_qc_abatement.m_value
        + fld_ref_inv_credit.m_value + fld_881.m_value + fld_capgain_refund.m_value
        + fld_part7_2_credit.m_value;

    // Lines 901 to 926, in field order.
    setByRecalc(fld_other_credit) = fld_nl_rd.m_value + fld_bc_mining.m_value + fld_fed_environmental.m_value
        + fld_bc_environmental.m_value + fld_sk_environmental.m_value + fld_canadianJournalism.m_value
        + fld_yk_rd.m_value + fld_mb_workExp.m_value + fld_mb_odour.m_value + fld_mb_greenEnergy.m_value
        + fld_fuel_charge.m_value + fld_bc_clean.m_value + fld_on_environ.m_value + fld_yk_carbon.m_value
        + fld_yk_MineCarbon.m_value + fld_mb_CulPrntTC.m_value + fld_mb_HseIcntTC.m_value;

    setByRecalc(fld_total_credit) = fld_b4F901.m_value + fld_other_credit.m_value;
    // Positive: balance owing; negative: refund.
    setByRecalc(fld_RefDue) = fld_tax_pay.m_value - fld_total_credit.m_value;
    return 0;
}

int TaxData_T3Ret::getFldValueByFldNumber(int number, double &value, CString & /*text*/)
{
    if (number != kMinimumTaxLossesNumber)
        return 0;
    value = fld_noncap_loss.m_value + fld_farmingFishing.m_value + fld_restrictedFarmLosses.m_value
        + fld_limitedPartnership.m_value;
    return 1;
}
