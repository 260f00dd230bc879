// The rental statement's three pages: their layouts, what they bind, what a new statement shows, and
// edits through a recalculation of the statement.
#include "../support/PageChecks.h"

#include "t776/TaxData_T776New.h"

#include "CT2ComboBox.h"
#include "StyledWidgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QMap>
#include <QSignalSpy>
#include <QTest>

// These declarations let the pointers travel in a QVariant. QSignalSpy stores the arguments of a
// signal that way, and capitalCostAllowancePage reads the edited field back with value<CField
// *>().
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

using Pages = BoundPages<TaxData_T776New>;

// What the return window does after an edit: the fields corrected, the statement calculated, the
// pages shown again.
void recalculate(Pages &pages)
{
    // The order matters. The correction limits what was typed before the calculation uses it, and
    // the refresh comes last so that the boxes show the results. A typed value is already in the
    // form by then, because typing stores it at once.
    pages.form.clearRecalcMarks();
    pages.form.ValidateAndCorrect();
    pages.form.Calculate01();
    pages.refresh();
}

// Radio buttons and check boxes share this base class, so one helper serves both.
QAbstractButton *button(Pages &pages, int page, char const *name)
{
    return pages.widget<QAbstractButton>(page, QLatin1String(name));
}

// What a page's layout is made of, as its layout class holds them: the widgets on the page, the
// layouts, the spacer items and the button groups.
struct LayoutParts {
    // The counts are filled from two sides: layoutParts counts the widgets and button groups as
    // children of the page, while addLayout walks the layout tree for the layouts and spacers.
    int widgets = 0;
    int layouts = 0;
    int spacers = 0;
    int groups = 0;
    QStringList kinds; // "class=count" of the widgets, sorted

    // Counts the layout itself, then its items, going down into nested layouts. An item that holds
    // a widget is passed over, since the widgets are counted from the page, and a layout inside
    // such a widget is not entered.
    void addLayout(QLayout *layout)
    {
        ++layouts;
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->spacerItem())
                ++spacers;
            else if (item->layout())
                addLayout(item->layout());
        }
    }
};

LayoutParts layoutParts(QWidget &page)
{
    LayoutParts parts;
    QMap<QString, int> kinds;
    // Only direct children are taken. Compound widgets have children of their own, such as the
    // line edit inside a date edit, and these would otherwise inflate the counts.
    for (QWidget *widget : page.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        ++parts.widgets;
        ++kinds[QLatin1String(widget->metaObject()->className())];
    }
    // QMap iterates in key order, so the list is sorted by class name and can be compared with a
    // fixed list.
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind)
        parts.kinds << QStringLiteral("%1=%2").arg(kind.key()).arg(kind.value());
    if (page.layout())
        parts.addLayout(page.layout());
    parts.groups = page.findChildren<QButtonGroup *>(QString(), Qt::FindDirectChildrenOnly).size();
    return parts;
}

// Where the object of that name (a widget or a layout) stands: "grid row column rowspan
// colspan"; empty when no grid of the page holds it.
QString cellOf(QWidget &page, QString const &name)
{
    // A missing name gives its own text, so a failing comparison shows whether the object does not
    // exist or just stands in another cell.
    QObject *object = page.findChild<QObject *>(name);
    if (!object)
        return QStringLiteral("no object ") + name;
    // Grids nested inside other layouts are searched as well. Their names are part of the result,
    // since a page can have several grids with the same row and column numbers.
    for (QGridLayout *grid : page.findChildren<QGridLayout *>()) {
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem *item = grid->itemAt(i);
            // The item may hold a widget or a nested layout, and both are compared with the
            // object. The layout case is needed for rows such as the box of ownership buttons.
            if (item->widget() != object && item->layout() != object)
                continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            return QStringLiteral("%1 %2 %3 %4 %5").arg(grid->objectName()).arg(row).arg(column).arg(rowSpan).arg(columnSpan);
        }
    }
    // The object exists, but no grid holds it directly.
    return QString();
}

