#include "../support/ProgramStart.h"
#include "core/IndividualTaxData.h"
#include "core/NewReturnData.h"
#include "plugins/CProvPluginLoader.h"
#include "returnfile/ReturnFileFormat.h"

#include "TaxDataForm.h"
#include "ftc/TaxData_ForeignTaxCredit.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using CountFn = int (*)(char const *);
using ResetFn = void (*)();

QString pluginFile(char const *base)
{
    return QLatin1String(base) + QLatin1String(TAVREL_PLUGIN_SUFFIX);
}

} // namespace

// The return document with the test plug-ins of Nunavut (8) and Yukon (13) in its plug-in folder.
class TestDocumentPlugins : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<CProvPluginLoader> m_loader;

    QString path(char const *base) const { return QDir(m_folder.path()).filePath(pluginFile(base)); }

    int count(char const *base, char const *what)
    {
        QLibrary library(path(base));
        auto const fn = reinterpret_cast<CountFn>(library.resolve("TestPluginCount"));
        return fn ? fn(what) : -1;
    }

    void set(char const *base, char const *key, int value)
    {
        QLibrary library(path(base));
        auto const fn = reinterpret_cast<void (*)(char const *, int)>(library.resolve("TestPluginSet"));
        QVERIFY(fn);
        fn(key, value);
    }

    void makeReturn(IndividualTaxData &document, int province)
    {
        NewReturnData data;
        data.trustName = "Northern Trust";
        data.province = province;
        QCOMPARE(document.InitNewReturn(data), 0);
    }

