#pragma once

#include "fedforms_global.h"

#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T3Ret_tab4;
}

// T3 return, page 4 ("Taxable Income"): Step 4 of the return, from net income through the losses of
// other years and the other deductions to the trust's taxable income.
class FEDFORMS_EXPORT TaxForm_T3Ret_tab4 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T3Ret_tab4(const char *title, CTaxData_Form *data, QWidget *parent);
    ~TaxForm_T3Ret_tab4() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T3Ret_tab4 *ui;
};
