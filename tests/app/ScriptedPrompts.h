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
    int noByDefaultQuestions = 0;  // of the questions, those whose default answer is No
    QStringList inputAnswers;  // typed into text prompts, in order; none left: the prompt is cancelled
    QStringList inputsShown;   // the value each text prompt was shown with
    QStringList documentsOpened;
    bool documentOpens = true;

    QStringList titles;  // the titles of the information boxes that have one of their own
    QList<QStringList> choicesShown;  // the items of each list prompt
    QList<int> choiceAnswers;  // the index chosen at each list prompt; none left: cancelled

    void information(QWidget *, QString const &text) override { shown << text; }
    void informationTitled(QWidget *, QString const &title, QString const &text) override
    {
        titles << title;
        shown << text;
    }
    int chooseItem(QWidget *, QString const &, QString const &, QStringList const &items) override
    {
        choicesShown << items;
        return choiceAnswers.isEmpty() ? -1 : choiceAnswers.takeFirst();
    }
    void warning(QWidget *, QString const &text) override { shown << text; }
    bool question(QWidget *, QString const &text) override
    {
        shown << text;
        return questionAnswers.isEmpty() ? questionAnswer : questionAnswers.takeFirst();
    }
    bool questionNoByDefault(QWidget *parent, QString const &text) override
    {
        ++noByDefaultQuestions;
        return question(parent, text);
    }
    bool inputText(QWidget *, QString const &label, QString &value) override
    {
        shown << label;
        inputsShown << value;
        if (inputAnswers.isEmpty())
            return false;
        value = inputAnswers.takeFirst();
        return true;
    }
    bool openDocument(QWidget *, QString const &path) override
    {
        documentsOpened << path;
        return documentOpens;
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
