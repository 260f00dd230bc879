/*
 * Holds the explicit instantiation that the header's extern template declaration for page 4 relies
 * on.
 */
#include "t3rca/TaxForm_T3RCA_Pages.h"

#include "ui_TaxForm_T3RCA_tab4.h"

template class DesignedTaxPage<Ui::TaxForm_T3RCA_tab4>;
