/*
 * Works out the capital cost allowance of rental property class by class and carries the table
 * into the next year. The constructor enrols the fields with the owning form;
 * calculateRentalClassRows then runs calculateRow on each row, adds up the claims and returns the
 * total recapture. One flag, fld_CCA_overwrite, decides for all rows whether claims are typed or
 * calculated. Rolling forward reads the closing balances, so the rows must have been calculated
 * before it.
 */
#include "t776/T776ClassRows.h"

#include "statements/CcaClassTable.h"

#include "TaxDataForm.h"

using statement_block::capAt;
using statement_block::enrol;
using statement_block::kHalfYearFactor;
using statement_block::kMaxCcaRate;
using statement_block::numbered;
using statement_block::raiseToZero;

namespace {

void enrolRow(CTaxData_Form *owner, RentalClassRow &row, int n)
{
    enrol(owner, row.fld_a_1, numbered("fld_a_1_", n));
    enrol(owner, row.fld_a_2, numbered("fld_a_2_", n));
    enrol(owner, row.fld_a_3, numbered("fld_a_3_", n));
    enrol(owner, row.fld_a_AdditionAIIP, numbered("fld_a_AdditionAIIP_", n));
    enrol(owner, row.fld_a_4, numbered("fld_a_4_", n));
    enrol(owner, row.fld_a_5, numbered("fld_a_5_", n));
    enrol(owner, row.fld_a_DispReduceAIIP, numbered("fld_a_DispReduceAIIP_", n));
    enrol(owner, row.fld_a_AdjAIIP, numbered("fld_a_AdjAIIP_", n));
    enrol(owner, row.fld_a_6, numbered("fld_a_6_", n));
    enrol(owner, row.fld_a_7, numbered("fld_a_7_", n));
    enrol(owner, row.fld_a_8, numbered("fld_a_8_", n));
    enrol(owner, row.fld_ws_rate_overwrite, numbered("fld_ws_rate_overwrite_", n));
    enrol(owner, row.fld_a_9, numbered("fld_a_9_", n));
    enrol(owner, row.fld_a_10, numbered("fld_a_10_", n));
}

// One row; returns what it recaptures (the negative col. 6 as a positive amount, else 0).
double calculateRow(RentalClassRow &r, bool claimTyped)
{
    // Keeps the AIIP part within the year's additions, so the differences taken from it below
    // cannot count more than was added.
    capAt(r.fld_a_AdditionAIIP, r.fld_a_3.m_value);
    // For example, 10,000 + 4,000 - 1,000 = 13,000.
    r.fld_a_5 = r.fld_a_2.m_value + r.fld_a_3.m_value - r.fld_a_4.m_value;

    const double classNumber = r.fld_a_1.m_value;
    // The rate counts as recalculated only when the lookup returns true; the row's override flag
    // is passed in for that decision.
    if (LookupCCARate(classNumber, r.fld_ws_rate_overwrite.m_value != 0, r.fld_a_8.m_value))
        setByRecalc(r.fld_a_8);
    // Dispositions use up the other additions first and only the rest reduces the AIIP: 5,000 -
    // 4,000 + 1,500 = 2,500. A negative result means nothing is left over and becomes zero.
    r.fld_a_DispReduceAIIP = r.fld_a_4.m_value - r.fld_a_3.m_value + r.fld_a_AdditionAIIP.m_value;
    raiseToZero(r.fld_a_DispReduceAIIP);
    raiseToZero(r.fld_a_AdjAIIP);
    // Comes after the lookup, so the limit holds for typed and looked-up rates alike.
    capAt(r.fld_a_8, kMaxCcaRate);

    // A negative balance is recaptured: -2,000 returns 2,000. The claim is cleared even if typed,
    // and the closing balance becomes zero.
    if (r.fld_a_5.m_value < 0) {
        for (CFloatField *cleared : {&r.fld_a_6, &r.fld_a_7, &r.fld_a_9, &r.fld_a_10})
            setByRecalc(*cleared).m_value = 0;
        return -r.fld_a_5.m_value;
    }

    if (IsNotCCAClass52(classNumber)) {
        // Only additions outside the AIIP, net of dispositions, are adjusted; the floor at zero
        // stops large dispositions from raising the base in col. 7.
        r.fld_a_6 = kHalfYearFactor * (r.fld_a_3.m_value - r.fld_a_AdditionAIIP.m_value - r.fld_a_4.m_value);
        raiseToZero(r.fld_a_6);
    } else {
        r.fld_a_6.m_value = 0;
    }
    r.fld_a_7 = r.fld_a_5.m_value + r.fld_a_AdjAIIP.m_value - r.fld_a_6.m_value;

    // The rate is a percentage: a base of 12,000 at 4 allows 480.
    const double maximum = r.fld_a_7.m_value * r.fld_a_8.m_value / 100;
    // A typed claim may be lower than the maximum and is only cut back to it; otherwise the
    // maximum itself is claimed.
    if (claimTyped)
        capAt(r.fld_a_9, maximum);
    else
        setByRecalc(r.fld_a_9) = maximum;
    raiseToZero(r.fld_a_9);
    // Starts from col. 5, not the adjusted base, so the adjustments affect the claim alone: 13,000
    // - 480 = 12,520.
    r.fld_a_10 = r.fld_a_5.m_value - r.fld_a_9.m_value;
    return 0;
}

} // namespace

