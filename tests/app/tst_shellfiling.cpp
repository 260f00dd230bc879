// The online services of the desktop shell, driven through the real main window and return window
// offscreen against the local stand-ins: T3 Internet filing (accepted, rejected, refused
// connection, time-out, and the checks that stop it before anything is sent), printing to a PDF,
// the electronic signature of form T183 (events 1831 and 1832) and the T3 slip batch. No password
// or token may reach any file the program writes.

#include "../support/ProgramStart.h"
#include "../support/RefusingPort.h"
#include "../support/TestFiles.h"
#include "FileableReturn.h"
#include "ScriptedPrompts.h"
#include "StandinServices.h"

#include "filing/T3FilingTransmitter.h"
#include "slips/issued/TaxData_Slip_Issuing_FilingInfo.h"
#include "slips/issued/TaxData_Slip_T3_Issuing.h"
#include "shell/DlgFiling.h"
#include "shell/DlgPrintResult.h"
#include "shell/DlgValidationMsgs.h"
#include "shell/Form_Return.h"
#include "shell/MainWindow.h"
#include "shell/OnlineWait.h"

#include "BaseTaxPage.h"

#include "startup/TabWndApp.h"

#include "CustomEvents.h"
#include "QWebClient.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QLibrary>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

#include <algorithm>

using ojson = nlohmann::ordered_json;

namespace {

char const kTransmitterPassword[] = "Tr4nsmitter-Secret";
char const kPreparerPassword[] = "Pr3parer-Secret";
char const kServiceToken[] = "Signara-And-Wexrow-Token";

constexpr int kTimeoutMs = 5000;

// The test plug-in of Nunavut, loaded by the program from its plug-in folder: its manager adds
// messages before filing and printing, or stops them, as the test sets it.
QString pluginFile()
{
    return QStringLiteral("prov_nu") + QLatin1String(TAVREL_PLUGIN_SUFFIX);
}

template <typename Fn>
Fn pluginFunction(QString const &folder, char const *name)
{
    QLibrary library(QDir(folder).filePath(pluginFile()));
    return reinterpret_cast<Fn>(library.resolve(name));
}

} // namespace

class TestShellFiling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void acceptedFilingIsRecordedAndSaved_data();
    void acceptedFilingIsRecordedAndSaved();
    void failedFilingKeepsTheReasonAndIsNotSaved_data();
    void failedFilingKeepsTheReasonAndIsNotSaved();
    void nothingIsSentWhenAStepStops_data();
    void nothingIsSentWhenAStepStops();
    void managersMessagesAreConfirmedOneByOne_data();
    void managersMessagesAreConfirmedOneByOne();
    void printStoresThePdfByteForByte();
    void printRefusedLeavesNoPdf();
    void eSignatureRequestAndStatus();
    void eSignatureEventsWithoutT183();
    void sendT3SlipsChecksThenPostsTheBatch();

    void acceptedFilingShowsOnTheResultPageAndSurvivesReopening();
    void filingAnAcceptedReturnAgainAsksFirst();
    void rejectedFilingAfterAnAcceptedOneKeepsIt();
    void tokenQuotedBackIsMaskedInTheMessageShown();
    void passwordQuotedBackEncodedIsMaskedEverywhere_data();
    void passwordQuotedBackEncodedIsMaskedEverywhere();
    void cancelEndsTheWaitAndRecordsNothingAsAccepted();
    void returnWithoutItsTaxFormsIsNotFiledAndPrintingAsks();
    void printResultStaysOpenWhenNoViewerOpens();
    void failedSettingsAndKeyringWritesAreReported();

private:
    // A fileable return (or a fresh one, which the validation stops) in a new window, saved
    // under name (empty: left unsaved).
    Form_Return *openFileable(MainWindow &main, QString const &name, bool fileable = true);
    // Answers the filing dialog: the first showing with send, the one after the transmission with
    // OK; records what each showing held.
    void scriptFilingDialog(bool send = true);
    QString path(QString const &name) const { return m_dir.filePath(name); }
    QString filingLog() const { return path(QStringLiteral("run/") + QLatin1String(CT3FilingTransmitter::LogFileName)); }
    int historyCount(QString const &event) const;
    QString lastHistoryDetail(QString const &event) const;

    StandinServices m_services;
    // The certification-test host of the settings: a port that refuses connections, held for the
    // whole run.
    RefusingPort m_refusing;
    QTemporaryDir m_dir;
    std::unique_ptr<TabWndApp> m_app;
    ScriptedPrompts m_prompts;
    QStringList m_dialogDcns;
    QStringList m_dialogStatuses;
    QString m_pluginFolder;
};

void TestShellFiling::initTestCase()
{
    buildCalculatesMandatoryForms();
    QVERIFY(m_dir.isValid());
    QVERIFY(m_services.start());
    QVERIFY(m_refusing.isHeld());
    m_services.setFilingCredentials(QStringLiteral("K4321"), QString::fromLatin1(kTransmitterPassword),
                                    QStringLiteral("P9876"), QString::fromLatin1(kPreparerPassword));
    m_services.setServiceToken(kServiceToken);

    TabWndAppFolders folders;
    folders.runFolder = path(QStringLiteral("run"));
    folders.programFolder = path(QStringLiteral("program"));
    folders.dataFolder = path(QStringLiteral("data"));
    folders.pluginFolder = path(QStringLiteral("program/plugins"));
    QVERIFY(QDir().mkpath(folders.runFolder));
    QVERIFY(QDir().mkpath(folders.pluginFolder));
    m_pluginFolder = folders.pluginFolder;
    QVERIFY(QFile::copy(QDir(QStringLiteral(TAVREL_TEST_PLUGIN_DIR)).filePath(pluginFile()),
                        QDir(m_pluginFolder).filePath(pluginFile())));
    m_app = std::make_unique<TabWndApp>(folders, nullptr, CT2Secrets::AskFn());
    QCOMPARE(m_app->initInstance(), 0);
}

