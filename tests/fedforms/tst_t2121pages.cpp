// The pages of the fishing statement T2121: its three own pages, its two capital cost allowance
// pages and the shared vehicle pages.
#include "statements/CcaClassRowsGrid.h"
#include "t2121/TaxData_T2121New.h"

#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/PageChecks.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// QSignalSpy keeps the arguments of signalCalc as QVariants, so both pointer types must be known
// to Qt's meta-type system. The declarations here go with the registration in initTestCase.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// A statement with its pages, recalculated after every edit as the return window does: the
// statement's own calculation, then every page shown again. `recalculations` counts them.
struct Statement : BoundPages<TaxData_T2121New> {
    // Counts signalCalc from all pages together, whereas a QSignalSpy in a test counts that of one
    // page. Comparing the two shows whether another page answered an edit with a recalculation of
    // its own.
    int recalculations = 0;

    // The pages must already exist when this body runs. The lambdas capture `this`, so a Statement
    // has to stay where it was built and must not be copied or moved.
    Statement()
    {
        for (BaseTaxPage *page : pages) {
            // The page is also the context object, so the connection ends when the page is
            // destroyed.
            QObject::connect(page, &BaseTaxPage::signalCalc, page, [this](CTaxData_Form *, CField *) {
                ++recalculations;
                // The calculation comes before the refresh, because the pages show what the form
                // holds. In the other order a computed line would lag one edit behind.
                form.Calculate01();
                refresh();
            });
        }
    }
};

// Indexes into the list that getUIPages fills, in its order. A test that puts something in front
// of the pages must remove it before using them. Vehicle n stands at kVehicle1 + n - 1.
constexpr int kPage1 = 0;
constexpr int kPage2 = 1;
constexpr int kPage3 = 2;
constexpr int kCcaPage1 = 3;
constexpr int kCcaPage2 = 4;
constexpr int kVehicle1 = 5;

// How many bindings of each kind the page holds: amount inputs, amount displays, check boxes,
// radio groups, combo boxes, dates, texts. Bindings of any other kind are part of the check.
QVector<int> bindingsByKind(BaseTaxPage const &page)
{
    // A page with a binding of one of these kinds yields an empty vector, which equals no expected
    // row of seven counts, so the comparison fails.
    if (!page.m_dateViewToField.empty() || !page.m_dateTimeEditToField.empty() || !page.m_stringViewToField.empty()
        || !page.m_multiLineEditToField.empty())
        return {};
    // The order must match the count vectors in pageBindings_data. The casts are there because a
    // braced list of int refuses a narrowing conversion from the containers' wider size types.
    return {int(page.m_floatEditToField.size()), int(page.m_floatViewToField.size()),
            int(page.m_checkBoxToField.size()),  int(page.m_radioGroupToField.size()),
            int(page.m_comboBoxToField.size()),  int(page.m_dateEditToField.size()),
            int(page.m_stringEditToField.size())};
}

// Where the layout puts the widget (or the layout) of that name: "<grid> <row>,<column>+<span>".
QString gridCell(QWidget const &page, QString const &name)
{
    // The search is recursive, so grids nested in other layouts are looked through as well. The
    // first item with the name wins.
    for (QGridLayout *grid : page.findChildren<QGridLayout *>()) {
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem *item = grid->itemAt(i);
            // A layout item holds a widget, a nested layout or a spacer. A spacer gives null both
            // ways and is skipped below. The cast gives both arms of the conditional a common
            // pointer type.
            QObject *object = item->widget() ? static_cast<QObject *>(item->widget()) : item->layout();
            if (!object || object->objectName() != name)
                continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            // The position is asked for by the same index as itemAt. The row span is fetched
            // because the call requires it, but it is left out of the text: row 5, column 2, three
            // columns wide in gridLayout reads "gridLayout 5,2+3".
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            return QStringLiteral("%1 %2,%3+%4").arg(grid->objectName()).arg(row).arg(column).arg(columnSpan);
        }
    }
    // Matches no expected cell, so a misspelt or missing name fails the comparison with a readable
    // message.
    return QStringLiteral("no cell");
}

// The texts of the page's line badges (black labels), in the layout's order.
QStringList badgeTexts(QWidget const &page)
{
    QStringList texts;
    for (QLabel const *label : page.findChildren<QLabel *>()) {
        // A badge is recognised by its exact style sheet text. Restyling the badges, even by a
        // space, empties this list until the literal is changed too.
        if (label->styleSheet() == QLatin1String("background: black; color: white"))
            texts << label->text();
    }
    return texts;
}

} // namespace

