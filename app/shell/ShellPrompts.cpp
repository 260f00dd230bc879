/*
 * Gives the shell's windows their boxes and file choosers. Callers go through shellPrompts(),
 * which hands out the installed object or else the static default, whose methods forward to the
 * message box helpers or Qt's ready-made dialogs. The two boxes that need their own default and
 * Escape buttons are built by hand.
 */
#include "ShellPrompts.h"

#include "MessageBoxes.h"

#include "services/PrintServiceClient.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

ShellPrompts s_defaultPrompts;
ShellPrompts *s_prompts = nullptr;

} // namespace

ShellPrompts::~ShellPrompts() = default;

void ShellPrompts::information(QWidget *parent, QString const &text)
{
    gMsgInformation(text, parent);
}

void ShellPrompts::informationTitled(QWidget *parent, QString const &title, QString const &text)
{
    gMsgPlainBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
}

void ShellPrompts::warning(QWidget *parent, QString const &text)
{
    gMsgPlainBox(QMessageBox::Warning, ProductTitle(), text, QMessageBox::Ok, parent);
}

bool ShellPrompts::question(QWidget *parent, QString const &text)
{
    return gMsgQuestion(text, parent) == QMessageBox::Yes;
}

bool ShellPrompts::questionNoByDefault(QWidget *parent, QString const &text)
{
    QMessageBox box(QMessageBox::Question, ProductTitle(), text, QMessageBox::Yes | QMessageBox::No, parent);
    // Without this Qt would guess whether the text is rich text and could read a name with angle
    // brackets as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    // Escape and closing the box answer No as well, so only a Yes that was chosen returns true.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool ShellPrompts::inputText(QWidget *parent, QString const &label, QString &value)
{
    bool ok = false;
    QString const text = QInputDialog::getText(parent, ProductTitle(), label, QLineEdit::Normal, value, &ok);
    // On cancel getText returns an empty text, which must not replace the caller's value.
    if (ok)
        value = text;
    return ok;
}

int ShellPrompts::chooseItem(QWidget *parent, QString const &title, QString const &label, QStringList const &items)
{
    if (items.isEmpty())
        return -1;
    bool ok = false;
    // The false makes the list read-only, so the chosen text is one of the items and indexOf finds
    // it; of two equal texts it gives the first.
    QString const chosen = QInputDialog::getItem(parent, title, label, items, 0, false, &ok);
    return ok ? items.indexOf(chosen) : -1;
}

bool ShellPrompts::openDocument(QWidget *, QString const &path)
{
    return CPrintServiceClient::openPdf(path);
}

ShellPrompts::SaveChoice ShellPrompts::askSaveChanges(QWidget *parent, QString const &text)
{
    QMessageBox box(QMessageBox::Question, ProductTitle(), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    // Escape and closing the box end here too, so neither counts as leave to discard the changes.
    default:
        return SaveChoice::Cancel;
    }
}

QString ShellPrompts::openFileName(QWidget *parent, QString const &caption, QString const &folder,
                                   QString const &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString ShellPrompts::saveFileName(QWidget *parent, QString const &caption, QString const &suggested,
                                   QString const &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

QString ShellPrompts::folderName(QWidget *parent, QString const &caption, QString const &folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

int ShellPrompts::exec(QDialog *dialog)
{
    // The dialog stays the caller's to delete; a null one counts as cancelled.
    return dialog ? dialog->exec() : QDialog::Rejected;
}

ShellPrompts &shellPrompts()
{
    return s_prompts ? *s_prompts : s_defaultPrompts;
}

void setShellPrompts(ShellPrompts *prompts)
{
    // Only the pointer is kept, so the object must live until other prompts or null are installed.
    s_prompts = prompts;
}
