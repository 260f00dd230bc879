#pragma once

#include "formkit_global.h"

#include <QFileDialog>
#include <QString>

class QDialog;
class QWidget;

// Every message box, question, file chooser and modal dialog that a form page (or a dialog a page
// opens) shows goes through one PagePrompts object, so that a page can be driven without a person:
// tests install a scripted implementation with setPagePrompts. The default implementation shows
// Qt's standard boxes under the title it is given, with the text as plain text.
class FORMKIT_EXPORT PagePrompts
{
public:
    virtual ~PagePrompts();

    // An information box with one OK button.
    virtual void information(QWidget *parent, QString const &title, QString const &text);
    // A warning box with one OK button.
    virtual void warning(QWidget *parent, QString const &title, QString const &text);
    // A question with Yes and No and no default button; true for Yes (Escape or closing the box
    // answers No).
    virtual bool question(QWidget *parent, QString const &title, QString const &text);
    // The file chooser for a file to read; an empty result means the user cancelled.
    virtual QString openFileName(QWidget *parent, QString const &caption, QString const &folder,
                                 QString const &filter, QFileDialog::Options options);
    // Runs a dialog of a page modally and returns its result code.
    virtual int exec(QDialog *dialog);
};

// The prompts in force; never null.
FORMKIT_EXPORT PagePrompts &pagePrompts();
// Installs other prompts (not owned); null restores the default ones.
FORMKIT_EXPORT void setPagePrompts(PagePrompts *prompts);