void TestShellFiling::init()
{
    m_prompts = ScriptedPrompts();
    setShellPrompts(&m_prompts);
    m_dialogDcns.clear();
    m_dialogStatuses.clear();
    QWebClient::setDefaultTimeout(kTimeoutMs);
    if (auto reset = pluginFunction<void (*)()>(m_pluginFolder, "TestPluginReset"))
        reset();

    m_services.clearRequests();
    m_services.setFilingCredentials(QStringLiteral("K4321"), QString::fromLatin1(kTransmitterPassword),
                                    QStringLiteral("P9876"), QString::fromLatin1(kPreparerPassword));
    m_services.setFilingMode(StandinServices::Mode::Answer);
    m_services.setFilingErrors({});
    m_services.setPrintMode(StandinServices::Mode::Answer);
    m_services.setSignaraMode(StandinServices::Mode::Answer);
    m_services.setWexrowMode(StandinServices::Mode::Answer);
    m_services.setSignatureRequestId(5150);
    m_services.setSignatureCompletedAt(QDateTime());

    CT2AppConfig &config = m_app->config();
    QString const base = m_services.baseUrl();
    config.m_craHostProd = CString(base);
    config.m_craHostTest = CString(m_refusing.url());
    config.m_useTestHost = false;
    config.m_eFileTransmitterNo = CString("K4321");
    config.m_eFilePreparerNo = CString("P9876");
    config.m_printServiceURL = CString(base + QStringLiteral("/api/v1/print"));
    config.m_signaraURL = CString(base);
    config.m_wexrowURL = CString(base);
    config.m_pdfFolder = CString(path(QStringLiteral("pdf")));
    config.m_enableFilingReport = true;
    config.afterReadConfigFile();

    CT2Secrets &secrets = m_app->secrets();
    secrets.setSecret(CT2Secrets::EFilerPassword, QString::fromLatin1(kTransmitterPassword));
    secrets.setSecret(CT2Secrets::PreparerPassword, QString::fromLatin1(kPreparerPassword));
    secrets.setSecret(CT2Secrets::SignaraToken, QString::fromLatin1(kServiceToken));
    secrets.setSecret(CT2Secrets::WexrowToken, QString::fromLatin1(kServiceToken));
}

void TestShellFiling::cleanup()
{
    setShellPrompts(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestShellFiling::cleanupTestCase()
{
    // Every file written during the tests (program log, filing log, store, returns, PDFs): no
    // password or token in any of them.
    QDirIterator it(m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
    int logs = 0;
    while (it.hasNext()) {
        QString const file = it.next();
        QByteArray const bytes = readText(file);
        for (char const *secret : {kTransmitterPassword, kPreparerPassword, kServiceToken})
            QVERIFY2(!bytes.contains(secret), qPrintable(file));
        if (file.endsWith(QLatin1String(".log")))
            ++logs;
    }
    QVERIFY(QFile::exists(filingLog()));
    QVERIFY(logs >= 2);
    // The program's own files are readable by their owner only.
    QFileDevice::Permissions const others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther;
    for (QString const &own : {filingLog(), path(QStringLiteral("run/Tavrel2025.log")), m_app->store().path()})
        QVERIFY2((QFile::permissions(own) & others) == 0, qPrintable(own));
    m_app.reset();
}

Form_Return *TestShellFiling::openFileable(MainWindow &main, QString const &name, bool fileable)
{
    auto document = std::make_unique<IndividualTaxData>();
    if (fileable) {
        makeFileableReturn(*document);
    } else {
        if (document->InitNewReturn(calendarYearTrust(QStringLiteral("Fresh Trust"))) != 0)
            return nullptr;
        document->CalculateAll();
    }
    if (QTest::currentTestFailed())
        return nullptr;
    Form_Return *window = main.showReturn(std::move(document));
    if (!name.isEmpty()) {
        m_prompts.fileAnswers << path(name);
        if (!main.saveReturn(window, false))
            return nullptr;
    }
    return window;
}

void TestShellFiling::scriptFilingDialog(bool send)
{
    m_prompts.onExec = [this, send](QDialog *dialog) {
        auto *filing = qobject_cast<DlgFiling *>(dialog);
        if (!filing)
            return int(QDialog::Rejected);
        m_dialogDcns << filing->dcn();
        m_dialogStatuses << filing->statusText();
        return int(send ? QDialog::Accepted : QDialog::Rejected);
    };
}

int TestShellFiling::historyCount(QString const &event) const
{
    int count = 0;
    for (auto const &row : m_app->store().history())
        count += row.event == event ? 1 : 0;
    return count;
}

QString TestShellFiling::lastHistoryDetail(QString const &event) const
{
    for (auto const &row : m_app->store().history())
        if (row.event == event)
            return row.detail;
    return QString();
}

void TestShellFiling::acceptedFilingIsRecordedAndSaved_data()
{
    QTest::addColumn<bool>("useTestHost");
    QTest::addColumn<bool>("savedBefore");
    QTest::newRow("production host") << false << true;
    QTest::newRow("certification-test host") << true << true;
    // The return is saved after the filing: under a name asked for then.
    QTest::newRow("never saved before") << false << false;
}

void TestShellFiling::acceptedFilingIsRecordedAndSaved()
{
    QFETCH(bool, useTestHost);
    QFETCH(bool, savedBefore);
    // The host not in use refuses connections: the filing reaches the stand-in only through the
    // host the setting chooses.
    CT2AppConfig &config = m_app->config();
    config.m_useTestHost = useTestHost;
    if (useTestHost)
        std::swap(config.m_craHostProd, config.m_craHostTest);

    MainWindow main;
    QString const file = path(QStringLiteral("accepted-%1.d25").arg(QTest::currentDataTag()));
    Form_Return *window = openFileable(main, savedBefore ? QFileInfo(file).fileName() : QString());
    QVERIFY(window);
    if (!savedBefore)
        m_prompts.fileAnswers << file;
    int const filingsBefore = historyCount(QStringLiteral("filing"));
    scriptFilingDialog();
    main.findChild<QAction *>(QStringLiteral("actionT3InternetFiling"))->trigger();

    QVERIFY2(m_prompts.shown.isEmpty(), qPrintable(m_prompts.shown.join(" | ")));
    QCOMPARE(m_dialogDcns, (QStringList{"25AB12C3", "25AB12C3"}));
    QVERIFY2(m_dialogStatuses.last().contains(QLatin1String("T3CONF-20250001")), qPrintable(m_dialogStatuses.last()));

    StandinRequest const *request = m_services.lastRequest(QStringLiteral("filing"));
    QVERIFY(request);
    QCOMPARE(request->path, QByteArray("/ebci/eftr/api/2026/efile/t3"));
    QVERIFY2(request->contractFaults.isEmpty(), qPrintable(request->contractFaults.join("; ")));

    // Recorded in the return and saved with it.
    TaxData_T3Base *main3 = window->document()->GetMainForm();
    QCOMPARE(main3->fld_ws_FileStatus.m_value, 1);
    QCOMPARE(main3->fld_ws_ConfirmCode.m_value.m_str, QStringLiteral("T3CONF-20250001"));
    QCOMPARE(window->filePath(), file);
    QVERIFY(!window->isModified());
    IndividualTaxData reread;
    CString message;
    QCOMPARE(reread.LoadReturnFile(file, message), 0);
    QCOMPARE(reread.GetMainForm()->fld_ws_FileStatus.m_value, 1);
    QCOMPARE(reread.GetMainForm()->fld_ws_ConfirmCode.m_value.m_str, QStringLiteral("T3CONF-20250001"));

    // The filing log, the history row and the report to Signara.
    QVERIFY(readText(filingLog()).contains("accepted confirmation=T3CONF-20250001"));
    QCOMPARE(historyCount(QStringLiteral("filing")), filingsBefore + 1);
    QVERIFY(lastHistoryDetail(QStringLiteral("filing")).contains(QLatin1String("T3CONF-20250001")));
    StandinRequest const *report = m_services.lastRequest(QStringLiteral("filing-report"));
    QVERIFY(report);
    QVERIFY2(report->contractFaults.isEmpty(), qPrintable(report->contractFaults.join("; ")));
    ojson const body = ojson::parse(report->body.toStdString());
    QCOMPARE(body["status"].get<std::string>(), std::string("accepted"));
    QCOMPARE(body["confirmation_number"].get<std::string>(), std::string("T3CONF-20250001"));
    QCOMPARE(body["trust_account"].get<std::string>(), std::string("T12345678"));
}

void TestShellFiling::failedFilingKeepsTheReasonAndIsNotSaved_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("rejected") << "rejected" << "T3-0100: The return was rejected.";
    QTest::newRow("refused connection") << "refused" << "refused";
    QTest::newRow("time-out") << "silent" << "did not answer within";
    // A service that quotes the request back: the passwords are masked wherever the reason goes
    // (the dialog, the return, the history, the logs).
    QTest::newRow("rejected, quoting the request") << "quoting" << "T3-0999: The request";
}

void TestShellFiling::failedFilingKeepsTheReasonAndIsNotSaved()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    if (failure == QLatin1String("rejected"))
        m_services.setFilingMode(StandinServices::Mode::Refuse);
    else if (failure == QLatin1String("quoting")) {
        m_services.setFilingMode(StandinServices::Mode::Refuse);
        m_services.setFilingErrors(
            {{QStringLiteral("T3-0999"),
              QStringLiteral("The request {\"passwordId\":\"%1\",\"taxPreparerEfilerPassword\":\"%2\"} is not valid.")
                  .arg(QLatin1String(kTransmitterPassword), QLatin1String(kPreparerPassword))}});
    }
    else if (failure == QLatin1String("refused"))
        m_app->config().m_craHostProd = m_app->config().m_craHostTest;
    else
        m_services.setFilingMode(StandinServices::Mode::Silent);
    if (failure == QLatin1String("silent"))
        QWebClient::setDefaultTimeout(300);

    MainWindow main;
    QString const file = path(QStringLiteral("failed-%1.d25").arg(failure));
    Form_Return *window = openFileable(main, QFileInfo(file).fileName());
    QVERIFY(window);
    QByteArray const onDisk = readText(file);
    scriptFilingDialog();
    main.findChild<QAction *>(QStringLiteral("actionT3InternetFiling"))->trigger();

    // The reason is shown in the filing dialog and kept in the return's status.
    QCOMPARE(m_dialogStatuses.size(), 2);
    QString const shown = m_dialogStatuses.last();
    QVERIFY2(shown.contains(reason, Qt::CaseInsensitive), qPrintable(shown));
    TaxData_T3Base *main3 = window->document()->GetMainForm();
    QCOMPARE(main3->fld_ws_FileStatus.m_value, -1);
    QVERIFY(!main3->fld_ws_ConfirmCode.m_value.m_str.isEmpty());
    QVERIFY(shown.contains(main3->fld_ws_ConfirmCode.m_value.m_str));
    QVERIFY(main3->fld_ws_ConfirmCode.m_value.m_str.contains(reason, Qt::CaseInsensitive));
    for (char const *secret : {kTransmitterPassword, kPreparerPassword}) {
        QVERIFY(!shown.contains(QLatin1String(secret)));
        QVERIFY(!main3->fld_ws_ConfirmCode.m_value.m_str.contains(QLatin1String(secret)));
    }

    // Not saved: the file is as it was and the window says the return changed.
    QCOMPARE(readText(file), onDisk);
    QVERIFY(window->isModified());
    QVERIFY(lastHistoryDetail(QStringLiteral("filing")).contains(QLatin1String("not accepted")));
    QVERIFY(readText(filingLog()).contains("failed"));
    // The report tells Signara the filing was not accepted.
    StandinRequest const *report = m_services.lastRequest(QStringLiteral("filing-report"));
    QVERIFY(report);
    QVERIFY(report->body.contains("\"rejected\""));
}

void TestShellFiling::nothingIsSentWhenAStepStops_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("message");
    QTest::newRow("validation") << "validation" << "cannot be filed while the validation finds messages";
    // A provincial check that counts an error without a text of its own stops the filing too.
    QTest::newRow("provincial check") << "provincial check" << "cannot be filed while the validation finds messages";
    QTest::newRow("no T183") << "no T183" << "Form[183] is not in the tax return.";
    QTest::newRow("no preparer password") << "no password" << "preferences";
    QTest::newRow("no filing host") << "no host" << "preferences";
    // The request carries the EFILE passwords: never over plain http to another computer.
    QTest::newRow("plain http host") << "plain http" << "https";
    // A host that is not the agency's own gets the passwords only when the preparer says so.
    QTest::newRow("other host declined") << "other host" << "filing.example.invalid";
    QTest::newRow("dialog cancelled") << "cancel" << "";
}

