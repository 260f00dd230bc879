#pragma once

#include "formkit_global.h"

#include <QDialog>
#include <QString>

class QLabel;

// The base of the program's dialogs: after its layout is built a dialog calls afterCreateUI,
// which applies the stored title and gives the dialog's widgets a common size.
class FORMKIT_EXPORT BaseDialog : public QDialog
{
    Q_OBJECT

public:
    // The title is kept, not yet applied.
    BaseDialog(const QString &title, QWidget *parent);

    // Sets the stored title as window title when it is not empty, then after_create_ui_helper.
    virtual void afterCreateUI();

    QString getTitle() const { return m_title; }

protected:
    QString m_title;
};

// Walks the dialog's widgets breadth first: every leaf push button gets a fixed height of 32 and
// a fixed horizontal size policy (its vertical policy takes the former horizontal one), every leaf
// label or list widget a 14-point font. The about-box labels ("aboutTitleLabel" and its siblings)
// are neither styled nor searched. A null dialog does nothing.
FORMKIT_EXPORT void after_create_ui_helper(BaseDialog *dialog);

// Message labels of the dialogs. A plain message is shown as plain text and opens nothing; a
// link shows `text` linked to `url` (both escaped) and opens in the desktop's browser.
FORMKIT_EXPORT void setLabelPlainMessage(QLabel *label, const QString &text);
FORMKIT_EXPORT void setLabelHyperlink(QLabel *label, const QString &url, const QString &text);
