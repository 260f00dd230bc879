#pragma once

#include "formkit_global.h"

#include <QDialog>

class Ui_DlgMsgWithLink;

// A message of two lines and a link, closed with its one Close button.
class FORMKIT_EXPORT DlgMsgWithLink : public QDialog
{
    Q_OBJECT

public:
    DlgMsgWithLink(const QString &title, QWidget *parent);
    ~DlgMsgWithLink() override;

    // Plain text.
    void setMsg1(const QString &text);
    void setMsg2(const QString &text);
    // The link shows the address itself, or `text`.
    void setLink(const QString &url);
    void setLink2(const QString &url, const QString &text);

private:
    Ui_DlgMsgWithLink *ui;
};