// Each test slot builds its own statement and pages, so nothing passes from one test to the next.
// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. A failed QCOMPARE or QVERIFY leaves the slot at once, so the checks after it do not run.
class TestT2121Pages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the types are registered before the first
    // spy is made.
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void pagesWithTheirTitles()
    {
        TaxData_T2121New statement;
        QWidget parent;
        // The list starts with one entry to show that getUIPages appends: it grows from one to
        // nine, and the call returns 1, the size before the eight pages came in.
        QList<BaseTaxPage *> pages{nullptr};
        QCOMPARE(statement.getUIPages(pages, &parent), 1);
        QCOMPARE(pages.size(), 9);
        // Without the placeholder the page constants index the list directly.
        pages.removeFirst();
        QStringList titles;
        for (BaseTaxPage *page : pages) {
            titles << page->getTitle();
            // Each page must point at this very statement object, not at a copy.
            QCOMPARE(page->getFormData(), &statement);
        }
        QCOMPARE(titles, (QStringList{"Page 1", "Page 2", "Page 3", "Page 4", "Page 5", "Vehicle 1", "Vehicle 2",
                                      "Vehicle 3"}));
        QCOMPARE(pages[kPage1]->objectName(), QStringLiteral("TaxForm_T2121New_tab1"));
        QCOMPARE(pages[kCcaPage1]->objectName(), QStringLiteral("TaxForm_T2121New_CCAPage1"));
        QCOMPARE(pages[kCcaPage2]->objectName(), QStringLiteral("TaxForm_T2121New_CCAPage2"));
        // A deleted child leaves its parent's child list, so the parent does not delete the pages
        // a second time. If a check fails earlier, the parent deletes them, and does so before the
        // statement, which was declared first and so is destroyed last.
        qDeleteAll(pages);
    }

    // The counts stand in the order of bindingsByKind: page 1 has 15 amount inputs, 1 amount
    // display, 3 check boxes, 1 radio group, 1 combo box, 2 dates and 19 texts. The last column
    // names the input that the test types into.
    void pageBindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QVector<int>>("counts");
        QTest::addColumn<QString>("amount");
        QTest::newRow("page 1") << kPage1 << QVector<int>{15, 1, 3, 1, 1, 2, 19} << "fld_inc_1";
        QTest::newRow("page 2") << kPage2 << QVector<int>{33, 8, 0, 0, 0, 0, 6} << "fld_exp_1";
        QTest::newRow("page 3") << kPage3 << QVector<int>{28, 0, 3, 0, 4, 0, 16} << "fld_usehome_1";
        QTest::newRow("CCA page 1") << kCcaPage1 << QVector<int>{360, 1, 36, 0, 0, 0, 4} << "fld_a_UCC1_1";
        QTest::newRow("CCA page 2") << kCcaPage2 << QVector<int>{50, 3, 0, 0, 0, 0, 12} << "fld_c_3_1";
    }
    void pageBindings()
    {
        QFETCH(int, page);
        QFETCH(QVector<int>, counts);
        QFETCH(QString, amount);
        Statement s;
        QCOMPARE(bindingsByKind(*s.pages[page]), counts);
        // An entry marked "(enabled)" fails the test, and the entry itself is the failure message.
        for (QString const &box : displayBoxes(*s.pages[page]))
            QVERIFY2(!box.contains("(enabled)"), qPrintable(box));
        // A second showing binds nothing again: one edit, one recalculation.
        s.pages[page]->syncData();
        QCOMPARE(bindingsByKind(*s.pages[page]), counts);
        // The spy is made after the second showing, so it counts the signals of the edit alone.
        QSignalSpy calc(s.pages[page], &BaseTaxPage::signalCalc);
        typeInto(s.widget(page, amount), "125.50");
        // One signal here and one recalculation below also show that the refresh after an edit
        // raises no signalCalc, either on this page or on another.
        QCOMPARE(calc.count(), 1);
        QCOMPARE(s.recalculations, 1);
    }

    // The layouts' grids, cell by cell: a sample of each grid's inputs, captions and badges.
    void layoutCells_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cell");
        // Each entry is page, object name and the cell as gridCell writes it. Captions and rules
        // are listed beside inputs, so a shifted row shows up even where no input stands.
        const QList<std::tuple<int, char const *, char const *>> cells{
            {kPage1, "line", "gridLayout 0,1+9"},
            {kPage1, "fld_ws_T4SlipIssued", "gridLayout 2,1+8"},
            {kPage1, "fld_name", "gridLayout 5,2+3"},
            {kPage1, "fld_SIN", "gridLayout 5,7+2"},
            {kPage1, "fld_endperiod", "gridLayout 6,4+1"},
            {kPage1, "fld_bLastYear", "gridLayout 6,5+4"},
            {kPage1, "fld_industrycode", "gridLayout 8,8+1"},
            {kPage1, "fld_CFVLicense", "gridLayout 10,1+3"},
            {kPage1, "fld_iProv", "gridLayout 10,6+2"},
            {kPage1, "fld_preparer", "gridLayout 12,3+6"},
            {kPage1, "chkOverwritePercentIfShared", "gridLayout 13,3+3"},
            {kPage1, "URL_INDUSTRY_CODE", "gridLayout 13,7+2"},
            {kPage1, "fld_percentowner", "gridLayout 14,3+1"},
            {kPage1, "hboxLayout", "gridLayout 14,6+1"},
            {kPage1, "label18", "gridLayout1 1,1+3"},
            {kPage1, "fld_websites", "gridLayout1 2,3+1"},
            {kPage1, "fld_http_5", "gridLayout1 8,2+2"},
            {kPage1, "fld_webincome_percent", "gridLayout1 9,3+1"},
            {kPage1, "fld_inc_1", "gridLayout2 1,20+1"},
            {kPage1, "underlineLabel5", "gridLayout2 6,1+18"},
            {kPage1, "fld_captainname", "gridLayout2 7,4+15"},
            {kPage1, "label27", "gridLayout2 8,19+1"},
            {kPage1, "fld_inc_a", "gridLayout2 9,20+1"},
            {kPage1, "fld_bReviewSupportFld", "gridLayout2 11,1+21"},
            {kPage1, "label32", "gridLayout2 15,1+21"},
            {kPage1, "fld_6810", "gridLayout2 17,18+1"},
            {kPage1, "line1", "gridLayout2 19,1+22"},
            {kPage2, "fld_8299_1", "gridLayout 1,25+1"},
            {kPage2, "fld_exp_1", "gridLayout 3,22+1"},
            {kPage2, "fld_exp_13", "gridLayout 15,22+1"},
            {kPage2, "fld_exp_14_a", "gridLayout 16,19+1"},
            {kPage2, "fld_exp_14", "gridLayout 21,19+1"},
            {kPage2, "fld_exp_14_1", "gridLayout 21,22+1"},
            {kPage2, "fld_exp_spec_15", "gridLayout 22,4+17"},
            {kPage2, "fld_exp_16", "gridLayout 23,22+1"},
            {kPage2, "fld_b", "gridLayout 26,22+1"},
            {kPage2, "fld_b_1", "gridLayout 26,25+1"},
            {kPage2, "fld_9369", "gridLayout 27,25+1"},
            {kPage2, "fld_c", "gridLayout1 2,12+1"},
            {kPage2, "fld_9974_after_1", "gridLayout1 4,13+1"},
            {kPage2, "fld_9946", "gridLayout1 8,13+1"},
            {kPage2, "fld_deduct_partnership_spec_5", "gridLayout2 7,5+14"},
            {kPage2, "fld_deduct_partnership_6", "gridLayout2 9,20+1"},
            {kPage2, "line1", "gridLayout2 11,1+21"},
            {kPage3, "fld_usehome_1", "gridLayout 2,11+1"},
            {kPage3, "fld_usehome_usepersonalrate", "gridLayout 10,8+1"},
            {kPage3, "fld_usehome_personal_rate", "gridLayout 10,9+1"},
            {kPage3, "fld_usehome_9", "gridLayout 10,11+1"},
            {kPage3, "fld_usehome_16", "gridLayout 17,11+1"},
            {kPage3, "fld_ws_pcnt_homeuse", "gridLayout 19,9+1"},
            {kPage3, "fld_ws_overwrite_homeuse", "gridLayout 19,11+1"},
            {kPage3, "fld_usehome_17", "gridLayout 19,13+1"},
            {kPage3, "fld_coowner_name_1", "gridLayout1 3,1+1"},
            {kPage3, "fld_coowner_iprov_2", "gridLayout1 4,3+1"},
            {kPage3, "fld_coowner_percent_4", "gridLayout1 6,7+1"},
            {kPage3, "fld_9933", "gridLayout2 4,14+1"},
            {kPage3, "line1", "gridLayout2 6,1+15"},
            {kCcaPage1, "label157", "gridLayout3 10,1+4"},
            {kCcaPage1, "fld_b_2_4", "gridLayout3 9,2+1"},
            {kCcaPage1, "fld_9925", "gridLayout3 10,5+1"},
            {kCcaPage2, "fld_c_1_1", "gridLayout 5,1+1"},
            {kCcaPage2, "fld_9927", "gridLayout 9,5+1"},
            {kCcaPage2, "label17", "gridLayout 11,1+5"},
            {kCcaPage2, "fld_e_5_4", "gridLayout 28,5+1"},
            {kCcaPage2, "fld_9928", "gridLayout 29,5+1"},
            {kCcaPage2, "fld_9924", "gridLayout1 3,13+1"},
            {kCcaPage2, "line1", "gridLayout1 5,1+14"},
        };
        // The page number in the tag keeps apart names that several pages use, such as line1. It
        // counts from one, so label157 on kCcaPage1, index 3, is tagged "page 4 label157".
        for (auto const &[page, name, cell] : cells)
            QTest::addRow("page %d %s", page + 1, name) << page << QString(name) << QString(cell);
    }
    void layoutCells()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(QString, cell);
        TaxData_T2121New statement;
        QList<BaseTaxPage *> pages;
        // The list starts empty here, so the page constants fit it without a shift.
        statement.getUIPages(pages, nullptr);
        QCOMPARE(gridCell(*pages[page], name), cell);
        qDeleteAll(pages);
    }

    // Tab goes through the inputs in the order the layout made them, passing over the displays.
    void focusOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Each pair is a single step of the Tab key. Many of them cross from one grid to the next
        // or step over a computed line: on page 2 fld_exp_15 leads to fld_exp_17, past fld_exp_16.
        const QList<std::tuple<int, char const *, char const *>> steps{
            {kPage1, "fld_SIN", "fld_beginperiod"},
            {kPage1, "fld_bLastYear", "fld_boatname"},
            {kPage1, "fld_industrycode", "fld_CFVLicense"},
            {kPage1, "fld_iProv", "fld_postcode"},
            {kPage1, "fld_percentowner", "fld_accountmethod_0"},
            {kPage1, "fld_accountmethod_1", "fld_websites"},
            {kPage1, "fld_webincome_percent", "fld_inc_1"},
            {kPage1, "fld_9600", "fld_bReviewSupportFld"},
            {kPage2, "fld_exp_13", "fld_exp_14_a"},
            {kPage2, "fld_exp_14", "fld_exp_spec_15"},
            {kPage2, "fld_exp_15", "fld_exp_17"},
            {kPage2, "fld_exp_17", "fld_c"},
            {kPage2, "fld_9974", "fld_9943"},
            {kPage2, "fld_9946", "fld_deduct_partnership_spec_1"},
            {kPage2, "fld_deduct_partnership_spec_1", "fld_deduct_partnership_1"},
            {kPage3, "fld_usehome_usepersonalrate", "fld_usehome_personal_rate"},
            {kPage3, "fld_ws_overwrite_homeuse", "fld_usehome_17"},
            {kPage3, "fld_usehome_17", "fld_coowner_name_1"},
            {kPage3, "fld_coowner_percent_1", "fld_coowner_name_2"},
            {kPage3, "fld_coowner_percent_4", "fld_9931"},
            {kCcaPage1, "fld_a_AddAfterImmExpDiep_1", "fld_a_1_2"},
            {kCcaPage1, "fld_a_AddAfterImmExpDiep_18", "fld_a_AdditionAIIP_1"},
            {kCcaPage1, "fld_ws_rate_overwrite_3", "fld_a_Rate_3"},
            {kCcaPage1, "fld_a_cca", "fld_b_1_1"},
            {kCcaPage2, "fld_c_5_4", "fld_d_1_1"},
            {kCcaPage2, "fld_e_5_4", "fld_9923"},
        };
        // The tag holds only the starting input, so a page should list each starting input once to
        // keep its tags distinct.
        for (auto const &[page, from, to] : steps)
            QTest::addRow("page %d %s", page + 1, from) << page << QString(from) << QString(to);
    }
    void focusOrder()
    {
        QFETCH(int, page);
        QFETCH(QString, from);
        QFETCH(QString, to);
        Statement s;
        QCOMPARE(nextFocusName(*s.pages[page], from), to);
    }

    // The line badges of each page, in order, and page 2's letter marks 4A to 4Q.
    void badgesAndMarks()
    {
        Statement s;
        QCOMPARE(badgeTexts(*s.pages[kPage1]), (QStringList{"9600", "8299", "53450", "55070", "67650", "68080", "68100"}));
        QCOMPARE(badgeTexts(*s.pages[kPage2]),
                 (QStringList{"9138", "9062", "9224", "9136", "8690", "8710", "8523", "8760", "9281", "8810", "9137",
                              "8860", "9060", "8963", "9270", "9936", "9368", "9369"}));
        QCOMPARE(badgeTexts(*s.pages[kPage3]), (QStringList{"9931", "9932", "9933"}));
        QCOMPARE(badgeTexts(*s.pages[kCcaPage2]), (QStringList{"9923", "9924"}));
        QStringList marks;
        for (QString const &text : labelTexts(*s.pages[kPage2])) {
            // Takes only labels of exactly two characters, a 4 and a capital letter. "4A" passes,
            // while "4", "4a" and longer captions that mention a mark do not.
            if (text.size() == 2 && text.startsWith('4') && text[1].isUpper())
                marks << text;
        }
        QCOMPARE(marks, (QStringList{"4A", "4B", "4C", "4D", "4E", "4F", "4G", "4H", "4I", "4J", "4K", "4L", "4M",
                                     "4N", "4O", "4P", "4Q"}));
        // The captions name the T3 return's lines that take the statement's incomes.
        QVERIFY(labelTexts(*s.pages[kPage1]).join('|').contains("(enter this amount on line 97 of the T3 return)"));
        // The bar that joins the labels does not occur in the phrase, so a match has to lie within
        // a single label.
        QVERIFY(labelTexts(*s.pages[kPage2]).join('|').contains("(enter this amount on line 07 of the T3 return)"));
    }

    // Long or empty check-box texts are bold, short ones not; the inert ownership box keeps the
    // normal weight.
    void boldCheckBoxes()
    {
        Statement s;
        // The style to look for is taken from a box made bold here, so the test does not depend on
        // how makeBold writes its style sheet.
        StyledCheckBox boldBox;
        boldBox.makeBold();
        QStringList bold;
        for (int page : {kPage1, kPage3}) {
            for (StyledCheckBox *box : s.pages[page]->findChildren<StyledCheckBox *>()) {
                if (box->styleSheet() == boldBox.styleSheet())
                    bold << box->objectName();
            }
        }
        // The order is page 1, then page 3. The absence of chkOverwritePercentIfShared and
        // fld_ws_overwrite_homeuse is part of the check: both boxes exist on these pages and keep
        // the normal weight.
        QCOMPARE(bold, (QStringList{"fld_ws_T4SlipIssued", "fld_bLastYear", "fld_bReviewSupportFld",
                                    "fld_usehome_usepersonalrate", "fld_ws_pcnt_homeuse"}));
    }

    void page1Choices()
    {
        Statement s;
        auto *accrual = s.widget<QRadioButton>(kPage1, "fld_accountmethod_0");
        auto *cash = s.widget<QRadioButton>(kPage1, "fld_accountmethod_1");
        // A new statement has no accounting method chosen, so neither button may look chosen.
        QVERIFY(!accrual->isChecked() && !cash->isChecked());
        auto *province = s.widget<CT2ComboBox>(kPage1, "fld_iProv");
        QCOMPARE(province->count(), 14);
        QCOMPARE(province->currentText(), QStringLiteral("Choose A Province"));
        QCOMPARE(province->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(s.widget(kPage1, "fld_percentowner")->text(), QStringLiteral("100.0000"));
        QCOMPARE(s.widget(kPage1, "fld_websites")->text(), QStringLiteral("0"));

        // The number at the end of a button's name is the value it stores: fld_accountmethod_1
        // gives 1 and fld_accountmethod_0 gives 0.
        cash->click();
        QCOMPARE(s.form.fld_accountmethod.m_value, 1);
        accrual->click();
        QCOMPARE(s.form.fld_accountmethod.m_value, 0);
        QCOMPARE(s.recalculations, 2);
        // No button stands for 5, and accrual is still checked from the click above. Qt does not
        // let the checked button of an exclusive group simply be unchecked, so showing such a
        // value has to clear the group in another way.
        s.form.fld_accountmethod.m_value = 5;
        s.refresh();
        QVERIFY(!accrual->isChecked() && !cash->isChecked());

        // The entry is found by its text, so what is checked is the stored code, 9 for Ontario,
        // and not a position written into the test.
        province->setCurrentIndex(province->findText("Ontario"));
        QCOMPARE(s.form.fld_iProv.m_value, 9);

        // The ownership box, which has no line of its own, stays disabled.
        auto *overwrite = s.widget<StyledCheckBox>(kPage1, "chkOverwritePercentIfShared");
        QVERIFY(overwrite && !overwrite->isEnabled());
        QVERIFY(s.widget<QLabel>(kPage1, "URL_INDUSTRY_CODE"));
    }

    void page1Amounts()
    {
        Statement s;
        // The number of websites is cut to a whole number, not rounded: 2.9 becomes 2. The
        // percentage is shown to four decimals, so 12.345678 reads 12.3457.
        typeThenCheckShown(s, kPage1, {"fld_websites=2.9", "fld_percentowner=12.345678"},
                           {"fld_websites=2", "fld_percentowner=12.3457"});
        // The cut applies to the stored number of websites as well, but the rounding of the
        // percentage is for display only: the form keeps all six decimals.
        QCOMPARE(s.form.fld_websites.m_value, 2.0);
        QCOMPARE(s.form.fld_percentowner.m_value, 12.345678);

        // Gross income is the calculation's alone.
        typeThenCheckShown(s, kPage1, {"fld_inc_1=1000", "fld_SharePsnInc=250"}, {"fld_inc_a=1250.00"});
        // Writes into the display behind the page's back. PutDataToDoc must pass over it, so the
        // field keeps 1000 + 250 = 1250 and does not become 5.
        s.widget(kPage1, "fld_inc_a")->setText("5");
        s.pages[kPage1]->PutDataToDoc();
        QCOMPARE(s.form.fld_inc_a.m_value, 1250.0);
    }

    // The codes take digits only, up to their length.
    void page1MaskedCodes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The letters are dropped and the digits close up to 1141299. The mask has room for six,
        // so the last 9 is lost and 114129 remains.
        QTest::newRow("industry code") << "fld_industrycode" << "11a4b1299" << "114129";
        // The eleven digits typed are 12345678901. The first nine fill the mask and the last two
        // are dropped.
        QTest::newRow("partnership number") << "fld_partnerID" << "12-345 678 901" << "123456789";
    }
    void page1MaskedCodes()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Statement s;
        auto *edit = s.widget<StringLineEdit>(kPage1, name);
        edit->setFocus();
        // In a masked edit typing starts at the cursor's place in the mask, so the cursor must
        // stand at the beginning for the digits to fill it from the left.
        edit->home(false);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        // The test emits the signal itself, since typing alone does not end the edit. The page
        // stores the text in answer to it.
        emit edit->editingFinished();
        CStringField &field = name == "fld_industrycode" ? s.form.fld_industrycode : s.form.fld_partnerID;
        QCOMPARE(field.m_value.m_str, shown);
    }

    // A code shorter than six digits, which the mask holds back, is stored when the edit is left,
    // once; the statement's validation then names it.
    void page1StoresAnIncompleteIndustryCode()
    {
        Statement s;
        auto *code = s.widget<StringLineEdit>(kPage1, "fld_industrycode");
        code->setText("1141");
        // The event is sent straight to the edit, so the test does not depend on an active window
        // or on where the focus really is.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(code, &out);
        QCOMPARE(s.form.fld_industrycode.m_value.m_str, QStringLiteral("1141"));
        QCOMPARE(s.recalculations, 1);
        // Leaving again without a change must not recalculate: the stored code already equals the
        // text.
        QApplication::sendEvent(code, &out);
        QCOMPARE(s.recalculations, 1);
        // A complete code ends the edit the ordinary way: one recalculation more.
        code->setText("114113");
        // Here Qt's own end of editing takes place as well. The count must rise from 1 to 2 and
        // not to 3, so the handling of short codes may not store a complete one a second time.
        QApplication::sendEvent(code, &out);
        QCOMPARE(s.form.fld_industrycode.m_value.m_str, QStringLiteral("114113"));
        QCOMPARE(s.recalculations, 2);
    }

    void page1KeepsANullPeriod()
    {
        Statement s;
        s.form.fld_beginperiod.m_value = QDate();
        s.refresh();
        // A plain Qt date edit holds a valid date at all times, so writing back its content
        // without a check would turn the null period into a real date.
        s.pages[kPage1]->PutDataToDoc();
        QVERIFY(s.form.fld_beginperiod.m_value.isNull());
        QCOMPARE(s.form.fld_endperiod.m_value, QDate(2025, 12, 31));
    }

    // A line shown twice shows the same amount in both places; the copy is never written back.
    void page2CopiesFollowTheirLine_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::newRow("line 8963") << "fld_exp_14_1";
        QTest::newRow("line 9368") << "fld_b_1";
        QTest::newRow("amount 5B") << "fld_9974_after_1";
    }
    void page2CopiesFollowTheirLine()
    {
        QFETCH(QString, copy);
        Statement s;
        // Drops the last two characters: "fld_exp_14_1" gives "fld_exp_14", and "fld_9974_after_1"
        // gives "fld_9974_after". A new row needs a copy named after its line with such a
        // two-character ending.
        const QString source = copy.chopped(2);
        CFloatField *field = nullptr;
        // The field is reached through the page's own binding of the copy, so the name check below
        // proves that the copy is bound to its line's field and not to one that happens to hold
        // the same amount.
        for (auto const &bound : s.pages[kPage2]->m_floatViewToField) {
            if (bound.first->objectName() == copy)
                field = bound.second;
        }
        QVERIFY(field);
        QCOMPARE(QString::fromStdString(field->m_name), source);
        field->m_value = 321.5;
        // Only shows the pages again. A recalculation at this point could compute the line anew
        // and replace the 321.5 set by hand.
        s.refresh();
        QCOMPARE(s.widget(kPage2, copy)->text(), QStringLiteral("321.50"));
        QCOMPARE(s.widget(kPage2, source)->text(), QStringLiteral("321.50"));
        // If the copy were written back, the 999 would reach the field that it shares with its
        // line.
        s.widget(kPage2, copy)->setText("999");
        s.pages[kPage2]->PutDataToDoc();
        QCOMPARE(field->m_value, 321.5);
    }

    void page2NetIncomeFollowsEachEdit()
    {
        Statement s;
        // Set in the form directly, which raises no signal. The first typed edit recalculates and
        // brings the income in.
        s.form.fld_inc_1.m_value = 5000;
        // The 300 gives the subtotal fld_exp_14_d, and less the 100 it leaves 200 for fld_exp_14
        // and its copy. With the 1000 the expenses come to 1200, and 5000 - 1200 = 3800 is the net
        // income.
        typeThenCheckShown(s, kPage2, {"fld_exp_1=1000", "fld_exp_14_a=300", "fld_exp_14_e=100"},
                           {"fld_exp_14_d=300.00", "fld_exp_14=200.00", "fld_exp_14_1=200.00", "fld_exp_16=1200.00",
                            "fld_b=1200.00", "fld_9369=3800.00", "fld_9946=3800.00"});
        QVERIFY(s.widget(kPage2, "fld_9946")->isReadOnly());
        QVERIFY(!s.widget(kPage2, "fld_exp_1")->isReadOnly());
    }

    void page3Lines()
    {
        Statement s;
        // These lines are computed, so the user must not be able to type into them.
        for (char const *line : {"fld_usehome_8", "fld_usehome_10", "fld_usehome_14", "fld_usehome_16"})
            QVERIFY2(s.widget(kPage3, line)->isReadOnly(), line);
        QStringList percentages{"fld_usehome_personal_rate"};
        for (int n = 1; n <= 4; ++n)
            percentages << QStringLiteral("fld_coowner_percent_%1").arg(n);
        for (QString const &name : percentages) {
            QCOMPARE(s.widget(kPage3, name)->text(), QStringLiteral("0.0000"));
            // The 12.5 typed into fld_usehome_personal_rate stays in the form, and the 150.00
            // expected further down depends on it.
            typeInto(s.widget(kPage3, name), "12.5");
            QCOMPARE(s.widget(kPage3, name)->text(), QStringLiteral("12.5000"));
        }
        QCOMPARE(s.form.fld_coowner_percent_3.m_value, 12.5);
        QCOMPARE(s.widget(kPage3, "fld_usehome_1")->text(), QStringLiteral("0.00"));

        // Line 2 is the net income after adjustments: whatever the line held, the recalculation
        // puts the computed amount back.
        QVERIFY(s.widget(kPage3, "fld_usehome_15")->isReadOnly());
        s.form.fld_c.m_value = 0;
        s.form.fld_inc_1.m_value = 900;
        // A stale amount put in on purpose. Setting it recalculates nothing, so it is the edit of
        // fld_usehome_1 that must replace it with 900, the income less no expenses.
        s.form.fld_usehome_15.m_value = 5555;
        typeInto(s.widget(kPage3, "fld_usehome_1"), "1200");
        QCOMPARE(s.widget(kPage3, "fld_usehome_15")->text(), QStringLiteral("900.00"));
        // Costs of 1200 stand against an income of 900, and the claim shows 900, not the full
        // 1200.
        QCOMPARE(s.widget(kPage3, "fld_usehome_17")->text(), QStringLiteral("900.00"));
        // The personal part is typed, or computed from the rate while "Use percentage" is ticked:
        // then it cannot be typed into, and what the line held gives way to the rate's amount.
        QVERIFY(!s.widget(kPage3, "fld_usehome_9")->isReadOnly());
        typeInto(s.widget(kPage3, "fld_usehome_9"), "50");
        QCOMPARE(s.form.fld_usehome_9.m_value, 50.0);
        // The click recalculates with the rate entered above, so the typed 50 gives way to 12.5 %
        // of the 1200 in fld_usehome_1.
        s.widget<StyledCheckBox>(kPage3, "fld_usehome_usepersonalrate")->click();
        QVERIFY(s.widget(kPage3, "fld_usehome_9")->isReadOnly());
        QCOMPARE(s.widget(kPage3, "fld_usehome_9")->text(), QStringLiteral("150.00")); // 12.5 % of 1200
        // Unticking must open the line again, not leave it locked from the first click.
        s.widget<StyledCheckBox>(kPage3, "fld_usehome_usepersonalrate")->click();
        QVERIFY(!s.widget(kPage3, "fld_usehome_9")->isReadOnly());

        // The claim opens while its box is ticked.
        QVERIFY(s.widget(kPage3, "fld_usehome_17")->isReadOnly());
        s.widget<StyledCheckBox>(kPage3, "fld_ws_overwrite_homeuse")->click();
        QVERIFY(!s.widget(kPage3, "fld_usehome_17")->isReadOnly());

        // A partner's province is listed, and survives the page written back.
        auto *partner = s.widget<CT2ComboBox>(kPage3, "fld_coowner_iprov_1");
        QCOMPARE(partner->count(), 14);
        // Goes from form to combo box and back: the code 9 has to select an entry that writes the
        // same 9 again.
        s.form.fld_coowner_iprov_1.m_value = 9;
        s.refresh();
        s.pages[kPage3]->PutDataToDoc();
        QCOMPARE(s.form.fld_coowner_iprov_1.m_value, 9);
    }

    void ccaPage1()
    {
        Statement s;
        BaseTaxPage &page = *s.pages[kCcaPage1];
        QCOMPARE(displayBoxes(page), QStringList{"fld_9925=fld_9925"});
        QCOMPARE(page.findChildren<CcaClassRowsGrid *>().size(), 1);
        // The grid's columns are titled by the input under them, as on every statement.
        QStringList titles;
        for (int n = 75; n <= 84; ++n)
            titles << s.widget<QLabel>(kCcaPage1, QStringLiteral("label%1").arg(n))->text();
        QCOMPARE(titles, (QStringList{"Class", "Undepreciated", "Cost of", "DIEP additions", "Proceeds of",
                                      "DIEP dispositions", "UCC after add./disp.", "Net DIEP additions",
                                      "Immediate expensing", "Additions after imm. exp."}));
        QCOMPARE(s.widget<QLabel>(kCcaPage1, "label114")->text(), QStringLiteral("Disposition AIIP"));
        QCOMPARE(s.widget<QLabel>(kCcaPage1, "label153")->text(), QString());
        // The total of the first area is a read-only input, not a display. It is therefore missing
        // from the display boxes above and still has its place in the Tab order.
        QVERIFY(s.widget(kCcaPage1, "fld_a_cca")->isReadOnly());
        for (auto const &bound : page.m_checkBoxToField) {
            QCOMPARE(bound.first->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(bound.first->text(), QStringLiteral("o"));
        }
        // Rows count from one, so row(1) belongs to the inputs ending in _1. Three different
        // columns are set in three different rows, so a mix-up of rows or columns would show. The
        // rate has four decimals, the amounts two.
        s.form.m_areaA.row(1).fld_a_Rate.m_value = 30;
        s.form.m_areaA.row(2).fld_a_1.m_value = 10.1;
        s.form.m_areaA.row(3).fld_a_UCC1.m_value = 1234.5;
        s.refresh();
        QCOMPARE(s.widget(kCcaPage1, "fld_a_Rate_1")->text(), QStringLiteral("30.0000"));
        QCOMPARE(s.widget(kCcaPage1, "fld_a_1_2")->text(), QStringLiteral("10.10"));
        QCOMPARE(s.widget(kCcaPage1, "fld_a_UCC1_3")->text(), QStringLiteral("1234.50"));

        QSignalSpy calc(&page, &BaseTaxPage::signalCalc);
        // The click must reach the field of its own row and raise a single signal.
        s.widget<StyledCheckBox>(kCcaPage1, "fld_ws_rate_overwrite_1")->click();
        QCOMPARE(calc.count(), 1);
        QCOMPARE(s.form.m_areaA.row(1).fld_ws_rate_overwrite.m_value, 1);

        // The row's result is 1000 - 250 = 750, and as the only filled row it is also the total in
        // fld_9925.
        typeThenCheckShown(s, kCcaPage1, {"fld_b_3_1=1000", "fld_b_4_1=250"}, {"fld_b_5_1=750.00", "fld_9925=750.00"});
    }

    void ccaPage2()
    {
        Statement s;
        BaseTaxPage &page = *s.pages[kCcaPage2];
        QCOMPARE(displayBoxes(page), (QStringList{"fld_9926=fld_9926", "fld_9927=fld_9927", "fld_9928=fld_9928"}));
        // A row of the D area may go below zero: 100 - 300 = -200, and with the 50 of the second
        // row the total is -150. The C area takes no negative amount: the -40 goes back to 0.00
        // and its total stays at zero.
        typeThenCheckShown(s, kCcaPage2, {"fld_d_3_1=100", "fld_d_4_1=300", "fld_d_3_2=50", "fld_c_3_4=-40"},
                           {"fld_d_5_1=-200.00", "fld_9926=-150.00", "fld_c_3_4=0.00", "fld_9927=0.00"});
        // The totals are the calculation's: never written back.
        s.form.m_areaD.total.m_value = 456;
        page.PutDataToDoc();
        QCOMPARE(s.form.m_areaD.total.m_value, 456.0);
        // The typed amount of the first row survives the same write-back, which shows that
        // PutDataToDoc did run over the page's inputs.
        QCOMPARE(s.form.m_areaD.row(1).amount.m_value, 100.0);
    }

    void vehiclePagesBindTheirVehicle_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::newRow("vehicle 1") << 1;
        QTest::newRow("vehicle 3") << 3;
    }
    void vehiclePagesBindTheirVehicle()
    {
        QFETCH(int, vehicle);
        Statement s;
        // Vehicle 3 gives 5 + 3 - 1 = 7, the last of the eight pages.
        const int index = kVehicle1 + vehicle - 1;
        BaseTaxPage &page = *s.pages[index];
        QCOMPARE(page.getTitle(), QStringLiteral("Vehicle %1").arg(vehicle));
        // Field names carry the vehicle's number just as the inputs do, so a page bound to another
        // vehicle's fields fails here at its first amount.
        for (auto const &bound : page.m_floatEditToField)
            QCOMPARE(QString::fromStdString(bound.second->m_name), bound.first->objectName());
        QVERIFY(labelTexts(page).join(' ').contains("9281"));
        typeInto(s.widget(index, QStringLiteral("fld_chartA_13_%1").arg(vehicle)), "75");
        QCOMPARE(s.form.m_vehicles.vehicle(vehicle).fld_chartA_13.m_value, 75.0);
        // The recalculation carries the vehicle's amount on to the statement's own expense line.
        // The other vehicles are empty, so the line equals the 75 typed here.
        QCOMPARE(s.form.fld_exp_9.m_value, 75.0);
    }
};

// Supplies a main that creates the application object before the tests run, which widgets need.
// The moc output is included after it because the class with Q_OBJECT is defined in a source file
// and not in a header.
QTEST_MAIN(TestT2121Pages)
#include "tst_t2121pages.moc"
