#pragma once

// The shell's prompts answered from a script, for the tests that drive the windows.

#include "shell/ShellPrompts.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

// Answers every prompt of the shell from a script and records what was shown.
class ScriptedPrompts : public ShellPrompts
{
public:
    QStringList shown;  // every information, warning and question text, in order
    bool questionAnswer = true;
    QList<bool> questionAnswers;  // taken first, in order; then questionAnswer
    QList<SaveChoice> saveAnswers;
    QStringList fileAnswers;  // open and save file choosers, in order
    std::function<int(QDialog *)> onExec;
    int saveQuestions = 0;

    void information(QWidget *, QString const &text) override { shown << text; }
    void warning(QWidget *, QString const &text) override { shown << text; }
    bool question(QWidget *, QString const &text) override
    {
        shown << text;
        return questionAnswers.isEmpty() ? questionAnswer : questionAnswers.takeFirst();
    }
    SaveChoice askSaveChanges(QWidget *, QString const &text) override
    {
        shown << text;
        ++saveQuestions;
        return saveAnswers.isEmpty() ? SaveChoice::Cancel : saveAnswers.takeFirst();
    }
    QString openFileName(QWidget *, QString const &, QString const &, QString const &) override
    {
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QString saveFileName(QWidget *, QString const &, QString const &, QString const &) override
    {
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QString folderName(QWidget *, QString const &, QString const &) override { return QString(); }
    int exec(QDialog *dialog) override { return onExec ? onExec(dialog) : QDialog::Rejected; }
};
