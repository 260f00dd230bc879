/*
 * Shows the texts given to its setters and hands them back through its getters; it sends nothing
 * itself. Form_Return runs one dialog twice, first to ask before sending, then with a new caption
 * and no Cancel to show the outcome.
 */
#include "DlgFiling.h"

#include "ui_DlgFiling.h"

#include <QPushButton>

DlgFiling::DlgFiling(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DlgFiling)
{
    ui->setupUi(this);
    setAcceptText(tr("Send"));
}

DlgFiling::~DlgFiling()
{
    delete ui;
}

void DlgFiling::setReturnName(QString const &name)
{
    ui->lblReturn->setText(name);
}

void DlgFiling::setDCN(QString const &dcn)
{
    // The trimmed number is kept apart from the label, so dcn() gives an empty text and not the
    // "(none)" shown.
    m_dcn = dcn.trimmed();
    ui->lblDCN->setText(m_dcn.isEmpty() ? tr("(none)") : m_dcn);
}

void DlgFiling::setResultSummary(QString const &text)
{
    ui->txtResult->setPlainText(text);
}

void DlgFiling::appendResultSummary(QString const &text)
{
    ui->txtResult->appendPlainText(text);
}

void DlgFiling::setStatusText(QString const &text)
{
    ui->lblStatus->setText(text);
}

void DlgFiling::setAcceptText(QString const &text)
{
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setText(text);
}

void DlgFiling::setCancelAllowed(bool allowed)
{
    if (QPushButton *cancel = ui->buttonBox->button(QDialogButtonBox::Cancel))
        cancel->setVisible(allowed);
}

QString DlgFiling::dcn() const
{
    return m_dcn;
}

QString DlgFiling::resultSummary() const
{
    return ui->txtResult->toPlainText();
}

QString DlgFiling::statusText() const
{
    return ui->lblStatus->text();
}
