// The desktop shell driven through its real windows, offscreen: the new-return wizard, the return
// window's tree and tabs, recalculation after an edit, save and open, the modified marker,
// validation, refusal of a damaged file, and the questions before anything typed is lost.

#include "../support/ProgramStart.h"
#include "../support/TrustReturnData.h"
#include "ScriptedPrompts.h"
#include "returnfile/ReturnFileFormat.h"
#include "shell/DlgAddForm.h"
#include "shell/DlgImportOptions.h"
#include "shell/DlgPreferences.h"
#include "shell/DlgValidationMsgs.h"
#include "shell/Form_Return.h"
#include "shell/MainWindow.h"
#include "shell/NewReturnChecks.h"
#include "shell/PpgNewReturnBasic_tab1.h"
#include "shell/ShellPrompts.h"
#include "shell/StartPage.h"
#include "shell/WizardNewReturn.h"

#include "core/IndividualTaxData.h"
#include "config/CT2AppConfig.h"
#include "secrets/CT2Secrets.h"
#include "startup/TabWndApp.h"
#include "notes/TaxData_TaxNote.h"
#include "sch8/TaxData_Sch8.h"
#include "ftc/TaxData_ForeignTaxCredit.h"
#include "sch9/TaxData_Sch9.h"
#include "sch15/TaxData_Sch15.h"
#include "slips/issued/TaxData_Slip_T3_Issuing.h"
#include "slips/received/TaxData_Slip_T3.h"
#include "t3ret/SlipTotals.h"
#include "t3ret/TaxData_T3Ret.h"

#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "CustomEvents.h"
#include "StyledWidgets.h"
#include "TaxDataForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Column 0 texts of the direct children, in tree order. A null item gives an empty list, so a
// group that topLevel() did not find makes a comparison fail instead of crashing the test.
QStringList childTexts(QTreeWidgetItem *item)
{
    QStringList texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

// Compares the whole text of column 0 and returns the first match, or null when there is none;
// several tests use the null to prove that a group has gone. The item belongs to the tree, which
// can be rebuilt by a recalculation, so look it up again after an edit instead of keeping the
// pointer.
QTreeWidgetItem *topLevel(QTreeWidget *tree, QString const &text)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == text)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

QString displayName(CTaxData_Form *form)
{
    CString name;
    form->GetDisplayName(name);
    return name.m_str;
}

// Whether this build has the trust return's pages.
bool haveT3Pages(TaxData_T3Ret *t3)
{
    // Gives the pages a parent for the short time they exist. They are deleted before this widget
    // goes out of scope, so nothing is left for it to delete.
    QWidget scratch;
    QList<BaseTaxPage *> pages;
    t3->getUIPages(pages, &scratch);
    bool const have = !pages.isEmpty();
    qDeleteAll(pages);
    return have;
}

// Types into a line edit of a page and finishes the edit as leaving the line would.
void typeAmount(QLineEdit *edit, QString const &text)
{
    // Selecting everything first makes the typed keys replace the old amount instead of adding to
    // it. The keys alone do not end the edit, so editingFinished is raised by hand, and the page's
    // handlers have run by the time this returns. The edit must not be null, and a read-only line
    // ignores the keys.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QMetaObject::invokeMethod(edit, "editingFinished");
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menusHoldTheirEntries();
    void wizardMakesTheReturnAndTheTreeShowsIt();
    void wizardRefusesWhatTheReturnWouldRefuse_data();
    void wizardRefusesWhatTheReturnWouldRefuse();
    void wizardMapsTrustTypesToFormIds();
    void wizardMakesAT3SReturnWithoutAnAccountNumber();
    void otherKindShowsItsTwoPages_data();
    void otherKindShowsItsTwoPages();
    void t3ReturnPagesAreTabsInOrder();
    void amountOnPage2RecalculatesPage3();
    void pagesAreMadeWhenTheirTabIsFirstShown();
    void slipPageEditsReachTheReturn();
    void schedulePagesFollowTheRecalculation();
    void foreignTaxCreditTakesTheSlipsUnlessOverwritten();
    void saveThenOpenGivesAnEqualReturn();
    void savingUnderATypedNameAsksBeforeReplacingAnotherFile();
    void modifiedMarkerFollowsEditsAndSaves();
    void validateListsTheDocumentsMessages();
    void validateTitlesSlipMessagesBySlip();
    void damagedFileIsRefusedWithItsMessage();
    void atMostTwoReturnsOpen();
    void closingAModifiedReturnAsks();
    void quittingAsksForEachModifiedReturn();
    void unfinishedEditCountsAsAChange();
    void addAndRemoveObjects();
    void fullListsRefuseOneMore();
    void removingASlipFinishesItsEditFirst();
    void treeFollowsAnEditThatAddsOrRenames();
    void addFormDialogOffersFederalForms();
    void otherKindsAreMadeForTheCalendarYear();
    void importOptionsFillTheFourFlags();
    void pageEventsAreHandled();
    void recentReturnsOnStartPageAndMenu();
    void formTreeKeepsTheWidthItWasGiven();
    void preferencesEditSettingsSecretsAndStore();
    void generatePrintFilesOnlyInDevelopmentMode();

private:
    // Returns null when the wizard did not finish, for example because it refused the data. The
    // window belongs to the main window, not to the caller.
    Form_Return *newReturnThroughWizard(MainWindow &main, NewReturnData const &data = calendarYearTrust());
    // The application object over folders of the test's own, brought up; null when it fails.
    std::unique_ptr<TabWndApp> startApp();
    QString path(QString const &name) const { return m_dir->filePath(name); }

    // The shell holds a plain pointer to this object between init() and cleanup(), so it is a
    // member and not a local of a test.
    ScriptedPrompts m_prompts;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestShell::init()
{
    // A fresh object drops the queued answers, the counters, the recorded messages and any onExec
    // handler of the test before. Such a handler may hold references to locals that no longer
    // exist.
    m_prompts = ScriptedPrompts();
    setShellPrompts(&m_prompts);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestShell::cleanup()
{
    setShellPrompts(nullptr);
    // Deferred deletions normally wait for an event loop, and a test function returns without
    // entering one. Sending them here, for every receiver, keeps widgets of one test from living
    // on into the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Form_Return *TestShell::newReturnThroughWizard(MainWindow &main, NewReturnData const &data)
{
    // The handler runs inside main.newReturn(), when the shell executes its dialog through the
    // prompts. It holds data by reference, and data may be a temporary made for the default
    // argument, so the handler is cleared before this method returns. A dialog that is not the
    // wizard is rejected.
    m_prompts.onExec = [&data](QDialog *dialog) {
        auto *wizard = qobject_cast<WizardNewReturn *>(dialog);
        if (!wizard)
            return int(QDialog::Rejected);
        // A wizard enters its first page when it is shown, and the Finish button has no page to
        // complete before that.
        wizard->show();
        // Fill the page through its widgets, as a user would.
        auto *page = wizard->basicPage();
        // Translates a form id into the trust type that the combo box stores. The two numberings
        // differ only for T3M, which becomes 3, and T3-RCA, which becomes 4; the ids of the other
        // kinds used here are equal to their types, as with FORM_T3S and type 5.
        int const t3Type = data.returnKind == FORM_T3M ? 3 : data.returnKind == FORM_T3RCA ? 4 : int(data.returnKind);
        // The type is set before the dates because choosing one can change them: type 4 puts 1
        // January and 31 December 2025 into the two date fields and disables both.
        page->findChild<CT2ComboBox *>(QStringLiteral("cmbT3Type"))->SetCurSelData(t3Type);
        page->findChild<QLineEdit *>(QStringLiteral("edtTrustName"))->setText(data.trustName.m_str);
        page->findChild<CT2ComboBox *>(QStringLiteral("cmbProvince"))->SetCurSelData(data.province);
        page->findChild<QLineEdit *>(QStringLiteral("edtTrustNumber"))->setText(data.trustNumber.m_str);
        page->findChild<StyledDateEdit *>(QStringLiteral("dateStart"))->setDate(data.taxYearStart);
        page->findChild<StyledDateEdit *>(QStringLiteral("dateEnd"))->setDate(data.taxYearEnd);
        // Finish accepts the wizard only when its checks pass. On refused input the dialog stays
        // unaccepted, result() is still Rejected, and newReturn() gives back null.
        wizard->button(QWizard::FinishButton)->click();
        return wizard->result();
    };
    Form_Return *window = main.newReturn();
    m_prompts.onExec = nullptr;
    return window;
}

// All four folders lie under the test's temporary directory, so settings written by one test are
// not found by another. The caller must keep the returned object for as long as it uses the store
// or the configuration. The empty AskFn means that no question for a secret can come up.
std::unique_ptr<TabWndApp> TestShell::startApp()
{
    TabWndAppFolders folders;
    folders.runFolder = path(QStringLiteral("run"));
    folders.programFolder = path(QStringLiteral("program"));
    folders.dataFolder = path(QStringLiteral("data"));
    folders.pluginFolder = path(QStringLiteral("program/plugins"));
    QDir().mkpath(folders.runFolder);
    QDir().mkpath(folders.programFolder);
    auto app = std::make_unique<TabWndApp>(folders, nullptr, CT2Secrets::AskFn());
    // initInstance() reports success with 0. On any other value the object is destroyed here and
    // the caller's QVERIFY sees null.
    return app->initInstance() == 0 ? std::move(app) : nullptr;
}

void TestShell::menusHoldTheirEntries()
{
    MainWindow main;
    // These are object names, not menu texts. The tests below find the actions by them, so
    // renaming an action in the shell breaks more than this list.
    QStringList const expected = {
        "actionNew",      "actionOpen",      "actionImport",        "actionSave",
        "actionSaveAs",   "actionClose",     "actionExit",          "actionAddForm",
        "actionRemoveForm", "actionIssueT3Slip", "actionAddNote",   "actionValidate",
        "actionPrint",    "actionT3InternetFiling", "actionSendT3Slips", "actionPreferences",
        "actionAbout"};
    for (QString const &name : expected)
        QVERIFY2(main.findChild<QAction *>(name), qPrintable(name));
    auto *slips = main.findChild<QMenu *>(QStringLiteral("menuAddSlip"));
    QVERIFY(slips);
    // Every received slip entered on a page; plain-text documents and T4NR slips have none.
    QList<int> offered;
    for (QAction *action : slips->actions())
        offered << action->data().toInt();
    // Compares order as well as content: the ids must stand in the menu in exactly this sequence,
    // with no further entry and no separator, whose data would come out as 0.
    QCOMPARE(offered, (QList<int>{SLIP_T4A, SLIP_T4AP, SLIP_T5, SLIP_T3, SLIP_T4RIF, SLIP_T5013}));
    QCOMPARE(slips->actions().first()->text(), QStringLiteral("T4A - Statement of Pension, Retirement, Annuity, and Other Income"));

    // The online services are offered for an open return only.
    char const *const online[] = {"actionPrint", "actionT3InternetFiling", "actionSendT3Slips"};
    for (char const *name : online)
        QVERIFY(!main.findChild<QAction *>(QLatin1String(name))->isEnabled());
    // The returned window is not needed here; opening a return is what should enable the actions
    // checked next.
    newReturnThroughWizard(main);
    for (char const *name : online) {
        QAction *action = main.findChild<QAction *>(QLatin1String(name));
        QVERIFY(action->isVisible());
        QVERIFY(action->isEnabled());
    }
    QVERIFY(main.findChild<QAction *>(QStringLiteral("actionSave"))->isEnabled());
    for (QAction *action : slips->actions())
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    // No development command without the development setting.
    for (QAction *action : main.findChildren<QAction *>())
        QVERIFY(!action->text().contains(QLatin1String("Generate Print Files")));
}

void TestShell::wizardMakesTheReturnAndTheTreeShowsIt()
{
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main);
    QVERIFY(window);
    QCOMPARE(main.currentReturn(), window);

    IndividualTaxData *document = window->document();
    TaxData_T3Ret *t3 = document->GetT3Ret();
    QVERIFY(t3);
    QCOMPARE(t3->fld_trust_name.m_value.m_str, QStringLiteral("Maple Family Trust"));
    QCOMPARE(t3->fld_trust_num.m_value.m_str, QStringLiteral("T12345678"));
    QCOMPARE(t3->fld_start_date.m_value, QDate(2025, 1, 1));
    QCOMPARE(t3->fld_end_date.m_value, QDate(2025, 12, 31));
    QCOMPARE(document->GetTrustProvince(), int(PROV_ON));

    QTreeWidget *tree = window->folderTree();
    // "Result" is expected at index 0, before the groups, so it is read by position while the
    // groups are searched by title.
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Result"));
    QTreeWidgetItem *forms = topLevel(tree, QStringLiteral("Tax Forms"));
    QVERIFY(forms);
    // The T183 form is looked for too, although the wizard was not told to add it: a new return
    // comes with it.
    QStringList const names = childTexts(forms);
    QVERIFY2(names.contains(displayName(t3)), qPrintable(names.join(" | ")));
    QVERIFY2(names.contains(displayName(document->GetFormByID(FORM_T183TRUST))), qPrintable(names.join(" | ")));
    // The summary form is reached through "Result", never listed with the forms.
    if (CTaxData_Form *summary = document->GetFormByID(FORM_SUMMARY))
        QVERIFY(!names.contains(displayName(summary)));

    // A new return was never saved: the marker shows it.
    QVERIFY(window->modifiedMarker());
    QVERIFY(main.windowTitle().contains(QLatin1String("Maple Family Trust")));
    QVERIFY(!window->resultText().isEmpty());
}

void TestShell::wizardRefusesWhatTheReturnWouldRefuse_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QString>("problem");

    // The two dates most rows share, so a row that uses another date shows at once which limit it
    // tests.
    QDate const jan1(2025, 1, 1);
    QDate const dec31(2025, 12, 31);
    QTest::newRow("no trust number") << "" << jan1 << dec31 << "Trust number is empty or invalid";
    QTest::newRow("seven digits") << "T1234567" << jan1 << dec31 << "Trust number is empty or invalid";
    QTest::newRow("wrong letter") << "X12345678" << jan1 << dec31 << "Trust number is empty or invalid";
    QTest::newRow("end before start") << "T12345678" << dec31 << jan1 << "must be between";
    // The rows fix the limits of the period from both sides. 31 December 2023 is refused as out of
    // range, while 1 January 2024 passes that check and meets the next one. At the upper end 1
    // January 2027 is refused, and the last row accepts a year ending on 30 June 2026.
    QTest::newRow("before 2024") << "T12345678" << QDate(2023, 12, 31) << dec31 << "must be between";
    QTest::newRow("after 2026") << "T12345678" << jan1 << QDate(2027, 1, 1) << "must be between";
    // QDate() is an invalid date, so a missing end is reported with the same range message as a
    // wrong one.
    QTest::newRow("no end date") << "T12345678" << jan1 << QDate() << "must be between";
    // Both dates are within range here, but the period ends a day before 2025 begins, so a
    // different message is due.
    QTest::newRow("all of 2024") << "T12345678" << QDate(2024, 1, 1) << QDate(2024, 12, 31)
                                 << "should include dates in year 2025";
    QTest::newRow("fine") << "T12345678" << jan1 << dec31 << "";
    // A period that crosses into 2026 is accepted because it includes days of 2025. The row also
    // shows that T is not the only letter a number may begin with.
    QTest::newRow("year ending in 2026") << "A00000001" << QDate(2025, 7, 1) << QDate(2026, 6, 30) << "";
}

void TestShell::wizardRefusesWhatTheReturnWouldRefuse()
{
    QFETCH(QString, number);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QString, problem);

    NewReturnData data = calendarYearTrust();
    data.trustNumber = CString(number);
    data.taxYearStart = start;
    data.taxYearEnd = end;
    // The checks are called directly first, and the same data then goes through the wizard. A
    // failure thus tells whether the rule itself or its use by the wizard is wrong.
    QStringList const problems = NewReturnChecks::problems(data);
    if (problem.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(" | ")));
    } else {
        // Exactly one message is required, so a fault in one field must not bring up a second
        // complaint about another.
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(problem), qPrintable(problems.first()));
    }

    // The wizard does not finish on such input and makes no return.
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main, data);
    // An empty problem text marks an accepted row: a window must exist for those rows and be null
    // for the rest.
    QCOMPARE(window != nullptr, problem.isEmpty());
    QCOMPARE(main.returnWindows().size(), problem.isEmpty() ? 1 : 0);
    if (!problem.isEmpty()) {
        QCOMPARE(m_prompts.shown.size(), 1);
        QVERIFY(m_prompts.shown.first().contains(problem));
    }
}

