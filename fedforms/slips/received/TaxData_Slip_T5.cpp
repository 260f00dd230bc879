/*
 * Works out what the trust claims of each T5 box. The constructor names the claimed amounts;
 * Calculate02 then corrects the boxes, adds up box 13, settles the rate and percentage and fills
 * the claims. Both walk kClaims, so a box left out of that table gets neither a name nor a claim.
 * Validate only compares boxes and changes none.
 */
#include "slips/received/TaxData_Slip_T5.h"

#include "FieldRounding.h"

#include <QObject>

#include <cmath>
#include <vector>

namespace {

using T5 = TaxData_Slip_T5;

} // namespace

// Holds pointers to members, not to objects, so one table serves every slip through this->*.
T5::Claim const T5::kClaims[17] = {
    {&T5::box_10, &T5::box_10_percent},     {&T5::box_11, &T5::box_11_percent},
    {&T5::box_12, &T5::box_12_percent},     {&T5::box_13, &T5::box_13_percent},
    {&T5::box_9909, &T5::box_9909_percent}, {&T5::box_9910, &T5::box_9910_percent},
    {&T5::box_9911, &T5::box_9911_percent}, {&T5::box_9912, &T5::box_9912_percent},
    {&T5::box_14, &T5::box_14_percent},     {&T5::box_15, &T5::box_15_percent},
    {&T5::box_16, &T5::box_16_percent},     {&T5::box_17, &T5::box_17_percent},
    {&T5::box_18, &T5::box_18_percent},     {&T5::box_19, &T5::box_19_percent},
    {&T5::box_24, &T5::box_24_percent},     {&T5::box_25, &T5::box_25_percent},
    {&T5::box_26, &T5::box_26_percent},
};

TaxData_Slip_T5::TaxData_Slip_T5(ENUMTYPE_FROM from)
    : CReceivedCurrencySlip(SLIP_T5, from)
{
    addFieldOldName("box_percent", "fld_percent");
    // Named after their box, as the page shows them; they stay out of the field list. The boxes'
    // names are the same on every slip, so the claimed lines' names are made once for the run.
    static const std::vector<FieldName> claimedNames = [this] {
        // The member initializers have run by now, so the first slip built can supply the names:
        // box_10 gives box_10_percent.
        std::vector<FieldName> names;
        for (Claim const &claim : kClaims)
            names.emplace_back((this->*claim.box).m_name + "_percent");
        return names;
    }();
    // Index i matches a name to its row because the names were made in kClaims order.
    for (size_t i = 0; i < claimedNames.size(); ++i)
        (this->*kClaims[i].claimed).m_name = claimedNames[i];
}

TaxData_Slip_T5::~TaxData_Slip_T5() = default;

int TaxData_Slip_T5::Calculate02()
{
    // Done before the sum: parts of -50 and 200 must give a box 13 of 200, not 150.
    for (CFloatField *box : {&box_10, &box_11, &box_12, &box_14, &box_15, &box_16, &box_17, &box_18, &box_24,
                             &box_25, &box_26, &box_9909, &box_9910, &box_9911, &box_9912}) {
        if (box->m_value < 0.0)
            box->m_value = 0.0;
    }
    box_13 = box_9909.m_value + box_9910.m_value + box_9911.m_value + box_9912.m_value;
    // The rate and the percentage must be final before any claim is computed.
    settleRate();
    clampPercentage();
    for (Claim const &claim : kClaims) {
        if (claim.box != &T5::box_13)
            this->*claim.claimed = claimOf(this->*claim.box);
    }
    // Box 13 claims what its parts claim.
    box_13_percent = box_9909_percent.m_value + box_9910_percent.m_value + box_9911_percent.m_value
                     + box_9912_percent.m_value;
    return 0;
}

int TaxData_Slip_T5::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    // A pair is reported when just one of its boxes has an amount; both filled or both empty pass.
    int count = 0;
    if (hasAmount(box_10) != hasAmount(box_11)) {
        messages.push_back(CString(QObject::tr("box 10 and 11 should both have an amount at the same time.")));
        ++count;
    }
    if (hasAmount(box_24) != hasAmount(box_25)) {
        messages.push_back(CString(QObject::tr("box 24 and 25 should both have an amount at the same time.")));
        ++count;
    }
    return count;
}