void TestShellFiling::nothingIsSentWhenAStepStops()
{
    QFETCH(QString, step);
    QFETCH(QString, message);
    MainWindow main;
    Form_Return *window = openFileable(main, QString(), step != QLatin1String("validation"));
    QVERIFY(window);
    IndividualTaxData *document = window->document();
    if (step == QLatin1String("no T183"))
        document->RemoveForm(document->GetT183());
    else if (step == QLatin1String("no password"))
        m_app->secrets().forget(CT2Secrets::PreparerPassword);
    else if (step == QLatin1String("no host"))
        m_app->config().m_craHostProd = CString();
    else if (step == QLatin1String("plain http"))
        m_app->config().m_craHostProd = CString("http://192.0.2.1");
    else if (step == QLatin1String("other host")) {
        m_app->config().m_craHostProd = CString("https://filing.example.invalid");
        m_prompts.questionAnswer = false;
    }
    else if (step == QLatin1String("provincial check")) {
        auto set = pluginFunction<void (*)(char const *, int)>(m_pluginFolder, "TestPluginSet");
        QVERIFY2(set, "the test plug-in was not loaded");
        set("selfValidate", 1);
    }
    int const status = document->GetMainForm()->fld_ws_FileStatus.m_value;
    int const filings = historyCount(QStringLiteral("filing"));

    scriptFilingDialog(step != QLatin1String("cancel"));
    window->onT3InternetFiling();

    if (message.isEmpty()) {
        QVERIFY(m_prompts.shown.isEmpty());
        QCOMPARE(m_dialogStatuses.size(), 1);
    } else {
        QCOMPARE(m_prompts.shown.size(), 1);
        QVERIFY2(m_prompts.shown.first().contains(message), qPrintable(m_prompts.shown.first()));
        QVERIFY(m_dialogStatuses.isEmpty());
    }
    QCOMPARE(m_services.requestCount(QStringLiteral("filing")), 0);
    QCOMPARE(document->GetMainForm()->fld_ws_FileStatus.m_value, status);
    QCOMPARE(historyCount(QStringLiteral("filing")), filings);
    QVERIFY(window->filePath().isEmpty());
}

