#include "ShellPrompts.h"

#include "ShellTexts.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

ShellPrompts s_defaultPrompts;
ShellPrompts *s_prompts = nullptr;

} // namespace

ShellPrompts::~ShellPrompts() = default;

void ShellPrompts::information(QWidget *parent, QString const &text)
{
    QMessageBox::information(parent, ShellTexts::productTitle(), text, QMessageBox::Ok);
}

void ShellPrompts::warning(QWidget *parent, QString const &text)
{
    QMessageBox::warning(parent, ShellTexts::productTitle(), text, QMessageBox::Ok);
}

bool ShellPrompts::question(QWidget *parent, QString const &text)
{
    return QMessageBox::question(parent, ShellTexts::productTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::NoButton) == QMessageBox::Yes;
}

ShellPrompts::SaveChoice ShellPrompts::askSaveChanges(QWidget *parent, QString const &text)
{
    QMessageBox box(QMessageBox::Question, ShellTexts::productTitle(), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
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
    return dialog ? dialog->exec() : QDialog::Rejected;
}

ShellPrompts &shellPrompts()
{
    return s_prompts ? *s_prompts : s_defaultPrompts;
}

void setShellPrompts(ShellPrompts *prompts)
{
    s_prompts = prompts;
}
