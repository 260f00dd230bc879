/*
 * Routes the dialogs of form pages through one replaceable object. pagePrompts() returns the
 * object given to setPagePrompts, or a built-in default while none is installed; the default
 * methods forward to gMsgPlainBox, QFileDialog and QDialog::exec.
 */
#include "PagePrompts.h"

#include "MessageBoxes.h"

#include <QDialog>

namespace {

PagePrompts s_defaultPrompts;
// Not owned, so an installed object has to be replaced, or reset with null, before it is
// destroyed.
PagePrompts *s_prompts = nullptr;

} // namespace

PagePrompts::~PagePrompts() = default;

void PagePrompts::information(QWidget *parent, QString const &title, QString const &text)
{
    gMsgPlainBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
}

void PagePrompts::warning(QWidget *parent, QString const &title, QString const &text)
{
    gMsgPlainBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
}

bool PagePrompts::question(QWidget *parent, QString const &title, QString const &text)
{
    // Compares with Yes alone, so that every other result counts as No.
    return gMsgPlainBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent)
           == QMessageBox::Yes;
}

QString PagePrompts::openFileName(QWidget *parent, QString const &caption, QString const &folder,
                                  QString const &filter, QFileDialog::Options options)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter, nullptr, options);
}

int PagePrompts::exec(QDialog *dialog)
{
    return dialog->exec();
}

PagePrompts &pagePrompts()
{
    return s_prompts ? *s_prompts : s_defaultPrompts;
}

void setPagePrompts(PagePrompts *prompts)
{
    s_prompts = prompts;
}