void TestShellFiling::managersMessagesAreConfirmedOneByOne_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("managerAnswer");  // 0 stops the operation
    QTest::addColumn<QString>("answers");  // y or n for each question, in order
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("sent");

    QStringList const filing{"province 8 netfile 0", "province 8 netfile 1"};
    QStringList const printing{"province 8 print 0", "province 8 print 1"};
    QTest::newRow("filing, both confirmed") << "filing" << 1 << "yy" << filing << true;
    QTest::newRow("filing, first declined") << "filing" << 1 << "n" << QStringList{filing.first()} << false;
    QTest::newRow("filing, stopped") << "filing" << 0 << "" << QStringList{filing.join('\n')} << false;
    QTest::newRow("print, both confirmed") << "print" << 1 << "yy" << printing << true;
    QTest::newRow("print, second declined") << "print" << 1 << "yn" << printing << false;
    QTest::newRow("print, stopped") << "print" << 0 << "" << QStringList{printing.join('\n')} << false;
}

void TestShellFiling::managersMessagesAreConfirmedOneByOne()
{
    QFETCH(QString, operation);
    QFETCH(int, managerAnswer);
    QFETCH(QString, answers);
    QFETCH(QStringList, shown);
    QFETCH(bool, sent);
    auto set = pluginFunction<void (*)(char const *, int)>(m_pluginFolder, "TestPluginSet");
    QVERIFY2(set, "the test plug-in was not loaded");
    set("messages", 2);
    set("AnyMsgBefore", managerAnswer);

    MainWindow main;
    Form_Return *window = openFileable(main, operation + QStringLiteral("-managers.d25"));
    QVERIFY(window);
    for (QChar answer : answers)
        m_prompts.questionAnswers << (answer == QLatin1Char('y'));
    m_prompts.shown.clear();
    bool dialogShown = false;
    m_prompts.onExec = [&dialogShown](QDialog *) {
        dialogShown = true;
        return int(QDialog::Rejected);
    };
    if (operation == QLatin1String("filing"))
        window->onT3InternetFiling();
    else
        window->printReturn();

    QCOMPARE(m_prompts.shown.size(), shown.size());
    for (int i = 0; i < shown.size(); ++i)
        QVERIFY2(m_prompts.shown[i].startsWith(shown[i]), qPrintable(m_prompts.shown[i]));
    // The filing dialog is cancelled, so a filing that got that far sends nothing either.
    QCOMPARE(dialogShown, sent);
    QCOMPARE(m_services.requestCount(QStringLiteral("filing")), 0);
    QCOMPARE(m_services.requestCount(QStringLiteral("print")), operation == QLatin1String("print") && sent ? 1 : 0);
}

void TestShellFiling::printStoresThePdfByteForByte()
{
    MainWindow main;
    Form_Return *window = openFileable(main, QString());
    QVERIFY(window);
    int const prints = historyCount(QStringLiteral("print"));
    // Never saved: the print asks to save first, then uploads the file it saved.
    QString const file = path(QStringLiteral("printed.d25"));
    m_prompts.fileAnswers << file;
    QString offered;
    m_prompts.onExec = [&offered](QDialog *dialog) {
        auto *result = qobject_cast<DlgPrintResult *>(dialog);
        if (result)
            offered = result->pdfPath();
        return int(DlgPrintResult::Close);
    };
    main.findChild<QAction *>(QStringLiteral("actionPrint"))->trigger();

    QCOMPARE(window->filePath(), file);
    QVERIFY(!window->isModified());
    QCOMPARE(offered, QDir(path(QStringLiteral("pdf"))).filePath(QStringLiteral("printed.pdf")));
    QCOMPARE(readText(offered), StandinServices::samplePdf());
    StandinRequest const *request = m_services.lastRequest(QStringLiteral("print"));
    QVERIFY(request);
    QVERIFY2(request->contractFaults.isEmpty(), qPrintable(request->contractFaults.join("; ")));
    QList<StandinMultipartPart> parts;
    QVERIFY(StandinServices::parseMultipart(request->header("content-type"), request->body, parts));
    auto const upload = std::find_if(parts.cbegin(), parts.cend(),
                                     [](StandinMultipartPart const &p) { return !p.fileName.isEmpty(); });
    QVERIFY(upload != parts.cend());
    QCOMPARE(upload->body, readText(file));
    QCOMPARE(historyCount(QStringLiteral("print")), prints + 1);
    // Only the save question was asked: the return validates.
    QCOMPARE(m_prompts.shown.size(), 1);
}

void TestShellFiling::printRefusedLeavesNoPdf()
{
    m_services.setPrintMode(StandinServices::Mode::Refuse);
    MainWindow main;
    Form_Return *window = openFileable(main, QStringLiteral("refused-print.d25"));
    QVERIFY(window);
    bool dialogShown = false;
    m_prompts.onExec = [&dialogShown](QDialog *) {
        dialogShown = true;
        return int(QDialog::Rejected);
    };
    window->printReturn();
    QVERIFY(!dialogShown);
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY2(m_prompts.shown.first().contains(QLatin1String("The return file cannot be printed.")),
             qPrintable(m_prompts.shown.first()));
    QVERIFY(!QFile::exists(QDir(path(QStringLiteral("pdf"))).filePath(QStringLiteral("refused-print.pdf"))));
}

