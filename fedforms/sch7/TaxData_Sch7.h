#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

// Schedule 7 of the T3 return, "Pension Income Allocations and Designations" (form 18): the
// pension income the trust received and allocates or designates to its beneficiaries, in four
// columns: A, lump sums designated to a spouse or common-law partner (transferable to an RRSP or
// RPP); B, other pension income; C, pension income designated to a spouse or common-law partner
// that qualifies for the pension income credit; D, pension income that qualifies for an eligible
// annuity for a minor.
//
// Where the schedule asks for the same amount in two columns, the preparer types it twice:
// nothing is copied from one column into another. The column C total is line 7931, the one line
// the schedule files. No other form reads the schedule, it has no checks, and it is carried into
// the next year only when the import keeps every form (then unchanged).
class FEDFORMS_EXPORT TaxData_Sch7 : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_Sch7();
    ~TaxData_Sch7() override;

    // One page, page number 1, made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // False: the schedule is not asked for in the next year's return.
    bool ShouldBeImported(unsigned char returnTypeMask, ENUMTYPE_PROVINCE province) override;
    // Nothing: a schedule kept by an import that keeps every form keeps every amount.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;
    // Line 7931 in dollars and cents, when its magnitude is above 0.009.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The four column totals and the total pension income (columns A and B); returns 0.
    int Calculate();

    // Line 1, lump-sum payment from an RPP: a) to the spouse (A); b) to a minor child or
    // grandchild (B and D); c) to an infirm dependent child or grandchild (B and D); d) to
    // another beneficiary (B)
    CFloatField fld_colA_1a{{this, "fld_colA_1a"}, 0.0, 0};
    CFloatField fld_colB_1b{{this, "fld_colB_1b"}, 0.0, 0};
    CFloatField fld_colD_1b{{this, "fld_colD_1b"}, 0.0, 0};
    CFloatField fld_colB_1c{{this, "fld_colB_1c"}, 0.0, 0};
    CFloatField fld_colD_1c{{this, "fld_colD_1c"}, 0.0, 0};
    CFloatField fld_colB_1d{{this, "fld_colB_1d"}, 0.0, 0};
    // Line 2, life annuity out of a pension plan: a) to the spouse (B and C); b) to another (B)
    CFloatField fld_colB_2a{{this, "fld_colB_2a"}, 0.0, 0};
    CFloatField fld_colC_2a{{this, "fld_colC_2a"}, 0.0, 0};
    CFloatField fld_colB_2b{{this, "fld_colB_2b"}, 0.0, 0};
    // Line 3, life annuity for services while not resident: a) to the spouse (B and C); b) other (B)
    CFloatField fld_colB_3a{{this, "fld_colB_3a"}, 0.0, 0};
    CFloatField fld_colC_3a{{this, "fld_colC_3a"}, 0.0, 0};
    CFloatField fld_colB_3b{{this, "fld_colB_3b"}, 0.0, 0};
    // Line 4, lump sum for services while not resident: a) to the (former) spouse (A); b) other (B)
    CFloatField fld_colA_4a{{this, "fld_colA_4a"}, 0.0, 0};
    CFloatField fld_colB_4b{{this, "fld_colB_4b"}, 0.0, 0};
    // Line 5, lump sum out of a foreign retirement arrangement: a) to the spouse (A); b) other (B)
    CFloatField fld_colA_5a{{this, "fld_colA_5a"}, 0.0, 0};
    CFloatField fld_colB_5b{{this, "fld_colB_5b"}, 0.0, 0};
    // Line 6, lump sum from a deferred profit-sharing plan: a) to the spouse (A); b) other (B)
    CFloatField fld_colA_6a{{this, "fld_colA_6a"}, 0.0, 0};
    CFloatField fld_colB_6b{{this, "fld_colB_6b"}, 0.0, 0};
    // Line 7, periodic payments from an annuity of a minor (B)
    CFloatField fld_colB_7{{this, "fld_colB_7"}, 0.0, 0};
    // The totals of columns A, B, C (line 7931) and D, and the total pension income
    CFloatField fld_colA_total{{this, "fld_colA_total"}, 0.0, 0};
    CFloatField fld_colB_total{{this, "fld_colB_total"}, 0.0, 0};
    CFloatField fld_7931{{this, "fld_7931"}, 0.0, 7931};
    CFloatField fld_colD_total{{this, "fld_colD_total"}, 0.0, 0};
    CFloatField fld_totalPensionIncome{{this, "fld_totalPensionIncome"}, 0.0, 0};
};
