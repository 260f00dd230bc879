#pragma once

#include "formkit_global.h"

#include <QMessageBox>
#include <QString>

class QWidget;

// The title of the program's message boxes and dialogs: the product name and tax year.
FORMKIT_EXPORT QString ProductTitle();

// A modal message box with the text as plain text and no default button; returns the button
// pressed (QMessageBox::StandardButton). The boxes below and the pages' prompts are built on it.
FORMKIT_EXPORT int gMsgPlainBox(QMessageBox::Icon icon, QString const &title, QString const &text,
                                QMessageBox::StandardButtons buttons, QWidget *parent);

// The message boxes of the program, titled ProductTitle(). The text is shown as plain text (a
// reply of a web service shown here cannot carry markup or a live link).
// An information box with OK; returns the button pressed (QMessageBox::StandardButton).
FORMKIT_EXPORT int gMsgInformation(const QString &text, QWidget *parent);
// A question with Yes and No and no default button; returns QMessageBox::Yes or QMessageBox::No.
FORMKIT_EXPORT int gMsgQuestion(const QString &text, QWidget *parent);
