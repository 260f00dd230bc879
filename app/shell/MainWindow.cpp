/*
 * Runs the window that holds the open returns, using the tab widget itself as the list of them:
 * the start page sits at index 0 and the returns follow. New, open and import each fill and
 * recalculate a document, then hand it to showReturn, which wraps it in a Form_Return and connects
 * its signals. Menu commands look up the return in front when they run and do nothing without one.
 * Saving goes through saveReturn and closing through closeReturn, whose false result stops
 * whatever asked for it. Titles and enabled actions are derived state, so updateTitles and
 * updateActions must follow a change of tabs, selection or modified state.
 */
#include "MainWindow.h"

#include "DlgAbout.h"
#include "DlgAddForm.h"
#include "DlgImportOptions.h"
#include "DlgPreferences.h"
#include "DlgValidationMsgs.h"
#include "Form_Return.h"
#include "OnlineSettings.h"
#include "OnlineWait.h"
#include "ShellPrompts.h"
#include "ShellTexts.h"

#include "statements/NaicsLink.h"
#include "StartPage.h"
#include "WaitCursor.h"
#include "WizardNewReturn.h"
#include "ui_MainWindow.h"

#include "core/FormFactories.h"
#include "core/IndividualTaxData.h"
#include "core/PrintFileWriters.h"
#include "services/SlipBatchBuilder.h"
#include "services/WexrowClient.h"
#include "startup/TabWndApp.h"

#include "CodeTables.h"
#include "MessageBoxes.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTabBar>
#include <nlohmann/json.hpp>

namespace {

// Limits both the start page's list and the File menu's entries, as both are filled from
// recentFiles().
constexpr int kRecentFilesShown = 10;

// Gives new, opened and imported returns the same start: an empty document that has the configured
// preparer ids before any content is loaded. Without an application object the ids stay as the
// constructor left them.
std::unique_ptr<IndividualTaxData> makeDocument()
{
    auto document = std::make_unique<IndividualTaxData>();
    if (TabWndApp *app = theApp())
        document->SetPreparerIds(app->config().m_eFilePreparerNo, app->config().m_repID);
    return document;
}

// A type that is not in the slip table gives a negative row. The number itself then serves as the
// title, so the table is not read out of bounds.
QString slipTitle(int slipType)
{
    int const row = locateSlipTypeIndex(static_cast<ENUMTYPE_SLIP>(slipType));
    return row < 0 ? QString::number(slipType) : QString::fromLatin1(Global_Slips_Info[row].title);
}

// Shows validation messages in the validation list, by form or slip; returns how many.
int showValidationMessages(QWidget *parent, IndividualTaxData &document,
                           IndividualTaxData::ValidationMessages const &messages)
{
    QList<DlgValidationMsgs::Group> groups;
    for (auto const &entry : messages) {
        DlgValidationMsgs::Group group;
        // Forms are kept under their form id, slips under a key of their slip type.
        int const slipType = IndividualTaxData::SlipTypeOfMessagesKey(entry.first);
        // Only a key that is not a slip key is looked up as a form. The result may still be null,
        // because a message can concern a form the return does not hold.
        CTaxData_Form *form =
            slipType < 0 ? document.GetFormByID(static_cast<ENUMTYPE_FORM>(entry.first)) : nullptr;
        if (slipType >= 0) {
            group.title = slipTitle(slipType);
        } else if (form) {
            // A form in the return gives its own display name, while a form the return lacks falls
            // back to the title in the forms table.
            CString name;
            form->GetDisplayName(name);
            group.title = name.m_str;
        } else if (entry.first > FORM_NA && entry.first < GLOBAL_FORMS_COUNT) {
            group.title = QString::fromLatin1(Global_Forms_Info[entry.first].title);
        } else {
            // Last resort for a key outside the table's range: the bare number keeps the messages
            // visible under some heading.
            group.title = QString::number(entry.first);
        }
        for (CString const &message : entry.second)
            group.messages << message.m_str;
        groups << group;
    }
    DlgValidationMsgs dialog(parent);
    dialog.setMessages(groups);
    shellPrompts().exec(&dialog);
    return dialog.messageCount();
}

// Whether this build has the class of a slip type.
bool slipTypeAvailable(int slipType, int origin)
{
    // The factory is the test: it makes a trial object and returns null for a type it cannot make.
    // The unique_ptr frees the trial object on return.
    std::unique_ptr<CTaxData_Form> probe(NewSlipData(static_cast<ENUMTYPE_SLIP>(slipType), origin));
    return probe != nullptr;
}

// Adds the return suffix unless the path already ends in it, in any letter case. Only the part
// after the last dot counts, so a name such as "Trust.2025" is seen as having the suffix "2025"
// and still gets the return suffix after it.
QString withReturnSuffix(QString path)
{
    if (QFileInfo(path).suffix().compare(ShellTexts::returnFileSuffix(), Qt::CaseInsensitive) != 0)
        path += QLatin1Char('.') + ShellTexts::returnFileSuffix();
    return path;
}

} // namespace

