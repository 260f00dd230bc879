/*
 * Runs the batch RunPrintResult over returns saved into temporary folders and checks its return
 * code and the lines it leaves in the result file. A test fills in a new return and saves it,
 * writes a list of file names, runs the batch and reads the result back. Apart from the last test,
 * the runs share one plug-in loader over an empty folder, so the expected amounts hold federal tax
 * alone. One test also changes the process's current folder and has to put it back for those after
 * it.
 */
#include "batch/PrintResultBatch.h"
#include "core/IndividualTaxData.h"
#include "core/NewReturnData.h"
#include "plugins/CProvPluginLoader.h"

#include "t3ret/TaxData_T3Ret.h"

#include "../support/ProgramStart.h"
#include "../support/ReturnKindChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Lets go, after a minute, of a reader that waits on a pipe for a writer: it opens the pipe for
// writing and closes it again, so that the reader sees an empty pipe. A batch that waits on a
// pipe then fails its test instead of hanging.
class PipeRelease
{
public:
    // The path is captured by value, as the thread may still use it after the caller's temporary
    // QByteArray is gone.
    explicit PipeRelease(QByteArray const &pipe)
        : m_thread([this, pipe] {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate is checked before the wait begins, so a finish() that comes before the
            // thread gets here still ends it, with the pipe left untouched. False means that the
            // minute passed without finish().
            if (m_finished.wait_for(lock, std::chrono::minutes(1), [this] { return m_done; }))
                return;
            // With O_NONBLOCK, opening a pipe for writing fails at once when nobody has it open
            // for reading, instead of blocking this thread as well. A descriptor therefore proves
            // that a reader was there.
            const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_released = true;
                ::close(fd);
            }
        })
    {
    }
    // Joins also when a failed check leaves the test early: destroying a std::thread that is still
    // joinable ends the program.
    ~PipeRelease() { finish(); }

    // Whether the pipe had to be let go of.
    bool finish()
    {
        {
            // The lock is held for the flag alone. The waiting thread must take the mutex again to
            // wake, so joining it under the lock would deadlock.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_finished.notify_all();
        // False on a second call, such as the destructor's after the test called finish() itself.
        if (m_thread.joinable())
            m_thread.join();
        // Written by the thread without the lock, and read here after the join, which orders the
        // two.
        return m_released;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    bool m_released = false;
    // Declared last, since members are initialised in order of declaration: the thread starts at
    // once and uses the mutex, the condition and both flags.
    std::thread m_thread;
};

} // namespace

class TestPrintResult : public QObject
{
    Q_OBJECT

private:
    // Declared before the loader, which takes its path on construction.
    QTemporaryDir m_noPlugins;
    CProvPluginLoader m_loader{m_noPlugins.path()};

    void saveReturn(QString const &path, double otherIncome)
    {
        IndividualTaxData document(&m_loader);
        NewReturnData data;
        data.trustName = "Batch Trust";
        data.province = PROV_ON;
        QCOMPARE(document.InitNewReturn(data), 0);
        // The one amount entered, so total income in the result line equals it.
        document.GetT3Ret()->fld_other_1.m_value = otherIncome;
        CString message;
        QCOMPARE(document.SaveReturnFile(path, message), 0);
    }

    // A file that cannot be opened gives an empty list, as an empty file does. Empty pieces are
    // dropped, so the line break at the end adds no line to the count.
    static QStringList lines(QString const &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // Replaces what the file held. The bytes go in untranslated, so a test can choose its line
    // endings, and the file is closed on return, before the batch reads it.
    static void writeList(QString const &path, QByteArray const &text)
    {
        QFile list(path);
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(text);
    }

private slots:
    void eachListedReturnGivesOneLine()
    {
        QTemporaryDir work;
        QDir(work.path()).mkdir("returns");
        saveReturn(work.filePath("returns/first.d25"), 1000.0);
        saveReturn(work.filePath("returns/second.d25"), 250.5);
        // One name ends in CR LF and an empty line follows it: neither may show in the result.
        writeList(work.filePath("list.txt"), "first.d25\r\n\nsecond.d25\n");
        // The result file is named without a folder, so it lands in the current one.
        const QString previousCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));

