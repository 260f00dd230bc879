#include "t3ret/TaxData_T3Ret.h"

#include "t183/TaxData_T183Trust.h"

#include <QString>

TaxData_T3Ret::TaxData_T3Ret()
    : TaxData_T3Base(FORM_T3RET)
{
    fld_ws_bSection216.m_value = 0;
    addFieldOldName("fld_q_RqrdHoldFund", "fld_q_NotOver250K");

    addField(fld_trust_num, "fld_trust_num");
    addField(fld_start_date, "fld_start_date");
    addField(fld_end_date, "fld_end_date");
    addField(fld_trust_name, "fld_trust_name");
    addField(fld_trust_icountry, "fld_trust_icountry");
    addField(fld_trust_iprov, "fld_trust_iprov");
    addField(fld_ws_bSection216, "fld_ws_bSection216");
    addField(fld_bTrusteeIsPerson, "fld_bTrusteeIsPerson");
    addField(fld_indv_fname, "fld_indv_fname");
    addField(fld_indv_lname, "fld_indv_lname");
    addField(fld_indv_phone, "fld_indv_phone");
    addField(fld_indv_addr, "fld_indv_addr");
    addField(fld_indv_city, "fld_indv_city");
    addField(fld_indv_prov, "fld_indv_prov");
    addField(fld_indv_country, "fld_indv_country");
    addField(fld_indv_postcode, "fld_indv_postcode");
    addField(fld_trustee_orgname, "fld_trustee_orgname");
    addField(fld_trustee_fname, "fld_trustee_fname");
    addField(fld_trustee_lname, "fld_trustee_lname");
    addField(fld_trustee_phone, "fld_trustee_phone");
    addField(fld_trustee_addr, "fld_trustee_addr");
    addField(fld_trustee_city, "fld_trustee_city");
    addField(fld_trustee_prov, "fld_trustee_prov");
    addField(fld_trustee_country, "fld_trustee_country");
    addField(fld_trustee_postcode, "fld_trustee_postcode");
    addField(fld_bSameMailAddr, "fld_bSameMailAddr");
    addField(fld_mail_careof, "fld_mail_careof");
    addField(fld_mail_addr, "fld_mail_addr");
    addField(fld_mail_phone, "fld_mail_phone");
    addField(fld_mail_city, "fld_mail_city");
    addField(fld_mail_iprov, "fld_mail_iprov");
    addField(fld_mail_icountry, "fld_mail_icountry");
    addField(fld_mail_postcode, "fld_mail_postcode");
    addField(fld_is_aboriginal, "fld_is_aboriginal");
    addField(fld_settlement_num, "fld_settlement_num");
    addField(fld_business_prov_1, "fld_business_prov_1");
    addField(fld_became_date, "fld_became_date");
    addField(fld_cease_date, "fld_cease_date");
    addField(fld_is_deemed, "fld_is_deemed");
    addField(fld_other_country, "fld_other_country");
    addField(fld_other_icountry, "fld_other_icountry");
    addField(fld_lang, "fld_lang");
    addField(fld_first_year, "fld_first_year");
    addField(fld_i903_904, "fld_i903_904");
    addField(fld_year_last, "fld_year_last");
    addField(fld_ws_othertype, "fld_ws_othertype");
    addField(fld_trust_code, "fld_trust_code");
    addField(fld_other_spec, "fld_other_spec");
    addField(fld_attach_flag, "fld_attach_flag");
    addField(fld_decease_date1, "fld_decease_date1");
    addField(fld_decease_sin1, "fld_decease_sin1");
    addField(fld_amended, "fld_amended");
    addField(fld_iNonProfit, "fld_iNonProfit");
    addField(fld_is_final, "fld_is_final");
    addField(fld_trust_create_date, "fld_trust_create_date");
    addField(fld_nonprofit_bn, "fld_nonprofit_bn");
    addField(fld_trust_wound_date, "fld_trust_wound_date");
    addField(fld_T1135_flag, "fld_T1135_flag");
    addField(fld_q_sect94, "fld_q_sect94");
    addField(fld_year_sect94, "fld_year_sect94");
    addField(fld_q_pay_bnf, "fld_q_pay_bnf");
    addField(fld_q_other_cash, "fld_q_other_cash");
    addField(fld_q_change_bnf, "fld_q_change_bnf");
    addField(fld_q_bnf_die, "fld_q_bnf_die");
    addField(fld_bnf_death_date, "fld_bnf_death_date");
    addField(fld_q_borrow_nonarm, "fld_q_borrow_nonarm");
    addField(fld_year_borrow_nonarm, "fld_year_borrow_nonarm");
    addField(fld_q_chg_1984, "fld_q_chg_1984");
    addField(fld_year_chg_1984, "fld_year_chg_1984");
    addField(fld_q_hold_shares, "fld_q_hold_shares");
    addField(fld_q_recv_prop, "fld_q_recv_prop");
    addField(fld_year_recv_prop, "fld_year_recv_prop");
    addField(fld_q_public, "fld_q_public");
    addField(fld_q_ifrs, "fld_q_ifrs");
    addField(fld_q_loss_event, "fld_q_loss_event");
    addField(fld_date_loss_event, "fld_date_loss_event");
    addField(fld_q_parag150, "fld_q_parag150");
    addField(fld_q_RqrdHoldFund, "fld_q_RqrdHoldFund");
    addField(fld_q_17, "fld_q_17");
    addField(fld_q_18, "fld_q_18");
    addField(fld_q_19, "fld_q_19");
    addField(fld_q_IndvFMVLessThan250K, "fld_q_IndvFMVLessThan250K");
    addField(fld_q_Complying, "fld_q_Complying");
    addField(fld_q_Indigenous, "fld_q_Indigenous");
    addField(fld_taxable_capgain, "fld_taxable_capgain");
    addField(fld_pension_inc, "fld_pension_inc");
    addField(fld_total_div, "fld_total_div");
    addField(fld_noneligible_div, "fld_noneligible_div");
    addField(fld_foreign_inv, "fld_foreign_inv");
    addField(fld_other_inv, "fld_other_inv");
    addField(fld_total_busi, "fld_total_busi");
    addField(fld_net_busi, "fld_net_busi");
    addField(fld_total_farm, "fld_total_farm");
    addField(fld_net_farm, "fld_net_farm");
    addField(fld_total_rental, "fld_total_rental");
    addField(fld_net_rental, "fld_net_rental");
    addField(fld_agri2_pmt, "fld_agri2_pmt");
    addField(fld_agri2_101, "fld_agri2_101");
    addField(fld_deemed_disp, "fld_deemed_disp");
    addField(fld_Line535T3Sch130, "fld_Line535T3Sch130");
    addField(fld_other_spec_1, "fld_other_spec_1");
    addField(fld_other_1, "fld_other_1");
    addField(fld_other_spec_2, "fld_other_spec_2");
    addField(fld_other_2, "fld_other_2");
    addField(fld_other_spec_3, "fld_other_spec_3");
    addField(fld_other_3, "fld_other_3");
    addField(fld_other_total, "fld_other_total");
    addField(fld_total_inc, "fld_total_inc");
    addField(fld_total_inc1, "fld_total_inc1");
    addField(fld_charges, "fld_charges");
    addField(fld_trustee_fee, "fld_trustee_fee");
    addField(fld_trustee_fee_notrel, "fld_trustee_fee_notrel");
    addField(fld_trustee_fee_ded, "fld_trustee_fee_ded");
    addField(fld_allow_bil, "fld_allow_bil");
    addField(fld_other_ded_spec_1, "fld_other_ded_spec_1");
    addField(fld_other_ded_1, "fld_other_ded_1");
    addField(fld_other_ded_spec_2, "fld_other_ded_spec_2");
    addField(fld_other_ded_2, "fld_other_ded_2");
    addField(fld_other_ded_spec_3, "fld_other_ded_spec_3");
    addField(fld_other_ded_3, "fld_other_ded_3");
    addField(fld_other_ded_total, "fld_other_ded_total");
    addField(fld_after_40, "fld_after_40");
    addField(fld_line42, "fld_line42");
    addField(fld_taxable_bnf, "fld_taxable_bnf");
    addField(fld_other_bnf, "fld_other_bnf");
    addField(fld_bnf, "fld_bnf");
    addField(fld_inc_b4_alc, "fld_inc_b4_alc");
    addField(fld_overwrite_line471, "fld_overwrite_line471");
    addField(fld_line471, "fld_line471");
    addField(fld_line472, "fld_line472");
    addField(fld_total_ded, "fld_total_ded");
    addField(fld_inc_after_alc, "fld_inc_after_alc");
    addField(fld_gross_div, "fld_gross_div");
    addField(fld_net_inc, "fld_net_inc");
    addField(fld_net_inc_1, "fld_net_inc_1");
    addField(fld_noncap_loss, "fld_noncap_loss");
    addField(fld_netcap_loss, "fld_netcap_loss");
    addField(fld_foreignIncomeExempt, "fld_foreignIncomeExempt");
    addField(fld_nonProfitOrg, "fld_nonProfitOrg");
    addField(fld_farmingFishing, "fld_farmingFishing");
    addField(fld_restrictedFarmLosses, "fld_restrictedFarmLosses");
    addField(fld_limitedPartnership, "fld_limitedPartnership");
    addField(fld_547, "fld_547");
    addField(fld_taxinc_ded, "fld_taxinc_ded");
    addField(fld_totalOtherDeductions, "fld_totalOtherDeductions");
    addField(fld_totalOtherDeductions_1, "fld_totalOtherDeductions_1");
    addField(fld_line55, "fld_line55");
    addField(fld_taxinc, "fld_taxinc");
    addField(fld_80, "fld_80");
    addField(fld_fed_tax, "fld_fed_tax");
    addField(fld_prov_tax, "fld_prov_tax");
    addField(fld_part7_2_tax, "fld_part7_2_tax");
    addField(fld_tax_pay, "fld_tax_pay");
    addField(fld_instalment, "fld_instalment");
    addField(fld_tax_deducted, "fld_tax_deducted");
    addField(fld_tax_toqc, "fld_tax_toqc");
    addField(fld_net_deducted, "fld_net_deducted");
    addField(fld_ref_qc_abatement, "fld_ref_qc_abatement");
    addField(fld_ref_inv_credit, "fld_ref_inv_credit");
    addField(fld_881, "fld_881");
    addField(fld_capgain_refund, "fld_capgain_refund");
    addField(fld_part7_2_credit, "fld_part7_2_credit");
    addField(fld_b4F901, "fld_b4F901");
    addField(fld_nl_rd, "fld_nl_rd");
    addField(fld_bc_mining, "fld_bc_mining");
    addField(fld_fed_environmental, "fld_fed_environmental");
    addField(fld_bc_environmental, "fld_bc_environmental");
    addField(fld_sk_environmental, "fld_sk_environmental");
    addField(fld_canadianJournalism, "fld_canadianJournalism");
    addField(fld_yk_rd, "fld_yk_rd");
    addField(fld_mb_workExp, "fld_mb_workExp");
    addField(fld_mb_odour, "fld_mb_odour");
    addField(fld_mb_greenEnergy, "fld_mb_greenEnergy");
    addField(fld_fuel_charge, "fld_fuel_charge");
    addField(fld_bc_clean, "fld_bc_clean");
    addField(fld_on_environ, "fld_on_environ");
    addField(fld_yk_carbon, "fld_yk_carbon");
    addField(fld_yk_MineCarbon, "fld_yk_MineCarbon");
    addField(fld_mb_CulPrntTC, "fld_mb_CulPrntTC");
    addField(fld_mb_HseIcntTC, "fld_mb_HseIcntTC");
    addField(fld_other_credit, "fld_other_credit");
    addField(fld_total_credit, "fld_total_credit");
    addField(fld_RefDue, "fld_RefDue");
    addField(fld_AmtEnclosed, "fld_AmtEnclosed");
    addField(fld_RefCode, "fld_RefCode");
    addField(fld_preparer_name, "fld_preparer_name");
    addField(fld_cert_name, "fld_cert_name");
    addField(fld_preparer_addr1, "fld_preparer_addr1");
    addField(fld_preparer_addr2, "fld_preparer_addr2");
    addField(fld_preparer_addr3, "fld_preparer_addr3");
    addField(fld_preparer_postal, "fld_preparer_postal");
    addField(fld_preparer_phone, "fld_preparer_phone");
    addField(fld_cert_pos, "fld_cert_pos");
    addField(fld_cert_date, "fld_cert_date");

    fld_trust_icountry.m_value = 1;
}

