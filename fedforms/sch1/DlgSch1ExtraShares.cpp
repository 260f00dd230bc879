/*
 * Puts a table model built on the schedule behind the dialog's view and shows the model's refusals
 * in the message label until the next accepted change. Edits go straight from the model to the
 * schedule, so no result is collected on closing.
 */
#include "sch1/DlgSch1ExtraShares.h"

#include "sch1/TblMdlSch1ExtraShares.h"
#include "ui_DlgSch1ExtraShares.h"

#include <QHeaderView>

namespace {

constexpr int kColumnWidths[TblMdlSch1ExtraShares::ColumnCount] = {60, 150, 120, 90, 200, 200, 150, 150};

} // namespace

DlgSch1ExtraShares::DlgSch1ExtraShares(TaxData_Sch1 *schedule, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_DlgSch1ExtraShares)
    , m_schedule(schedule)
    , m_model(new TblMdlSch1ExtraShares(schedule, this))
{
    ui->setupUi(this);
    ui->tblExtraShares->setModel(m_model);
    ui->tblExtraShares->verticalHeader()->hide();
    for (int column = 0; column < TblMdlSch1ExtraShares::ColumnCount; ++column)
        ui->tblExtraShares->setColumnWidth(column, kColumnWidths[column]);
    connect(m_model, &TblMdlSch1ExtraShares::editRefused, ui->lblMessage, &QLabel::setText);
    // A value taken clears the last refusal.
    connect(m_model, &QAbstractItemModel::dataChanged, ui->lblMessage, &QLabel::clear);
}

DlgSch1ExtraShares::~DlgSch1ExtraShares()
{
    // The model has the dialog as its parent and is deleted with it; the Ui object has none, so it
    // is deleted here.
    delete ui;
}

void DlgSch1ExtraShares::done(int result)
{
    // Leaving the current cell makes the view commit what an open cell editor holds.
    ui->tblExtraShares->setCurrentIndex(QModelIndex());
    QDialog::done(result);
}
