/*
 * Shows the way from total income to net income by binding each widget directly to a field of
 * TaxData_T3Ret. Construction has to come first, since AssociateFormData reaches the widgets
 * through ui. Five subtotals are bound twice, once to an edit and once to a view, so both columns
 * read the same field.
 */
#include "t3ret/TaxForm_T3Ret_tab3.h"

#include "t3ret/TaxData_T3Ret.h"
#include "ui_TaxForm_T3Ret_tab3.h"

TaxForm_T3Ret_tab3::TaxForm_T3Ret_tab3(const char *title, CTaxData_Form *data, QWidget *parent)
    : BaseTaxPage(title, data, parent)
    , ui(new Ui::TaxForm_T3Ret_tab3)
{
    ui->setupUi(this);
}

TaxForm_T3Ret_tab3::~TaxForm_T3Ret_tab3()
{
    // The widgets are Qt children of the page; this releases only the object that holds the
    // pointers to them.
    delete ui;
}

void TaxForm_T3Ret_tab3::AssociateFormData()
{
    // Requires the data of a T3 return, as the downcast has no run-time check.
    auto *ret = static_cast<TaxData_T3Ret *>(getFormData());

    // A "_1" edit repeats a subtotal in the next column: shown, never written back.
    bindFloatEdit(ui->fld_total_inc1, &ret->fld_total_inc1);
    bindFloatEdit(ui->fld_charges, &ret->fld_charges);
    bindFloatEdit(ui->fld_trustee_fee, &ret->fld_trustee_fee);
    bindFloatEdit(ui->fld_trustee_fee_notrel, &ret->fld_trustee_fee_notrel);
    bindFloatEdit(ui->fld_trustee_fee_ded, &ret->fld_trustee_fee_ded);
    bindFloatView(ui->fld_trustee_fee_ded_1, &ret->fld_trustee_fee_ded);
    bindFloatEdit(ui->fld_allow_bil, &ret->fld_allow_bil);
    // Rows 1 to 3 each have their own description and amount fields; here the "_1" is a row
    // number, not a repeated subtotal.
    bindStringEdit(ui->fld_other_ded_spec_1, &ret->fld_other_ded_spec_1);
    bindFloatEdit(ui->fld_other_ded_1, &ret->fld_other_ded_1);
    bindStringEdit(ui->fld_other_ded_spec_2, &ret->fld_other_ded_spec_2);
    bindFloatEdit(ui->fld_other_ded_2, &ret->fld_other_ded_2);
    bindStringEdit(ui->fld_other_ded_spec_3, &ret->fld_other_ded_spec_3);
    bindFloatEdit(ui->fld_other_ded_3, &ret->fld_other_ded_3);
    bindFloatEdit(ui->fld_other_ded_total, &ret->fld_other_ded_total);
    bindFloatView(ui->fld_other_ded_total_1, &ret->fld_other_ded_total);
    bindFloatEdit(ui->fld_after_40, &ret->fld_after_40);
    bindFloatView(ui->fld_after_40_1, &ret->fld_after_40);
    bindFloatEdit(ui->fld_line42, &ret->fld_line42);
    bindFloatEdit(ui->fld_taxable_bnf, &ret->fld_taxable_bnf);
    bindFloatEdit(ui->fld_other_bnf, &ret->fld_other_bnf);
    bindFloatEdit(ui->fld_bnf, &ret->fld_bnf);
    bindFloatView(ui->fld_bnf_1, &ret->fld_bnf);
    bindFloatEdit(ui->fld_inc_b4_alc, &ret->fld_inc_b4_alc);
    // On: line 471 keeps the typed amount instead of the one from Schedule 9.
    bindCheckBox(ui->fld_overwrite_line471, &ret->fld_overwrite_line471);
    // Keeps the override reachable by keyboard and mouse alike.
    ui->fld_overwrite_line471->setFocusPolicy(Qt::StrongFocus);
    bindFloatEdit(ui->fld_line471, &ret->fld_line471);
    bindFloatEdit(ui->fld_line472, &ret->fld_line472);
    bindFloatEdit(ui->fld_total_ded, &ret->fld_total_ded);
    bindFloatView(ui->fld_total_ded_1, &ret->fld_total_ded);
    bindFloatEdit(ui->fld_inc_after_alc, &ret->fld_inc_after_alc);
    bindFloatEdit(ui->fld_gross_div, &ret->fld_gross_div);
    bindFloatEdit(ui->fld_net_inc, &ret->fld_net_inc);
}
