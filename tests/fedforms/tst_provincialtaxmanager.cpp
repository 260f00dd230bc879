/*
 * Pins down what a provincial manager inherits when it supplies nothing but the two overrides in
 * BareManager. The tests call through a base reference or pointer, as a caller holding a plug-in
 * would, and check that the defaults return neutral results and leave their arguments alone.
 * Changing a default in the base therefore changes every manager that relies on it.
 */
#include "provincial/CProvincialTaxManager.h"

#include <QTest>

namespace {

// Each BareManager that goes out of scope in any test raises this count, so a test must reset it
// before counting.
int s_destroyed = 0;

// A manager that overrides only what every plug-in must define.
class BareManager : public CProvincialTaxManager
{
public:
    ~BareManager() override { ++s_destroyed; }
    int InitNewFormData(TaxData_T3Ret *, ENUMTYPE_FORM) override { return 0; }
    int ValidateForProvincialTaxForms(TaxData_T3Ret *, TaxData_Sch5 *, std::list<CString> &) override { return 0; }
};

} // namespace

class TestProvincialTaxManager : public QObject
{
    Q_OBJECT

private slots:
    void neededOnlyAfterItIsSet()
    {
        BareManager manager;
        QVERIFY(!manager.isNeeded());
        QCOMPARE(manager.setDataForJurisdiction(true, 100.0f), 0);
        QVERIFY(manager.isNeeded());
        manager.setDataForJurisdiction(false, 0.0f);
        QVERIFY(!manager.isNeeded());
    }

    void defaultsOfTheBase()
    {
        BareManager manager;
        CProvincialTaxManager &base = manager;
        QCOMPARE(base.NewFormData(FORM_ON_TAX, true), nullptr);
        QCOMPARE(base.FreeFormData(FORM_ON_TAX, nullptr, true), 0);
        QCOMPARE(base.NewWizardData(), nullptr);
        QCOMPARE(base.FreeWizardData(), 0);
        unsigned int wizardResult = 7;
        QCOMPARE(base.ActivateWizard(&wizardResult), 0);
        base.ReadDataFromWizards();
        base.WriteDataToWizards();

        // Text and value start out recognisable, so a default that cleared its output arguments
        // would be noticed.
        CString text("unchanged");
        double value = 3.5;
        QCOMPARE(base.GetFormDataByFieldNum(FORM_ON_TAX, 100, text, value), 0);
        QCOMPARE(text.m_str, QStringLiteral("unchanged"));
        QCOMPARE(value, 3.5);

        StruT3FedDataCluster cluster;
        QCOMPARE(cluster.pT3Ret, nullptr);
        QCOMPARE(cluster.pSch5, nullptr);
        QCOMPARE(cluster.dProvTaxB4FFT, 0.0);
        // The non-zero amount shows that the calculation steps leave the cluster as they found it.
        cluster.dProvTaxB4FFT = 12.5;
        QCOMPARE(base.CalculateBefore_T2Summary(nullptr, nullptr, nullptr), 0);
        QCOMPARE(base.CalculateBefore_FedTax(cluster), 0);
        QCOMPARE(base.Calculate_ProvB4FFT(cluster), 0);
        QCOMPARE(base.Calculate_ProvTax(cluster), 0);
        QCOMPARE(cluster.dProvTaxB4FFT, 12.5);
        QCOMPARE(base.CalculateBefore_S5StepLast(nullptr, nullptr, nullptr), 0);

        QCOMPARE(base.IsEligibleForPurpose(1, text), 0);
        std::list<CString> messages;
        // Both message checks answer 1 by default, unlike the neighbouring calls, which answer 0.
        QCOMPARE(base.AnyMsgBeforeNetfile(nullptr, nullptr, messages), 1);
        QCOMPARE(base.AnyMsgBeforePrint(nullptr, messages), 1);
        QVERIFY(messages.empty());
        std::list<StructMsgDetail> details;
        QCOMPARE(base.selfValidate(0, details, nullptr, nullptr), 0);
        QVERIFY(details.empty());
        base.updateFilingStatus(FORM_ON_TAX, 1, CString("c"), CString("d"));
        base.UpdateT1KS(nullptr);
    }

    void destroyedThroughTheBase()
    {
        s_destroyed = 0;
        // Deleting through the base pointer reaches ~BareManager only because the base destructor
        // is virtual.
        CProvincialTaxManager *manager = new BareManager;
        delete manager;
        QCOMPARE(s_destroyed, 1);
    }
};

QTEST_GUILESS_MAIN(TestProvincialTaxManager)
#include "tst_provincialtaxmanager.moc"
