/*
 * Checks the five pages of the T3RCA return from the widget side: which pages the form hands out,
 * how their boxes are tied to fields, and what the user sees after typing or clicking. An edit in
 * a page writes its field and emits signalCalc; the Pages fixture answers by correcting and
 * calculating the return and showing the results again, so a value typed on one page can be looked
 * up on another. The tests for the page set and for the first page build their form without that
 * fixture, so no recalculation runs there. Page indexes are zero-based, so index 2 is the page
 * titled Page 3.
 */
#include "t3rca/TaxData_T3RCA.h"
#include "t3rca/TaxForm_T3RCA_Pages.h"

#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/PageChecks.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// QSignalSpy keeps signal arguments as QVariant values, and these declarations let a QVariant hold
// the two pointer types and give them back through value<CField *>().
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// The return's pages, bound and shown; each edit recalculates the return and shows it again, as
// the return window does.
struct Pages : BoundPages<TaxData_T3RCA> {
    // The lambda captures this, so the object must stay at the address where it was built. The
    // page is the context object of its own connection, which therefore ends when the page is
    // destroyed.
    Pages()
    {
        for (BaseTaxPage *page : pages) {
            QObject::connect(page, &BaseTaxPage::signalCalc, page, [this](CTaxData_Form *, CField *) {
                // The order matters: entries are corrected before the calculation reads them, and
                // the pages are shown again last so that they carry the new results.
                form.clearRecalcMarks();
                form.ValidateAndCorrect();
                form.Calculate(nullptr);
                refresh();
            });
        }
    }
};

// What the page's layout is made of: its layouts, widgets and spacers, and its radio groups.
int layoutObjects(QLayout *layout)
{
    // The layout counts as one object itself, and a nested layout adds its own one in the
    // recursive call. A layout with two widgets and a nested layout holding one spacer gives 1 + 2
    // + (1 + 1) = 5. The inside of a widget is not entered, because the item of a widget has no
    // layout() of its own.
    int count = 1;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->layout())
            count += layoutObjects(item->layout());
        else
            ++count;
    }
    return count;
}

// Button groups are not layout items, so they are counted separately among the direct children of
// the page. The page must have a layout, as the pointer is used unchecked.
int objectCount(QWidget *page)
{
    return layoutObjects(page->layout()) + page->findChildren<QButtonGroup *>(QString(), Qt::FindDirectChildrenOnly).size();
}

// Gives the object names of the amount boxes that are disabled, sorted so that the result does not
// depend on the order in which the page created them. A read-only box is still enabled and is not
// listed.
QStringList disabledAmounts(BaseTaxPage const &page)
{
    QStringList names;
    for (auto *edit : page.findChildren<DoubleLineEdit *>()) {
        if (!edit->isEnabled())
            names << edit->objectName();
    }
    names.sort();
    return names;
}

// The text "(none)" tells a label that does not exist from one that exists and is empty.
QString labelText(QWidget *page, QString const &name)
{
    auto *label = page->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("(none)");
}

} // namespace

