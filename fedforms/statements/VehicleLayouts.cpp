/*
 * Adapts a vehicle page to another vehicle or expense line by editing widgets the layout has
 * already created, so both functions must run after setupUi.
 */
#include "statements/VehicleLayouts.h"

#include "BaseTaxPage.h"

#include <QLabel>

void renumberVehicleInputs(QWidget *page, int vehicle)
{
    const QString suffix = QStringLiteral("_%1").arg(vehicle);
    for (QWidget *child : page->findChildren<QWidget *>()) {
        const QString name = child->objectName();
        // Only the ending changes: for vehicle 2, "fld_chartA_1_1" becomes "fld_chartA_1_2".
        if (FieldBindings::isInput(child) && name.endsWith(QLatin1String("_1")))
            child->setObjectName(name.left(name.size() - 2) + suffix);
    }
}

void nameMotorVehicleLine(QWidget *page, int line)
{
    const QString laidOut = QStringLiteral("line 9281");
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->text().endsWith(laidOut))
            label->setText(label->text().replace(laidOut, QStringLiteral("line %1").arg(line)));
    }
}
