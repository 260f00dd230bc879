// Where the passwords and tokens may go: the tax agency's own filing hosts and this computer
// without a question, any other host only after the preparer, told which settings file names it,
// said yes once for that host.
#include "../support/TestFiles.h"
#include "ScriptedPrompts.h"
#include "shell/OnlineSettings.h"
#include "startup/TabWndApp.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using OnlineSettings::Credential;

class TestCredentialHosts : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TabWndApp> m_app;
    ScriptedPrompts m_prompts;

    QString settingsFile() const { return m_dir.filePath(QStringLiteral("run/gr_path.ini")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        TabWndAppFolders folders;
        folders.runFolder = m_dir.filePath(QStringLiteral("run"));
        folders.programFolder = m_dir.filePath(QStringLiteral("program"));
        folders.dataFolder = m_dir.filePath(QStringLiteral("data"));
        folders.pluginFolder = m_dir.filePath(QStringLiteral("program/plugins"));
        QVERIFY(QDir().mkpath(folders.runFolder));
        QVERIFY(QDir().mkpath(folders.programFolder));
        // A settings file left in the folder the program starts in.
        writeText(settingsFile(), "CRAHostProd=https://filing.example.net\nSignaraURL=signara.example.org\n");
        m_app = std::make_unique<TabWndApp>(folders, nullptr, CT2Secrets::AskFn());
        QCOMPARE(m_app->initInstance(), 0);
        setShellPrompts(&m_prompts);
    }
    void cleanupTestCase()
    {
        setShellPrompts(nullptr);
        m_app.reset();
    }
    void init() { m_prompts = ScriptedPrompts(); }

    void builtInHostsAndThisComputerAreNotAsked_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("production") << QString::fromLatin1(CT2AppConfig::BuiltInCRAHostProd) + "/ebci/eftr/api/2026/efile/t3";
        QTest::newRow("certification test") << QString::fromLatin1(CT2AppConfig::BuiltInCRAHostTest);
        QTest::newRow("loopback") << "http://127.0.0.1:8080/ebci";
        QTest::newRow("localhost over https") << "https://localhost:8443";
        QTest::newRow("IPv6 loopback") << "https://[::1]/x";
        // Refused by the request itself: credentials never go over plain http to another computer.
        QTest::newRow("plain http elsewhere") << "http://filing.example.net/ebci";
    }
    void builtInHostsAndThisComputerAreNotAsked()
    {
        QFETCH(QString, url);
        QVERIFY(OnlineSettings::confirmCredentialHost(nullptr, *m_app, Credential::EfilePasswords, url));
        QVERIFY(m_prompts.shown.isEmpty());
    }

    void otherHostsAreAskedOnce()
    {
        QString const url = QStringLiteral("https://filing.example.net/ebci/eftr/api/2026/efile/t3");
        QVERIFY(!CT2AppConfig::isBuiltInFilingHost(url));

        // Declined: nothing may be sent, and nothing is kept.
        m_prompts.questionAnswer = false;
        QVERIFY(!OnlineSettings::confirmCredentialHost(nullptr, *m_app, Credential::EfilePasswords, url));
        QCOMPARE(m_prompts.shown.size(), 1);
        QCOMPARE(m_prompts.noByDefaultQuestions, 1);
        QString const question = m_prompts.shown.first();
        for (QString const &named : {QStringLiteral("filing.example.net"), QStringLiteral("CRAHostProd"),
                                     QDir::toNativeSeparators(settingsFile()), QStringLiteral("EFILE passwords")})
            QVERIFY2(question.contains(named), qPrintable(question));
        QVERIFY(!OnlineSettings::confirmCredentialHost(nullptr, *m_app, Credential::EfilePasswords, url));
        QCOMPARE(m_prompts.shown.size(), 2);

        // Allowed once: kept in the store and not asked again.
        m_prompts.questionAnswer = true;
        QVERIFY(OnlineSettings::confirmCredentialHost(nullptr, *m_app, Credential::EfilePasswords, url));
        QCOMPARE(m_prompts.shown.size(), 3);
        QVERIFY(OnlineSettings::confirmCredentialHost(nullptr, *m_app, Credential::EfilePasswords,
                                                      QStringLiteral("https://FILING.example.net/other/path")));
        QCOMPARE(m_prompts.shown.size(), 3);

        // Another port, or another credential, is another question.
        m_prompts.questionAnswer = false;
        QVERIFY(!OnlineSettings::confirmCredentialHost(nullptr, *m_app, Credential::EfilePasswords,
                                                       QStringLiteral("https://filing.example.net:8443/ebci")));
        QVERIFY(m_prompts.shown.last().contains(QStringLiteral("filing.example.net:8443")));
        QVERIFY(!OnlineSettings::confirmCredentialHost(nullptr, *m_app, Credential::WexrowToken, url));
        QVERIFY(m_prompts.shown.last().contains(QStringLiteral("WexrowURL")));
        QCOMPARE(m_prompts.shown.size(), 5);
    }

    // A host written without a scheme is reached over https, so it is asked about too.
    void hostWithoutSchemeIsAsked()
    {
        m_prompts.questionAnswer = false;
        QVERIFY(!OnlineSettings::confirmCredentialHost(nullptr, *m_app, Credential::SignaraToken,
                                                       m_app->config().m_signaraURL.m_str));
        QCOMPARE(m_prompts.shown.size(), 1);
        QVERIFY(m_prompts.shown.first().contains(QStringLiteral("signara.example.org")));
        QVERIFY(m_prompts.shown.first().contains(QStringLiteral("Signara token")));
    }
};

QTEST_MAIN(TestCredentialHosts)
#include "tst_credentialhosts.moc"
