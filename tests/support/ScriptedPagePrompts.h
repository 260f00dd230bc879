#pragma once

// The prompts of the form pages answered from a script, for the tests that drive a page. Header
// only; install it for the life of a test:
//
//     ScriptedPagePrompts prompts;   // installed until it goes out of scope

#include "PagePrompts.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class ScriptedPagePrompts : public PagePrompts
{
public:
    ScriptedPagePrompts() { setPagePrompts(this); }
    ~ScriptedPagePrompts() override { setPagePrompts(nullptr); }

    // Every box and question shown, as "title: text", in order.
    QStringList shown;
    // Answers to the questions, taken in order; then questionAnswer.
    QList<bool> questionAnswers;
    bool questionAnswer = true;
    // Paths the file choosers return, in order; none left: the user cancelled.
    QStringList fileAnswers;
    // Runs in place of a dialog's modal loop; without it every dialog is cancelled.
    std::function<int(QDialog *)> onExec;
    int dialogsRun = 0;

    void information(QWidget *, QString const &title, QString const &text) override { shown << title + ": " + text; }
    void warning(QWidget *, QString const &title, QString const &text) override { shown << title + ": " + text; }
    bool question(QWidget *, QString const &title, QString const &text) override
    {
        shown << title + ": " + text;
        return questionAnswers.isEmpty() ? questionAnswer : questionAnswers.takeFirst();
    }
    QString openFileName(QWidget *, QString const &, QString const &, QString const &, QFileDialog::Options) override
    {
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    int exec(QDialog *dialog) override
    {
        ++dialogsRun;
        return onExec ? onExec(dialog) : QDialog::Rejected;
    }
};
