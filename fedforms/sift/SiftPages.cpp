#include "sift/TaxData_CHRTS_SIFT.h"

#include "sift/TaxForm_CHRTS_SIFT_tab1.h"
#include "sift/TaxForm_CHRTS_SIFT_tab2.h"

#include "ui_TaxForm_CHRTS_SIFT_tab1.h"
#include "ui_TaxForm_CHRTS_SIFT_tab2.h"

int TaxData_CHRTS_SIFT::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new TaxForm_CHRTS_SIFT_tab1(1, this, parent));
    pages.append(new TaxForm_CHRTS_SIFT_tab2(2, this, parent));
    return 1;
}
