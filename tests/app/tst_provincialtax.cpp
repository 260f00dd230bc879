// The program's own provincial plug-ins, as built into its plug-in folder, computing a trust's
// provincial tax through the return document's recalculation.
#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"
#include "plugins/T2AllProvTaxMgr.h"

#include "provincial/ProvincialTaxForm.h"
#include "t3ret/TaxData_T3Ret.h"

#include "Fields.h"

#include <QtTest>

#include "../support/TrustReturnData.h"

#include <list>
#include <memory>

namespace {

double amount(CTaxData_Form *form, char const *name)
{
    for (CField *field : form->m_vecFields) {
        if (field->m_name == name)
            return static_cast<CFloatField *>(field)->m_value;
    }
    return -1.0;
}

} // namespace

class TestProvincialTax : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_loader = std::make_unique<CProvPluginLoader>(QStringLiteral(TAVREL_PROGRAM_PLUGIN_DIR));
        QVERIFY2(T2AllProvTaxMgr(m_loader.get()).BindManagers() >= 2, qPrintable(m_loader->folder()));
    }

    void ontarioReturnGetsItsTax_data()
    {
        QTest::addColumn<int>("trustType");
        QTest::addColumn<double>("line14");
        QTest::newRow("other trust, flat rate") << -1 << 12318.0;
        // 5.05% of 52,886 and 9.15% of the 7,114 above it.
        QTest::newRow("graduated rate estate") << 0 << 2670.74 + 650.931;
    }
    void ontarioReturnGetsItsTax()
    {
        QFETCH(int, trustType);
        QFETCH(double, line14);
        IndividualTaxData document(m_loader.get());
        QCOMPARE(document.InitNewReturn(calendarYearTrust()), 0);
        CTaxData_Form *ontario = document.GetFormByID(FORM_ON_TAX);
        QVERIFY(ontario);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_i903_904.m_value = trustType;
        t3.fld_pension_inc.m_value = 60000.0;
        document.CalculateAll();

        QCOMPARE(t3.fld_taxinc.m_value, 60000.0);
        QCOMPARE(amount(ontario, "fld_taxinc"), 60000.0);
        QVERIFY2(qAbs(amount(ontario, "fld_13401") - line14) < 0.0051, qPrintable(QString::number(amount(ontario, "fld_13401"))));
        QVERIFY(amount(ontario, "fld_13460") > 0.0);
        QCOMPARE(t3.fld_prov_tax.m_value, amount(ontario, "fld_13460"));
        const double ontarioTax = t3.fld_prov_tax.m_value;

        // A British Columbia form in an Ontario return adds nothing, files nothing and is named
        // before the filing.
        CTaxData_Form *bc = document.AddForm(FORM_BC_TAX);
        QVERIFY(bc);
        document.CalculateAll();
        QCOMPARE(t3.fld_prov_tax.m_value, ontarioTax);
        QCOMPARE(amount(bc, "fld_14680"), 0.0);
        QVERIFY(static_cast<CProvincialTaxForm *>(bc)->shouldSkipWriteNetfile());
        QVERIFY(!static_cast<CProvincialTaxForm *>(ontario)->shouldSkipWriteNetfile());
        std::list<CString> messages;
        QCOMPARE(document.ProvTaxMgr().AnyMsgBeforeNetfile(&t3, nullptr, messages), 1);
        QCOMPARE(messages.front().m_str, QStringLiteral("The return holds the British Columbia tax form, but the "
                                                        "trust does not reside there; that form is not used."));
    }

private:
    std::unique_ptr<CProvPluginLoader> m_loader;
};

QTEST_MAIN(TestProvincialTax)
#include "tst_provincialtax.moc"
