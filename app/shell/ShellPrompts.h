#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// Every question, message box, file chooser and modal dialog run of the desktop shell goes
// through one ShellPrompts object, so that the windows can be driven without a person: tests
// install a scripted implementation with setShellPrompts. The default implementation shows the
// real boxes, titled "Tavrel 2025".
class ShellPrompts
{
public:
    enum class SaveChoice { Save, Discard, Cancel };

    virtual ~ShellPrompts();

    // An information box with one OK button.
    virtual void information(QWidget *parent, QString const &text);
    // An information box with one OK button under a title of its own.
    virtual void informationTitled(QWidget *parent, QString const &title, QString const &text);
    // A warning box with one OK button.
    virtual void warning(QWidget *parent, QString const &text);
    // A Yes/No question; true for Yes.
    virtual bool question(QWidget *parent, QString const &text);
    // A Yes/No question whose default answer (Enter) is No, for a step that is hard to undo.
    virtual bool questionNoByDefault(QWidget *parent, QString const &text);
    // One line of text to type or confirm, shown filled with value; false when the user
    // cancelled (value is then unchanged).
    virtual bool inputText(QWidget *parent, QString const &label, QString &value);
    // One of a list of items to choose, the first offered; the index chosen, or -1 when the user
    // cancelled.
    virtual int chooseItem(QWidget *parent, QString const &title, QString const &label, QStringList const &items);
    // Hands a document (a printed PDF) to the desktop's viewer; false when none took it.
    virtual bool openDocument(QWidget *parent, QString const &path);
    // "Save the changes?" with Save, Discard and Cancel.
    virtual SaveChoice askSaveChanges(QWidget *parent, QString const &text);
    // File choosers; an empty result means the user cancelled.
    virtual QString openFileName(QWidget *parent, QString const &caption, QString const &folder,
                                 QString const &filter);
    virtual QString saveFileName(QWidget *parent, QString const &caption, QString const &suggested,
                                 QString const &filter);
    virtual QString folderName(QWidget *parent, QString const &caption, QString const &folder);
    // Runs one of the shell's own dialogs (wizard, add-a-form, import options, validation
    // messages, preferences, about) modally and returns its result code.
    virtual int exec(QDialog *dialog);
};

// The prompts in force; never null.
ShellPrompts &shellPrompts();
// Installs other prompts (not owned); null restores the default ones.
void setShellPrompts(ShellPrompts *prompts);
