#pragma once

#include "PpgWizardPage.h"

#include "core/NewReturnData.h"

namespace Ui {
class PpgNewReturnBasic_tab1;
}

// The page of the new-return wizard: kind of return, trust name, province, trust number and the
// tax year. It is bound to no worksheet record and no form; it checks its input before the
// wizard may finish.
class PpgNewReturnBasic_tab1 : public PpgWizardPage
{
    Q_OBJECT

public:
    explicit PpgNewReturnBasic_tab1(QWidget *parent = nullptr);
    ~PpgNewReturnBasic_tab1() override;

    // The row of Global_T3Type_Info chosen (0 for none).
    int t3Type() const;
    // What the page holds, the return kind mapped from the trust type (FORM_NA for none).
    NewReturnData returnData() const;
    void setReturnData(int t3Type, NewReturnData const &data);

    // Shows the problems on the page and lets the wizard finish only without any.
    bool validatePage() override;

private:
    // The other return kinds are filed for the calendar year 2025: their period is shown and
    // cannot be changed. A T3 return's period is the preparer's.
    void showPeriodOfKind();

    Ui::PpgNewReturnBasic_tab1 *ui;
};