// The order matters here. The ui must exist before anything is added to it, the separator before
// refreshRecentFiles inserts entries in front of it, and the slip menu before updateActions reads
// the "available" property of its actions.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , m_startPage(new StartPage)
{
    ui->setupUi(this);
    setWindowTitle(ProductTitle());

    // The start page is made without a parent; addTab gives it to the tab widget. It becomes tab
    // 0, the index the next two calls rely on.
    ui->tabReturns->addTab(m_startPage, tr("Start"));
    // The start page stays: it has no close button.
    ui->tabReturns->tabBar()->setTabButton(0, QTabBar::RightSide, nullptr);
    // The style decides which side the close button is on, so both sides are cleared.
    ui->tabReturns->tabBar()->setTabButton(0, QTabBar::LeftSide, nullptr);
    // These connections come after the start tab was added, so that first change of tab does not
    // reach the slots. The constructor therefore sets the title and calls updateActions itself.
    connect(ui->tabReturns, &QTabWidget::tabCloseRequested, this, &MainWindow::onReturnTabCloseRequested);
    connect(ui->tabReturns, &QTabWidget::currentChanged, this, &MainWindow::updateActions);
    connect(ui->tabReturns, &QTabWidget::currentChanged, this, &MainWindow::updateTitles);

    connect(m_startPage, &StartPage::newReturnRequested, this, &MainWindow::on_actionNew_triggered);
    connect(m_startPage, &StartPage::openReturnRequested, this, &MainWindow::on_actionOpen_triggered);
    connect(m_startPage, &StartPage::importReturnRequested, this, &MainWindow::on_actionImport_triggered);
    connect(m_startPage, &StartPage::recentReturnRequested, this,
            [this](QString const &path) { openReturnFile(path); });

    // Stands between the recent files and Exit. refreshRecentFiles inserts its entries before it
    // and hides it when there are none.
    m_recentSeparator = ui->menuFile->insertSeparator(ui->actionExit);
    buildSlipMenu();
    updateDevelopmentCommands();

    resize(1180, 820);
    refreshRecentFiles();
    updateActions();
}

MainWindow::~MainWindow()
{
    // The return windows go before the menus whose actions they update.
    for (Form_Return *window : returnWindows())
        delete window;
    // Frees only the structure of pointers. The widgets it points to are children of this window
    // and go with the base class.
    delete ui;
}

StartPage *MainWindow::startPage() const
{
    return m_startPage;
}

// Collects the returns in tab order; the cast drops the start page. The result is a separate list,
// so callers may close or delete windows while they loop over it.
QList<Form_Return *> MainWindow::returnWindows() const
{
    QList<Form_Return *> windows;
    for (int i = 0; i < ui->tabReturns->count(); ++i) {
        if (auto *window = qobject_cast<Form_Return *>(ui->tabReturns->widget(i)))
            windows << window;
    }
    return windows;
}

// Null while the start page is in front, which is how the commands know that there is no return to
// act on.
Form_Return *MainWindow::currentReturn() const
{
    return qobject_cast<Form_Return *>(ui->tabReturns->currentWidget());
}

void MainWindow::setCurrentReturn(Form_Return *window)
{
    // indexOf gives -1 for null or for a window that is not a tab, and the current tab then stays
    // as it is.
    int const index = ui->tabReturns->indexOf(window);
    if (index >= 0)
        ui->tabReturns->setCurrentIndex(index);
}

void MainWindow::buildSlipMenu()
{
    // Walks the enum by number, so the received slip types must lie between these two values. A
    // type without a page gets no menu entry.
    for (int slipType = SLIP_PLAINTEXT; slipType <= SLIP_T5013; ++slipType) {
        if (!ReceivedSlipHasPage(static_cast<ENUMTYPE_SLIP>(slipType)))
            continue;
        QAction *action = ui->menuAddSlip->addAction(slipTitle(slipType));
        action->setObjectName(QStringLiteral("actionAddSlip%1").arg(slipType));
        action->setData(slipType);
        // Worked out once, because the check makes a trial object. updateActions reads the stored
        // property each time it runs.
        action->setProperty("available", slipTypeAvailable(slipType, IndividualTaxData::kReceivedSlip));
        // The slip type is captured by value, but the return is looked up when the command is
        // chosen, so the slip goes to the tab in front at that moment.
        connect(action, &QAction::triggered, this, [this, slipType]() {
            if (Form_Return *window = currentReturn())
                window->addReceivedSlip(slipType);
        });
    }
    ui->actionIssueT3Slip->setProperty("available",
                                       slipTypeAvailable(SLIP_ISSUING_T3, IndividualTaxData::kIssuedSlip));
}