TaxData_T3Ret::~TaxData_T3Ret() = default;

int TaxData_T3Ret::Calculate(TaxData_T2000 * /*t2000*/)
{
    return 0;
}

int TaxData_T3Ret::setBasicInfo(CString const &name, int province)
{
    if (static_cast<unsigned int>(province) <= static_cast<unsigned int>(LAST_PROVINCE)) {
        fld_trust_iprov.m_value = province;
        fld_trust_icountry.m_value = 1;
    }
    fld_trust_name.m_value = name;
    return 1;
}

int TaxData_T3Ret::getName(CString &name)
{
    if (fld_trust_name.m_value.IsEmpty())
        return TaxData_T3Base::getName(name);
    name = fld_trust_name.m_value;
    return 1;
}

int TaxData_T3Ret::setTrustNumber(CString const &number)
{
    fld_trust_num.m_value = number;
    return 1;
}

int TaxData_T3Ret::getTrustNumber(CString &number)
{
    number = fld_trust_num.m_value;
    return 1;
}

int TaxData_T3Ret::setTaxYearStartEnd(QDate const &start, QDate const &end)
{
    fld_start_date.m_value = start;
    fld_end_date.m_value = end;
    return 1;
}

int TaxData_T3Ret::getTaxYearStartEnd(QDate &start, QDate &end)
{
    start = fld_start_date.m_value;
    end = fld_end_date.m_value;
    return 0;
}