// The line inputs of each page by object name, with the class of each.
QMap<QString, QString> pageInputs(int page)
{
    // The list is written out by hand and not read from the form, so a renamed or dropped input
    // shows as a difference. A page number other than 0, 1 or 2 gives an empty map.
    QMap<QString, QString> inputs;
    auto add = [&inputs](char const *kind, QStringList const &names) {
        for (QString const &name : names)
            inputs.insert(name, QLatin1String(kind));
    };
    // Joins every stem with every number from first to last, both included: "fld_a_1_" from 1 to
    // 11 gives fld_a_1_1 up to fld_a_1_11.
    auto numbered = [](QStringList const &stems, int first, int last) {
        QStringList names;
        for (int n = first; n <= last; ++n) {
            for (QString const &stem : stems)
                names << stem + QString::number(n);
        }
        return names;
    };
    switch (page) {
    case 0:
        add("StringLineEdit", {"fld_name", "fld_SIN", "fld_addr", "fld_cityprov", "fld_postcode", "fld_businessname",
                               "fld_GSTNumber", "fld_taxshelter_ID", "fld_partnership_ID", "fld_addr_preparer",
                               "fld_city_preparer", "fld_postcode_preparer"});
        add("StringLineEdit", numbered({"fld_coowner_firstname_", "fld_coowner_lastname_", "fld_coowner_addr_",
                                        "fld_property_addr_"},
                                       1, 4));
        add("DoubleLineEdit", numbered({"fld_coowner_netincome_", "fld_coowner_percent_", "fld_property_units_",
                                        "fld_property_income_"},
                                       1, 4));
        add("DoubleLineEdit", {"fld_ownership_percent", "fld_property_rent", "fld_property_other_income",
                               "fld_property_total_income", "fld_6765", "fld_5354", "fld_6783"});
        add("StyledDateEdit", {"fld_begindate", "fld_enddate"});
        add("StyledCheckBox", {"fld_lastyear", "fld_bReviewSupportFld"});
        add("CT2ComboBox", {"fld_iprov", "fld_iprov_preparer"});
        // The group of radio buttons is an object with a name of its own, so it stands in the list
        // beside its three buttons.
        add("QButtonGroup", {"fld_ownership"});
        add("QRadioButton", {"fld_ownership_0", "fld_ownership_1", "fld_ownership_2"});
        break;
    case 1:
        // Two columns of 14 rows make 28 inputs, and the 16 below bring the page to 44, the
        // DoubleLineEdit count that layoutsHoldTheirParts_data expects.
        add("DoubleLineEdit", numbered({"fld_expense_", "fld_personalexp_"}, 1, 14));
        add("DoubleLineEdit", {"fld_pportion_percent", "fld_b", "fld_9369", "fld_c", "fld_9945", "fld_subtotal_1",
                               "fld_9947", "fld_subtotal_2", "fld_9948", "fld_subtotal_3", "fld_9936", "fld_d",
                               "fld_yourshare_d", "fld_9974", "fld_9943", "fld_9946"});
        add("StyledCheckBox", {"fld_pportion_usepercent", "fld_c_overwrite"});
        break;
    case 2:
        // Area A has 13 columns of 11 rows, 143 inputs. With the 8 single lines and the 64 numbers
        // of areas B to E that makes the 215 DoubleLineEdits of the third page.
        add("DoubleLineEdit", numbered({"fld_a_1_", "fld_a_2_", "fld_a_3_", "fld_a_AdditionAIIP_", "fld_a_4_", "fld_a_5_",
                                        "fld_a_DispReduceAIIP_", "fld_a_AdjAIIP_", "fld_a_6_", "fld_a_7_", "fld_a_8_",
                                        "fld_a_9_", "fld_a_10_"},
                                       1, 11));
        add("StyledCheckBox", numbered({"fld_ws_rate_overwrite_"}, 1, 11));
        add("StyledCheckBox", {"fld_CCA_overwrite", "fld_dontapplycownerpcnt"});
        add("DoubleLineEdit", {"fld_cca_usehome", "fld_a_cca", "fld_9925", "fld_9927", "fld_9926", "fld_9928",
                               "fld_9923", "fld_9924"});
        // The four areas have the same shape: column 2 is a text and the other four columns are
        // numbers, in 4 rows each. That gives 16 texts and 64 numbers in total.
        for (char const *area : {"fld_b_", "fld_c_", "fld_d_", "fld_e_"}) {
            const QString x = QLatin1String(area);
            add("DoubleLineEdit", numbered({x + "1_", x + "3_", x + "4_", x + "5_"}, 1, 4));
            add("StringLineEdit", numbered({x + "2_"}, 1, 4));
        }
        break;
    }
    return inputs;
}

} // namespace

