/*
 * Drives the two pages of form T2043 through their widgets and checks them against the form data
 * behind them. Typing or clicking writes to the form, triggers Calculate01 and shows the new
 * results on both pages, so a test can edit one page and read the other. Fields set directly in
 * the form reach the widgets only through refresh. The tests also pin which amounts are read-only,
 * how many widgets are bound, and details of the display such as decimals, labels and tooltips.
 */
#include "t2043/TaxData_T2043.h"
#include "t2043/TaxForm_T2043_Pages.h"

#include "BaseTaxPage.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/PageChecks.h"

#include <QHBoxLayout>
#include <QTest>

namespace {

// Form T2043's pages, recalculated after each edit as the return window does.
struct Pages : RecalculatingPages<TaxData_T2043> {
    // Hands the base the calculation to run after an edit; the base's recalcs counter lets a test
    // tell an edit from a mere load.
    Pages()
        : RecalculatingPages([](TaxData_T2043 &form) { form.Calculate01(); })
    {
    }
};

// Indexes into pages.pages, counted from 0, one below the page numbers.
constexpr int kPage1 = 0;
constexpr int kPage2 = 1;

} // namespace

class TestT2043Pages : public QObject
{
    Q_OBJECT

private slots:
    void pageSet() { checkNumberedPages<TaxData_T2043>(2, QStringLiteral("TaxForm_T2043_tab%1")); }

