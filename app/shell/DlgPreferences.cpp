/*
 * Loads the configuration and the store rows into widgets when built, and gives them back only
 * when the caller asks, through the two applyTo overloads and changedStoreSettings. The store rows
 * it was given are kept as a copy, against which changes are judged. Secrets go one way: their
 * fields are not filled from what is stored, and typed ones go to CT2Secrets instead of the
 * configuration.
 */
#include "DlgPreferences.h"

#include "ShellPrompts.h"
#include "ui_DlgPreferences.h"

#include "config/CT2AppConfig.h"
#include "secrets/CT2Secrets.h"

#include <QDir>
#include <QTableWidgetItem>

DlgPreferences::DlgPreferences(CT2AppConfig const &config, QMap<QString, QString> const &storeSettings,
                               QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DlgPreferences)
    , m_storeSettings(storeSettings)
{
    ui->setupUi(this);

    ui->edtEFileTransmitterNo->setText(config.m_eFileTransmitterNo.m_str);
    ui->edtEFilePreparerNo->setText(config.m_eFilePreparerNo.m_str);
    ui->edtRepID->setText(config.m_repID.m_str);
    ui->chkUseTestHost->setChecked(config.m_useTestHost);
    ui->edtCRAHostProd->setText(config.m_craHostProd.m_str);
    ui->edtCRAHostTest->setText(config.m_craHostTest.m_str);
    ui->chkEnableFilingReport->setChecked(config.m_enableFilingReport);
    ui->edtPrintServiceURL->setText(config.m_printServiceURL.m_str);
    ui->edtSignaraURL->setText(config.m_signaraURL.m_str);
    ui->edtWexrowURL->setText(config.m_wexrowURL.m_str);
    ui->edtNaicsHost->setText(config.m_naicsHost.m_str);
    // The range comes before the value, because a spin box clamps a value to the range it has at
    // that moment.
    ui->spinUIFontSize->setRange(CT2AppConfig::MinFontSize, CT2AppConfig::MaxFontSize);
    ui->spinUIFontSize->setValue(config.m_uiFontSize);
    ui->edtPdfFolder->setText(config.m_pdfFolder.m_str);
    ui->edtPdfFolder->setPlaceholderText(config.m_pdfFolderPath);
    ui->chkDevMode->setChecked(config.m_devMode);
    ui->edtDevPrintFilePath->setText(config.m_devPrintFilePath.m_str);

    ui->tblStore->setRowCount(storeSettings.size());
    int row = 0;
    for (auto it = storeSettings.cbegin(); it != storeSettings.cend(); ++it, ++row) {
        auto *name = new QTableWidgetItem(it.key());
        // The name can be selected but not edited: changedStoreSettings reads it back as the key
        // to the old value.
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        ui->tblStore->setItem(row, 0, name);
        ui->tblStore->setItem(row, 1, new QTableWidgetItem(it.value()));
    }
    ui->tblStore->resizeColumnToContents(0);
}

DlgPreferences::~DlgPreferences()
{
    delete ui;
}

void DlgPreferences::applyTo(CT2AppConfig &config) const
{
    config.m_eFileTransmitterNo = CString(ui->edtEFileTransmitterNo->text().trimmed());
    config.m_eFilePreparerNo = CString(ui->edtEFilePreparerNo->text().trimmed());
    config.m_repID = CString(ui->edtRepID->text().trimmed());
    config.m_useTestHost = ui->chkUseTestHost->isChecked();
    config.m_craHostProd = CString(ui->edtCRAHostProd->text().trimmed());
    config.m_craHostTest = CString(ui->edtCRAHostTest->text().trimmed());
    config.m_enableFilingReport = ui->chkEnableFilingReport->isChecked();
    config.m_printServiceURL = CString(ui->edtPrintServiceURL->text().trimmed());
    config.m_signaraURL = CString(ui->edtSignaraURL->text().trimmed());
    config.m_wexrowURL = CString(ui->edtWexrowURL->text().trimmed());
    config.m_naicsHost = CString(ui->edtNaicsHost->text().trimmed());
    // The size goes in as text, and the number is worked out from it by afterReadConfigFile, so
    // that call must stay after the assignments.
    config.m_uiFontSizeText = CString(QString::number(ui->spinUIFontSize->value()));
    config.m_pdfFolder = CString(ui->edtPdfFolder->text().trimmed());
    config.m_devMode = ui->chkDevMode->isChecked();
    config.m_devPrintFilePath = CString(ui->edtDevPrintFilePath->text().trimmed());
    // The values worked out from the text (font size, PDF folder).
    config.afterReadConfigFile();
}

QStringList DlgPreferences::applyTo(CT2Secrets &secrets) const
{
    QStringList notKept;
    struct Entry {
        QLineEdit *edit;
        CT2Secrets::Id id;
    };
    // A secret is passed on untrimmed, unlike the configuration's texts, so a space typed at
    // either end becomes part of it. When setSecret returns false, the label of that entry goes on
    // the list.
    for (Entry const &entry : {Entry{ui->edtEFilerPassword, CT2Secrets::EFilerPassword},
                               Entry{ui->edtPreparerPassword, CT2Secrets::PreparerPassword},
                               Entry{ui->edtPrintServiceToken, CT2Secrets::PrintServiceToken},
                               Entry{ui->edtSignaraToken, CT2Secrets::SignaraToken},
                               Entry{ui->edtWexrowToken, CT2Secrets::WexrowToken}}) {
        if (!entry.edit->text().isEmpty() && !secrets.setSecret(entry.id, entry.edit->text()))
            notKept << CT2Secrets::labelOf(entry.id);
    }
    return notKept;
}

// Compares each row with the copy taken at construction. A row edited and then put back compares
// equal and is left out; a row that was cleared is returned with an empty value.
QMap<QString, QString> DlgPreferences::changedStoreSettings() const
{
    QMap<QString, QString> changed;
    for (int row = 0; row < ui->tblStore->rowCount(); ++row) {
        QString const name = ui->tblStore->item(row, 0)->text();
        // A cell may have no item, which is read as an empty text.
        QString const value = ui->tblStore->item(row, 1) ? ui->tblStore->item(row, 1)->text() : QString();
        if (m_storeSettings.value(name) != value)
            changed.insert(name, value);
    }
    return changed;
}

void DlgPreferences::on_btnBrowsePdfFolder_clicked()
{
    // An empty answer leaves the folder in the field as it was.
    QString const folder = shellPrompts().folderName(this, tr("Folder of Printed Returns"), ui->edtPdfFolder->text());
    if (!folder.isEmpty())
        ui->edtPdfFolder->setText(QDir::toNativeSeparators(folder));
}

void DlgPreferences::on_btnBrowseDevPrintFilePath_clicked()
{
    QString const folder =
        shellPrompts().folderName(this, tr("Folder of the Print Files"), ui->edtDevPrintFilePath->text());
    if (!folder.isEmpty())
        ui->edtDevPrintFilePath->setText(QDir::toNativeSeparators(folder));
}
