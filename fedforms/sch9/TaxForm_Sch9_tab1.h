#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

namespace Ui {
class TaxForm_Sch9_tab1;
}

// Schedule 9, page 1: the seven questions at the head of Part A (lines 9001 to 9007), Part A
// (income allocated and designated to beneficiaries, lines 921 to 949 and their totals on line
// 928) and Part B (other amounts designated, lines 930 to 951), each in the resident,
// non-resident and preferred-beneficiary-election columns.
//
// The totals of line 928 and column 3 of lines 939 and 951 are calculated and read-only. Column 1
// of lines 932, 939, 950 and 951 is calculated too, unless "overwrite" is ticked: only then can it
// be typed into. The button above the tables allocates the trust's whole income to resident
// beneficiaries.
class FEDFORMS_EXPORT TaxForm_Sch9_tab1 : public DesignedTaxPage<Ui::TaxForm_Sch9_tab1>
{
    Q_OBJECT

public:
    TaxForm_Sch9_tab1(int pageNumber, CTaxData_Form *form, QWidget *parent);

    // Line 9001 (the number of beneficiaries) shows and takes whole numbers; then the base
    // binding, and the four overridable lines follow "overwrite".
    void AssociateFormData() override;

public slots:
    // Fills column 1 of lines 921, 923 to 926, 933, 934, 942 and 949 from the trust return and
    // the received slips of the latest recalculation, and shows the page again. Starts no
    // recalculation: the totals follow at the next one. Nothing happens before the schedule has
    // been through a recalculation.
    void OnbtnT3Sch9_Alloc_Full_Income();

private:
    // Column 1 of lines 932, 939, 950 and 951 can be typed into only while "overwrite" is ticked.
    void lockOverridableLines(bool overwrite);
};