RentalClassRows::RentalClassRows(CTaxData_Form *owner)
{
    enrol(owner, fld_CCA_overwrite, "fld_CCA_overwrite");
    for (int n = 1; n <= kRows; ++n)
        enrolRow(owner, row(n), n);
    enrol(owner, fld_extra_cca, "fld_extra_cca");
    enrol(owner, fld_extra_cca_count, "fld_extra_cca_count");
    enrol(owner, fld_cca_usehome, "fld_cca_usehome");
    enrol(owner, fld_a_cca, "fld_a_cca");
    enrol(owner, fld_a_cca_forprint, "fld_a_cca_forprint");
    enrol(owner, fld_dontapplycownerpcnt, "fld_dontapplycownerpcnt");
}

// Leaves out the rate and the claim, which can be typed. The pointers refer to this object's own
// fields and must not outlive it.
std::vector<CField *> RentalClassRows::calculatedLines()
{
    std::vector<CField *> lines;
    for (RentalClassRow &r : rows)
        lines.insert(lines.end(), {&r.fld_a_5, &r.fld_a_DispReduceAIIP, &r.fld_a_6, &r.fld_a_7, &r.fld_a_10});
    lines.push_back(&fld_a_cca);
    return lines;
}

// Pairs each typeable line with its flag: a rate has one per row, while the claims share one.
std::vector<OverrideLine> RentalClassRows::overrideLines()
{
    std::vector<OverrideLine> lines;
    for (RentalClassRow &r : rows) {
        lines.push_back({&r.fld_a_8, &r.fld_ws_rate_overwrite});
        lines.push_back({&r.fld_a_9, &fld_CCA_overwrite});
    }
    return lines;
}

double calculateRentalClassRows(RentalClassRows &area)
{
    double recaptured = 0;
    double claims = 0;
    for (RentalClassRow &r : area.rows) {
        recaptured += calculateRow(r, area.fld_CCA_overwrite.m_value != 0);
        claims += r.fld_a_9.m_value;
    }
    // Home use cannot exceed the claims: with claims of 800, an entry of 1,000 becomes 800 and
    // leaves fld_a_cca at 0.
    capAt(area.fld_cca_usehome, claims);
    area.fld_a_cca = claims - area.fld_cca_usehome.m_value;
    // calculateRow assigns most results plainly, so they are marked as recalculated here in one
    // pass.
    for (CField *line : area.calculatedLines())
        setByRecalc(*line);
    return recaptured;
}

void rollRentalClassRowsForward(RentalClassRows &area)
{
    // Must be read before the flag is cleared at the end. Typed claims are zeroed; calculated ones
    // stay until the next calculation replaces them. Class numbers, rates and rate overrides are
    // kept.
    const bool claimsTyped = area.fld_CCA_overwrite.m_value != 0;
    for (RentalClassRow &r : area.rows) {
        r.fld_a_2.m_value = r.fld_a_10.m_value;
        for (CFloatField *movement : {&r.fld_a_3, &r.fld_a_AdditionAIIP, &r.fld_a_4, &r.fld_a_AdjAIIP})
            movement->m_value = 0;
        if (claimsTyped)
            r.fld_a_9.m_value = 0;
    }
    area.fld_CCA_overwrite.m_value = 0;
}
