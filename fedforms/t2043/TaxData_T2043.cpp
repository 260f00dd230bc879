/*
 * Checks the form for amounts that contradict each other and adds a message to the caller's list
 * for each contradiction. Validate reads the lines as they stand and recalculates nothing, so
 * Calculate01 has to run first for 67061, 5A and 5B to be current. Comparisons go through exceeds,
 * whose tolerance keeps floating-point residue from raising a message.
 */
#include "t2043/TaxData_T2043.h"

#include <cmath>

namespace {

// Whether the sum exceeds the total by a cent or more.
bool exceeds(double sum, double total)
{
    return sum - total >= kAmountZeroTolerance;
}

} // namespace

TaxData_T2043::TaxData_T2043()
    : CTaxDataBase01(FORM_T2043)
{
}

TaxData_T2043::~TaxData_T2043() = default;

int TaxData_T2043::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    const size_t before = messages.size();
    const bool creditClaimed =
        std::fabs(fld_part5_5A.m_value) >= kAmountZeroTolerance || std::fabs(fld_part5_5B.m_value) >= kAmountZeroTolerance;
    if (creditClaimed && exceeds(kEligibilityThreshold, fld_67061.m_value))
        messages.push_back(CString("If Field 67061 is less than $25000.0, credit amount on line 5A and 5B cannot be claimed."));

    struct Total {
        CFloatField const &total;
        double sum;
        char const *field;
        char const *lines;
    };
    const Total totals[] = {
        {fld_67061, fld_67063.m_value + fld_67064.m_value + fld_67065.m_value + fld_67066.m_value, "Field 67061",
         "the sum of Field 67063, 67064, 67065 and 67066"},
        {fld_67075, fld_67067.m_value + fld_67068.m_value + fld_67069.m_value + fld_67070.m_value, "Field 67075",
         "the sum of Field 67067, 67068, 67069 and 67070"},
        {fld_67076, fld_67071.m_value + fld_67072.m_value + fld_67073.m_value + fld_67074.m_value, "Field 67076",
         "the sum of Field 67071, 67072, 67073 and 67074"},
    };
    // Only a total below its parts is reported; a larger one passes.
    for (Total const &check : totals) {
        if (exceeds(check.sum, check.total.m_value)) {
            CString message;
            message.sprintf2023("%s cannot be less than %s.", check.field, check.lines);
            messages.push_back(message);
        }
    }
    return int(messages.size() - before);
}
