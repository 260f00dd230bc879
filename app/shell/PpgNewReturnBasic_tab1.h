#pragma once

#include "NewReturnInfo.h"
#include "PpgWizardPage.h"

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

    NewReturnInfo info() const;
    void setInfo(NewReturnInfo const &info);

    // Shows the problems on the page and lets the wizard finish only without any.
    bool validatePage() override;

private:
    Ui::PpgNewReturnBasic_tab1 *ui;
};