void TestShell::wizardMakesAT3SReturnWithoutAnAccountNumber()
{
    // The T3S return gives its account number only if one has been assigned; a typed one must
    // still be valid, and the T3 return still needs one.
    NewReturnData data = calendarYearTrust(QStringLiteral("Maple SUB Plan"));
    data.returnKind = FORM_T3S;
    data.trustNumber = CString("");
    QVERIFY(NewReturnChecks::problems(data).isEmpty());
    // One digit short. The T3S rule lets the number be absent, not malformed.
    data.trustNumber = CString("T1234567");
    QCOMPARE(NewReturnChecks::problems(data).size(), 1);
    data.returnKind = FORM_T3RET;
    data.trustNumber = CString("");
    QCOMPARE(NewReturnChecks::problems(data).size(), 1);

    // The number is still the empty string set for the T3 check above, so the wizard now has to
    // finish without one.
    data.returnKind = FORM_T3S;
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main, data);
    QVERIFY(window);
    IndividualTaxData *document = window->document();
    QCOMPARE(document->GetReturnKind(), FORM_T3S);
    CString name;
    // The name is read through the base class, since the main form of a T3S return is not the
    // TaxData_T3Ret that GetT3Ret() is for.
    static_cast<TaxData_T3Base *>(document->GetMainForm())->getName(name);
    QCOMPARE(name.m_str, QStringLiteral("Maple SUB Plan"));
    QVERIFY(document->GetT183());
}

void TestShell::otherKindShowsItsTwoPages_data()
{
    // The kind travels as an int, which the test data table can hold without the enum being
    // registered as a meta type. The test casts it back to ENUMTYPE_FORM.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    // In each row the same 1,000.00 is typed and the result text must show what becomes of it. For
    // T3M, F190 is 265.00, which is 26.5 per cent; for T3S it is the full 1,000.00; for T3ATH it
    // is 666.67, two thirds rounded to cents.
    QTest::newRow("T3M") << int(FORM_T3M) << "fld_295" << "F295=1000.00, F190=265.00";
    QTest::newRow("T3S") << int(FORM_T3S) << "fld_241" << "F241=1000.00, F190=1000.00";
    QTest::newRow("T3ATH-IND") << int(FORM_T3ATH) << "fld_line1" << "F270=1000.00, F190=666.67, due/refund=666.67";
}

void TestShell::otherKindShowsItsTwoPages()
{
    // A return of the kind made through the wizard shows its main form as the tabs "Page 1" and
    // "Page 2"; an amount typed on page 2 reaches the result line through the recalculation.
    QFETCH(int, kind);
    QFETCH(QString, line);
    QFETCH(QString, result);
    MainWindow main;
    NewReturnData data = calendarYearTrust(QStringLiteral("Maple Trust"));
    data.returnKind = ENUMTYPE_FORM(kind);
    Form_Return *window = newReturnThroughWizard(main, data);
    QVERIFY(window);
    main.show();
    QVERIFY(window->selectObject(window->document()->GetMainForm()));
    QList<BaseTaxPage *> pages = window->pages();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(window->pageTabs()->count(), 2);
    QCOMPARE(window->pageTabs()->tabText(0), QStringLiteral("Page 1"));
    QCOMPARE(window->pageTabs()->tabText(1), QStringLiteral("Page 2"));
    // Page 2 is brought to the front before the typing, so the line gets its keys on a visible
    // page, as it would from a user.
    window->pageTabs()->setCurrentIndex(1);
    typeAmount(pages[1]->findChild<QLineEdit *>(line), QStringLiteral("1000"));
    // The text is searched for the expected part and not compared whole, so other figures in the
    // result line do not matter. On failure the whole line is printed.
    QVERIFY2(window->resultText().contains(result), qPrintable(window->resultText()));
}

