// The seed writer of the fuzzing harnesses (fuzz/SeedWriter.cpp) writes return files the program
// opens: it runs into a folder of the test's own, and every return seed is read back as the program
// reads it, under the program's start-up settings (the test's main). A seed the program refused as
// damaged would seed nothing but the reader's refusals.

#include "../support/ProgramStart.h"
#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"
#include "returnfile/ReturnFileFormat.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestSeedWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QProcess writer;
        writer.start(QStringLiteral(TAVREL_FUZZ_SEED_WRITER), {m_dir.path()});
        QVERIFY2(writer.waitForFinished(300000), qPrintable(writer.errorString()));
        QVERIFY2(writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0,
                 writer.readAllStandardError().constData());
        m_returns = QDir(m_dir.filePath(QStringLiteral("returnfile")))
                        .entryList({QStringLiteral("*.d25"), QStringLiteral("*.d24")}, QDir::Files, QDir::Name);
        // A return of each kind, one without its trailer and one as last year's file.
        QVERIFY2(m_returns.size() > 2 && m_returns.contains(QStringLiteral("last-year.d24")),
                 qPrintable(m_returns.join(QLatin1Char(' '))));
        m_loader = std::make_unique<CProvPluginLoader>(QStringLiteral(TAVREL_PROGRAM_PLUGIN_DIR));
    }

    void everyReturnSeedOpens_data()
    {
        QTest::addColumn<QString>("name");
        for (QString const &name : m_returns)
            QTest::newRow(qPrintable(name)) << name;
    }

    // This year's files open, last year's is imported, as the program does with them.
    void everyReturnSeedOpens()
    {
        QFETCH(QString, name);
        QString const path = m_dir.filePath(QStringLiteral("returnfile/") + name);
        IndividualTaxData document(m_loader.get());
        CString message;
        int const result = name.endsWith(QLatin1String(".d24"))
                               ? document.ImportLastYearFile(path, STRUCT_IMPORT_LASTYEAR_PARAM(), message)
                               : document.LoadReturnFile(path, message);
        QVERIFY2(result == ReturnFile::kOk, qPrintable(message.m_str));
        QVERIFY(document.GetMainForm());
    }

private:
    QTemporaryDir m_dir;
    QStringList m_returns;
    std::unique_ptr<CProvPluginLoader> m_loader;
};

TAVREL_TEST_GUILESS_MAIN(TestSeedWriter)
#include "tst_seedwriter.moc"