        const int code = RunPrintResult(work.filePath("returns"), work.filePath("list.txt"),
                                        QStringLiteral("taxresult.txt"), &m_loader);
        const QStringList first = lines(work.filePath("taxresult.txt"));
        // A second run appends its lines; a return that cannot be read gets an error line.
        writeList(work.filePath("list.txt"), "missing.d25\n");
        const int failedCode = RunPrintResult(work.filePath("returns"), work.filePath("list.txt"),
                                              QStringLiteral("taxresult.txt"), &m_loader);
        const QStringList both = lines(work.filePath("taxresult.txt"));
        const int noListCode = RunPrintResult(work.filePath("returns"), work.filePath("nolist.txt"),
                                              QStringLiteral("taxresult.txt"), &m_loader);
        // Put back before the first check below: a failing QCOMPARE returns from the test, which
        // would leave later tests in a deleted folder. The outcomes are kept in locals until then.
        QDir::setCurrent(previousCurrent);

        QCOMPARE(code, 0);
        // Federal tax at 33% of taxable income.
        QCOMPARE(first,
                 (QStringList{"first.d25: total income (1000.00), net income (1000.00), total payable (330.00), "
                              "due/refund=(330.00)",
                              "second.d25: total income (250.50), net income (250.50), total payable (82.67), "
                              "due/refund=(82.67)"}));
        QCOMPARE(failedCode, 1);
        QCOMPARE(both.size(), 3);
        QCOMPARE(both.mid(0, 2), first);
        QVERIFY2(both[2].startsWith("missing.d25: error 107 The return file "), qPrintable(both[2]));
        // A list that cannot be found fails the run and leaves the result file as it was.
        QCOMPARE(noListCode, 1);
        QCOMPARE(lines(work.filePath("taxresult.txt")), both);
    }

    // The result file names trusts and their balances: it is written readable by its owner only,
    // also over a file that an earlier run left readable by others.
    void resultFileIsTheOwnersOnly_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("over a file readable by all") << true;
    }
    void resultFileIsTheOwnersOnly()
    {
        QFETCH(bool, existing);
        QTemporaryDir work;
        saveReturn(work.filePath("first.d25"), 10.0);
        writeList(work.filePath("list.txt"), "first.d25\n");
        const QString result = work.filePath("taxresult.txt");
        if (existing) {
            writeList(result, "earlier.d25: total income (1.00)\n");
            QVERIFY(QFile::setPermissions(result, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        QCOMPARE(RunPrintResult(work.path(), work.filePath("list.txt"), result, &m_loader), 0);
        // The earlier line is kept and the new one appended.
        QCOMPARE(lines(result).size(), existing ? 2 : 1);
        // The mask drops the owner flags that Qt reports beside the user ones, leaving nine bits
        // to compare.
        QCOMPARE(QFileInfo(result).permissions() & (QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser
                                                     | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                     | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                     | QFileDevice::WriteOther | QFileDevice::ExeOther),
                 QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    void otherKindGivesItsResultLine_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("line");
        // The amounts can be followed by hand: here 800 - 1000 = -200. In the other rows
        // due/refund is F190 less the entered fld_010: 500 - 200 = 300, 265 - 300 = -35 and 700 -
        // 200 = 500.
        QTest::newRow("T3-RCA") << int(FORM_T3RCA) << "fld_601=800 fld_642=1000 fld_OptionABC=2"
                                << "F617=800.00, F618=0.00, F646=-200.00, due/refund=-200.00";
        QTest::newRow("T3S") << int(FORM_T3S) << "fld_241=500 fld_010=200"
                             << "F241=500.00, F190=500.00, due/refund=300.00";
        QTest::newRow("T3M") << int(FORM_T3M) << "fld_295=1000 fld_010=300"
                             << "F295=1000.00, F190=265.00, due/refund=-35.00";
        QTest::newRow("T3ATH-IND") << int(FORM_T3ATH) << "fld_line1=600 fld_line2=300 fld_241=100 fld_010=200"
                                   << "F270=900.00, F190=700.00, due/refund=500.00";
    }
    void otherKindGivesItsResultLine()
    {
        QFETCH(int, kind);
        QFETCH(QString, entries);
        QFETCH(QString, line);
        QTemporaryDir work;
        IndividualTaxData document(&m_loader);
        NewReturnData data;
        data.returnKind = ENUMTYPE_FORM(kind);
        data.trustName = "Batch trust";
        data.province = PROV_ON;
        QCOMPARE(document.InitNewReturn(data), 0);
        returnchecks::enter(*document.GetMainForm(), entries);
        CString message;
        QCOMPARE(document.SaveReturnFile(work.filePath("other.d25"), message), 0);
        writeList(work.filePath("list.txt"), "other.d25\n");

        QCOMPARE(RunPrintResult(work.path(), work.filePath("list.txt"), work.filePath("taxresult.txt"), &m_loader), 0);
        QCOMPARE(lines(work.filePath("taxresult.txt")), QStringList{"other.d25: " + line});
    }

    // A name in the list that is no regular file, a pipe or a link to a device, gets its error line
    // at once, without waiting on the pipe or reading the device, and the run goes on.
    void filesThatAreNoRegularFilesGetAnErrorLine()
    {
        QTemporaryDir work;
        saveReturn(work.filePath("after.d25"), 10.0);
        const QString pipe = work.filePath("pipe.d25");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString device = work.filePath("zero.d25");
        // Reading /dev/zero never reaches an end, so a batch that read it whole would not return.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), device));
        // The good return stands last, so its line shows that the run got past both others.
        writeList(work.filePath("list.txt"), "pipe.d25\nzero.d25\nafter.d25\n");
        const QString result = work.filePath("taxresult.txt");

        PipeRelease release(QFile::encodeName(pipe));
        const int code = RunPrintResult(work.path(), work.filePath("list.txt"), result, &m_loader);
        // Checked before the code and the lines, so that a wait on the pipe is reported as the
        // cause.
        QVERIFY2(!release.finish(), "the batch waited on the pipe");
        QCOMPARE(code, 1);
        const QString cannotOpen = QStringLiteral("error 107 The return file %1 cannot be opened: %2");
        QCOMPARE(lines(result),
                 (QStringList{"pipe.d25: " + cannotOpen.arg(pipe, "it is a pipe, not a regular file"),
                              "zero.d25: " + cannotOpen.arg(device, "it is a device, not a regular file"),
                              "after.d25: total income (10.00), net income (10.00), total payable (3.30), "
                              "due/refund=(3.30)"}));
    }

    void batchUsesTheProgramsPlugins()
    {
        // The test plug-ins (Nunavut and Yukon, each adding ten times its id to the provincial
        // tax: 210 beside the federal 330) sit where the program looks for its plug-ins.
        QCOMPARE(CProvPluginLoader::defaultFolder(QCoreApplication::applicationDirPath()),
                 QDir(QStringLiteral(TAVREL_TEST_PLUGIN_DIR)).absolutePath());
        QTemporaryDir work;
        saveReturn(work.filePath("north.d25"), 1000.0);
        writeList(work.filePath("list.txt"), "north.d25\n");
        const QString result = work.filePath("taxresult.txt");

        // No loader is passed, unlike in the other tests, so the provincial tax comes in: 330 +
        // 210 = 540.
        QCOMPARE(RunPrintResult(work.path(), work.filePath("list.txt"), result), 0);
        QCOMPARE(lines(result),
                 QStringList{"north.d25: total income (1000.00), net income (1000.00), total payable (540.00), "
                             "due/refund=(540.00)"});
    }
};

TAVREL_TEST_GUILESS_MAIN(TestPrintResult)
#include "tst_printresult.moc"