void TestShell::wizardMapsTrustTypesToFormIds()
{
    // The trust-type table lists T3M third and T3-RCA fourth; the forms table the other way round.
    QCOMPARE(NewReturnChecks::formIdOfT3Type(1), int(FORM_T3RET));
    QCOMPARE(NewReturnChecks::formIdOfT3Type(2), int(FORM_T3ATH));
    QCOMPARE(NewReturnChecks::formIdOfT3Type(3), int(FORM_T3M));
    QCOMPARE(NewReturnChecks::formIdOfT3Type(4), int(FORM_T3RCA));
    QCOMPARE(NewReturnChecks::formIdOfT3Type(5), int(FORM_T3S));
    QCOMPARE(NewReturnChecks::formIdOfT3Type(0), int(FORM_NA));

    WizardNewReturn wizard;
    auto *types = wizard.basicPage()->findChild<CT2ComboBox *>(QStringLiteral("cmbT3Type"));
    // Five kinds and the entry with data 0, which stands for no choice and is selected again at
    // the end of this test.
    QCOMPARE(types->GetCount(), 6);
    QVERIFY(types->SetCurSelData(3));
    QVERIFY(types->currentText().startsWith(QLatin1String("T3M")));
    // The box holds type 3, yet the data must name the T3M form by its form id. Passing the type
    // through unchanged would produce a T3-RCA return.
    QCOMPARE(int(wizard.returnData().returnKind), int(FORM_T3M));
    QCOMPARE(wizard.basicPage()->findChild<CT2ComboBox *>(QStringLiteral("cmbProvince"))->GetCount(), 18);

    // Nothing chosen: the kind is asked for.
    QVERIFY(types->SetCurSelData(0));
    QVERIFY(NewReturnChecks::problems(wizard.returnData()).first().contains(QLatin1String("kind")));
}

void TestShell::t3ReturnPagesAreTabsInOrder()
{
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main);
    QVERIFY(window);
    TaxData_T3Ret *t3 = window->document()->GetT3Ret();
    // Selecting the form is what fills the tabs; the checks below depend on it.
    QVERIFY(window->selectObject(t3));
    QCOMPARE(window->currentObject(), static_cast<CTaxData_Form *>(t3));

    // The titles the form gives its pages, in its order.
    QWidget scratch;
    // A second set of pages, made straight from the form and owned by this test, supplies the
    // titles to compare with. The window's own pages are separate objects, so deleting this set
    // later does not touch them.
    QList<BaseTaxPage *> expected;
    t3->getUIPages(expected, &scratch);
    if (expected.isEmpty())
        QSKIP("The trust return's pages are not part of this build yet.");
    QCOMPARE(expected.size(), 5);

    QTabWidget *tabs = window->pageTabs();
    QCOMPARE(tabs->count(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(tabs->tabText(i), expected[i]->getTitle());
    // pages() also makes the pages whose tabs have not been shown yet, so the loop checks all five
    // and not only the first.
    QCOMPARE(window->pages().size(), 5);
    for (BaseTaxPage *page : window->pages())
        QVERIFY(page->isSynced());
    qDeleteAll(expected);

    // "Result" shows the summary's two pages; an invoice line typed on page 2 comes back in the
    // subtotal and total once the edit's recalculation has run.
    window->selectResult();
    QVERIFY(window->currentObject() == window->document()->GetFormByID(FORM_SUMMARY));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Page 1"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Page 2"));
    BaseTaxPage *invoice = window->pages().at(1);
    auto *line = invoice->findChild<QLineEdit *>(QStringLiteral("fld_item_3"));
    QVERIFY(line);
    typeAmount(line, QStringLiteral("250"));
    // The one amount typed is the only one on the invoice, so subtotal and total are both 250.00.
    // They are read from the page, which shows that it was refilled and not just that the form was
    // recalculated.
    QCOMPARE(invoice->findChild<QLineEdit *>(QStringLiteral("fld_sub_total"))->text(), QStringLiteral("250.00"));
    QCOMPARE(invoice->findChild<QLineEdit *>(QStringLiteral("fld_fee_total"))->text(), QStringLiteral("250.00"));
    // Back on the return, the pages come again.
    QVERIFY(window->selectObject(t3));
    QCOMPARE(tabs->count(), 5);
}

void TestShell::pagesAreMadeWhenTheirTabIsFirstShown()
{
    MainWindow main;
    main.show();
    Form_Return *window = newReturnThroughWizard(main);
    QVERIFY(window);
    // The farming statement: five pages of its own, then three vehicle charts laid out for the
    // business statement and given the farm's motor-vehicle line as they are made.
    QVERIFY(window->addForm(FORM_T2042));
    QTabWidget *tabs = window->pageTabs();
    QCOMPARE(tabs->count(), 8);
    // Looks for a page inside the widget of one tab. Null means that the tab is still an empty
    // holder whose page has not been made.
    auto madeOn = [tabs](int tab) { return tabs->widget(tab)->findChild<BaseTaxPage *>(); };
    QVERIFY(madeOn(0));
    // Just the first tab is on show after the form is added, so the other seven must still be
    // empty.
    for (int tab = 1; tab < tabs->count(); ++tab)
        QVERIFY2(!madeOn(tab), qPrintable(tabs->tabText(tab)));

    QCOMPARE(tabs->tabText(6), QStringLiteral("Vehicle 2"));
    tabs->setCurrentIndex(6);
    BaseTaxPage *vehicle = madeOn(6);
    QVERIFY(vehicle);
    QVERIFY(vehicle->isSynced());
    // The labels' texts are joined so that the line reference can be found whichever label carries
    // it. The number 9819 is the farm's line, put into a chart that was laid out for another
    // statement.
    QStringList labels;
    for (QLabel *label : vehicle->findChildren<QLabel *>())
        labels << label->text();
    QVERIFY(labels.join('\n').contains(QLatin1String("Enter this amount on line 9819")));
    // Showing one chart must not make its neighbours, although they are the same kind of page.
    QVERIFY(!madeOn(5) && !madeOn(7));

    // The rest are made when asked for, in tab order, the one made before kept.
    const QList<BaseTaxPage *> pages = window->pages();
    QCOMPARE(pages.size(), 8);
    // The page made on demand earlier has to be the same object. Making it a second time would
    // leave two pages for one tab and lose what the first one showed.
    QCOMPARE(pages.at(6), vehicle);
    for (int tab = 0; tab < tabs->count(); ++tab)
        QCOMPARE(madeOn(tab), pages.at(tab));
}

void TestShell::amountOnPage2RecalculatesPage3()
{
    MainWindow main;
    main.show();
    Form_Return *window = newReturnThroughWizard(main);
    QVERIFY(window);
    TaxData_T3Ret *t3 = window->document()->GetT3Ret();
    if (!haveT3Pages(t3))
        QSKIP("The trust return's pages are not part of this build yet.");
    QVERIFY(window->selectObject(t3));
    // This makes page 3 before the edit. The text compared at the end is therefore a refill of an
    // existing page and not the first fill of a new one.
    QList<BaseTaxPage *> pages = window->pages();
    QCOMPARE(pages.size(), 5);

    auto *taxableCapitalGains = pages[1]->findChild<QLineEdit *>(QStringLiteral("fld_other_1"));
    auto *totalIncome = pages[2]->findChild<QLineEdit *>(QStringLiteral("fld_total_inc1"));
    QVERIFY(taxableCapitalGains);
    QVERIFY(totalIncome);
    // The total before the edit is kept because the test depends on the increase, not on a new
    // return starting from zero.
    double const before = t3->fld_total_inc.m_value;

    window->pageTabs()->setCurrentIndex(1);
    // The typed amount goes through the whole chain: the line's text, the field fld_other_1, the
    // recalculation, the total in the form, the line on page 3 and the result text. Each of these
    // is checked below.
    typeAmount(taxableCapitalGains, QStringLiteral("1234.56"));
    QCOMPARE(t3->fld_other_1.m_value, 1234.56);
    QCOMPARE(t3->fld_total_inc.m_value, before + 1234.56);
    // Page 3 was refilled from the recalculated return.
    QCOMPARE(totalIncome->text(), QString::number(t3->fld_total_inc.m_value, 'f', 2));
    QVERIFY(window->resultText().contains(QLatin1String("1234.56")));
}

void TestShell::slipPageEditsReachTheReturn()
{
    MainWindow main;
    main.show();
    Form_Return *window = newReturnThroughWizard(main);
    QVERIFY(window);
    IndividualTaxData *document = window->document();
    // Finds a line on the first page of whatever object is shown at the time of the call. After
    // the T3 slip is added, the same lambda therefore searches the new slip's page. With no page,
    // value(0) gives null instead of failing on an empty list.
    auto edit = [window](char const *name) {
        BaseTaxPage *page = window->pages().value(0);
        return page ? page->findChild<QLineEdit *>(QLatin1String(name)) : nullptr;
    };

    // A T5 slip claimed at half: the claim beside box 10 is refilled after the recalculation, and
    // the Schedule 8 total takes it.
    QVERIFY(window->addReceivedSlip(SLIP_T5));
    QCOMPARE(window->pageTabs()->tabText(0), QStringLiteral("Page 1"));
    QVERIFY(edit("box_percent") && edit("box_10") && edit("box_10_percent"));
    // The percentage is typed first. The 200.00 in box 10 is then claimed at 50 per cent, which
    // gives the 100.00 expected beside the box and in the Schedule 8 total.
    typeAmount(edit("box_percent"), QStringLiteral("50"));
    typeAmount(edit("box_10"), QStringLiteral("200"));
    QCOMPARE(edit("box_percent")->text(), QStringLiteral("50.0000"));
    QCOMPARE(edit("box_10_percent")->text(), QStringLiteral("100.00"));
    QCOMPARE(document->SlipTotals().sch8_line1_nonEligibleDividends, 100.0);
    // A currency with a default rate gets it when the rate is left at 1.
    typeAmount(edit("box_curcy_name"), QStringLiteral("USD"));
    // The rate works on top of the percentage: 200.00 at 50 per cent is 100.00, and times 1.3978
    // that is 139.78.
    QCOMPARE(edit("box_curcy_rate")->text(), QStringLiteral("1.3978"));
    QCOMPARE(edit("box_10_percent")->text(), QStringLiteral("139.78"));
    // The payer's name names the slip in the tree.
    typeAmount(edit("box_name"), QStringLiteral("Maple Bank"));
    QCOMPARE(childTexts(topLevel(window->folderTree(), QStringLiteral("Received Slips"))),
             QStringList{QStringLiteral("Maple Bank")});

    // A T3 slip's box 22 reaches line 19 of the return.
    QVERIFY(window->addReceivedSlip(SLIP_T3));
    QVERIFY(edit("box_22") && edit("box_22_percent"));
    // The claim is computed from the box, so it takes no typing. No percentage was entered on this
    // slip, and the full 340.50 is claimed.
    QVERIFY(edit("box_22_percent")->isReadOnly());
    typeAmount(edit("box_22"), QStringLiteral("340.50"));
    QCOMPARE(edit("box_22_percent")->text(), QStringLiteral("340.50"));
    QCOMPARE(document->GetT3Ret()->fld_other_3.m_value, 340.5);
    QVERIFY(window->isModified());
}

