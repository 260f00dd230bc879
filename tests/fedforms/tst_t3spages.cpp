/*
 * Drives the two T3S pages through their widgets and checks the return behind them. An edit stores
 * a value in the form, emits signalCalc, and the Pages helper recalculates and shows the return
 * again, so the tests can look at the stored field, the signal count and the displayed text. Some
 * tests go the other way: they write a field directly and call refresh to see what the page makes
 * of it. Widgets are found by object name, which matches the field name, with the answer's id
 * added for radio buttons.
 */
#include "t3s/TaxData_T3S.h"
#include "t3s/TaxForm_T3S_Pages.h"

#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// QSignalSpy records signal arguments as QVariant, which needs these pointer types declared. The
// macro specialises a Qt template, so it has to stay outside any namespace.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// The return's pages; each edit recalculates the return alone and shows it again, as the return
// window does.
struct Pages : RecalculatingPages<TaxData_T3S> {
    Pages()
        : RecalculatingPages([](TaxData_T3S &form) {
            // Marks from the previous run go first, so a line that is no longer calculated does
            // not stay marked.
            form.clearRecalcMarks();
            form.Calculate(nullptr);
        })
    {
    }
};

} // namespace

class TestT3SPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the types are registered before the first
    // spy is created.
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void pageSet()
    {
        checkTwoPages<TaxData_T3S, TaxForm_T3S_tab1, TaxForm_T3S_tab2>(QStringLiteral("TaxForm_T3S_tab%1"));
    }

    void bindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QVector<int>>("expected");
        // amounts, display amounts, texts, dates, check boxes, radio groups, combo boxes
        QTest::newRow("page 1") << 0 << QVector<int>{0, 0, 20, 2, 0, 5, 7};
        QTest::newRow("page 2") << 1 << QVector<int>{6, 0, 7, 0, 1, 1, 0};
    }
    void bindings()
    {
        QFETCH(int, page);
        QFETCH(QVector<int>, expected);
        checkBindsOnceWithoutEdits<TaxData_T3S>(page, expected);
    }

    // The rows touch all five radio groups of page 1. The number at the end of the button's name
    // is the value stored, so "Yes" is 0 and "No" is 1.
    void pageOneAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("stored");
        QTest::newRow("amended") << "fld_is_amended_0" << "1-Yes" << "fld_is_amended" << 0;
        QTest::newRow("not first year") << "fld_is_first_year_1" << "2-No" << "fld_is_first_year" << 1;
        QTest::newRow("French") << "fld_lang_1" << "French" << "fld_lang" << 1;
        QTest::newRow("related return") << "fld_has_t3_return_0" << "Yes" << "fld_has_t3_return" << 0;
        // The label is compared exactly, including its leading blank.
        QTest::newRow("no related return") << "fld_has_t3_return_1" << " No" << "fld_has_t3_return" << 1;
        QTest::newRow("individual trustee") << "fld_bTrusteeIsPerson_0" << "Option 1 - The trustee is an individual"
                                            << "fld_bTrusteeIsPerson" << 0;
        QTest::newRow("non-individual trustee") << "fld_bTrusteeIsPerson_1"
                                                << "Option 2 - The trustee is a non-individual"
                                                << "fld_bTrusteeIsPerson" << 1;
    }
    void pageOneAnswers()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(int, stored);
        Pages pages;
        auto *group = pages.pages[0]->findChild<QButtonGroup *>(field);
        // An unanswered question shows no button checked, rather than a default.
        QCOMPARE(group->checkedButton(), nullptr);
        QCOMPARE(radioIds(group), (QStringList{field + "_0=0", field + "_1=1"}));
        auto *radio = pages.widget<QRadioButton>(0, button);
        QCOMPARE(radio->text(), text);
        QSignalSpy calc(pages.pages[0], &BaseTaxPage::signalCalc);
        radio->click();
        // The cast is not checked at run time, so the rows may name integer fields only.
        QCOMPARE(static_cast<CIntField *>(formField(pages.form, field.toStdString()))->m_value, stored);
        // One click must ask for one recalculation. The refresh that follows sets the widgets
        // again, and if that counted as an edit the number would be higher.
        QCOMPARE(calc.count(), 1);
        // Both trustee blocks stay open whichever answer is given.
        for (StringLineEdit *edit : pages.pages[0]->findChildren<StringLineEdit *>())
            QVERIFY2(edit->isEnabled() && !edit->isReadOnly(), qPrintable(edit->objectName()));
        // A stored value outside the ids shows no button.
        static_cast<CIntField *>(formField(pages.form, field.toStdString()))->m_value = 4;
        pages.refresh();
        QCOMPARE(group->checkedButton(), nullptr);
    }

    void pageOneBoxes()
    {
        Pages pages;
        BaseTaxPage *page = pages.pages[0];
        // The trust's province of residence has a short list of 14 entries, while the three
        // address provinces share one of 77.
        QCOMPARE(pages.widget<CT2ComboBox>(0, "fld_trust_iprov")->count(), 14);
        for (char const *name : {"fld_indv_prov", "fld_trustee_prov", "fld_trust_prov"})
            QCOMPARE(pages.widget<CT2ComboBox>(0, name)->count(), 77);
        for (char const *name : {"fld_indv_country", "fld_trustee_country", "fld_trust_country"})
            QCOMPARE(pages.widget<CT2ComboBox>(0, name)->count(), 40);
        auto *province = pages.widget<CT2ComboBox>(0, "fld_trust_prov");
        QCOMPARE(province->currentText(), QStringLiteral("Choose A Province"));
        // The entry is looked up by its text, so the test does not depend on its position. If the
        // text were missing, findText would return -1 and the check for 17 would fail.
        province->setCurrentIndex(province->findText(QStringLiteral("Outside Canada")));
        QCOMPARE(pages.form.fld_trust_prov.m_value, 17);

        for (char const *name : {"fld_indv_phone", "fld_trustee_phone"}) {
            auto *phone = pages.widget<StringLineEdit>(0, name);
            // The same characters mean two things here: in the mask a 0 is a place for an optional
            // digit, while in the text it is a real zero of the default number.
            QCOMPARE(phone->inputMask(), QStringLiteral("(000)-0000000"));
            QCOMPARE(phone->text(), QStringLiteral("(000)-0000000"));
        }
        // Nine characters hold a trust number such as T12345678 exactly.
        for (char const *name : {"fld_indv_postcode", "fld_trustee_postcode", "fld_trust_postcode",
                                 "fld_related_trust_num"})
            QCOMPARE(pages.widget<StringLineEdit>(0, name)->maxLength(), 9);

        // The dates show the blank date until one is chosen, and open a calendar.
        for (char const *name : {"fld_register_date", "fld_ceased_date"}) {
            auto *date = pages.widget<StyledDateEdit>(0, name);
            QCOMPARE(date->text(), StyledDateEdit::blankText());
            QVERIFY(date->calendarPopup());
            QCOMPARE(date->focusPolicy(), Qt::StrongFocus);
        }
        QSignalSpy calc(page, &BaseTaxPage::signalCalc);
        // setDate stands in for the user's choice: it emits the change signal, so the page stores
        // the date and asks for one recalculation.
        pages.widget<StyledDateEdit>(0, "fld_register_date")->setDate(QDate(2010, 5, 1));
        QCOMPARE(pages.form.fld_register_date.m_value, QDate(2010, 5, 1));
        QCOMPARE(calc.count(), 1);
        typeInto(pages.widget<StringLineEdit>(0, "fld_plan_name"), "Maple SUB Plan");
        CString name;
        pages.form.getName(name);
        // The return's own name comes from the plan name field.
        QCOMPARE(name.m_str, QStringLiteral("Maple SUB Plan"));
    }

    // The steps build on one another: the 500 typed first is still the tax in the later ones. 500
    // - 200 shows 300.00, then payments of 650 turn it into -150.00.
    void pageTwoSummary()
    {
        Pages pages;
        typeThenCheckShown(pages, 1, {"fld_241=500", "fld_010=200"}, {"fld_190=500.00", "fld_090=300.00"});
        typeThenCheckShown(pages, 1, {"fld_010=650"}, {"fld_090=-150.00"});
        // Lines 2 and 4 are the calculation's: closed, and what reaches them is replaced.
        QCOMPARE(readOnlyAmounts(*pages.pages[1]), (QStringList{"fld_090", "fld_190"}));
        typeThenCheckShown(pages, 1, {"fld_190=999"}, {"fld_190=500.00"});
        // A negative tax is refused and the line keeps its amount.
        typeThenCheckShown(pages, 1, {"fld_241=-20"}, {"fld_241=500.00", "fld_190=500.00", "fld_090=-150.00"});
        QCOMPARE(pages.form.fld_241.m_value, 500.0);
        // The refund code sits in an amount box, so it is shown with two decimals.
        typeThenCheckShown(pages, 1, {"fld_102=1"}, {"fld_102=1.00"});
        QCOMPARE(pages.widget<StringLineEdit>(1, "fld_trusteeNamePrint")->maxLength(), 32);
        typeInto(pages.widget<StringLineEdit>(1, "fld_trusteeSignature"), "A. Roy");
        QCOMPARE(pages.form.fld_trusteeSignature.m_value.m_str, QStringLiteral("A. Roy"));
    }

    void pageTwoFilingStatus()
    {
        Pages pages;
        BaseTaxPage *page = pages.pages[1];
        auto *manual = pages.widget<StyledCheckBox>(1, "fld_ws_bSetStatus");
        QCOMPARE(manual->text(), QStringLiteral("Turn on/off to set manually"));
        QVERIFY(manual->styleSheet().contains(QLatin1String("border:2px solid black")));
        QCOMPARE(manual->focusPolicy(), Qt::StrongFocus);
        auto *status = page->findChild<QButtonGroup *>("fld_ws_FileStatus");
        QCOMPARE(radioIds(status), (QStringList{"fld_ws_FileStatus_0=0", "fld_ws_FileStatus_1=1",
                                               "fld_ws_FileStatus_2=2", "fld_ws_FileStatus_3=3"}));
        QCOMPARE(status->checkedButton(), nullptr);
        QSignalSpy calc(page, &BaseTaxPage::signalCalc);
        pages.widget<QRadioButton>(1, "fld_ws_FileStatus_2")->click();
        QCOMPARE(pages.form.fld_ws_FileStatus.m_value, 2);
        QCOMPARE(calc.count(), 1);
        // 9 is outside the ids 0 to 3. The button for 2, checked a moment ago, must be cleared,
        // not left showing a status that is no longer stored.
        pages.form.fld_ws_FileStatus.m_value = 9;
        pages.refresh();
        QCOMPARE(status->checkedButton(), nullptr);
    }
};

// Unlike the guiless test of the roll-forward, this one creates widgets and so needs the full
// application object that QTEST_MAIN sets up.
QTEST_MAIN(TestT3SPages)
#include "tst_t3spages.moc"
