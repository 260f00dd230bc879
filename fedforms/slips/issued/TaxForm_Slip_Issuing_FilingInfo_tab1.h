#pragma once

#include "slips/SlipPage.h"

namespace Ui {
class TaxForm_Slip_Issuing_FilingInfo_tab1;
}

// The page of the issued slips' filing information: the transmitter, how it signs in and the
// contact.
using TaxForm_Slip_Issuing_FilingInfo_tab1 = SlipPage<Ui::TaxForm_Slip_Issuing_FilingInfo_tab1>;
