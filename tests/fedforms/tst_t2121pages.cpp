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
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// A statement with its pages, recalculated after every edit as the return window does: the
// statement's own calculation, then every page shown again. `recalculations` counts them.
struct Statement : BoundPages<TaxData_T2121New> {
    int recalculations = 0;

    Statement()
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
constexpr int kCcaPage1 = 3;
constexpr int kCcaPage2 = 4;
constexpr int kVehicle1 = 5;

// How many bindings of each kind the page holds: amount inputs, amount displays, check boxes,
// radio groups, combo boxes, dates, texts. Bindings of any other kind are part of the check.
QVector<int> bindingsByKind(BaseTaxPage const &page)
{
    if (!page.m_dateViewToField.empty() || !page.m_dateTimeEditToField.empty() || !page.m_stringViewToField.empty()
        || !page.m_multiLineEditToField.empty())
        return {};
    return {int(page.m_floatEditToField.size()), int(page.m_floatViewToField.size()),
            int(page.m_checkBoxToField.size()),  int(page.m_radioGroupToField.size()),
            int(page.m_comboBoxToField.size()),  int(page.m_dateEditToField.size()),
            int(page.m_stringEditToField.size())};
}

} // namespace

class TestT2121Pages : public QObject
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
        TaxData_T2121New statement;
        QWidget parent;
        QList<BaseTaxPage *> pages{nullptr};
        QCOMPARE(statement.getUIPages(pages, &parent), 1);
        QCOMPARE(pages.size(), 9);
        pages.removeFirst();
        QStringList titles;
        for (BaseTaxPage *page : pages) {
            titles << page->getTitle();
            QCOMPARE(page->getFormData(), &statement);
        }
        QCOMPARE(titles, (QStringList{"Page 1", "Page 2", "Page 3", "Page 4", "Page 5", "Vehicle 1", "Vehicle 2",
                                      "Vehicle 3"}));
        QCOMPARE(pages[kPage1]->objectName(), QStringLiteral("TaxForm_T2121New_tab1"));
        QCOMPARE(pages[kCcaPage1]->objectName(), QStringLiteral("TaxForm_T2121New_CCAPage1"));
        QCOMPARE(pages[kCcaPage2]->objectName(), QStringLiteral("TaxForm_T2121New_CCAPage2"));
        qDeleteAll(pages);
    }

    void pageBindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QVector<int>>("counts");
        QTest::newRow("page 1") << kPage1 << QVector<int>{15, 1, 3, 1, 1, 2, 19};
        QTest::newRow("page 2") << kPage2 << QVector<int>{33, 8, 0, 0, 0, 0, 6};
        QTest::newRow("page 3") << kPage3 << QVector<int>{28, 0, 3, 0, 4, 0, 16};
        QTest::newRow("CCA page 1") << kCcaPage1 << QVector<int>{360, 1, 36, 0, 0, 0, 4};
        QTest::newRow("CCA page 2") << kCcaPage2 << QVector<int>{50, 3, 0, 0, 0, 0, 12};
    }
    void pageBindings()
    {
        QFETCH(int, page);
        QFETCH(QVector<int>, counts);
        Statement s;
        QCOMPARE(bindingsByKind(*s.pages[page]), counts);
        for (QString const &box : displayBoxes(*s.pages[page]))
            QVERIFY2(!box.contains("(enabled)"), qPrintable(box));
        // A second showing binds nothing again: one edit, one recalculation.
        s.pages[page]->syncData();
        QCOMPARE(bindingsByKind(*s.pages[page]), counts);
    }

    void page1Choices()
    {
        Statement s;
        auto *accrual = s.widget<QRadioButton>(kPage1, "fld_accountmethod_0");
        auto *cash = s.widget<QRadioButton>(kPage1, "fld_accountmethod_1");
        QVERIFY(!accrual->isChecked() && !cash->isChecked());
        auto *province = s.widget<CT2ComboBox>(kPage1, "fld_iProv");
        QCOMPARE(province->count(), 14);
        QCOMPARE(province->currentText(), QStringLiteral("Choose A Province"));
        QCOMPARE(province->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(s.widget(kPage1, "fld_percentowner")->text(), QStringLiteral("100.0000"));
        QCOMPARE(s.widget(kPage1, "fld_websites")->text(), QStringLiteral("0"));

        cash->click();
        QCOMPARE(s.form.fld_accountmethod.m_value, 1);
        accrual->click();
        QCOMPARE(s.form.fld_accountmethod.m_value, 0);
        QCOMPARE(s.recalculations, 2);
        s.form.fld_accountmethod.m_value = 5;
        s.refresh();
        QVERIFY(!accrual->isChecked() && !cash->isChecked());

        province->setCurrentIndex(province->findText("Ontario"));
        QCOMPARE(s.form.fld_iProv.m_value, 9);

        // The ownership box, which has no line of its own, stays disabled.
        auto *overwrite = s.widget<StyledCheckBox>(kPage1, "overwritePercentIfShared");
        QVERIFY(overwrite && !overwrite->isEnabled());
        QVERIFY(s.widget<QLabel>(kPage1, "URL_INDUSTRY_CODE"));
    }

    void page1Amounts()
    {
        Statement s;
        typeThenCheckShown(s, kPage1, {"fld_websites=2.9", "fld_percentowner=12.345678"},
                           {"fld_websites=2", "fld_percentowner=12.3457"});
        QCOMPARE(s.form.fld_websites.m_value, 2.0);
        QCOMPARE(s.form.fld_percentowner.m_value, 12.345678);

        // Gross income is the calculation's alone.
        typeThenCheckShown(s, kPage1, {"fld_inc_1=1000", "fld_SharePsnInc=250"}, {"fld_inc_a=1250.00"});
        s.widget(kPage1, "fld_inc_a")->setText("5");
        s.pages[kPage1]->PutDataToDoc();
        QCOMPARE(s.form.fld_inc_a.m_value, 1250.0);
    }

    void page1KeepsANullPeriod()
    {
        Statement s;
        s.form.fld_beginperiod.m_value = QDate();
        s.refresh();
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
        const QString source = copy.chopped(2);
        CFloatField *field = nullptr;
        for (auto const &bound : s.pages[kPage2]->m_floatViewToField) {
            if (bound.first->objectName() == copy)
                field = bound.second;
        }
        QVERIFY(field);
        QCOMPARE(QString::fromStdString(field->m_name), source);
        field->m_value = 321.5;
        s.refresh();
        QCOMPARE(s.widget(kPage2, copy)->text(), QStringLiteral("321.50"));
        QCOMPARE(s.widget(kPage2, source)->text(), QStringLiteral("321.50"));
        s.widget(kPage2, copy)->setText("999");
        s.pages[kPage2]->PutDataToDoc();
        QCOMPARE(field->m_value, 321.5);
    }

    void page2NetIncomeFollowsEachEdit()
    {
        Statement s;
        s.form.fld_inc_1.m_value = 5000;
        typeThenCheckShown(s, kPage2, {"fld_exp_1=1000", "fld_exp_14_a=300", "fld_exp_14_e=100"},
                           {"fld_exp_14_d=300.00", "fld_exp_14=200.00", "fld_exp_14_1=200.00", "fld_exp_16=1200.00",
                            "fld_b=1200.00", "fld_9369=3800.00", "fld_9946=3800.00"});
        QVERIFY(s.widget(kPage2, "fld_9946")->isReadOnly());
        QVERIFY(!s.widget(kPage2, "fld_exp_1")->isReadOnly());
    }

    void page3Lines()
    {
        Statement s;
        for (char const *line : {"fld_usehome_8", "fld_usehome_10", "fld_usehome_14", "fld_usehome_16"})
            QVERIFY2(s.widget(kPage3, line)->isReadOnly(), line);
        s.form.fld_usehome_personal_rate.m_value = 12.5;
        s.refresh();
        QCOMPARE(s.widget(kPage3, "fld_usehome_personal_rate")->text(), QStringLiteral("12.5000"));
        // The claim opens while its box is ticked.
        QVERIFY(s.widget(kPage3, "fld_usehome_17")->isReadOnly());
        s.widget<StyledCheckBox>(kPage3, "fld_ws_overwrite_homeuse")->click();
        QVERIFY(!s.widget(kPage3, "fld_usehome_17")->isReadOnly());

        // A partner's province is listed, and survives the page written back.
        auto *partner = s.widget<CT2ComboBox>(kPage3, "fld_coowner_iprov_1");
        QCOMPARE(partner->count(), 14);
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
        for (auto const &bound : page.m_checkBoxToField) {
            QCOMPARE(bound.first->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(bound.first->text(), QStringLiteral("o"));
        }
        s.form.m_areaA.row(1).fld_a_Rate.m_value = 30;
        s.form.m_areaA.row(2).fld_a_1.m_value = 10.1;
        s.form.m_areaA.row(3).fld_a_UCC1.m_value = 1234.5;
        s.refresh();
        QCOMPARE(s.widget(kCcaPage1, "fld_a_Rate_1")->text(), QStringLiteral("30.0000"));
        QCOMPARE(s.widget(kCcaPage1, "fld_a_1_2")->text(), QStringLiteral("10.10"));
        QCOMPARE(s.widget(kCcaPage1, "fld_a_UCC1_3")->text(), QStringLiteral("1234.50"));

        QSignalSpy calc(&page, &BaseTaxPage::signalCalc);
        s.widget<StyledCheckBox>(kCcaPage1, "fld_ws_rate_overwrite_1")->click();
        QCOMPARE(calc.count(), 1);
        QCOMPARE(s.form.m_areaA.row(1).fld_ws_rate_overwrite.m_value, 1);

        typeThenCheckShown(s, kCcaPage1, {"fld_b_3_1=1000", "fld_b_4_1=250"}, {"fld_b_5_1=750.00", "fld_9925=750.00"});
    }

    void ccaPage2()
    {
        Statement s;
        BaseTaxPage &page = *s.pages[kCcaPage2];
        QCOMPARE(displayBoxes(page), (QStringList{"fld_9926=fld_9926", "fld_9927=fld_9927", "fld_9928=fld_9928"}));
        typeThenCheckShown(s, kCcaPage2, {"fld_d_3_1=100", "fld_d_4_1=300", "fld_d_3_2=50", "fld_c_3_4=-40"},
                           {"fld_d_5_1=-200.00", "fld_9926=-150.00", "fld_c_3_4=0.00", "fld_9927=0.00"});
        // The totals are the calculation's: never written back.
        s.form.m_areaD.total.m_value = 456;
        page.PutDataToDoc();
        QCOMPARE(s.form.m_areaD.total.m_value, 456.0);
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
        const int index = kVehicle1 + vehicle - 1;
        BaseTaxPage &page = *s.pages[index];
        QCOMPARE(page.getTitle(), QStringLiteral("Vehicle %1").arg(vehicle));
        for (auto const &bound : page.m_floatEditToField)
            QCOMPARE(QString::fromStdString(bound.second->m_name), bound.first->objectName());
        QVERIFY(labelTexts(page).join(' ').contains("9281"));
        typeInto(s.widget(index, QStringLiteral("fld_chartA_13_%1").arg(vehicle)), "75");
        QCOMPARE(s.form.m_vehicles.vehicle(vehicle).fld_chartA_13.m_value, 75.0);
        QCOMPARE(s.form.fld_exp_9.m_value, 75.0);
    }
};

QTEST_MAIN(TestT2121Pages)
#include "tst_t2121pages.moc"
