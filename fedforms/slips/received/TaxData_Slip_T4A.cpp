#include "slips/received/TaxData_Slip_T4A.h"

#include "slips/received/SlipTitle.h"

#include <algorithm>

namespace {

// The scholarship exemption where the full exemption does not apply.
constexpr double kScholarshipDeduction = 500.0;

} // namespace

TaxData_Slip_T4A::TaxData_Slip_T4A(ENUMTYPE_FROM from)
    : CSlipTaxDataBase01(SLIP_T4A, from)
{
    // Built as the other choices are, but unanswered it means federal.
    if (box_201_FedOrProv.m_value < 0)
        box_201_FedOrProv.m_value = 0;
}

TaxData_Slip_T4A::~TaxData_Slip_T4A() = default;

void TaxData_Slip_T4A::GetDisplayName(CString &name)
{
    titledSlipDisplayName(*this, box_title, name);
}

int TaxData_Slip_T4A::Calculate02()
{
    box_ws_28_6811.m_value = 0.0;
    box_ws_28_6810.m_value = 0.0;
    if (box_124.m_value < 0.0)
        box_124.m_value = 0.0;
    return 0;
}

double TaxData_Slip_T4A::scholarshipIncome() const
{
    switch (box_105_edueligible.m_value) {
    case kScholarshipRegular:
        return box_105.m_value;
    case kScholarship500Deductible:
        return std::max(0.0, box_105.m_value - kScholarshipDeduction);
    default:
        return 0.0;
    }
}
