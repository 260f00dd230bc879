#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <list>

// Schedule 4 of the T3 return, "Cumulative Net Investment Loss" (form 16): the investment
// expenses claimed in the year and before (lines 1 to 14, page 1), the investment income reported
// in the year and before (lines 15 to 27, page 2), and the cumulative net investment loss, line 14
// minus line 27 and never below 0 (line 28), which the preparer carries to line 21 of Schedule 3.
// The line numbers are the form's.
//
// The recalculation of the return fills lines 1, 6 and 17 to 19 from the T3 return, the two
// dividend amounts of lines 15 and 16 from Schedule 8 and lines 22 and 23 from Schedule 3, then
// runs Calculate; nothing is read back. At the import of last year's return the schedule is always
// kept (its form-table row's carry-forward flag), its amounts cleared unless the import keeps
// amounts: no line is moved into another, the preparer enters lines 13 and 26.
class FEDFORMS_EXPORT TaxData_Sch4 : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_Sch4();
    ~TaxData_Sch4() override;

    // Page 1 (investment expenses) and page 2 (investment income), titled by number, each made when
    // its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Lines 4020, 4030, 4040, 4050, 4070, 4080, 4130, 4250, 4260 and 4310 in whole dollars; the
    // calculated lines never.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The calculated lines from the schedule's own lines; reads no other form. Returns 0.
    int Calculate();

    // Gross-up factors of the dividends of lines 15 and 16.
    static constexpr double kEligibleGrossUpFactor = 1.38;
    static constexpr double kNonEligibleGrossUpFactor = 1.15;

    // --- Investment expenses claimed in the year ---
    // Line 1, carrying charges and interest expenses (line 14 of the return); recalculation
    CFloatField fld_CarryCharge{{this, "fld_CarryCharge"}, 0.0, 0};
    // Lines 2 to 5: accounting fees, trustee fees against property income, foreign taxes on
    // property, debt obligations under subsection 20(21); typed
    CFloatField fld_4020{{this, "fld_4020"}, 0.0, 4020};
    CFloatField fld_4030{{this, "fld_4030"}, 0.0, 4030};
    CFloatField fld_4040{{this, "fld_4040"}, 0.0, 4040};
    CFloatField fld_4050{{this, "fld_4050"}, 0.0, 4050};
    // Line 6, net rental losses (a loss on line 8 of the return, as a positive amount);
    // recalculation
    CFloatField fld_investmentNetRentalLoss{{this, "fld_investmentNetRentalLoss"}, 0.0, 0};
    // Lines 7 and 8: share of a partnership's net loss, other property expenses; typed
    CFloatField fld_4070{{this, "fld_4070"}, 0.0, 4070};
    CFloatField fld_4080{{this, "fld_4080"}, 0.0, 4080};
    // Line 9, net capital losses of other years deducted in the year; typed
    CFloatField fld_investmentNetLossOther{{this, "fld_investmentNetLossOther"}, 0.0, 0};
    // Line 10, amount from line 9 of Schedule 3; typed
    CFloatField fld_amtLine9Sch3{{this, "fld_amtLine9Sch3"}, 0.0, 0};
    // Line 11, line 9 minus line 10, not below 0; Calculate
    CFloatField fld_investmentSubtotal{{this, "fld_investmentSubtotal"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12, investment expenses claimed in the year, lines 1 to 8 and 11; Calculate
    CFloatField fld_4112{{this, "fld_4112"}, false, 0.0, 4112, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 13, investment expenses claimed in previous years (line 14 of last year's schedule);
    // typed
    CFloatField fld_4130{{this, "fld_4130"}, 0.0, 4130};
    // Line 14, cumulative investment expenses, line 12 plus line 13; Calculate
    CFloatField fld_4140{{this, "fld_4140"}, false, 0.0, 4140, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Investment income ---
    // Line 14 again at the head of page 2; Calculate
    CFloatField fld_temp4140{{this, "fld_temp4140"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Eligible dividends, line 2 of Schedule 8; recalculation
    CFloatField fld_line2Sch8{{this, "fld_line2Sch8"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 15, taxable amount of the eligible dividends (times 1.38); Calculate
    CFloatField fld_taxableFromEligible{{this, "fld_taxableFromEligible"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Other dividends, line 1 of Schedule 8; recalculation
    CFloatField fld_line1Sch8{{this, "fld_line1Sch8"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 16, taxable amount of the other dividends (times 1.15); Calculate
    CFloatField fld_taxableNoneEligible{{this, "fld_taxableNoneEligible"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Lines 17 to 19: foreign investment income, other investment income (lines 4 and 5 of the
    // return) and net rental income (line 8 of the return, 0 for a loss); recalculation
    CFloatField fld_foreignInvestment{{this, "fld_foreignInvestment"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_otherInvestment{{this, "fld_otherInvestment"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_netRental{{this, "fld_netRental"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Lines 20 and 21: specified member's share of a partnership's income, other property
    // income; typed
    CFloatField fld_4250{{this, "fld_4250"}, 0.0, 4250};
    CFloatField fld_4260{{this, "fld_4260"}, 0.0, 4260};
    // Lines 22 and 23, lines 5 and 6 of Schedule 3; recalculation
    CFloatField fld_taxableCC{{this, "fld_taxableCC"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_amtLine6Sch3{{this, "fld_amtLine6Sch3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 24, line 22 minus line 23, not below 0; Calculate
    CFloatField fld_Subtotal{{this, "fld_Subtotal"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 25, investment income reported in the year, lines 15 to 21 and 24; Calculate
    CFloatField fld_4300{{this, "fld_4300"}, false, 0.0, 4300, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 26, investment income reported in previous years (line 27 of last year's schedule);
    // typed
    CFloatField fld_4310{{this, "fld_4310"}, 0.0, 4310};
    // Line 27, cumulative investment income, line 25 plus line 26; Calculate
    CFloatField fld_4320{{this, "fld_4320"}, false, 0.0, 4320, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 28, cumulative net investment loss, line 14 minus line 27, not below 0; Calculate
    CFloatField fld_4330{{this, "fld_4330"}, 0.0, 4330};
};
