#pragma once

// Checks every provincial plug-in's manager and tax form pass, shared by the plug-ins' tests:
//     #include "../support/ProvincialChecks.h"

#include "provincial/ProvincialTaxForm.h"
#include "provincial/StruT3FedDataCluster.h"
#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch8/TaxData_Sch8.h"
#include "t3ret/TaxData_T3Ret.h"

#include "StringLineEdit.h"
#include "TaxDataForm.h"
#include "TaxStairs.h"

#include "FormChecks.h"
#include "PageChecks.h"

#include <QLabel>
#include <QLocale>
#include <QVector>
#include <QTest>

#include <list>
#include <memory>

// A form of no province, which no manager frees.
class ForeignProvincialObject : public CTaxData_Form
{
public:
    explicit ForeignProvincialObject(ENUMTYPE_FORM formId)
        : CTaxData_Form(formId)
    {
    }
};

// The tax form the manager remembers.
template <class Manager, class Form>
inline Form *rememberedTaxForm(Manager const &manager)
{
    return manager.taxData();
}

// The manager's remembered form (its tax form, or another form of the province that `remembered`
// gives): made with `keep` only, the last kept one; freed and forgotten only as itself; other ids
// and objects left to the caller.
template <class Manager, class Form, Form *(*remembered)(Manager const &) = rememberedTaxForm<Manager, Form>>
inline void checkManagerRemembersItsForm(ENUMTYPE_FORM otherProvinceForm)
{
    Manager manager;
    QVERIFY(!remembered(manager));

    std::unique_ptr<CTaxData_Form> once(manager.NewFormData(Form::kFormId, false));
    QVERIFY(dynamic_cast<Form *>(once.get()));
    QVERIFY(!remembered(manager));

    CTaxData_Form *first = manager.NewFormData(Form::kFormId, true);
    CTaxData_Form *second = manager.NewFormData(Form::kFormId, true);
    QCOMPARE(static_cast<CTaxData_Form *>(remembered(manager)), second);

    // Another province's id: nothing made, nothing freed, nothing forgotten.
    QCOMPARE(manager.NewFormData(otherProvinceForm, true), static_cast<CTaxData_Form *>(nullptr));
    QCOMPARE(manager.FreeFormData(otherProvinceForm, second, true), 0);
    QCOMPARE(static_cast<CTaxData_Form *>(remembered(manager)), second);

    // A null object changes nothing; an object of another class is the caller's to delete.
    QCOMPARE(manager.FreeFormData(Form::kFormId, nullptr, true), 1);
    QCOMPARE(static_cast<CTaxData_Form *>(remembered(manager)), second);
    ForeignProvincialObject foreign(Form::kFormId);
    QCOMPARE(manager.FreeFormData(Form::kFormId, &foreign, true), 0);
    QCOMPARE(static_cast<CTaxData_Form *>(remembered(manager)), second);

    // Freeing a form that is not the remembered one keeps the remembered form.
    QCOMPARE(manager.FreeFormData(Form::kFormId, first, true), 1);
    QCOMPARE(static_cast<CTaxData_Form *>(remembered(manager)), second);
    QCOMPARE(manager.FreeFormData(Form::kFormId, once.release(), false), 1);
    QCOMPARE(static_cast<CTaxData_Form *>(remembered(manager)), second);

    QCOMPARE(manager.FreeFormData(Form::kFormId, second, true), 1);
    QVERIFY(!remembered(manager));

    // The remembered form, once deleted, is never calculated again, whatever the caller asked.
    CTaxData_Form *third = manager.NewFormData(Form::kFormId, true);
    QCOMPARE(manager.FreeFormData(Form::kFormId, third, false), 1);
    QVERIFY(!remembered(manager));
}

// Runs passes 3, 4 and 5 of one round as the recalculation does: the return's provincial tax set
// to 0 before pass 5.
template <class Manager>
inline void runProvincialPasses(Manager &manager, StruT3FedDataCluster &fed, int rounds = 1)
{
    for (int round = 0; round < rounds; ++round) {
        manager.CalculateBefore_FedTax(fed);
        fed.dProvTaxB4FFT = 0.0;
        manager.Calculate_ProvB4FFT(fed);
        fed.pT3Ret->fld_prov_tax.m_value = 0.0;
        manager.Calculate_ProvTax(fed);
    }
}