class TestT3RCAPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The pointer types have to be registered by then, so that the
    // spies can record the arguments of signalCalc.
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    // Asks the same form for its pages twice and expects two independent sets, both tied to that
    // one form. The caller owns the pages and deletes them while the form still exists.
    void pageSet()
    {
        TaxData_T3RCA form;
        QList<BaseTaxPage *> first;
        QList<BaseTaxPage *> second;
        QCOMPARE(form.getUIPages(first, nullptr), 1);
        QCOMPARE(form.getUIPages(second, nullptr), 1);
        QCOMPARE(first.size(), 5);
        QVERIFY(dynamic_cast<TaxForm_T3RCA_tab1 *>(first[0]));
        QVERIFY(dynamic_cast<TaxForm_T3RCA_tab2 *>(first[1]));
        QVERIFY(dynamic_cast<TaxForm_T3RCA_tab3 *>(first[2]));
        QVERIFY(dynamic_cast<TaxForm_T3RCA_tab4 *>(first[3]));
        QVERIFY(dynamic_cast<TaxForm_T3RCA_tab5 *>(first[4]));
        // The title counts from one, so index 0 must carry "Page 1". The last check makes sure
        // that the second request created new widgets and did not return the first ones.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(first[i]->getTitle(), QStringLiteral("Page %1").arg(i + 1));
            QCOMPARE(first[i]->getFormData(), static_cast<CTaxData_Form *>(&form));
            QVERIFY(first[i] != second[i]);
        }
        qDeleteAll(first);
        // The second set lives on without the first.
        second[0]->syncData();
        qDeleteAll(second);
    }

    // The page column is a zero-based index. A 0 in the objects column means that the layout
    // objects of that page are not counted, which is the case for the first two rows.
    void bindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QVector<int>>("expected");
        QTest::addColumn<int>("objects");
        // as allBindingCounts gives them
        QTest::newRow("page 1") << 0 << QVector<int>{1, 0, 30, 0, 1, 8, 4} << 0;
        QTest::newRow("page 2") << 1 << QVector<int>{27, 0, 25, 26, 0, 5, 0} << 0;
        QTest::newRow("page 3") << 2 << QVector<int>{33, 4, 3, 2, 0, 1, 0} << 228;
        QTest::newRow("page 4") << 3 << QVector<int>{27, 2, 4, 1, 0, 1, 0} << 211;
        QTest::newRow("page 5") << 4 << QVector<int>{11, 1, 6, 0, 1, 2, 0} << 131;
    }
    void bindings()
    {
        QFETCH(int, page);
        QFETCH(QVector<int>, expected);
        QFETCH(int, objects);
        Pages pages;
        BaseTaxPage *shown = pages.pages[page];
        QCOMPARE(allBindingCounts(*shown), expected);
        if (objects)
            QCOMPARE(objectCount(shown), objects);
        // Binding happens once, however often the page is shown.
        shown->syncData();
        shown->syncData();
        // Compared with the same expected counts as before the two extra calls, so a change in the
        // bindings caused by showing the page again is noticed.
        QCOMPARE(allBindingCounts(*shown), expected);
        // Every date box opens a calendar.
        for (auto const &bound : shown->m_dateEditToField)
            QVERIFY(bound.first->calendarPopup());
    }

    // Follows the first page from its unanswered state through clicks, a combo box choice and
    // typed text. Without a recalculation, the fields hold exactly what the edit wrote, and
    // GetDataFromDoc has to be called by hand to see the stored value in the box.
    void pageOneAnswers()
    {
        TaxData_T3RCA form;
        QList<BaseTaxPage *> list;
        form.getUIPages(list, nullptr);
        // The first page is taken out of the list before the rest are deleted, so the unique_ptr
        // is its sole owner. It is declared after the form and is therefore destroyed before it.
        std::unique_ptr<BaseTaxPage> page(list.takeFirst());
        qDeleteAll(list);
        // The spy has to exist before syncData, otherwise signals sent while binding would go
        // unnoticed.
        QSignalSpy calc(page.get(), &BaseTaxPage::signalCalc);
        // Filling the combo boxes while binding writes nothing.
        page->syncData();
        QCOMPARE(calc.count(), 0);

        auto group = [&page](char const *name) { return page->findChild<QButtonGroup *>(name); };
        // Each entry is the object name of a button and its id in the group; the id is the number
        // stored in the field when the button is clicked.
        QCOMPARE(radioIds(group("fld_iLang")), (QStringList{"fld_iLang_0=0", "fld_iLang_1=1"}));
        QCOMPARE(page->findChild<QRadioButton *>("fld_first_year_0")->text(), QStringLiteral("Yes"));
        QCOMPARE(page->findChild<QRadioButton *>("fld_iLang_0")->text(), QStringLiteral("English"));
        QCOMPARE(page->findChild<QRadioButton *>("fld_iLang_1")->text(), QStringLiteral("French"));
        QCOMPARE(page->findChild<QRadioButton *>("fld_bTrusteeIsPerson_1")->text(),
                 QStringLiteral("Option 2 - The trustee is a non-individual"));
        for (char const *name : {"fld_first_year", "fld_final_year", "fld_iLang", "fld_bTrusteeIsPerson"})
            QCOMPARE(group(name)->checkedButton(), nullptr);

        page->findChild<QRadioButton *>("fld_final_year_1")->click();
        QCOMPARE(form.fld_final_year.m_value, 1);
        QCOMPARE(calc.count(), 1);
        // The second argument of the signal is the field that was edited, here the one behind the
        // clicked button.
        QCOMPARE(calc.at(0).at(1).value<CField *>(), static_cast<CField *>(&form.fld_final_year));
        page->findChild<QRadioButton *>("fld_bTrusteeIsPerson_1")->click();
        QCOMPARE(form.fld_bTrusteeIsPerson.m_value, 1);

        auto *province = page->findChild<CT2ComboBox *>("fld_indv_prov");
        QCOMPARE(province->currentText(), QStringLiteral("Choose A Province"));
        QCOMPARE(page->findChild<CT2ComboBox *>("fld_trustee_country")->currentText(), QStringLiteral("Select"));
        // Strong focus accepts the Tab key and a click but not the mouse wheel, so scrolling over
        // the box does not give it the focus.
        QCOMPARE(province->focusPolicy(), Qt::StrongFocus);
        // findText gives -1 if no row has this text, which would clear the selection, so the check
        // of the stored 9 also depends on the row being there.
        province->setCurrentIndex(province->findText("Ontario"));
        QCOMPARE(form.fld_indv_prov.m_value, 9);

        // The count is a whole number.
        auto *members = page->findChild<DoubleLineEdit *>("fld_NumOfMemebers");
        QCOMPARE(members->text(), QStringLiteral("0"));
        // Rounding to the nearest number would give 13, so the expected 12 shows that the fraction
        // is cut off.
        typeInto(members, "12.7");
        QCOMPARE(form.fld_NumOfMemebers.m_value, 12.0);
        page->GetDataFromDoc();
        QCOMPARE(members->text(), QStringLiteral("12"));
        // The comma is accepted as a thousands separator while typing, but the number is shown
        // again without it.
        typeInto(members, "1,250");
        QCOMPARE(form.fld_NumOfMemebers.m_value, 1250.0);
        page->GetDataFromDoc();
        QCOMPARE(members->text(), QStringLiteral("1250"));

        // In a Qt input mask 0 stands for an optional digit, so an empty box would return just the
        // brackets and the dash. The zeros expected in the text are therefore content of the box,
        // not the mask itself.
        for (char const *name : {"fld_indv_phone", "fld_trustee_phone", "fld_mail_phone"}) {
            auto *phone = page->findChild<StringLineEdit *>(name);
            QCOMPARE(phone->inputMask(), QStringLiteral("(000)-0000000"));
            QCOMPARE(phone->text(), QStringLiteral("(000)-0000000"));
        }
        QCOMPARE(page->findChild<StringLineEdit *>("fld_trust_num")->maxLength(), 9);
        QCOMPARE(page->findChild<StyledCheckBox *>("fld_bSameMailAddr")->focusPolicy(), Qt::StrongFocus);

        // A stored answer outside the buttons' ids checks none.
        form.fld_iLang.m_value = 5;
        page->GetDataFromDoc();
        QCOMPARE(group("fld_iLang")->checkedButton(), nullptr);
    }

    // Two rows of 100 and 50 give an employer total of 150, and fld_6021 comes out at twice that,
    // 300. The strings pair a box name with the text typed into it or expected in it.
    void pageTwoTotalsFollowTheRows()
    {
        Pages pages;
        typeThenCheckShown(pages, 1, {"fld_AmtEmployer_1=100", "fld_AmtEmployer_2=50"},
                           {"fld_TotalAmtEmployer=150.00", "fld_6021=300.00", "fld_6031=0.00"});
        QCOMPARE(readOnlyAmounts(*pages.pages[1]), (QStringList{"fld_6021", "fld_6031", "fld_TotalAmtEmployer"}));
        QCOMPARE(pages.widget<StringLineEdit>(1, "fld_anotherTrustNumber")->maxLength(), 9);
        // The leading space belongs to the text of the button and has to be matched.
        QCOMPARE(pages.widget<QRadioButton>(1, "fld_HoldLess250K_1")->text(), QStringLiteral(" No"));
        // The edit reaches page 3 with the recalculation.
        QCOMPARE(pages.widget(2, "fld_602")->text(), QStringLiteral("300.00"));
        QCOMPARE(pages.widget(2, "fld_b4_606_1")->text(), QStringLiteral("150.00"));
    }

    // Separates three sorts of boxes on this page: read-only results, disabled boxes that show a
    // value, and boxes the user may fill in.
    void pageThreeLines()
    {
        Pages pages;
        BaseTaxPage *page = pages.pages[2];
        QStringList readOnly;
        for (char const *name : {"fld_RCATrustSubtotal", "fld_6041", "fld_610", "fld_614", "fld_b4_616", "fld_616",
                                 "fld_617"}) {
            readOnly << name;
            QVERIFY2(pages.widget(2, name)->isReadOnly(), name);
        }
        QCOMPARE(disabledAmounts(*page), (QStringList{"fld_616_1", "fld_after_604", "fld_b4_606", "fld_b4_606_1"}));
        // The name after the equals sign is the field shown by the box. fld_b4_606 and
        // fld_b4_606_1 show the same field in two places, so the two must not drift apart.
        QCOMPARE(displayBoxes(*page), (QStringList{"fld_616_1=fld_616", "fld_after_604=fld_after_604",
                                                   "fld_b4_606=fld_b4_606", "fld_b4_606_1=fld_b4_606"}));
        QCOMPARE(pages.widget<StringLineEdit>(2, "fld_6027")->maxLength(), 20);

        // The 1000 typed in the trust row leads to 2000 in fld_6041 and 1000 in fld_b4_606_1.
        // fld_6022, fld_6024 and fld_After6024 are typed and then expected unchanged: 800 differs
        // from 1000 - 400 = 600, so a recalculation that overwrote the entry with the difference
        // would be noticed.
        typeThenCheckShown(pages, 2, {"fld_AmtRCATRust_1=1000", "fld_607=700", "fld_611=100", "fld_6022=1000",
                                      "fld_6024=400", "fld_After6024=800"},
                           {"fld_6041=2000.00", "fld_b4_606_1=1000.00", "fld_616_1=300.00", "fld_617=1300.00",
                            "fld_6022=1000.00", "fld_6024=400.00", "fld_After6024=800.00", "fld_622=0.00"});
        for (char const *name : {"fld_6022", "fld_6023", "fld_After6023", "fld_6024", "fld_After6024", "fld_6025"})
            QVERIFY2(!pages.widget(2, name)->isReadOnly() && pages.widget(2, name)->isEnabled(), name);
        QCOMPARE(radioIds(page->findChild<QButtonGroup *>("fld_6026")), (QStringList{"fld_6026_0=0", "fld_6026_1=1"}));

        // The dash in the heading is not ASCII, so the expected text is decoded from UTF-8
        // explicitly.
        QVERIFY(labelText(page, "label9").startsWith(QString::fromUtf8("Step 3 – Specified refundable tax")));
        QCOMPARE(labelText(page, "label16"), QStringLiteral("Multiply line 2 by 50%"));
        QCOMPARE(labelText(page, "label12"), QStringLiteral("1"));
        QCOMPARE(labelText(page, "label27"), QStringLiteral("6"));
        // Passes only if the label exists and is empty, since a missing one would give "(none)".
        QCOMPARE(labelText(page, "label32"), QString());
        QCOMPARE(labelText(page, "underlineLabel23"),
                 QStringLiteral("Total distributions (add lines 19 to 23). Transfer this amount to line 26 of Part 3"));
        QCOMPARE(labelText(page, "label35"), QStringLiteral("601"));
        QCOMPARE(page->findChild<QLabel *>("label35")->styleSheet(), QStringLiteral("background: black; color: white"));
    }

    // Walks through the three options in turn on one return, so the amounts typed under one option
    // are still stored when the next is chosen.
    void pageFourOptions()
    {
        Pages pages;
        BaseTaxPage *page = pages.pages[3];
        auto *options = page->findChild<QButtonGroup *>("fld_OptionABC");
        QCOMPARE(radioIds(options), (QStringList{"fld_OptionABC_0=0", "fld_OptionABC_1=1", "fld_OptionABC_2=2"}));
        QCOMPARE(options->checkedId(), 0);
        QCOMPARE(pages.widget<StringLineEdit>(3, "fld_tax_year_elect")->maxLength(), 40);
        QVERIFY(pages.widget(3, "fld_from624")->isReadOnly());
        QCOMPARE(disabledAmounts(*page), (QStringList{"fld_after644_1", "fld_refundableTax_1"}));
        QVERIFY(pages.widget<QRadioButton>(3, "fld_OptionABC_0")->text().contains("specified in Step 5"));
        QCOMPARE(labelText(page, "label53"), QString::fromUtf8("Step 6 – Part XI.3 tax payable or refundable"));

        // Line 28 at 800; option B with 1600 on line 30 leaves nothing on line 32.
        typeInto(pages.widget(2, "fld_601"), "800");
        QCOMPARE(pages.widget(3, "fld_624")->text(), QStringLiteral("800.00"));
        // Under option A line 30 is not the custodian's.
        QVERIFY(pages.widget(3, "fld_627")->isReadOnly());
        // The click stores 1 and triggers the recalculation; the refresh that follows it is what
        // opens fld_627 for typing.
        page->findChild<QRadioButton *>("fld_OptionABC_1")->click();
        QCOMPARE(pages.form.fld_OptionABC.m_value, 1);
        QVERIFY(!pages.widget(3, "fld_627")->isReadOnly());
        // fld_after627 comes out at half of the 1600 typed, 800, and taking that from the 800 in
        // fld_from624 leaves 0 in fld_629.
        typeThenCheckShown(pages, 3, {"fld_627=1600"},
                           {"fld_from624=800.00", "fld_627=1600.00", "fld_after627=800.00", "fld_629=0.00"});
        page->findChild<QRadioButton *>("fld_OptionABC_2")->click();
        QCOMPARE(pages.form.fld_OptionABC.m_value, 2);
        QCOMPARE(options->checkedId(), 2);
        QVERIFY(!pages.widget<QRadioButton>(3, "fld_OptionABC_1")->isChecked());
        // Under option 2 the result is the full 800 again, so the 1600 typed under option 1 no
        // longer reduces it.
        QCOMPARE(pages.widget(3, "fld_629")->text(), QStringLiteral("800.00"));
    }

    void pageFiveResultAndStatus()
    {
        Pages pages;
        BaseTaxPage *page = pages.pages[4];
        QCOMPARE(displayBoxes(*page), QStringList{"fld_662_1=fld_662"});
        // The two payments are added: 20 + 30 = 50.
        typeThenCheckShown(pages, 4, {"fld_taxDeducted=20", "fld_paymentRemitted=30"}, {"fld_662_1=50.00"});
        QCOMPARE(radioIds(page->findChild<QButtonGroup *>("fld_RefCode")),
                 (QStringList{"fld_RefCode_0=0", "fld_RefCode_1=1", "fld_RefCode_2=2"}));
        auto *status = page->findChild<QButtonGroup *>("fld_ws_FileStatus");
        QCOMPARE(radioIds(status), (QStringList{"fld_ws_FileStatus_0=0", "fld_ws_FileStatus_1=1",
                                               "fld_ws_FileStatus_2=2", "fld_ws_FileStatus_3=3"}));
        // Writing the field directly sends no signal, so the pages have to be refreshed by hand
        // before the button group is looked at.
        pages.form.fld_ws_FileStatus.m_value = 1;
        pages.refresh();
        QCOMPARE(status->checkedId(), 1);
        pages.form.fld_ws_FileStatus.m_value = 5;
        pages.refresh();
        // Button 1 was checked just before, so the refresh has to clear it and not merely leave
        // the group alone when the stored 5 matches no button.
        QCOMPARE(status->checkedButton(), nullptr);
        QCOMPARE(labelText(page, "label30"), QStringLiteral("Step 10 - Certification"));
        // The certification is one sentence around the trustee's name, its end said once.
        QCOMPARE(labelText(page, "label33"), QStringLiteral("fully discloses all of my income."));
        // The texts of the labels are joined so that a repeated ending is found in whichever label
        // it stands.
        QStringList texts;
        for (QLabel const *label : page->findChildren<QLabel *>())
            texts << label->text();
        QCOMPARE(texts.join(QLatin1Char(' ')).count(QStringLiteral("discloses")), 1);

        auto *manual = page->findChild<StyledCheckBox *>("fld_ws_bSetStatus");
        QCOMPARE(manual->focusPolicy(), Qt::StrongFocus);
        QSignalSpy calc(page, &BaseTaxPage::signalCalc);
        manual->click();
        QCOMPARE(pages.form.fld_ws_bSetStatus.m_value, 1);
        // The fixture also reacts to this click by recalculating and refreshing; a count of one
        // shows that the refresh sends no further signalCalc, which would start the cycle again.
        QCOMPARE(calc.count(), 1);
    }
};

// Widgets need a full QApplication, which this macro creates. The moc file is included below
// because the test class is declared in this source file.
QTEST_MAIN(TestT3RCAPages)
#include "tst_t3rcapages.moc"
