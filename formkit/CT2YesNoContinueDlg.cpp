/*
 * Asks for confirmation in a modal dialog: each static warnYesNoMsg call ends in a dialog built on
 * the stack, filled through setMsg and run with exec(), whose result becomes the bool.
 */
#include "CT2YesNoContinueDlg.h"

#include "BaseDialog.h"
#include "MessageBoxes.h"
#include "ui_T2YesNoContinueDlg.h"

#include <QPushButton>

CT2YesNoContinueDlg::CT2YesNoContinueDlg(const QString &title, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_T2YesNoContinueDlg)
{
    ui->setupUi(this);
    setWindowTitle(title);
    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    QPushButton *cancel = ui->buttonBox->button(QDialogButtonBox::Cancel);
    // An auto-default button becomes the default once it has the focus; with that off for both,
    // Enter answers Cancel even while OK is focused.
    ok->setAutoDefault(false);
    ok->setDefault(false);
    cancel->setAutoDefault(false);
    cancel->setDefault(true);
}

CT2YesNoContinueDlg::~CT2YesNoContinueDlg()
{
    delete ui;
}

bool CT2YesNoContinueDlg::setMsg(int line, const QString &text)
{
    QLabel *label = line == 2 ? ui->lblMsg2 : line == 3 ? ui->lblMsg3 : ui->lblMsg1;
    setLabelPlainMessage(label, text);
    return true;
}

bool CT2YesNoContinueDlg::warnYesNoMsg(const QString &msg)
{
    return warnYesNoMsg(tr("%1 warning message:").arg(ProductTitle()), msg);
}

bool CT2YesNoContinueDlg::warnYesNoMsg(const QString &msg1, const QString &msg2)
{
    CT2YesNoContinueDlg dlg(ProductTitle(), nullptr);
    dlg.setMsg(1, msg1);
    dlg.setMsg(2, msg2);
    return dlg.exec() == QDialog::Accepted;
}
