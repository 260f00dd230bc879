#pragma once

#include "fedforms_global.h"

#include <QAbstractTableModel>

class TaxData_Sch1;

// The extra share entries of a Schedule 1 as a table: one row per entry, eight columns (the row
// number, the number of shares, the name, the year of acquisition, the proceeds, the cost base,
// the outlays and the net gain). Columns 1 to 6 are edited as text and go straight into the entry;
// each edit recalculates the schedule and signals its whole row, whose net gain it changed.
//
// An amount that is not a number is refused (the entry keeps its value and editRefused says why);
// a name or a year is cut to what the return file keeps of it (40 and 12 bytes).
class FEDFORMS_EXPORT TblMdlSch1ExtraShares : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        RowNumber,
        NumShares,
        Name,
        AcquisitionYear,
        Disposition,
        Costbase,
        Expenses,
        NetGain,
        ColumnCount
    };

    // The model does not own the schedule.
    TblMdlSch1ExtraShares(TaxData_Sch1 *schedule, QObject *parent);

    int rowCount(QModelIndex const &parent = QModelIndex()) const override;
    int columnCount(QModelIndex const &parent = QModelIndex()) const override;
    // Display and edit roles: the row number, amounts with two decimals (no grouping), texts.
    QVariant data(QModelIndex const &index, int role = Qt::DisplayRole) const override;
    bool setData(QModelIndex const &index, QVariant const &value, int role = Qt::EditRole) override;
    // Horizontal texts only; the vertical header shows nothing (column 0 numbers the rows).
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(QModelIndex const &index) const override;

    // Fixed-point with two decimals, a minus sign when negative, no grouping: 1234.5 -> "1234.50".
    static QString formatAmountCell(double amount);

signals:
    // An edit that was not taken, with the reason for the preparer.
    void editRefused(QString const &message);

private:
    TaxData_Sch1 *m_schedule;
};