void TestShell::schedulePagesFollowTheRecalculation()
{
    MainWindow main;
    main.show();
    Form_Return *window = newReturnThroughWizard(main);
    QVERIFY(window);
    // addForm() returns the general form type. The cast gives null both when nothing was added and
    // when the form is of another class, so the one check after it covers both.
    auto *sch8 = dynamic_cast<TaxData_Sch8 *>(window->addForm(FORM_SCH8));
    QVERIFY(sch8);
    QCOMPARE(window->currentObject(), static_cast<CTaxData_Form *>(sch8));
    QCOMPARE(window->pages().size(), 1);
    BaseTaxPage *page = window->pages().at(0);
    // Counts the requests for a recalculation that this page sends. One finished edit must send
    // exactly one.
    QSignalSpy calc(page, &BaseTaxPage::signalCalc);

    auto *other = page->findChild<QLineEdit *>(QStringLiteral("fld_ws_8110_other"));
    QVERIFY(other);
    typeAmount(other, QStringLiteral("100"));
    QCOMPARE(calc.count(), 1);
    // The form's field is checked first and the page's lines after it, which separates a value
    // that was not stored from one that was not shown.
    QCOMPARE(sch8->fld_ws_8110_other.m_value, 100.0);
    // Lines 1, 3 and 25 follow on the page, and line 1 reaches the return.
    for (char const *line : {"fld_8110", "fld_8110_1", "fld_after_8120", "fld_NonEgblDiv"})
        QCOMPARE(page->findChild<QLineEdit *>(QLatin1String(line))->text(), QStringLiteral("100.00"));
    QCOMPARE(window->document()->GetT3Ret()->fld_noneligible_div.m_value, 100.0);

    // Schedule 9's button allocates that income to resident beneficiaries from what the
    // recalculation recorded, shows it and starts no recalculation; the next one carries row 923
    // into Schedule 8's line 26.
    auto *sch9 = dynamic_cast<TaxData_Sch9 *>(window->addForm(FORM_SCH9));
    QVERIFY(sch9);
    // From here on page means Schedule 9's first page. The Schedule 8 results at the end are read
    // from sch8 itself, since its page is no longer the one shown.
    QCOMPARE(window->pages().size(), 2);
    page = window->pages().at(0);
    QSignalSpy sch9Calc(page, &BaseTaxPage::signalCalc);
    auto *button = page->findChild<QPushButton *>(QStringLiteral("btnT3Sch9_Alloc_Full_Income"));
    QVERIFY(button);
    button->click();
    // The button fills in the row directly: fld_9231 is 100.00 at once, while the total of the
    // column is still 0.00 because no recalculation has run.
    QCOMPARE(sch9Calc.count(), 0);
    QCOMPARE(sch9->fld_9231.m_value, 100.0);
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("fld_9231"))->text(), QStringLiteral("100.00"));
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("fld_total_A_resident"))->text(), QStringLiteral("0.00"));
    // This edit is here for the recalculation it starts. After it the column total shows the
    // 100.00 that the button had put into the row, and Schedule 8 receives the same amount.
    typeAmount(page->findChild<QLineEdit *>(QStringLiteral("fld_9001")), QStringLiteral("2"));
    QCOMPARE(sch9Calc.count(), 1);
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("fld_total_A_resident"))->text(), QStringLiteral("100.00"));
    QCOMPARE(sch8->fld_NonEgblDivToBene.m_value, 100.0);
    // The whole 100.00 went to fld_NonEgblDivToBene, so nothing is left for this field.
    QCOMPARE(sch8->fld_NonEgblDivNotDsgn.m_value, 0.0);
}

void TestShell::foreignTaxCreditTakesTheSlipsUnlessOverwritten()
{
    MainWindow main;
    main.show();
    Form_Return *window = newReturnThroughWizard(main);
    QVERIFY(window);
    auto *ftc = dynamic_cast<TaxData_ForeignTaxCredit *>(window->addForm(FORM_FFT));
    QVERIFY(ftc);
    QCOMPARE(window->pages().size(), 2);
    QCOMPARE(window->pageTabs()->tabText(0), QStringLiteral("Federal Foreign Tax Credit"));
    QCOMPARE(window->pageTabs()->tabText(1), QStringLiteral("Provincial Foreign Tax Credit"));
    BaseTaxPage *page = window->pages().at(0);
    auto *line1 = page->findChild<QLineEdit *>(QStringLiteral("fld_22091"));
    auto *income = page->findChild<QLineEdit *>(QStringLiteral("fld_22092"));
    auto *overwrite = page->findChild<QCheckBox *>(QStringLiteral("fld_ws_overwrite"));
    // The overwrite box decides whether the two amounts are typed or computed, so all three
    // widgets must exist before anything else is tried.
    QVERIFY(line1 && income && overwrite);

    // The only form, box clear: the foreign tax paid (line 1) and the foreign income are the
    // slips' totals (none here) and take no typing from the page's first show; an amount that
    // reaches the field all the same is replaced by the next recalculation.
    QVERIFY(line1->isReadOnly());
    QVERIFY(income->isReadOnly());
    // Text is set and the signal raised by hand because typeAmount() has no effect on a read-only
    // line. That is how a value can still reach the form despite the lock.
    line1->setText(QStringLiteral("250"));
    QMetaObject::invokeMethod(line1, "editingFinished");
    QCOMPARE(ftc->fld_22091.m_value, 0.0);
    QCOMPARE(line1->text(), QStringLiteral("0.00"));

    // Ticked, the typed amount stays through every recalculation; cleared, the slips take over.
    overwrite->click();
    // Ticking the box has to unlock both lines at once, without another edit or a change of page.
    QVERIFY(!line1->isReadOnly());
    QVERIFY(!income->isReadOnly());
    typeAmount(line1, QStringLiteral("250"));
    QCOMPARE(ftc->fld_22091.m_value, 250.0);
    // The thousands separator is part of the input and must be read as 1000, not cut off at the
    // comma.
    typeAmount(income, QStringLiteral("1,000"));
    QCOMPARE(ftc->fld_22092.m_value, 1000.0);
    // An edit in an unrelated field runs one more recalculation, which must leave the overwritten
    // 250.00 alone.
    typeAmount(page->findChild<QLineEdit *>(QStringLiteral("fld_Country")), QStringLiteral("Japan"));
    QCOMPARE(line1->text(), QStringLiteral("250.00"));
    // The same click now clears the box. The recalculation puts the slips' totals back, and as
    // there are no slips both lines return to 0.00.
    overwrite->click();
    QVERIFY(line1->isReadOnly());
    QVERIFY(income->isReadOnly());
    QCOMPARE(line1->text(), QStringLiteral("0.00"));
    QCOMPARE(income->text(), QStringLiteral("0.00"));
}

void TestShell::saveThenOpenGivesAnEqualReturn()
{
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main);
    QVERIFY(window);
    // The field is changed in the document without a page, so the recalculation that a page would
    // ask for is started by hand on the next line.
    window->document()->GetT3Ret()->fld_other_1.m_value = 512.25;
    window->onSignalCalc(nullptr, nullptr);
    // Notes are not amounts and do not need the recalculation. This one is in the return to show
    // that free text survives the file as well.
    window->document()->AddTaxNote(0)->box_name.m_value = "Repairs";

    QString const file = path(QStringLiteral("maple"));
    // Queues the name that the next file question answers with. A return without a file has to ask
    // for one, even though saveReturn() is called with false, the plain Save.
    m_prompts.fileAnswers << file;
    QVERIFY(main.saveReturn(window, false));
    // The suffix of this year's returns is added.
    QString const saved = file + QStringLiteral(".d25");
    QVERIFY(QFile::exists(saved));
    QCOMPARE(window->filePath(), saved);
    QVERIFY(!window->modifiedMarker());

    // The same file opened again is the window already open.
    QCOMPARE(main.openReturnFile(saved), window);

    // Read back into a document of its own, it equals the return in the window.
    MainWindow other;
    // The second main window has no return open, so it must read the file; the first would just
    // hand back the window it has.
    Form_Return *reopened = other.openReturnFile(saved);
    QVERIFY(reopened);
    QVERIFY(!reopened->modifiedMarker());
    // The documents are compared by value. Comparing the pointers would fail, since the two
    // windows hold different objects.
    QVERIFY(*reopened->document() == *window->document());
    QCOMPARE(reopened->document()->Notes().size(), size_t(1));
    QCOMPARE(reopened->resultText(), window->resultText());
}

void TestShell::savingUnderATypedNameAsksBeforeReplacingAnotherFile()
{
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main);
    QVERIFY(window);
    // The file chooser confirms the name typed, "other"; the return goes to "other.d25", which
    // holds another return.
    QString const other = path(QStringLiteral("other.d25"));
    // The content need not be a valid return: the check for an existing file must protect any
    // file, and unusual bytes make a change easy to see.
    QByteArray const otherBytes("another trust's return");
    {
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(otherBytes);
    }
    // Opens the file anew on each call, so every comparison sees what is on disk at that moment. A
    // file that cannot be opened gives empty bytes, which differ from the ones written.
    auto onDisk = [&other] {
        QFile file(other);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    // First round: the question is answered with no. The save must report failure, leave the other
    // file as it was, and give the window neither a path nor a saved state.
    m_prompts.fileAnswers << path(QStringLiteral("other"));
    m_prompts.questionAnswers << false;
    QVERIFY(!main.saveReturn(window, false));
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY2(m_prompts.shown.last().contains(QLatin1String("already exists")), qPrintable(m_prompts.shown.last()));
    QCOMPARE(onDisk(), otherBytes);
    // A path taken over too early would make the next plain Save write to the other return's file.
    QVERIFY(window->filePath().isEmpty());
    QVERIFY(window->isModified());

    // Second round, with the same name and yes as the answer. The name typed lacks the suffix, so
    // the path compared at the end is the completed one.
    m_prompts.fileAnswers << path(QStringLiteral("other"));
    m_prompts.questionAnswers << true;
    QVERIFY(main.saveReturn(window, false));
    QCOMPARE(m_prompts.shown.size(), 2);
    QVERIFY(onDisk() != otherBytes);
    QCOMPARE(window->filePath(), other);

    // Its own file is replaced without a question.
    m_prompts.fileAnswers << path(QStringLiteral("other"));
    // True asks for a name again even though the return has one, as Save As does. The count of
    // messages stays at 2, so no question came up for its own file.
    QVERIFY(main.saveReturn(window, true));
    QCOMPARE(m_prompts.shown.size(), 2);
}

