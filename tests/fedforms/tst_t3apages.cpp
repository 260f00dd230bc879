/*
 * Drives the two pages of Form T3A as a user would and compares what the widgets show with what
 * the form holds. Pages joins the form, its pages and a trust return: an edit goes into the form,
 * the callback fills the form from the return and calculates it, and the pages show the result. A
 * test therefore sets up the return first and then makes an edit, since a change to t3 alone
 * reaches no widget. The bindings tests pin which widget is tied to which field and which amounts
 * are locked; the others follow typed amounts, clicks and dates through that cycle.
 */
#include "t3a/TaxData_T3A.h"
#include "t3a/TaxForm_T3A_Pages.h"
#include "t3ret/TaxData_T3Ret.h"

#include "BaseTaxPage.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/PageChecks.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTest>

namespace {

// Form T3A's pages in a trust return: each edit fills the form from the return again and
// calculates it, as the recalculation does.
struct Pages : RecalculatingPages<TaxData_T3A> {
    // The base class is constructed before this member, while the callback that reads it is
    // already being handed over. The callback may therefore run only once the whole object is
    // built.
    TaxData_T3Ret t3;
    Pages()
        : RecalculatingPages([this](TaxData_T3A &form) {
            // Filling comes before calculating because the totals are made from the lines copied
            // here. The null pointer means that these pages are tested without a Schedule 1.
            form.fillFromReturn(t3, nullptr);
            form.Calculate();
        })
    {
    }
};

// Page indices count from 0 and select an entry of Pages::pages.
constexpr int kPage1 = 0;
constexpr int kPage2 = 1;

// Bindings by kind: amounts, display amounts, texts, display texts, check boxes, radio groups,
// dates.
QVector<int> counts(BaseTaxPage const &page)
{
    // The order of these entries is the order of the numbers in bindings_data. The casts give one
    // element type whatever the maps use for their size, as braces do not allow narrowing.
    return {int(page.m_floatEditToField.size()),  int(page.m_floatViewToField.size()),
            int(page.m_stringEditToField.size()), int(page.m_stringViewToField.size()),
            int(page.m_checkBoxToField.size()),   int(page.m_radioGroupToField.size()),
            int(page.m_dateEditToField.size())};
}

} // namespace

class TestT3APages : public QObject
{
    Q_OBJECT

private slots:
    void pageSet() { checkNumberedPages<TaxData_T3A>(2, QStringLiteral("TaxForm_T3A_tab%1")); }

