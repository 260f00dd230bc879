// The pages of the farming statement T2042, with the vehicle pages it shares.
#include "t2042/TaxData_T2042New.h"

#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/PageChecks.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// QSignalSpy stores the arguments of signalCalc as variants, so both pointer types must be known
// to the meta-type system. The declarations here go with the registrations in initTestCase.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// A farming statement with its pages, recalculated after every edit as the return window does.
struct Farm : BoundPages<TaxData_T2042New> {
    int recalculations = 0;

    // An edit makes its page emit signalCalc; the handler calculates first and refreshes second,
    // or the pages would show the previous results. The handler keeps the address of this Farm, so
    // a Farm must not be copied or moved. Changes made directly in the form emit nothing, so tests
    // that make them call refresh, and Calculate01 where needed, themselves.
    Farm()
    {
        for (BaseTaxPage *page : pages) {
            QObject::connect(page, &BaseTaxPage::signalCalc, page, [this](CTaxData_Form *, CField *) {
                ++recalculations;
                form.Calculate01();
                refresh();
            });
        }
    }
};

constexpr int kPage1 = 0;
constexpr int kPage2 = 1;
constexpr int kPage3 = 2;
constexpr int kPage4 = 3;
constexpr int kPage5 = 4;
// The pages are counted from 0. The five pages of the statement come first, then vehicle 1 at 5
// and vehicle 2 at 6.
constexpr int kVehicle2 = 6;

// Bindings by kind: amounts, displays, check boxes, radio groups, combo boxes, dates, texts.
QVector<int> bindingsByKind(BaseTaxPage const &page)
{
    // A page that uses one of these four other kinds gives an empty list. That can't equal seven
    // expected counts, so such a binding fails the test instead of going unnoticed.
    if (!page.m_dateViewToField.empty() || !page.m_dateTimeEditToField.empty() || !page.m_stringViewToField.empty()
        || !page.m_multiLineEditToField.empty())
        return {};
    return {int(page.m_floatEditToField.size()), int(page.m_floatViewToField.size()),
            int(page.m_checkBoxToField.size()),  int(page.m_radioGroupToField.size()),
            int(page.m_comboBoxToField.size()),  int(page.m_dateEditToField.size()),
            int(page.m_stringEditToField.size())};
}

} // namespace

