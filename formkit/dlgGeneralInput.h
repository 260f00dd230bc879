#pragma once

#include "formkit_global.h"

#include <QDialog>
#include <QString>

class Ui_dlgGeneralInput;

// Asks for one line of text, with a title line, three message lines and a link.
class FORMKIT_EXPORT dlgGeneralInput : public QDialog
{
    Q_OBJECT

public:
    dlgGeneralInput(const QString &title, QWidget *parent);
    ~dlgGeneralInput() override;

    // 0 the title line, 1 to 3 the message lines; any other value does nothing. Plain text.
    void setMsg(int line, const QString &text);
    void setMsgLink(const QString &url);
    void getInput(QString &out) const;
    // Runs the dialog; on OK copies the typed text into `out` and returns true, otherwise
    // returns false and leaves `out` as it was.
    bool runAndGetInput(QString &out);

private slots:
    void on_buttonBox_accepted();

private:
    Ui_dlgGeneralInput *ui;
    QString m_input;
};
