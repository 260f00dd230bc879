#pragma once

#include "formkit_global.h"

#include <QDialog>

class Ui_T2YesNoContinueDlg;

// A warning to confirm with OK or Cancel; Cancel is the default, so Enter answers no.
class FORMKIT_EXPORT CT2YesNoContinueDlg : public QDialog
{
    Q_OBJECT

public:
    CT2YesNoContinueDlg(const QString &title, QWidget *parent);
    ~CT2YesNoContinueDlg() override;

    // Line 2 or 3 selects that message line, any other value the first; plain text. Returns true.
    bool setMsg(int line, const QString &text);

    // A dialog titled "Tavrel 2025" whose first line reads "Tavrel 2025 warning message:";
    // true when confirmed with OK.
    static bool warnYesNoMsg(const QString &msg);
    static bool warnYesNoMsg(const QString &msg1, const QString &msg2);

private:
    Ui_T2YesNoContinueDlg *ui;
};