void TestShell::modifiedMarkerFollowsEditsAndSaves()
{
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main);
    QVERIFY(window);
    // Watches from before the first save, so the change from never saved to saved is counted too.
    // That makes five in all: the first save, the edit to 10, the return to 0, the edit to 20 and
    // the second save.
    QSignalSpy changes(window, &Form_Return::modifiedChanged);
    m_prompts.fileAnswers << path(QStringLiteral("marker.d25"));
    QVERIFY(main.saveReturn(window, false));
    QVERIFY(!window->modifiedMarker());
    QVERIFY(!main.isWindowModified());

    TaxData_T3Ret *t3 = window->document()->GetT3Ret();
    t3->fld_other_1.m_value = 10.0;
    // Naming the form and the field tells the window what was edited, as a page does when it asks
    // for a recalculation.
    window->onSignalCalc(t3, &t3->fld_other_1);
    QVERIFY(window->modifiedMarker());
    QVERIFY(main.isWindowModified());
    // The return's tab is the second one, at index 1. Its star has to agree with the window's own
    // modified flag.
    QVERIFY(main.findChild<QTabWidget *>(QStringLiteral("tabReturns"))->tabText(1).endsWith(QLatin1Char('*')));

    // Back to the saved value: nothing is left to save.
    t3->fld_other_1.m_value = 0.0;
    window->onSignalCalc(t3, &t3->fld_other_1);
    QVERIFY(!window->modifiedMarker());

    t3->fld_other_1.m_value = 20.0;
    // This makes the return differ from the file again, so that the save below has something to
    // write.
    window->onSignalCalc(t3, &t3->fld_other_1);
    QVERIFY(window->modifiedMarker());
    QVERIFY(main.saveReturn(window, false));  // saved under its name, no question
    QVERIFY(!window->modifiedMarker());
    QVERIFY(!main.findChild<QTabWidget *>(QStringLiteral("tabReturns"))->tabText(1).endsWith(QLatin1Char('*')));
    QCOMPARE(changes.size(), 5);
}

void TestShell::validateListsTheDocumentsMessages()
{
    MainWindow main;
    NewReturnData data = calendarYearTrust();
    Form_Return *window = newReturnThroughWizard(main, data);
    QVERIFY(window);

    // The expected texts come from the document itself, so this test does not have to be changed
    // when a validation rule is added or reworded.
    IndividualTaxData::ValidationMessages expected;
    int const count = window->document()->Validate(0, expected);
    QVERIFY(count > 0);  // a new return has unanswered questions
    QStringList expectedTexts;
    // Flattens the groups into one list in the order they come. The dialog has to keep that order,
    // as the lists are compared entry by entry.
    for (auto const &entry : expected) {
        for (CString const &message : entry.second)
            expectedTexts << message.m_str;
    }

    QStringList listed;
    // The dialog exists only while it is executed, so its messages are copied out here. The
    // handler refers to a local variable and must not outlive this function's use of it.
    m_prompts.onExec = [&listed](QDialog *dialog) {
        if (auto *messages = qobject_cast<DlgValidationMsgs *>(dialog))
            listed = messages->messages();
        return int(QDialog::Accepted);
    };
    QCOMPARE(main.validateCurrentReturn(), expectedTexts.size());
    QCOMPARE(listed, expectedTexts);
}

void TestShell::validateTitlesSlipMessagesBySlip()
{
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main);
    auto *slip = static_cast<TaxData_Slip_T3 *>(window->addReceivedSlip(SLIP_T3));
    QVERIFY(slip);
    // Only one box of the pair is filled, which is the state that the rule about boxes 49 and 50
    // objects to.
    slip->box_49.m_value = 100.0;

    QStringList listed;
    // Reads the rows of the list widget, since the titles above each group are rows of their own
    // and the test is about which title stands where.
    m_prompts.onExec = [&listed](QDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lstMessages"));
        for (int i = 0; list && i < list->count(); ++i)
            listed << list->item(i)->text();
        return int(QDialog::Accepted);
    };
    main.validateCurrentReturn();
    int const at = listed.indexOf(QStringLiteral("    box 49 and 50 should both have an amount at the same time."));
    // The row must be found and must not be the first one, because the row before it is read next.
    // indexOf() gives -1 when the message is missing, which this check catches as well.
    QVERIFY(at > 0);
    QCOMPARE(listed.at(at - 1), QStringLiteral("T3 - Statement of Trust Income"));
    QVERIFY(!listed.contains(QStringLiteral("T3 General")));
}

void TestShell::damagedFileIsRefusedWithItsMessage()
{
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main);
    QString const good = path(QStringLiteral("good.d25"));
    m_prompts.fileAnswers << good;
    QVERIFY(main.saveReturn(window, false));

    // Cut the file short: the reader refuses it and the shell shows its message.
    QFile file(good);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file is read so that exactly half of a valid one can be written under another
    // name. The good file stays as it was.
    QByteArray const bytes = file.readAll();
    file.close();
    QString const damaged = path(QStringLiteral("damaged.d25"));
    QFile out(damaged);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes.left(bytes.size() / 2));
    // Closing writes out what is still buffered. Without it the reader below might find even less
    // than the intended half.
    out.close();

    // A separate document reads the damaged file first to learn the message. LoadReturnFile()
    // returns 0 for success and fills in the text when it fails.
    IndividualTaxData probe;
    CString expected;
    QVERIFY(probe.LoadReturnFile(damaged, expected) != 0);

    m_prompts.shown.clear();
    QVERIFY(!main.openReturnFile(damaged));
    QCOMPARE(main.returnWindows().size(), 1);
    // The reader's message must be the only one shown, word for word, with no general error added
    // by the shell.
    QCOMPARE(m_prompts.shown, QStringList{expected.m_str});

    // A file that is not there at all.
    m_prompts.shown.clear();
    QVERIFY(!main.openReturnFile(path(QStringLiteral("missing.d25"))));
    QCOMPARE(m_prompts.shown.size(), 1);
    QCOMPARE(main.returnWindows().size(), 1);
}

void TestShell::atMostTwoReturnsOpen()
{
    MainWindow main;
    QVERIFY(newReturnThroughWizard(main, calendarYearTrust(QStringLiteral("First"))));
    QVERIFY(newReturnThroughWizard(main, calendarYearTrust(QStringLiteral("Second"))));
    // Opening the first two returns may have recorded messages, and just the refusal is to be
    // counted.
    m_prompts.shown.clear();
    bool wizardShown = false;
    // Records that any dialog was executed. The limit has to be checked before the wizard opens,
    // or the user would fill it in for nothing.
    m_prompts.onExec = [&wizardShown](QDialog *) {
        wizardShown = true;
        return int(QDialog::Rejected);
    };
    QVERIFY(!main.newReturn());
    QVERIFY(!wizardShown);
    QCOMPARE(main.returnWindows().size(), 2);
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(m_prompts.shown.first().contains(QLatin1String("two returns")));
}

void TestShell::closingAModifiedReturnAsks()
{
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main);

    // Cancel keeps it open.
    m_prompts.saveAnswers << ShellPrompts::SaveChoice::Cancel;
    QVERIFY(!main.closeReturn(window));
    QCOMPARE(main.returnWindows().size(), 1);

    // Save, but the file chooser is cancelled: still open, nothing lost.
    m_prompts.saveAnswers << ShellPrompts::SaveChoice::Save;
    // No file answer is queued, so the file question comes back as cancelled. A save that did not
    // happen must stop the closing.
    QVERIFY(!main.closeReturn(window));
    QCOMPARE(main.returnWindows().size(), 1);

    // Save under a name: saved, then closed.
    QString const file = path(QStringLiteral("closed.d25"));
    m_prompts.saveAnswers << ShellPrompts::SaveChoice::Save;
    m_prompts.fileAnswers << file;
    QVERIFY(main.closeReturn(window));
    QVERIFY(QFile::exists(file));
    QVERIFY(main.returnWindows().isEmpty());
    // One question for each attempt so far: cancelled, saved without a name, saved under a name.
    QCOMPARE(m_prompts.saveQuestions, 3);

    // An unchanged return closes without a question.
    QVERIFY(main.openReturnFile(file));
    QVERIFY(main.closeReturn(main.currentReturn()));
    QCOMPARE(m_prompts.saveQuestions, 3);

    // Discard closes without writing.
    window = main.openReturnFile(file);
    QVERIFY(window);
    // The lambda is called on the spot, so this is the file's content before the edit. The same
    // bytes must be there after the return is discarded.
    QByteArray const onDisk = [&file] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    window->document()->GetT3Ret()->fld_other_1.m_value = 99.0;
    // The recalculation also makes the window notice the change. The field was set behind its
    // back, and a window that looks unmodified closes without a question.
    window->onSignalCalc(nullptr, nullptr);
    m_prompts.saveAnswers << ShellPrompts::SaveChoice::Discard;
    QVERIFY(main.closeReturn(window));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), onDisk);
}

void TestShell::quittingAsksForEachModifiedReturn()
{
    MainWindow main;
    main.show();
    QVERIFY(newReturnThroughWizard(main, calendarYearTrust(QStringLiteral("First"))));
    QVERIFY(newReturnThroughWizard(main, calendarYearTrust(QStringLiteral("Second"))));

    // The second question is cancelled: the program stays, with that return.
    m_prompts.saveAnswers << ShellPrompts::SaveChoice::Discard << ShellPrompts::SaveChoice::Cancel;
    QVERIFY(!main.close());
    QCOMPARE(m_prompts.saveQuestions, 2);
    // Returns are closed one after another while the program is quitting. The first was discarded
    // and stays closed, although the second one stops the quitting.
    QCOMPARE(main.returnWindows().size(), 1);
    QVERIFY(main.isVisible());

    m_prompts.saveAnswers << ShellPrompts::SaveChoice::Discard;
    QVERIFY(main.close());
    // The second attempt asks once more, for the one return still open: two questions before and
    // one now.
    QCOMPARE(m_prompts.saveQuestions, 3);
}

void TestShell::unfinishedEditCountsAsAChange()
{
    MainWindow main;
    main.show();
    // Widgets get the keyboard focus only in an active window, and the point of this test is a
    // line that still has it when the return is closed.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    Form_Return *window = newReturnThroughWizard(main);
    QString const file = path(QStringLiteral("typed.d25"));
    m_prompts.fileAnswers << file;
    // Saving first leaves the typed 77 as the only difference from the file. If the unfinished
    // edit went unnoticed, the return would close without asking and the count below would be 0.
    QVERIFY(main.saveReturn(window, false));
    TaxData_T3Ret *t3 = window->document()->GetT3Ret();
    if (!haveT3Pages(t3))
        QSKIP("The trust return's pages are not part of this build yet.");
    QVERIFY(window->selectObject(t3));
    QCOMPARE(window->pages().size(), 5);
    window->pageTabs()->setCurrentIndex(1);
    auto *edit = window->pages()[1]->findChild<QLineEdit *>(QStringLiteral("fld_other_1"));
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    // typeAmount() is avoided on purpose here, as it would finish the edit.
    QTest::keyClicks(edit, QStringLiteral("77"));  // typed, the line not left

    m_prompts.saveAnswers << ShellPrompts::SaveChoice::Save;
    QVERIFY(main.closeReturn(window));
    QCOMPARE(m_prompts.saveQuestions, 1);

    // Reads the file into a fresh document, which proves that the amount was finished before the
    // file was written and not merely before the window closed.
    IndividualTaxData reread;
    CString message;
    QCOMPARE(reread.LoadReturnFile(file, message), 0);
    QCOMPARE(reread.GetT3Ret()->fld_other_1.m_value, 77.0);
}