// A trust return of the form's province with the federal forms the managers read (Schedule 11A
// in the cluster, Schedules 8, 11 and 12 once a test puts them there), and the manager with its
// remembered form.
template <class Manager, class Form>
struct ProvincialReturn {
    Manager manager;
    TaxData_T3Ret t3;
    TaxData_Sch11A sch11a;
    TaxData_Sch8 sch8;
    TaxData_Sch11 sch11;
    TaxData_Sch12 sch12;
    std::unique_ptr<Form> form{static_cast<Form *>(manager.NewFormData(Form::kFormId, true))};
    StruT3FedDataCluster fed;

    ProvincialReturn(bool greOrQdt, double taxableIncome, double donations = 0.0)
    {
        t3.fld_trust_iprov.m_value = Form::kProvince;
        t3.fld_taxinc.m_value = taxableIncome;
        form->m_isGREorQDT = greOrQdt;
        sch11a.fld_11125.m_value = donations;
        fed.pT3Ret = &t3;
        fed.pSch11A = &sch11a;
    }
    ~ProvincialReturn() { manager.FreeFormData(Form::kFormId, form.release(), true); }
    ProvincialReturn(ProvincialReturn const &) = delete;
    ProvincialReturn &operator=(ProvincialReturn const &) = delete;

    void calculate() { runProvincialPasses(manager, fed); }

    // Schedule 8's grossed-up eligible and other dividends and Schedule 11's minimum tax carryover,
    // both schedules in the cluster.
    void giveDividendsAndCarryover(double eligible, double other, double carryover = 0.0)
    {
        sch8.fld_EgblDivGrossedup.m_value = eligible;
        sch8.fld_NonEgblDivGrossedup.m_value = other;
        sch11.fld_11130.m_value = carryover;
        fed.pSch8 = &sch8;
        fed.pSch11 = &sch11;
    }
};

// Step 1 of a new form, every line filled before, for a trust of that kind with that taxable
// income: the column of its bracket (from 1; 0 for none) holds the income and lines 4, 6 and 8,
// every other column 0; the tax line holds the tax unrounded; the flat-rate line 9 holds the income
// and the tax of a trust other than a graduated rate estate or qualified disability trust.
template <class Form>
inline void checkStep1(bool greOrQdt, double income, int column, double line4, double line6, double line8,
                       CFloatField Form::*taxLine, double tax)
{
    Form form;
    fillEveryField(form);
    form.m_isGREorQDT = greOrQdt;
    form.fld_taxinc.m_value = income;
    form.CalculateStep1();
    const auto columns = form.bracketColumns();
    for (size_t k = 0; k < columns.size(); ++k) {
        const bool used = int(k) + 1 == column;
        QCOMPARE(columns[k].income->m_value, used ? double(qRound64(income * 100.0)) / 100.0 : 0.0);
        QCOMPARE(columns[k].excess->m_value, used ? line4 : 0.0);
        QCOMPARE(columns[k].tax->m_value, used ? line6 : 0.0);
        QCOMPARE(columns[k].total->m_value, used ? line8 : 0.0);
    }
    QVERIFY2(qAbs((form.*taxLine).m_value - tax) < 1e-6, qPrintable(QString::number((form.*taxLine).m_value, 'f', 6)));
    QCOMPARE(form.fld_line1.m_value, greOrQdt ? 0.0 : income);
    QCOMPARE(form.fld_line9.m_value, greOrQdt ? 0.0 : tax);
}

// The columns of a table of Step 1 cases, one checkStep1 each (checkStep1Row).
inline void addStep1Columns()
{
    QTest::addColumn<bool>("greOrQdt");
    QTest::addColumn<double>("income");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("line4");
    QTest::addColumn<double>("line6");
    QTest::addColumn<double>("line8");
    QTest::addColumn<double>("tax");
}

// checkStep1 with the current case of a table made by addStep1Columns.
template <class Form>
inline void checkStep1Row(CFloatField Form::*taxLine)
{
    QFETCH(bool, greOrQdt);
    QFETCH(double, income);
    QFETCH(int, column);
    QFETCH(double, line4);
    QFETCH(double, line6);
    QFETCH(double, line8);
    QFETCH(double, tax);
    checkStep1(greOrQdt, income, column, line4, line6, line8, taxLine, tax);
}

