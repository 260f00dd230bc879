/*
 * Builds the page from its generated layout and ties the widgets to the fields of the T3 return.
 * The constructor creates the widgets, so it must have run before AssociateFormData, which reaches
 * them through ui. Four small lambdas there carry most of the bindings, by kind of field; the
 * check box and the display-only total are bound directly. Widgets are paired with the field of
 * their own name, except fld_other_total_1, which shows fld_other_total.
 */
#include "t3ret/TaxForm_T3Ret_tab2.h"

#include "t3ret/TaxData_T3Ret.h"
#include "ui_TaxForm_T3Ret_tab2.h"

TaxForm_T3Ret_tab2::TaxForm_T3Ret_tab2(const char *title, CTaxData_Form *data, QWidget *parent)
    : BaseTaxPage(title, data, parent)
    , ui(new Ui::TaxForm_T3Ret_tab2)
{
    // setupUi makes the widgets children of this page, so Qt destroys them with it.
    ui->setupUi(this);
}

TaxForm_T3Ret_tab2::~TaxForm_T3Ret_tab2()
{
    // Frees only the structure of widget pointers; the widgets belong to the page and go when its
    // QWidget base is destroyed.
    delete ui;
}

void TaxForm_T3Ret_tab2::AssociateFormData()
{
    // The cast is not checked at run time, so the page must be created with the data of a T3
    // return; with another form's data the bindings below would refer to fields that are not
    // there.
    auto *ret = static_cast<TaxData_T3Ret *>(getFormData());

    // The button ids come from the buttons' names, so renaming a radio button in the layout can
    // change the number that stands for an answer.
    auto radios = [this](QButtonGroup *group, CIntField &field) {
        bindRadioGroup(group, &field);
        setRadioIdsFromNames(group);
    };
    // The calendar popup is switched on for each date because QDateEdit leaves it off by default.
    auto date = [this](StyledDateEdit *edit, CDateField &field) {
        bindDateEdit(edit, &field);
        edit->setCalendarPopup(true);
    };
    // The parameter types guard the pairs: giving an amount edit a text or date field does not
    // compile.
    auto amount = [this](DoubleLineEdit *edit, CFloatField &field) { bindFloatEdit(edit, &field); };
    auto text = [this](StringLineEdit *edit, CStringField &field) { bindStringEdit(edit, &field); };

    // Step 1, continued.
    radios(ui->fld_first_year, ret->fld_first_year);
    radios(ui->fld_i903_904, ret->fld_i903_904);
    text(ui->fld_year_last, ret->fld_year_last);
    bindCheckBox(ui->fld_ws_othertype, &ret->fld_ws_othertype);
    // StrongFocus lets the box be reached with Tab as well as by a click.
    ui->fld_ws_othertype->setFocusPolicy(Qt::StrongFocus);
    text(ui->fld_trust_code, ret->fld_trust_code);
    text(ui->fld_other_spec, ret->fld_other_spec);
    radios(ui->fld_attach_flag, ret->fld_attach_flag);
    date(ui->fld_decease_date1, ret->fld_decease_date1);
    text(ui->fld_decease_sin1, ret->fld_decease_sin1);
    radios(ui->fld_amended, ret->fld_amended);
    radios(ui->fld_iNonProfit, ret->fld_iNonProfit);
    radios(ui->fld_is_final, ret->fld_is_final);
    date(ui->fld_trust_create_date, ret->fld_trust_create_date);
    text(ui->fld_nonprofit_bn, ret->fld_nonprofit_bn);
    date(ui->fld_trust_wound_date, ret->fld_trust_wound_date);
    radios(ui->fld_T1135_flag, ret->fld_T1135_flag);

    // Other required information; questions 15 to 17 are the fields fld_q_17 to fld_q_19.
    radios(ui->fld_q_sect94, ret->fld_q_sect94);
    text(ui->fld_year_sect94, ret->fld_year_sect94);
    radios(ui->fld_q_pay_bnf, ret->fld_q_pay_bnf);
    radios(ui->fld_q_other_cash, ret->fld_q_other_cash);
    radios(ui->fld_q_change_bnf, ret->fld_q_change_bnf);
    radios(ui->fld_q_bnf_die, ret->fld_q_bnf_die);
    date(ui->fld_bnf_death_date, ret->fld_bnf_death_date);
    radios(ui->fld_q_borrow_nonarm, ret->fld_q_borrow_nonarm);
    text(ui->fld_year_borrow_nonarm, ret->fld_year_borrow_nonarm);
    radios(ui->fld_q_chg_1984, ret->fld_q_chg_1984);
    text(ui->fld_year_chg_1984, ret->fld_year_chg_1984);
    radios(ui->fld_q_hold_shares, ret->fld_q_hold_shares);
    radios(ui->fld_q_recv_prop, ret->fld_q_recv_prop);
    text(ui->fld_year_recv_prop, ret->fld_year_recv_prop);
    radios(ui->fld_q_public, ret->fld_q_public);
    radios(ui->fld_q_ifrs, ret->fld_q_ifrs);
    radios(ui->fld_q_loss_event, ret->fld_q_loss_event);
    date(ui->fld_date_loss_event, ret->fld_date_loss_event);
    radios(ui->fld_q_parag150, ret->fld_q_parag150);
    radios(ui->fld_q_RqrdHoldFund, ret->fld_q_RqrdHoldFund);
    radios(ui->fld_q_17, ret->fld_q_17);
    radios(ui->fld_q_18, ret->fld_q_18);
    radios(ui->fld_q_19, ret->fld_q_19);
    radios(ui->fld_q_IndvFMVLessThan250K, ret->fld_q_IndvFMVLessThan250K);
    radios(ui->fld_q_Complying, ret->fld_q_Complying);
    radios(ui->fld_q_Indigenous, ret->fld_q_Indigenous);

    // Step 2.
    amount(ui->fld_taxable_capgain, ret->fld_taxable_capgain);
    amount(ui->fld_pension_inc, ret->fld_pension_inc);
    amount(ui->fld_total_div, ret->fld_total_div);
    amount(ui->fld_noneligible_div, ret->fld_noneligible_div);
    amount(ui->fld_foreign_inv, ret->fld_foreign_inv);
    amount(ui->fld_other_inv, ret->fld_other_inv);
    amount(ui->fld_total_busi, ret->fld_total_busi);
    amount(ui->fld_net_busi, ret->fld_net_busi);
    amount(ui->fld_total_farm, ret->fld_total_farm);
    amount(ui->fld_net_farm, ret->fld_net_farm);
    amount(ui->fld_total_rental, ret->fld_total_rental);
    amount(ui->fld_net_rental, ret->fld_net_rental);
    amount(ui->fld_agri2_pmt, ret->fld_agri2_pmt);
    amount(ui->fld_agri2_101, ret->fld_agri2_101);
    amount(ui->fld_deemed_disp, ret->fld_deemed_disp);
    amount(ui->fld_Line535T3Sch130, ret->fld_Line535T3Sch130);
    // In these three rows the final digit is a row number: fld_other_1 is an amount of its own,
    // unlike fld_other_total_1 below.
    text(ui->fld_other_spec_1, ret->fld_other_spec_1);
    amount(ui->fld_other_1, ret->fld_other_1);
    text(ui->fld_other_spec_2, ret->fld_other_spec_2);
    amount(ui->fld_other_2, ret->fld_other_2);
    text(ui->fld_other_spec_3, ret->fld_other_spec_3);
    amount(ui->fld_other_3, ret->fld_other_3);
    amount(ui->fld_other_total, ret->fld_other_total);
    // The total repeated in the outer column: shown, never written back.
    bindFloatView(ui->fld_other_total_1, &ret->fld_other_total);
    amount(ui->fld_total_inc, ret->fld_total_inc);
}
