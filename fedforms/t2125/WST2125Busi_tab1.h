#pragma once

#include "fedforms_global.h"

#include "PpgWizardPage.h"

#include <memory>

class DataWST2125Busi;

namespace Ui {
class WST2125Busi_tab1;
}

// The income worksheet of a business statement, shown in a dialog from line A or D of its first
// page: the business or commission income that goes to the line, and three amounts kept with it
// (53450, 55070, 67650). An amount is stored in the record as soon as it is typed; the statement
// is recalculated when the dialog closes.
class FEDFORMS_EXPORT WST2125Busi_tab1 : public PpgWizardPage
{
    Q_OBJECT

public:
    WST2125Busi_tab1(DataWST2125Busi *record, CTaxData_Form *form, QWidget *parent);
    ~WST2125Busi_tab1() override;

    // Binds each amount edit to the record's field of its name.
    void AssociateFormData() override;

private:
    std::unique_ptr<Ui::WST2125Busi_tab1> ui;
};
