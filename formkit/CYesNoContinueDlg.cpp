/*
 * Runs a modal confirmation and reports whether OK ended it. Each static warnYesNoMsg builds the
 * dialog on the stack, fills its lines through setMsg and calls exec(). Both setters pick their
 * label through messageLabel, so they share one line numbering.
 */
#include "CYesNoContinueDlg.h"

#include "ui_YesNoContinueDlg.h"

#include <QPushButton>

CYesNoContinueDlg::CYesNoContinueDlg(const QString &title, QWidget *parent)
    : BaseDialog(title, parent)
    , ui(new Ui_YesNoContinueDlg)
{
    ui->setupUi(this);
    afterCreateUI();
    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    QPushButton *cancel = ui->buttonBox->button(QDialogButtonBox::Cancel);
    // With auto-default off, focusing Cancel does not make it the default, so Enter still
    // confirms.
    ok->setAutoDefault(false);
    ok->setDefault(true);
    cancel->setAutoDefault(false);
    cancel->setDefault(false);
    resize(720, 420);
}

CYesNoContinueDlg::~CYesNoContinueDlg()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

QLabel *CYesNoContinueDlg::messageLabel(int line) const
{
    switch (line) {
    case 2:
        return ui->lblMsg2;
    case 3:
        return ui->lblMsg3;
    case 4:
        return ui->lblMsg4;
    default:
        return ui->lblMsg1;
    }
}

bool CYesNoContinueDlg::setMsg(int line, const QString &text, bool asLink)
{
    if (asLink)
        setLabelHyperlink(messageLabel(line), text, text);
    else
        setLabelPlainMessage(messageLabel(line), text);
    return true;
}

bool CYesNoContinueDlg::setLinkMsg(int line, const QString &text, const QString &url)
{
    // The link target comes before the shown text; setMsg with asLink passes one text for both.
    setLabelHyperlink(messageLabel(line), url, text);
    return true;
}

bool CYesNoContinueDlg::warnYesNoMsg(QWidget *parent, const QString &title, const QString &msg)
{
    CYesNoContinueDlg dlg(title, parent);
    dlg.setMsg(1, QStringLiteral("%1:").arg(title));
    dlg.setMsg(2, msg);
    // Esc or the window's close button rejects the dialog, so both count as no.
    return dlg.exec() == QDialog::Accepted;
}

bool CYesNoContinueDlg::warnYesNoMsg(QWidget *parent, const QString &title, const QString &msg1,
                                     const QString &msg2)
{
    CYesNoContinueDlg dlg(title, parent);
    dlg.setMsg(1, msg1);
    dlg.setMsg(2, msg2);
    return dlg.exec() == QDialog::Accepted;
}

bool CYesNoContinueDlg::warnYesNoMsg(QWidget *parent, const QString &title, const QString &msg1,
                                     const QString &msg2, const QString &msg3)
{
    CYesNoContinueDlg dlg(title, parent);
    dlg.setMsg(1, msg1);
    dlg.setMsg(2, msg2);
    dlg.setMsg(3, msg3);
    return dlg.exec() == QDialog::Accepted;
}
