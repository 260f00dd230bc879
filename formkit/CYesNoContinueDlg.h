#pragma once

#include "BaseDialog.h"
#include "formkit_global.h"

class Ui_YesNoContinueDlg;

// A confirmation with up to four message lines, OK (the default: Enter confirms) and Cancel.
class FORMKIT_EXPORT CYesNoContinueDlg : public BaseDialog
{
    Q_OBJECT

public:
    CYesNoContinueDlg(const QString &title, QWidget *parent);
    ~CYesNoContinueDlg() override;

    // Line 2, 3 or 4 selects that message line, any other value the first. With asLink the text
    // is shown as a link to itself; otherwise as plain text. Returns true.
    bool setMsg(int line, const QString &text, bool asLink = false);
    // The same line choice; the line shows `text` linked to `url`. Returns true.
    bool setLinkMsg(int line, const QString &text, const QString &url);

    // Each runs a dialog titled `title` and returns true when it was confirmed with OK.
    // The first line shows "<title>:" and the second the message.
    static bool warnYesNoMsg(QWidget *parent, const QString &title, const QString &msg);
    static bool warnYesNoMsg(QWidget *parent, const QString &title, const QString &msg1, const QString &msg2);
    static bool warnYesNoMsg(QWidget *parent, const QString &title, const QString &msg1, const QString &msg2,
                             const QString &msg3);

private:
    QLabel *messageLabel(int line) const;

    Ui_YesNoContinueDlg *ui;
};
