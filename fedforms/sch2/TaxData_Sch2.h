#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

// Schedule 2 of the T3 return, "Reserves on Dispositions of Capital Property" (form 14): the
// trust's reserves in three rows (qualified farm or fishing property, qualified small business
// corporation shares, other property) and three columns (the previous year's reserve, this year's
// reserve, their difference). The total of column 3, line 2363, is the reserve that Schedule 1
// adds on line 1170; column 3 of the first two rows is what Schedule 3 takes.
//
// The six column-1 and column-2 amounts are typed; Calculate sets the other six. The schedule
// has no checks of its own, and at the import of last year's return it is always kept, its
// amounts cleared unless the import keeps amounts (no column is carried into another).
class FEDFORMS_EXPORT TaxData_Sch2 : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_Sch2();
    ~TaxData_Sch2() override;

    // One page, page number 1, made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // True: the schedule is taken over whatever the form table's import flag says, since the
    // reserves of one year are the starting point of the next.
    bool ShouldBeImported(unsigned char returnTypeMask, ENUMTYPE_PROVINCE province) override;
    // Lines 2351, 2352, 2321, 2322, 2341, 2342 and 2363 in whole dollars.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // Column 3 of each row, the totals of columns 1 and 2, and line 2363 (which may be negative);
    // returns 0.
    int Calculate();

    // Row 1, qualified farm or fishing property: columns 1, 2 and 3
    CFloatField fld_2351{{this, "fld_2351"}, 0.0, 2351};
    CFloatField fld_2352{{this, "fld_2352"}, 0.0, 2352};
    CFloatField fld_qualifiedFarmFishing{{this, "fld_qualifiedFarmFishing"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 2, qualified small business corporation shares: columns 1, 2 and 3
    CFloatField fld_2321{{this, "fld_2321"}, 0.0, 2321};
    CFloatField fld_2322{{this, "fld_2322"}, 0.0, 2322};
    CFloatField fld_qualifiedBizShares{{this, "fld_qualifiedBizShares"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 3, other property: columns 1, 2 and 3
    CFloatField fld_2341{{this, "fld_2341"}, 0.0, 2341};
    CFloatField fld_2342{{this, "fld_2342"}, 0.0, 2342};
    CFloatField fld_reservesOther{{this, "fld_reservesOther"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Row 4, the totals of columns 1, 2 and 3 (line 2363)
    CFloatField fld_preYearTotal{{this, "fld_preYearTotal"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_currYearTotal{{this, "fld_currYearTotal"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_2363{{this, "fld_2363"}, 0.0, 2363};
};
