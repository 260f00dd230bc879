#include "sch15/TaxData_Sch15.h"

#include "sch15/TaxForm_Sch15_AmendNote.h"
#include "sch15/TaxForm_Sch15_tab1.h"

#include "ui_TaxForm_Sch15_AmendNote.h"
#include "ui_TaxForm_Sch15_tab1.h"

int TaxData_Sch15::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_Sch15_tab1(1, this, parent));
    if (getFormID() == FORM_SCH15)
        pages.append(new TaxForm_Sch15_AmendNote(2, this, parent));
    return 1;
}
