/*
 * Gives the worksheet its stored name and lists it under its statement.
 */
#include "t2125/DataWST2125Busi.h"

#include "TaxDataForm.h"

DataWST2125Busi::DataWST2125Busi(CTaxData_Form *owner, char const *namePrefix)
{
    m_namePrefix = namePrefix;
    owner->m_listSubRecords.push_back(this);
}
