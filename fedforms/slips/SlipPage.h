#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

// Connects the "Delete this slip" button of a slip page (btnDELETE_THIS_SLIP), when its layout
// has one: a click asks the window that shows the page (its owner widget) to remove the slip,
// through EVENT_DELETE_SLIP; the window asks the preparer first.
FEDFORMS_EXPORT void connectSlipPageButtons(BaseTaxPage &page);

// The one page of a slip: its layout (Ui::X, whose inputs bear the names of the slip's "box_"
// fields) bound by name as every form page is, and the slip layouts' shared button. A slip page
// with nothing of its own is a name for it:
//
//     namespace Ui { class TaxForm_Slip_T3_tab1; }
//     using TaxForm_Slip_T3_tab1 = SlipPage<Ui::TaxForm_Slip_T3_tab1>;
//
// A rate or percentage edit shows four decimals through its "decimals" property in the layout.
template <class Ui>
class SlipPage : public DesignedTaxPage<Ui>
{
public:
    SlipPage(int pageNumber, CTaxData_Form *form, QWidget *parent)
        : DesignedTaxPage<Ui>(pageNumber, form, parent)
    {
        connectSlipPageButtons(*this);
    }
};
