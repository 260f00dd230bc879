#include "slips/received/TaxData_Slip_T4RIF.h"

TaxData_Slip_T4RIF::TaxData_Slip_T4RIF(ENUMTYPE_FROM from)
    : CSlipTaxDataBase01(SLIP_T4RIF, from)
{
}

TaxData_Slip_T4RIF::~TaxData_Slip_T4RIF() = default;

void TaxData_Slip_T4RIF::GetDisplayName(CString &name)
{
    CSlipTaxDataBase01::GetDisplayName(name);
    if (!box_title.IsEmptyIfRemoveBlank())
        name = box_title.m_value;
}