// A manager without a remembered form, or whose form is not of the trust's province, leaves the
// cluster and the return's provincial tax alone; in the second case it names the form before a
// filing, and the form files nothing.
template <class Manager, class Form>
inline void checkManagerActsOnlyForItsProvince(ENUMTYPE_PROVINCE otherProvince)
{
    Manager manager;
    TaxData_T3Ret t3;
    t3.fld_trust_iprov.m_value = Form::kProvince;
    t3.fld_taxinc.m_value = 80000.0;
    StruT3FedDataCluster fed;
    fed.pT3Ret = &t3;

    auto untouched = [&]() {
        fed.dProvTaxB4FFT = 7.0;
        t3.fld_prov_tax.m_value = 5.0;
        manager.CalculateBefore_FedTax(fed);
        manager.Calculate_ProvB4FFT(fed);
        manager.Calculate_ProvTax(fed);
        QCOMPARE(fed.dProvTaxB4FFT, 7.0);
        QCOMPARE(t3.fld_prov_tax.m_value, 5.0);
    };
    untouched();

    std::unique_ptr<CTaxData_Form> form(manager.NewFormData(Form::kFormId, true));
    std::list<CString> messages;
    QCOMPARE(manager.AnyMsgBeforeNetfile(&t3, nullptr, messages), 1);
    QVERIFY(messages.empty());
    QCOMPARE(manager.ValidateForProvincialTaxForms(&t3, nullptr, messages), 1);
    QVERIFY(messages.empty());

    t3.fld_trust_iprov.m_value = otherProvince;
    untouched();
    for (CField *field : form->m_vecFields) {
        if (field->getFieldType() == FIELD_TYPE_FLOAT)
            QCOMPARE(static_cast<CFloatField *>(field)->m_value, 0.0);
    }
    QCOMPARE(manager.AnyMsgBeforeNetfile(&t3, nullptr, messages), 1);
    QCOMPARE(messages.size(), size_t(1));
    QVERIFY2(messages.front().m_str.startsWith(QStringLiteral("The return holds the %1 tax form, but the trust does "
                                                              "not reside there; that form is not used.")
                                                   .arg(QString::fromLatin1(Global_Provs_Info[Form::kProvince].name))),
             qPrintable(messages.front().m_str));
    QVERIFY(form->shouldSkipWriteNetfile());

    // Back in its province, it is calculated and files again.
    t3.fld_trust_iprov.m_value = Form::kProvince;
    runProvincialPasses(manager, fed);
    QVERIFY(!form->shouldSkipWriteNetfile());
    QVERIFY(t3.fld_prov_tax.m_value > 0.0);
    QCOMPARE(manager.FreeFormData(Form::kFormId, form.release(), true), 1);
}

// A new form of the class: its own fields (after the five trust fields) follow the table file, it
// files nothing, a second form leaves the bracket table at its `levels` levels, it validates
// silently, and the roll-forward to a new year clears every amount.
template <class Form>
inline void checkProvincialFormFields(QString const &tableFile, int levels)
{
    Form form;
    QCOMPARE(form.getFormID(), Form::kFormId);
    compareFieldsWithTable(form, 5, tableFile);
    QCOMPARE(formNetfileLines(form), QString());
    Form second;
    QCOMPARE(Form::m_taxStairs.m_levelCount, levels);
    checkValidationSilent<Form>();

    fillEveryField(form);
    form.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
    for (CField *field : form.m_vecFields) {
        if (field->getFieldType() == FIELD_TYPE_FLOAT)
            QVERIFY2(static_cast<CFloatField *>(field)->m_value == 0.0, field->m_name.c_str());
    }
}

// The layout set up on a page that already has a name keeps the name, titles the page with the
// layout's class, and shows the labels `texts` again however often it is translated.
template <class Page>
inline void checkLayoutOnNamedPage(QString const &layoutClass, QStringList const &texts)
{
    QWidget page;
    page.setObjectName(QStringLiteral("given"));
    const auto layout = Page::setUpLayout(&page);
    QCOMPARE(page.objectName(), QStringLiteral("given"));
    QCOMPARE(page.windowTitle(), layoutClass);
    for (int twice = 0; twice < 2; ++twice) {
        Page::translateLayout(layout.get(), &page);
        QCOMPARE(labelTexts(page), texts);
    }
}

// The texts of the page's line-code badges (black labels), in the layout's order.
inline QStringList badgeTexts(QWidget const &page)
{
    QStringList texts;
    for (QLabel const *label : page.findChildren<QLabel *>()) {
        if (label->styleSheet() == QLatin1String("background: black; color: white"))
            texts << label->text();
    }
    return texts;
}

