#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch1_Page1;
}

// Schedule 1, "Page 1": section 1 (qualified small business corporation shares), section 2
// (qualified farm and fishing property) and section 3 (mutual fund units and other shares) with
// the controls of section 3's extra share entries: the number of entries wanted, the button that
// applies it and opens their table, and the CSV import.
class FEDFORMS_EXPORT TaxForm_Sch1_Page1 : public DesignedTaxPage<Ui::TaxForm_Sch1_Page1>
{
    Q_OBJECT

public:
    // Connects the two buttons of section 3; the binding waits for the first synchronisation.
    TaxForm_Sch1_Page1(char const *title, CTaxData_Form *data, QWidget *parent);

    // The number of extra entries is shown and read as a whole number; then the base binding.
    void AssociateFormData() override;

public slots:
    // Applies the number of extra entries wanted (asking before any entry is deleted) and opens
    // the table of entries; the return is recalculated when it closes.
    void onViewExtraShares();
    // Imports extra entries from a CSV file chosen in DlgSch1ImportF13200, then recalculates the
    // return; a file that cannot be imported is reported and changes nothing.
    void onImportShares();
};
