/*
 * Corrects, totals and checks a received T4A(P) slip. Calculate02 rewrites the fields in place,
 * while Validate only reads them and reports.
 */
#include "slips/received/TaxData_Slip_T4AP.h"
#include "slips/received/SlipTitle.h"

#include "FieldRounding.h"

#include <QObject>

#include <algorithm>
#include <cmath>

CSlipData_T4AP::CSlipData_T4AP(ENUMTYPE_FROM from)
    : CSlipTaxDataBase01(SLIP_T4AP, from)
{
}

CSlipData_T4AP::~CSlipData_T4AP() = default;

void CSlipData_T4AP::GetDisplayName(CString &name)
{
    titledSlipDisplayName(*this, box_title, name);
}

int CSlipData_T4AP::Calculate02()
{
    for (CFloatField *box : {&box_14, &box_15, &box_16, &box_17, &box_18, &box_19, &box_20, &box_22}) {
        if (box->m_value < 0.0)
            box->m_value = 0.0;
    }
    // 14 months become 12 and -1 becomes 0; a fraction such as 6.5 stays.
    box_21.m_value = std::clamp(box_21.m_value.value(), 0.0, 12.0);
    box_23.m_value = std::clamp(box_23.m_value.value(), 0.0, 12.0);
    // Summed after the corrections, so a negative box cannot lower the total: 900 in box 14 and
    // -100 in box 15 give 900, not 800.
    box_20 = box_14.m_value + box_15.m_value + box_16.m_value + box_17.m_value + box_18.m_value + box_19.m_value;
    return 0;
}

int CSlipData_T4AP::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    // The list may already hold messages, so only those added here are counted.
    const size_t before = messages.size();
    if (box_IsCPP.m_value == -1)
        messages.push_back(CString(QObject::tr("Please specify the T4A(P) slip is from CPP or QPP benefit.")));
    // Checked one way only: a benefit without months raises no message.
    if (!hasAmount(box_16) && hasAmount(box_21))
        messages.push_back(CString(QObject::tr(
            "The number of months in box 21 on T4A(P) slip is not needed since no disability benefit is entered.")));
    if (!hasAmount(box_14) && hasAmount(box_23))
        messages.push_back(CString(QObject::tr(
            "The number of months in box 23 on T4A(P) slip is not needed since no retirement benefit is entered.")));
    return int(messages.size() - before);
}
