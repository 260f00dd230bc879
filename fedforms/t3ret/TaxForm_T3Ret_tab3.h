#pragma once

#include "fedforms_global.h"

#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T3Ret_tab3;
}

// T3 return, page 3 ("Net Income"): Step 3 of the return, from total income through the deductions,
// the taxable benefits and the income allocated to beneficiaries to the trust's net income.
class FEDFORMS_EXPORT TaxForm_T3Ret_tab3 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T3Ret_tab3(const char *title, CTaxData_Form *data, QWidget *parent);
    ~TaxForm_T3Ret_tab3() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T3Ret_tab3 *ui;
};
