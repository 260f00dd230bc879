#pragma once

#include "WizardBase.h"

#include "core/NewReturnData.h"

class PpgNewReturnBasic_tab1;

// The new-return wizard: one page that collects what InitNewReturn needs.
class WizardNewReturn : public WizardBase
{
    Q_OBJECT

public:
    explicit WizardNewReturn(QWidget *parent = nullptr);

    PpgNewReturnBasic_tab1 *basicPage() const;
    NewReturnData returnData() const;

private:
    PpgNewReturnBasic_tab1 *m_basicPage;
};
