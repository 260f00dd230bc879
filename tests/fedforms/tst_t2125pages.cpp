// The pages of the business statement T2125, with the capital cost allowance pages and the
// vehicle pages that the farming and fishing statements share.
#include "statements/CcaClassRowsGrid.h"
#include "t2125/TaxData_T2125_New.h"

#include "BaseTaxPage.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/PageChecks.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// A statement with its pages, recalculated after every edit as the return window does: the
// statement's own calculation, then every page shown again. `recalculations` counts them.
struct Statement : BoundPages<TaxData_T2125_New> {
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

    // The page of that title.
    int index(QString const &title) const
    {
        for (int i = 0; i < pages.size(); ++i) {
            if (pages[i]->getTitle() == title)
                return i;
        }
        return -1;
    }
};

constexpr int kPage4 = 0;
constexpr int kPage5 = 1;
constexpr int kVehicle1 = 2;

// The next widget after this one that the Tab key reaches.
QWidget *nextFocus(QWidget *widget)
{
    for (QWidget *next = widget->nextInFocusChain(); next && next != widget; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled())
            return next;
    }
    return nullptr;
}

QString nextFocusName(BaseTaxPage &page, QString const &name)
{
    QWidget *widget = page.findChild<QWidget *>(name);
    if (!widget)
        return QStringLiteral("no widget ") + name;
    QWidget *next = nextFocus(widget);
    return next ? next->objectName() : QString();
}

// The object names of the page's inputs, sorted.
QStringList inputNames(QWidget const &page)
{
    QStringList names;
    for (QObject *child : page.findChildren<QObject *>()) {
        if (FieldBindings::isInput(child) && FieldBindings::namesALine(child->objectName()))
            names << child->objectName();
    }
    names.sort();
    return names;
}

// The names of the 35 inputs of a vehicle page, with the vehicle's number.
QStringList vehicleInputs(int vehicle)
{
    QStringList names;
    for (char const *stem :
         {"fld_chartA_1_", "fld_chartA_2_", "fld_chartA_3_", "fld_chartA_4_", "fld_chartA_5_", "fld_chartA_6_",
          "fld_chartA_7_", "fld_chartA_8_", "fld_chartA_eCar_", "fld_chartA_9_", "fld_chartA_9_desc_",
          "fld_chartA_10_", "fld_chartA_10_desc_", "fld_chartA_TotalExp_", "fld_chartA_BusiPart_", "fld_chartA_13_",
          "fld_chartA_14_", "fld_chartA_AllowExp_", "fld_chartB_a_", "fld_chartB_b_", "fld_chartB_b_a_",
          "fld_chartB_b_b_", "fld_chartB_c_", "fld_chartC_1_", "fld_chartC_2_", "fld_chartC_3_", "fld_chartC_4_",
          "fld_GSTPSTHSTpercent_", "fld_chartC_5_", "fld_chartC_5_a_", "fld_chartC_6_", "fld_chartC_6_a_",
          "fld_chartC_6_b_", "fld_chartC_7_", "fld_chartC_8_"})
        names << QString::fromLatin1(stem) + QString::number(vehicle);
    names.sort();
    return names;
}

// The entries the vehicle layout makes read-only, with the vehicle's number.
QStringList vehicleReadOnlyInLayout(int vehicle)
{
    QStringList names;
    for (char const *stem :
         {"fld_chartA_TotalExp_", "fld_chartA_BusiPart_", "fld_chartA_AllowExp_", "fld_chartB_b_", "fld_chartB_c_",
          "fld_chartC_5_", "fld_chartC_5_a_", "fld_chartC_6_", "fld_chartC_6_a_", "fld_chartC_6_b_", "fld_chartC_7_",
          "fld_chartC_8_"})
        names << QString::fromLatin1(stem) + QString::number(vehicle);
    names.sort();
    return names;
}

} // namespace

