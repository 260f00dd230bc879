// The program's own provincial plug-ins, as built into its plug-in folder, computing a trust's
// provincial tax through the return document's recalculation.
#include "core/IndividualTaxData.h"
#include "filing/EfileCredentials.h"
#include "plugins/CProvPluginLoader.h"
#include "plugins/T2AllProvTaxMgr.h"
#include "shell/DlgAddForm.h"

#include "provincial/ProvincialTaxForm.h"
#include "t184/TaxData_T184.h"
#include "t3ret/TaxData_T3Ret.h"

#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "Fields.h"
#include "StringLineEdit.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "../support/ProgramStart.h"
#include "../support/TrustReturnData.h"

#include <nlohmann/json.hpp>

#include <list>
#include <memory>
#include <utility>

namespace {

// The filing's "returnLines", each as "code=value".
QStringList filedLines(IndividualTaxData &document)
{
    EfileCredentials credentials;
    credentials.transmitterNumber = CString("K4321");
    credentials.preparerNumber = CString("P9876");
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    // A non-zero result means the filing could not be built, and the caller then gets an empty
    // list. A test that looks for an absent code should therefore also look for one that must be
    // present.
    if (document.BuildT3EfileJson(1, root, credentials) != 0)
        return {};
    QStringList lines;
    for (auto const &line : root["returnLines"])
        lines << QString::fromStdString(line["fieldCode"].get<std::string>() + '='
                                        + line["fieldValue"].get<std::string>());
    return lines;
}

// The codes of the filing's "returnLines".
QStringList filedCodes(IndividualTaxData &document)
{
    QStringList codes;
    for (QString const &line : filedLines(document))
        codes << line.section('=', 0, 0);
    return codes;
}

// Finds a field by its name and returns the first match. The cast is unchecked, so the name must
// belong to a float field. An unknown name gives -1.0, which no expected amount in these tests
// equals, so a misspelt name fails the comparison.
double amount(CTaxData_Form *form, char const *name)
{
    for (CField *field : form->m_vecFields) {
        if (field->m_name == name)
            return static_cast<CFloatField *>(field)->m_value;
    }
    return -1.0;
}

// Writes straight into the field, with no recalculation and no check by a page; CalculateAll has
// to follow before any result is read. An unknown name changes nothing and gives no sign of it. As
// with amount, the field must be a float field.
void setAmount(CTaxData_Form *form, char const *name, double value)
{
    for (CField *field : form->m_vecFields) {
        if (field->m_name == name)
            static_cast<CFloatField *>(field)->m_value = value;
    }
}

} // namespace

