#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T3M_tab1;
class TaxForm_T3M_tab2;
} // namespace Ui

// The two pages of the T3M return, "Page 1" and "Page 2". Each widget is named as the field it
// shows; both trustee blocks and the mailing address stay open whichever option or box is chosen.

// Page 1: the trust's residence, account number and name, the trustee (an individual or a
// non-individual), the mailing address, the information about the trust (the qualifying site,
// which may be in several jurisdictions, the language, the type of trust, the dates, the first
// filing) and the yearly figures.
using TaxForm_T3M_tab1 = DesignedTaxPage<Ui::TaxForm_T3M_tab1>;

// Page 2: the income and the taxes on it (lines 295 to 190, the provincial rate open where the
// rate table has none), the payments, the balance or refund with the refund code, the
// certification and the online filing status.
using TaxForm_T3M_tab2 = DesignedTaxPage<Ui::TaxForm_T3M_tab2>;