void TestShellFiling::eSignatureRequestAndStatus()
{
    MainWindow main;
    Form_Return *window = openFileable(main, QStringLiteral("signed.d25"));
    QVERIFY(window);
    TaxData_T183Trust *t183 = window->document()->GetT183();

    // No request yet: the status is not asked for.
    EventByEventID status(EVENT_T183_SIGNATURE_STATUS);
    QVERIFY(QCoreApplication::sendEvent(window, &status));
    QCOMPARE(m_prompts.shown, QStringList{"Form T183 E-Signature request has not been initiated!"});
    QCOMPARE(m_services.requestCount(QStringLiteral("esign-status")), 0);

    // 1831: printed and shown first, then the question naming the signer, then the e-mail
    // address to confirm; the requests appear in the same list as the prompts, in order.
    QMetaObject::Connection const trace =
        connect(&m_services, &StandinServices::requestReceived, this,
                [this](QString const &service) { m_prompts.shown << QStringLiteral("[%1]").arg(service); });
    QString const pdf = QDir(path(QStringLiteral("pdf"))).filePath(QStringLiteral("signed T183.pdf"));
    m_prompts.shown.clear();
    m_prompts.questionAnswers << false;  // seen, not sent
    EventByEventID request(EVENT_T183_REQUEST_SIGNATURE);
    QVERIFY(QCoreApplication::sendEvent(window, &request));
    QCOMPARE(m_prompts.shown.size(), 2);
    QCOMPARE(m_prompts.shown[0], QStringLiteral("[print]"));
    QVERIFY2(m_prompts.shown[1].contains(QLatin1String("Send it to Maple Trust Company for electronic signature?")),
             qPrintable(m_prompts.shown[1]));
    QCOMPARE(m_prompts.documentsOpened, QStringList{pdf});
    QCOMPARE(m_services.requestCount(QStringLiteral("esign")), 0);
    QVERIFY(t183->fld_ws_ESignedReturnReqID.m_value.m_str.isEmpty());

    // Sent: the address is asked for (an invalid one is refused and asked again) and goes with
    // the signer's name; the id is kept in the return.
    m_prompts.shown.clear();
    m_prompts.questionAnswers << true;
    m_prompts.inputAnswers << QStringLiteral("trustee at maple") << QStringLiteral("trustee@maple.example");
    QVERIFY(QCoreApplication::sendEvent(window, &request));
    QCOMPARE(t183->fld_ws_ESignedReturnReqID.m_value.m_str, QStringLiteral("5150"));
    QCOMPARE(m_prompts.shown.size(), 7);
    QCOMPARE(m_prompts.shown[0], QStringLiteral("[print]"));
    QVERIFY(m_prompts.shown[1].contains(QLatin1String("Maple Trust Company")));
    QVERIFY2(m_prompts.shown[2].contains(QLatin1String("e-mail address of Maple Trust Company")),
             qPrintable(m_prompts.shown[2]));
    QVERIFY(m_prompts.shown[3].contains(QLatin1String("is not an e-mail address")));
    QCOMPARE(m_prompts.shown[5], QStringLiteral("[esign]"));
    QVERIFY(m_prompts.shown[6].contains(QLatin1String("5150")));
    disconnect(trace);
    for (char const *service : {"print", "esign"}) {
        StandinRequest const *sent = m_services.lastRequest(QString::fromLatin1(service));
        QVERIFY(sent);
        QVERIFY2(sent->contractFaults.isEmpty(), qPrintable(sent->contractFaults.join("; ")));
    }
    QVERIFY(m_services.lastRequest(QStringLiteral("esign"))->body.contains("trustee@maple.example"));
    QVERIFY(window->isModified());

    // Another request: saved first (the id changed the return), asked about the earlier request,
    // printed, and then the address kept from the last request is offered.
    m_prompts.shown.clear();
    m_prompts.inputsShown.clear();
    m_prompts.questionAnswers << true << true << false;
    QVERIFY(QCoreApplication::sendEvent(window, &request));
    QCOMPARE(m_prompts.shown.size(), 3);
    QVERIFY(m_prompts.shown[1].contains(QLatin1String("already sent")));
    QVERIFY(m_prompts.inputsShown.isEmpty());  // declined before the address
    m_prompts.questionAnswers << true << true;
    QVERIFY(QCoreApplication::sendEvent(window, &request));
    QCOMPARE(m_prompts.inputsShown, QStringList{"trustee@maple.example"});

    // 1832 while pending: told, nothing stored.
    m_prompts.shown.clear();
    QVERIFY(QCoreApplication::sendEvent(window, &status));
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(m_prompts.shown.first().contains(QLatin1String("pending")));
    QCOMPARE(t183->fld_ws_bESigned.m_value, 0);

    // 1832 once signed, asked from the button on the form's page: the signing time is kept as
    // local time and the page shows it.
    QDateTime const signedAt(QDate(2026, 3, 1), QTime(19, 5, 9), Qt::UTC);
    m_services.setSignatureCompletedAt(signedAt);
    m_prompts.shown.clear();
    window->showFormPages(t183);
    QCOMPARE(window->pages().size(), 1);
    BaseTaxPage *page = window->pages().first();
    auto *getTime = page->findChild<QPushButton *>(QStringLiteral("btnT183_GET_ESIGN"));
    QVERIFY(getTime);
    getTime->click();
    QCOMPARE(m_prompts.shown.size(), 1);
    QCOMPARE(t183->fld_ws_bESigned.m_value, 1);
    QCOMPARE(t183->fld_ws_ESignedDate.m_value, signedAt.toLocalTime());
    QVERIFY(page->findChild<QCheckBox *>(QStringLiteral("fld_ws_bESigned"))->isChecked());
    QCOMPARE(page->findChild<QDateTimeEdit *>(QStringLiteral("fld_ws_ESignedDate"))->dateTime(),
             signedAt.toLocalTime());
    QCOMPARE(m_services.lastRequest(QStringLiteral("esign-status"))->header("authorization"),
             QByteArray("Bearer ") + kServiceToken);
}

void TestShellFiling::eSignatureEventsWithoutT183()
{
    MainWindow main;
    Form_Return *window = openFileable(main, QStringLiteral("no-t183.d25"));
    QVERIFY(window);
    window->document()->RemoveForm(window->document()->GetT183());
    for (int type : {int(EVENT_T183_REQUEST_SIGNATURE), int(EVENT_T183_SIGNATURE_STATUS)}) {
        EventByEventID event(type);
        QVERIFY(QCoreApplication::sendEvent(window, &event));
    }
    QCOMPARE(m_prompts.shown, (QStringList{"Form[183] is not in the tax return.",
                                           "Form T183 E-Signature request has not been initiated!"}));
    QVERIFY(m_services.requests().isEmpty());
}

