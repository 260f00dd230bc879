/*
 * Wraps a single page as a wizard; the page holds and checks the input, and returnData reads it
 * anew at each call.
 */
#include "WizardNewReturn.h"

#include "PpgNewReturnBasic_tab1.h"

WizardNewReturn::WizardNewReturn(QWidget *parent)
    : WizardBase(parent, tr("New Return"))
    , m_basicPage(new PpgNewReturnBasic_tab1(this))
{
    addPage(m_basicPage);
    initUI(680, 460);
}

PpgNewReturnBasic_tab1 *WizardNewReturn::basicPage() const
{
    return m_basicPage;
}

NewReturnData WizardNewReturn::returnData() const
{
    return m_basicPage->returnData();
}
