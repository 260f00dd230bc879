#pragma once

// Checks of the plug-ins whose form follows the Atlantic design (fedforms/provincial/
// AtlanticTaxForm.h: Newfoundland and Labrador, Prince Edward Island, Nunavut, the Northwest
// Territories; Nova Scotia and New Brunswick to line 24), each test giving its own figures:
//     #include "../support/AtlanticChecks.h"

#include "ProvincialChecks.h"

#include "provincial/AtlanticTaxForm.h"

#include "NetfileLineMap.h"

#include <QSignalSpy>

// A trust return of the form's province (ProvincialReturn) whose cluster also holds Schedules 8,
// 11 and 12, all of them empty.
template <class Manager, class Form>
struct AtlanticReturn : ProvincialReturn<Manager, Form> {
    AtlanticReturn(bool greOrQdt, double taxableIncome, double donations = 0.0)
        : ProvincialReturn<Manager, Form>(greOrQdt, taxableIncome, donations)
    {
        this->fed.pSch8 = &this->sch8;
        this->fed.pSch11 = &this->sch11;
        this->fed.pSch12 = &this->sch12;
    }

    AtlanticFormLines lines() { return this->form->atlanticLines(); }
    void calculate(int rounds = 1) { runProvincialPasses(this->manager, this->fed, rounds); }
};

// Step 2 of a graduated rate estate with 100,000 of taxable income and the donations of the
// current case of a table made by addDonationsCreditColumns: lines 10 and 11, the remainder and
// line 12, which line 16 repeats.
inline void addDonationsCreditColumns()
{
    QTest::addColumn<double>("donations");
    QTest::addColumn<double>("line10");
    QTest::addColumn<double>("remainder");
    QTest::addColumn<double>("line11");
    QTest::addColumn<double>("line12");
}

template <class Manager, class Form>
inline void checkDonationsCreditRow()
{
    QFETCH(double, donations);
    QFETCH(double, line10);
    QFETCH(double, remainder);
    QFETCH(double, line11);
    QFETCH(double, line12);
    AtlanticReturn<Manager, Form> r(true, 100000.0, donations);
    r.calculate();
    const AtlanticFormLines lines = r.lines();
    QCOMPARE(lines.donations.m_value, donations);
    QCOMPARE(lines.first200.m_value, qMin(donations, CProvincialTaxForm::kFirstDonations));
    QCOMPARE(lines.line10.m_value, line10);
    QCOMPARE(lines.remainder.m_value, remainder);
    QCOMPARE(lines.line11.m_value, line11);
    QCOMPARE(lines.line12.m_value, line12);
    QCOMPARE(lines.line16.m_value, line12);
}

// The lines of a trust with 100,000 of taxable income, donations of 1,000 and gross-ups of 1,000
// (eligible dividends) and 500 (other dividends), through the manager's three passes: lines 21,
// 23 and 25 are equal and make the return's provincial tax; the cluster carries line 23 with
// lines 17 and 18 added back.
struct AtlanticTaxFigures {
    double line12;
    double line13;
    double line17;
    double line18;
    double line20;
    double line25;
    double cluster;
};

// The columns of a table of such cases: the kind of trust and lines 13, 25 and the cluster amount,
// the other figures being the same for both kinds (checkTaxThroughTheManagerRow).
inline void addTaxThroughTheManagerColumns()
{
    QTest::addColumn<bool>("greOrQdt");
    QTest::addColumn<double>("line13");
    QTest::addColumn<double>("line25");
    QTest::addColumn<double>("cluster");
}

