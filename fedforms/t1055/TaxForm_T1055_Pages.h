#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_T1055_tab1;
class TaxForm_T1055_tab2;
class TaxForm_T1055_tab3;
} // namespace Ui

// The three pages of form T1055, "Page 1" to "Page 3". Each widget is named as the field it shows;
// the repeats of a total in the outer column (fld_55012_1 ... fld_55333_1, fld_netCanForeignProp_1)
// show it display-only, and the lines the form's calculation totals are read-only in the layouts.

// Page 1: situations A to H, the deceased person of situations A and B and of C and F (the two
// S.I.N. edits take 9 characters), and whether an event of situations D or E occurred, with its
// date.
using TaxForm_T1055_tab1 = DesignedTaxPage<Ui::TaxForm_T1055_tab1>;

// Page 2: the property tables (lines 1 to 7, four rows each but one for listed personal property),
// the LPP losses and gain (lines 8 and 9), lines 10 to 14 with the inclusion rate, and the
// recapture on depreciable property (line 15). Line 8 is entered; years of acquisition take 4
// characters.
using TaxForm_T1055_tab2 = DesignedTaxPage<Ui::TaxForm_T1055_tab2>;

// Page 3: resource property and land held in inventory (lines 16 to 20), the Schedule 1 adjustment
// (lines 21 to 23), and the election to defer payment of tax (question 55800, lines 24 to 27).
using TaxForm_T1055_tab3 = DesignedTaxPage<Ui::TaxForm_T1055_tab3>;
