#include "core/FormFactories.h"

#include "notes/TaxData_TaxNote.h"
#include "sch1/TaxData_Sch1.h"
#include "sch10/TaxData_Sch10.h"
#include "sch8/TaxData_Sch8.h"
#include "sch9/TaxData_Sch9.h"
#include "t183/TaxData_T183Trust.h"
#include "t3ret/TaxData_T3Ret.h"

// One entry per form class; a form issue adds its class here and nowhere else.
CTaxData_Form *NewFederalFormData(ENUMTYPE_FORM formId)
{
    switch (formId) {
    case FORM_T3RET:
        return new TaxData_T3Ret;
    case FORM_T183TRUST:
        return new TaxData_T183Trust;
    case FORM_SCH1:
        return new TaxData_Sch1;
    case FORM_SCH8:
        return new TaxData_Sch8;
    case FORM_SCH9:
        return new TaxData_Sch9;
    case FORM_SCH10:
        return new TaxData_Sch10;
    default:
        return nullptr;
    }
}

// One entry per slip class.
CTaxData_Form *NewSlipData(ENUMTYPE_SLIP slipType, int /*origin*/)
{
    switch (slipType) {
    default:
        return nullptr;
    }
}

TaxData_TaxNote *NewTaxNoteData()
{
    return new TaxData_TaxNote;
}
