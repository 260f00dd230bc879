#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch15_AmendNote;
}

// Schedule 15, page 2 of the main schedule: Part C, twelve lines on the beneficiaries that cannot
// be listed by name.
using TaxForm_Sch15_AmendNote = DesignedTaxPage<Ui::TaxForm_Sch15_AmendNote>;
