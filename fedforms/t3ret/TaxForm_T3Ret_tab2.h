#pragma once

#include "fedforms_global.h"

#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T3Ret_tab2;
}

// T3 return, page 2 ("Total Income"): the rest of Step 1 (type of trust, information about the
// return, trust information, foreign property, the twenty other required questions) and Step 2,
// the trust's total income, lines 01 to 20.
class FEDFORMS_EXPORT TaxForm_T3Ret_tab2 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T3Ret_tab2(const char *title, CTaxData_Form *data, QWidget *parent);
    ~TaxForm_T3Ret_tab2() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T3Ret_tab2 *ui;
};
