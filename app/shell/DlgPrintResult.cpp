/*
 * Ends with the user's choice as the result code. The signature and delivery buttons only close
 * the dialog, and the caller carries out the request; opening the PDF is done here, before
 * closing.
 */
#include "DlgPrintResult.h"

#include "ShellPrompts.h"
#include "ui_DlgPrintResult.h"

#include <QDir>

DlgPrintResult::DlgPrintResult(QString const &pdfPath, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DlgPrintResult)
    , m_pdfPath(pdfPath)
{
    ui->setupUi(this);
    ui->lblPdfPath->setText(QDir::toNativeSeparators(pdfPath));
}

DlgPrintResult::~DlgPrintResult()
{
    delete ui;
}

QString DlgPrintResult::pdfPath() const
{
    return m_pdfPath;
}

void DlgPrintResult::setEDeliveryAvailable(bool available)
{
    ui->btnEDelivery->setEnabled(available);
}

void DlgPrintResult::on_btnOpenPdf_clicked()
{
    if (shellPrompts().openDocument(this, m_pdfPath)) {
        done(OpenPdf);
        return;
    }
    shellPrompts().information(this, tr("No viewer opened %1.").arg(QDir::toNativeSeparators(m_pdfPath)));
}

void DlgPrintResult::on_btnESignature_clicked()
{
    done(RequestESignature);
}

void DlgPrintResult::on_btnEDelivery_clicked()
{
    done(RequestEDelivery);
}

void DlgPrintResult::on_btnClose_clicked()
{
    // Close is 0, the same value as QDialog::Rejected, so leaving with Escape reads as Close too.
    done(Close);
}
