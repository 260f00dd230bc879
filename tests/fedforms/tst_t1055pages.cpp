/*
 * Checks the three T1055 pages as live widgets tied to a TaxData_T1055: which pages getUIPages
 * adds, how many fields each page binds, and whether clicks and typing reach the form and come
 * back as formatted text. Most tests build a fresh Pages, whose callback runs Calculate(), so the
 * lines computed from a typed amount can be checked right after the typing. Pages are addressed
 * from index 0, while their titles count from 1.
 */
#include "t1055/TaxData_T1055.h"
#include "t1055/TaxForm_T1055_Pages.h"

#include "BaseTaxPage.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/PageChecks.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <nlohmann/json.hpp>

// Both macros specialise a Qt template, so they have to stay at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// The form's pages, bound and shown; each edit recalculates the form and shows it again, as the
// return window does.
struct Pages : RecalculatingPages<TaxData_T1055> {
    Pages()
        : RecalculatingPages([](TaxData_T1055 &form) { form.Calculate(); })
    {
    }
};

// Bindings by kind: amounts, display amounts, texts, dates, radio groups.
QVector<int> counts(BaseTaxPage const &page)
{
    // The comparison in bindings() goes by position, so this order and the rows of bindings_data
    // have to change together. The casts are needed because a braced list of int refuses an
    // unsigned size.
    return {int(page.m_floatEditToField.size()), int(page.m_floatViewToField.size()),
            int(page.m_stringEditToField.size()), int(page.m_dateEditToField.size()),
            int(page.m_radioGroupToField.size())};
}

// The distinct fields the page shows.
int boundFields(BaseTaxPage const &page)
{
    // Collecting addresses counts a field once however many widgets show it.
    std::set<CField const *> fields;
    for (auto const &b : page.m_floatEditToField)
        fields.insert(b.second);
    // On these pages the display amounts add nothing to the set, as each repeats the field of an
    // editable amount; one that showed a field of its own would raise the count.
    for (auto const &b : page.m_floatViewToField)
        fields.insert(b.second);
    for (auto const &b : page.m_stringEditToField)
        fields.insert(b.second);
    for (auto const &b : page.m_dateEditToField)
        fields.insert(b.second);
    for (auto const &b : page.m_radioGroupToField)
        fields.insert(b.second);
    return int(fields.size());
}

} // namespace