void TestShellFiling::sendT3SlipsChecksThenPostsTheBatch()
{
    MainWindow main;
    QCOMPARE(main.requestT3FilingXml(), 99);  // no return
    Form_Return *window = openFileable(main, QStringLiteral("slips.d25"));
    QVERIFY(window);
    QAction *send = main.findChild<QAction *>(QStringLiteral("actionSendT3Slips"));
    send->trigger();
    QCOMPARE(m_prompts.shown, QStringList{"This return issues no T3 slips."});

    // A return without Schedule 15 has no beneficiary to offer: the slip stays empty.
    m_prompts.shown.clear();
    auto *slip = static_cast<TaxData_Slip_T3_Issuing *>(window->issueT3Slip());
    QVERIFY(slip);
    QCOMPARE(m_prompts.shown, QStringList{"No beneficiaries found in Schedule 15."});
    QCOMPARE(m_prompts.titles, QStringList{"No Beneficiaries"});
    QCOMPARE(slip->box_EntityType.m_value, -1);
    IndividualTaxData &document = *window->document();
    auto *info = static_cast<TaxData_Slip_Issuing_FilingInfo *>(document.IssuedSlips().back());
    QCOMPARE(info->getSlipID(), SLIP_ISSUING_FILINGINFO);

    // An incomplete slip or filing information stops the batch with its messages.
    QStringList listed;
    m_prompts.onExec = [&listed](QDialog *dialog) {
        if (auto *messages = qobject_cast<DlgValidationMsgs *>(dialog))
            listed = messages->messages();
        return int(QDialog::Accepted);
    };
    for (TaxData_Slip_T3_Issuing *recipient :
         {slip, static_cast<TaxData_Slip_T3_Issuing *>(document.AddSlip(SLIP_ISSUING_T3, IndividualTaxData::kIssuedSlip))}) {
        recipient->box_EntityType.m_value = 0;
        recipient->box_name.m_value = "Anna";
        recipient->box_lastname.m_value = "Lee";
        recipient->box_id.m_value = "046454286";
        recipient->box_addr.m_value = "1 Main St";
        recipient->box_city.m_value = "Ottawa";
        recipient->box_23.m_value = 100.0;
    }
    info->box_lang.m_value = 0;
    info->box_iCountry.m_value = 1;
    info->box_AcctNumOption.m_value = 0;
    info->box_ContactName.m_value = "Jane";
    info->box_ContactPhone.m_value = "1-613-555-1234";
    window->refreshPages();  // the slip's page shows what was set, as after typing
    QCOMPARE(main.requestT3FilingXml(), 99);
    QCOMPARE(listed, QStringList{"Transmitter email in [Filing Info. Slip] is empty or invalid."});
    QCOMPARE(m_services.requestCount(QStringLiteral("slip-batch")), 0);

    info->box_ContactEmail.m_value = "jane@example.com";
    int const sentBefore = historyCount(QStringLiteral("slips"));
    m_prompts.shown.clear();
    send->trigger();
    QCOMPARE(m_services.requestCount(QStringLiteral("slip-batch")), 1);
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY2(m_prompts.shown.first().startsWith(QLatin1String("Wexrow accepted the T3 slips (batch WX-")),
             qPrintable(m_prompts.shown.first()));
    ojson const body = ojson::parse(m_services.lastRequest(QStringLiteral("slip-batch"))->body.toStdString());
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it)
        keys.push_back(it.key());
    QCOMPARE(keys, (std::vector<std::string>{"tax_year", "slip_type", "entity", "transmitter_data", "slips_data"}));
    QCOMPARE(body["slips_data"].size(), std::size_t(2));
    QCOMPARE(body["slips_data"][1]["box18"].get<std::string>(), std::string("2"));
    // Sent as recalculated.
    QCOMPARE(body["slips_data"][0]["financial"]["box32"].get<std::string>(), std::string("115.00"));
    QCOMPARE(body["transmitter_data"]["contact"]["area_code"].get<std::string>(), std::string("613"));

    // The outcome is kept: in the history, and on each slip sent.
    QCOMPARE(historyCount(QStringLiteral("slips")), sentBefore + 1);
    QVERIFY(lastHistoryDetail(QStringLiteral("slips")).contains(QLatin1String(" accepted WX-")));
    QVERIFY(slip->fld_confirmation.m_value.m_str.startsWith(QLatin1String("WX-")));
    QVERIFY(!slip->fld_filedate.m_value.IsEmpty());
    QVERIFY(info->fld_confirmation.m_value.IsEmpty());

    m_services.setWexrowMode(StandinServices::Mode::Refuse);
    QCOMPARE(main.requestT3FilingXml(), 99);
    QVERIFY(lastHistoryDetail(QStringLiteral("slips")).contains(QLatin1String("not accepted: ")));
}

namespace {

// The widget of the line on the shown page that bears the name; null when none does.
template <typename Widget>
Widget *pageWidget(Form_Return *window, QString const &name)
{
    for (BaseTaxPage *page : window->pages())
        if (auto *widget = page->findChild<Widget *>(name))
            return widget;
    return nullptr;
}

// The filing status as the Result page shows it: the checked status button, the confirmation and
// the date.
QStringList resultPageStatus(Form_Return *window)
{
    QStringList shown;
    for (int id = 0; id <= 3; ++id) {
        auto *button = pageWidget<QRadioButton>(window, QStringLiteral("fld_ws_FileStatus_%1").arg(id));
        if (button && button->isChecked())
            shown << QString::number(id);
    }
    for (char const *name : {"fld_ws_ConfirmCode", "fld_ws_FileDate"}) {
        auto *edit = pageWidget<QLineEdit>(window, QLatin1String(name));
        shown << (edit ? edit->text() : QStringLiteral("(no widget)"));
    }
    return shown;
}

// The Result page (the last tab of the trust return) in front.
void showResultPage(Form_Return *window)
{
    window->selectObject(window->document()->GetMainForm());
    window->pageTabs()->setCurrentIndex(window->pageTabs()->count() - 1);
}

} // namespace

// The outcome shows at once on the Result page, which is in front during the filing; the save
// that follows an accepted filing keeps it, and the reopened return shows it again.
void TestShellFiling::acceptedFilingShowsOnTheResultPageAndSurvivesReopening()
{
    MainWindow main;
    QString const file = path(QStringLiteral("result-page.d25"));
    Form_Return *window = openFileable(main, QFileInfo(file).fileName());
    QVERIFY(window);
    showResultPage(window);
    QCOMPARE(resultPageStatus(window), (QStringList{"", ""}));
    QList<bool> markers;
    connect(window, &Form_Return::modifiedChanged, this, [&markers](bool modified) { markers << modified; });
    scriptFilingDialog();
    window->onT3InternetFiling();

    QStringList const shown = resultPageStatus(window);
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0], QStringLiteral("1"));
    QCOMPARE(shown[1], QStringLiteral("T3CONF-20250001"));
    QVERIFY2(QDateTime::fromString(shown[2], QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid(), qPrintable(shown[2]));
    // Marked as a change, then saved.
    QCOMPARE(markers, (QList<bool>{true, false}));
    QVERIFY(!window->isModified());

    QVERIFY(main.closeReturn(window));
    Form_Return *reopened = main.openReturnFile(file);
    QVERIFY(reopened);
    showResultPage(reopened);
    QCOMPARE(resultPageStatus(reopened), shown);
}

void TestShellFiling::filingAnAcceptedReturnAgainAsksFirst()
{
    MainWindow main;
    Form_Return *window = openFileable(main, QStringLiteral("again.d25"));
    QVERIFY(window);
    scriptFilingDialog();
    window->onT3InternetFiling();
    QCOMPARE(m_services.requestCount(QStringLiteral("filing")), 1);
    TaxData_T3Base *main3 = window->document()->GetMainForm();
    QString const filedAt = main3->fld_ws_FileDate.m_value.m_str;

    // No (the default answer): nothing more happens.
    m_prompts.shown.clear();
    m_prompts.questionAnswers << false;
    window->onT3InternetFiling();
    QCOMPARE(m_prompts.shown,
             QStringList{QStringLiteral("This return was accepted on %1 with confirmation T3CONF-20250001. Send it "
                                        "again?")
                             .arg(filedAt)});
    QCOMPARE(m_prompts.noByDefaultQuestions, 1);
    QCOMPARE(m_dialogStatuses.size(), 2);
    QCOMPARE(m_services.requestCount(QStringLiteral("filing")), 1);

    // Yes: sent again.
    m_prompts.questionAnswers << true;
    window->onT3InternetFiling();
    QCOMPARE(m_prompts.noByDefaultQuestions, 2);
    QCOMPARE(m_services.requestCount(QStringLiteral("filing")), 2);
}

