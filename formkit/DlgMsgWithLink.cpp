/*
 * Fills a designed dialog with a title, two plain-text messages and a link; both link setters
 * write the same label, so the later call wins.
 */
#include "DlgMsgWithLink.h"

#include "BaseDialog.h"
#include "ui_DlgMsgWithLink.h"

DlgMsgWithLink::DlgMsgWithLink(const QString &title, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_DlgMsgWithLink)
{
    ui->setupUi(this);
    setWindowTitle(title);
}

DlgMsgWithLink::~DlgMsgWithLink()
{
    // The layout object is no child of the dialog, so Qt's parent ownership does not free it.
    delete ui;
}

void DlgMsgWithLink::setMsg1(const QString &text)
{
    setLabelPlainMessage(ui->lblMsg1, text);
}

void DlgMsgWithLink::setMsg2(const QString &text)
{
    setLabelPlainMessage(ui->lblMsg2, text);
}

void DlgMsgWithLink::setLink(const QString &url)
{
    setLabelHyperlink(ui->lblLink, url, url);
}

void DlgMsgWithLink::setLink2(const QString &url, const QString &text)
{
    setLabelHyperlink(ui->lblLink, url, text);
}
