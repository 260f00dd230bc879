/*
 * Computes capital cost allowance for a statement's table of asset classes. The constructor enrols
 * each row's fields with the owning form under numbered names, and calculateClassRows then works
 * through the rows one by one, adds up their claims and takes off the home-use part.
 * calculatedLines and overrideLines tell callers which fields are results and which pair with an
 * overwrite flag. Extra rows are held separately: they are rebuilt from a stored count and take no
 * part in the totals here.
 */
#include "statements/CcaClassRows.h"

#include "TaxDataForm.h"

#include <QCoreApplication>

using statement_block::capAt;
using statement_block::enrol;
using statement_block::kHalfYearFactor;
using statement_block::kMaxCcaRate;
using statement_block::numbered;
using statement_block::raiseToZero;

namespace {

// The first ten columns of row n, each enrolled under its prefix and the row number. Names and
// order fix how the fields appear in the owner's list, so a new column shifts those enrolled after
// it.
void enrolFirstBlock(CTaxData_Form *owner, CcaClassRow &row, int n)
{
    enrol(owner, row.fld_a_1, numbered("fld_a_1_", n));
    enrol(owner, row.fld_a_UCC1, numbered("fld_a_UCC1_", n));
    enrol(owner, row.fld_a_Add, numbered("fld_a_Add_", n));
    enrol(owner, row.fld_a_AddDiep, numbered("fld_a_AddDiep_", n));
    enrol(owner, row.fld_a_Disp, numbered("fld_a_Disp_", n));
    enrol(owner, row.fld_a_DispDiep, numbered("fld_a_DispDiep_", n));
    enrol(owner, row.fld_a_UCC2, numbered("fld_a_UCC2_", n));
    enrol(owner, row.fld_a_UCCDiep, numbered("fld_a_UCCDiep_", n));
    enrol(owner, row.fld_a_ImmExpDiep, numbered("fld_a_ImmExpDiep_", n));
    enrol(owner, row.fld_a_AddAfterImmExpDiep, numbered("fld_a_AddAfterImmExpDiep_", n));
}

// The other eleven columns of row n, enrolled only once every row has its first block.
void enrolSecondBlock(CTaxData_Form *owner, CcaClassRow &row, int n)
{
    enrol(owner, row.fld_a_AdditionAIIP, numbered("fld_a_AdditionAIIP_", n));
    enrol(owner, row.fld_a_UCCAfterDiep, numbered("fld_a_UCCAfterDiep_", n));
    enrol(owner, row.fld_a_DispReduceAIIP, numbered("fld_a_DispReduceAIIP_", n));
    enrol(owner, row.fld_a_AdjAIIP, numbered("fld_a_AdjAIIP_", n));
    enrol(owner, row.fld_a_AdjHalfY, numbered("fld_a_AdjHalfY_", n));
    enrol(owner, row.fld_a_BaseAmt, numbered("fld_a_BaseAmt_", n));
    enrol(owner, row.fld_ws_rate_overwrite, numbered("fld_ws_rate_overwrite_", n));
    enrol(owner, row.fld_a_Rate, numbered("fld_a_Rate_", n));
    enrol(owner, row.fld_ws_claim_overwrite, numbered("fld_ws_claim_overwrite_", n));
    enrol(owner, row.fld_a_Claim, numbered("fld_a_Claim_", n));
    enrol(owner, row.fld_a_End, numbered("fld_a_End_", n));
}

// The numbered strings are temporaries that last only until this call returns.
void addFormerName(CTaxData_Form *owner, char const *prefix, char const *formerPrefix, int n)
{
    owner->addFieldOldName(numbered(prefix, n).c_str(), numbered(formerPrefix, n).c_str());
}

// Fills one row from left to right. Each step reads results of earlier ones, so the order matters.
// The comments below follow one row: opening UCC 1000, additions 500 of which 300 DIEP, disposals
// 200 of which 100 DIEP.
void calculateRow(CcaClassRow &r)
{
    // A DIEP part cannot exceed the whole it belongs to; capped first because the sums below
    // subtract one from the other.
    capAt(r.fld_a_AddDiep, r.fld_a_Add.m_value);
    capAt(r.fld_a_DispDiep, r.fld_a_Disp.m_value);

    // 1000 + 500 - 200 = 1300.
    r.fld_a_UCC2 = r.fld_a_UCC1.m_value + r.fld_a_Add.m_value - r.fld_a_Disp.m_value;
    raiseToZero(r.fld_a_UCC2);
    r.fld_a_UCCDiep = r.fld_a_AddDiep.m_value - r.fld_a_DispDiep.m_value;
    raiseToZero(r.fld_a_UCCDiep);
    // Net DIEP is 300 - 100 = 200, so an entered immediate expensing of 250 is cut to 200.
    capAt(r.fld_a_ImmExpDiep, r.fld_a_UCCDiep.m_value);
    // Net DIEP plus the additions that are not DIEP, less what was expensed: 200 + (500 - 300) -
    // 200 = 200.
    r.fld_a_AddAfterImmExpDiep = r.fld_a_UCCDiep.m_value + (r.fld_a_Add.m_value - r.fld_a_AddDiep.m_value)
                                 - r.fld_a_ImmExpDiep.m_value;
    raiseToZero(r.fld_a_AddAfterImmExpDiep);
    capAt(r.fld_a_AdditionAIIP, r.fld_a_AddAfterImmExpDiep.m_value);
    r.fld_a_UCCAfterDiep = r.fld_a_UCC2.m_value - r.fld_a_ImmExpDiep.m_value;
    raiseToZero(r.fld_a_UCCAfterDiep);
    // Disposals use up the additions that are not AIIP first, and only the excess reduces AIIP.
    // With 50 of the 200 being AIIP: 200 - 200 + 50 = 50.
    r.fld_a_DispReduceAIIP = r.fld_a_Disp.m_value - r.fld_a_AddAfterImmExpDiep.m_value
                             + r.fld_a_AdditionAIIP.m_value;
    raiseToZero(r.fld_a_DispReduceAIIP);
    // An entered value that no step computes; only a negative one is corrected.
    raiseToZero(r.fld_a_AdjAIIP);

    const double classNumber = r.fld_a_1.m_value;
    // The cap follows the lookup, so it also binds a rate the user has overwritten.
    LookupCCARate(classNumber, r.fld_ws_rate_overwrite.m_value != 0, r.fld_a_Rate.m_value);
    capAt(r.fld_a_Rate, kMaxCcaRate);

    // The half-year adjustment rests on net additions outside AIIP, here 200 + 100 - 50 - 200 = 50
    // before the factor. When disposals outweigh the additions it is raised to 0, so it never
    // increases the base.
    if (IsNotCCAClass52(classNumber)) {
        r.fld_a_AdjHalfY = (r.fld_a_AddAfterImmExpDiep.m_value + r.fld_a_DispDiep.m_value
                            - r.fld_a_AdditionAIIP.m_value - r.fld_a_Disp.m_value)
                           * kHalfYearFactor;
        raiseToZero(r.fld_a_AdjHalfY);
    } else {
        r.fld_a_AdjHalfY.m_value = 0;
    }

    // Immediate expensing has already come out of the UCC, so the base amount and the closing
    // balance start from the UCC after it (the same as col. 6 without immediate expensing).
    r.fld_a_BaseAmt = r.fld_a_UCCAfterDiep.m_value + r.fld_a_AdjAIIP.m_value - r.fld_a_AdjHalfY.m_value;

    // The rate is a percentage: a base of 1000 at 20 allows 200. Without the overwrite flag the
    // claim is that maximum; with it, a typed 150 stays and a typed 250 becomes 200.
    const double maximum = r.fld_a_BaseAmt.m_value * r.fld_a_Rate.m_value / 100;
    if (r.fld_ws_claim_overwrite.m_value == 0)
        r.fld_a_Claim = maximum;
    else
        capAt(r.fld_a_Claim, maximum);
    // Comes last so that a negative maximum cannot leave a negative claim.
    raiseToZero(r.fld_a_Claim);

    r.fld_a_End = r.fld_a_UCCAfterDiep.m_value - r.fld_a_Claim.m_value;
}

} // namespace

