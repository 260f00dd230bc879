/*
 * Connects the received slips to their pages. Each slip's listPageMakers appends one maker,
 * numbered 1 and carrying the slip itself, and reports true. The T5 and T4A(P) pages also attach
 * some amounts with bindFloatView before handing over to SlipPage::AssociateFormData.
 */
#include "PageMakers.h"
#include "slips/received/TaxData_Slip_T3.h"
#include "slips/received/TaxData_Slip_T4A.h"
#include "slips/received/TaxData_Slip_T4AP.h"
#include "slips/received/TaxData_Slip_T4RIF.h"
#include "slips/received/TaxData_Slip_T5.h"
#include "slips/received/TaxData_Slip_T5013.h"
#include "slips/received/TaxForm_Slip_T3_tab1.h"
#include "slips/received/TaxForm_Slip_T4A_tab1.h"
#include "slips/received/TaxForm_Slip_T4AP_tab1.h"
#include "slips/received/TaxForm_Slip_T4RIF_tab1.h"
#include "slips/received/TaxForm_Slip_T5_tab1.h"
#include "slips/received/TaxForm_Slip_T5013_tab1.h"

#include "ui_TaxForm_Slip_T3_tab1.h"
#include "ui_TaxForm_Slip_T4A_tab1.h"
#include "ui_TaxForm_Slip_T4AP_tab1.h"
#include "ui_TaxForm_Slip_T4RIF_tab1.h"
#include "ui_TaxForm_Slip_T5_tab1.h"
#include "ui_TaxForm_Slip_T5013_tab1.h"

bool TaxData_Slip_T3::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Slip_T3_tab1>(1, this);
    return true;
}

bool TaxData_Slip_T5::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Slip_T5_tab1>(1, this);
    return true;
}

bool TaxData_Slip_T5013::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Slip_T5013_tab1>(1, this);
    return true;
}

void TaxForm_Slip_T5_tab1::AssociateFormData()
{
    // The cast gives null for form data of another type; the views are then skipped, but the base
    // binding below still runs.
    if (auto *slip = dynamic_cast<TaxData_Slip_T5 *>(getFormData())) {
        bindFloatView(ui->box_13, &slip->box_13);
        // Each entry holds a pointer to member, so slip->*claim.claimed is this slip's own field.
        // Its m_name is looked up as the object name of a DoubleLineEdit, so the field and its
        // widget must be named alike: without a match, no view is bound here.
        for (TaxData_Slip_T5::Claim const &claim : TaxData_Slip_T5::kClaims) {
            CFloatField &claimed = slip->*claim.claimed;
            if (auto *edit = findChild<DoubleLineEdit *>(QString::fromStdString(claimed.m_name)))
                bindFloatView(edit, &claimed);
        }
    }
    SlipPage::AssociateFormData();
}

bool CSlipData_T4AP::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Slip_T4AP_tab1>(1, this);
    return true;
}

void TaxForm_Slip_T4AP_tab1::AssociateFormData()
{
    // Box 20 is the total that Calculate02 writes over, whatever the field held before.
    if (auto *slip = dynamic_cast<CSlipData_T4AP *>(getFormData()))
        bindFloatView(ui->box_20, &slip->box_20);
    SlipPage::AssociateFormData();
}

bool TaxData_Slip_T4RIF::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Slip_T4RIF_tab1>(1, this);
    return true;
}

bool TaxData_Slip_T4A::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_Slip_T4A_tab1>(1, this);
    return true;
}