template <class Manager, class Form>
inline void checkTaxThroughTheManager(bool greOrQdt, AtlanticTaxFigures const &expected)
{
    AtlanticReturn<Manager, Form> r(greOrQdt, 100000.0, 1000.0);
    r.sch8.fld_EgblDivGrossedup.m_value = 1000.0;
    r.sch8.fld_NonEgblDivGrossedup.m_value = 500.0;
    r.calculate();
    const AtlanticFormLines lines = r.lines();
    QCOMPARE(lines.line12.m_value, expected.line12);
    QVERIFY2(qAbs(lines.line13.m_value - expected.line13) < 1e-6, qPrintable(QString::number(lines.line13.m_value, 'f', 6)));
    QCOMPARE(lines.line17.m_value, expected.line17);
    QCOMPARE(lines.line18.m_value, expected.line18);
    QCOMPARE(lines.line20.m_value, expected.line20);
    QCOMPARE(lines.line21.m_value, expected.line25);
    QCOMPARE(lines.line23.m_value, expected.line25);
    QCOMPARE(lines.line25.m_value, expected.line25);
    QCOMPARE(r.t3.fld_prov_tax.m_value, expected.line25);
    QCOMPARE(r.fed.dProvTaxB4FFT, expected.cluster);

    // A second round gives the same tax, not twice it.
    r.calculate(2);
    QCOMPARE(r.t3.fld_prov_tax.m_value, expected.line25);

    // A foreign tax credit above line 23 leaves no tax.
    r.fed.dProvForeignTaxCredit = expected.line25 + 1.0;
    r.calculate();
    QCOMPARE(lines.line24.m_value, expected.line25 + 1.0);
    QCOMPARE(lines.line25.m_value, 0.0);
    QCOMPARE(r.t3.fld_prov_tax.m_value, 0.0);
}

// checkTaxThroughTheManager with the current case of a table made by addTaxThroughTheManagerColumns
// and lines 12, 17, 18 and 20.
template <class Manager, class Form>
inline void checkTaxThroughTheManagerRow(double line12, double line17, double line18, double line20)
{
    QFETCH(bool, greOrQdt);
    QFETCH(double, line13);
    QFETCH(double, line25);
    QFETCH(double, cluster);
    checkTaxThroughTheManager<Manager, Form>(greOrQdt, {line12, line13, line17, line18, line20, line25, cluster});
}

// Line 19 of a carryover of 1,000; the province's additional minimum tax of Schedule 12 (its line
// of Chart 3) raises line 23 by itself; credits above the tax leave line 21 at 0 and line 23 at
// line 22.
template <class Manager, class Form>
inline void checkMinimumTaxLines(CFloatField TaxData_Sch12::*additionalTax, double line19)
{
    AtlanticReturn<Manager, Form> r(false, 100000.0);
    r.calculate();
    const AtlanticFormLines lines = r.lines();
    const double line23 = lines.line23.m_value;
    QVERIFY(line23 > 0.0);
    (r.sch12.*additionalTax).m_value = 300.0;
    r.calculate();
    QCOMPARE(lines.line22.m_value, 300.0);
    QCOMPARE(lines.line23.m_value, line23 + 300.0);
    QCOMPARE(r.t3.fld_prov_tax.m_value, line23 + 300.0);

    r.sch11.fld_11130.m_value = 1000.0;
    r.calculate();
    QCOMPARE(lines.carryover.m_value, 1000.0);
    QCOMPARE(lines.line19.m_value, line19);

    r.t3.fld_taxinc.m_value = 1000.0;
    r.calculate();
    QCOMPARE(lines.line21.m_value, 0.0);
    QCOMPARE(lines.line23.m_value, 300.0);
    QCOMPARE(r.t3.fld_prov_tax.m_value, 300.0);
}

// The page as its layout leaves it: one tab "Page 1", the amount boxes' states (amountBoxStates),
// every field bound once and line 20's repeat display-only and never written back; its badges,
// its bracket chart (checkChartFollowsBrackets with the rate decimals), the closing text naming
// line 82, and `labelCount` label texts that a second retranslateUi leaves as they were; a page
// that has a name keeps it.
template <class Form, class Page>
inline void checkAtlanticPage(QString const &boxStates, QStringList const &badges, int rateDecimals, int labelCount)
{
    BoundPages<Form> bound;
    QCOMPARE(bound.pages.size(), 1);
    BaseTaxPage &page = *bound.pages[0];
    QCOMPARE(page.getTitle(), QStringLiteral("Page 1"));
    QCOMPARE(amountBoxStates(page), boxStates);

    int amounts = 0;
    for (CField *field : bound.form.m_vecFields)
        amounts += field->getFieldType() == FIELD_TYPE_FLOAT ? 1 : 0;
    QCOMPARE(bindingCounts(page), (QVector<int>{amounts, 1, 0, 0, 0}));
    QSet<CFloatField *> fields;
    for (auto const &bound : page.m_floatEditToField) {
        QCOMPARE(QString::fromStdString(bound.second->m_name), bound.first->objectName());
        fields.insert(bound.second);
    }
    QCOMPARE(fields.size(), amounts);
    QCOMPARE(displayBoxes(page), QStringList{QStringLiteral("fld_SubTotalCredit_1=fld_SubTotalCredit")});

    const AtlanticFormLines lines = bound.form.atlanticLines();
    lines.line20.m_value = 543.27;
    bound.refresh();
    QCOMPARE(bound.widget(0, "fld_SubTotalCredit_1")->getDouble(), 543.27);
    bound.widget(0, "fld_SubTotalCredit_1")->setText("1");
    page.PutDataToDoc();
    QCOMPARE(lines.line20.m_value, 543.27);

    QCOMPARE(badgeTexts(page), badges);
    checkChartFollowsBrackets(page, Form::m_taxStairs, rateDecimals);
    const QStringList texts = labelTexts(page);
    QCOMPARE(texts.size(), labelCount);
    QVERIFY(texts.contains(QStringLiteral("Line 2 minus line 3 (cannot be negative) ")));
    QCOMPARE(texts.last(), QStringLiteral("Enter the amount from line 25 on line 82 of the return."));

    checkLayoutOnNamedPage<Page>(page.objectName(), texts);
}