void TestShell::addAndRemoveObjects()
{
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main);
    IndividualTaxData *document = window->document();

    CTaxData_Form *note = window->addNote();
    QVERIFY(note);
    QCOMPARE(window->currentObject(), note);
    QTreeWidgetItem *notes = topLevel(window->folderTree(), QStringLiteral("Notes"));
    QVERIFY(notes);
    QCOMPARE(notes->childCount(), 1);
    QCOMPARE(notes->child(0)->text(0), displayName(note));
    // The object that a removal would take, or null when the selection must stay. The menu entry
    // is enabled and disabled along with it.
    QVERIFY(window->removableSelection() == note);
    QVERIFY(main.findChild<QAction *>(QStringLiteral("actionRemoveForm"))->isEnabled());

    // Refused: nothing removed.
    m_prompts.questionAnswer = false;
    QVERIFY(!window->removeSelected());
    QCOMPARE(document->Notes().size(), size_t(1));

    m_prompts.questionAnswer = true;
    QVERIFY(window->removeSelected());
    QVERIFY(document->Notes().empty());
    // A group disappears together with its last entry and is not left empty in the tree.
    QVERIFY(!topLevel(window->folderTree(), QStringLiteral("Notes")));
    // Nothing is selected after the removal, so no page of the deleted note may remain on show.
    QCOMPARE(window->pageTabs()->count(), 0);

    // The main form stays whatever is asked.
    QVERIFY(window->selectObject(document->GetT3Ret()));
    QVERIFY(!window->removableSelection());
    QVERIFY(!main.findChild<QAction *>(QStringLiteral("actionRemoveForm"))->isEnabled());
    m_prompts.shown.clear();
    QVERIFY(!window->removeSelected());
    QVERIFY(document->GetT3Ret());
    // The refusal is explained once, so the user is not left with a command that seems to do
    // nothing.
    QCOMPARE(m_prompts.shown.size(), 1);

    // An issued T3 slip is made out to the beneficiary of Schedule 15 chosen; its page's
    // "Delete this slip" removes it (the filing information the recalculation added stays).
    auto *beneficiary = static_cast<TaxData_Sch15 *>(window->addForm(FORM_SCH15_PARTB));
    QVERIFY(beneficiary);
    // The beneficiary's type, class, name and number are set before the slip is issued, because
    // the slip is filled from them at that moment.
    beneficiary->fld_partBEntityType.m_value = 2;
    beneficiary->fld_partBEntityClass.m_value = 1;
    beneficiary->fld_entityName.m_value = "Harbour Inc.";
    beneficiary->fld_taxNumber.m_value = "123456789RC0001";
    // Picks the first entry of the list of beneficiaries, which holds just the one made above.
    m_prompts.choiceAnswers = {0};
    main.findChild<QAction *>(QStringLiteral("actionIssueT3Slip"))->trigger();
    QCOMPARE(m_prompts.choicesShown, QList<QStringList>{QStringList{"Harbour Inc."}});
    QCOMPARE(document->IssuedSlips().size(), size_t(2));
    auto *issued = static_cast<TaxData_Slip_T3_Issuing *>(window->currentObject());
    // Type 2 with class 1 on the schedule arrives as 1 on the slip, and the radio button checked
    // further down must show the same value.
    QCOMPARE(issued->box_EntityType.m_value, 1);
    QCOMPARE(childTexts(topLevel(window->folderTree(), QStringLiteral("Issued Slips"))),
             (QStringList{"Harbour Inc.", "Filing-Info (Transmitter)"}));
    QVERIFY(window->pages().value(0)->findChild<QRadioButton *>(QStringLiteral("box_EntityType_1"))->isChecked());
    m_prompts.questionAnswer = true;
    // The click removes the page that the button itself sits on, so no pointer to that page or to
    // the slip may be used afterwards.
    window->pages().value(0)->findChild<QPushButton *>(QStringLiteral("btnDELETE_THIS_SLIP"))->click();
    QCOMPARE(document->IssuedSlips().size(), size_t(1));
    // A choice not made leaves the slip empty.
    window->issueT3Slip();
    QCOMPARE(static_cast<TaxData_Slip_T3_Issuing *>(window->currentObject())->box_EntityType.m_value, -1);

    // A received slip, when this build has the slip's class, is listed and removable too.
    for (QAction *action : main.findChild<QMenu *>(QStringLiteral("menuAddSlip"))->actions()) {
        // One slip of a kind that can be made is enough; the loop ends after the first enabled
        // entry. The answer to the removal question is still yes from above.
        if (!action->isEnabled())
            continue;
        action->trigger();
        QCOMPARE(document->Slips().size(), size_t(1));
        QVERIFY(topLevel(window->folderTree(), QStringLiteral("Received Slips")));
        QVERIFY(window->removeSelected());
        QVERIFY(document->Slips().empty());
        break;
    }
}

void TestShell::removingASlipFinishesItsEditFirst()
{
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    Form_Return *window = newReturnThroughWizard(main);
    IndividualTaxData *document = window->document();
    // Schedule 8 must be absent at the start, or finding it at the end would prove nothing about
    // the edit.
    QVERIFY(!document->GetFormByID(FORM_SCH8));
    // A dividend typed on the slip's page, the line not left: finishing it brings Schedule 8 into
    // the return, and the tree is built again before the slip goes.
    CTaxData_Form *slip = window->addReceivedSlip(SLIP_T5);
    QVERIFY(slip);
    auto *edit = window->pages().first()->findChild<QLineEdit *>(QStringLiteral("box_10"));
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    // The keys leave the edit open. Nothing has reached the document yet, and the removal has to
    // finish the edit itself.
    QTest::keyClicks(edit, QStringLiteral("200"));

    m_prompts.questionAnswer = true;
    // Finishing the edit rebuilds the tree in the middle of the removal. A tree item remembered
    // from before would be dangling by then, so the slip to remove has to be held in another way.
    QVERIFY(window->removeSelected());
    QVERIFY(document->Slips().empty());
    QVERIFY(document->GetFormByID(FORM_SCH8));
    QVERIFY(!topLevel(window->folderTree(), QStringLiteral("Received Slips")));
    // The selected slip is gone, and a rebuilt tree must not quietly select something else in its
    // place.
    QVERIFY(!window->currentObject());
}

void TestShell::treeFollowsAnEditThatAddsOrRenames()
{
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main);
    IndividualTaxData *document = window->document();

    // An edit that adds an object to the return before it asks for the recalculation.
    auto *note = document->AddTaxNote(0);
    QVERIFY(note);
    // Adding to the document alone does not touch the tree; the recalculation request is what
    // brings it up to date.
    QVERIFY(!topLevel(window->folderTree(), QStringLiteral("Notes")));
    window->onSignalCalc(nullptr, nullptr);
    QTreeWidgetItem *notes = topLevel(window->folderTree(), QStringLiteral("Notes"));
    QVERIFY(notes);
    QCOMPARE(childTexts(notes), QStringList{displayName(note)});

    // Typing the note's name renames its entry.
    QVERIFY(window->selectObject(note));
    note->box_name.m_value = CString("Capital gains");
    // The form is passed without a field. The group is then looked up afresh, as the earlier item
    // may not have survived the rebuild.
    window->onSignalCalc(note, nullptr);
    QCOMPARE(childTexts(topLevel(window->folderTree(), QStringLiteral("Notes"))),
             QStringList{QStringLiteral("Note - Capital gains")});
    // Renaming must not cost the user the place: the note is still the object shown.
    QCOMPARE(window->currentObject(), static_cast<CTaxData_Form *>(note));
}

void TestShell::addFormDialogOffersFederalForms()
{
    // The dialog is built directly, without a return behind it, to see everything it lists for the
    // T3 kind. The second part of the test compares this list with what a real return offers.
    DlgAddForm dialog(FORM_T3RET, {});
    QList<int> const offered = dialog.offeredFormIds();
    QVERIFY(!offered.isEmpty());
    QVERIFY(offered.contains(FORM_T184));
    QVERIFY(offered.contains(FORM_T2043));
    for (int id : offered) {
        QVERIFY(id > FORM_T3GENERAL_12);
        QVERIFY(id != FORM_SUMMARY);
    }
    // The button follows the selection: off with nothing chosen, on after a choice, and off again
    // when the filter hides all forms.
    auto *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QVERIFY(!ok->isEnabled());
    QVERIFY(dialog.selectFormId(FORM_T184));
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.selectedFormId(), int(FORM_T184));

    // The title filter keeps the chosen form while it still matches.
    dialog.setFilter(QStringLiteral("t184"));
    QCOMPARE(dialog.offeredFormIds(), QList<int>{FORM_T184});
    QCOMPARE(dialog.selectedFormId(), int(FORM_T184));
    dialog.setFilter(QStringLiteral("no form is called like this"));
    QVERIFY(dialog.offeredFormIds().isEmpty());
    QVERIFY(!ok->isEnabled());

    // Through the menu only what the return can make is offered, and the form chosen is added
    // without a word.
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main);
    IndividualTaxData *document = window->document();
    QList<int> offeredInMenu;
    m_prompts.onExec = [&offeredInMenu](QDialog *d) {
        auto *add = qobject_cast<DlgAddForm *>(d);
        if (!add)
            return int(QDialog::Rejected);
        offeredInMenu = add->offeredFormIds();
        // Accepting is allowed only once Schedule 8 has been selected. If it is not offered, the
        // dialog is rejected and the checks after the menu command fail.
        return add->selectFormId(FORM_SCH8) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    m_prompts.shown.clear();
    main.findChild<QAction *>(QStringLiteral("actionAddForm"))->trigger();
    QVERIFY(offeredInMenu.contains(FORM_SCH8));
    // The two loops check both directions: a form that the return cannot make is not offered, and
    // a form that is offered can be made.
    for (int id : offered) {
        if (!document->CanMakeForm(ENUMTYPE_FORM(id)))
            QVERIFY2(!offeredInMenu.contains(id), Global_Forms_Info[id].title);
    }
    for (int id : offeredInMenu)
        QVERIFY2(document->CanMakeForm(ENUMTYPE_FORM(id)), Global_Forms_Info[id].title);
    QVERIFY(offeredInMenu.size() <= offered.size());
    // The chosen form is not just added but also shown, and no message appears on the way.
    QCOMPARE(window->currentObject(), document->GetFormByID(FORM_SCH8));
    QVERIFY(m_prompts.shown.isEmpty());
}