private slots:
    void initTestCase()
    {
        QDir const built(QStringLiteral(TAVREL_TEST_PLUGIN_DIR));
        for (char const *base : {"prov_nu", "prov_yt"})
            QVERIFY(QFile::copy(built.filePath(pluginFile(base)), path(base)));
        m_loader = std::make_unique<CProvPluginLoader>(m_folder.path());
    }

    void init()
    {
        for (char const *base : {"prov_nu", "prov_yt"}) {
            QLibrary library(path(base));
            auto const reset = reinterpret_cast<ResetFn>(library.resolve("TestPluginReset"));
            QVERIFY(reset);
            reset();
        }
    }

    void everyDocumentBindsItsOwnManagersAndFreesThem()
    {
        {
            IndividualTaxData document(m_loader.get());
            QCOMPARE(count("prov_nu", "live"), 1);
            QCOMPARE(count("prov_yt", "live"), 1);
            makeReturn(document, PROV_ON); // built aside with managers of its own, then kept
            QCOMPARE(count("prov_nu", "live"), 1);
            {
                IndividualTaxData copy(document);
                QCOMPARE(count("prov_nu", "live"), 2);
                copy = document;
                QCOMPARE(count("prov_yt", "live"), 2);
            }
            QCOMPARE(count("prov_nu", "live"), 1);
        }
        QCOMPARE(count("prov_nu", "live"), 0);
        QCOMPARE(count("prov_yt", "live"), 0);
    }

    void recalculationCallsTheManagersInPassesThreeFourAndFive()
    {
        IndividualTaxData document(m_loader.get());
        makeReturn(document, PROV_ON);
        init();
        document.GetT3Ret()->fld_prov_tax.m_value = 5.0;
        document.CalculateAll();
        // Two rounds of passes: each pass reaches every manager once per round, with the return
        // in a freshly filled cluster.
        for (char const *base : {"prov_nu", "prov_yt"}) {
            for (char const *what : {"CalculateBefore_FedTax", "Calculate_ProvB4FFT", "Calculate_ProvTax"}) {
                QCOMPARE(count(base, what), 2);
                QCOMPARE(count(base, qPrintable(QLatin1String(what) + QLatin1String("/withReturn"))), 2);
            }
            QCOMPARE(count(base, "NewFormData/keep"), 0);
        }
        // The provincial tax starts from 0 in each round; each manager adds ten times its id.
        QCOMPARE(document.GetT3Ret()->fld_prov_tax.m_value, 210.0);

        // Kinds other than the trust return have no passes.
        IndividualTaxData empty(m_loader.get());
        init();
        empty.CalculateAll();
        QCOMPARE(count("prov_nu", "CalculateBefore_FedTax"), 0);
    }

    // A return that still changes in the last round keeps that round's amounts: the log says so,
    // and so does its validation until a recalculation settles it.
    void aReturnThatDoesNotSettleIsLoggedAndNamedByTheValidation()
    {
        IndividualTaxData document(m_loader.get());
        makeReturn(document, PROV_ON);
        set("prov_nu", "changeEveryRound", 1);
        QTest::ignoreMessage(QtWarningMsg, "The return still changed in round 4, the last of the recalculation; its "
                                           "amounts are those that round left.");
        document.CalculateAll();
        QVERIFY(!document.RecalculationSettled());
        QCOMPARE(document.RecalculationRounds(), 4);
        QCOMPARE(count("prov_nu", "Calculate_ProvTax"), 4);
        IndividualTaxData::ValidationMessages messages;
        document.Validate(0, messages);
        auto const unsettled = [&messages] {
            for (CString const &text : messages[FORM_T3RET])
                if (text.m_str.contains(QLatin1String("did not settle")))
                    return true;
            return false;
        };
        QVERIFY(unsettled());

        set("prov_nu", "changeEveryRound", 0);
        document.CalculateAll();
        QVERIFY(document.RecalculationSettled());
        QCOMPARE(document.RecalculationRounds(), 2);
        messages.clear();
        document.Validate(0, messages);
        QVERIFY(!unsettled());
    }

    void foreignTaxCreditsTakeTheProvincialTaxBeforeTheCredit()
    {
        IndividualTaxData document(m_loader.get());
        makeReturn(document, PROV_NU);
        auto *first = static_cast<TaxData_ForeignTaxCredit *>(document.AddForm(FORM_FFT));
        auto *second = static_cast<TaxData_ForeignTaxCredit *>(document.AddForm(FORM_FFT));
        document.CalculateAll();
        // Each test manager leaves its province in the amount the cluster carries back: Nunavut
        // (8), then Yukon (13).
        QCOMPARE(first->fld_ProvBasicTax.m_value, 813.0);
        QCOMPARE(second->fld_ProvBasicTax.m_value, 813.0);
    }

    void provincialFormsComeFromAndGoBackToTheirManager()
    {
        const QString file = QDir(m_folder.path()).filePath("nunavut.d25");
        {
            IndividualTaxData document(m_loader.get());
            // A Nunavut return gets Nunavut's mandatory tax form from the Nunavut plug-in.
            makeReturn(document, PROV_NU);
            QCOMPARE(count("prov_nu", "NewFormData/keep"), 1);
            CTaxData_Form *nunavut = document.GetFormByID(FORM_NU_TAX);
            QVERIFY(nunavut);
            QCOMPARE(document.AddForm(FORM_NU_TAX), nunavut);
            QCOMPARE(document.AddForm(FORM_NT_TAX), nullptr); // no plug-in for the territory
            CString message;
            QCOMPARE(document.SaveReturnFile(file, message), 0);
            QCOMPARE(document.RemoveForm(nunavut), 0);
            QCOMPARE(count("prov_nu", "FreeFormData/forget"), 1);
        }
        init();
        {
            IndividualTaxData loaded(m_loader.get());
            CString message;
            QCOMPARE(loaded.LoadReturnFile(file, message), 0);
            QVERIFY(loaded.GetFormByID(FORM_NU_TAX));
            QCOMPARE(count("prov_nu", "NewFormData/keep"), 1);
            QCOMPARE(count("prov_nu", "FreeFormData/forget"), 0);
        }
        // The document hands its provincial forms back before its managers go.
        QCOMPARE(count("prov_nu", "FreeFormData/forget"), 1);
        QCOMPARE(count("prov_nu", "live"), 0);

        // A file cut inside the Nunavut form's body (the last form, before the three empty
        // lists and the trailer): the manager that was told to keep the form is told to forget
        // it again.
        QFile whole(file);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        whole.close();
        const QString cut = QDir(m_folder.path()).filePath("nunavut-cut.d25");
        QFile damaged(cut);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(bytes.left(bytes.size() - ReturnFile::kTrailerSize - 3 * 4 - 2));
        damaged.close();
        init();
        {
            IndividualTaxData refused(m_loader.get());
            CString message;
            QCOMPARE(refused.LoadReturnFile(cut, message), 99);
            QCOMPARE(count("prov_nu", "NewFormData/keep"), 1);
            QCOMPARE(count("prov_nu", "FreeFormData/forget"), 1);
            QCOMPARE(count("prov_nu", "FreeFormData/keep"), 0);
        }
    }
};

TAVREL_TEST_GUILESS_MAIN(TestDocumentPlugins)
#include "tst_documentplugins.moc"
