#include "statements/VehicleLayouts.h"

#include "BaseTaxPage.h"

void renumberVehicleInputs(QWidget *page, int vehicle)
{
    const QString suffix = QStringLiteral("_%1").arg(vehicle);
    for (QWidget *child : page->findChildren<QWidget *>()) {
        const QString name = child->objectName();
        if (FieldBindings::isInput(child) && name.endsWith(QLatin1String("_1")))
            child->setObjectName(name.left(name.size() - 2) + suffix);
    }
}
