#include "t3ret/TaxForm_T3Ret_tab4.h"

#include "t3ret/TaxData_T3Ret.h"
#include "ui_TaxForm_T3Ret_tab4.h"

TaxForm_T3Ret_tab4::TaxForm_T3Ret_tab4(const char *title, CTaxData_Form *data, QWidget *parent)
    : BaseTaxPage(title, data, parent)
    , ui(new Ui::TaxForm_T3Ret_tab4)
{
    ui->setupUi(this);
}

TaxForm_T3Ret_tab4::~TaxForm_T3Ret_tab4()
{
    delete ui;
}

void TaxForm_T3Ret_tab4::AssociateFormData()
{
    // Assumes that the page holds T3 return data; static_cast does not verify it.
    auto *ret = static_cast<TaxData_T3Ret *>(getFormData());

    // Bound to its own field, so typing here does not itself write to fld_net_inc.
    bindFloatEdit(ui->fld_net_inc_1, &ret->fld_net_inc_1);
    bindFloatEdit(ui->fld_noncap_loss, &ret->fld_noncap_loss);
    bindFloatEdit(ui->fld_netcap_loss, &ret->fld_netcap_loss);
    bindFloatEdit(ui->fld_foreignIncomeExempt, &ret->fld_foreignIncomeExempt);
    bindFloatEdit(ui->fld_nonProfitOrg, &ret->fld_nonProfitOrg);
    bindFloatEdit(ui->fld_farmingFishing, &ret->fld_farmingFishing);
    bindFloatEdit(ui->fld_restrictedFarmLosses, &ret->fld_restrictedFarmLosses);
    bindFloatEdit(ui->fld_limitedPartnership, &ret->fld_limitedPartnership);
    bindFloatEdit(ui->fld_547, &ret->fld_547);
    bindFloatEdit(ui->fld_taxinc_ded, &ret->fld_taxinc_ded);
    bindFloatEdit(ui->fld_totalOtherDeductions, &ret->fld_totalOtherDeductions);
    // A field of its own, which the calculation sets from the total; it stays editable.
    bindFloatEdit(ui->fld_totalOtherDeductions_1, &ret->fld_totalOtherDeductions_1);
    bindFloatEdit(ui->fld_line55, &ret->fld_line55);
    // The total repeated in the outer column: shown, never written back.
    bindFloatView(ui->fld_line55_1, &ret->fld_line55);
    bindFloatEdit(ui->fld_taxinc, &ret->fld_taxinc);
}
