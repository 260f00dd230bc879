#pragma once

// A small statement holding one of each shared block between two fields of its own, as the
// business, farming, fishing and rental statements declare them.

#include "statements/CcaClassRows.h"
#include "statements/CcaPropertyArea.h"
#include "statements/VehicleCharts.h"

#include "Fields.h"
#include "TaxDataForm.h"

#include <QStringList>

class StatementTestForm : public CTaxData_Form
{
public:
    StatementTestForm()
        : CTaxData_Form(FORM_NA)
    {
    }

    CFloatField fld_before{{this, "fld_before"}, 0.0, 0};
    CcaClassRows areaA{this};
    CcaPropertyArea areaB{this, {"fld_b_", 8, "fld_9925", 9925, kSignedAmount, "fld_9925_forprint", kSignedPrintCopy}};
    CcaPropertyArea equipment{this, {"fld_EquipAdd_", 4, "fld_9926", 9926, {}, nullptr, {}}};
    VehicleCharts vehicles{this, {kChartCLimits2025, 13}};
    CFloatField fld_after{{this, "fld_after"}, 0.0, 0};
};

inline QStringList fieldNames(CTaxData_Form const &form)
{
    QStringList names;
    for (CField const *field : form.m_vecFields)
        names << QString::fromStdString(field->m_name);
    return names;
}
