/*
 * Asks for a line of text in a modal dialog. Accepting the button box copies the line edit into
 * m_input, and getInput hands out that copy, so text typed before a cancel does not reach the
 * caller.
 */
#include "dlgGeneralInput.h"

#include "BaseDialog.h"
#include "ui_dlgGeneralInput.h"

dlgGeneralInput::dlgGeneralInput(const QString &title, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_dlgGeneralInput)
{
    ui->setupUi(this);
    setWindowTitle(title);
}

dlgGeneralInput::~dlgGeneralInput()
{
    delete ui;
}

void dlgGeneralInput::setMsg(int line, const QString &text)
{
    QLabel *label = nullptr;
    switch (line) {
    case 0:
        label = ui->lblTitle;
        break;
    case 1:
        label = ui->lbl1;
        break;
    case 2:
        label = ui->lbl2;
        break;
    case 3:
        label = ui->lbl3;
        break;
    default:
        return;
    }
    setLabelPlainMessage(label, text);
}

void dlgGeneralInput::setMsgLink(const QString &url)
{
    setLabelHyperlink(ui->lblLink, url, url);
}

// The setupUi generated by uic connects this slot by its name to an object called buttonBox, so
// renaming either one breaks the link without a compile error.
void dlgGeneralInput::on_buttonBox_accepted()
{
    m_input = ui->lineEdit->text();
}

void dlgGeneralInput::getInput(QString &out) const
{
    out = m_input;
}

bool dlgGeneralInput::runAndGetInput(QString &out)
{
    if (exec() != QDialog::Accepted)
        return false;
    getInput(out);
    return true;
}
