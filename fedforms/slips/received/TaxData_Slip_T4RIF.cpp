/*
 * Builds the slip on the slip base and has titledSlipDisplayName make its display name from
 * box_title.
 */
#include "slips/received/TaxData_Slip_T4RIF.h"
#include "slips/received/SlipTitle.h"

TaxData_Slip_T4RIF::TaxData_Slip_T4RIF(ENUMTYPE_FROM from)
    : CSlipTaxDataBase01(SLIP_T4RIF, from)
{
}

TaxData_Slip_T4RIF::~TaxData_Slip_T4RIF() = default;

void TaxData_Slip_T4RIF::GetDisplayName(CString &name)
{
    titledSlipDisplayName(*this, box_title, name);
}
