/*
 * Hands the amount lines of the T3 return to the electronic filing. A constant table pairs each
 * line number with the form field that holds the amount and with the way it is written.
 * WriteNetfile passes that table, together with the form object, to setNetfileAmountLines, which
 * fills the line map of the caller's parameter block. The rows name fields as pointers to members,
 * so the table holds no amounts and one copy serves every T3 return; the amounts are those in the
 * form at the time of the call, which means that the recalculation has to be finished before it.
 */
#include "t3ret/TaxData_T3Ret.h"

#include "NetfileLineMap.h"

namespace {

// How a line's amount is written: whole dollars or two decimals.
using LineForm = NetfileAmountForm;
using NetfileLine = NetfileAmountLine<TaxData_T3Ret>;

// The return's amount lines. Income and deductions up to taxable income are whole dollars; the
// taxes, payments, credits and the balance carry cents. Line 94 keeps the sign of the balance:
// negative for a refund, positive for a balance owing. Line 471 is filed as the amount shows,
// whether it was typed or taken from Schedule 9.
constexpr NetfileLine kLines[] = {
    {96, &TaxData_T3Ret::fld_total_busi, LineForm::WholeDollars},
    {97, &TaxData_T3Ret::fld_total_farm, LineForm::WholeDollars},
    {99, &TaxData_T3Ret::fld_total_rental, LineForm::WholeDollars},
    {1, &TaxData_T3Ret::fld_taxable_capgain, LineForm::WholeDollars},
    {2, &TaxData_T3Ret::fld_pension_inc, LineForm::WholeDollars},
    {3, &TaxData_T3Ret::fld_total_div, LineForm::WholeDollars},
    {4, &TaxData_T3Ret::fld_foreign_inv, LineForm::WholeDollars},
    {5, &TaxData_T3Ret::fld_other_inv, LineForm::WholeDollars},
    {6, &TaxData_T3Ret::fld_net_busi, LineForm::WholeDollars},
    {7, &TaxData_T3Ret::fld_net_farm, LineForm::WholeDollars},
    {9, &TaxData_T3Ret::fld_net_rental, LineForm::WholeDollars},
    {10, &TaxData_T3Ret::fld_agri2_pmt, LineForm::WholeDollars},
    {101, &TaxData_T3Ret::fld_agri2_101, LineForm::WholeDollars},
    {11, &TaxData_T3Ret::fld_deemed_disp, LineForm::WholeDollars},
    {19, &TaxData_T3Ret::fld_other_total, LineForm::WholeDollars},
    {20, &TaxData_T3Ret::fld_total_inc, LineForm::WholeDollars},
    {21, &TaxData_T3Ret::fld_charges, LineForm::WholeDollars},
    {22, &TaxData_T3Ret::fld_trustee_fee, LineForm::WholeDollars},
    {23, &TaxData_T3Ret::fld_trustee_fee_notrel, LineForm::WholeDollars},
    {25, &TaxData_T3Ret::fld_allow_bil, LineForm::WholeDollars},
    {40, &TaxData_T3Ret::fld_other_ded_total, LineForm::WholeDollars},
    {43, &TaxData_T3Ret::fld_taxable_bnf, LineForm::WholeDollars},
    {44, &TaxData_T3Ret::fld_other_bnf, LineForm::WholeDollars},
    {471, &TaxData_T3Ret::fld_line471, LineForm::WholeDollars},
    {472, &TaxData_T3Ret::fld_line472, LineForm::WholeDollars},
    {47, &TaxData_T3Ret::fld_total_ded, LineForm::WholeDollars},
    {49, &TaxData_T3Ret::fld_gross_div, LineForm::WholeDollars},
    {50, &TaxData_T3Ret::fld_net_inc, LineForm::WholeDollars},
    {51, &TaxData_T3Ret::fld_noncap_loss, LineForm::WholeDollars},
    {52, &TaxData_T3Ret::fld_netcap_loss, LineForm::WholeDollars},
    {541, &TaxData_T3Ret::fld_foreignIncomeExempt, LineForm::WholeDollars},
    {542, &TaxData_T3Ret::fld_nonProfitOrg, LineForm::WholeDollars},
    {543, &TaxData_T3Ret::fld_farmingFishing, LineForm::WholeDollars},
    {544, &TaxData_T3Ret::fld_restrictedFarmLosses, LineForm::WholeDollars},
    {545, &TaxData_T3Ret::fld_limitedPartnership, LineForm::WholeDollars},
    {547, &TaxData_T3Ret::fld_547, LineForm::WholeDollars},
    {549, &TaxData_T3Ret::fld_taxinc_ded, LineForm::WholeDollars},
    {54, &TaxData_T3Ret::fld_totalOtherDeductions, LineForm::WholeDollars},
    {56, &TaxData_T3Ret::fld_taxinc, LineForm::WholeDollars},
    {80, &TaxData_T3Ret::fld_80, LineForm::Cents},
    {81, &TaxData_T3Ret::fld_fed_tax, LineForm::Cents},
    {82, &TaxData_T3Ret::fld_prov_tax, LineForm::Cents},
    {83, &TaxData_T3Ret::fld_part7_2_tax, LineForm::Cents},
    {84, &TaxData_T3Ret::fld_tax_pay, LineForm::Cents},
    {85, &TaxData_T3Ret::fld_instalment, LineForm::Cents},
    {86, &TaxData_T3Ret::fld_net_deducted, LineForm::Cents},
    {87, &TaxData_T3Ret::fld_ref_qc_abatement, LineForm::Cents},
    {88, &TaxData_T3Ret::fld_ref_inv_credit, LineForm::Cents},
    {881, &TaxData_T3Ret::fld_881, LineForm::Cents},
    {89, &TaxData_T3Ret::fld_capgain_refund, LineForm::Cents},
    {90, &TaxData_T3Ret::fld_part7_2_credit, LineForm::Cents},
    {901, &TaxData_T3Ret::fld_nl_rd, LineForm::Cents},
    {903, &TaxData_T3Ret::fld_bc_mining, LineForm::Cents},
    {911, &TaxData_T3Ret::fld_fed_environmental, LineForm::Cents},
    {912, &TaxData_T3Ret::fld_bc_environmental, LineForm::Cents},
    {913, &TaxData_T3Ret::fld_sk_environmental, LineForm::Cents},
    {914, &TaxData_T3Ret::fld_canadianJournalism, LineForm::Cents},
    {915, &TaxData_T3Ret::fld_yk_rd, LineForm::Cents},
    {916, &TaxData_T3Ret::fld_mb_workExp, LineForm::Cents},
    {917, &TaxData_T3Ret::fld_mb_odour, LineForm::Cents},
    {918, &TaxData_T3Ret::fld_mb_greenEnergy, LineForm::Cents},
    {920, &TaxData_T3Ret::fld_fuel_charge, LineForm::Cents},
    {921, &TaxData_T3Ret::fld_bc_clean, LineForm::Cents},
    {922, &TaxData_T3Ret::fld_on_environ, LineForm::Cents},
    {923, &TaxData_T3Ret::fld_yk_carbon, LineForm::Cents},
    {924, &TaxData_T3Ret::fld_yk_MineCarbon, LineForm::Cents},
    {925, &TaxData_T3Ret::fld_mb_CulPrntTC, LineForm::Cents},
    {926, &TaxData_T3Ret::fld_mb_HseIcntTC, LineForm::Cents},
    {91, &TaxData_T3Ret::fld_other_credit, LineForm::Cents},
    {94, &TaxData_T3Ret::fld_RefDue, LineForm::Cents},
};

static_assert(sizeof(kLines) / sizeof(kLines[0]) == 70, "the return files 70 amount lines");

} // namespace

// Adds the amount lines only; name, address and the answers to the questions travel in the JSON
// part of the request. The mode is ignored, so the same 70 rows are handed over whatever the
// caller passes. A new amount line needs a row in kLines and no change here.
void TaxData_T3Ret::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    // Without a parameter block there is no line map to fill, and the call does nothing.
    if (param)
        setNetfileAmountLines(param->lines, *this, kLines);
}