void TestShell::otherKindsAreMadeForTheCalendarYear()
{
    // The wizard shows the calendar year of a T3-RCA return and takes no other period.
    WizardNewReturn wizard;
    auto *types = wizard.basicPage()->findChild<CT2ComboBox *>(QStringLiteral("cmbT3Type"));
    auto *start = wizard.basicPage()->findChild<StyledDateEdit *>(QStringLiteral("dateStart"));
    auto *end = wizard.basicPage()->findChild<StyledDateEdit *>(QStringLiteral("dateEnd"));
    // A period that is not the calendar year is entered first, so that the switch to type 4 has
    // something to replace.
    start->setDate(QDate(2025, 4, 1));
    end->setDate(QDate(2026, 3, 31));
    QVERIFY(types->SetCurSelData(4));
    QCOMPARE(start->date(), QDate(2025, 1, 1));
    QCOMPARE(end->date(), QDate(2025, 12, 31));
    QVERIFY(!start->isEnabled() && !end->isEnabled());
    // Going back to type 1 must unlock the dates, or one wrong choice would fix the period for
    // every other kind.
    QVERIFY(types->SetCurSelData(1));
    QVERIFY(start->isEnabled() && end->isEnabled());

    MainWindow main;
    NewReturnData data = calendarYearTrust(QStringLiteral("Maple RCA"));
    data.returnKind = FORM_T3RCA;
    Form_Return *window = newReturnThroughWizard(main, data);
    QVERIFY(window);
    IndividualTaxData *document = window->document();
    QCOMPARE(document->GetReturnKind(), FORM_T3RCA);
    QVERIFY(document->GetT183());
    // No schedule of the T3 return; besides T183 only the summary that the recalculation makes.
    for (CTaxData_Form *form : document->Forms())
        QVERIFY2(form->getFormID() == FORM_T3RCA || form->getFormID() == FORM_T183TRUST
                     || form->getFormID() == FORM_SUMMARY,
                 Global_Forms_Info[form->getFormID()].title);

    // Its five pages are the tabs of its form; an edit on page 2 is on page 3 after the
    // recalculation, and in the result line.
    main.show();
    CTaxData_Form *rca = document->GetMainForm();
    // The pages are fetched before the edit, so page 3 exists and has to be refilled, not made
    // with the new values.
    QVERIFY(window->selectObject(rca));
    QList<BaseTaxPage *> pages = window->pages();
    QCOMPARE(pages.size(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(window->pageTabs()->tabText(i), QStringLiteral("Page %1").arg(i + 1));
    window->pageTabs()->setCurrentIndex(1);
    // The one amount of 100.00 shows up in two places after the recalculation: as 200.00 in
    // fld_602 on page 3 and as F617=100.00 in the result text.
    typeAmount(pages[1]->findChild<QLineEdit *>(QStringLiteral("fld_AmtEmployer_1")), QStringLiteral("100"));
    QCOMPARE(pages[2]->findChild<QLineEdit *>(QStringLiteral("fld_602"))->text(), QStringLiteral("200.00"));
    QVERIFY(window->resultText().contains(QLatin1String("F617=100.00")));

    // Add Form offers forms T2000 and T183 only.
    QList<int> offered;
    m_prompts.onExec = [&offered](QDialog *d) {
        if (auto *add = qobject_cast<DlgAddForm *>(d))
            offered = add->offeredFormIds();
        // Rejected once the list has been copied, so the return stays without an added form.
        return int(QDialog::Rejected);
    };
    main.findChild<QAction *>(QStringLiteral("actionAddForm"))->trigger();
    m_prompts.onExec = nullptr;
    // Both lists are sorted because this check is about which forms are offered and not about
    // their order.
    std::sort(offered.begin(), offered.end());
    QList<int> expected{FORM_T183TRUST, FORM_T2000};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(offered, expected);
}

void TestShell::importOptionsFillTheFourFlags()
{
    DlgImportOptions dialog;
    QStringList texts;
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
        texts << box->text();
    // Compares the order of the boxes too, as they were added to the dialog.
    QCOMPARE(texts, (QStringList{"Don't change tax year start/end", "Keep all tax notes",
                                 "Keep all tax forms/slips used in last tax return, no carry-forward",
                                 "Copy all of old data"}));
    // Two of the four are ticked, the second and the last. A flag wired to the wrong box would
    // therefore show up in the values below.
    dialog.findChild<QCheckBox *>(QStringLiteral("chkKeepAllNotes"))->setChecked(true);
    dialog.findChild<QCheckBox *>(QStringLiteral("chkCopyAllOldData"))->setChecked(true);
    STRUCT_IMPORT_LASTYEAR_PARAM param;
    dialog.getParam(param);
    QCOMPARE(int(param.bKeepTaxYear), 0);
    QCOMPARE(int(param.bKeepAllNotes), 1);
    QCOMPARE(int(param.bKeepAllForms), 0);
    QCOMPARE(int(param.bCopyAllOldData), 1);

    // A 2025 file is no 2024 return: the import is refused with the reader's message.
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main);
    QString const file = path(QStringLiteral("thisyear.d25"));
    m_prompts.fileAnswers << file;
    QVERIFY(main.saveReturn(window, false));
    // Accepts the options dialog with its defaults. Any other dialog gets 0, which is the same as
    // being rejected.
    m_prompts.onExec = [](QDialog *d) { return qobject_cast<DlgImportOptions *>(d) ? int(QDialog::Accepted) : 0; };
    m_prompts.shown.clear();
    QVERIFY(!main.importReturnFile(file));
    QCOMPARE(m_prompts.shown.size(), 1);
    // The window of the return just saved is still the only one; the refused import leaves no
    // half-made return behind.
    QCOMPARE(main.returnWindows().size(), 1);
}

void TestShell::pageEventsAreHandled()
{
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main);

    // Both electronic-signature events are answered, never passed on.
    for (int type : {int(EVENT_T183_REQUEST_SIGNATURE), int(EVENT_T183_SIGNATURE_STATUS)}) {
        m_prompts.shown.clear();
        // An event handed to sendEvent() is delivered at once and not deleted by Qt, so it can
        // live on the stack. The return value says that the window handled it.
        EventByEventID event(type);
        QVERIFY(QCoreApplication::sendEvent(window, &event));
        QCOMPARE(m_prompts.shown.size(), 1);
    }

    // A line computed on another form offers to go there.
    window->selectResult();
    m_prompts.shown.clear();
    m_prompts.questionAnswer = true;
    // A posted event belongs to the event queue, which deletes it after delivery, so it has to
    // come from new. The next line delivers the events of this one type without running an event
    // loop.
    QCoreApplication::postEvent(window, new EventForwardEdit(FORM_T183TRUST));
    QCoreApplication::sendPostedEvents(window, EVENT_FORWARD_EDIT);
    QCOMPARE(m_prompts.shown.size(), 1);
    QCOMPARE(window->currentObject(), window->document()->GetFormByID(FORM_T183TRUST));

    // "Delete this slip" on a slip's page removes the slip shown, once the preparer says so.
    CTaxData_Form *slip = window->addReceivedSlip(SLIP_T5);
    QVERIFY(slip);
    QCOMPARE(window->pages().size(), 1);
    auto *button = window->pages().first()->findChild<QPushButton *>(QStringLiteral("btnDELETE_THIS_SLIP"));
    QVERIFY(button);
    m_prompts.shown.clear();
    m_prompts.questionAnswer = false;
    button->click();
    QCOMPARE(m_prompts.shown.size(), 1);
    // No payer has been typed, so the slip goes by "Untitled" in the question.
    QVERIFY(m_prompts.shown.first().contains(QStringLiteral("Remove T5 - Untitled from the return?")));
    QCOMPARE(window->document()->Slips().size(), size_t(1));
    QCOMPARE(window->currentObject(), slip);
    m_prompts.questionAnswer = true;
    // The same button is used again, which works because the refusal above left the page in place.
    button->click();
    QVERIFY(window->document()->Slips().empty());
    QVERIFY(!window->currentObject());
    QCOMPARE(window->pageTabs()->count(), 0);
    QVERIFY(!topLevel(window->folderTree(), QStringLiteral("Received Slips")));
    // Deletions put off during the click run here, while the window they belonged to still exists,
    // and not first in cleanup().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The form tree sits in a splitter the preparer can narrow or close; the next return window opens
// with the width the last one was left with, in this run and in the next.
void TestShell::formTreeKeepsTheWidthItWasGiven()
{
    // Declared first and so destroyed last: the windows below write their width into this object's
    // store as they close.
    std::unique_ptr<TabWndApp> const app = startApp();
    QVERIFY(app);
    // Drags the splitter by sending the three mouse events straight to its handle, so neither the
    // window manager nor the real pointer has a part in it. A negative distance makes the tree
    // narrower.
    auto dragTree = [](Form_Return &window, int by) {
        auto *splitter = window.findChild<QSplitter *>(QStringLiteral("splitter"));
        // Handle 1 lies between the first and the second widget. Qt keeps handle 0 hidden.
        QSplitterHandle *handle = splitter->handle(1);
        QPoint const from(handle->width() / 2, handle->height() / 2);
        QPoint const to = from + QPoint(by, 0);
        // All three events are built before the first is sent. The handle moves during the drag,
        // and converting the end point afterwards would give another place on the screen.
        QMouseEvent press(QEvent::MouseButtonPress, from, handle->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, to, handle->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(handle, &press);
        QApplication::sendEvent(handle, &move);
        QApplication::sendEvent(handle, &release);
    };

    int narrowed = 0;
    {
        auto window = std::make_unique<Form_Return>(std::make_unique<IndividualTaxData>(), QString());
        // A fixed size makes the widths of the two windows comparable.
        window->resize(1366, 768);
        window->show();
        int const opened = window->treeWidth();
        // Leaves enough width for a drag of 60 that makes the tree narrower without closing it.
        QVERIFY(opened > 150);
        dragTree(*window, -60);
        narrowed = window->treeWidth();
        // The splitter may stop short of the full distance but must not go past it. From an
        // opening width of 300, for example, anything from 240 to 299 would do.
        QVERIFY2(narrowed < opened && narrowed >= opened - 60, qPrintable(QString::number(narrowed)));
        QCOMPARE(Form_Return::rememberedTreeWidth(), narrowed);
    }
    // Kept in the store as the window closed, and given to the next window.
    QCOMPARE(app->store().config(QStringLiteral("ReturnWindowTreeWidth")).toInt(), narrowed);
    {
        Form_Return window(std::make_unique<IndividualTaxData>(), QString());
        window.resize(1366, 768);
        window.show();
        QCOMPARE(window.treeWidth(), narrowed);
        // Closed altogether, the pages take the whole width.
        dragTree(window, -narrowed - 50);
        QCOMPARE(window.treeWidth(), 0);
        QCOMPARE(Form_Return::rememberedTreeWidth(), 0);
    }
    // A closed tree is stored as "0", a real value which must not be mistaken for a width that was
    // never set.
    QCOMPARE(app->store().config(QStringLiteral("ReturnWindowTreeWidth")), QStringLiteral("0"));
    // The remembered width is shared by all return windows of the process, so it is put back;
    // otherwise the tests that run later would open with a closed tree.
    Form_Return::rememberTreeWidth(Form_Return::kDefaultTreeWidth);
    Form_Return::storeTreeWidth();
}

void TestShell::recentReturnsOnStartPageAndMenu()
{
    // The list of recent files is kept by this object and not by a window, which is why a second
    // main window can find it.
    std::unique_ptr<TabWndApp> const app = startApp();
    QVERIFY(app);

    QString const file = path(QStringLiteral("recent.d25"));
    {
        MainWindow main;
        QVERIFY(main.startPage()->recentFiles().isEmpty());
        Form_Return *window = newReturnThroughWizard(main);
        m_prompts.fileAnswers << file;
        QVERIFY(main.saveReturn(window, false));
        // Saving alone puts the file on the list; it need not have been opened from disk.
        QCOMPARE(main.startPage()->recentFiles(), QStringList{file});
        m_prompts.saveAnswers << ShellPrompts::SaveChoice::Discard;
        QVERIFY(main.closeAllReturns());
    }

    // A new main window starts with the list, and opens from it: the File menu...
    MainWindow main;
    QCOMPARE(main.startPage()->recentFiles(), QStringList{file});
    QAction *recent = main.findChild<QAction *>(QStringLiteral("actionRecent1"));
    QVERIFY(recent);
    // The entry is triggered like any other action, and the file opens without a file question, as
    // none is answered here.
    recent->trigger();
    QVERIFY(main.currentReturn());
    QCOMPARE(main.currentReturn()->filePath(), file);
    QVERIFY(main.closeReturn(main.currentReturn()));

    // ...or the start page.
    auto *list = main.startPage()->findChild<QListWidget *>(QStringLiteral("lstRecent"));
    QCOMPARE(list->count(), 1);
    // Raises the signal that a double click or the Enter key on the entry would cause.
    emit list->itemActivated(list->item(0));
    QVERIFY(main.currentReturn());
    QCOMPARE(main.currentReturn()->filePath(), file);

    // The start page's buttons start the same tasks as the menu.
    bool wizardShown = false;
    m_prompts.onExec = [&wizardShown](QDialog *dialog) {
        wizardShown = qobject_cast<WizardNewReturn *>(dialog) != nullptr;
        return int(QDialog::Rejected);
    };
    // The handler turns the wizard away, so this shows that the button leads to it without making
    // a second return.
    main.startPage()->findChild<QPushButton *>(QStringLiteral("btnNew"))->click();
    QVERIFY(wizardShown);
}

void TestShell::preferencesEditSettingsSecretsAndStore()
{
    CT2AppConfig config;
    config.m_craHostProd = CString("https://filing.example");
    config.afterReadConfigFile();
    // A QMap is ordered by key, so "LastPreparer" is row 0 of the table and "Theme" row 1. The
    // edit of item (1, 1) below depends on that.
    QMap<QString, QString> const stored{{QStringLiteral("LastPreparer"), QStringLiteral("J. Ross")},
                                        {QStringLiteral("Theme"), QStringLiteral("light")}};
    DlgPreferences dialog(config, stored);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("edtCRAHostProd"))->text(),
             QStringLiteral("https://filing.example"));

    // The blanks around the number are there to be trimmed: the configuration must receive
    // "E1234".
    dialog.findChild<QLineEdit *>(QStringLiteral("edtEFilePreparerNo"))->setText(QStringLiteral(" E1234 "));
    dialog.findChild<QCheckBox *>(QStringLiteral("chkUseTestHost"))->setChecked(true);
    dialog.findChild<QSpinBox *>(QStringLiteral("spinUIFontSize"))->setValue(11);
    dialog.findChild<QLineEdit *>(QStringLiteral("edtEFilerPassword"))->setText(QStringLiteral("s3cret!"));
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tblStore"));
    QCOMPARE(table->rowCount(), 2);
    table->item(1, 1)->setText(QStringLiteral("dark"));

    // This overload fills the configuration alone. The password typed above has to wait for the
    // one that takes the secrets.
    dialog.applyTo(config);
    QCOMPARE(config.m_eFilePreparerNo.m_str, QStringLiteral("E1234"));
    QVERIFY(config.m_useTestHost);
    QCOMPARE(config.m_uiFontSize, 11);
    QCOMPARE(config.m_craHostProd.m_str, QStringLiteral("https://filing.example"));
    // Just the row that was edited is reported. "LastPreparer" is unchanged and does not appear,
    // so it would not be written back.
    QCOMPARE(dialog.changedStoreSettings(), (QMap<QString, QString>{{QStringLiteral("Theme"), QStringLiteral("dark")}}));

    // The password goes to the secrets only; an empty field keeps the stored one.
    CT2Secrets secrets(nullptr, {});
    secrets.setSecret(CT2Secrets::PreparerPassword, QStringLiteral("kept"));
    // Without a keyring it is kept for the session, and the caller is told which one.
    QCOMPARE(dialog.applyTo(secrets), QStringList{CT2Secrets::labelOf(CT2Secrets::EFilerPassword)});
    QCOMPARE(secrets.secret(CT2Secrets::EFilerPassword, false), QStringLiteral("s3cret!"));
    QCOMPARE(secrets.secret(CT2Secrets::PreparerPassword, false), QStringLiteral("kept"));
    QString const ini = path(QStringLiteral("gr_path.ini"));
    QVERIFY(config.writeTo(ini));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Searches the raw bytes of the written file, so the password would be found under whatever
    // key it had been saved.
    QVERIFY(!file.readAll().contains("s3cret!"));
}