CcaClassRows::CcaClassRows(CTaxData_Form *owner, int extraRowsValue)
    : fld_extra_cca(extraRowsValue, FIELD_ATTR_NONE)
    , fld_extra_cca_count(extraRowsValue, FIELD_ATTR_NONE)
{
    // Two passes, so the list holds the first block of all rows before the second block of any.
    // Rows are numbered from 1.
    for (int n = 1; n <= kRows; ++n)
        enrolFirstBlock(owner, row(n), n);
    for (int n = 1; n <= kRows; ++n)
        enrolSecondBlock(owner, row(n), n);
    enrol(owner, fld_extra_cca, "fld_extra_cca");
    enrol(owner, fld_extra_cca_count, "fld_extra_cca_count");
    enrol(owner, fld_cca_usehome, "fld_cca_usehome");
    enrol(owner, fld_a_cca, "fld_a_cca");
    enrol(owner, fld_a_cca_forprint, "fld_a_cca_forprint");

    // Former column numbers stay known for every row, for example fld_a_2_ for the opening UCC.
    for (int n = 1; n <= kRows; ++n) {
        addFormerName(owner, "fld_a_UCC1_", "fld_a_2_", n);
        addFormerName(owner, "fld_a_Add_", "fld_a_3_", n);
        addFormerName(owner, "fld_a_End_", "fld_a_10_", n);
        addFormerName(owner, "fld_a_Rate_", "fld_a_8_", n);
    }
}

