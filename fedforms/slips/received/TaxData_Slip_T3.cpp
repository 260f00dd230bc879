/*
 * Works out what the trust claims of a received T3 slip. The kClaims table pairs each box with its
 * claimed field through pointers to members, and Calculate02 fills the second of each pair from
 * the first. Validate changes no field and looks only at the boxes as entered.
 */
#include "slips/received/TaxData_Slip_T3.h"

#include "FieldRounding.h"

#include <QObject>

#include <cmath>

namespace {

using Box = CFloatField TaxData_Slip_T3::*;

// Each box with its claimed amount.
constexpr std::pair<Box, Box> kClaims[] = {
    {&TaxData_Slip_T3::box_21, &TaxData_Slip_T3::box_21_percent},
    {&TaxData_Slip_T3::box_22, &TaxData_Slip_T3::box_22_percent},
    {&TaxData_Slip_T3::box_23, &TaxData_Slip_T3::box_23_percent},
    {&TaxData_Slip_T3::box_24, &TaxData_Slip_T3::box_24_percent},
    {&TaxData_Slip_T3::box_25, &TaxData_Slip_T3::box_25_percent},
    {&TaxData_Slip_T3::box_26, &TaxData_Slip_T3::box_26_percent},
    {&TaxData_Slip_T3::box_30, &TaxData_Slip_T3::box_30_percent},
    {&TaxData_Slip_T3::box_31, &TaxData_Slip_T3::box_31_percent},
    {&TaxData_Slip_T3::box_32, &TaxData_Slip_T3::box_32_percent},
    {&TaxData_Slip_T3::box_33, &TaxData_Slip_T3::box_33_percent},
    {&TaxData_Slip_T3::box_34, &TaxData_Slip_T3::box_34_percent},
    {&TaxData_Slip_T3::box_35, &TaxData_Slip_T3::box_35_percent},
    {&TaxData_Slip_T3::box_37, &TaxData_Slip_T3::box_37_percent},
    {&TaxData_Slip_T3::box_38, &TaxData_Slip_T3::box_38_percent},
    {&TaxData_Slip_T3::box_39, &TaxData_Slip_T3::box_39_percent},
    {&TaxData_Slip_T3::box_42, &TaxData_Slip_T3::box_42_percent},
    {&TaxData_Slip_T3::box_49, &TaxData_Slip_T3::box_49_percent},
    {&TaxData_Slip_T3::box_50, &TaxData_Slip_T3::box_50_percent},
    {&TaxData_Slip_T3::box_51, &TaxData_Slip_T3::box_51_percent},
};

} // namespace

TaxData_Slip_T3::TaxData_Slip_T3(ENUMTYPE_FROM from)
    : CReceivedCurrencySlip(SLIP_T3, from)
{
}

TaxData_Slip_T3::~TaxData_Slip_T3() = default;

int TaxData_Slip_T3::Calculate02()
{
    // The recalculation corrects the slip's fields just before, so no box is negative here.
    clampPercentage();
    // Must precede the loop, because claimOf multiplies by the stored rate and percentage.
    settleRate();
    // With USD, a rate left at 1 and 50 percent, the rate settles at 1.3978 and a box of 1,000 is
    // claimed as 698.90. Claims derive from the boxes, not from earlier claims, so recalculating
    // does not compound them. A box missing from kClaims would keep its old claimed amount.
    for (auto const &claim : kClaims)
        this->*claim.second = claimOf(this->*claim.first);
    return 0;
}

int TaxData_Slip_T3::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    // True when exactly one of the two has an amount; both filled or both empty passes.
    if (hasAmount(box_49) != hasAmount(box_50)) {
        messages.push_back(CString(QObject::tr("box 49 and 50 should both have an amount at the same time.")));
        return 1;
    }
    return 0;
}
