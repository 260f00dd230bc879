#include "slips/issued/TaxData_Slip_Issuing_FilingInfo.h"
#include "slips/issued/TaxData_Slip_T3_Issuing.h"
#include "slips/issued/TaxForm_Slip_Issuing_FilingInfo_tab1.h"
#include "slips/issued/TaxForm_Slip_T3_Issuing_tab1.h"

#include "ui_TaxForm_Slip_Issuing_FilingInfo_tab1.h"
#include "ui_TaxForm_Slip_T3_Issuing_tab1.h"

int TaxData_Slip_T3_Issuing::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_Slip_T3_Issuing_tab1(1, this, parent));
    return 1;
}

int TaxData_Slip_Issuing_FilingInfo::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_Slip_Issuing_FilingInfo_tab1(1, this, parent));
    return 1;
}