// The rates the page prints beside Step 1's flat line ("X 11.5%") and on lines 10, 11 and 17 to 19
// ("X 4% =") are the form's own, each with as many decimals as it has.
template <class Form>
inline void checkAtlanticRatesShown()
{
    BoundPages<Form> bound;
    const QStringList texts = labelTexts(*bound.pages.value(0));
    QVERIFY(texts.contains(QStringLiteral("X ") + chartRateText(Form::kFlatRate, kEachRateOwnDecimals)));
    AtlanticFormRates const &rates = Form::kCreditRates;
    for (double rate : {rates.donationLowRate, rates.donationHighRate, rates.eligibleDividendFactor,
                        rates.otherDividendFactor, rates.minimumTaxCarryoverFactor}) {
        const QString text = QStringLiteral("X %1 =").arg(chartRateText(rate, kEachRateOwnDecimals));
        QVERIFY2(texts.contains(text), qPrintable(text));
    }
}

// On the return's form: of the lines typed before the first recalculation, the recovery tax
// (line 14) stays and counts; line 13 and every other line the recalculation sets show its
// amounts, read-only. A page first shown after a recalculation takes typing on line 14 only.
template <class Manager, class Form>
inline void checkOnlyTheRecoveryTaxIsTyped()
{
    AtlanticReturn<Manager, Form> r(false, 100000.0, 1000.0);
    const AtlanticFormLines lines = r.lines();
    const QString line13 = QString::fromStdString(lines.line13.m_name);
    const QString line14 = QString::fromStdString(lines.line14.m_name);
    auto openBoxes = [](BaseTaxPage const &page) {
        QStringList names;
        for (DoubleLineEdit const *box : page.findChildren<DoubleLineEdit *>()) {
            if (box->isEnabled() && !box->isReadOnly())
                names << box->objectName();
        }
        return names;
    };

    QList<BaseTaxPage *> pages;
    r.form->getUIPages(pages, nullptr);
    BaseTaxPage &page = *pages[0];
    page.syncData();
    auto box = [&](QString const &name) { return page.findChild<DoubleLineEdit *>(name); };
    QSignalSpy asked(&page, &BaseTaxPage::signalCalc);
    typeInto(box(line14), QStringLiteral("250"));
    QCOMPARE(lines.line14.m_value, 250.0);
    QCOMPARE(asked.count(), 1);
    typeInto(box(line13), QStringLiteral("9"));
    QCOMPARE(lines.line13.m_value, 9.0);

    r.calculate();
    page.GetDataFromDoc();
    QCOMPARE(box(line14)->getDouble(), 250.0);
    QCOMPARE(lines.line15.m_value, lines.line13.m_value + 250.0);
    QVERIFY(lines.line13.m_value > 9.0);
    QCOMPARE(box(line13)->getDouble(), lines.line13.m_value);
    QCOMPARE(box(QString::fromStdString(lines.line25.m_name))->getDouble(), lines.line25.m_value);
    QCOMPARE(openBoxes(page), QStringList{line14});

    QList<BaseTaxPage *> later;
    r.form->getUIPages(later, nullptr);
    later[0]->syncData();
    QCOMPARE(openBoxes(*later[0]), QStringList{line14});
    qDeleteAll(later);
    qDeleteAll(pages);
}