    // A display box is written as widget=field: the widget with the suffix _1 shows a second time
    // an amount that has its own box on the same page. The lists are compared entry by entry, so a
    // new name has to go in its sorted place, with capitals before small letters.
    void bindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QVector<int>>("expected");
        QTest::addColumn<QStringList>("displays");
        QTest::addColumn<QStringList>("readOnly");
        QTest::newRow("page 1")
            << kPage1 << QVector<int>{38, 3, 1, 1, 1, 0, 0}
            << QStringList{"fld_CarrybackFarmFish_1=fld_CarrybackFarmFish", "fld_LossPriorYear_1=fld_LossPriorYear",
                           "fld_inc_Subtotal2_1=fld_inc_Subtotal2"}
            // The lines copied from the return, the investment pair while its box is clear, and
            // every total.
            << QStringList{"fld_AvailFarmFish",      "fld_CarrybackFarmFish", "fld_LeftoverFarmFish",
                           "fld_LossFarm",           "fld_LossForYear",       "fld_LossPriorYear",
                           "fld_NonCapLossEnd",      "fld_SubTotalFarmFish",  "fld_inc_Busi",
                           "fld_inc_CapGain",        "fld_inc_DeemedDisp",    "fld_inc_Farm",
                           "fld_inc_Ivst",           "fld_inc_Other",         "fld_inc_Pension",
                           "fld_inc_Rental",         "fld_inc_Subtotal1",     "fld_inc_Subtotal2",
                           "fld_income_AgriIvst",    "fld_loss_Busi",         "fld_loss_CapOtherYears",
                           "fld_loss_ExemInc",       "fld_loss_Farm",         "fld_loss_Ivst",
                           "fld_loss_Rental",        "fld_loss_Subtotal1",    "fld_loss_Subtotal3"};
        // Of the three available losses on this page only fld_AvailCapLoss is locked, because it
        // is filled from Schedule 1. The other two are typed, so they are missing from the
        // read-only list.
        QTest::newRow("page 2") << kPage2 << QVector<int>{18, 3, 3, 0, 0, 2, 1}
                                << QStringList{"fld_CarrybackCapLoss_1=fld_CarrybackCapLoss",
                                               "fld_CarrybackLPP_1=fld_CarrybackLPP",
                                               "fld_CarrybackResFarmLoss_1=fld_CarrybackResFarmLoss"}
                                << QStringList{"fld_AvailCapLoss",     "fld_CarrybackCapLoss",
                                               "fld_CarrybackLPP",     "fld_CarrybackResFarmLoss",
                                               "fld_LeftoverCapLoss",  "fld_LeftoverLPP",
                                               "fld_LeftoverResFarmLoss"};
    }
    void bindings()
    {
        QFETCH(int, page);
        QFETCH(QVector<int>, expected);
        QFETCH(QStringList, displays);
        QFETCH(QStringList, readOnly);
        // Nothing has been typed or recalculated yet, so this is the state in which the pages
        // open, with the overwrite box clear and the investment pair locked.
        Pages pages;
        QCOMPARE(counts(*pages.pages[page]), expected);
        QCOMPARE(displayBoxes(*pages.pages[page]), displays);
        QCOMPARE(readOnlyAmounts(*pages.pages[page]), readOnly);
    }

    void identification()
    {
        Pages pages;
        pages.form.fld_TrustName.m_value = QStringLiteral("Maple Family Trust");
        pages.t3.fld_trust_num.m_value = QStringLiteral("T12345678");
        // The edit itself is of no interest here. It starts the recalculation that copies the
        // trust number from the return, without which fld_TN would still be empty.
        typeThenCheckShown(pages, kPage1, {"fld_inc_OtherDed=10"}, {"fld_inc_OtherDed=10.00"});

        auto *name = pages.widget<StringLineEdit>(kPage1, "fld_TrustName");
        QCOMPARE(name->text(), QStringLiteral("Maple Family Trust"));
        QVERIFY(!name->isEnabled());
        auto *account = pages.widget<StringLineEdit>(kPage1, "fld_TN");
        QCOMPARE(account->text(), QStringLiteral("T12345678"));
        QVERIFY(account->isReadOnly());
        // Nine characters is exactly the length of a number such as T12345678.
        QCOMPARE(account->maxLength(), 9);
        // The name is never written back.
        name->setText(QStringLiteral("Other"));
        // setText works even on a disabled box, so the widget and the form now differ. Writing the
        // page back must leave the form's name alone.
        pages.pages[kPage1]->PutDataToDoc();
        QCOMPARE(pages.form.fld_TrustName.m_value.m_str, QStringLiteral("Maple Family Trust"));
    }

    // The investment pair follows the return until its overwrite box is ticked; then it keeps
    // what is typed, until the box is cleared again.
    void overwriteInvestment()
    {
        Pages pages;
        pages.t3.fld_other_inv.m_value = -200;
        auto *box = pages.widget<StyledCheckBox>(kPage1, "fld_ws_overwrite_Invst");
        // Strong focus means focus by Tab or click but not by the mouse wheel, so scrolling the
        // page does not land on the box.
        QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(box->styleSheet(), QStringLiteral("QCheckBox:checked{color:blue}"));

        box->click();
        QCOMPARE(pages.form.fld_ws_overwrite_Invst.m_value, 1);
        // One click must cause exactly one recalculation. By then the flag is already in the form,
        // so the fill leaves the pair alone.
        QCOMPARE(pages.recalcs, 1);
        QVERIFY(!pages.widget(kPage1, "fld_inc_Ivst")->isReadOnly());
        typeThenCheckShown(pages, kPage1, {"fld_inc_Ivst=1500", "fld_loss_Ivst=0"},
                           {"fld_inc_Ivst=1500.00", "fld_inc_Subtotal1=1500.00"});

        // Clearing the box runs the fill again, which drops the typed 1500. The return's -200
        // comes back as a loss of 200 with no income.
        box->click();
        QCOMPARE(pages.form.fld_ws_overwrite_Invst.m_value, 0);
        QVERIFY(pages.widget(kPage1, "fld_loss_Ivst")->isReadOnly());
        QCOMPARE(pages.widget(kPage1, "fld_inc_Ivst")->text(), QStringLiteral("0.00"));
        QCOMPARE(pages.widget(kPage1, "fld_loss_Ivst")->text(), QStringLiteral("200.00"));
    }

    void sectionOneMirrors()
    {
        Pages pages;
        pages.t3.fld_taxable_capgain.m_value = 900;
        pages.t3.fld_net_busi.m_value = -5000;
        // Income is 900 - 100 = 800 and the loss 5000 - 800 = 4200. Carried back are 1000 + 500 =
        // 1500, which leaves 2700, and the boxes ending in _1 must show the same amounts as their
        // originals.
        typeThenCheckShown(pages, kPage1, {"fld_inc_OtherDed=100", "fld_66270=1000", "fld_66250=500"},
                           {"fld_inc_Subtotal2=800.00", "fld_inc_Subtotal2_1=800.00", "fld_loss_Subtotal3=4200.00",
                            "fld_LossForYear=4200.00", "fld_LossPriorYear=1500.00", "fld_LossPriorYear_1=1500.00",
                            "fld_NonCapLossEnd=2700.00"});
        // This continues from the amounts above. The farming loss of 3000 - 1000 = 2000 lowers the
        // loss for the year from 4200 to 2200, and 2000 - 400 = 1600 of it is left over.
        typeThenCheckShown(pages, kPage1, {"fld_LossFarmFish=3000", "fld_IncomeFarmFish=1000", "fld_66320=400"},
                           {"fld_SubTotalFarmFish=2000.00", "fld_LossFarm=2000.00", "fld_AvailFarmFish=2000.00",
                            "fld_CarrybackFarmFish_1=400.00", "fld_LeftoverFarmFish=1600.00",
                            "fld_LossForYear=2200.00"});
    }

    // Each row applies 300 + 200 + 100 = 600. Out of 1000 that leaves 400; out of 500 the balance
    // stops at 0 while the total still shows the full 600.
    void carrybackTables_data()
    {
        QTest::addColumn<QString>("available");
        QTest::addColumn<QString>("balance");
        QTest::newRow("balance left") << "1000" << "400.00";
        QTest::newRow("more applied than available") << "500" << "0.00";
    }
    void carrybackTables()
    {
        QFETCH(QString, available);
        QFETCH(QString, balance);
        Pages pages;
        typeThenCheckShown(pages, kPage2,
                           {"fld_AvailLPPLoss=" + available, "fld_66440=300", "fld_66430=200", "fld_66420=100"},
                           {"fld_CarrybackLPP=600.00", "fld_CarrybackLPP_1=600.00", "fld_LeftoverLPP=" + balance});
    }

    void questionsAndCertification()
    {
        Pages pages;
        QWidget *page = pages.pages[kPage2];
        // An unanswered question must show no button at all, rather than preselect one.
        QVERIFY(checkedButtons(*page).isEmpty());
        pages.form.fld_66800.m_value = 1;
        pages.refresh();
        QCOMPARE(checkedButtons(*page), QStringList{"fld_66800_1"});
        // Showing a stored answer checks a button from code. That must not be taken for an edit,
        // or every refresh would start a recalculation.
        QCOMPARE(pages.recalcs, 0);
        page->findChild<QRadioButton *>("fld_66810_0")->click();
        QCOMPARE(pages.form.fld_66810.m_value, 0);
        QCOMPARE(pages.recalcs, 1);
        // The button's id is the value stored in the form, so it has to match the number at the
        // end of the widget's name. Buttons added to a QButtonGroup without an id get negative
        // ones, which would be stored as wrong answers.
        QCOMPARE(page->findChild<QButtonGroup *>("fld_66810")->id(page->findChild<QRadioButton *>("fld_66810_1")), 1);

        auto *phone = pages.widget<StringLineEdit>(kPage2, "fld_phone");
        // The text has 25 characters and the box keeps 20. Key events are used so that the limit
        // is met the way a user's typing meets it.
        QTest::keyClicks(phone, "(613) 555-0100 ext. 12345");
        QCOMPARE(phone->text().size(), 20);
        // Unlimited in the layout, the name takes what the form keeps of it.
        QCOMPARE(pages.widget<StringLineEdit>(kPage2, "fld_PrintName")->maxLength(), 100);

        auto *date = pages.widget<StyledDateEdit>(kPage2, "fld_66550");
        QVERIFY(date->calendarPopup());
        QCOMPARE(date->displayFormat(), QStringLiteral("yyyy/MM/dd"));
        QCOMPARE(date->focusPolicy(), Qt::StrongFocus);
        // Setting the date on the widget must reach the form at once, without a separate call to
        // write the page back.
        date->setDate(QDate(2026, 3, 31));
        QCOMPARE(pages.form.fld_66550.m_value, QDate(2026, 3, 31));
    }
};

// The pages are widgets, so the program needs the QApplication that this macro creates when Qt
// Widgets is linked.
QTEST_MAIN(TestT3APages)
#include "tst_t3apages.moc"