// A failed attempt after an accepted filing leaves the status, the confirmation and the date of
// the accepted filing; the attempt is kept in the history.
void TestShellFiling::rejectedFilingAfterAnAcceptedOneKeepsIt()
{
    MainWindow main;
    Form_Return *window = openFileable(main, QStringLiteral("rejected-after.d25"));
    QVERIFY(window);
    showResultPage(window);
    scriptFilingDialog();
    window->onT3InternetFiling();
    TaxData_T3Base *main3 = window->document()->GetMainForm();
    QCOMPARE(main3->fld_ws_FileStatus.m_value, 1);
    // Accepted some time ago, so that a date written by the attempt would show.
    QString const acceptedAt = QStringLiteral("2026-03-02 09:15:00");
    main3->fld_ws_FileDate.m_value = acceptedAt;
    window->refreshPages();
    int const filings = historyCount(QStringLiteral("filing"));

    m_services.setFilingMode(StandinServices::Mode::Refuse);
    m_prompts.questionAnswers << true;
    window->onT3InternetFiling();
    QVERIFY(m_dialogStatuses.last().contains(QLatin1String("rejected")));
    QCOMPARE(main3->fld_ws_FileStatus.m_value, 1);
    QCOMPARE(main3->fld_ws_ConfirmCode.m_value.m_str, QStringLiteral("T3CONF-20250001"));
    QCOMPARE(main3->fld_ws_FileDate.m_value.m_str, acceptedAt);
    QCOMPARE(resultPageStatus(window), (QStringList{"1", "T3CONF-20250001", acceptedAt}));
    QCOMPARE(historyCount(QStringLiteral("filing")), filings + 1);
    QVERIFY(lastHistoryDetail(QStringLiteral("filing")).contains(QLatin1String("not accepted")));

    // Asked before the next attempt, the window names the date of the accepted filing.
    m_prompts.shown.clear();
    m_prompts.questionAnswers << false;
    window->onT3InternetFiling();
    QCOMPARE(m_prompts.shown.value(0),
             QStringLiteral("This return was accepted on %1 with confirmation T3CONF-20250001. Send it again?")
                 .arg(acceptedAt));
}

// Signara refuses a token it does not know and quotes it back; the message shown, the program
// log and the history hold the mask in its place.
void TestShellFiling::tokenQuotedBackIsMaskedInTheMessageShown()
{
    char const wrong[] = "Wr0ng-Signara-Token";
    m_app->secrets().setSecret(CT2Secrets::SignaraToken, QString::fromLatin1(wrong));
    MainWindow main;
    Form_Return *window = openFileable(main, QStringLiteral("quoted-token.d25"));
    QVERIFY(window);
    window->document()->GetT183()->fld_ws_ESignedReturnReqID.m_value = "5150";
    EventByEventID status(EVENT_T183_SIGNATURE_STATUS);
    QVERIFY(QCoreApplication::sendEvent(window, &status));
    QCOMPARE(m_services.requestCount(QStringLiteral("esign-status")), 1);
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY2(m_prompts.shown.first().contains(QLatin1String("bearer token: Bearer ********")),
             qPrintable(m_prompts.shown.first()));

    // The report of a filing, refused the same way, is warned about, logged and kept masked too.
    m_prompts.shown.clear();
    scriptFilingDialog();
    window->onT3InternetFiling();
    QVERIFY2(m_prompts.shown.last().startsWith(QLatin1String("The filing could not be reported to Signara: "))
                 && m_prompts.shown.last().contains(QLatin1String("Bearer ********")),
             qPrintable(m_prompts.shown.last()));
    for (QString const &shown : m_prompts.shown)
        QVERIFY2(!shown.contains(QLatin1String(wrong)), qPrintable(shown));
    QVERIFY(!readText(path(QStringLiteral("run/Tavrel2025.log"))).contains(wrong));
    for (auto const &row : m_app->store().history())
        QVERIFY(!row.detail.contains(QLatin1String(wrong)));
}

void TestShellFiling::passwordQuotedBackEncodedIsMaskedEverywhere_data()
{
    QTest::addColumn<QString>("quoted");
    // The request's JSON quoted back percent-encoded, and form-encoded with lower-case hex digits.
    QTest::newRow("JSON, percent-encoded") << "Ef%5C%22il%5C%5Ce%2F%20D%C3%A9%2B5%25x";
    QTest::newRow("JSON, form-encoded") << "Ef%5c%22il%5c%5ce%2f+D%c3%a9%2b5%25x";
}

// A password with characters that JSON escapes and percent-encoding encodes, quoted back by the
// filing service in the encoded JSON of the request: the mask stands in its place in the filing
// dialog, the return's status, the history and both logs.
void TestShellFiling::passwordQuotedBackEncodedIsMaskedEverywhere()
{
    QFETCH(QString, quoted);
    QString const password = QStringLiteral("Ef\"il\\e/ D\u00e9+5%x");
    m_app->secrets().setSecret(CT2Secrets::EFilerPassword, password);
    m_services.setFilingCredentials(QStringLiteral("K4321"), password, QStringLiteral("P9876"),
                                    QString::fromLatin1(kPreparerPassword));
    m_services.setFilingMode(StandinServices::Mode::Refuse);
    m_services.setFilingErrors({{QStringLiteral("T3-0999"),
                                 QStringLiteral("The request passwordId%22%3A%22") + quoted
                                     + QStringLiteral("%22 is not valid.")}});
    MainWindow main;
    Form_Return *window = openFileable(main, QStringLiteral("quoted-password.d25"));
    QVERIFY(window);
    scriptFilingDialog();
    window->onT3InternetFiling();

    QCOMPARE(m_dialogStatuses.size(), 2);
    QString const masked = QStringLiteral("passwordId%22%3A%22********%22 is not valid.");
    QStringList const written{m_dialogStatuses.last(),
                              window->document()->GetMainForm()->fld_ws_ConfirmCode.m_value.m_str,
                              lastHistoryDetail(QStringLiteral("filing")),
                              QString::fromUtf8(readText(filingLog())),
                              QString::fromUtf8(readText(path(QStringLiteral("run/Tavrel2025.log"))))};
    for (QString const &text : written) {
        QVERIFY2(!text.contains(quoted) && !text.contains(password), qPrintable(text));
        QVERIFY2(text.contains(masked), qPrintable(text));
    }
}