// How the layout leaves the page's amount boxes: "editable", "read-only" and "disabled" counts,
// with the names of the editable and disabled boxes.
inline QString amountBoxStates(QWidget const &page)
{
    int readOnly = 0;
    QStringList editable;
    QStringList disabled;
    for (DoubleLineEdit const *box : page.findChildren<DoubleLineEdit *>()) {
        if (!box->isEnabled())
            disabled << box->objectName();
        else if (box->isReadOnly())
            ++readOnly;
        else
            editable << box->objectName();
    }
    return QStringLiteral("%1 read-only; editable %2; disabled %3")
        .arg(readOnly)
        .arg(editable.join(QLatin1Char(' ')), disabled.join(QLatin1Char(' ')));
}

// Types each "box=amount" of `typed` into the page of the return's form as a preparer would (each
// edit asks for a recalculation), recalculates and shows the page again: its boxes are then as
// `states` says (amountBoxStates) and each "box=amount" of `shown` is what the box shows.
template <class Return>
inline void checkTypedThenRecalculated(Return &ret, QStringList const &typed, QString const &states,
                                       QStringList const &shown)
{
    QList<BaseTaxPage *> pages;
    ret.form->getUIPages(pages, nullptr);
    QCOMPARE(pages.size(), 1);
    std::unique_ptr<BaseTaxPage> page(pages.first());
    page->syncData();
    QSignalSpy asked(page.get(), &BaseTaxPage::signalCalc);
    for (QString const &entry : typed)
        typeInto(page->findChild<DoubleLineEdit *>(entry.section('=', 0, 0)), entry.section('=', 1));
    QCOMPARE(asked.count(), typed.size());
    ret.calculate();
    page->GetDataFromDoc();
    QCOMPARE(amountBoxStates(*page), states);
    for (QString const &entry : shown) {
        DoubleLineEdit const *box = page->findChild<DoubleLineEdit *>(entry.section('=', 0, 0));
        QVERIFY2(box, qPrintable(entry));
        QCOMPARE(entry.section('=', 0, 0) + "=" + box->text(), entry);
    }
}

// A chart that prints each rate with as many decimals as it has ("10.8%", "12.75%", "14%").
constexpr int kEachRateOwnDecimals = -1;

