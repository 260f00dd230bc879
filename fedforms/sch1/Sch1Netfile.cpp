#include "sch1/TaxData_Sch1.h"

#include "NetfileLineMap.h"

namespace {

// The section totals and the Part 3 lines, in whole dollars. The rows, the shares, the extra
// entries and the Part 3 subtotals are not filed.
constexpr CFloatField TaxData_Sch1::*kLines[] = {
    &TaxData_Sch1::fld_1011, &TaxData_Sch1::fld_1012, &TaxData_Sch1::fld_1021, &TaxData_Sch1::fld_1022,
    &TaxData_Sch1::fld_1031, &TaxData_Sch1::fld_1032, &TaxData_Sch1::fld_1041, &TaxData_Sch1::fld_1042,
    &TaxData_Sch1::fld_1051, &TaxData_Sch1::fld_1052, &TaxData_Sch1::fld_1061, &TaxData_Sch1::fld_1062,
    &TaxData_Sch1::fld_1071, &TaxData_Sch1::fld_1072, &TaxData_Sch1::fld_1080, &TaxData_Sch1::fld_1100,
    &TaxData_Sch1::fld_1101, &TaxData_Sch1::fld_1130, &TaxData_Sch1::fld_1170, &TaxData_Sch1::fld_1191,
    &TaxData_Sch1::fld_1646, &TaxData_Sch1::fld_1091, &TaxData_Sch1::fld_1092, &TaxData_Sch1::fld_1220,
};

} // namespace

void TaxData_Sch1::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (!param)
        return;
    // Each line's code is its field's line code.
    for (CFloatField TaxData_Sch1::*line : kLines) {
        CFloatField const &field = this->*line;
        setNetfileWholeDollarLine(param->lines, field.m_lineCode, field.m_value);
    }
}
