/*
 * Keeps a partnership slip's boxes as entered and computes a claimed share only on request, in
 * claimOf. The constructor maps former box names to the present ones, so each pair must keep its
 * old name.
 */
#include "slips/received/TaxData_Slip_T5013.h"

#include "FieldRounding.h"

#include <QObject>

#include <cmath>

TaxData_Slip_T5013::TaxData_Slip_T5013()
    : CSlipTaxDataBase01(SLIP_T5013, FROM_RECEIVED_SLIP)
{
    // Boxes renumbered on the slip.
    addFieldOldName("box_107", "box_23");
    addFieldOldName("box_128", "box_50");
    addFieldOldName("box_129", "box_51");
    addFieldOldName("box_130", "box_51_1");
    addFieldOldName("box_131", "box_51_2");
    addFieldOldName("box_132", "box_52");
    addFieldOldName("box_133", "box_52_1");
    addFieldOldName("box_134", "box_52_2");
    addFieldOldName("box_135", "box_55");
    addFieldOldName("box_137", "box_56");
    addFieldOldName("box_145", "box_57");
    addFieldOldName("box_151", "box_70");
}

TaxData_Slip_T5013::~TaxData_Slip_T5013() = default;

void TaxData_Slip_T5013::GetDisplayName(CString &name)
{
    // The base name is set first and stays when the partnership's name is blank.
    CSlipTaxDataBase01::GetDisplayName(name);
    if (!box_name.IsEmptyIfRemoveBlank())
        name = box_name.m_value;
}

int TaxData_Slip_T5013::Calculate02()
{
    if (box_108.m_value < 0.0)
        box_108.m_value = 0.0;
    return 0;
}

int TaxData_Slip_T5013::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    // The tolerance treats a tiny share as zero: 0.005 is reported, 0.01 passes.
    if (std::fabs(box_percent.m_value) < 0.009) {
        messages.push_back(CString(QObject::tr("ownership percentage is zero")));
        return 1;
    }
    return 0;
}

double TaxData_Slip_T5013::claimOf(CFloatField const &box) const
{
    // Rounded once, after the division: 1000.55 at 33.33 % is 333.483315, giving 333.48.
    return RoundFloatAtDecision(box.m_value * box_percent.m_value / 100.0, 2);
}