class TestT1055Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registration at run time lets signal arguments of these pointer types be recorded or
        // queued; QtTest runs this slot once, before the tests.
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void pageSet()
    {
        TaxData_T1055 form;
        QList<BaseTaxPage *> pages;
        // A page already in the list stands for those of another form: getUIPages has to append
        // after it and leave it in place.
        auto *earlier = new BaseTaxPage(7, &form, nullptr);
        pages << earlier;
        QCOMPARE(form.getUIPages(pages, nullptr), 1);
        QCOMPARE(pages.size(), 4);
        QCOMPARE(pages[0], earlier);
        QVERIFY(dynamic_cast<TaxForm_T1055_tab1 *>(pages[1]));
        QVERIFY(dynamic_cast<TaxForm_T1055_tab2 *>(pages[2]));
        QVERIFY(dynamic_cast<TaxForm_T1055_tab3 *>(pages[3]));
        // With the earlier page at index 0, the form's pages sit at 1 to 3, so i serves both as
        // index and as page number.
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(pages[i]->getTitle(), QStringLiteral("Page %1").arg(i));
            QCOMPARE(pages[i]->windowTitle(), QStringLiteral("TaxForm_T1055_tab%1").arg(i));
        }
        // The pages are deleted here, while the form they were made for still exists.
        qDeleteAll(pages);
    }

    void bindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QVector<int>>("expected");
        QTest::addColumn<int>("fields");
        // amounts, display amounts, texts, dates, radio groups
        QTest::newRow("page 1") << 0 << QVector<int>{0, 0, 8, 3, 1} << 12;
        // 115 + 9 + 66 + 4 is 194 widgets for 185 fields; the difference is the 9 display amounts.
        QTest::newRow("page 2") << 1 << QVector<int>{115, 9, 66, 4, 0} << 185;
        QTest::newRow("page 3") << 2 << QVector<int>{12, 1, 0, 0, 1} << 13;
    }
    void bindings()
    {
        QFETCH(int, page);
        QFETCH(QVector<int>, expected);
        QFETCH(int, fields);
        Pages pages;
        QCOMPARE(counts(*pages.pages[page]), expected);
        QCOMPARE(boundFields(*pages.pages[page]), fields);
        // The copies are disabled and repeat their field.
        for (auto const &b : pages.pages[page]->m_floatViewToField) {
            QVERIFY(!b.first->isEnabled());
            // The suffix alone does not mark a copy: fld_bizSharesYear_1 on page 2 is a text edit.
            QCOMPARE(b.first->objectName(), QString::fromStdString(b.second->m_name) + "_1");
        }
    }

    void pageOne()
    {
        Pages pages;
        QWidget *page = pages.pages[0];
        auto *group = page->findChild<QButtonGroup *>("fld_iDE");
        QVERIFY(group);
        QVERIFY(checkedButtons(*page).isEmpty());
        // Button name, button id and stored value share one number, so a click on fld_iDE_1 stores
        // 1.
        QCOMPARE(group->id(page->findChild<QRadioButton *>("fld_iDE_0")), 0);
        page->findChild<QRadioButton *>("fld_iDE_1")->click();
        QCOMPARE(pages.form.fld_iDE.m_value, 1);
        QCOMPARE(pages.recalcs, 1);

        auto *sin = pages.widget<StringLineEdit>(0, "fld_sin_A_B");
        // Ten digits are typed and the edit keeps nine, dropping the last.
        QTest::keyClicks(sin, "1234567890");
        QCOMPARE(sin->text(), QStringLiteral("123456789"));

        const auto dates = page->findChildren<StyledDateEdit *>();
        QCOMPARE(dates.size(), 3);
        for (auto *edit : dates) {
            QVERIFY(edit->calendarPopup());
            QCOMPARE(edit->displayFormat(), QStringLiteral("yyyy/MM/dd"));
            // StrongFocus leaves out the mouse wheel, so scrolling the page over a date does not
            // give it the focus.
            QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
        }
        // A date never entered is stored as no date.
        pages.pages[0]->PutDataToDoc();
        QVERIFY(!pages.form.fld_dd_A_B.IsValid());
        pages.form.fld_FirstName_A_B.m_value = QStringLiteral("Ann");
        nlohmann::ordered_json json;
        // The header writes a missing date as zeros and does not leave it out. The search covers
        // the whole text, so it does not tell which key holds them.
        pages.form.WriteJsonFileHeader(0, json);
        QVERIFY(QString::fromStdString(json.dump()).contains("0000-00-00"));
    }

    void pageTwo()
    {
        Pages pages;
        BaseTaxPage *page = pages.pages[1];
        QStringList readOnly = readOnlyAmounts(*page);
        // The 47 computed amounts, and the lines the calculation fills (lines 12 and 14 and the
        // recapture amounts).
        QCOMPARE(readOnly.size(), 53);
        QVERIFY(readOnly.contains("fld_deemedTCC"));
        QVERIFY(readOnly.contains("fld_recaptureAmt_4"));
        QVERIFY(!readOnly.contains("fld_55080"));
        QVERIFY(readOnly.contains("fld_55250"));
        QVERIFY(readOnly.contains("fld_LPPSharesGain"));
        QVERIFY(!readOnly.contains("fld_allNetGainLoss_prd1"));
        QCOMPARE(pages.widget<StringLineEdit>(1, "fld_bizSharesYear_1")->maxLength(), 4);
        QCOMPARE(pages.widget(1, "fld_InclRate")->text(), QStringLiteral("50.00"));

        auto *maturity = pages.widget<StyledDateEdit>(1, "fld_bondsMatDate_2");
        QVERIFY(maturity->calendarPopup());
        maturity->setDate(QDate(2030, 6, 1));
        QCOMPARE(pages.form.fld_bondsMatDate_2.m_value, QDate(2030, 6, 1));

        // Line 8 is typed; line 9 (gain only) follows.
        typeThenCheckShown(pages, 1, {"fld_LPPSharesDisp=1800", "fld_LPPSharesAcb=1000", "fld_55080=1000"},
                           {"fld_LPPSharesGain=800.00", "fld_55080=1000.00", "fld_after55080=0.00",
                            "fld_after55080_1=0.00"});
        // The earlier entries are still in the form, so the gain is 1800 - 1000 = 800 and 800 -
        // 300 leaves 500. With 1000 typed before, the result of -200 was shown as 0.00.
        typeThenCheckShown(pages, 1, {"fld_55080=300"}, {"fld_after55080=500.00", "fld_after55080_1=500.00"});
    }

    void pageThree()
    {
        Pages pages;
        QWidget *page = pages.pages[2];
        QVERIFY(checkedButtons(*page).isEmpty());
        page->findChild<QRadioButton *>("fld_55800_2")->click();
        QCOMPARE(pages.form.fld_55800.m_value, 2);
        // -1 means no answer. A click cannot bring it back once a button is chosen, so the value
        // is set in the form and refresh() has to clear the button.
        pages.form.fld_55800.m_value = -1;
        pages.refresh();
        QVERIFY(checkedButtons(*page).isEmpty());

        // 100 - 250 is below zero, so the net amount and its copy stay at 0.00.
        typeThenCheckShown(pages, 2, {"fld_55340=100", "fld_55350=250"},
                           {"fld_netCanForeignProp=0.00", "fld_netCanForeignProp_1=0.00"});
        // 100 - 40 = 60, which also carries on into fld_55420.
        typeThenCheckShown(pages, 2, {"fld_55350=40"},
                           {"fld_netCanForeignProp=60.00", "fld_netCanForeignProp_1=60.00", "fld_55420=60.00"});
        // The copy is never written back.
        pages.widget(2, "fld_netCanForeignProp_1")->setText("999");
        // The copy now reads 999 while the form holds 60; if the page stored display amounts too,
        // the 999 would overwrite the result.
        pages.pages[2]->PutDataToDoc();
        QCOMPARE(pages.form.fld_netCanForeignProp.m_value, 60.0);
        // This difference has no floor at zero, unlike the net property above: 100 - 250 shows as
        // -150.00.
        typeThenCheckShown(pages, 2, {"fld_totalTaxPayable=100", "fld_55830=250"}, {"fld_55840=-150.00"});
        QCOMPARE(readOnlyAmounts(*pages.pages[2]),
                 (QStringList{"fld_55420", "fld_55530", "fld_55840", "fld_deemedAllowableLosses",
                              "fld_netCanForeignProp"}));
    }
};

QTEST_MAIN(TestT1055Pages)
#include "tst_t1055pages.moc"
