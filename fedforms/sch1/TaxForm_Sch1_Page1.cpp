/*
 * Runs the extra share entries of section 3 from two buttons. One path settles the typed count
 * against the count in force, resizes the entries and opens their table; the other fills the
 * entries from a file. Both work directly on the schedule's fields and end in CalcFormData, so
 * that the return follows the entries. A refused or cancelled path returns before that
 * recalculation.
 */
#include "sch1/TaxForm_Sch1_Page1.h"

#include "sch1/DlgSch1ExtraShares.h"
#include "sch1/DlgSch1ImportF13200.h"
#include "sch1/Sch1ShareImport.h"
#include "sch1/TaxData_Sch1.h"

#include "PagePrompts.h"
#include "StringLineEdit.h"
#include "WaitCursor.h"

#include "ui_TaxForm_Sch1_Page1.h"

#include <QPushButton>

#include <cmath>

namespace {

QString const kExtraSharesTitle = QStringLiteral("Extra Shares");
QString const kErrorTitle = QStringLiteral("Error");

} // namespace

TaxForm_Sch1_Page1::TaxForm_Sch1_Page1(char const *title, CTaxData_Form *data, QWidget *parent)
    : DesignedTaxPage(title, data, parent)
{
    connect(ui->btnChangeExtraEntries, &QPushButton::clicked, this, &TaxForm_Sch1_Page1::onViewExtraShares);
    connect(ui->btnImportEntries, &QPushButton::clicked, this, &TaxForm_Sch1_Page1::onImportShares);
}

void TaxForm_Sch1_Page1::AssociateFormData()
{
    // Set before the base call, so that the binding finds the edit already at whole numbers.
    ui->fld_ws_moreentry_num->m_decimals = 0;
    DesignedTaxPage::AssociateFormData();
}

void TaxForm_Sch1_Page1::onViewExtraShares()
{
    // The cast is unchecked: the page must be built on a TaxData_Sch1.
    auto &schedule = static_cast<TaxData_Sch1 &>(*m_formData);
    const double wanted = schedule.fld_ws_moreentry_num.m_value;
    const int old = schedule.fld_ws_moreentry.m_value;

    // A count beyond what a schedule holds (or no number at all) changes nothing.
    if (!(wanted < TaxData_Sch1::kMaxMoreEquityEntries + 1.0)) {
        // The negated comparison also brings NaN here; a fraction above the maximum but below the
        // next whole number passes and is cut off below.
        pagePrompts().warning(this, kExtraSharesTitle,
                              tr("Schedule 1 holds at most %1 extra share entries.")
                                  .arg(TaxData_Sch1::kMaxMoreEquityEntries));
        schedule.fld_ws_moreentry_num.m_value = old;
        // The edit shows the number kept.
        GetDataFromDoc();
        return;
    }

    // Cut toward zero: 2.7 gives 2 and -0.5 gives 0. Anything from -1 down becomes -1 without a
    // conversion, which would be undefined for a value outside int.
    int count = wanted <= -1.0 ? -1 : static_cast<int>(std::trunc(wanted));
    bool removeAll = false;
    if (count < 0) {
        // A negative count stands for none: with 5 entries, -3 becomes 0, the question is still
        // asked, and a "no" puts 5 back.
        schedule.fld_ws_moreentry_num.m_value = 0.0;
        count = 0;
        removeAll = old <= 0;
    }
    if (!removeAll && count < old) {
        if (!pagePrompts().question(this, kExtraSharesTitle,
                                    tr("Please click 'Yes' to confirm deleting some extra share entries?"))) {
            schedule.fld_ws_moreentry_num.m_value = old;
            // The edit shows the number kept.
            GetDataFromDoc();
            return;
        }
    }
    if (count == 0) {
        schedule.FreeMoreEquityEntries();
        CalcFormData(nullptr);
        return;
    }

    // Resized before the dialog opens, because the table model takes its row count from the
    // schedule.
    schedule.AllocateMoreEquityEntries(count);
    {
        DlgSch1ExtraShares dialog(&schedule, window());
        pagePrompts().exec(&dialog);
    }
    CalcFormData(nullptr);
}

void TaxForm_Sch1_Page1::onImportShares()
{
    auto &schedule = static_cast<TaxData_Sch1 &>(*m_formData);
    DlgSch1ImportF13200 dialog(window());
    if (pagePrompts().exec(&dialog) != QDialog::Accepted)
        return;

    // toInt gives 0 for a text that is no whole number, so a blank column choice reaches the
    // import as 0.
    Sch1ShareImportColumns columns;
    columns.numShares = dialog.m_numSharesColumn.toInt();
    columns.name = dialog.m_nameColumn.toInt();
    columns.disposition = dialog.m_dispositionColumn.toInt();
    columns.costbase = dialog.m_costbaseColumn.toInt();
    columns.expenses = dialog.m_expensesColumn.toInt();

    QString error;
    int result = 0;
    {
        // The block ends the wait cursor before a warning can open.
        WaitCursor wait;
        result = ImportSch1ExtraShares(schedule, dialog.m_importFile, columns, dialog.m_append, error);
    }
    if (result != 0) {
        pagePrompts().warning(this, kErrorTitle, error);
        return;
    }
    CalcFormData(nullptr);
    GetDataFromDoc();
}
