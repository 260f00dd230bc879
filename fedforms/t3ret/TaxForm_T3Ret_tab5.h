#pragma once

#include "fedforms_global.h"

#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T3Ret_tab5;
}

// T3 return, page 5 ("Result"): Step 5 of the return (taxes payable, credits, the refund or balance
// owing and the refund code), the preparer and the certification, and the online filing status.
class FEDFORMS_EXPORT TaxForm_T3Ret_tab5 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T3Ret_tab5(const char *title, CTaxData_Form *data, QWidget *parent);
    ~TaxForm_T3Ret_tab5() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T3Ret_tab5 *ui;
};
