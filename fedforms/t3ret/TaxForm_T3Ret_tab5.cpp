/*
 * Instantiates the page template once here, matching the header's extern declaration.
 */
#include "t3ret/TaxForm_T3Ret_tab5.h"

#include "ui_TaxForm_T3Ret_tab5.h"

template class DesignedTaxPage<Ui::TaxForm_T3Ret_tab5>;
