#pragma once

#include "fedforms_global.h"

#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T3Ret_tab1;
}

// T3 return, page 1 ("Identification"): Step 1 of the return, the trust's account number, tax
// year, name and residence, the section 216 election, the trustee, the mailing address and the
// trust information questions.
class FEDFORMS_EXPORT TaxForm_T3Ret_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T3Ret_tab1(const char *title, CTaxData_Form *data, QWidget *parent);
    ~TaxForm_T3Ret_tab1() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T3Ret_tab1 *ui;
};
