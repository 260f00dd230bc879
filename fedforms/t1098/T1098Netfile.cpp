#include "t1098/TaxData_T1098.h"

#include "NetfileLineMap.h"

void TaxData_T1098::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (!param)
        return;
    // Question 8800 files "1" for yes and "2" for no; no answer (or a value no button gives) files
    // nothing.
    if (fld_p4_8800.m_value == 0 || fld_p4_8800.m_value == 1)
        param->lines[netfileLineKey(8800)] = CString(QString::number(fld_p4_8800.m_value + 1));
    setNetfileWholeDollarLine(param->lines, 8884, fld_8884.m_value);
    setNetfileWholeDollarLine(param->lines, 8885, fld_8885.m_value);
}