// Works out the enabled state of the return commands from the current tab. It has to run again
// when the tab or the tree selection changes, as Remove depends on what is selected.
void MainWindow::updateActions()
{
    Form_Return *window = currentReturn();
    bool const hasReturn = window != nullptr;
    for (QAction *action : {ui->actionSave, ui->actionSaveAs, ui->actionClose, ui->actionAddForm,
                            ui->actionAddNote, ui->actionValidate, ui->actionPrint, ui->actionT3InternetFiling,
                            ui->actionSendT3Slips})
        action->setEnabled(hasReturn);
    // The test of hasReturn comes first, so window is not used when it is null.
    ui->actionRemoveForm->setEnabled(hasReturn && window->removableSelection() != nullptr);
    ui->menuAddSlip->setEnabled(hasReturn);
    // A slip command needs both an open return and a slip class that can be made. A type that
    // cannot be made stays listed but disabled.
    for (QAction *action : ui->menuAddSlip->actions())
        action->setEnabled(hasReturn && action->property("available").toBool());
    ui->actionIssueT3Slip->setEnabled(hasReturn && ui->actionIssueT3Slip->property("available").toBool());
}

void MainWindow::updateTitles()
{
    // Goes through all return tabs, because the signals that lead here do not say which window
    // changed.
    for (Form_Return *window : returnWindows()) {
        int const index = ui->tabReturns->indexOf(window);
        QString const name = window->displayName();
        bool const modified = window->modifiedMarker();
        // The tab text carries its star by hand: a modified return named "Oak Trust" shows "Oak
        // Trust*". The window title below uses Qt's [*] placeholder instead.
        ui->tabReturns->setTabText(index, modified ? name + QLatin1Char('*') : name);
        ui->tabReturns->setTabToolTip(index, window->filePath().isEmpty()
                                                 ? tr("Not saved yet")
                                                 : QDir::toNativeSeparators(window->filePath()));
    }
    Form_Return *window = currentReturn();
    if (!window) {
        setWindowTitle(ProductTitle());
        return;
    }
    // Both arguments are filled in by one arg call, so a "%1" within a return's name is left as
    // text. Qt shows the [*] as a star according to setWindowModified.
    setWindowTitle(QStringLiteral("%1 - %2[*]").arg(ProductTitle(), window->displayName()));
    setWindowModified(window->modifiedMarker());
}

// ---------------------------------------------------------------------------------------------
// Opening returns
// ---------------------------------------------------------------------------------------------

bool MainWindow::canOpenAnotherReturn()
{
    // Checked before any wizard or file chooser opens, so the user does not answer questions for a
    // return that cannot be shown.
    if (returnWindows().size() < ShellTexts::kMaxOpenReturns)
        return true;
    shellPrompts().information(this, tr("At most two returns can be open at the same time. Close one of them "
                                        "first."));
    return false;
}

// Compares absolute paths, so a relative and a full name of the same file match. Returns that were
// never saved have no path and are passed over.
Form_Return *MainWindow::findOpenReturn(QString const &path) const
{
    QString const wanted = QFileInfo(path).absoluteFilePath();
    for (Form_Return *window : returnWindows()) {
        if (!window->filePath().isEmpty() && QFileInfo(window->filePath()).absoluteFilePath() == wanted)
            return window;
    }
    return nullptr;
}

// Takes over a document that must already be recalculated. An empty path marks a return that was
// never saved, so it counts as modified and the first save asks for a name.
Form_Return *MainWindow::showReturn(std::unique_ptr<IndividualTaxData> document, QString const &path)
{
    auto *window = new Form_Return(std::move(document), path);
    window->setPageFontSize(pageFontSize());
    // The online actions save through the menu's Save: a name is asked for when there is none.
    window->setSaveHandler([this](Form_Return *w) { return saveReturn(w, false); });
    // Connected before the window becomes a tab, so changes it reports from then on reach the
    // titles and the menu.
    connect(window, &Form_Return::modifiedChanged, this, &MainWindow::updateTitles);
    connect(window, &Form_Return::selectionChanged, this, &MainWindow::updateActions);
    int const index = ui->tabReturns->addTab(window, window->displayName());
    ui->tabReturns->setCurrentIndex(index);
    // addTab was given the bare name; this adds the star and the tooltip.
    updateTitles();
    updateActions();
    return window;
}

