#include "t3ret/TaxForm_T3Ret_tab1.h"

#include "t3ret/TaxData_T3Ret.h"
#include "ui_TaxForm_T3Ret_tab1.h"

#include <QAbstractItemView>

TaxForm_T3Ret_tab1::TaxForm_T3Ret_tab1(const char *title, CTaxData_Form *data, QWidget *parent)
    : BaseTaxPage(title, data, parent)
    , ui(new Ui::TaxForm_T3Ret_tab1)
{
    ui->setupUi(this);
}

TaxForm_T3Ret_tab1::~TaxForm_T3Ret_tab1()
{
    delete ui;
}

void TaxForm_T3Ret_tab1::AssociateFormData()
{
    auto *ret = static_cast<TaxData_T3Ret *>(getFormData());

    enum class Loader { Countries, Provinces, CanadaAndUs };
    // A combo is filled before its change signal is connected, so filling it writes no field.
    auto combo = [this](CT2ComboBox *box, CIntField &field, Loader loader) {
        switch (loader) {
        case Loader::Countries:
            box->LoadCountries();
            break;
        case Loader::Provinces:
            box->LoadProvs();
            break;
        case Loader::CanadaAndUs:
            box->LoadCAUSProvs();
            break;
        }
        // The box keeps the page's column width; its list opens wide enough for the longest name.
        box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + box->iconSize().width());
        bindComboBox(box, &field);
        box->setFocusPolicy(Qt::StrongFocus);
    };
    auto date = [this](StyledDateEdit *edit, CDateField &field) {
        bindDateEdit(edit, &field);
        edit->setCalendarPopup(true);
    };
    auto radios = [this](QButtonGroup *group, CIntField &field) {
        bindRadioGroup(group, &field);
        setRadioIdsFromNames(group);
    };

    bindStringEdit(ui->fld_trust_num, &ret->fld_trust_num);
    date(ui->fld_start_date, ret->fld_start_date);
    date(ui->fld_end_date, ret->fld_end_date);
    bindStringEdit(ui->fld_trust_name, &ret->fld_trust_name);
    combo(ui->fld_trust_icountry, ret->fld_trust_icountry, Loader::Countries);
    combo(ui->fld_trust_iprov, ret->fld_trust_iprov, Loader::Provinces);
    radios(ui->fld_ws_bSection216, ret->fld_ws_bSection216);
    radios(ui->fld_bTrusteeIsPerson, ret->fld_bTrusteeIsPerson);

    bindStringEdit(ui->fld_indv_fname, &ret->fld_indv_fname);
    bindStringEdit(ui->fld_indv_lname, &ret->fld_indv_lname);
    bindStringEdit(ui->fld_indv_phone, &ret->fld_indv_phone);
    bindStringEdit(ui->fld_indv_addr, &ret->fld_indv_addr);
    bindStringEdit(ui->fld_indv_city, &ret->fld_indv_city);
    combo(ui->fld_indv_prov, ret->fld_indv_prov, Loader::CanadaAndUs);
    combo(ui->fld_indv_country, ret->fld_indv_country, Loader::Countries);
    bindStringEdit(ui->fld_indv_postcode, &ret->fld_indv_postcode);

    bindStringEdit(ui->fld_trustee_orgname, &ret->fld_trustee_orgname);
    bindStringEdit(ui->fld_trustee_fname, &ret->fld_trustee_fname);
    bindStringEdit(ui->fld_trustee_lname, &ret->fld_trustee_lname);
    bindStringEdit(ui->fld_trustee_phone, &ret->fld_trustee_phone);
    bindStringEdit(ui->fld_trustee_addr, &ret->fld_trustee_addr);
    bindStringEdit(ui->fld_trustee_city, &ret->fld_trustee_city);
    combo(ui->fld_trustee_prov, ret->fld_trustee_prov, Loader::CanadaAndUs);
    combo(ui->fld_trustee_country, ret->fld_trustee_country, Loader::Countries);
    bindStringEdit(ui->fld_trustee_postcode, &ret->fld_trustee_postcode);

    bindCheckBox(ui->fld_bSameMailAddr, &ret->fld_bSameMailAddr);
    ui->fld_bSameMailAddr->setFocusPolicy(Qt::StrongFocus);
    bindStringEdit(ui->fld_mail_careof, &ret->fld_mail_careof);
    bindStringEdit(ui->fld_mail_addr, &ret->fld_mail_addr);
    bindStringEdit(ui->fld_mail_phone, &ret->fld_mail_phone);
    bindStringEdit(ui->fld_mail_city, &ret->fld_mail_city);
    combo(ui->fld_mail_iprov, ret->fld_mail_iprov, Loader::CanadaAndUs);
    combo(ui->fld_mail_icountry, ret->fld_mail_icountry, Loader::Countries);
    bindStringEdit(ui->fld_mail_postcode, &ret->fld_mail_postcode);

    radios(ui->fld_is_aboriginal, ret->fld_is_aboriginal);
    bindStringEdit(ui->fld_settlement_num, &ret->fld_settlement_num);
    combo(ui->fld_business_prov_1, ret->fld_business_prov_1, Loader::Provinces);
    date(ui->fld_became_date, ret->fld_became_date);
    date(ui->fld_cease_date, ret->fld_cease_date);
    radios(ui->fld_is_deemed, ret->fld_is_deemed);
    combo(ui->fld_other_icountry, ret->fld_other_icountry, Loader::Countries);
    radios(ui->fld_lang, ret->fld_lang);

    // The layout shows the province of residence disabled until the page is bound.
    ui->fld_trust_iprov->setEnabled(true);
}