class TestT2125Pages : public QObject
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
        TaxData_T2125_New statement;
        QWidget parent;
        QList<BaseTaxPage *> pages;
        QCOMPARE(statement.getUIPages(pages, &parent), 1);
        QStringList titles;
        for (BaseTaxPage *page : pages) {
            titles << page->getTitle();
            QCOMPARE(page->getFormData(), &statement);
        }
        QCOMPARE(titles, (QStringList{"Page 4", "Page 5", "Vehicle 1", "Vehicle 2", "Vehicle 3"}));
        QCOMPARE(pages[kPage4]->objectName(), QStringLiteral("TaxForm_T2125_New_tab4"));
        QCOMPARE(pages[kPage5]->objectName(), QStringLiteral("TaxForm_T2125_New_tab5"));
        qDeleteAll(pages);
    }

    // ---- The vehicle pages

    void vehiclePageBindsItsVehicle_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::newRow("vehicle 1") << 1;
        QTest::newRow("vehicle 2") << 2;
        QTest::newRow("vehicle 3") << 3;
    }
    void vehiclePageBindsItsVehicle()
    {
        QFETCH(int, vehicle);
        Statement s;
        BaseTaxPage &page = *s.pages[kVehicle1 + vehicle - 1];
        const QString name = QStringLiteral("TaxForm_T2125_New_Vehicle0%1").arg(vehicle);
        QCOMPARE(page.objectName(), name);
        QCOMPARE(page.windowTitle(), name);
        QCOMPARE(page.getTitle(), QStringLiteral("Vehicle %1").arg(vehicle));
        QCOMPARE(bindingCounts(page), (QVector<int>{33, 0, 2, 0, 0}));
        QCOMPARE(inputNames(page), vehicleInputs(vehicle));
        for (auto const &bound : page.m_floatEditToField)
            QCOMPARE(QString::fromStdString(bound.second->m_name), bound.first->objectName());
        QVERIFY(page.findChildren<QWidget *>(QRegularExpression("baseamt")).isEmpty());
    }

    // An edit of line 1 on vehicle 2 stores that line of the statement only and asks for one
    // recalculation of the statement with that line.
    void vehicleEditReachesItsLineOnly()
    {
        BoundPages<TaxData_T2125_New> s;
        BaseTaxPage &page = *s.pages[kVehicle1 + 1];
        QSignalSpy calc(&page, &BaseTaxPage::signalCalc);
        typeInto(s.widget(kVehicle1 + 1, "fld_chartA_1_2"), "1500");
        QCOMPARE(s.form.m_vehicles.vehicle(2).fld_chartA_1.m_value, 1500.0);
        QCOMPARE(s.form.m_vehicles.vehicle(1).fld_chartA_1.m_value, 0.0);
        QCOMPARE(s.form.m_vehicles.vehicle(3).fld_chartA_1.m_value, 0.0);
        QCOMPARE(calc.count(), 1);
        QCOMPARE(calc[0][0].value<CTaxData_Form *>(), static_cast<CTaxData_Form *>(&s.form));
        QCOMPARE(calc[0][1].value<CField *>(), static_cast<CField *>(&s.form.m_vehicles.vehicle(2).fld_chartA_1));
    }

    // The layout makes the twelve computed entries read-only; the bound page also closes lines 4
    // and 8, which the calculation fills from Charts B and C.
    void vehicleComputedEntriesAreReadOnly()
    {
        Statement s;
        for (int vehicle = 1; vehicle <= 3; ++vehicle) {
            TaxData_T2125_New statement;
            QList<BaseTaxPage *> pages;
            statement.getUIPages(pages, nullptr);
            QCOMPARE(readOnlyAmounts(*pages[kVehicle1 + vehicle - 1]), QStringList());
            QStringList inLayout;
            for (DoubleLineEdit *edit : pages[kVehicle1 + vehicle - 1]->findChildren<DoubleLineEdit *>()) {
                if (edit->isReadOnly())
                    inLayout << edit->objectName();
            }
            inLayout.sort();
            QCOMPARE(inLayout, vehicleReadOnlyInLayout(vehicle));
            qDeleteAll(pages);

            QStringList bound = vehicleReadOnlyInLayout(vehicle);
            bound << QStringLiteral("fld_chartA_4_%1").arg(vehicle) << QStringLiteral("fld_chartA_8_%1").arg(vehicle);
            bound.sort();
            QCOMPARE(readOnlyAmounts(*s.pages[kVehicle1 + vehicle - 1]), bound);
        }
    }

    void vehicleAmountsShowTheirDecimals()
    {
        Statement s;
        QCOMPARE(s.widget(kVehicle1, "fld_GSTPSTHSTpercent_1")->text(), QStringLiteral("13.0000"));
        s.form.m_vehicles.vehicle(3).fld_GSTPSTHSTpercent.m_value = 0.13;
        s.form.m_vehicles.vehicle(3).fld_chartA_2.m_value = 1500;
        s.refresh();
        QCOMPARE(s.widget(kVehicle1 + 2, "fld_GSTPSTHSTpercent_3")->text(), QStringLiteral("0.1300"));
        QCOMPARE(s.widget(kVehicle1 + 2, "fld_chartA_2_3")->text(), QStringLiteral("1500.00"));
    }

    // One design for the three vehicles: the same texts, with the year's limits.
    void vehiclePagesShowTheSameTexts()
    {
        Statement s;
        const QStringList texts = labelTexts(*s.pages[kVehicle1]);
        QCOMPARE(texts.size(), 61);
        QCOMPARE(labelTexts(*s.pages[kVehicle1 + 1]), texts);
        QCOMPARE(labelTexts(*s.pages[kVehicle1 + 2]), texts);
        const QString all = texts.join('\n');
        for (char const *figure : {"$44,706", "$1,100", "$38,000", "line 9281"})
            QVERIFY2(all.contains(QLatin1String(figure)), figure);
        QVERIFY(!all.contains(QLatin1String("$800")));
    }

    void vehicleChartsFollowEachEdit()
    {
        Statement s;
        typeThenCheckShown(s, kVehicle1 + 1,
                           {"fld_chartA_1_2=5000", "fld_chartA_2_2=10000", "fld_chartA_3_2=2000", "fld_chartB_a_2=900",
                            "fld_chartB_b_a_2=10", "fld_chartB_b_b_2=60"},
                           {"fld_chartB_b_2=600.00", "fld_chartB_c_2=600.00", "fld_chartA_4_2=600.00",
                            "fld_chartA_TotalExp_2=2600.00", "fld_chartA_BusiPart_2=1300.00",
                            "fld_chartA_AllowExp_2=1300.00"});
        QCOMPARE(s.recalculations, 6);
    }

    // ---- Page 4: Area A and Area B

    void page4Bindings()
    {
        Statement s;
        BaseTaxPage &page = *s.pages[kPage4];
        QCOMPARE(bindingCounts(page), (QVector<int>{376, 1, 8, 36, 0}));
        QCOMPARE(displayBoxes(page), QStringList{"fld_9925=fld_9925"});
        QCOMPARE(page.findChildren<CcaClassRowsGrid *>().size(), 1);
        for (auto const &bound : page.m_checkBoxToField) {
            QCOMPARE(bound.first->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(bound.first->text(), QStringLiteral("o"));
            QVERIFY(!bound.first->font().bold());
        }
        // The shared grid's labels and the page's own: label ... label157, each once.
        QStringList labels;
        for (QLabel *label : page.findChildren<QLabel *>())
            labels << label->objectName();
        QCOMPARE(labels.size(), 158);
        QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), 158);
        QVERIFY(labels.contains("label140") && labels.contains("label157"));

        s.form.m_areaA.row(1).fld_a_Rate.m_value = 33.33;
        s.form.m_areaA.row(2).fld_a_1.m_value = 10.1;
        s.refresh();
        QCOMPARE(s.widget(kPage4, "fld_a_Rate_1")->text(), QStringLiteral("33.3300"));
        QCOMPARE(s.widget(kPage4, "fld_a_Rate_5")->text(), QStringLiteral("0.0000"));
        QCOMPARE(s.widget(kPage4, "fld_a_1_2")->text(), QStringLiteral("10.10"));
    }

    // The grid's columns, titled by the input under them.
    void page4ColumnTitles()
    {
        Statement s;
        QStringList titles;
        for (int n = 75; n <= 84; ++n)
            titles << s.widget<QLabel>(kPage4, QStringLiteral("label%1").arg(n))->text();
        QCOMPARE(titles, (QStringList{"Class", "Undepreciated", "Cost of", "DIEP additions", "Proceeds of",
                                      "DIEP dispositions", "UCC after add./disp.", "Net DIEP additions",
                                      "Immediate expensing", "Additions after imm. exp."}));
        QCOMPARE(s.widget<QLabel>(kPage4, "label114")->text(), QStringLiteral("Disposition AIIP"));
        QCOMPARE(s.widget<QLabel>(kPage4, "label153")->text(), QString());
    }

    void page4FocusOrder_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("row 1 to row 2") << "fld_a_AddAfterImmExpDiep_1" << "fld_a_1_2";
        QTest::newRow("first grid to second") << "fld_a_AddAfterImmExpDiep_18" << "fld_a_AdditionAIIP_1";
        QTest::newRow("box before its rate") << "fld_ws_rate_overwrite_3" << "fld_a_Rate_3";
        QTest::newRow("claims to the totals") << "fld_a_End_18" << "fld_cca_usehome";
        QTest::newRow("Area A to Area B") << "fld_a_cca" << "fld_b_1_1";
    }
    void page4FocusOrder()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        Statement s;
        QCOMPARE(nextFocusName(*s.pages[kPage4], from), to);
    }

    // Computed columns are read-only; the rate and the claim take typing only while their boxes
    // are ticked.
    void page4ComputedColumnsAreReadOnly()
    {
        Statement s;
        QStringList expected{"fld_a_cca"};
        for (int n = 1; n <= 18; ++n) {
            for (char const *stem : {"fld_a_UCC2_", "fld_a_UCCDiep_", "fld_a_AddAfterImmExpDiep_", "fld_a_UCCAfterDiep_",
                                     "fld_a_DispReduceAIIP_", "fld_a_AdjHalfY_", "fld_a_BaseAmt_", "fld_a_End_",
                                     "fld_a_Rate_", "fld_a_Claim_"})
                expected << QString::fromLatin1(stem) + QString::number(n);
        }
        for (int n = 1; n <= 8; ++n)
            expected << QStringLiteral("fld_b_5_%1").arg(n);
        expected.sort();
        QCOMPARE(readOnlyAmounts(*s.pages[kPage4]), expected);

        s.widget<QCheckBox>(kPage4, "fld_ws_rate_overwrite_3")->setChecked(true);
        QCOMPARE(s.form.m_areaA.row(3).fld_ws_rate_overwrite.m_value, 1);
        QCOMPARE(s.recalculations, 1);
        QVERIFY(!s.widget(kPage4, "fld_a_Rate_3")->isReadOnly());
        QVERIFY(s.widget(kPage4, "fld_a_Claim_3")->isReadOnly());
        typeThenCheckShown(s, kPage4, {"fld_a_1_3=8", "fld_a_Rate_3=12.5"}, {"fld_a_Rate_3=12.5000"});
        s.widget<QCheckBox>(kPage4, "fld_ws_rate_overwrite_3")->setChecked(false);
        QCOMPARE(s.widget(kPage4, "fld_a_Rate_3")->text(), QStringLiteral("20.0000"));
        QVERIFY(s.widget(kPage4, "fld_a_Rate_3")->isReadOnly());
    }

    void page4ClassRowFollowsEachEdit()
    {
        Statement s;
        typeThenCheckShown(s, kPage4, {"fld_a_1_1=8", "fld_a_UCC1_1=1000", "fld_a_Add_1=500"},
                           {"fld_a_UCC2_1=1500.00", "fld_a_AddAfterImmExpDiep_1=500.00", "fld_a_AdjHalfY_1=250.00",
                            "fld_a_BaseAmt_1=1250.00", "fld_a_Rate_1=20.0000", "fld_a_Claim_1=250.00",
                            "fld_a_End_1=1250.00", "fld_a_cca=250.00"});
        QCOMPARE(s.recalculations, 3);
        typeThenCheckShown(s, kPage4, {"fld_cca_usehome=100"}, {"fld_a_cca=150.00"});
        typeThenCheckShown(s, kPage4, {"fld_b_3_1=1000", "fld_b_4_1=200"}, {"fld_b_5_1=800.00", "fld_9925=800.00"});
        QCOMPARE(s.recalculations, 6);
    }

    // ---- Page 5: Areas C to F

    void page5Bindings()
    {
        Statement s;
        BaseTaxPage &page = *s.pages[kPage5];
        QCOMPARE(bindingCounts(page), (QVector<int>{98, 3, 24, 0, 0}));
        QCOMPARE(displayBoxes(page), (QStringList{"fld_9926=fld_9926", "fld_9927=fld_9927", "fld_9928=fld_9928"}));
        QStringList computed;
        for (char area : {'c', 'd', 'e'}) {
            for (int n = 1; n <= 8; ++n)
                computed << QStringLiteral("fld_%1_5_%2").arg(area).arg(n);
        }
        computed.sort();
        QCOMPARE(readOnlyAmounts(page), computed);
        for (char const *empty : {"label12", "label29", "label46"})
            QCOMPARE(s.widget<QLabel>(kPage5, empty)->text(), QString());
        QCOMPARE(nextFocusName(page, "fld_c_5_8"), QStringLiteral("fld_d_1_1"));
        QCOMPARE(nextFocusName(page, "fld_e_5_8"), QStringLiteral("fld_9923"));
    }

    void page5AreaFollowsEachEdit()
    {
        Statement s;
        typeThenCheckShown(s, kPage5, {"fld_c_3_1=1000", "fld_c_4_1=200", "fld_9923=300"},
                           {"fld_c_5_1=800.00", "fld_9927=800.00", "fld_9923=300.00"});
        QCOMPARE(s.form.m_areaC.total.m_value, 800.0);
        QCOMPARE(s.form.fld_9923.m_value, 300.0);

        // Writing the page back leaves the totals to the calculation.
        s.form.m_areaC.total.m_value = 123;
        s.form.m_areaD.total.m_value = 456;
        s.pages[kPage5]->PutDataToDoc();
        QCOMPARE(s.form.m_areaC.total.m_value, 123.0);
        QCOMPARE(s.form.m_areaD.total.m_value, 456.0);
        QCOMPARE(s.form.m_areaC.row(1).amount.m_value, 1000.0);
    }
};

QTEST_MAIN(TestT2125Pages)
#include "tst_t2125pages.moc"
