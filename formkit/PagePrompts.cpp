#include "PagePrompts.h"

#include <QDialog>
#include <QMessageBox>

namespace {

PagePrompts s_defaultPrompts;
PagePrompts *s_prompts = nullptr;

int showBox(QWidget *parent, QMessageBox::Icon icon, QString const &title, QString const &text,
            QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::NoButton);
    return box.exec();
}

} // namespace

PagePrompts::~PagePrompts() = default;

void PagePrompts::information(QWidget *parent, QString const &title, QString const &text)
{
    showBox(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

void PagePrompts::warning(QWidget *parent, QString const &title, QString const &text)
{
    showBox(parent, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

bool PagePrompts::question(QWidget *parent, QString const &title, QString const &text)
{
    return showBox(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No)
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
