#include "DlgAddForm.h"

#include "CString.h"
#include "CodeTables.h"
#include "ui_DlgAddForm.h"

#include <QPushButton>
#include <utility>

namespace {
// Forms a T3 trust return may hold (bit 0 of the return-kind mask).
constexpr unsigned char kTrustReturnMask = 1;

// Whether a return of the kind may hold the form: the T3 return any of its list, the other kinds
// forms T2000 and T183 only.
bool kindHoldsForm(int returnKind, int formId)
{
    return returnKind == FORM_T3RET || formId == FORM_T2000 || formId == FORM_T183TRUST;
}
} // namespace

DlgAddForm::DlgAddForm(int returnKind, std::list<unsigned int> const &provinces, CanMake canMake, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DlgAddForm)
    , m_returnKind(returnKind)
    , m_provinces(provinces)
    , m_canMake(std::move(canMake))
{
    ui->setupUi(this);
    reload(QString());
}

DlgAddForm::~DlgAddForm()
{
    delete ui;
}

int DlgAddForm::selectedFormId() const
{
    return ui->cmbForms->GetCurSelData();
}

bool DlgAddForm::selectFormId(int formId)
{
    if (formId <= 0)
        return false;
    return ui->cmbForms->SetCurSelData(formId);
}

void DlgAddForm::setFilter(QString const &text)
{
    ui->edtFilter->setText(text);
}

QList<int> DlgAddForm::offeredFormIds() const
{
    QList<int> ids;
    for (int i = 1; i < ui->cmbForms->GetCount(); ++i)
        ids << ui->cmbForms->GetItemData(i);
    return ids;
}

void DlgAddForm::on_edtFilter_textChanged(QString const &text)
{
    reload(text.trimmed());
}

void DlgAddForm::on_cmbForms_currentIndexChanged(int)
{
    updateOkButton();
}

void DlgAddForm::reload(QString const &filter)
{
    int const previous = ui->cmbForms->GetCurSelData();
    {
        QSignalBlocker block(ui->cmbForms);
        ui->cmbForms->clear();
        ui->cmbForms->LoadTaxForms(kTrustReturnMask, m_provinces, CString(filter));
        // A form the return cannot make or hold is not offered, rather than refused once chosen.
        for (int i = ui->cmbForms->GetCount() - 1; i >= 1; --i) {
            int const formId = ui->cmbForms->GetItemData(i);
            if (!kindHoldsForm(m_returnKind, formId) || (m_canMake && !m_canMake(formId)))
                ui->cmbForms->removeItem(i);
        }
        // Keep the form chosen before the filter changed when it is still offered; with exactly
        // one match, choose it.
        if (previous <= 0 || !ui->cmbForms->SetCurSelData(previous)) {
            if (ui->cmbForms->GetCount() == 2)
                ui->cmbForms->SetCurSel(1);
            else
                ui->cmbForms->SetCurSel(0);
        }
    }
    updateOkButton();
}

void DlgAddForm::updateOkButton()
{
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(selectedFormId() > 0);
}
