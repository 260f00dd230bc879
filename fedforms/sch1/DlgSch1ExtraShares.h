#pragma once

#include "fedforms_global.h"

#include <QDialog>

class TaxData_Sch1;
class TblMdlSch1ExtraShares;
class Ui_DlgSch1ExtraShares;

// The table of Schedule 1's extra share entries, edited in place: every edit goes into the
// schedule at once and recalculates it, and closing the dialog by any means keeps every edit, the
// one still open in the table included. The caller runs it with exec() and then recalculates the
// return.
class FEDFORMS_EXPORT DlgSch1ExtraShares : public QDialog
{
    Q_OBJECT

public:
    DlgSch1ExtraShares(TaxData_Sch1 *schedule, QWidget *parent);
    ~DlgSch1ExtraShares() override;

    TblMdlSch1ExtraShares *model() const { return m_model; }

    // Commits the cell being edited before the dialog closes.
    void done(int result) override;

private:
    Ui_DlgSch1ExtraShares *ui;
    TaxData_Sch1 *m_schedule;
    TblMdlSch1ExtraShares *m_model;
};
