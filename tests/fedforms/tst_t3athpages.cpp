/*
 * Checks the two pages of the T3ATH return against its data: which widgets are bound to which
 * fields, what a page holds before it is shown, and how an edit travels. Typing or clicking makes
 * a page emit signalCalc, the handler connected in Pages recalculates the return, and the refresh
 * brings the results back into the widgets that the test then reads. The check of an unshown page
 * makes a single page by itself, with no such handler. No return is shared between tests, so none
 * depends on what another one left behind.
 */
#include "t3ath/TaxData_T3ATH_Ind.h"
#include "t3ath/TaxForm_T3ATH_Ind_Pages.h"

#include "t2000/TaxData_T2000.h"

#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/PageChecks.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// QSignalSpy keeps signal arguments as QVariant, so both pointer types must be known to Qt's
// meta-type system; pageOneAnswers reads one back with value<CField *>().
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// The return's pages, bound and shown; each edit recalculates the return (with form T2000 when
// one is given) and shows it again, as the return window does.
struct Pages : BoundPages<TaxData_T3ATH_Ind> {
    TaxData_T2000 *t2000 = nullptr;

    // Each page is the context object of its own connection, so the connection ends with the page.
    // The lambda holds this, so a Pages object has to stay where it was built.
    Pages()
    {
        for (BaseTaxPage *page : pages) {
            QObject::connect(page, &BaseTaxPage::signalCalc, page, [this](CTaxData_Form *, CField *) {
                recalculate();
            });
        }
    }
    // The order matters: old marks go first, so that a line once filled from form T2000 can become
    // the preparer's again; entries are corrected before they are calculated with; the refresh
    // comes last to show the new results.
    void recalculate()
    {
        form.clearRecalcMarks();
        form.ValidateAndCorrect();
        form.Calculate(t2000);
        refresh();
    }
};

// One page of a new return, made but not yet shown.
std::unique_ptr<BaseTaxPage> madePage(TaxData_T3ATH_Ind &form, int index)
{
    QList<BaseTaxPage *> list;
    form.getUIPages(list, nullptr);
    // takeAt removes the wanted page from the list, so qDeleteAll frees only the others and the
    // caller owns the one returned. The index must lie inside the list.
    std::unique_ptr<BaseTaxPage> page(list.takeAt(index));
    qDeleteAll(list);
    return page;
}

} // namespace

