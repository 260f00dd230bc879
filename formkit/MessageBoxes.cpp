/*
 * Builds modal message boxes in one shared function, to which the information and question boxes
 * hand their icon, title and buttons.
 */
#include "MessageBoxes.h"

#include <QMessageBox>

QString ProductTitle()
{
    return QStringLiteral("Tavrel 2025");
}

int gMsgPlainBox(QMessageBox::Icon icon, QString const &title, QString const &text,
                 QMessageBox::StandardButtons buttons, QWidget *parent)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Left to itself, QMessageBox guesses the format and renders text that looks like HTML.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::NoButton);
    return box.exec();
}

int gMsgInformation(const QString &text, QWidget *parent)
{
    return gMsgPlainBox(QMessageBox::Information, ProductTitle(), text, QMessageBox::Ok, parent);
}

int gMsgQuestion(const QString &text, QWidget *parent)
{
    return gMsgPlainBox(QMessageBox::Question, ProductTitle(), text, QMessageBox::Yes | QMessageBox::No, parent);
}