Form_Return *MainWindow::newReturn()
{
    if (!canOpenAnotherReturn())
        return nullptr;
    WizardNewReturn wizard(this);
    if (shellPrompts().exec(&wizard) != QDialog::Accepted)
        return nullptr;

    auto document = makeDocument();
    {
        // The block ends the wait cursor before any message is shown.
        WaitCursor wait;
        // A result other than 0 means this kind of return could not be set up. Dropping the
        // document carries the failure out of the block, where the message can be shown.
        if (document->InitNewReturn(wizard.returnData()) != 0)
            document.reset();
        else
            document->CalculateAll();
    }
    if (!document) {
        shellPrompts().information(this, tr("This kind of return cannot be prepared with this version of "
                                            "Tavrel 2025."));
        return nullptr;
    }
    return showReturn(std::move(document), QString());
}

Form_Return *MainWindow::openReturnFile(QString const &path)
{
    // Looked up before the limit is checked, so choosing a file that is already open brings its
    // tab to the front even when no further return may be opened.
    if (Form_Return *open = findOpenReturn(path)) {
        setCurrentReturn(open);
        return open;
    }
    if (!canOpenAnotherReturn())
        return nullptr;

    auto document = makeDocument();
    CString message;
    int result = 0;
    {
        WaitCursor wait;
        result = document->LoadReturnFile(path, message);
        // Only a document that loaded is recalculated; after a failure it is discarded when the
        // function returns.
        if (result == 0)
            document->CalculateAll();
    }
    if (result != 0) {
        // The reader's own message is preferred; the general text covers a failure that came
        // without one.
        shellPrompts().warning(this, message.m_str.isEmpty()
                                         ? tr("The return file %1 cannot be opened.").arg(QDir::toNativeSeparators(path))
                                         : message.m_str);
        return nullptr;
    }
    // Reached only after a successful load, so a file that failed to open does not change the
    // folder offered next time.
    setLastFolder(path);
    // The document has recorded the file in the store's recent list.
    refreshRecentFiles();
    return showReturn(std::move(document), path);
}

Form_Return *MainWindow::importReturnFile(QString const &path)
{
    if (!canOpenAnotherReturn())
        return nullptr;
    DlgImportOptions options(this);
    if (shellPrompts().exec(&options) != QDialog::Accepted)
        return nullptr;
    STRUCT_IMPORT_LASTYEAR_PARAM param;
    options.getParam(param);

    auto document = makeDocument();
    CString message;
    int result = 0;
    {
        WaitCursor wait;
        result = document->ImportLastYearFile(path, param, message);
        if (result == 0)
            document->CalculateAll();
    }
    if (result != 0) {
        shellPrompts().warning(this, message.m_str.isEmpty()
                                         ? tr("The 2024 return file %1 cannot be imported.")
                                               .arg(QDir::toNativeSeparators(path))
                                         : message.m_str);
        return nullptr;
    }
    setLastFolder(path);
    if (TabWndApp *app = theApp())
        app->recordReturnEvent(QStringLiteral("import"), path);
    // The path is left empty on purpose of the result: the import becomes a new, unsaved return,
    // and Save asks for a name instead of writing over last year's file.
    return showReturn(std::move(document), QString());
}

// ---------------------------------------------------------------------------------------------
// Saving and closing
// ---------------------------------------------------------------------------------------------

