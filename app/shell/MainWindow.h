#pragma once

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <memory>

class Form_Return;
class IndividualTaxData;
class QAction;
class StartPage;

namespace Ui {
class MainWindow;
}

// The main window: the start page and up to two open returns as tabs, and the menus.
//
// File: New, Open, Import 2024 return, Save, Save As, Close, the recent returns, Exit.
// Return: Add form, Remove selected form or slip, Add received slip (slip types 1 to 8), Issue
// T3 slip, Add note, Validate, Print, T3 Internet filing, Send T3 slips.
// Tools: Preferences, and Generate Print Files with the development setting on.
// Help: About.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    StartPage *startPage() const;
    QList<Form_Return *> returnWindows() const;
    // The return of the current tab; null on the start page.
    Form_Return *currentReturn() const;
    void setCurrentReturn(Form_Return *window);

    // Each shows its own messages and returns the new return window, or null.
    Form_Return *newReturn();
    Form_Return *openReturnFile(QString const &path);
    Form_Return *importReturnFile(QString const &path);
    // Opens a window for a document that is ready (recalculated); an empty path stands for a
    // return that was never saved.
    Form_Return *showReturn(std::unique_ptr<IndividualTaxData> document, QString const &path = QString());

    // Saves the return, asking for a file name when it has none or when asked to; false when it
    // was not saved (cancelled or failed).
    bool saveReturn(Form_Return *window, bool askForName);
    // Closes the return, asking to save its changes first; false when the user cancelled.
    bool closeReturn(Form_Return *window);
    // Closes every return, asking for each modified one; false as soon as one is kept open.
    bool closeAllReturns();

    // Shows the validation messages of the current return; returns how many there were.
    int validateCurrentReturn();

    // Sends the issued T3 slips of the current return to Wexrow as one batch and tells the
    // outcome, after a recalculation and the checks of the issued slips (any message is shown
    // and nothing is sent). The outcome goes to the return's history; an accepted batch is also
    // noted on every T3 slip sent. 0 when Wexrow accepted the batch; 111 when the return issues
    // no T3 slip (nothing is sent); 99 for any other failure or without a return.
    int requestT3FilingXml();

    // The recent returns from the store, on the start page and in the File menu.
    void refreshRecentFiles();
    QStringList recentFiles() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    void on_actionImport_triggered();
    void on_actionSave_triggered();
    void on_actionSaveAs_triggered();
    void on_actionClose_triggered();
    void on_actionExit_triggered();
    void on_actionAddForm_triggered();
    void on_actionRemoveForm_triggered();
    void on_actionIssueT3Slip_triggered();
    void on_actionAddNote_triggered();
    void on_actionValidate_triggered();
    void on_actionPrint_triggered();
    void on_actionT3InternetFiling_triggered();
    void on_actionSendT3Slips_triggered();
    void on_actionPreferences_triggered();
    void on_actionAbout_triggered();
    // Development command "Generate Print Files" (Tools menu, while DevMode is on): the print
    // files of every form, slip and note into DevPrintFilePath, under the wait cursor.
    void actionGeneratePrintFiles();
    void onReturnTabCloseRequested(int index);
    void onRecentFileTriggered();
    void updateActions();
    void updateTitles();

private:
    bool canOpenAnotherReturn();
    Form_Return *findOpenReturn(QString const &path) const;
    void buildSlipMenu();
    // The development commands are in the Tools menu exactly while the settings' DevMode is on.
    void updateDevelopmentCommands();
    QString lastFolder() const;
    void setLastFolder(QString const &path);
    int pageFontSize() const;

    Ui::MainWindow *ui;
    StartPage *m_startPage;
    QList<QAction *> m_recentActions;
    QAction *m_recentSeparator = nullptr;
    QAction *m_generatePrintFiles = nullptr;
    QString m_lastFolder;
};