// A silent service: the progress dialog names the step, its Cancel ends the wait at once (the
// time-out is far away), the filing is reported as cancelled, with the warning that the return
// may have reached the service, and nothing is recorded as accepted or reported to Signara.
void TestShellFiling::cancelEndsTheWaitAndRecordsNothingAsAccepted()
{
    m_services.setFilingMode(StandinServices::Mode::Silent);
    QWebClient::setDefaultTimeout(60000);
    MainWindow main;
    QString const file = path(QStringLiteral("cancelled.d25"));
    Form_Return *window = openFileable(main, QFileInfo(file).fileName());
    QVERIFY(window);
    main.show();
    QByteArray const onDisk = readText(file);
    int const reports = m_services.requestCount(QStringLiteral("filing-report"));

    QString step;
    QElapsedTimer sinceCancel;
    qint64 waitedAfterCancel = -1;
    QTimer watcher;
    watcher.setInterval(20);
    connect(&watcher, &QTimer::timeout, this, [&] {
        // Cancel once the service holds the request: while the wait is for its answer.
        if (m_services.requestCount(QStringLiteral("filing")) == 0)
            return;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *wait = qobject_cast<DlgOnlineWait *>(widget);
            if (!wait || !wait->isVisible() || sinceCancel.isValid())
                continue;
            step = wait->stepText();
            QAbstractButton *cancel = wait->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel);
            sinceCancel.start();
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    });
    m_prompts.onExec = [&](QDialog *dialog) {
        auto *filing = qobject_cast<DlgFiling *>(dialog);
        if (!filing)
            return int(QDialog::Rejected);
        m_dialogStatuses << filing->statusText();
        if (m_dialogStatuses.size() == 1)
            watcher.start();
        else if (sinceCancel.isValid())
            waitedAfterCancel = sinceCancel.elapsed();
        return int(QDialog::Accepted);
    };
    window->onT3InternetFiling();
    watcher.stop();

    QCOMPARE(step, QStringLiteral("Sending the return to the T3 filing service…"));
    QVERIFY2(waitedAfterCancel >= 0 && waitedAfterCancel < 1000, qPrintable(QString::number(waitedAfterCancel)));
    QCOMPARE(m_services.requestCount(QStringLiteral("filing")), 1);
    QCOMPARE(m_dialogStatuses.size(), 2);
    QVERIFY2(m_dialogStatuses.last().contains(QLatin1String("cancelled while waiting for the service"))
                 && m_dialogStatuses.last().contains(QLatin1String("may already have reached")),
             qPrintable(m_dialogStatuses.last()));

    TaxData_T3Base *main3 = window->document()->GetMainForm();
    QCOMPARE(main3->fld_ws_FileStatus.m_value, -1);
    QVERIFY(main3->fld_ws_ConfirmCode.m_value.m_str.contains(QLatin1String("cancelled")));
    QCOMPARE(readText(file), onDisk);
    QVERIFY(lastHistoryDetail(QStringLiteral("filing")).endsWith(QLatin1String("cancelled while waiting for the service")));
    QVERIFY(readText(filingLog()).contains("cancelled"));
    QCOMPARE(m_services.requestCount(QStringLiteral("filing-report")), reports);
    QVERIFY(!QApplication::activeModalWidget());
}

// Until the build calculates the schedules and the provincial form that make the return's tax, no
// return is filed, and printing asks first.
void TestShellFiling::returnWithoutItsTaxFormsIsNotFiledAndPrintingAsks()
{
    MainWindow main;
    Form_Return *window = openFileable(main, QStringLiteral("no-tax-forms.d25"));
    QVERIFY(window);
    buildCalculatesMandatoryForms(false);
    scriptFilingDialog();
    window->onT3InternetFiling();
    QCOMPARE(m_prompts.shown.size(), 1);
    QString const refusal = m_prompts.shown.first();
    for (char const *named : {"This return cannot be filed", "T3ON - ON Tax"})
        QVERIFY2(refusal.contains(QLatin1String(named)), qPrintable(refusal));
    QVERIFY(m_dialogStatuses.isEmpty());

    m_prompts.shown.clear();
    m_prompts.questionAnswers << false;
    window->printReturn();
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(m_prompts.shown.first().contains(QLatin1String("T3ON - ON Tax")));
    QVERIFY(m_prompts.shown.first().endsWith(QLatin1String("Print anyway?")));

    m_prompts.questionAnswers << true;
    window->printReturn();
    buildCalculatesMandatoryForms();
    QCOMPARE(m_services.requestCount(QStringLiteral("filing")), 0);
    QCOMPARE(m_services.requestCount(QStringLiteral("print")), 1);
}

// "No viewer opened" leaves the print result dialog open: the electronic signature is still
// offered, and taken, from it.
void TestShellFiling::printResultStaysOpenWhenNoViewerOpens()
{
    MainWindow main;
    Form_Return *window = openFileable(main, QStringLiteral("no-viewer.d25"));
    QVERIFY(window);
    m_prompts.documentOpens = false;
    m_prompts.questionAnswers << false;  // the T183 is seen, and not sent
    int finishedAfterOpen = -1;
    m_prompts.onExec = [&](QDialog *dialog) {
        auto *result = qobject_cast<DlgPrintResult *>(dialog);
        if (!result)
            return int(QDialog::Rejected);
        int finished = 0;
        connect(result, &QDialog::finished, [&finished] { ++finished; });
        result->findChild<QAbstractButton *>(QStringLiteral("btnOpenPdf"))->click();
        finishedAfterOpen = finished;
        result->findChild<QAbstractButton *>(QStringLiteral("btnESignature"))->click();
        return result->result();
    };
    window->printReturn();

    QCOMPARE(finishedAfterOpen, 0);
    QString const pdfFolder = path(QStringLiteral("pdf"));
    QCOMPARE(m_prompts.documentsOpened,
             (QStringList{QDir(pdfFolder).filePath("no-viewer.pdf"), QDir(pdfFolder).filePath("no-viewer T183.pdf")}));
    QVERIFY2(m_prompts.shown.first().startsWith(QLatin1String("No viewer opened")), qPrintable(m_prompts.shown.join(" | ")));
    QVERIFY(m_prompts.shown.last().contains(QLatin1String("for electronic signature?")));
    QCOMPARE(m_services.requestCount(QStringLiteral("esign")), 0);
}

// The preferences: a password the keyring does not take, and a store row that cannot be written,
// are both told.
void TestShellFiling::failedSettingsAndKeyringWritesAreReported()
{
    MainWindow main;
    CSqliteDBManager &store = m_app->store();
    QVERIFY(store.setConfig(QStringLiteral("Theme"), QStringLiteral("light")));
    QString const storePath = store.path();
    m_prompts.onExec = [&store](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("edtSignaraToken"))->setText(QString::fromLatin1(kServiceToken));
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("tblStore"));
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == QLatin1String("Theme"))
                table->item(row, 1)->setText(QStringLiteral("dark"));
        // The store fails after the dialog has read it, as a full disk would.
        store.close();
        return int(QDialog::Accepted);
    };
    main.findChild<QAction *>(QStringLiteral("actionPreferences"))->trigger();
    QVERIFY(!store.isOpen());
    QCOMPARE(store.open(storePath), 0);
    QCOMPARE(store.config(QStringLiteral("Theme")), QStringLiteral("light"));

    QCOMPARE(m_prompts.shown.size(), 2);
    QVERIFY2(m_prompts.shown[0].contains(QLatin1String("kept only until Tavrel 2025 exits"))
                 && m_prompts.shown[0].contains(CT2Secrets::labelOf(CT2Secrets::SignaraToken)),
             qPrintable(m_prompts.shown[0]));
    QVERIFY2(m_prompts.shown[1].contains(QLatin1String("could not be saved in the store")), qPrintable(m_prompts.shown[1]));
    QVERIFY(!m_prompts.shown[1].contains(QLatin1String(kServiceToken)));
}

TAVREL_TEST_MAIN(TestShellFiling)
#include "tst_shellfiling.moc"
