#pragma once

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_YT_Sch14_tab1;
}

extern template class DesignedTaxPage<Ui::TaxForm_YT_Sch14_tab1>;

// Yukon Schedule 14, page 1: Part 1 (line 63790, whether the trust resided outside Whitehorse,
// "1-Yes" 0 and "2-No" 1) and the mining half of Part 2: the table of eligible Yukon mining assets
// and lines 1 to 7, the mining business rebate. The rates of column 2 show two decimals whatever
// the program's default; columns 6 and 7 and the totals are the recalculation's and show read-only.
using TaxForm_YT_Sch14_tab1 = DesignedTaxPage<Ui::TaxForm_YT_Sch14_tab1>;
