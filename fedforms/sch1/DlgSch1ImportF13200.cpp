/*
 * Shows the import choices in widgets and copies them back into the public members on OK. The
 * constructor fills the boxes from the members, and the import itself is left to the caller.
 */
#include "sch1/DlgSch1ImportF13200.h"

#include "PagePrompts.h"

#include "ui_DlgSch1ImportF13200.h"

#include <QDir>

DlgSch1ImportF13200::DlgSch1ImportF13200(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_DlgSch1ImportF13200)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Import extra shares/trading"));
    // In a Qt mask 0 is an optional digit and 9 a required one, so the column number has one or
    // two digits.
    ui->edtNumShares->setInputMask(QStringLiteral("09"));
    ui->edtNumShares->setText(m_numSharesColumn);
    ui->edtNameShares->setText(m_nameColumn);
    ui->edtDisposition->setText(m_dispositionColumn);
    ui->edtCostbase->setText(m_costbaseColumn);
    ui->edtExpense->setText(m_expensesColumn);
    ui->rdoAppend->setChecked(true);
    connect(ui->btnBrowse, &QPushButton::clicked, this, &DlgSch1ImportF13200::browseToGetFilename);
}

DlgSch1ImportF13200::~DlgSch1ImportF13200()
{
    delete ui;
}

void DlgSch1ImportF13200::browseToGetFilename()
{
    // Cancelling gives an empty path, which also clears a path chosen earlier.
    const QString path = pagePrompts().openFileName(this, tr("Select .csv file"), QStringLiteral("/"),
                                                    QStringLiteral(".csv files (*.csv);;All files (*.*)"),
                                                    QFileDialog::DontResolveSymlinks | QFileDialog::ReadOnly);
    ui->edtCSVFileInput->setText(path.isEmpty() ? QString() : QDir::toNativeSeparators(path));
}

// setupUi connects this slot to buttonBox by its name, so renaming it would cut the link without a
// compile error.
void DlgSch1ImportF13200::on_buttonBox_accepted()
{
    m_importFile = ui->edtCSVFileInput->text();
    m_numSharesColumn = ui->edtNumShares->text();
    m_nameColumn = ui->edtNameShares->text();
    m_dispositionColumn = ui->edtDisposition->text();
    m_costbaseColumn = ui->edtCostbase->text();
    m_expensesColumn = ui->edtExpense->text();
    m_append = ui->rdoAppend->isChecked();
}