double TaxData_T3Ret::getBalOrDue()
{
    return fld_RefDue.m_value;
}

int TaxData_T3Ret::getTaxReturnResult(CString &result)
{
    result = QStringLiteral("total income (%1), net income (%2), total payable (%3), due/refund=(%4)")
                 .arg(fld_total_inc.m_value, 0, 'f', 2)
                 .arg(fld_net_inc.m_value, 0, 'f', 2)
                 .arg(fld_tax_pay.m_value, 0, 'f', 2)
                 .arg(fld_RefDue.m_value, 0, 'f', 2);
    return 1;
}

bool TaxData_T3Ret::isGRE()
{
    return fld_i903_904.m_value == 0;
}

bool TaxData_T3Ret::isQDT()
{
    return fld_i903_904.m_value == 1;
}

bool TaxData_T3Ret::isGREorQDT()
{
    return fld_ws_othertype.m_value == 0;
}

bool TaxData_T3Ret::isIndvTrustee()
{
    return fld_bTrusteeIsPerson.m_value == 0;
}

bool TaxData_T3Ret::isMailAddrSame()
{
    return fld_bSameMailAddr.m_value != 0;
}

bool TaxData_T3Ret::isSIFTFlagNeeded()
{
    return fld_trust_code.m_value.CompareNoCase("324") == 0 || fld_trust_code.m_value.CompareNoCase("338") == 0;
}