// Rate and claim are absent because the user may overwrite them; overrideLines lists them. The
// pointers lead into this object and are valid only while it lives and its rows stay in place.
std::vector<CField *> CcaClassRows::calculatedLines()
{
    std::vector<CField *> lines;
    for (CcaClassRow &r : rows) {
        lines.insert(lines.end(), {&r.fld_a_UCC2, &r.fld_a_UCCDiep, &r.fld_a_AddAfterImmExpDiep,
                                   &r.fld_a_UCCAfterDiep, &r.fld_a_DispReduceAIIP, &r.fld_a_AdjHalfY,
                                   &r.fld_a_BaseAmt, &r.fld_a_End});
    }
    lines.insert(lines.end(), {&fld_a_cca, &fld_a_cca_forprint});
    return lines;
}

// Pairs each value with the flag that decides whether the calculation or the user sets it.
std::vector<OverrideLine> CcaClassRows::overrideLines()
{
    std::vector<OverrideLine> lines;
    for (CcaClassRow &r : rows) {
        lines.push_back({&r.fld_a_Rate, &r.fld_ws_rate_overwrite});
        lines.push_back({&r.fld_a_Claim, &r.fld_ws_claim_overwrite});
    }
    return lines;
}

void CcaClassRows::rebuildExtraRows()
{
    // The count comes from a return file: a damaged one must not make the statement allocate
    // without bound.
    if (fld_extra_cca_count.m_value <= 0 || fld_extra_cca_count.m_value > kMaxExtraRows) {
        fld_extra_cca.m_value = 0;
        return;
    }
    fld_extra_cca.m_value = 1;
    // Emptied first, so a repeated call replaces the rows instead of adding to them. The new rows
    // start without any stored content.
    extraRows.clear();
    extraRows.reserve(static_cast<std::size_t>(fld_extra_cca_count.m_value));
    for (int i = 0; i < fld_extra_cca_count.m_value; ++i)
        extraRows.emplace_back(kFieldFirstArchiveVersion);
}

void CcaClassRows::freeExtraRows()
{
    // Rows and count are reset together so that the count does not promise rows that are gone.
    extraRows.clear();
    fld_extra_cca_count.m_value = 0;
}

// Immediate expensing counts towards the total beside the regular claim: a claim of 200 and 200
// expensed make 400. A home-use part of 100 then leaves 300 in fld_a_cca.
void calculateClassRows(CcaClassRows &area)
{
    double total = 0;
    for (CcaClassRow &r : area.rows) {
        calculateRow(r);
        total += r.fld_a_Claim.m_value + r.fld_a_ImmExpDiep.m_value;
    }
    // Capped before the subtraction, so home use cannot push the result below zero.
    capAt(area.fld_cca_usehome, total);
    area.fld_a_cca = total - area.fld_cca_usehome.m_value;
    area.fld_a_cca_forprint.m_value = area.fld_a_cca.m_value;
}

// Gives one message per offending row and returns how many it added; messages already in the list
// stay.
int classRowsImmediateExpensingMessages(CcaClassRows const &area, std::list<CString> &messages)
{
    int added = 0;
    for (int n = 1; n <= CcaClassRows::kRows; ++n) {
        // Amounts below the tolerance count as nothing claimed.
        if (area.row(n).fld_a_ImmExpDiep.m_value < kAmountZeroTolerance)
            continue;
        messages.push_back(QCoreApplication::translate("CcaClassRows",
                                                       "Immediate expensing (Area A, row %1) cannot "
                                                       "be claimed by a trust")
                               .arg(n));
        ++added;
    }
    return added;
}
