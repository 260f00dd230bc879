/*
 * Loads real test plug-in libraries from a temporary folder and checks how a document's holder of
 * provincial managers uses them. One loader, filled once, serves the whole run, while each test
 * makes its own holders on the stack; binding a holder gives it its own manager from each loaded
 * library, and freeing or destroying it gives those back. The tests steer and observe the
 * libraries through exported C functions that set answers and read counters kept inside them.
 * Since the libraries outlive a single test, that state is reset before each one.
 */
#include "plugins/CProvPluginLoader.h"
#include "plugins/T2AllProvTaxMgr.h"

#include "TaxDataForm.h"
#include "provincial/CProvincialTaxManager.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using CountFn = int (*)(char const *);
using SetFn = void (*)(char const *, int);
using ResetFn = void (*)();

QString pluginFile(char const *base)
{
    // The build supplies the suffix as a macro, so the tests name a library by its base name
    // alone.
    return QLatin1String(base) + QLatin1String(TAVREL_PLUGIN_SUFFIX);
}

} // namespace

// The test plug-ins prov_nu (8) and prov_yt (13) are copied into a folder of their own, beside a
// broken prov_ab and a library the province table does not name.
class TestProvPlugins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void fileNamesAndFolders();
    void loadsOnceInAscendingOrderSkippingBrokenLibraries();
    void bindsPerDocumentAndFrees();
    void copiesBindTheirOwnManagers();
    void formsGoToTheirProvincesManager();
    void calculationPassesReachEveryManagerInOrder();
    void eligibilityAndValidation();
    void messagesBeforeNetfileAndPrint_data();
    void messagesBeforeNetfileAndPrint();
    void emptySlotsAndNoPlugins();

private:
    int count(char const *base, char const *what);
    void set(char const *base, char const *key, int value);
    QString path(char const *base) const { return QDir(m_folder.path()).filePath(pluginFile(base)); }

    // Declared before the loader, so it is destroyed after it: the folder's files outlast the
    // object that loaded them.
    QTemporaryDir m_folder;
    std::unique_ptr<CProvPluginLoader> m_loader;
};

// A second QLibrary on the same path shares the library already loaded in this process, so the
// counters read here are those the holders' managers change. A missing export gives -1, which no
// expected count equals; QVERIFY cannot be used in a function that returns a value.
int TestProvPlugins::count(char const *base, char const *what)
{
    QLibrary library(path(base));
    auto const fn = reinterpret_cast<CountFn>(library.resolve("TestPluginCount"));
    return fn ? fn(what) : -1;
}

// A failed QVERIFY leaves this helper only, so the calling test runs on although it is already
// marked as failed.
void TestProvPlugins::set(char const *base, char const *key, int value)
{
    QLibrary library(path(base));
    auto const fn = reinterpret_cast<SetFn>(library.resolve("TestPluginSet"));
    QVERIFY(fn);
    fn(key, value);
}

