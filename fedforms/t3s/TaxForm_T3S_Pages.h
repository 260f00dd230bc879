#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T3S_tab1;
class TaxForm_T3S_tab2;
} // namespace Ui

// The two pages of the T3S return, "Page 1" and "Page 2". Each widget is named as the field it
// shows; both trustee blocks stay open whichever option is chosen.

// Page 1: the amended and first-year answers, the plan's name, account number, province,
// registration number and language, the trustee (an individual or a non-individual), where the
// books are kept, the dates of registration and cessation, and the related T3 return.
using TaxForm_T3S_tab1 = DesignedTaxPage<Ui::TaxForm_T3S_tab1>;

// Page 2: the tax on agreements to acquire shares (line 241, from form T2000), the summary of tax
// or refund with the refund code held as an amount, the certification and the online filing
// status.
using TaxForm_T3S_tab2 = DesignedTaxPage<Ui::TaxForm_T3S_tab2>;
