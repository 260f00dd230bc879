/*
 * Shows the schedule's extra share entries as an editable table without keeping a copy: reads and
 * edits go to the entries themselves through the schedule pointer. An edit passes from the cell
 * text through a parser or a byte limit into the field, then the schedule is calculated and the
 * row is signalled. The Column order ties the parts together: it indexes the headers and bounds
 * the editable range in both setData and flags.
 */
#include "sch1/TblMdlSch1ExtraShares.h"

#include "sch1/TaxData_Sch1.h"

#include "StringHelpers.h"

#include <cmath>

namespace {

// Indexed by Column, so a column added or moved there needs the same change here.
char const *const kHeaders[TblMdlSch1ExtraShares::ColumnCount] = {
    "", "Num. Shares", "Name", "Acq. Year", "Disposition (Selling Price)", "Costbase (buying price)",
    "Expenses", "Net Gain (Loss)",
};

// An amount as typed in a cell: blanks, commas and a dollar sign are ignored; false when the
// rest is no decimal number.
bool amountFromCell(QString text, double &amount)
{
    // A comma is a grouping mark, not a decimal sign: "$1,234.50" gives 1234.5 and "12,50" gives
    // 1250. Trimming comes after the removals, so the blank left by "$ 5" goes too.
    text.remove(QLatin1Char(',')).remove(QLatin1Char('$'));
    text = text.trimmed();
    // Clearing a cell is a valid edit that stores 0.
    if (text.isEmpty()) {
        amount = 0.0;
        return true;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    amount = value;
    return true;
}

} // namespace

TblMdlSch1ExtraShares::TblMdlSch1ExtraShares(TaxData_Sch1 *schedule, QObject *parent)
    : QAbstractTableModel(parent)
    , m_schedule(schedule)
{
}

int TblMdlSch1ExtraShares::rowCount(QModelIndex const &parent) const
{
    // The table is flat, so a valid parent has no rows. Without a schedule the count is 0, which
    // also makes data and setData return before they use the pointer.
    if (parent.isValid() || !m_schedule)
        return 0;
    return m_schedule->moreEquityEntryCount();
}

int TblMdlSch1ExtraShares::columnCount(QModelIndex const &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString TblMdlSch1ExtraShares::formatAmountCell(double amount)
{
    // Plain %1 ignores the user's locale, so amountFromCell can read the text back.
    return QStringLiteral("%1").arg(amount, 0, 'f', 2);
}

QVariant TblMdlSch1ExtraShares::data(QModelIndex const &index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid() || index.row() >= rowCount())
        return QVariant();
    auto const &entry = m_schedule->moreEquityEntries()[static_cast<size_t>(index.row())];
    switch (index.column()) {
    case RowNumber:
        return QString::number(index.row() + 1);
    case NumShares:
        return formatAmountCell(entry.fld_num.m_value);
    case Name:
        return entry.fld_name.m_value.m_str;
    case AcquisitionYear:
        return entry.fld_year.m_value.m_str;
    case Disposition:
        return formatAmountCell(entry.fld_disposition.m_value);
    case Costbase:
        return formatAmountCell(entry.fld_costbase.m_value);
    case Expenses:
        return formatAmountCell(entry.fld_expenses.m_value);
    case NetGain:
        return formatAmountCell(entry.fld_gain.m_value);
    default:
        return QVariant();
    }
}

bool TblMdlSch1ExtraShares::setData(QModelIndex const &index, QVariant const &value, int role)
{
    // Relies on NumShares to Expenses being contiguous in Column; the row number and the net gain
    // lie outside and are refused.
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || index.column() < NumShares
        || index.column() > Expenses)
        return false;
    StructForMoreS3EquityTransaction &entry = m_schedule->moreEquityEntry(index.row());
    const QString text = value.toString();
    switch (index.column()) {
    case Name:
        entry.fld_name.m_value = cutToUtf8Bytes(text, entry.fld_name.m_maxLength);
        break;
    case AcquisitionYear:
        entry.fld_year.m_value = cutToUtf8Bytes(text, entry.fld_year.m_maxLength);
        break;
    default: {
        double amount = 0.0;
        if (!amountFromCell(text, amount)) {
            // The entry is still untouched here, so data gives the kept amount: typing "abc" over
            // 100 reports 100.00.
            emit editRefused(tr("'%1' is not an amount; the entry keeps %2.")
                                 .arg(text, data(index, Qt::DisplayRole).toString()));
            return false;
        }
        // Name and AcquisitionYear are handled above, so the last branch can only be Expenses.
        CFloatField &field = index.column() == NumShares     ? entry.fld_num
                             : index.column() == Disposition ? entry.fld_disposition
                             : index.column() == Costbase    ? entry.fld_costbase
                                                             : entry.fld_expenses;
        field.m_value = amount;
        break;
    }
    }
    // Calculated before the signal, so that views reading the row again get the new net gain.
    m_schedule->Calculate();
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    return true;
}

QVariant TblMdlSch1ExtraShares::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QVariant();
    return QString::fromLatin1(kHeaders[section]);
}

Qt::ItemFlags TblMdlSch1ExtraShares::flags(QModelIndex const &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // Must match the range accepted by setData, or a cell would open for editing and then refuse
    // its text.
    if (index.isValid() && index.column() >= NumShares && index.column() <= Expenses)
        result |= Qt::ItemIsEditable;
    return result;
}