// The slots work on Pages objects, each holding a statement in form and the widgets bound to it in
// pages. Typing or clicking changes the form at once, while results come back to the widgets only
// after recalculate() or refresh(). Pages are numbered from 0 in the code, so index 2 is "Page 3".
class TestT776Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registered before a test creates a QSignalSpy, because the spy has to know the argument
        // types of signalCalc to record them.
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void pagesBindTheirLinesOnce()
    {
        TaxData_T776New statement;
        QList<BaseTaxPage *> list;
        // The result is 1 although a statement has three pages, so it is not a count of the pages.
        QCOMPARE(statement.getUIPages(list, nullptr), 1);
        // The pages were created without a parent, so no other widget deletes them.
        qDeleteAll(list);

        Pages pages;
        QCOMPARE(pages.pages.size(), 3);
        QCOMPARE(pages.pages.at(0)->getTitle(), QStringLiteral("Page 1"));
        QCOMPARE(pages.pages.at(1)->getTitle(), QStringLiteral("Page 2"));
        BaseTaxPage &first = *pages.pages.at(0);
        // 58 bindings: 28 texts, 2 dates, 2 check boxes, 2 provinces, the ownership, 21 amounts and
        // lines 8141 and 8299 shown.
        auto firstCounts = [&first]() {
            return QVector<int>{int(first.m_stringEditToField.size()), int(first.m_dateEditToField.size()),
                                int(first.m_checkBoxToField.size()), int(first.m_comboBoxToField.size()),
                                int(first.m_radioGroupToField.size()), int(first.m_floatEditToField.size()),
                                int(first.m_floatViewToField.size())};
        };
        QCOMPARE(firstCounts(), (QVector<int>{28, 2, 2, 2, 1, 21, 2}));
        QCOMPARE(displayBoxes(first), (QStringList{"fld_property_rent=fld_property_rent",
                                                   "fld_property_total_income=fld_property_total_income"}));
        // 46 bindings: 42 amounts, amount A and line 9949 shown, 2 check boxes.
        QCOMPARE(bindingCounts(*pages.pages.at(1)), (QVector<int>{42, 2, 0, 2, 0}));
        QCOMPARE(displayBoxes(*pages.pages.at(1)),
                 (QStringList{"fld_expense_14=fld_expense_14", "fld_personalexp_14=fld_personalexp_14"}));
        // The industry code has a field but no input on the page. The submission files a fixed
        // code in any case.
        QVERIFY(!first.findChild<QWidget *>(QStringLiteral("fld_industrycode")));

        // Running syncData must not add the bindings a second time. A repeated binding would show
        // as a larger count, for instance 42 instead of 21 amounts.
        for (BaseTaxPage *page : pages.pages)
            page->syncData();
        QCOMPARE(firstCounts(), (QVector<int>{28, 2, 2, 2, 1, 21, 2}));
        QCOMPARE(bindingCounts(*pages.pages.at(1)), (QVector<int>{42, 2, 0, 2, 0}));
    }

    void newStatementShowsItsDefaults()
    {
        Pages pages;
        QCOMPARE(pages.widget<QDateEdit>(0, "fld_begindate")->text(), QStringLiteral("2025/01/01"));
        QCOMPARE(pages.widget<QDateEdit>(0, "fld_enddate")->text(), QStringLiteral("2025/12/31"));
        for (char const *name : {"fld_iprov", "fld_iprov_preparer"})
            QCOMPARE(pages.widget<QComboBox>(0, QLatin1String(name))->currentText(), QStringLiteral("Choose A Province"));
        for (char const *name : {"fld_ownership_0", "fld_ownership_1", "fld_ownership_2"})
            QVERIFY(!button(pages, 0, name)->isChecked());
        // Ownership percentages are shown with four decimals, so that a share such as 33.3333 is
        // not cut. The units and the personal-use percentage have two.
        QCOMPARE(pages.widget(0, "fld_ownership_percent")->text(), QStringLiteral("100.0000"));
        QCOMPARE(pages.widget(0, "fld_coowner_percent_4")->text(), QStringLiteral("0.0000"));
        QCOMPARE(pages.widget(0, "fld_property_units_1")->text(), QStringLiteral("0.00"));
        QCOMPARE(pages.widget(1, "fld_pportion_percent")->text(), QStringLiteral("0.00"));
        for (QCheckBox *box : pages.pages.at(1)->findChildren<QCheckBox *>())
            QVERIFY(!box->isChecked());
        // The lines the calculation works out on every run are read-only from the start.
        for (char const *name : {"fld_b", "fld_9369", "fld_subtotal_1", "fld_9936", "fld_d", "fld_9946"})
            QVERIFY2(pages.widget(1, QLatin1String(name))->isReadOnly(), name);
    }

    // A statement without a fiscal period keeps it blank when the page is written back.
    void blankFiscalPeriodStaysBlank()
    {
        // A QDateEdit holds a valid date even when there is none to show, so the page needs its
        // own blank state. Writing the page back must turn that state into a null date again, not
        // into the date the widget holds underneath.
        Pages pages;
        pages.form.fld_begindate.m_value = QDate();
        pages.form.fld_enddate.m_value = QDate();
        pages.refresh();
        QCOMPARE(pages.widget<QDateEdit>(0, "fld_begindate")->text(), StyledDateEdit::blankText());
        pages.pages.at(0)->PutDataToDoc();
        QVERIFY(pages.form.fld_begindate.m_value.isNull());
        QVERIFY(pages.form.fld_enddate.m_value.isNull());
    }

    // The identification numbers and postal codes take no more than they can hold; every other text
    // takes what the statement keeps of its line.
    void identificationLengths()
    {
        Pages pages;
        // The lengths that come from the page itself. An input missing from this map is expected
        // to have the m_maxLength of the field it is bound to.
        QMap<QString, int> const layout{{"fld_SIN", 9}, {"fld_GSTNumber", 15}, {"fld_taxshelter_ID", 20},
                                        {"fld_partnership_ID", 20}, {"fld_postcode", 10},
                                        {"fld_postcode_preparer", 10}};
        int limited = 0;
        for (auto const &bound : pages.pages.at(0)->m_stringEditToField) {
            QString const name = bound.first->objectName();
            int const expected = layout.value(name, bound.second->m_maxLength);
            QVERIFY2(bound.first->maxLength() == expected, qPrintable(name));
            // Adds 1 for a name found in the map. Without the final comparison, a renamed or
            // unbound input would simply drop out of the loop, and its limit would go unchecked.
            limited += layout.contains(name);
        }
        QCOMPARE(limited, layout.size());
    }

    void ownershipAndProvinces()
    {
        Pages pages;
        // Watches the signal a page emits after an edit. One click on an ownership button must
        // emit it exactly once, so that a single edit does not ask for two calculations.
        QSignalSpy calc(pages.pages.at(0), &BaseTaxPage::signalCalc);
        button(pages, 0, "fld_ownership_2")->click();
        QCOMPARE(pages.form.fld_ownership.m_value, int(TaxData_T776New::kCoOwner));
        QCOMPARE(calc.count(), 1);
        button(pages, 0, "fld_ownership_0")->click();
        QCOMPARE(pages.form.fld_ownership.m_value, int(TaxData_T776New::kSoleProprietor));

        auto *province = pages.widget<CT2ComboBox>(0, "fld_iprov");
        province->setCurrentIndex(province->findText(QStringLiteral("Ontario")));
        QCOMPARE(pages.form.fld_iprov.m_value, int(PROV_ON));
        // Index 0 is the "Choose A Province" entry and is stored as 0, the same value as an
        // untouched province. The second box shows that the two are bound separately.
        province->setCurrentIndex(0);
        QCOMPARE(pages.form.fld_iprov.m_value, 0);
        QCOMPARE(pages.form.fld_iprov_preparer.m_value, 0);

        // A sole proprietor owns it all: a typed percentage comes back as 100, read-only.
        typeInto(pages.widget(0, "fld_ownership_percent"), QStringLiteral("60"));
        // Typing stores the 60 as it is. The calculation is what turns it into 100 and locks the
        // box.
        QCOMPARE(pages.form.fld_ownership_percent.m_value, 60.0);
        recalculate(pages);
        QCOMPARE(pages.widget(0, "fld_ownership_percent")->text(), QStringLiteral("100.0000"));
        QVERIFY(pages.widget(0, "fld_ownership_percent")->isReadOnly());
        QVERIFY(pages.widget(0, "fld_coowner_netincome_1")->isReadOnly());
    }

    void rentsReachTheShownTotals()
    {
        Pages pages;
        // The thousands separator is accepted in the input and dropped from the stored number. The
        // rents are 1250.50 + 2000 = 3250.50, and with the other income the total is 3550.50.
        typeThenCheckShown(pages, 0,
                           {"fld_property_income_1=1,250.50", "fld_property_income_4=2000",
                            "fld_property_other_income=300", "fld_coowner_percent_2=33.3333"},
                           {});
        QCOMPARE(pages.form.fld_property_income_1.m_value, 1250.5);
        recalculate(pages);
        QCOMPARE(pages.widget(0, "fld_property_rent")->text(), QStringLiteral("3250.50"));
        QCOMPARE(pages.widget(0, "fld_property_total_income")->text(), QStringLiteral("3550.50"));
        QCOMPARE(pages.widget(0, "fld_coowner_percent_2")->text(), QStringLiteral("33.3333"));
        QVERIFY(!pages.widget(0, "fld_property_rent")->isEnabled());
        // The shown totals are never written back.
        pages.form.fld_property_rent.m_value = 1;
        // The 1 differs from the 3250.50 still on display. If writing the page back took the shown
        // total, the field would return to 3250.50.
        pages.pages.at(0)->PutDataToDoc();
        QCOMPARE(pages.form.fld_property_rent.m_value, 1.0);
    }

    void expensesAndTheCoOwnersShare()
    {
        Pages pages;
        pages.form.fld_property_income_1.m_value = 3000;
        QSignalSpy calc(pages.pages.at(1), &BaseTaxPage::signalCalc);
        typeInto(pages.widget(1, "fld_expense_2"), QStringLiteral("1000"));
        typeInto(pages.widget(1, "fld_pportion_percent"), QStringLiteral("25"));
        pages.widget<QCheckBox>(1, "fld_pportion_usepercent")->click();
        QCOMPARE(pages.form.fld_pportion_usepercent.m_value, 1);
        // Two typed values and one click give three signals, one for each edit.
        QCOMPARE(calc.count(), 3);
        recalculate(pages);
        // 25 % of 1000 is a personal portion of 250, and the net is 3000 - 750 = 2250. The portion
        // is read-only now, since the percentage decides it.
        QCOMPARE(pages.widget(1, "fld_personalexp_2")->text(), QStringLiteral("250.00"));
        QVERIFY(pages.widget(1, "fld_personalexp_2")->isReadOnly());
        QCOMPARE(pages.widget(1, "fld_expense_14")->text(), QStringLiteral("1000.00"));
        QCOMPARE(pages.widget(1, "fld_personalexp_14")->text(), QStringLiteral("250.00"));
        QCOMPARE(pages.widget(1, "fld_9369")->text(), QStringLiteral("2250.00"));
        // The 5 differs from the 1000.00 on display, so it survives only if the shown total is not
        // written back.
        pages.form.fld_expense_14.m_value = 5;
        pages.pages.at(1)->PutDataToDoc();
        QCOMPARE(pages.form.fld_expense_14.m_value, 5.0);

        // Amount 5 is the calculation's until a co-owner ticks "overwrite"; a typed share of a
        // loss then stays.
        QVERIFY(pages.widget(1, "fld_c")->isReadOnly());
        pages.form.fld_ownership.m_value = TaxData_T776New::kCoOwner;
        pages.form.fld_ownership_percent.m_value = 50;
        // These values go straight into the form, so the page does not show them until the next
        // refresh. Expenses are now 11000, of which 2750 is personal at 25 %, and the net is 3000
        // - 8250 = -5250.
        pages.form.fld_expense_7.m_value = 10000;
        pages.widget<QCheckBox>(1, "fld_c_overwrite")->click();
        QCOMPARE(pages.form.fld_c_overwrite.m_value, 1);
        // The calculation has to run before anything is typed, because the box for amount 5
        // becomes editable with it and not with the click.
        recalculate(pages);
        QVERIFY(!pages.widget(1, "fld_c")->isReadOnly());
        typeInto(pages.widget(1, "fld_c"), QStringLiteral("-1000"));
        recalculate(pages);
        QCOMPARE(pages.form.fld_9369.m_value, -5250.0);
        QCOMPARE(pages.widget(1, "fld_c")->text(), QStringLiteral("-1000.00"));
        QCOMPARE(pages.widget(1, "fld_9946")->text(), QStringLiteral("-1000.00"));
    }

    void capitalCostAllowancePage()
    {
        Pages pages;
        QCOMPARE(pages.pages.size(), 3);
        BaseTaxPage &third = *pages.pages.at(2);
        QCOMPARE(third.getTitle(), QStringLiteral("Page 3"));
        // 244 bindings: 210 amounts, the five totals shown, 16 texts, 13 check boxes.
        QCOMPARE(bindingCounts(third), (QVector<int>{210, 5, 16, 13, 0}));
        // The five shown totals are the ones that cannot be edited. findChildren returns the boxes
        // in child order, so the names are sorted before they are compared.
        QStringList disabled;
        for (QWidget *input : third.findChildren<QLineEdit *>()) {
            if (!input->isEnabled())
                disabled << input->objectName();
        }
        disabled.sort();
        QCOMPARE(disabled, (QStringList{"fld_9925", "fld_9926", "fld_9927", "fld_9928", "fld_a_cca"}));
        QStringList overwrite;
        // The rate boxes of the rows have no caption of their own, so the box for the claims is
        // the only one marked "overwrite".
        for (QCheckBox *box : third.findChildren<QCheckBox *>()) {
            if (box->text() == QLatin1String("overwrite"))
                overwrite << box->objectName();
        }
        QCOMPARE(overwrite, QStringList{"fld_CCA_overwrite"});

        // Loading sets the boxes and writes nothing back.
        QSignalSpy calc(&third, &BaseTaxPage::signalCalc);
        pages.form.m_areaA.row(5).fld_ws_rate_overwrite.m_value = 1;
        pages.refresh();
        QVERIFY(pages.widget<QCheckBox>(2, "fld_ws_rate_overwrite_5")->isChecked());
        QCOMPARE(calc.count(), 0);

        pages.widget<QCheckBox>(2, "fld_ws_rate_overwrite_3")->click();
        QCOMPARE(calc.count(), 1);
        // The second argument of the signal is the edited field. The pointers are compared, so it
        // has to be the very field of row 3 and not another one with the same value.
        QCOMPARE(calc.last().at(1).value<CField *>(), static_cast<CField *>(&pages.form.m_areaA.row(3).fld_ws_rate_overwrite));
        QCOMPARE(pages.form.m_areaA.row(3).fld_ws_rate_overwrite.m_value, 1);
        // The box of row 5, set before, and the box for the claims keep their states, so a click
        // reaches its own row alone.
        QCOMPARE(pages.form.m_areaA.row(5).fld_ws_rate_overwrite.m_value, 1);
        QCOMPARE(pages.form.m_areaA.fld_CCA_overwrite.m_value, 0);
    }

    void capitalCostAllowanceEdits()
    {
        Pages pages;
        typeThenCheckShown(pages, 2, {"fld_a_1_1=8", "fld_a_2_1=10,000", "fld_b_3_1=700", "fld_b_4_1=200"}, {});
        pages.widget<QCheckBox>(2, "fld_dontapplycownerpcnt")->click();
        QCOMPARE(pages.form.m_areaA.fld_dontapplycownerpcnt.m_value, 1);
        recalculate(pages);
        // Class 8 takes the table's rate: shown read-only until its box is ticked.
        QCOMPARE(pages.widget(2, "fld_a_8_1")->text(), QStringLiteral("20.0000"));
        QVERIFY(pages.widget(2, "fld_a_8_1")->isReadOnly());
        QCOMPARE(pages.widget(2, "fld_a_9_1")->text(), QStringLiteral("2000.00"));
        QVERIFY(pages.widget(2, "fld_a_9_1")->isReadOnly());
        QCOMPARE(pages.widget(2, "fld_a_cca")->text(), QStringLiteral("2000.00"));
        QCOMPARE(pages.widget(2, "fld_b_5_1")->text(), QStringLiteral("500.00"));
        QCOMPARE(pages.widget(2, "fld_9925")->text(), QStringLiteral("500.00"));
        // The box was ticked above, but the ownership is still unanswered, so the calculation
        // unticks it. It stays ticked for a co-owner, as coOwnerClaimsItsPercentageOfTheCca shows.
        QVERIFY(!pages.widget<QCheckBox>(2, "fld_dontapplycownerpcnt")->isChecked());

        pages.widget<QCheckBox>(2, "fld_ws_rate_overwrite_1")->click();
        pages.widget<QCheckBox>(2, "fld_CCA_overwrite")->click();
        // This run makes the rate and the claim editable, so it has to come before the claim is
        // typed. The row then closes at 10000 - 500 = 9500.
        recalculate(pages);
        QVERIFY(!pages.widget(2, "fld_a_8_1")->isReadOnly());
        QVERIFY(!pages.widget(2, "fld_a_9_1")->isReadOnly());
        typeInto(pages.widget(2, "fld_a_9_1"), QStringLiteral("500"));
        recalculate(pages);
        QCOMPARE(pages.widget(2, "fld_a_9_1")->text(), QStringLiteral("500.00"));
        QCOMPARE(pages.widget(2, "fld_a_10_1")->text(), QStringLiteral("9500.00"));

        // A text is stored as typed, and trimmed when the page is written back.
        typeInto(pages.widget<QLineEdit>(2, "fld_b_2_1"), QStringLiteral(" Roof  panels "));
        QCOMPARE(pages.form.m_areaB.row(1).details.m_value.m_str, QStringLiteral(" Roof  panels "));
        pages.pages.at(2)->PutDataToDoc();
        // Only the ends are trimmed. The two spaces between the words stay.
        QCOMPARE(pages.form.m_areaB.row(1).details.m_value.m_str, QStringLiteral("Roof  panels"));
    }

    // Each page's layout, counted as its layout class holds it: widgets, layouts, spacer items and
    // button groups, and the widgets by class.
    void layoutsHoldTheirParts_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QVector<int>>("parts");
        // The sum of the four counts in the column before it: 116 + 6 + 53 + 1 = 176 on page 1.
        // The widget counts by class add up to the first of the four, 215 + 141 + 2 + 16 + 13 =
        // 387 on page 3.
        QTest::addColumn<int>("members");
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("page 1") << 0 << QVector<int>{116, 6, 53, 1} << 176
                                << QStringList{"CT2ComboBox=2",   "DoubleLineEdit=23", "PageLabel=51",
                                               "QFrame=2",        "QRadioButton=3",    "StringLineEdit=28",
                                               "StyledCheckBox=2", "StyledDateEdit=2", "UnderlineLabel=3"};
        QTest::newRow("page 2") << 1 << QVector<int>{116, 2, 20, 0} << 138
                                << QStringList{"DoubleLineEdit=44", "PageLabel=37", "QFrame=2", "StyledCheckBox=2",
                                               "UnderlineLabel=31"};
        QTest::newRow("page 3") << 2 << QVector<int>{387, 3, 31, 0} << 421
                                << QStringList{"DoubleLineEdit=215", "PageLabel=141", "QFrame=2", "StringLineEdit=16",
                                               "StyledCheckBox=13"};
    }

    void layoutsHoldTheirParts()
    {
        QFETCH(int, page);
        QFETCH(QVector<int>, parts);
        QFETCH(int, members);
        QFETCH(QStringList, kinds);
        Pages pages;
        const LayoutParts found = layoutParts(*pages.pages.at(page));
        QCOMPARE((QVector<int>{found.widgets, found.layouts, found.spacers, found.groups}), parts);
        QCOMPARE(found.widgets + found.layouts + found.spacers + found.groups, members);
        QCOMPARE(found.kinds, kinds);
    }

    // Every line input's name finds exactly one object of its class, and no other object is named as
    // a line.
    void everyLineNameFindsOneInputOfItsClass_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("page 1") << 0;
        QTest::newRow("page 2") << 1;
        QTest::newRow("page 3") << 2;
    }

    void everyLineNameFindsOneInputOfItsClass()
    {
        QFETCH(int, page);
        Pages pages;
        const QMap<QString, QString> expected = pageInputs(page);
        QMap<QString, QString> found;
        // The search goes through all levels of children and takes in layouts and button groups as
        // well as widgets. Parts that Qt builds into its own widgets do not start with "fld_" and
        // are passed over.
        for (QObject *child : pages.pages.at(page)->findChildren<QObject *>()) {
            const QString name = child->objectName();
            if (!name.startsWith(QLatin1String("fld_")))
                continue;
            // Checked before the insert, because a second object of the same name would replace
            // the first in the map and leave no trace.
            QVERIFY2(!found.contains(name), qPrintable(name));
            // className() gives the actual class of the object, so a plain QLineEdit in place of a
            // DoubleLineEdit is noticed.
            found.insert(name, QLatin1String(child->metaObject()->className()));
        }
        QCOMPARE(found, expected);
    }

    // Sample cells of the layouts: where a widget stands, its text, whether it is a line badge.
    void layoutCells_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        // The cell is written as cellOf returns it: grid name, row, column, row span and column
        // span. Names such as label24 and line1 occur on more than one page, so each sample gives
        // its page too.
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("badge");
        QTest::newRow("ownership buttons") << 0 << "hboxLayout" << "gridLayout 9 3 1 2" << "" << false;
        QTest::newRow("last year") << 0 << "fld_lastyear" << "gridLayout 4 5 1 4"
                                   << "The tax year is the last year of business." << false;
        QTest::newRow("co-owner 4 address") << 0 << "fld_coowner_addr_4" << "gridLayout1 10 3 1 3" << "" << false;
        QTest::newRow("its caption") << 0 << "label32" << "gridLayout1 10 2 1 1" << "Address:" << false;
        QTest::newRow("rent of property 1") << 0 << "fld_property_income_1" << "gridLayout2 3 5 1 1" << "" << false;
        QTest::newRow("8141") << 0 << "label42" << "gridLayout2 7 4 1 1" << "8141" << false;
        QTest::newRow("67650") << 0 << "label47" << "gridLayout3 2 19 1 1" << "67650" << true;
        QTest::newRow("closing line 1") << 0 << "line1" << "gridLayout3 7 1 1 25" << "" << false;
        QTest::newRow("9949 beside the personal total") << 1 << "label19" << "gridLayout 18 12 1 1" << "9949" << true;
        QTest::newRow("personal total") << 1 << "fld_personalexp_14" << "gridLayout 18 13 1 1" << "" << false;
        QTest::newRow("amount A") << 1 << "label18" << "gridLayout 17 10 1 1" << "A" << false;
        QTest::newRow("Travel, plain") << 1 << "label13" << "gridLayout 13 1 1 9" << "Travel" << false;
        QTest::newRow("amount 5 overwrite") << 1 << "fld_c_overwrite" << "gridLayout 21 13 1 1" << "overwrite" << false;
        QTest::newRow("amount 5 number") << 1 << "label22" << "gridLayout 21 14 1 1" << "5" << false;
        QTest::newRow("amount 6 number") << 1 << "label24" << "gridLayout 23 16 1 1" << "6" << false;
        QTest::newRow("9946") << 1 << "label36" << "gridLayout 35 14 1 1" << "9946" << true;
        QTest::newRow("percentage") << 1 << "fld_pportion_percent" << "gridLayout 4 15 1 1" << "" << false;
        QTest::newRow("heading") << 1 << "label" << "gridLayout 2 1 1 16" << "Part 4 - Expenses" << false;
        // The heading spans two columns, 11 and 12: the rate stands in the first and its check box
        // in the second. The box of row 11 is therefore in column 12, and since row 1 starts at
        // grid row 16, it is in grid row 26.
        QTest::newRow("column 11 over rate and box") << 2 << "label24" << "gridLayout 11 11 1 2" << "11" << false;
        QTest::newRow("rate box of row 11") << 2 << "fld_ws_rate_overwrite_11" << "gridLayout 26 12 1 1" << "" << false;
        QTest::newRow("claims overwrite") << 2 << "fld_CCA_overwrite" << "gridLayout 15 13 1 1" << "overwrite" << false;
        QTest::newRow("column 13 of row 1") << 2 << "fld_a_10_1" << "gridLayout 16 14 1 1" << "" << false;
        QTest::newRow("top line") << 2 << "line" << "gridLayout 0 1 1 15" << "" << false;
        QTest::newRow("total of area B") << 2 << "label84" << "gridLayout1 10 1 1 4"
                                         << "Total equipment additions in the year - 9925" << false;
        QTest::newRow("total of area E") << 2 << "fld_9928" << "gridLayout1 40 5 1 1" << "" << false;
        QTest::newRow("9924") << 2 << "label140" << "gridLayout1 44 3 1 1" << "9924" << false;
        QTest::newRow("bottom line") << 2 << "line1" << "gridLayout1 46 1 1 6" << "" << false;
        QTest::newRow("closing line") << 1 << "line1" << "gridLayout 37 1 1 17" << "" << false;
    }

    void layoutCells()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(QString, cell);
        QFETCH(QString, text);
        QFETCH(bool, badge);
        Pages pages;
        QWidget &shown = *pages.pages.at(page);
        QCOMPARE(cellOf(shown, name), cell);
        // The text is compared for labels and buttons. For other objects, such as inputs, lines
        // and layouts, the empty text in the table is not checked and the cell is the whole test.
        if (auto *label = shown.findChild<QLabel *>(name)) {
            QCOMPARE(label->text(), text);
            // A badge is recognised by its exact style text, so a change of spacing or colour
            // there makes the comparison fail too.
            QCOMPARE(label->styleSheet() == QLatin1String("background: black; color: white"), badge);
        } else if (auto *box = shown.findChild<QAbstractButton *>(name)) {
            QCOMPARE(box->text(), text);
        }
    }

    // Tab goes down the expense lines, total before personal portion, skips the two totals and then
    // follows the net income lines.
    void expensesFocusOrder()
    {
        Pages pages;
        QWidget *start = pages.widget<QWidget>(1, "fld_pportion_usepercent");
        QStringList order{start->objectName()};
        // The focus chain is a ring, so the walk ends when it is back at the first widget. It also
        // holds widgets that Tab does not stop at, which the condition leaves out. The two totals
        // drop out because they are disabled, while read-only boxes stay in.
        for (QWidget *next = start->nextInFocusChain(); next != start; next = next->nextInFocusChain()) {
            if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled())
                order << next->objectName();
        }
        QStringList expected{"fld_pportion_usepercent", "fld_expense_1", "fld_personalexp_1", "fld_pportion_percent"};
        // The loop stops at 13 because row 14 holds the two totals. With the 4 names before it and
        // the 16 after it, the list has 44 entries, the 46 inputs of the page less those two.
        for (int n = 2; n <= 13; ++n)
            expected << QStringLiteral("fld_expense_%1").arg(n) << QStringLiteral("fld_personalexp_%1").arg(n);
        expected << "fld_b" << "fld_9369" << "fld_c_overwrite" << "fld_c" << "fld_9945" << "fld_subtotal_1"
                 << "fld_9947" << "fld_subtotal_2" << "fld_9948" << "fld_subtotal_3" << "fld_9936" << "fld_d"
                 << "fld_yourshare_d" << "fld_9974" << "fld_9943" << "fld_9946";
        QCOMPARE(order, expected);
    }

    void eachStatementsPagesKeepToIt()
    {
        // Both sets exist at the same time and are edited in turn on all three pages. Each value
        // is then looked up in both forms, so bindings that were shared between statements would
        // show up as a value in the wrong one.
        Pages first;
        Pages second;
        typeInto(first.widget(0, "fld_property_income_1"), QStringLiteral("100"));
        typeInto(second.widget(1, "fld_expense_1"), QStringLiteral("40"));
        typeInto(second.widget(2, "fld_a_2_4"), QStringLiteral("900"));
        typeInto(first.widget<QLineEdit>(0, "fld_businessname"), QStringLiteral("Lakeview Duplex"));
        QCOMPARE(first.form.fld_property_income_1.m_value, 100.0);
        QCOMPARE(second.form.fld_property_income_1.m_value, 0.0);
        QCOMPARE(second.form.fld_expense_1.m_value, 40.0);
        QCOMPARE(first.form.fld_expense_1.m_value, 0.0);
        QCOMPARE(second.form.m_areaA.row(4).fld_a_2.m_value, 900.0);
        QCOMPARE(first.form.m_areaA.row(4).fld_a_2.m_value, 0.0);
        QVERIFY(second.form.fld_businessname.m_value.IsEmpty());
        CString name;
        first.form.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("Lakeview Duplex"));
    }
};

// The macro's main() creates the application object before the tests run, and widgets cannot be
// built without one.
QTEST_MAIN(TestT776Pages)
#include "tst_t776pages.moc"
