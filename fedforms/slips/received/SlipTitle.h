#pragma once

#include "fedforms_global.h"

#include "Fields.h"
#include "TaxDataBase01.h"

// The display name of a received slip that the preparer titles (T4A, T4A(P), T4RIF): the title
// when it is not blank, else the slip base's name ("T4A - Untitled").
FEDFORMS_EXPORT void titledSlipDisplayName(CSlipTaxDataBase01 &slip, CStringField const &title, CString &name);
