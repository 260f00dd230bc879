#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>

class CT2AppConfig;
class CT2Secrets;

namespace Ui {
class DlgPreferences;
}

// The program's settings: the keys of gr_path.ini, the passwords and tokens (kept in the
// desktop keyring through CT2Secrets, never in the file) and the rows of the store's settings.
class DlgPreferences : public QDialog
{
    Q_OBJECT

public:
    // Shows the settings as they are; the store rows are name/value pairs.
    DlgPreferences(CT2AppConfig const &config, QMap<QString, QString> const &storeSettings,
                   QWidget *parent = nullptr);
    ~DlgPreferences() override;

    // Writes the dialog's values into the configuration (the caller saves the file).
    void applyTo(CT2AppConfig &config) const;
    // Keeps every password or token the user typed; empty fields leave the stored ones alone.
    // Returns the labels of those the desktop keyring did not take: they are kept in memory only,
    // until the program exits.
    QStringList applyTo(CT2Secrets &secrets) const;
    // The store rows whose value the user changed.
    QMap<QString, QString> changedStoreSettings() const;

private slots:
    void on_btnBrowsePdfFolder_clicked();
    void on_btnBrowseDevPrintFilePath_clicked();

private:
    Ui::DlgPreferences *ui;
    QMap<QString, QString> m_storeSettings;
};