// The development command is in the Tools menu only while DevMode is on; it writes the print files
// into DevPrintFilePath, or names the folder it cannot write into.
void TestShell::generatePrintFilesOnlyInDevelopmentMode()
{
    std::unique_ptr<TabWndApp> const started = startApp();
    QVERIFY(started);
    TabWndApp &app = *started;
    QString const printFolder = path(QStringLiteral("print"));
    QVERIFY(QDir().mkpath(printFolder));
    app.config().m_devPrintFilePath = CString(printFolder);

    auto command = [](MainWindow &main) {
        return main.findChild<QAction *>(QStringLiteral("actionGeneratePrintFiles"));
    };
    {
        MainWindow main;
        QVERIFY(!command(main));
    }
    // Set before the next window is made, since the command was looked for in a window made while
    // it was off and was not there.
    app.config().m_devMode = true;
    MainWindow main;
    QAction *generate = command(main);
    QVERIFY(generate);
    QCOMPARE(generate->text(), QStringLiteral("Generate Print Files"));
    QVERIFY(main.findChild<QMenu *>(QStringLiteral("menuTools"))->actions().contains(generate));
    // The command runs to its end inside trigger(), so its message and its files can be checked
    // straight away.
    generate->trigger();
    QVERIFY2(m_prompts.shown.last().startsWith(QStringLiteral("The print files are written in %1.")
                                                   .arg(QDir::toNativeSeparators(printFolder))),
             qPrintable(m_prompts.shown.last()));
    // A sample from each group of output, including the copy of s12.xml in a subfolder that the
    // command has to create. On failure the missing name is printed.
    for (char const *name : {"TaxData_T3.java", "s12.xml", "xml/s12.xml", "SlipData_T3.java", "NoteData_General.java",
                             "TaxFormType.java", "SlipDataType.java", "NoteDataType.java"})
        QVERIFY2(QFile::exists(QDir(printFolder).filePath(QLatin1String(name))), name);

    // A folder that is not there is named, and nothing is written.
    app.config().m_devPrintFilePath = CString(path(QStringLiteral("nowhere")));
    generate->trigger();
    QVERIFY2(m_prompts.shown.last().contains(QDir::toNativeSeparators(path(QStringLiteral("nowhere")))),
             qPrintable(m_prompts.shown.last()));
    // The command must not create the missing folder, or a mistyped setting would scatter files in
    // unexpected places.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("nowhere"))));

    // Off again in the preferences: the command goes.
    m_prompts.onExec = [](QDialog *dialog) {
        // The handler expects the preferences dialog and nothing else, because it uses the check
        // box without testing for null.
        dialog->findChild<QCheckBox *>(QStringLiteral("chkDevMode"))->setChecked(false);
        return int(QDialog::Accepted);
    };
    main.findChild<QAction *>(QStringLiteral("actionPreferences"))->trigger();
    m_prompts.onExec = nullptr;
    QVERIFY(!app.config().m_devMode);
    // The window is the one that had the command a moment ago, so accepting the preferences
    // updates an open window and not just those made later.
    QVERIFY(!command(main));
}

// A list holding as many objects as a return file can takes no more from the menu: the message
// names the limit and nothing is added.
void TestShell::fullListsRefuseOneMore()
{
    MainWindow main;
    Form_Return *window = newReturnThroughWizard(main);
    IndividualTaxData *document = window->document();
    // Fills the list through the document and not through the window, whose check is what is being
    // tested. The QVERIFY also ends the loop if a note cannot be added; without it the size would
    // stop growing and the loop would not end.
    while (document->Notes().size() < size_t(ReturnFile::kMaxNotes))
        QVERIFY(document->AddTaxNote());
    m_prompts.shown.clear();
    QVERIFY(!window->addNote());
    QCOMPARE(document->Notes().size(), size_t(ReturnFile::kMaxNotes));
    // The message is compared in full, so a change of kMaxNotes from 2,000 has to be followed
    // here.
    QCOMPARE(m_prompts.shown,
             QStringList{QStringLiteral("The return already holds 2,000 notes, the most a return file can hold.")});
}

TAVREL_TEST_MAIN(TestShell)
#include "tst_shell.moc"
