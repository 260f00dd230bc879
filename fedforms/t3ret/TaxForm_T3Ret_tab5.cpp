#include "t3ret/TaxForm_T3Ret_tab5.h"

#include "t3ret/TaxData_T3Ret.h"
#include "ui_TaxForm_T3Ret_tab5.h"

TaxForm_T3Ret_tab5::TaxForm_T3Ret_tab5(const char *title, CTaxData_Form *data, QWidget *parent)
    : BaseTaxPage(title, data, parent)
    , ui(new Ui::TaxForm_T3Ret_tab5)
{
    ui->setupUi(this);
}

TaxForm_T3Ret_tab5::~TaxForm_T3Ret_tab5()
{
    delete ui;
}

void TaxForm_T3Ret_tab5::AssociateFormData()
{
    auto *ret = static_cast<TaxData_T3Ret *>(getFormData());

    auto radios = [this](QButtonGroup *group, CIntField &field) {
        bindRadioGroup(group, &field);
        setRadioIdsFromNames(group);
    };

    // Step 5. A "_1" edit repeats a total in the next column: shown, never written back.
    bindFloatEdit(ui->fld_80, &ret->fld_80);
    bindFloatEdit(ui->fld_fed_tax, &ret->fld_fed_tax);
    bindFloatEdit(ui->fld_prov_tax, &ret->fld_prov_tax);
    bindFloatEdit(ui->fld_part7_2_tax, &ret->fld_part7_2_tax);
    bindFloatEdit(ui->fld_tax_pay, &ret->fld_tax_pay);
    bindFloatView(ui->fld_tax_pay_1, &ret->fld_tax_pay);
    bindFloatEdit(ui->fld_instalment, &ret->fld_instalment);
    bindFloatEdit(ui->fld_tax_deducted, &ret->fld_tax_deducted);
    bindFloatEdit(ui->fld_tax_toqc, &ret->fld_tax_toqc);
    bindFloatEdit(ui->fld_net_deducted, &ret->fld_net_deducted);
    bindFloatView(ui->fld_net_deducted_1, &ret->fld_net_deducted);
    bindFloatEdit(ui->fld_ref_qc_abatement, &ret->fld_ref_qc_abatement);
    bindFloatEdit(ui->fld_ref_inv_credit, &ret->fld_ref_inv_credit);
    bindFloatEdit(ui->fld_881, &ret->fld_881);
    bindFloatEdit(ui->fld_capgain_refund, &ret->fld_capgain_refund);
    bindFloatEdit(ui->fld_part7_2_credit, &ret->fld_part7_2_credit);
    bindFloatEdit(ui->fld_b4F901, &ret->fld_b4F901);
    bindFloatEdit(ui->fld_nl_rd, &ret->fld_nl_rd);
    bindFloatEdit(ui->fld_bc_mining, &ret->fld_bc_mining);
    bindFloatEdit(ui->fld_fed_environmental, &ret->fld_fed_environmental);
    bindFloatEdit(ui->fld_bc_environmental, &ret->fld_bc_environmental);
    bindFloatEdit(ui->fld_sk_environmental, &ret->fld_sk_environmental);
    bindFloatEdit(ui->fld_canadianJournalism, &ret->fld_canadianJournalism);
    bindFloatEdit(ui->fld_yk_rd, &ret->fld_yk_rd);
    bindFloatEdit(ui->fld_mb_workExp, &ret->fld_mb_workExp);
    bindFloatEdit(ui->fld_mb_odour, &ret->fld_mb_odour);
    bindFloatEdit(ui->fld_mb_greenEnergy, &ret->fld_mb_greenEnergy);
    bindFloatEdit(ui->fld_fuel_charge, &ret->fld_fuel_charge);
    bindFloatEdit(ui->fld_bc_clean, &ret->fld_bc_clean);
    bindFloatEdit(ui->fld_on_environ, &ret->fld_on_environ);
    bindFloatEdit(ui->fld_yk_carbon, &ret->fld_yk_carbon);
    bindFloatEdit(ui->fld_yk_MineCarbon, &ret->fld_yk_MineCarbon);
    bindFloatEdit(ui->fld_mb_CulPrntTC, &ret->fld_mb_CulPrntTC);
    bindFloatEdit(ui->fld_mb_HseIcntTC, &ret->fld_mb_HseIcntTC);
    bindFloatEdit(ui->fld_other_credit, &ret->fld_other_credit);
    bindFloatView(ui->fld_other_credit_1, &ret->fld_other_credit);
    bindFloatEdit(ui->fld_total_credit, &ret->fld_total_credit);
    bindFloatView(ui->fld_total_credit_1, &ret->fld_total_credit);
    bindFloatEdit(ui->fld_RefDue, &ret->fld_RefDue);
    bindFloatEdit(ui->fld_AmtEnclosed, &ret->fld_AmtEnclosed);
    radios(ui->fld_RefCode, ret->fld_RefCode);

    // Preparer and certification.
    bindStringEdit(ui->fld_preparer_name, &ret->fld_preparer_name);
    bindStringEdit(ui->fld_cert_name, &ret->fld_cert_name);
    bindStringEdit(ui->fld_preparer_addr1, &ret->fld_preparer_addr1);
    bindStringEdit(ui->fld_preparer_addr2, &ret->fld_preparer_addr2);
    bindStringEdit(ui->fld_preparer_addr3, &ret->fld_preparer_addr3);
    bindStringEdit(ui->fld_preparer_postal, &ret->fld_preparer_postal);
    bindStringEdit(ui->fld_preparer_phone, &ret->fld_preparer_phone);
    bindStringEdit(ui->fld_cert_pos, &ret->fld_cert_pos);
    bindDateEdit(ui->fld_cert_date, &ret->fld_cert_date);
    ui->fld_cert_date->setCalendarPopup(true);

    // Online filing status, which a filing run records and the user may set by hand.
    bindCheckBox(ui->fld_ws_bSetStatus, &ret->fld_ws_bSetStatus);
    ui->fld_ws_bSetStatus->setFocusPolicy(Qt::StrongFocus);
    radios(ui->fld_ws_FileStatus, ret->fld_ws_FileStatus);
    bindStringEdit(ui->fld_ws_ConfirmCode, &ret->fld_ws_ConfirmCode);
    bindStringEdit(ui->fld_ws_FileDate, &ret->fld_ws_FileDate);
}
