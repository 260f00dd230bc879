/*
 * Fills in the version and licence labels when the dialog is built.
 */
#include "DlgAbout.h"

#include "ui_DlgAbout.h"

#include <QCoreApplication>

DlgAbout::DlgAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DlgAbout)
{
    ui->setupUi(this);
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = QStringLiteral("2025.1");
    ui->aboutVersionLabel->setText(tr("Version %1, tax year 2025").arg(version));
    // The label's own text is the pattern: its place marker takes the version of Qt in use at run
    // time.
    ui->aboutLicenseLabel->setText(ui->aboutLicenseLabel->text().arg(QString::fromLatin1(qVersion())));
}

DlgAbout::~DlgAbout()
{
    delete ui;
}

QString DlgAbout::versionText() const
{
    return ui->aboutVersionLabel->text();
}