// A rate as the chart prints it: with `rateDecimals` decimals, or with its own.
inline QString chartRateText(double rate, int rateDecimals)
{
    QString text = QString::number(rate * 100.0, 'f', rateDecimals < 0 ? 4 : rateDecimals);
    if (rateDecimals < 0 && text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text + QLatin1Char('%');
}

// The bracket chart of Step 1 shows the table the calculation uses: each column's head
// ("<= $52,886", the last "> $220,000"), threshold, rate (with the form's decimals, or each its
// own with kEachRateOwnDecimals; or the decimals of each level's rate, "9.4%" then "14.00%") and
// base tax, in that order among the page's labels.
inline void checkChartFollowsBrackets(QWidget const &page, STRUCT_TAX_STAIRS_JURISDICTION const &stairs,
                                      QVector<int> const &rateDecimals)
{
    const QLocale english(QLocale::English);
    const QStringList texts = labelTexts(page);
    const int n = stairs.m_levelCount;
    QVERIFY(n > 1);
    QCOMPARE(rateDecimals.size(), n);
    auto after = [&](QString const &text, int from) {
        const int at = texts.indexOf(text, from);
        return at < 0 ? texts.size() + 1 : at;
    };
    int at = 0;
    for (int k = 0; k < n; ++k) {
        const QString head = k + 1 < n ? QStringLiteral("<= $") + english.toString(stairs.m_levels[k + 1].threshold, 'f', 0)
                                       : QStringLiteral("> $") + english.toString(stairs.m_levels[k].threshold, 'f', 0);
        at = after(head, at);
        QVERIFY2(at < texts.size(), qPrintable(head));
    }
    for (auto const &line : {&STRUCT_TAX_STAIR_LEVEL::threshold, &STRUCT_TAX_STAIR_LEVEL::rate,
                             &STRUCT_TAX_STAIR_LEVEL::baseTax}) {
        for (int k = 0; k < n; ++k) {
            const double value = stairs.m_levels[k].*line;
            const QString text = line == &STRUCT_TAX_STAIR_LEVEL::rate
                                     ? chartRateText(value, rateDecimals.at(k))
                                     : english.toString(value, 'f', 2);
            at = after(text, at);
            QVERIFY2(at < texts.size(), qPrintable(text));
        }
    }
}

inline void checkChartFollowsBrackets(QWidget const &page, STRUCT_TAX_STAIRS_JURISDICTION const &stairs,
                                      int rateDecimals = 2)
{
    checkChartFollowsBrackets(page, stairs, QVector<int>(stairs.m_levelCount, rateDecimals));
}

// The political contribution chart shows the tiers the calculation uses: among the page's labels
// `texts`, its heads side by side ("<= $" and the start of each next tier, then of the limit, in
// `locale`'s figures, and the last head `lastHead`), then each tier's contribution base, each
// tier's credit base and the maximum credit, in that order.
template <std::size_t N>
inline void checkPoliticalChartFollowsTiers(QStringList const &texts,
                                            std::array<CProvincialTaxForm::ContributionTier, N> const &tiers,
                                            double limit, double maximum, QString const &lastHead,
                                            QLocale const &locale = QLocale::c())
{
    QStringList heads;
    for (std::size_t k = 1; k < N; ++k)
        heads << QStringLiteral("<= $") + locale.toString(tiers[k].from, 'f', 0);
    heads << QStringLiteral("<= $") + locale.toString(limit, 'f', 0) << lastHead;
    int at = texts.indexOf(heads[0]);
    QVERIFY2(at >= 0, qPrintable(heads[0]));
    QCOMPARE(texts.mid(at, heads.size()), heads);
    QStringList constants;
    for (auto const &tier : tiers)
        constants << QString::number(tier.from, 'f', 2);
    for (auto const &tier : tiers)
        constants << QString::number(tier.creditBase, 'f', 2);
    constants << QString::number(maximum, 'f', 2);
    for (QString const &constant : constants) {
        at = texts.indexOf(constant, at + 1);
        QVERIFY2(at > 0, qPrintable(constant));
    }
}

// The lines of a chart (lines 2, 4, 6 and 8 of a bracket chart, lines 1, 3, 5 and 7 of a political
// contribution chart), column by column.
template <std::size_t N>
inline QVector<double> chartCells(std::array<CProvincialTaxForm::BracketColumn, N> const &columns)
{
    QVector<double> cells;
    for (auto const &column : columns) {
        for (CFloatField const *line : {column.income, column.excess, column.tax, column.total})
            cells << line->m_value;
    }
    return cells;
}

// The cells of a chart of `columns` columns whose column `filled` (from 0; -1 for none) holds the
// four lines `lines` and every other column 0.
inline QVector<double> chartWithColumn(int columns, int filled, QVector<double> const &lines = {})
{
    QVector<double> cells(4 * columns, 0.0);
    for (int i = 0; filled >= 0 && i < 4; ++i)
        cells[4 * filled + i] = lines.value(i);
    return cells;
}

// The one page of a provincial form, bound: titled "Page 1", a BaseTaxPage, every amount box at
// least 116 x 25; each display box shows what its line's own box shows and is never written back.
inline void checkProvincialPage(BaseTaxPage &page)
{
    QCOMPARE(page.getTitle(), QStringLiteral("Page 1"));
    QCOMPARE(static_cast<void *>(page.qt_metacast("BaseTaxPage")), static_cast<void *>(&page));
    for (DoubleLineEdit const *box : page.findChildren<DoubleLineEdit *>())
        QVERIFY2(box->minimumWidth() >= 116 && box->minimumHeight() >= 25, qPrintable(box->objectName()));

    double value = 100.25;
    for (auto const &shown : page.m_floatViewToField)
        shown.second->m_value = value += 11.0;
    page.GetDataFromDoc();
    for (auto const &shown : page.m_floatViewToField) {
        DoubleLineEdit const *own = page.findChild<DoubleLineEdit *>(QString::fromStdString(shown.second->m_name));
        QVERIFY2(own && own->text() == shown.first->text(), qPrintable(shown.first->objectName()));
        QCOMPARE(shown.first->getDouble(), shown.second->m_value);
        shown.first->setText(QStringLiteral("1"));
    }
    value = 100.25;
    page.PutDataToDoc();
    for (auto const &shown : page.m_floatViewToField)
        QCOMPARE(shown.second->m_value, value += 11.0);
}