bool MainWindow::saveReturn(Form_Return *window, bool askForName)
{
    // Returns true only when the file was written. closeReturn and the online actions depend on
    // that, so a cancelled chooser, a declined replacement and a write error all give false.
    if (!window)
        return false;
    QString path = window->filePath();
    if (askForName || path.isEmpty()) {
        CString const name = window->document()->GetDefaultFileName();
        // Without a path, the document's default name is offered in the last folder; Save As on a
        // saved return starts from its present path.
        QString const suggested = path.isEmpty() ? QDir(lastFolder()).filePath(withReturnSuffix(name.m_str.trimmed()))
                                           : path;
        path = shellPrompts().saveFileName(this, tr("Save Return"), suggested, ShellTexts::returnFileFilter());
        if (path.isEmpty())
            return false;
        // Kept so that the check below can tell whether a suffix was added, which makes a name the
        // file chooser never asked about.
        QString const chosen = path;
        path = withReturnSuffix(path);
        // The file chooser asked about the name typed; another return under the name with the
        // suffix added is replaced only when the user says so.
        if (path != chosen && QFileInfo::exists(path)
            && QFileInfo(path).absoluteFilePath() != QFileInfo(window->filePath()).absoluteFilePath()
            && !shellPrompts().question(this, tr("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(path))))
            return false;
        // Two windows must not share one file, or each save would overwrite the other's work.
        // Choosing the window's own path again is allowed.
        Form_Return *other = findOpenReturn(path);
        if (other && other != window) {
            shellPrompts().warning(this, tr("%1 is open in the other return window. Choose another name.")
                                             .arg(QDir::toNativeSeparators(path)));
            return false;
        }
    }
    QString message;
    // saveTo also writes the page in hand back and recalculates. On failure the window keeps its
    // old path and stays modified, so nothing below may run.
    if (window->saveTo(path, message) != 0) {
        shellPrompts().warning(this, message);
        return false;
    }
    setLastFolder(path);
    // The document has recorded the file in the store's recent list.
    refreshRecentFiles();
    updateTitles();
    return true;
}

// Returns false when the return stays open: no window was given, the user cancelled, or the save
// did not succeed. Discard goes on to close without writing.
bool MainWindow::closeReturn(Form_Return *window)
{
    if (!window)
        return false;
    // Brought to the front first, so the user sees the return the question is about.
    setCurrentReturn(window);
    // Asks isModified rather than the marker, because it also counts an amount or text still being
    // typed.
    if (window->isModified()) {
        QString const question = tr("The return %1 has changes that are not saved. Save them before it is closed?")
                                     .arg(window->displayName());
        switch (shellPrompts().askSaveChanges(this, question)) {
        case ShellPrompts::SaveChoice::Save:
            // An unfinished save, for instance a cancelled file name, keeps the window open so
            // that the changes are not lost.
            if (!saveReturn(window, false))
                return false;
            break;
        case ShellPrompts::SaveChoice::Discard:
            break;
        case ShellPrompts::SaveChoice::Cancel:
            return false;
        }
    }
    int const index = ui->tabReturns->indexOf(window);
    // removeTab does not delete the page. From here returnWindows() no longer lists it, so the
    // updates below already see it as closed.
    ui->tabReturns->removeTab(index);
    window->hide();
    // Deletion waits until control is back in the event loop, so any of the window's code still on
    // the call stack can finish first.
    window->deleteLater();
    updateTitles();
    updateActions();
    return true;
}

// Stops at the first return that stays open. Those closed before it remain closed; they are not
// opened again.
bool MainWindow::closeAllReturns()
{
    for (Form_Return *window : returnWindows()) {
        if (!closeReturn(window))
            return false;
    }
    return true;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // One refusal keeps the whole program window open. The Exit command comes this way too, since
    // it calls close().
    if (closeAllReturns())
        event->accept();
    else
        event->ignore();
}

// ---------------------------------------------------------------------------------------------
// Recent files and settings
// ---------------------------------------------------------------------------------------------

QStringList MainWindow::recentFiles() const
{
    TabWndApp *app = theApp();
    return app ? app->store().recentFiles(kRecentFilesShown) : QStringList();
}

void MainWindow::refreshRecentFiles()
{
    QStringList const paths = recentFiles();
    m_startPage->setRecentFiles(paths);

    // Deleting an action also takes it out of the menu, so the old entries are gone before the new
    // ones are inserted.
    qDeleteAll(m_recentActions);
    m_recentActions.clear();
    for (int i = 0; i < paths.size(); ++i) {
        // The ampersand makes the number the access key: the first file, i = 0, reads "&1 name".
        // The file name is filled in last, so a percent sign in it is not taken for a placeholder.
        auto *action = new QAction(tr("&%1 %2").arg(i + 1).arg(QFileInfo(paths[i]).fileName()), this);
        action->setObjectName(QStringLiteral("actionRecent%1").arg(i + 1));
        action->setData(paths[i]);
        action->setStatusTip(QDir::toNativeSeparators(paths[i]));
        connect(action, &QAction::triggered, this, &MainWindow::onRecentFileTriggered);
        // Each entry goes directly before the separator and so after the earlier ones, which keeps
        // the store's order.
        ui->menuFile->insertAction(m_recentSeparator, action);
        m_recentActions << action;
    }
    m_recentSeparator->setVisible(!paths.isEmpty());
}

void MainWindow::onRecentFileTriggered()
{
    // One slot serves all recent entries; sender() tells which was chosen. The full path comes
    // from the action's data, as its text shows only the file name.
    if (auto *action = qobject_cast<QAction *>(sender()))
        openReturnFile(action->data().toString());
}

// Uses the folder of the last file opened, imported or saved, then the documents folder, then the
// home folder when the system names no documents folder.
QString MainWindow::lastFolder() const
{
    if (!m_lastFolder.isEmpty())
        return m_lastFolder;
    QString const documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

void MainWindow::setLastFolder(QString const &path)
{
    // Expects the path of a file, not of a folder: "/home/a/x.dat" gives "/home/a".
    m_lastFolder = QFileInfo(path).absolutePath();
}

int MainWindow::pageFontSize() const
{
    TabWndApp *app = theApp();
    return app ? app->config().m_uiFontSize : CT2AppConfig::DefaultFontSize;
}

// ---------------------------------------------------------------------------------------------
// Menu commands
// ---------------------------------------------------------------------------------------------

void MainWindow::on_actionNew_triggered()
{
    newReturn();
}

void MainWindow::on_actionOpen_triggered()
{
    // openReturnFile checks the limit again, because the recent list reaches it without passing
    // here.
    if (!canOpenAnotherReturn())
        return;
    QString const path =
        shellPrompts().openFileName(this, tr("Open Return"), lastFolder(), ShellTexts::returnFileFilter());
    if (!path.isEmpty())
        openReturnFile(path);
}

void MainWindow::on_actionImport_triggered()
{
    if (!canOpenAnotherReturn())
        return;
    QString const path = shellPrompts().openFileName(this, tr("Import 2024 Return"), lastFolder(),
                                                     ShellTexts::lastYearFileFilter());
    if (!path.isEmpty())
        importReturnFile(path);
}

void MainWindow::on_actionSave_triggered()
{
    // No check for a return is needed here, as saveReturn answers false for null.
    saveReturn(currentReturn(), false);
}

void MainWindow::on_actionSaveAs_triggered()
{
    saveReturn(currentReturn(), true);
}

void MainWindow::on_actionClose_triggered()
{
    closeReturn(currentReturn());
}

void MainWindow::on_actionExit_triggered()
{
    close();
}

void MainWindow::onReturnTabCloseRequested(int index)
{
    // For the start page the cast gives null, which closeReturn ignores.
    closeReturn(qobject_cast<Form_Return *>(ui->tabReturns->widget(index)));
}

void MainWindow::on_actionAddForm_triggered()
{
    Form_Return *window = currentReturn();
    if (!window)
        return;
    // Stays empty when the trust has no province yet; otherwise it holds that one province for the
    // dialog.
    std::list<unsigned int> provinces;
    int const province = window->document()->GetTrustProvince();
    if (province > PROV_NONE)
        provinces.push_back(static_cast<unsigned int>(province));
    IndividualTaxData *document = window->document();
    // The callback keeps a plain pointer to the document, which the return window owns. It must
    // not outlive this call, and the dialog holding it is local.
    DlgAddForm dialog(
        document->GetReturnKind(), provinces,
        [document](int formId) { return document->CanMakeForm(ENUMTYPE_FORM(formId)); }, this);
    // An accepted dialog can still have no form selected, which shows as an id of 0 or less.
    if (shellPrompts().exec(&dialog) != QDialog::Accepted || dialog.selectedFormId() <= 0)
        return;
    window->addForm(dialog.selectedFormId());
}

void MainWindow::on_actionRemoveForm_triggered()
{
    if (Form_Return *window = currentReturn())
        window->removeSelected();
    // Removing an object can leave nothing removable selected, so the Remove command is worked out
    // again.
    updateActions();
}

void MainWindow::on_actionIssueT3Slip_triggered()
{
    if (Form_Return *window = currentReturn())
        window->issueT3Slip();
}

void MainWindow::on_actionAddNote_triggered()
{
    if (Form_Return *window = currentReturn())
        window->addNote();
}

void MainWindow::on_actionValidate_triggered()
{
    validateCurrentReturn();
}

// Returns the number of messages shown, or 0 when no return is in front.
int MainWindow::validateCurrentReturn()
{
    Form_Return *window = currentReturn();
    if (!window)
        return 0;
    // Takes in a value still being typed, so the check sees what is on the screen.
    window->finishPendingEdit();
    IndividualTaxData *document = window->document();
    IndividualTaxData::ValidationMessages messages;
    {
        WaitCursor wait;
        document->Validate(0, messages);
    }
    return showValidationMessages(this, *document, messages);
}

void MainWindow::on_actionPrint_triggered()
{
    if (Form_Return *window = currentReturn())
        window->printReturn();
}

void MainWindow::on_actionT3InternetFiling_triggered()
{
    if (Form_Return *window = currentReturn())
        window->onT3InternetFiling();
}

void MainWindow::on_actionSendT3Slips_triggered()
{
    requestT3FilingXml();
}

// Sends the issued T3 slips of the current return as one batch. Returns 0 when the service
// accepted it, 111 when there is nothing to send, and 99 for any other outcome, including a
// cancelled request.
int MainWindow::requestT3FilingXml()
{
    Form_Return *window = currentReturn();
    if (!window)
        return 99;
    // The page in hand is taken and the return recalculated, so the slips send what they show.
    window->finishPendingEdit();
    window->commitCurrentPage();
    IndividualTaxData &document = *window->document();

    // Other kinds of issued slips do not count; a single T3 slip is enough to go on.
    bool issuesT3Slips = false;
    for (CTaxData_Form *slip : document.IssuedSlips())
        issuesT3Slips = issuesT3Slips || slip->getSlipID() == SLIP_ISSUING_T3;
    if (!issuesT3Slips) {
        shellPrompts().information(this, tr("This return issues no T3 slips."));
        return 111;
    }
    // Nothing is sent while a slip or the filing information is incomplete.
    IndividualTaxData::ValidationMessages messages;
    // Runs before the batch is built, and one message is enough to stop the sending.
    if (document.ValidateIssuedSlips(messages) > 0) {
        showValidationMessages(this, document, messages);
        return 99;
    }

    nlohmann::ordered_json batch = nlohmann::ordered_json::object();
    int const code = BuildT3SlipBatchJson(document, batch);
    if (code == 111) {
        shellPrompts().information(this, tr("The return holds no T3 slip filing information, so there is nothing to "
                                            "send: the T3 slips were not sent (code 111)."));
        return code;
    }
    if (code != 0) {
        // The builder's own code is shown to the user, but the caller gets the general 99.
        shellPrompts().warning(this, tr("The T3 slips of this return cannot be sent (code %1).").arg(code));
        return 99;
    }
    TabWndApp *app = OnlineSettings::appOrTell(this);
    if (!app)
        return 99;
    QString const host = app->config().m_wexrowURL.m_str.trimmed();
    // Comes before the token is read, so a declined host ends the request without touching the
    // secret.
    if (!OnlineSettings::confirmCredentialHost(this, *app, OnlineSettings::Credential::WexrowToken, host))
        return 99;
    // With an empty host the token is not fetched at all, and the client gets an empty one.
    QString const token = host.isEmpty() ? QString() : app->secrets().secret(CT2Secrets::WexrowToken);
    CWexrowClient::Result result;
    bool cancelled = false;
    {
        OnlineWait wait(this, tr("Sending the T3 slips to Wexrow…"));
        result = CWexrowClient::sendSlipBatch(host, token, batch, OnlineSettings::timeoutMs());
        // Read while the wait object still exists. The block then ends it, so its dialog is gone
        // before the result is reported.
        cancelled = wait.cancelled();
    }

    // The outcome is kept in the history of the return, and an accepted batch on every slip sent.
    QString detail;
    // Success is tested before cancellation: if the answer was good although Cancel was pressed,
    // the batch counts as accepted.
    if (result.ok) {
        // This changes the return, so it is modified afterwards and the notes on the slips last
        // only once it is saved.
        window->recordIssuedSlipsSent(result.batchId);
        // Trimming drops the space left over when the service gave no batch id: "accepted "
        // becomes "accepted".
        detail = tr("accepted %1").arg(result.batchId).trimmed();
    } else if (cancelled) {
        // Whether the service took it is not known: the preparer checks before sending it again.
        detail = tr("cancelled");
    } else {
        detail = tr("not accepted: %1").arg(result.message);
    }
    // Written for all three outcomes, before any message is shown. The path is empty for a return
    // that was never saved.
    app->recordReturnEvent(QString::fromLatin1(CSqliteDBManager::EventSlips), window->filePath(), detail);

    if (!result.ok) {
        shellPrompts().warning(this, cancelled ? tr("Sending the T3 slips was cancelled; whether Wexrow received "
                                                    "them is not known.")
                                               : tr("Wexrow did not take the T3 slips: %1").arg(result.message));
        return 99;
    }
    shellPrompts().information(this, result.batchId.isEmpty()
                                         ? tr("Wexrow accepted the T3 slips.")
                                         : tr("Wexrow accepted the T3 slips (batch %1).").arg(result.batchId));
    return 0;
}

void MainWindow::on_actionPreferences_triggered()
{
    TabWndApp *app = theApp();
    if (!app) {
        shellPrompts().information(this, tr("The settings are not available."));
        return;
    }
    DlgPreferences dialog(app->config(), app->store().values(CSqliteDBManager::Table::Config), this);
    if (shellPrompts().exec(&dialog) != QDialog::Accepted)
        return;
    // The configuration is changed first, because the lines below read the new values from it.
    dialog.applyTo(app->config());
    updateDevelopmentCommands();
    naics_link::setHost(app->config().m_naicsHost.m_str);
    // Gives back the secrets the keyring refused; these are reported but do not stop the rest of
    // the settings.
    QStringList const notKept = dialog.applyTo(app->secrets());
    if (!notKept.isEmpty())
        shellPrompts().warning(this, tr("The desktop keyring did not take these, so they are kept only until Tavrel "
                                        "2025 exits:\n%1")
                                         .arg(notKept.join(QLatin1Char('\n'))));
    QMap<QString, QString> const changed = dialog.changedStoreSettings();
    QStringList notStored;
    // Each changed setting is stored on its own, so one failure does not hold back the others. The
    // failed keys are gathered for a single message.
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (!app->store().setConfig(it.key(), it.value()))
            notStored << it.key();
    }
    if (!notStored.isEmpty())
        shellPrompts().warning(this, tr("These settings could not be saved in the store %1: %2\n%3")
                                         .arg(QDir::toNativeSeparators(app->store().path()), app->store().lastError(),
                                              notStored.join(QLatin1Char('\n'))));
    QString error;
    if (!app->saveConfig(&error))
        shellPrompts().warning(this, error);
    // Open returns take the new size here; later ones get it in showReturn. This runs even when
    // the configuration could not be saved.
    for (Form_Return *window : returnWindows())
        window->setPageFontSize(pageFontSize());
}

// Adds or removes the developer command to match the configuration. The pointer doubles as the
// state: null means the command is not in the menu.
void MainWindow::updateDevelopmentCommands()
{
    TabWndApp *app = theApp();
    bool const devMode = app && app->config().m_devMode;
    // Nothing to do when both sides agree. With devMode true and a null pointer the comparison is
    // true == false, so the command is made below.
    if (devMode == (m_generatePrintFiles != nullptr))
        return;
    if (!devMode) {
        delete m_generatePrintFiles;
        // Must be cleared after the delete, since the next call reads the pointer to learn whether
        // the command exists.
        m_generatePrintFiles = nullptr;
        return;
    }
    m_generatePrintFiles = new QAction(tr("Generate Print Files"), this);
    m_generatePrintFiles->setObjectName(QStringLiteral("actionGeneratePrintFiles"));
    m_generatePrintFiles->setStatusTip(tr("Write the print files of every form, slip and note into the folder of "
                                          "the print files"));
    ui->menuTools->addAction(m_generatePrintFiles);
    connect(m_generatePrintFiles, &QAction::triggered, this, &MainWindow::actionGeneratePrintFiles);
}

void MainWindow::actionGeneratePrintFiles()
{
    TabWndApp *app = theApp();
    if (!app) {
        shellPrompts().information(this, tr("The settings are not available."));
        return;
    }
    QString const folder = app->config().m_devPrintFilePath.m_str.trimmed();
    printfiles::Outcome outcome;
    {
        WaitCursor wait;
        // A document of its own is used for writing, so the open returns are not involved and none
        // needs to be open.
        IndividualTaxData maker;
        outcome = writePrintFiles(folder, maker);
    }
    if (!outcome.ok) {
        shellPrompts().warning(this, outcome.message);
        return;
    }
    QString text = tr("The print files are written in %1.").arg(QDir::toNativeSeparators(folder));
    // Skipped forms do not make the run a failure; they are listed below the success text.
    if (!outcome.skipped.isEmpty())
        text += QStringLiteral("\n\n") + tr("These forms and slips are not part of this build and have no print files:")
                + QLatin1Char('\n') + outcome.skipped.join(QLatin1Char('\n'));
    shellPrompts().information(this, text);
}

void MainWindow::on_actionAbout_triggered()
{
    DlgAbout dialog(this);
    shellPrompts().exec(&dialog);
}