    void bindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QVector<int>>("counts");
        QTest::addColumn<QStringList>("readOnly");
        // amounts, display amounts, texts, check boxes, radio groups
        QTest::newRow("page 1") << kPage1 << QVector<int>{25, 0, 0, 1, 0}
                                << QStringList{"fld_67061",       "fld_67063Credit", "fld_67064Credit",
                                               "fld_67065Credit", "fld_67066Credit", "fld_67067",
                                               "fld_67068",       "fld_67069",       "fld_67070",
                                               "fld_67071",       "fld_67072",       "fld_67073",
                                               "fld_67074",       "fld_67075",       "fld_67076",
                                               "fld_TotalFarmCredit", "fld_part4_4A", "fld_part4_4B",
                                               "fld_part4_4C",    "fld_part4_4D",    "fld_part4_4E"};
        QStringList computed{"fld_ChartA_line5", "fld_ChartA_line6", "fld_part5_5A", "fld_part5_5B",
                             "fld_part5_5C", "fld_part5_5D"};
        // Rows 3 and 6 to 9 are the shares and the expenses that Calculate01 works out for a
        // province. With four provinces they add 20 names to the six above; the remaining rows
        // stay open for typing.
        for (char const *province : {"ON", "MB", "SK", "AB"}) {
            for (int row : {3, 6, 7, 8, 9})
                computed << QStringLiteral("fld_chartB_%1_%2").arg(province).arg(row);
        }
        // The loop appends province by province, so the list must be sorted to match the order in
        // which the page's names are compared.
        computed.sort();
        QTest::newRow("page 2") << kPage2 << QVector<int>{50, 1, 0, 0, 0} << computed;
    }
    // Every line Calculate01 sets is read-only; on a new form (box clear) so are 4A to 4D, which
    // it clears.
    void bindings()
    {
        QFETCH(int, page);
        QFETCH(QVector<int>, counts);
        QFETCH(QStringList, readOnly);
        Pages pages;
        QCOMPARE(bindingCounts(*pages.pages[page]), counts);
        QCOMPARE(readOnlyAmounts(*pages.pages[page]), readOnly);
    }

    void boxOpensPartFour()
    {
        Pages pages;
        auto *box = pages.widget<StyledCheckBox>(kPage1, "fld_b67062");
        QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
        // "Yes" keeps the plain look: only a box with no text or a long one gets the border.
        QCOMPARE(box->styleSheet(), QStringLiteral("QCheckBox:checked{color:blue}"));

        // Loading a ticked box writes nothing and asks for no recalculation.
        pages.form.fld_b67062.m_value = 1;
        // Set directly in the form, so that a write from the widgets during the load would show as
        // a changed amount.
        pages.form.fld_67063.m_value = 1234;
        pages.refresh();
        QVERIFY(box->isChecked());
        QCOMPARE(pages.recalcs, 0);
        QCOMPARE(pages.form.fld_67063.m_value, 1234.0);
        QVERIFY(!pages.widget(kPage1, "fld_part4_4A")->isReadOnly());

        // The box was loaded ticked, so this click clears it: the form gets 0, one recalculation
        // runs and the part 4 amounts are locked again. The second click reverses that.
        box->click();
        QCOMPARE(pages.form.fld_b67062.m_value, 0);
        QCOMPARE(pages.recalcs, 1);
        QVERIFY(pages.widget(kPage1, "fld_part4_4D")->isReadOnly());
        box->click();
        QCOMPARE(pages.form.fld_b67062.m_value, 1);
        QCOMPARE(pages.recalcs, 2);
        typeThenCheckShown(pages, kPage1, {"fld_part4_4A=100", "fld_part4_4D=25.5"},
                           {"fld_part4_4A=100.00", "fld_part4_4E=125.50"});
        QCOMPARE(pages.widget(kPage2, "fld_part5_5B")->text(), QStringLiteral("125.50"));
    }

    // The rate the calculation uses is the one the page shows; its footnote mark stands right of
    // it in the same cell.
    void creditsAtThePaymentRate()
    {
        Pages pages;
        typeThenCheckShown(pages, kPage1, {"fld_67063=10000", "fld_67066=30000"},
                           {"fld_67063Credit=25.00", "fld_67066Credit=75.00", "fld_TotalFarmCredit=100.00"});
        QCOMPARE(pages.widget(kPage2, "fld_part5_5D")->text(), QStringLiteral("100.00"));

        const QStringList texts = labelTexts(*pages.pages[kPage1]);
        for (char const *province : {"ON", "MB", "SK", "AB"})
            QVERIFY(texts.contains(QStringLiteral("X %1 payment rate 0.250%").arg(province)));
        // The layout is found by its object name, and its items are read by position: the
        // underlined label comes first, the footnote mark second.
        auto *rate = pages.pages[kPage1]->findChild<QHBoxLayout *>("rateLayout1");
        QVERIFY(rate);
        QCOMPARE(rate->itemAt(0)->widget()->objectName(), QStringLiteral("underlineLabel3"));
        QCOMPARE(qobject_cast<QLabel *>(rate->itemAt(1)->widget())->text(), QStringLiteral("3"));

        QWidget *total = pages.widget(kPage1, "fld_67061");
        QCOMPARE(total->toolTip(), QStringLiteral("Calculate from chart A"));
        // Field 67061 is the only widget on this page that may carry a tooltip; the object name is
        // printed for any other that has one.
        for (QWidget *widget : pages.pages[kPage1]->findChildren<QWidget *>()) {
            if (widget != total)
                QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
        }
    }

    void chartsAndPartFive()
    {
        Pages pages;
        for (auto const &bound : pages.pages[kPage2]->m_floatEditToField) {
            // The type of the bound field decides the decimals: a percentage shows four, any other
            // amount two. A failed dynamic_cast of a pointer gives null, which marks the plain
            // amounts.
            const bool percentage = dynamic_cast<CPercentField *>(bound.second) != nullptr;
            QCOMPARE(bound.first->m_decimals, percentage ? 4 : 2);
        }
        QCOMPARE(pages.widget(kPage2, "fld_chartB_ON_3")->text(), QStringLiteral("0.0000"));

        // 100,000 - 20,000 leaves 80,000, and 375 / 1,000 is 37.5%. There is no salaries total, so
        // the share is not halved and 80,000 x 37.5% gives 30,000.
        typeThenCheckShown(pages, kPage2,
                           {"fld_ChartA_line1=100000", "fld_ChartA_line2=20000", "fld_chartB_ON_1=375",
                            "fld_chartB_ON_2=1000"},
                           {"fld_ChartA_line5=20000.00", "fld_ChartA_line6=80000.00", "fld_chartB_ON_3=37.5000",
                            "fld_chartB_ON_8=37.5000", "fld_chartB_ON_9=30000.00"});
        QCOMPARE(pages.widget(kPage1, "fld_67061")->text(), QStringLiteral("80000.00"));
        QCOMPARE(pages.widget(kPage1, "fld_67067")->text(), QStringLiteral("375.00"));

        typeThenCheckShown(pages, kPage2, {"fld_67079=10", "fld_67082=2.5"},
                           {"fld_part5_5C=12.50", "fld_part5_5C_1=12.50", "fld_part5_5D=12.50"});
        QCOMPARE(displayBoxes(*pages.pages[kPage2]), QStringList{"fld_part5_5C_1=fld_part5_5C"});
        // The copy is never written back.
        pages.widget(kPage2, "fld_part5_5C_1")->setText("999");
        // Storing the page must skip the display copy, or the 999 just put into it would replace
        // the computed 12.50.
        pages.pages[kPage2]->PutDataToDoc();
        QCOMPARE(pages.form.fld_part5_5C.m_value, 12.5);

        QVERIFY(labelTexts(*pages.pages[kPage2])
                    .contains(QStringLiteral("amount on line 920 of the T3 return.")));
    }
};

QTEST_MAIN(TestT2043Pages)
#include "tst_t2043pages.moc"
