#pragma once

// The layouts of the three vehicle pages. Vehicle 1's is the designed one; vehicles 2 and 3 run
// it and rename every input's final "_1" to their own number, under their own page name and
// window title. Included where the pages are made.

#include "fedforms_global.h"

#include "PageMakers.h"
#include "statements/VehiclePages.h"

#include "ui_TaxForm_T2125_New_Vehicle01.h"

#include <QString>

// Renames each input of the page whose object name ends in "_1" to end in "_<vehicle>".
FEDFORMS_EXPORT void renumberVehicleInputs(QWidget *page, int vehicle);

// The closing text of Chart A names the line the statement files its motor-vehicle expenses on:
// 9281 as laid out (business and fishing statements), 9819 on a farming statement.
FEDFORMS_EXPORT void nameMotorVehicleLine(QWidget *page, int line);

template <int Vehicle>
class RenumberedVehicleLayout : public Ui_TaxForm_T2125_New_Vehicle01
{
public:
    void setupUi(QWidget *page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(pageName());
        Ui_TaxForm_T2125_New_Vehicle01::setupUi(page);
        renumberVehicleInputs(page, Vehicle);
        retranslateUi(page);
    }

    void retranslateUi(QWidget *page)
    {
        Ui_TaxForm_T2125_New_Vehicle01::retranslateUi(page);
        page->setWindowTitle(pageName());
    }

    static QString pageName() { return QStringLiteral("TaxForm_T2125_New_Vehicle0%1").arg(Vehicle); }
};

namespace Ui {
class TaxForm_T2125_New_Vehicle02 : public RenumberedVehicleLayout<2>
{
};
class TaxForm_T2125_New_Vehicle03 : public RenumberedVehicleLayout<3>
{
};
} // namespace Ui

// Lists the makers of the statement's three vehicle pages, "Vehicle 1" to "Vehicle 3", each made
// when its tab is first shown. A statement that files its motor-vehicle expenses on another line
// than the laid-out 9281 gives that line, and its pages name it.
template <class Statement>
void appendVehiclePageMakers(QList<UIPageMaker> &makers, Statement *statement, int motorVehicleLine = 0)
{
    const int first = makers.size();
    makers << pageMaker<TaxForm_T2125_New_Vehicle01>("Vehicle 1", statement)
           << pageMaker<TaxForm_T2125_New_Vehicle02>("Vehicle 2", statement)
           << pageMaker<TaxForm_T2125_New_Vehicle03>("Vehicle 3", statement);
    if (motorVehicleLine == 0)
        return;
    for (int i = first; i < makers.size(); ++i) {
        makers[i].make = [make = std::move(makers[i].make), motorVehicleLine](QWidget *parent) {
            BaseTaxPage *page = make(parent);
            nameMotorVehicleLine(page, motorVehicleLine);
            return page;
        };
    }
}