class TestT2042Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void pagesWithTheirTitles()
    {
        TaxData_T2042New farm;
        QWidget parent;
        // The list starts with two pages that belong to something else. getUIPages must add its
        // eight behind them, making ten, and the loops below therefore start at 2.
        QList<BaseTaxPage *> pages{new BaseTaxPage(1, nullptr, &parent), new BaseTaxPage(2, nullptr, &parent)};
        QCOMPARE(farm.getUIPages(pages, &parent), 1);
        QCOMPARE(pages.size(), 10);
        QStringList titles;
        for (int i = 2; i < pages.size(); ++i) {
            titles << pages[i]->getTitle();
            QCOMPARE(pages[i]->getFormData(), static_cast<CTaxData_Form *>(&farm));
        }
        QCOMPARE(titles, (QStringList{"Page 1", "Page 2", "Page 3", "Page 4", "Page 5", "Vehicle 1", "Vehicle 2",
                                      "Vehicle 3"}));
        QStringList names;
        for (int i = 2; i < 7; ++i)
            names << pages[i]->windowTitle();
        QCOMPARE(names, (QStringList{"TaxForm_T2042New_tab1", "TaxForm_T2042New_tab2", "TaxForm_T2042New_tab3",
                                     "TaxForm_T2042New_CCA01", "TaxForm_T2042New_CCA02"}));
        // The pages are deleted while their parent still lives. A deleted Qt child leaves its
        // parent's list, so the parent won't delete it a second time.
        qDeleteAll(pages);
    }

    void pageBindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QVector<int>>("counts");
        // The numbers follow the order of bindingsByKind. Page 1 has 41 amounts, no displays, 2
        // check boxes, 1 radio group, 1 combo box, 2 dates and 18 texts.
        QTest::newRow("page 1") << kPage1 << QVector<int>{41, 0, 2, 1, 1, 2, 18};
        QTest::newRow("page 2") << kPage2 << QVector<int>{46, 2, 1, 0, 0, 0, 2};
        QTest::newRow("page 3") << kPage3 << QVector<int>{34, 0, 3, 0, 4, 0, 21};
        QTest::newRow("page 4") << kPage4 << QVector<int>{361, 0, 36, 0, 0, 0, 12};
        QTest::newRow("page 5") << kPage5 << QVector<int>{82, 0, 0, 1, 0, 0, 32};
    }
    void pageBindings()
    {
        QFETCH(int, page);
        QFETCH(QVector<int>, counts);
        Farm farm;
        QCOMPARE(bindingsByKind(*farm.pages[page]), counts);
        // A second synchronisation binds nothing again: one edit, one recalculation.
        farm.pages[page]->syncData();
        QCOMPARE(bindingsByKind(*farm.pages[page]), counts);
    }

    void page1Entries()
    {
        Farm farm;
        auto *province = farm.widget<CT2ComboBox>(kPage1, "fld_iProv");
        QCOMPARE(province->count(), 14);
        QVERIFY(!farm.widget<QRadioButton>(kPage1, "fld_accountmethod_0")->isChecked());
        QVERIFY(!farm.widget<QRadioButton>(kPage1, "fld_accountmethod_1")->isChecked());
        // Writing the untouched page back must not turn unset values into answers: the method
        // stays -1 with no button checked, and the empty date stays null.
        farm.pages[kPage1]->PutDataToDoc();
        QCOMPARE(farm.form.fld_accountmethod.m_value, -1);
        QVERIFY(farm.form.fld_beginperiod.m_value.isNull());
        farm.widget<QRadioButton>(kPage1, "fld_accountmethod_1")->click();
        QCOMPARE(farm.form.fld_accountmethod.m_value, 1);

        // Amounts are accepted with a thousands comma and shown with two decimals, percentages
        // with four. The count of websites drops its fraction, so 3.7 becomes 3.
        typeThenCheckShown(farm, kPage1, {"fld_inc_1=1,234.5", "fld_websites=3.7", "fld_percentowner=12.5"},
                           {"fld_inc_1=1234.50", "fld_websites=3", "fld_percentowner=12.5000", "fld_inc_34=1234.50"});
        QCOMPARE(farm.form.fld_inc_1.m_value, 1234.5);
        QCOMPARE(farm.form.fld_websites.m_value, 3.0);
        QVERIFY(farm.widget(kPage1, "fld_inc_34")->isReadOnly());
        QVERIFY(farm.widget<QLabel>(kPage1, "URL_INDUSTRY_CODE")->text().contains("href"));

        // An industry code shorter than six digits, which the mask holds back, is stored when the
        // edit is left.
        auto *code = farm.widget<StringLineEdit>(kPage1, "fld_industrycode");
        code->setText("1112");
        QFocusEvent out(QEvent::FocusOut);
        // sendEvent delivers the event before it returns, so the stored code can be read at once
        // and the test needs no window with real focus.
        QApplication::sendEvent(code, &out);
        QCOMPARE(farm.form.fld_industrycode.m_value.m_str, QStringLiteral("1112"));
    }

    void page2FollowsEachEdit()
    {
        Farm farm;
        typeThenCheckShown(farm, kPage2, {"fld_expense_28=150", "fld_expense_29=50"},
                           {"fld_9790=200.00", "fld_b4_9936=200.00", "fld_expense_total=200.00",
                            "fld_expense_total_1=200.00", "fld_9659=0.00", "fld_9899=-200.00"});
        QVERIFY(farm.widget(kPage2, "fld_9369_yourshare")->isReadOnly());
        // The label shows 9795, the number the building repairs are filed under, and not the 8871
        // that fld_9795 carries as its line code.
        QCOMPARE(farm.widget<QLabel>(kPage2, "label11")->text(), QStringLiteral("9795"));

        // With the 200 of expenses still there, 4C is 1200 - 200 = 1000. Ticking the box opens the
        // share for typing, and the 1500 typed is cut back to that 1000.
        farm.form.fld_inc_1.m_value = 1200; // 4C 1000
        farm.widget<QCheckBox>(kPage2, "fld_ws_9369_yourshare")->setChecked(true);
        QVERIFY(!farm.widget(kPage2, "fld_9369_yourshare")->isReadOnly());
        typeThenCheckShown(farm, kPage2, {"fld_9369_yourshare=1500"}, {"fld_c=1000.00", "fld_9369_yourshare=1000.00"});
    }

    void page3HomeUseAndPartners()
    {
        Farm farm;
        farm.form.fld_inc_1.m_value = 10000; // 4C 10,000
        farm.form.fld_percentowner.m_value = 60;
        farm.form.fld_usehome_1.m_value = 3000;
        farm.form.fld_coowner_iprov_1.m_value = 9;
        farm.form.fld_usehome_usepersonalrate.m_value = 1;
        farm.refresh();
        // The personal part is computed from the rate while "Use percentage" is ticked.
        QVERIFY(farm.widget(kPage3, "fld_usehome_9")->isReadOnly());
        farm.form.fld_usehome_usepersonalrate.m_value = 0;
        farm.refresh();
        QVERIFY(!farm.widget(kPage3, "fld_usehome_9")->isReadOnly());
        farm.pages[kPage3]->PutDataToDoc();
        QCOMPARE(farm.form.fld_coowner_iprov_1.m_value, 9);
        // Line 1 3000, line 2 (5C, 60 % of 4C) 6000; shared at 60 %: 1800.
        typeThenCheckShown(farm, kPage3, {"fld_usehome_personal_rate=12.5"},
                           {"fld_usehome_personal_rate=12.5000", "fld_usehome_14=3000.00", "fld_usehome_15=6000.00",
                            "fld_usehome_17=1800.00"});
        QCOMPARE(farm.form.fld_9945.m_value, 1800.0);
        QCOMPARE(farm.form.fld_9946.m_value, 4200.0);
        // 99.995 counts as a whole farm, just as in IsShared, so the claim is the full 3000 and
        // not 2999.85. The edit on page 1 changes a result of page 3.
        typeThenCheckShown(farm, kPage1, {"fld_percentowner=99.995"}, {});
        QCOMPARE(farm.form.fld_usehome_17.m_value, 3000.0);
    }

    void page4ClaimsAndPartXVII()
    {
        Farm farm;
        CcaClassRow &row = farm.form.m_areaA.row(1);
        row.fld_a_1.m_value = 8;
        row.fld_a_UCC1.m_value = 7500; // claim 1500
        farm.form.Calculate01();
        farm.refresh();
        // The rows claim 20 % of 7500, which is 1500. A home part of 200 leaves 1300; the 2000
        // typed next is cut to 1500 and leaves 0.
        typeThenCheckShown(farm, kPage4, {"fld_cca_usehome=200"}, {"fld_a_Claim_1=1500.00", "fld_a_cca=1300.00"});
        typeThenCheckShown(farm, kPage4, {"fld_cca_usehome=2000"}, {"fld_cca_usehome=1500.00", "fld_a_cca=0.00"});
        typeThenCheckShown(farm, kPage4, {"fld_cost_1=1000", "fld_rate_1=150"},
                           {"fld_rate_1=100.0000", "fld_allowance_1=1000.00", "fld_allowance_5=1000.00",
                            "fld_a_Rate_1=20.0000"});
        QCOMPARE(farm.widget<QLabel>(kPage4, "label164")->text(), QStringLiteral("ii"));
        QCOMPARE(farm.widget<StringLineEdit>(kPage4, "fld_year_1")->maxLength(), 4);
        QCOMPARE(farm.widget<StringLineEdit>(kPage4, "fld_month_disposition_1")->maxLength(), 3);
        QVERIFY(farm.widget(kPage4, "fld_allowance_5")->isReadOnly());
        farm.form.m_areaA.row(2).fld_a_1.m_value = 10.1;
        farm.refresh();
        QCOMPARE(farm.widget(kPage4, "fld_a_1_2")->text(), QStringLiteral("10.10"));
    }

    void page5AreasAndEpops()
    {
        Farm farm;
        typeThenCheckShown(farm, kPage5, {"fld_b_3_2=300", "fld_b_4_2=120"}, {"fld_b_5_2=180.00", "fld_9927=180.00"});
        QVERIFY(farm.widget(kPage5, "fld_9927")->isReadOnly());
        auto *yes = farm.widget<QRadioButton>(kPage5, "fld_elect_105_0");
        auto *no = farm.widget<QRadioButton>(kPage5, "fld_elect_105_1");
        QVERIFY(!yes->isChecked() && !no->isChecked());
        // The number at the end of a button's name is the value stored, so yes is 0 and no is 1.
        // Code that reads the election must not take 0 for no; unset is -1.
        yes->click();
        QCOMPARE(farm.form.fld_elect_105.m_value, 0);
        no->click();
        QCOMPARE(farm.form.fld_elect_105.m_value, 1);
        typeThenCheckShown(farm, kPage5, {"fld_epop_pcnt_1=30", "fld_epop_pcnt_2=20"}, {"fld_epop_pcnt_total=50.0000"});
        QVERIFY(farm.widget(kPage5, "fld_epop_pcnt_total")->isReadOnly());
        QCOMPARE(farm.widget<StringLineEdit>(kPage5, "fld_epop_id_1")->maxLength(), 20);
    }

    void vehiclePagesOfAFarm()
    {
        Farm farm;
        BaseTaxPage &page = *farm.pages[kVehicle2];
        QCOMPARE(bindingsByKind(page), (QVector<int>{33, 0, 0, 0, 0, 0, 2}));
        // The vehicle pages carry the same fields, told apart by the number at the end of each
        // name. A wrong ending here would mean that an entry lands in another vehicle.
        for (auto const &bound : page.m_floatEditToField)
            QVERIFY(bound.first->objectName().endsWith("_2"));
        // The spy starts before the typing and must see exactly one signal. Farm's handler
        // refreshes the pages during that edit, so a refresh that emitted signalCalc itself would
        // raise the count.
        QSignalSpy calc(&page, &BaseTaxPage::signalCalc);
        typeInto(farm.widget(kVehicle2, "fld_chartA_1_2"), "1500");
        QCOMPARE(farm.form.m_vehicles.vehicle(2).fld_chartA_1.m_value, 1500.0);
        QCOMPARE(calc.count(), 1);
        const QString texts = labelTexts(page).join('\n');
        QVERIFY(texts.contains("Enter this amount on line 9819"));
        QVERIFY(!texts.contains("9281"));
    }
};

QTEST_MAIN(TestT2042Pages)
#include "tst_t2042pages.moc"
