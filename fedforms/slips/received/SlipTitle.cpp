/*
 * Names a slip by its title, or through a qualified, non-virtual base call that cannot recurse
 * into the slip's override.
 */
#include "slips/received/SlipTitle.h"

void titledSlipDisplayName(CSlipTaxDataBase01 &slip, CStringField const &title, CString &name)
{
    if (title.IsEmptyIfRemoveBlank())
        slip.CSlipTaxDataBase01::GetDisplayName(name);
    else
        name = title.m_value;
}