void TestProvPlugins::initTestCase()
{
    QDir const built(QStringLiteral(TAVREL_TEST_PLUGIN_DIR));
    for (char const *base : {"prov_nu", "prov_yt"})
        QVERIFY(QFile::copy(built.filePath(pluginFile(base)), path(base)));
    // A working library under a name outside the province table: the name alone must keep it out.
    QVERIFY(QFile::copy(built.filePath(pluginFile("prov_nu")), path("prov_zz")));
    // The opposite case: a fitting name on a file that cannot be loaded.
    QFile broken(path("prov_ab"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();

    // Made last, so the loader finds all four files whether it reads the folder now or at first
    // use.
    m_loader = std::make_unique<CProvPluginLoader>(m_folder.path());
}

void TestProvPlugins::init()
{
    // Runs before every test, since counters and forced answers would otherwise carry over from
    // the test before.
    for (char const *base : {"prov_nu", "prov_yt"}) {
        QLibrary library(path(base));
        auto const reset = reinterpret_cast<ResetFn>(library.resolve("TestPluginReset"));
        QVERIFY(reset);
        reset();
    }
}

void TestProvPlugins::fileNamesAndFolders()
{
    QCOMPARE(CProvPluginLoader::libraryFileName("prov_yt"), pluginFile("prov_yt"));

    QTemporaryDir dir;
    QString const program = dir.filePath(QStringLiteral("bin"));
    // lib/tavrel itself is not made, so the installed path is returned without having to exist.
    QVERIFY(QDir().mkpath(program));
    // Installed: the plug-ins are in ../lib/tavrel beside the program's folder.
    QCOMPARE(CProvPluginLoader::defaultFolder(program), dir.filePath(QStringLiteral("lib/tavrel")));
    // Build tree: the plugins folder beside the program.
    QVERIFY(QDir().mkpath(program + QStringLiteral("/plugins")));
    QCOMPARE(CProvPluginLoader::defaultFolder(program), program + QStringLiteral("/plugins"));
}

void TestProvPlugins::loadsOnceInAscendingOrderSkippingBrokenLibraries()
{
    std::vector<CProvPluginLoader::Plugin> const &plugins = m_loader->plugins();
    // Four files give two entries: prov_ab does not load and prov_zz is not in the table.
    QCOMPARE(int(plugins.size()), 2);
    QCOMPARE(plugins[0].province, 8);
    QCOMPARE(plugins[0].path, path("prov_nu"));
    QCOMPARE(plugins[1].province, 13);
    QVERIFY(plugins[0].library->isLoaded());

    // Once loaded, the set and the folder stay.
    QLibrary const *first = plugins[0].library;
    m_loader->loadAll();
    QCOMPARE(int(m_loader->plugins().size()), 2);
    QCOMPARE(m_loader->plugins()[0].library, first);
    // After loading, another folder is refused, while naming the current one again succeeds.
    QVERIFY(!m_loader->setFolder(QStringLiteral("/elsewhere")));
    QVERIFY(m_loader->setFolder(m_folder.path()));
    QCOMPARE(m_loader->folder(), m_folder.path());
}

void TestProvPlugins::bindsPerDocumentAndFrees()
{
    T2AllProvTaxMgr first(m_loader.get());
    T2AllProvTaxMgr second(m_loader.get());
    QVERIFY(!first.isBound());
    QCOMPARE(first.managerCount(), 0);

    QCOMPARE(first.BindManagers(), 2);
    QCOMPARE(second.BindManagers(), 2);
    QVERIFY(first.isBound());
    // Two holders each have their own Nunavut manager, so two are alive in the one library.
    QCOMPARE(count("prov_nu", "live"), 2);
    QCOMPARE(count("prov_yt", "live"), 2);
    QVERIFY(first.managerOf(8) && first.managerOf(13));
    QVERIFY(first.managerOf(8) != second.managerOf(8));
    QCOMPARE(first.managerOf(9), nullptr);

    // Rebinding frees the old managers first.
    QCOMPARE(first.BindManagers(), 2);
    // Still 2; without the freeing it would be 3.
    QCOMPARE(count("prov_nu", "live"), 2);

    second.FreeManagers();
    QVERIFY(!second.isBound());
    QCOMPARE(count("prov_yt", "live"), 1);
    {
        T2AllProvTaxMgr third(m_loader.get());
        third.BindManagers();
        QCOMPARE(count("prov_yt", "live"), 2);
    }
    // Leaving the block destroyed the third holder, and its managers with it.
    QCOMPARE(count("prov_yt", "live"), 1);
    first.FreeManagers();
    QCOMPARE(count("prov_nu", "live"), 0);
    QCOMPARE(count("prov_yt", "live"), 0);
}

void TestProvPlugins::copiesBindTheirOwnManagers()
{
    T2AllProvTaxMgr original(m_loader.get());
    T2AllProvTaxMgr unboundCopy(original);
    QVERIFY(!unboundCopy.isBound());

    original.BindManagers();
    T2AllProvTaxMgr copy(original);
    QCOMPARE(copy.managerCount(), 2);
    QVERIFY(copy.managerOf(8) != original.managerOf(8));
    QCOMPARE(count("prov_nu", "live"), 2);

    // Assigning from a bound holder binds the target too, with a third set of managers.
    unboundCopy = copy;
    QVERIFY(unboundCopy.isBound());
    QVERIFY(unboundCopy.managerOf(13) != copy.managerOf(13));
    QCOMPARE(count("prov_yt", "live"), 3);

    // Assigning an unbound holder frees the target's managers: 3 less 1 leaves 2.
    copy = T2AllProvTaxMgr(m_loader.get());
    QVERIFY(!copy.isBound());
    QCOMPARE(count("prov_yt", "live"), 2);
}

void TestProvPlugins::formsGoToTheirProvincesManager()
{
    T2AllProvTaxMgr holder(m_loader.get());
    holder.BindManagers();

    CTaxData_Form *nu = holder.NewFormData(FORM_NU_TAX, true);
    QVERIFY(nu);
    QCOMPARE(nu->getFormID(), FORM_NU_TAX);
    CTaxData_Form *yt = holder.NewFormData(FORM_YT_SCH14, false);
    QVERIFY(yt);
    // The test library counts each call under the flag it was given, so these names show that the
    // flag passed through unchanged.
    QCOMPARE(count("prov_nu", "NewFormData/keep"), 1);
    QCOMPARE(count("prov_yt", "NewFormData/once"), 1);
    QCOMPARE(count("prov_yt", "NewFormData/keep"), 0);

    // No Ontario plug-in: nothing made, nothing freed, nothing answered.
    QCOMPARE(holder.NewFormData(FORM_ON_TAX, true), nullptr);
    CTaxData_Form orphan(FORM_ON_TAX);
    QCOMPARE(holder.FreeFormData(FORM_ON_TAX, &orphan, true), 0);
    CString text;
    double value = -1;
    // Without a manager the answer is 99 and the output arguments stay as they were, here -1.
    QCOMPARE(holder.GetFormDataByFieldNum(FORM_ON_TAX, 5, text, value), 99);
    QCOMPARE(value, -1.0);

    QCOMPARE(holder.GetFormDataByFieldNum(FORM_NU_TAX, 5, text, value), 0);
    QCOMPARE(text.m_str, QStringLiteral("province 8 form 76"));
    QCOMPARE(value, 5.0);
    set("prov_yt", "GetFormDataByFieldNum", 7);
    QCOMPARE(holder.GetFormDataByFieldNum(FORM_YT_TAX, 1, text, value), 7);

    QVERIFY(holder.FreeFormData(FORM_NU_TAX, nu, true) != 0);
    QVERIFY(holder.FreeFormData(FORM_YT_SCH14, yt, false) != 0);
    // For freeing, true is counted as forget and false as keep.
    QCOMPARE(count("prov_nu", "FreeFormData/forget"), 1);
    QCOMPARE(count("prov_yt", "FreeFormData/keep"), 1);
    QCOMPARE(count("prov_yt", "FreeFormData/forget"), 0);
}

void TestProvPlugins::calculationPassesReachEveryManagerInOrder()
{
    T2AllProvTaxMgr holder(m_loader.get());
    holder.BindManagers();

    StruT3FedDataCluster fed;
    QCOMPARE(holder.CalculateBefore_FedTax(fed), 2);
    // 813 reads as 8 x 100 + 13, so it also shows the order.
    QCOMPARE(fed.dProvTaxB4FFT, 813.0);  // Nunavut (8) before Yukon (13)
    // Cleared so that the next pass is checked from zero.
    fed.dProvTaxB4FFT = 0;
    QCOMPARE(holder.Calculate_ProvB4FFT(fed), 2);
    QCOMPARE(fed.dProvTaxB4FFT, 813.0);
    fed.dProvTaxB4FFT = 0;
    QCOMPARE(holder.Calculate_ProvTax(fed), 2);
    QCOMPARE(fed.dProvTaxB4FFT, 813.0);

    for (char const *base : {"prov_nu", "prov_yt"}) {
        for (char const *what : {"CalculateBefore_FedTax", "Calculate_ProvB4FFT", "Calculate_ProvTax"})
            QCOMPARE(count(base, what), 1);
    }
}

void TestProvPlugins::eligibilityAndValidation()
{
    T2AllProvTaxMgr holder(m_loader.get());
    holder.BindManagers();

    CString message;
    QCOMPARE(holder.IsEligibleForPurpose(1, message), 0);
    QVERIFY(message.IsEmpty());
    set("prov_yt", "IsEligibleForPurpose", 3);
    // Nunavut is asked first and answers 0, so the question goes on to Yukon.
    QCOMPARE(holder.IsEligibleForPurpose(1, message), 3);
    QCOMPARE(message.m_str, QStringLiteral("province 13 refuses purpose 1"));
    set("prov_nu", "IsEligibleForPurpose", 2);
    QCOMPARE(holder.IsEligibleForPurpose(3, message), 2);
    QCOMPARE(count("prov_yt", "IsEligibleForPurpose"), 2);  // not asked after the first answer

    std::list<StructMsgDetail> details;
    set("prov_nu", "selfValidate", 2);
    set("prov_yt", "selfValidate", 3);
    // The managers' results are added: 2 + 3.
    QCOMPARE(holder.selfValidate(0, details, nullptr, nullptr), 5);

    // The holder's own jurisdiction call reaches no manager, so none is needed and none validates.
    std::list<CString> messages;
    set("prov_nu", "validateMessage", 1);
    QCOMPARE(holder.setDataForJurisdiction(PROV_NU, true, 100.0f), 0);
    QVERIFY(!holder.managerOf(8)->isNeeded());
    QVERIFY(holder.ValidateForProvincialTaxForms(nullptr, nullptr, messages));
    QCOMPARE(count("prov_nu", "ValidateForProvincialTaxForms"), 0);

    // A manager that is needed is asked; a message it adds fails the validation.
    holder.managerOf(8)->setDataForJurisdiction(true, 100.0f);
    QVERIFY(!holder.ValidateForProvincialTaxForms(nullptr, nullptr, messages));
    QCOMPARE(int(messages.size()), 1);
    QCOMPARE(count("prov_yt", "ValidateForProvincialTaxForms"), 0);
    set("prov_nu", "validateMessage", 0);
    // The list still holds the earlier message on entry, so the answer depends on what this call
    // adds.
    QVERIFY(holder.ValidateForProvincialTaxForms(nullptr, nullptr, messages));
}

void TestProvPlugins::messagesBeforeNetfileAndPrint_data()
{
    QTest::addColumn<bool>("print");
    QTest::addColumn<int>("nuAnswer");
    QTest::addColumn<int>("messagesEach");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("yukonCalls");

    for (bool print : {false, true}) {
        char const *kind = print ? "print" : "netfile";
        // An answer of 1 lets the holder go on to the next manager; the result is the number of
        // messages added.
        QTest::addRow("%s: nothing to say", kind) << print << 1 << 0 << 0 << 1;
        QTest::addRow("%s: two messages each", kind) << print << 1 << 2 << 4 << 1;
        // An answer of 0 from the first manager gives -1, and Yukon is not called.
        QTest::addRow("%s: first manager stops", kind) << print << 0 << 2 << -1 << 0;
    }
}

void TestProvPlugins::messagesBeforeNetfileAndPrint()
{
    QFETCH(bool, print);
    QFETCH(int, nuAnswer);
    QFETCH(int, messagesEach);
    QFETCH(int, expected);
    QFETCH(int, yukonCalls);

    T2AllProvTaxMgr holder(m_loader.get());
    holder.BindManagers();
    set("prov_nu", "AnyMsgBefore", nuAnswer);
    set("prov_nu", "messages", messagesEach);
    set("prov_yt", "messages", messagesEach);

    // A message already in the list is not counted.
    std::list<CString> messages{CString("earlier")};
    // With two messages from each manager the list grows to five, but the result is 4.
    int const result = print ? holder.AnyMsgBeforePrint(nullptr, messages)
                             : holder.AnyMsgBeforeNetfile(nullptr, nullptr, messages);
    QCOMPARE(result, expected);
    QCOMPARE(count("prov_yt", print ? "AnyMsgBeforePrint" : "AnyMsgBeforeNetfile"), yukonCalls);
    if (expected > 0)
        QCOMPARE(messages.back().m_str, QStringLiteral("province 13 %1 1").arg(print ? "print" : "netfile"));
}

void TestProvPlugins::emptySlotsAndNoPlugins()
{
    set("prov_yt", "noManager", 1);
    T2AllProvTaxMgr holder(m_loader.get());
    // A library that gives no manager leaves its slot null and is not counted; the passes skip it.
    QCOMPARE(holder.BindManagers(), 1);
    QCOMPARE(holder.managerOf(13), nullptr);
    StruT3FedDataCluster fed;
    QCOMPARE(holder.Calculate_ProvTax(fed), 1);
    QCOMPARE(fed.dProvTaxB4FFT, 8.0);

    QTemporaryDir empty;
    CProvPluginLoader none(empty.path());
    T2AllProvTaxMgr alone(&none);
    QCOMPARE(alone.BindManagers(), 0);
    // Bound means that binding has been done, even when it found no managers.
    QVERIFY(alone.isBound());
    std::list<CString> messages;
    CString message;
    QCOMPARE(alone.CalculateBefore_FedTax(fed), 0);
    QCOMPARE(alone.AnyMsgBeforeNetfile(nullptr, nullptr, messages), 0);
    QCOMPARE(alone.IsEligibleForPurpose(1, message), 0);
    QCOMPARE(alone.NewFormData(FORM_NU_TAX, true), nullptr);
    QVERIFY(alone.ValidateForProvincialTaxForms(nullptr, nullptr, messages));
}

QTEST_GUILESS_MAIN(TestProvPlugins)
#include "tst_provplugins.moc"
