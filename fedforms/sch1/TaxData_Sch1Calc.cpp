// The calculation of Schedule 1: each row's gain and its amounts scaled by the section's share,
// the section totals, then Part 3 with the inclusion rate. Every computed amount is stored through
// the amount assignment (rounded to cents) and later steps read the rounded value; a floor at 0
// stores 0 directly.
#include "sch1/TaxData_Sch1.h"

#include "FieldChanges.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kZeroTolerance = 0.009;

void floorAtZero(CFloatField &field)
{
    if (field.m_value < 0.0)
        field.m_value = 0.0;
}

bool isZero(CFloatField const *field)
{
    return !field || field->m_value == 0.0;
}

// +0 exactly: what the calculation of an empty row stores (rounding gives +0 for -0).
bool holdsPlusZero(CFloatField const *field)
{
    return !field || (field->m_value == 0.0 && !std::signbit(field->m_value.value()));
}

// A row with no amounts whose computed amounts hold +0 already: calculating it would store +0
// over +0 and add nothing to the totals. Most rows of a schedule are such rows.
template <class Row>
bool emptyAndCalculated(Row const &row)
{
    return isZero(row.disposition) && isZero(row.costbase) && isZero(row.expenses) && isZero(row.number)
           && holdsPlusZero(row.gain) && holdsPlusZero(row.dispositionShare) && holdsPlusZero(row.costbaseShare)
           && holdsPlusZero(row.expensesShare) && holdsPlusZero(row.gainShare) && holdsPlusZero(row.numberShare);
}

} // namespace

std::pair<double, double> TaxData_Sch1::calculateRows(Section section)
{
    SectionFields &fields = m_sections[section];
    const double share = fields.share->m_value;
    double proceeds = 0.0;
    double gains = 0.0;
    bool const skipEmpty = FieldChanges::shortcutsEnabled() && std::isfinite(share);
    for (RowFields &row : fields.rows) {
        if (skipEmpty && emptyAndCalculated(row))
            continue;
        // The scaled copies come first: the scaled gain is the difference of the rounded copies,
        // which can be a cent away from the row gain times the share.
        *row.dispositionShare = row.disposition->m_value * share / 100.0;
        *row.costbaseShare = row.costbase->m_value * share / 100.0;
        *row.expensesShare = row.expenses->m_value * share / 100.0;
        if (row.number)
            *row.numberShare = row.number->m_value * share / 100.0;
        *row.gain = row.disposition->m_value - (row.costbase->m_value + row.expenses->m_value);
        *row.gainShare =
            row.dispositionShare->m_value - (row.costbaseShare->m_value + row.expensesShare->m_value);
        proceeds += row.dispositionShare->m_value;
        gains += row.gainShare->m_value;
    }
    return {proceeds, gains};
}

void TaxData_Sch1::calculatePrd2()
{
    auto totals = calculateRows(SmCorp);
    fld_1011 = totals.first;
    fld_1012 = totals.second;

    totals = calculateRows(Farm);
    fld_1021 = totals.first;
    fld_1022 = totals.second;

    // The extra share entries count like rows 1 to 11, at the same share.
    totals = calculateRows(Shares);
    fld_1031 = totals.first;
    double entryProceeds = 0.0;
    double entryGains = 0.0;
    for (StructForMoreS3EquityTransaction &entry : m_moreEquityEntries) {
        entry.calculateRow(fld_ws_Shares_percent.m_value);
        entryProceeds += entry.fld_disposition_percent.m_value;
        entryGains += entry.fld_gain_percent.m_value;
    }
    fld_1031 = entryProceeds + fld_1031.m_value;
    fld_1032 = m_sch1AAmountFor1032 + totals.second;
    fld_1032 = entryGains + fld_1032.m_value;

    totals = calculateRows(Bond);
    fld_1041 = totals.first;
    fld_1042 = m_sch1AAmountFor1042 + totals.second;

    totals = calculateRows(REDP);
    fld_1051 = totals.first;
    fld_1052 = m_sch1AAmountFor1052 + totals.second;

    // Personal-use property never gives a loss.
    totals = calculateRows(PUP);
    fld_1061 = totals.first;
    floorAtZero(fld_1061);
    fld_1062 = totals.second;
    floorAtZero(fld_1062);

    // Listed-personal-property losses lower only listed-personal-property gains: the net gain
    // after the losses of other years is never below 0.
    totals = calculateRows(LPP);
    fld_1071 = totals.first;
    fld_1072 = totals.second;
    floorAtZero(fld_1072);
    fld_after_1080 = fld_1072.m_value - fld_1080.m_value;
    floorAtZero(fld_after_1080);

    totals = calculateRows(NonQ);
    fld_1091 = totals.first;
    fld_1092 = totals.second;
}

int TaxData_Sch1::Calculate()
{
    calculatePrd2();

    fld_after_1101 = fld_1012.m_value + fld_1022.m_value + fld_1032.m_value + fld_1042.m_value + fld_1052.m_value
                     + fld_1062.m_value + fld_after_1080.m_value + fld_1100.m_value + fld_1101.m_value;
    fld_AmtB4Reserve = fld_after_1101.m_value - fld_1130.m_value;
    fld_after_1170 = fld_AmtB4Reserve.m_value + fld_1170.m_value;
    fld_b4_1191 = fld_after_1170.m_value - fld_ZeroIncRateAmt.m_value;
    fld_TotalCapGain = fld_b4_1191.m_value + fld_1191.m_value + fld_1646.m_value;

    // Section 8's gain or loss counts in full; the rest at the inclusion rate.
    fld_ln22 = fld_TotalCapGain.m_value * (kInclusionRatePercent / 100.0);
    fld_ln22_1 = fld_ln22.m_value;
    fld_1220 = fld_ln22.m_value + fld_1092.m_value;
    return 0;
}

double TaxData_Sch1::getInclusionRate() const
{
    return kInclusionRatePercent;
}

double TaxData_Sch1::getGainOrLoss(bool gain) const
{
    const double line1220 = fld_1220.m_value;
    if (gain)
        return line1220 >= kZeroTolerance ? line1220 : 0.0;
    return line1220 <= -kZeroTolerance ? -line1220 : 0.0;
}

int TaxData_Sch1::ValidateAndCorrect()
{
    CTaxDataBase01::ValidateAndCorrect();
    // The shares of sections 1 to 5 are amounts; a share above 100 would inflate the gains.
    for (Section section : {SmCorp, Farm, Shares, Bond, REDP}) {
        CFloatField &share = *m_sections[section].share;
        share.m_value = std::max(0.0, std::min(100.0, share.m_value.value()));
    }
    return 0;
}

int TaxData_Sch1::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}