// Most tests follow one path: make a new return for a province, put 60,000 of pension income on
// it, run CalculateAll, then compare the return's provincial tax with the total on the province's
// form. The plug-in loader is the only shared state; every test makes its own document from it.
class TestProvincialTax : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the tests and runs none of them if it fails, so a missing
    // plug-in folder is reported here, with its path, and not as a failure in each test.
    void initTestCase()
    {
        m_loader = std::make_unique<CProvPluginLoader>(QStringLiteral(TAVREL_PROGRAM_PLUGIN_DIR));
        QVERIFY2(T2AllProvTaxMgr(m_loader.get()).BindManagers() >= 3, qPrintable(m_loader->folder()));
    }

    // A Yukon return takes Schedule 14 from Add Form; the recalculation carries line 28 into the
    // provincial tax and the schedule's rebates into lines 923 and 924; next year the schedule
    // starts from 0.
    void yukonReturnTakesSchedule14()
    {
        IndividualTaxData document(m_loader.get());
        QCOMPARE(document.InitNewReturn(calendarYearTrust(QStringLiteral("Klondike Trust"), PROV_YT)), 0);
        CTaxData_Form *tax = document.GetFormByID(FORM_YT_TAX);
        QVERIFY(tax);
        // A new Yukon return starts with its tax form but without the schedule, so the one found
        // later can only come from AddForm.
        QVERIFY(!document.GetFormByID(FORM_YT_SCH14));

        // The dialog is never shown; only its list of offered forms is read. It asks the document
        // through the callback, which holds a reference, so the document has to outlive the
        // dialog.
        DlgAddForm dialog(FORM_T3RET, {PROV_YT},
                          [&document](int formId) { return document.CanMakeForm(ENUMTYPE_FORM(formId)); });
        QVERIFY(dialog.offeredFormIds().contains(FORM_YT_SCH14));
        CTaxData_Form *schedule = document.AddForm(FORM_YT_SCH14);
        QVERIFY(schedule);
        // A mining row of 100% and fraction 1 on a UCC of 100, and 100 of general assets.
        setAmount(schedule, "fld_ming_c2_1", 100.0);
        setAmount(schedule, "fld_ming_c3_1", 1.0);
        setAmount(schedule, "fld_ming_ucc_1", 100.0);
        setAmount(schedule, "fld_asset_ptnr", 100.0);

        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_pension_inc.m_value = 60000.0;
        // Typed on the provincial form itself, so that the form's total differs from its tax line
        // and the test can tell which of the two reaches the return.
        tax->setFloatField(14804, 150.0);
        document.CalculateAll();
        QCOMPARE(amount(tax, "fld_14801"), 9000.0);
        QCOMPARE(amount(tax, "fld_14840"), 9150.0);
        QCOMPARE(t3.fld_prov_tax.m_value, 9150.0);
        // 100% times the fraction 1 times the UCC of 100.
        QCOMPARE(amount(schedule, "fld_ming_c7_1"), 100.0);
        // The 100 of general assets gives 2.22, the same proportion as the 222.00 that the rebate
        // test expects for 10,000.
        QCOMPARE(t3.fld_yk_carbon.m_value, 2.22);
        // The mining row holds 100, yet its rebate stays 0: this test leaves fld_mining_adjfactor
        // alone, while the rebate test sets it to 1 and gets an amount.
        QCOMPARE(t3.fld_yk_MineCarbon.m_value, 0.0);
        const QStringList codes = filedCodes(document);
        for (char const *code : {"14801", "14804", "923"})
            QVERIFY2(codes.contains(QLatin1String(code)), qPrintable(codes.join(' ')));
        QVERIFY2(!codes.contains(QStringLiteral("14840")), qPrintable(codes.join(' ')));

        STRUCT_IMPORT_LASTYEAR_PARAM nextYear;
        nextYear.bKeepAllForms = 1;
        document.ChangeToNewYearData(nextYear);
        // The same pointer as before: rolling forward clears the form in place and does not
        // replace it, so the schedule variable can still be used below.
        QCOMPARE(document.GetFormByID(FORM_YT_SCH14), schedule);
        for (CField *field : schedule->m_vecFields) {
            if (field->getFieldType() == FIELD_TYPE_FLOAT)
                QVERIFY2(static_cast<CFloatField *>(field)->m_value == 0.0, field->m_name.c_str());
        }
    }

    // Lines 923 and 924 are Schedule 14's rebates in the return of a trust resident in Yukon, and
    // 0.00 in any other, typed or left from Yukon: read-only on the return's page from its first
    // show, and filed only when not 0.
    void yukonRebatesBelongToAYukonTrust_data()
    {
        // movedTo is the text to pick in the residence box, empty when the trust stays where it
        // is. The two amounts are strings with two decimals because they are compared with the
        // filed text as well as with the fields.
        QTest::addColumn<int>("province");
        QTest::addColumn<bool>("schedule");
        QTest::addColumn<QString>("movedTo");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("mining");
        QTest::newRow("Alberta, typed, no Yukon form") << int(PROV_AB) << false << QString() << "0.00" << "0.00";
        QTest::newRow("Alberta, Schedule 14") << int(PROV_AB) << true << QString() << "0.00" << "0.00";
        QTest::newRow("Yukon, Schedule 14") << int(PROV_YT) << true << QString() << "222.00" << "443.11";
        QTest::newRow("Yukon, moved to Alberta on the identification page")
            << int(PROV_YT) << true << "Alberta" << "0.00" << "0.00";
    }
    void yukonRebatesBelongToAYukonTrust()
    {
        QFETCH(int, province);
        QFETCH(bool, schedule);
        QFETCH(QString, movedTo);
        QFETCH(QString, general);
        QFETCH(QString, mining);
        IndividualTaxData document(m_loader.get());
        QCOMPARE(document.InitNewReturn(calendarYearTrust(QStringLiteral("Klondike Trust"), province)), 0);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_pension_inc.m_value = 60000.0;
        if (schedule) {
            // Mining rows of 12,000 and 150 at the adjustment factor 1, and 10,000 of general
            // assets from partnerships: a mining rebate of 443.11, a general one of 222.00.
            CTaxData_Form *sch14 = document.AddForm(FORM_YT_SCH14);
            QVERIFY(sch14);
            // Row 1 is 100% times 1 times (10,000 + 2,000), which is 12,000; row 2 is 30% times
            // 0.5 times 1,000, which is 150. The list's type is spelled out because a loop can't
            // deduce it from nested braces.
            for (auto const &line : std::initializer_list<std::pair<char const *, double>>{
                     {"fld_ming_c2_1", 100.0}, {"fld_ming_c3_1", 1.0}, {"fld_ming_ucc_1", 10000.0},
                     {"fld_ming_cca_1", 2000.0}, {"fld_ming_c2_2", 30.0}, {"fld_ming_c3_2", 0.5},
                     {"fld_ming_ucc_2", 1000.0}, {"fld_mining_adjfactor", 1.0}, {"fld_asset_ptnr", 10000.0}})
                setAmount(sch14, line.first, line.second);
        }
        // Stands for amounts typed by hand. The recalculation has to overwrite them in every row,
        // with the schedule's rebates in Yukon and with 0 elsewhere; a 50 or 25 left over fails
        // the comparison.
        t3.fld_yk_carbon.m_value = 50.0;
        t3.fld_yk_MineCarbon.m_value = 25.0;
        document.CalculateAll();

        // The return's pages made after the recalculation, as the return window makes them.
        QList<BaseTaxPage *> pages;
        t3.getUIPages(pages, nullptr);
        for (BaseTaxPage *page : pages)
            page->syncData();
        if (!movedTo.isEmpty()) {
            // The rebate must be there before the move, or the 0.00 expected afterwards would
            // prove nothing.
            QCOMPARE(t3.fld_yk_carbon.m_value, 222.0);
            auto *residence = pages[0]->findChild<CT2ComboBox *>(QStringLiteral("fld_trust_iprov"));
            QVERIFY(residence);
            // Choosing the entry must reach the document at once, without a further sync. A
            // province name missing from the box would give index -1 and fail the next check.
            residence->setCurrentIndex(residence->findText(movedTo));
            QCOMPARE(t3.fld_trust_iprov.m_value, int(PROV_AB));
            // The move alone changes only the residence. The recalculation then clears the
            // rebates, and the pages must be refreshed after it, or their boxes would still show
            // the Yukon amounts.
            document.CalculateAll();
            for (BaseTaxPage *page : pages)
                page->GetDataFromDoc();
        }
        // Two fixed decimals make 0 read 0.00, the text the rows use to mean that nothing is
        // filed.
        QCOMPARE(QString::number(t3.fld_yk_carbon.m_value, 'f', 2), general);
        QCOMPARE(QString::number(t3.fld_yk_MineCarbon.m_value, 'f', 2), mining);
        for (char const *name : {"fld_yk_carbon", "fld_yk_MineCarbon"}) {
            // The boxes are looked up by object name, which is the name of the field they show. A
            // missing box fails here before its text is read.
            DoubleLineEdit *box = pages[4]->findChild<DoubleLineEdit *>(QLatin1String(name));
            QVERIFY2(box && box->isReadOnly(), name);
            QCOMPARE(box->text(), QString::number(amount(&t3, name), 'f', 2));
        }
        // The test deletes the pages itself, while the document they show still exists.
        qDeleteAll(pages);

        // The rebates are the return's only other credits, and the filing's lines are what they hold.
        QCOMPARE(t3.fld_other_credit.m_value, t3.fld_yk_carbon.m_value + t3.fld_yk_MineCarbon.m_value);
        const QStringList lines = filedLines(document);
        // Checked in both directions: a rebate must be filed with exactly this text, and one of
        // 0.00 must not appear.
        QCOMPARE(lines.contains(QStringLiteral("923=") + general), general != QLatin1String("0.00"));
        QCOMPARE(lines.contains(QStringLiteral("924=") + mining), mining != QLatin1String("0.00"));
        // Catches a zero line however it is written, such as 923=0 or 923=0.00. The amounts
        // expected here start with 2 or 4, so a proper line does not match.
        QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^92[34]=0"))).isEmpty(), qPrintable(lines.join(' ')));
    }

    // Each province's return holds its tax form from the start; the recalculation fills it from the
    // return and carries its tax into the return's provincial tax.
    void provinceGetsItsTax_data()
    {
        // trustType goes into fld_i903_904: the flat-rate rows use -1 and the graduated rate
        // estates 0. taxLine is the field with the tax from the rates alone, provincialTax the
        // form's final total, and tax the amount expected in taxLine for an income of 60,000.
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("formId");
        QTest::addColumn<int>("trustType");
        QTest::addColumn<QString>("taxLine");
        QTest::addColumn<QString>("provincialTax");
        QTest::addColumn<double>("tax");
        // 20.53% of 60,000.
        QTest::newRow("Ontario, flat rate") << int(PROV_ON) << int(FORM_ON_TAX) << -1 << "fld_13401" << "fld_13460"
                                            << 12318.0;
        // 5.05% of 52,886 and 9.15% of the 7,114 above it.
        QTest::newRow("Ontario, graduated rate estate")
            << int(PROV_ON) << int(FORM_ON_TAX) << 0 << "fld_13401" << "fld_13460" << 2670.74 + 650.931;
        // 15% of 60,000; Alberta below has the same rate and amount.
        QTest::newRow("Yukon, flat rate") << int(PROV_YT) << int(FORM_YT_TAX) << -1 << "fld_14801" << "fld_14840"
                                          << 9000.0;
        // 20.5% of 60,000.
        QTest::newRow("British Columbia, flat rate")
            << int(PROV_BC) << int(FORM_BC_TAX) << -1 << "fld_14601" << "fld_14680" << 12300.0;
        QTest::newRow("Alberta, flat rate") << int(PROV_AB) << int(FORM_AB_TAX) << -1 << "fld_14401" << "fld_14540"
                                            << 9000.0;
        // 21% of 60,000.
        QTest::newRow("Nova Scotia, flat rate") << int(PROV_NS) << int(FORM_NS_TAX) << -1 << "fld_13201" << "fld_13260"
                                                << 12600.0;
        // 2,681.57 on the first 30,507 and 14.95% of the 29,493 above it.
        QTest::newRow("Nova Scotia, graduated rate estate")
            << int(PROV_NS) << int(FORM_NS_TAX) << 0 << "fld_13201" << "fld_13260" << 2681.57 + 4409.2035;
        // 14.5% of 60,000.
        QTest::newRow("Saskatchewan, flat rate") << int(PROV_SK) << int(FORM_SK_TAX) << -1 << "fld_14201"
                                                 << "fld_14330" << 8700.0;
        // 10.5% of 53,463 and 12.5% of the 6,537 above it.
        QTest::newRow("Saskatchewan, graduated rate estate")
            << int(PROV_SK) << int(FORM_SK_TAX) << 0 << "fld_14201" << "fld_14330" << 5613.62 + 817.125;
        // 21.8% of 60,000.
        QTest::newRow("Newfoundland and Labrador, flat rate")
            << int(PROV_NL) << int(FORM_NL_TAX) << -1 << "fld_13011" << "fld_13090" << 13080.0;
        // 8.7% of 44,192 and 14.5% of the 15,808 above it.
        QTest::newRow("Newfoundland and Labrador, graduated rate estate")
            << int(PROV_NL) << int(FORM_NL_TAX) << 0 << "fld_13011" << "fld_13090" << 3844.70 + 2292.16;
        // 19% of 60,000.
        QTest::newRow("Prince Edward Island, flat rate")
            << int(PROV_PE) << int(FORM_PE_TAX) << -1 << "fld_13101" << "fld_13160" << 11400.0;
        // 17.4% of 60,000.
        QTest::newRow("Manitoba, flat rate") << int(PROV_MB) << int(FORM_MB_TAX) << -1 << "fld_14021" << "fld_14170"
                                             << 10440.0;
        // 10.8% of 47,000 and 12.75% of the 13,000 above it.
        QTest::newRow("Manitoba, graduated rate estate")
            << int(PROV_MB) << int(FORM_MB_TAX) << 0 << "fld_14021" << "fld_14170" << 5076.0 + 1657.5;
        // 19.5% of 60,000.
        QTest::newRow("New Brunswick, flat rate")
            << int(PROV_NB) << int(FORM_NB_TAX) << -1 << "fld_13301" << "fld_13340" << 11700.0;
        // 4,822.76 on the first 51,306 and 14% of the 8,694 above it.
        QTest::newRow("New Brunswick, graduated rate estate")
            << int(PROV_NB) << int(FORM_NB_TAX) << 0 << "fld_13301" << "fld_13340" << 4822.76 + 1217.16;
        // 11.5% of 60,000.
        QTest::newRow("Nunavut, flat rate") << int(PROV_NU) << int(FORM_NU_TAX) << -1 << "fld_13701" << "fld_13760"
                                            << 6900.0;
        // 2,188.28 on the first 54,707 and 7% of the 5,293 above it.
        QTest::newRow("Nunavut, graduated rate estate")
            << int(PROV_NU) << int(FORM_NU_TAX) << 0 << "fld_13701" << "fld_13760" << 2188.28 + 370.51;
        // 14.05% of 60,000.
        QTest::newRow("Northwest Territories, flat rate")
            << int(PROV_NT) << int(FORM_NT_TAX) << -1 << "fld_14701" << "fld_14760" << 8430.0;
        // 3,065.88 on the first 51,964 and 8.6% of the 8,036 above it.
        QTest::newRow("Northwest Territories, graduated rate estate")
            << int(PROV_NT) << int(FORM_NT_TAX) << 0 << "fld_14701" << "fld_14760" << 3065.88 + 691.096;
    }
    void provinceGetsItsTax()
    {
        QFETCH(int, province);
        QFETCH(int, formId);
        QFETCH(int, trustType);
        QFETCH(QString, taxLine);
        QFETCH(QString, provincialTax);
        QFETCH(double, tax);
        IndividualTaxData document(m_loader.get());
        QCOMPARE(document.InitNewReturn(calendarYearTrust(QStringLiteral("Maple Family Trust"), province)), 0);
        CTaxData_Form *form = document.GetFormByID(ENUMTYPE_FORM(formId));
        QVERIFY(form);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        // Must be set before the recalculation, because it decides between the flat rate and the
        // brackets: in Ontario the same income gives 12,318.00 with -1 and about 3,321.67 with 0.
        t3.fld_i903_904.m_value = trustType;
        t3.fld_pension_inc.m_value = 60000.0;
        document.CalculateAll();

        // The pension is the only income entered, so it arrives undiminished as taxable income,
        // first on the return and then on the provincial form.
        QCOMPARE(t3.fld_taxinc.m_value, 60000.0);
        QCOMPARE(amount(form, "fld_taxinc"), 60000.0);
        // The allowance is just over half a cent, since the form may round to cents where the
        // expected sum does not. Saskatchewan's 5,613.62 + 817.125 is 6,430.745, which passes as
        // 6,430.74 or 6,430.75.
        QVERIFY2(qAbs(amount(form, qPrintable(taxLine)) - tax) < 0.0051,
                 qPrintable(QString::number(amount(form, qPrintable(taxLine)))));
        // The total may differ from the tax line, so no fixed amount is expected. It only has to
        // be positive, which keeps the next comparison from passing on two zeros.
        QVERIFY(amount(form, qPrintable(provincialTax)) > 0.0);
        QCOMPARE(t3.fld_prov_tax.m_value, amount(form, qPrintable(provincialTax)));
    }

    // Form T184 takes the Ontario and Alberta tax payable from their plug-ins; the capital gains
    // refund of the province's section reaches the return's line 89.
    void capitalGainsRefundTakesTheProvincialTax_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("formId");
        QTest::newRow("Ontario") << int(PROV_ON) << int(FORM_ON_TAX);
        QTest::newRow("Alberta") << int(PROV_AB) << int(FORM_AB_TAX);
        QTest::newRow("British Columbia") << int(PROV_BC) << int(FORM_BC_TAX);
        QTest::newRow("Manitoba") << int(PROV_MB) << int(FORM_MB_TAX);
    }
    void capitalGainsRefundTakesTheProvincialTax()
    {
        QFETCH(int, province);
        QFETCH(int, formId);
        IndividualTaxData document(m_loader.get());
        QCOMPARE(document.InitNewReturn(calendarYearTrust(QStringLiteral("Maple Family Trust"), province)), 0);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_pension_inc.m_value = 60000.0;
        // AddForm returns the general form type; the cast holds because FORM_T184 is the form
        // asked for.
        auto &t184 = *static_cast<TaxData_T184 *>(document.AddForm(FORM_T184));
        t184.fld_84000.m_value = 50000.0;
        t184.fld_84007.m_value = 500000.0;
        t184.fld_84015.m_value = 50000.0;
        // One recalculation has to do it all: compute the provincial tax, hand it to T184, and
        // carry the refund from there to the return.
        document.CalculateAll();

        CTaxData_Form *form = document.GetFormByID(ENUMTYPE_FORM(formId));
        QVERIFY(form);
        const double ontario = province == PROV_ON ? amount(form, "fld_13405") - amount(form, "fld_line29") : 0.0;
        const double alberta = province == PROV_AB ? amount(form, "fld_14540") : 0.0;
        const double manitoba = province == PROV_MB ? amount(form, "fld_14170") : 0.0;
        QCOMPARE(t184.fld_ONTaxPayable.m_value, ontario);
        QCOMPARE(t184.fld_ABTaxPayable.m_value, alberta);
        QCOMPARE(t184.fld_MBTaxPayable.m_value, manitoba);
        // British Columbia has none of these three fields, so their sum is 0 in its row and the
        // check would fail.
        if (province != PROV_BC)
            QVERIFY(t184.fld_ONTaxPayable.m_value + t184.fld_ABTaxPayable.m_value + t184.fld_MBTaxPayable.m_value
                    > 0.0);
        // A total above fld_84050 shows that a provincial part was added to it. This holds for
        // British Columbia too, although its tax is not in the three fields above.
        QVERIFY(t184.fld_totalCCRefund.m_value > t184.fld_84050.m_value);
        QCOMPARE(t3.fld_capgain_refund.m_value, t184.fld_totalCCRefund.m_value);
    }

    // A British Columbia form in an Ontario return adds nothing, files nothing and is named before
    // the filing.
    void aFormOfAnotherProvinceIsNotUsed()
    {
        IndividualTaxData document(m_loader.get());
        QCOMPARE(document.InitNewReturn(calendarYearTrust()), 0);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_pension_inc.m_value = 60000.0;
        document.CalculateAll();
        CTaxData_Form *ontario = document.GetFormByID(FORM_ON_TAX);
        // Kept from before the second form is added, so that any effect of that form on the return
        // shows as a difference.
        const double ontarioTax = t3.fld_prov_tax.m_value;
        QCOMPARE(ontarioTax, amount(ontario, "fld_13460"));

        // The document accepts the form although the trust lives elsewhere. Leaving it unused is
        // up to the recalculation and the filing.
        CTaxData_Form *bc = document.AddForm(FORM_BC_TAX);
        QVERIFY(bc);
        document.CalculateAll();
        QCOMPARE(t3.fld_prov_tax.m_value, ontarioTax);
        QCOMPARE(amount(bc, "fld_14680"), 0.0);
        // The decision to skip is made for each form: the foreign one stays out and the resident
        // province's form is still written.
        QVERIFY(static_cast<CProvincialTaxForm *>(bc)->shouldSkipWriteNetfile());
        QVERIFY(!static_cast<CProvincialTaxForm *>(ontario)->shouldSkipWriteNetfile());
        // A typed amount gives the unused form something that could be filed; without it, the
        // absence of its codes would say little.
        bc->setFloatField(14604, 75.0);
        document.CalculateAll();
        const QStringList codes = filedCodes(document);
        QVERIFY2(codes.contains(QStringLiteral("13401")), qPrintable(codes.join(' ')));
        QVERIFY2(codes.filter(QRegularExpression(QStringLiteral("^146"))).isEmpty(), qPrintable(codes.join(' ')));
        std::list<CString> messages;
        // The result 1 goes with exactly one message, so the Ontario form must not add one of its
        // own.
        QCOMPARE(document.ProvTaxMgr().AnyMsgBeforeNetfile(&t3, nullptr, messages), 1);
        QCOMPARE(messages.size(), size_t(1));
        QCOMPARE(messages.front().m_str, QStringLiteral("The return holds the British Columbia tax form, but the "
                                                        "trust does not reside there; that form is not used."));
    }

    // The province's form is stored in the return file and read back by its plug-in, with what the
    // preparer typed on it.
    void theFormGoesThroughTheReturnFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ontario.d25"));
        double tax = 0.0;
        {
            // The inner scope destroys the first document before the second loads, so only the
            // file can carry the amounts over.
            IndividualTaxData document(m_loader.get());
            QCOMPARE(document.InitNewReturn(calendarYearTrust()), 0);
            document.GetT3Ret()->fld_pension_inc.m_value = 60000.0;
            document.GetFormByID(FORM_ON_TAX)->setFloatField(13404, 150.0);
            document.CalculateAll();
            tax = document.GetT3Ret()->fld_prov_tax.m_value;
            CString message;
            QCOMPARE(document.SaveReturnFile(path, message), 0);
        }
        IndividualTaxData loaded(m_loader.get());
        CString message;
        QCOMPARE(loaded.LoadReturnFile(path, message), 0);
        CTaxData_Form *ontario = loaded.GetFormByID(FORM_ON_TAX);
        QVERIFY(ontario);
        // Read before any recalculation, so the 150 can only have come from the file.
        QCOMPARE(amount(ontario, "fld_13404"), 150.0);
        loaded.CalculateAll();
        // The income is not entered again here; an equal tax shows that it was stored with the
        // return as well.
        QCOMPARE(loaded.GetT3Ret()->fld_prov_tax.m_value, tax);
        QCOMPARE(amount(ontario, "fld_13460"), tax);
    }

    // A new return of the province holds its form; the recalculation carries the form's tax into
    // the return and files its tax line; rolled into the next year, the form keeps no amount.
    void provincialFormFilesAndRollsForward_data()
    {
        // taxCode is the line code expected in the filing, provincialTax the name of the form's
        // total field.
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("formId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("taxCode");
        QTest::addColumn<QString>("provincialTax");
        QTest::newRow("Nova Scotia") << int(PROV_NS) << int(FORM_NS_TAX) << "T3NS - NS Tax" << "13201" << "fld_13260";
        QTest::newRow("Yukon") << int(PROV_YT) << int(FORM_YT_TAX) << "T3YT - YT Tax" << "14801" << "fld_14840";
        QTest::newRow("Saskatchewan") << int(PROV_SK) << int(FORM_SK_TAX) << "T3SK - SK Tax" << "14201" << "fld_14330";
        QTest::newRow("Newfoundland and Labrador")
            << int(PROV_NL) << int(FORM_NL_TAX) << "T3NL - NL Tax" << "13011" << "fld_13090";
        QTest::newRow("Prince Edward Island")
            << int(PROV_PE) << int(FORM_PE_TAX) << "T3PE - PE Tax" << "13101" << "fld_13160";
        QTest::newRow("Manitoba") << int(PROV_MB) << int(FORM_MB_TAX) << "T3MB - MB Tax" << "14021" << "fld_14170";
        QTest::newRow("New Brunswick") << int(PROV_NB) << int(FORM_NB_TAX) << "T3NB - NB Tax" << "13301"
                                       << "fld_13340";
        QTest::newRow("Nunavut") << int(PROV_NU) << int(FORM_NU_TAX) << "T3NU - NU Tax" << "13701" << "fld_13760";
        QTest::newRow("Northwest Territories")
            << int(PROV_NT) << int(FORM_NT_TAX) << "T3NT - NT Tax" << "14701" << "fld_14760";
    }
    void provincialFormFilesAndRollsForward()
    {
        QFETCH(int, province);
        QFETCH(int, formId);
        QFETCH(QString, title);
        QFETCH(QString, taxCode);
        QFETCH(QString, provincialTax);
        IndividualTaxData document(m_loader.get());
        QCOMPARE(document.InitNewReturn(calendarYearTrust(QStringLiteral("Maple Family Trust"), province)), 0);
        CTaxData_Form *form = document.GetFormByID(ENUMTYPE_FORM(formId));
        QVERIFY(form);
        CString name;
        form->GetDisplayName(name);
        // The title comes from the province's own form, so this also shows that the right plug-in
        // made it.
        QCOMPARE(name.m_str, title);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_pension_inc.m_value = 60000.0;
        document.CalculateAll();
        QVERIFY(t3.fld_prov_tax.m_value > 0.0);
        QCOMPARE(t3.fld_prov_tax.m_value, amount(form, qPrintable(provincialTax)));
        const QStringList codes = filedCodes(document);
        // Has to be checked before the roll below, which sets the form's amounts to 0.
        QVERIFY2(codes.contains(taxCode), qPrintable(codes.join(' ')));

        STRUCT_IMPORT_LASTYEAR_PARAM everyForm;
        everyForm.bKeepAllForms = 1;
        document.ChangeToNewYearData(everyForm);
        // Again the same object, emptied in place, so form stays valid for the loop below.
        QCOMPARE(document.GetFormByID(ENUMTYPE_FORM(formId)), form);
        for (CField *field : form->m_vecFields) {
            if (field->getFieldType() == FIELD_TYPE_FLOAT)
                QVERIFY2(static_cast<CFloatField *>(field)->m_value == 0.0, field->m_name.c_str());
        }

        // Rolled with the usual choices (only the forms that must be carried), the trust keeps its
        // province's form: the new year's return is complete and still computes the tax.
        IndividualTaxData lastYear(m_loader.get());
        // A second document is needed because the first has already been rolled forward. This one
        // goes through the default choices, where forms are not kept merely for being there.
        QCOMPARE(lastYear.InitNewReturn(calendarYearTrust(QStringLiteral("Maple Family Trust"), province)), 0);
        lastYear.GetT3Ret()->fld_pension_inc.m_value = 60000.0;
        lastYear.CalculateAll();
        // Taken before the roll, which replaces the year's figures.
        const double lastYearsTax = lastYear.GetT3Ret()->fld_prov_tax.m_value;
        lastYear.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
        QVERIFY(lastYear.GetFormByID(ENUMTYPE_FORM(formId)));
        QVERIFY2(lastYear.MissingMandatoryForms().isEmpty(), qPrintable(lastYear.MissingMandatoryForms().join('\n')));
        // The same income is entered for the new year, so that the two taxes can be compared like
        // for like.
        lastYear.GetT3Ret()->fld_pension_inc.m_value = 60000.0;
        lastYear.CalculateAll();
        QCOMPARE(lastYear.GetT3Ret()->fld_prov_tax.m_value, lastYearsTax);
    }

    // Form T184's Manitoba tax payable, which the preparer types while no plug-in writes it, is the
    // Manitoba plug-in's line 28 and shows read-only on its page.
    void manitobaTaxPayableIsThePluginsOnT184()
    {
        IndividualTaxData document(m_loader.get());
        QCOMPARE(document.InitNewReturn(calendarYearTrust(QStringLiteral("Maple Family Trust"), PROV_MB)), 0);
        document.GetT3Ret()->fld_pension_inc.m_value = 60000.0;
        auto &t184 = *static_cast<TaxData_T184 *>(document.AddForm(FORM_T184));
        t184.fld_MBTaxPayable.m_value = 9000.0;
        // The pages are made before the recalculation here, so that the box can be seen first open
        // for typing and then locked.
        QList<BaseTaxPage *> pages;
        t184.getUIPages(pages, nullptr);
        DoubleLineEdit *box = nullptr;
        for (BaseTaxPage *page : pages) {
            page->syncData();
            // Keeps the first box found while the loop goes on, since every page still needs its
            // syncData call.
            box = box ? box : page->findChild<DoubleLineEdit *>(QStringLiteral("fld_MBTaxPayable"));
        }
        QVERIFY(box);
        QVERIFY(!box->isReadOnly());

        document.CalculateAll();
        // The refresh has to bring over both the new amount and the read-only state; the box was
        // created while typing was still allowed.
        for (BaseTaxPage *page : pages)
            page->GetDataFromDoc();
        const double line28 = amount(document.GetFormByID(FORM_MB_TAX), "fld_14170");
        QVERIFY(line28 > 0.0);
        QCOMPARE(t184.fld_MBTaxPayable.m_value, line28);
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->getDouble(), line28);
        qDeleteAll(pages);
    }

    // New Brunswick's small business investor tax credit is typed: the recalculation takes it off
    // the tax and files it, and turns a negative one into 0.
    void newBrunswickInvestorCreditIsTyped()
    {
        IndividualTaxData document(m_loader.get());
        QCOMPARE(document.InitNewReturn(calendarYearTrust(QStringLiteral("Maple Family Trust"), PROV_NB)), 0);
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        t3.fld_pension_inc.m_value = 60000.0;
        CTaxData_Form *form = document.GetFormByID(FORM_NB_TAX);
        QVERIFY(form);
        form->setFloatField(13335, 500.0);
        document.CalculateAll();
        QCOMPARE(amount(form, "fld_13335"), 500.0);
        // 11,700 is 19.5% of 60,000; less the credit of 500 it leaves 11,200.
        QCOMPARE(t3.fld_prov_tax.m_value, 11700.0 - 500.0);
        QVERIFY(filedCodes(document).contains(QStringLiteral("13335")));

        // A negative amount stored in the line (the page refuses one).
        for (CField *field : form->m_vecFields) {
            // Written straight into the field to get round the page's own check, as a value
            // already stored in a return would be.
            if (field->m_name == "fld_13335")
                static_cast<CFloatField *>(field)->m_value = -500.0;
        }
        document.CalculateAll();
        // If the negative credit were subtracted as it stands, the tax would rise to 12,200. Set
        // to 0, it leaves the full 11,700, and a zero line is not filed.
        QCOMPARE(amount(form, "fld_13335"), 0.0);
        QCOMPARE(t3.fld_prov_tax.m_value, 11700.0);
        QVERIFY(!filedCodes(document).contains(QStringLiteral("13335")));
    }

private:
    // Documents get only a plain pointer to the loader. It lives as long as the test object, and
    // so outlasts the documents, which are local to each test.
    std::unique_ptr<CProvPluginLoader> m_loader;
};

// Some tests create widgets, which Qt allows only once a QApplication exists, so a main without
// GUI support would not do here.
TAVREL_TEST_MAIN(TestProvincialTax)
#include "tst_provincialtax.moc"