class TestT3ATHPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the test functions, so both types are registered by the
    // time a spy records signalCalc.
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void pageSet()
    {
        checkTwoPages<TaxData_T3ATH_Ind, TaxForm_T3ATH_Ind_tab1, TaxForm_T3ATH_Ind_tab2>(
            QStringLiteral("TaxForm_T3ATH_Ind_tab%1"));
    }

    void bindings()
    {
        // amounts, display amounts, texts, dates, check boxes, radio groups, combo boxes
        checkBindsOnceWithoutEdits<TaxData_T3ATH_Ind>(0, {0, 0, 23, 2, 0, 8, 10});
        // In the order given above, page two has 11 amounts, 1 display amount, 6 texts, 1 date, 1
        // check box, 2 radio groups and no combo box. The display amount is fld_270_1, and the
        // groups are fld_RefCode and fld_ws_FileStatus.
        checkBindsOnceWithoutEdits<TaxData_T3ATH_Ind>(1, {11, 1, 6, 1, 1, 2, 0});
        Pages pages;
        // StrongFocus takes Tab and click but not the wheel, unlike a QComboBox's default
        // WheelFocus, so scrolling over a combo box does not give it the focus.
        for (auto const &bound : pages.pages[0]->m_comboBoxToField)
            QCOMPARE(bound.first->focusPolicy(), Qt::StrongFocus);
    }

    void pageOneBeforeItIsShown()
    {
        TaxData_T3ATH_Ind form;
        std::unique_ptr<BaseTaxPage> page = madePage(form, 0);
        // The lists are still empty here, while pageOneAnswers counts 14, 77 and 40 rows in them:
        // they are filled after the page is made.
        for (auto *combo : page->findChildren<CT2ComboBox *>())
            QVERIFY2(combo->count() == 0, qPrintable(combo->objectName()));
        for (auto *button : page->findChildren<QRadioButton *>())
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        QCOMPARE(page->findChild<QLabel *>("label35")->text(),
                 QStringLiteral("Did the trust cease to exist in the tax year"));
        // 26 is the exact length of the expected text, so the rest of the label may differ.
        QCOMPARE(page->findChild<QLabel *>("label48")->text().left(26), QStringLiteral("in paragraph 150(1.2)(b.1)"));
    }

    void pageOneAnswers()
    {
        Pages pages;
        BaseTaxPage *page = pages.pages[0];
        TaxData_T3ATH_Ind &form = pages.form;
        // The spy listens beside the handler of Pages, so each click still recalculates while it
        // is being counted.
        QSignalSpy calc(page, &BaseTaxPage::signalCalc);
        auto group = [page](char const *name) { return page->findChild<QButtonGroup *>(name); };
        for (char const *name : {"fld_amended", "fld_first_year", "fld_iNonIndividual", "fld_trust_cease", "fld_iLang",
                                 "fld_outsideTrust", "fld_paragraph150", "fld_HoldLess250K"}) {
            // A button's id is the value stored for it. With no button checked on a new return, an
            // unanswered question can be told from answer 0.
            QCOMPARE(radioIds(group(name)), (QStringList{QString(name) + "_0=0", QString(name) + "_1=1"}));
            QCOMPARE(group(name)->checkedButton(), nullptr);
        }

        // The trustee buttons head two grids and are one question.
        auto *individual = pages.widget<QRadioButton>(0, "fld_iNonIndividual_0");
        auto *nonIndividual = pages.widget<QRadioButton>(0, "fld_iNonIndividual_1");
        QCOMPARE(individual->text(), QStringLiteral("Firstname of Individual Trustee"));
        QCOMPARE(nonIndividual->text(), QStringLiteral("Firstname of Non-individual Trustee"));
        individual->click();
        QCOMPARE(form.fld_iNonIndividual.m_value, 0);
        QCOMPARE(calc.count(), 1);
        // The argument at index 1 is the address of the edited field. The cast gives both sides
        // the same pointer type, which QCOMPARE needs.
        QCOMPARE(calc.at(0).at(1).value<CField *>(), static_cast<CField *>(&form.fld_iNonIndividual));
        nonIndividual->click();
        QCOMPARE(form.fld_iNonIndividual.m_value, 1);
        QVERIFY(!individual->isChecked());

        pages.widget<QRadioButton>(0, "fld_first_year_1")->click();
        // The number in the label is one more than the stored value: "2-No" is stored as 1.
        QCOMPARE(pages.widget<QRadioButton>(0, "fld_first_year_1")->text(), QStringLiteral("2-No"));
        QCOMPARE(form.fld_first_year.m_value, 1);
        pages.widget<QRadioButton>(0, "fld_iLang_1")->click();
        QCOMPARE(form.fld_iLang.m_value, 1);
        QCOMPARE(pages.widget<QRadioButton>(0, "fld_HoldLess250K_1")->text(), QStringLiteral(" No"));

        auto combo = [&pages](char const *name) { return pages.widget<CT2ComboBox>(0, name); };
        QCOMPARE(combo("fld_trust_iprov")->count(), 14);
        for (char const *name : {"fld_athlete_prov", "fld_indv_prov", "fld_trustee_prov", "fld_book_iprov", "fld_book_prov"})
            QCOMPARE(combo(name)->count(), 77);
        for (char const *name : {"fld_athlete_country", "fld_indv_country", "fld_trustee_country", "fld_book_country"})
            QCOMPARE(combo(name)->count(), 40);
        // The row is looked up by its text, and the field must get the province's value 9. A
        // missing text would give -1 and clear the selection, which the next check would catch.
        combo("fld_trust_iprov")->setCurrentIndex(combo("fld_trust_iprov")->findText("Ontario"));
        QCOMPARE(form.fld_trust_iprov.m_value, 9);
        // Selects by the value attached to the row instead of its text; that same value has to
        // reach the field.
        combo("fld_athlete_prov")->SetCurSelData(STATE_NY);
        QCOMPARE(form.fld_athlete_prov.m_value, int(STATE_NY));

        auto text = [&pages](char const *name) { return pages.widget<StringLineEdit>(0, name); };
        for (char const *name : {"fld_athlete_sin", "fld_trust_num", "fld_athlete_postcode", "fld_book_postcode"})
            QCOMPARE(text(name)->maxLength(), 9);
        QCOMPARE(text("fld_rcaa_num")->maxLength(), 12);
        for (char const *name : {"fld_indv_phone", "fld_trustee_phone"}) {
            QCOMPARE(text(name)->inputMask(), QStringLiteral("(000)-0000000"));
            // The text holds real zeros, though it is spelled like the mask: text() leaves out
            // unfilled positions, so an empty number would read "()-".
            QCOMPARE(text(name)->text(), QStringLiteral("(000)-0000000"));
        }
        typeInto(text("fld_fname"), "Jane");
        QCOMPARE(form.fld_fname.m_value.m_str, QStringLiteral("Jane"));

        // A stored answer outside the buttons' ids checks none.
        form.fld_iLang.m_value = 5;
        // GetDataFromDoc copies fields into widgets. The button checked earlier for answer 1 has
        // to be cleared, not merely left alone.
        page->GetDataFromDoc();
        QCOMPARE(group("fld_iLang")->checkedButton(), nullptr);
    }

    void pageTwoLines()
    {
        Pages pages;
        BaseTaxPage *page = pages.pages[1];
        QCOMPARE(displayBoxes(*page), QStringList{"fld_270_1=fld_270"});
        typeThenCheckShown(pages, 1, {"fld_line1=600", "fld_line2=300"},
                           {"fld_270=900.00", "fld_270_1=900.00", "fld_line4=600.00", "fld_170=600.00",
                            "fld_190=600.00"});
        // What the recalculation writes is not the preparer's to type; line 5 is, without form T2000.
        QCOMPARE(readOnlyAmounts(*page),
                 (QStringList{"fld_090", "fld_140", "fld_170", "fld_190", "fld_270", "fld_line4"}));
        // These entries add to the earlier ones: 600.00 plus 100.00 gives 700.00 in fld_190, and
        // taking off the 800.00 of fld_010 leaves -100.00 in fld_090.
        typeThenCheckShown(pages, 1, {"fld_241=100", "fld_010=800"},
                           {"fld_140=100.00", "fld_190=700.00", "fld_090=-100.00"});

        // With form T2000 line 5 is its balance, shown read-only.
        TaxData_T2000 t2000;
        t2000.fld_B_1.m_value = 25000.0;
        t2000.fld_PayOnAcct.m_value = 100.0;
        // Has to run before the return is recalculated, which takes over the balance: 150.00
        // replaces the 100.00 typed into fld_241 above.
        t2000.Calculate01();
        pages.t2000 = &t2000;
        pages.recalculate();
        QCOMPARE(pages.widget(1, "fld_241")->text(), QStringLiteral("150.00"));
        QVERIFY(pages.widget(1, "fld_241")->isReadOnly());
        // This also drops the pointer to the local t2000, which is destroyed before pages because
        // it was declared later.
        pages.t2000 = nullptr;
        pages.recalculate();
        QVERIFY(!pages.widget(1, "fld_241")->isReadOnly());

        // The display box and the read-only lines go back to their fields unchanged.
        pages.form.fld_270.m_value = 12.5;
        pages.form.fld_190.m_value = 1234.56;
        // Only the copy into the widgets is run; a recalculation would replace both values just
        // stored.
        page->GetDataFromDoc();
        pages.widget(1, "fld_270_1")->setText("99.00");
        page->PutDataToDoc();
        QCOMPARE(pages.form.fld_270.m_value, 12.5);
        QCOMPARE(pages.form.fld_190.m_value, 1234.56);
        QVERIFY(!pages.widget(1, "fld_270_1")->isEnabled());
    }

    void pageTwoChoices()
    {
        Pages pages;
        BaseTaxPage *page = pages.pages[1];
        QCOMPARE(radioIds(page->findChild<QButtonGroup *>("fld_RefCode")),
                 (QStringList{"fld_RefCode_0=0", "fld_RefCode_1=1", "fld_RefCode_2=2"}));
        pages.widget<QRadioButton>(1, "fld_RefCode_1")->click();
        QCOMPARE(pages.form.fld_RefCode.m_value, 1);
        auto *status = page->findChild<QButtonGroup *>("fld_ws_FileStatus");
        QCOMPARE(radioIds(status), (QStringList{"fld_ws_FileStatus_0=0", "fld_ws_FileStatus_1=1",
                                                "fld_ws_FileStatus_2=2", "fld_ws_FileStatus_3=3"}));
        // Set in the field instead of clicked, which tests the way from field to button.
        pages.form.fld_ws_FileStatus.m_value = 2;
        pages.refresh();
        QCOMPARE(status->checkedButton()->text(), QStringLiteral("Amended"));
        // No button has id 7, and the one checked for 2 must not stay checked.
        pages.form.fld_ws_FileStatus.m_value = 7;
        pages.refresh();
        QCOMPARE(status->checkedButton(), nullptr);

        auto *phone = pages.widget<StringLineEdit>(1, "fld_cert_phone");
        QCOMPARE(phone->inputMask(), QStringLiteral("(000)-0000000"));
        QCOMPARE(phone->text(), QStringLiteral("(000)-0000000"));
        QCOMPARE(pages.widget<StringLineEdit>(1, "fld_remit_num")->maxLength(), 20);

        auto *manual = pages.widget<StyledCheckBox>(1, "fld_ws_bSetStatus");
        QCOMPARE(manual->focusPolicy(), Qt::StrongFocus);
        // Made after the fld_RefCode click, so the count of 1 below belongs to the check box
        // alone.
        QSignalSpy calc(page, &BaseTaxPage::signalCalc);
        manual->click();
        QCOMPARE(pages.form.fld_ws_bSetStatus.m_value, 1);
        QCOMPARE(calc.count(), 1);
    }
};

// Supplies the QApplication that widgets need.
QTEST_MAIN(TestT3ATHPages)
#include "tst_t3athpages.moc"
