/*
 * Passes the slip type and its origin to the slip base.
 */
#include "slips/received/TaxData_Slip_T4NR.h"

TaxData_Slip_T4NR::TaxData_Slip_T4NR(ENUMTYPE_FROM from)
    : CSlipTaxDataBase01(SLIP_T4NR, from)
{
}

TaxData_Slip_T4NR::~TaxData_Slip_T4NR() = default;
