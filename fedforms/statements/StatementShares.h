#pragma once

// The parts of the calculation that the business, farming and fishing statements share word for
// word: the other partners' net incomes and the business-use-of-home claim. Each works on the
// statement's fields of the same names (fld_coowner_percent_1, fld_usehome_17, ...).

#include "statements/StatementBlock.h"

#include <algorithm>

namespace statement_shares {

constexpr double kWholePercent = 100;

inline void keepWithinPercent(CFloatField &percent)
{
    statement_block::raiseToZero(percent);
    statement_block::capAt(percent, kWholePercent);
}

// The other partners' percentages within 0 and 100, and each one's share of `net`.
template <class Statement>
void calculatePartners(Statement &s, double net)
{
    for (CFloatField *percent :
         {&s.fld_coowner_percent_1, &s.fld_coowner_percent_2, &s.fld_coowner_percent_3, &s.fld_coowner_percent_4})
        keepWithinPercent(*percent);
    s.fld_coowner_netincome_1 = net * s.fld_coowner_percent_1.m_value / 100;
    s.fld_coowner_netincome_2 = net * s.fld_coowner_percent_2.m_value / 100;
    s.fld_coowner_netincome_3 = net * s.fld_coowner_percent_3.m_value / 100;
    s.fld_coowner_netincome_4 = net * s.fld_coowner_percent_4.m_value / 100;
}

// Business use of home, from the net income after adjustments `net`: the claim cannot
// create or increase a loss, and what it cannot take is carried forward. The claim is the
// trust's share of the allowable amount while the statement is shared, unless typed (its box
// ticked, then at most the allowable amount). Ends with line 9945.
template <class Statement>
void calculateHomeUse(Statement &s, double net)
{
    using statement_block::capAt;
    using statement_block::raiseToZero;
    s.fld_usehome_8 = s.fld_usehome_1.m_value + s.fld_usehome_2.m_value + s.fld_usehome_3.m_value
                      + s.fld_usehome_4.m_value + s.fld_usehome_5.m_value + s.fld_usehome_6.m_value
                      + s.fld_usehome_7.m_value;
    keepWithinPercent(s.fld_usehome_personal_rate);
    if (s.fld_usehome_usepersonalrate.m_value != 0)
        s.fld_usehome_9 = s.fld_usehome_8.m_value * s.fld_usehome_personal_rate.m_value / 100;
    capAt(s.fld_usehome_9, s.fld_usehome_8.m_value);

    s.fld_usehome_10 = s.fld_usehome_8.m_value - s.fld_usehome_9.m_value;
    s.fld_usehome_14 = s.fld_usehome_10.m_value + s.fld_usehome_11.m_value + s.fld_usehome_13.m_value;
    s.fld_usehome_15.m_value = std::max(net, 0.0);
    s.fld_usehome_16 = s.fld_usehome_14.m_value - s.fld_usehome_15.m_value;
    raiseToZero(s.fld_usehome_16);

    const double allowable = std::min(s.fld_usehome_14.m_value, s.fld_usehome_15.m_value);
    if (s.fld_ws_overwrite_homeuse.m_value != 0)
        capAt(s.fld_usehome_17, allowable);
    else if (s.IsShared())
        s.fld_usehome_17 = allowable * s.fld_percentowner.m_value / 100;
    else
        s.fld_usehome_17 = allowable;
    raiseToZero(s.fld_usehome_17);
    s.fld_9945.m_value = s.fld_usehome_17.m_value;
}

} // namespace statement_shares
