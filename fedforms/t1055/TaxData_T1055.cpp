#include "t1055/TaxData_T1055.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// One row of a property table: the deemed disposition, the cost base and the gain or loss.
struct PropertyRow {
    CFloatField TaxData_T1055::*disposition;
    CFloatField TaxData_T1055::*costBase;
    CFloatField TaxData_T1055::*gain;
};

// A property table of lines 1 to 6: four rows, the disposition total and the gain total.
struct PropertyTable {
    PropertyRow rows[4];
    CFloatField TaxData_T1055::*dispositionTotal;
    CFloatField TaxData_T1055::*gainTotal;
};

// Initializers must follow the struct order: rows of disposition, cost base and gain, then the
// disposition total and the gain total. The members share one type, so a swapped pair would still
// compile and give wrong totals.
const PropertyTable kTables[] = {
    {{{&TaxData_T1055::fld_bizSharesDisp_1, &TaxData_T1055::fld_bizSharesAcb_1, &TaxData_T1055::fld_bizSharesGain_1},
     {&TaxData_T1055::fld_bizSharesDisp_2, &TaxData_T1055::fld_bizSharesAcb_2, &TaxData_T1055::fld_bizSharesGain_2},
     {&TaxData_T1055::fld_bizSharesDisp_3, &TaxData_T1055::fld_bizSharesAcb_3, &TaxData_T1055::fld_bizSharesGain_3},
     {&TaxData_T1055::fld_bizSharesDisp_4, &TaxData_T1055::fld_bizSharesAcb_4, &TaxData_T1055::fld_bizSharesGain_4}},
     &TaxData_T1055::fld_55011, &TaxData_T1055::fld_55012},
    {{{&TaxData_T1055::fld_farmSharesDisp_1, &TaxData_T1055::fld_farmSharesAcb_1, &TaxData_T1055::fld_farmSharesGain_1},
     {&TaxData_T1055::fld_farmSharesDisp_2, &TaxData_T1055::fld_farmSharesAcb_2, &TaxData_T1055::fld_farmSharesGain_2},
     {&TaxData_T1055::fld_farmSharesDisp_3, &TaxData_T1055::fld_farmSharesAcb_3, &TaxData_T1055::fld_farmSharesGain_3},
     {&TaxData_T1055::fld_farmSharesDisp_4, &TaxData_T1055::fld_farmSharesAcb_4, &TaxData_T1055::fld_farmSharesGain_4}},
     &TaxData_T1055::fld_55021, &TaxData_T1055::fld_55022},
    {{{&TaxData_T1055::fld_mutualSharesDisp_1, &TaxData_T1055::fld_mutualSharesAcb_1, &TaxData_T1055::fld_mutualSharesGain_1},
     {&TaxData_T1055::fld_mutualSharesDisp_2, &TaxData_T1055::fld_mutualSharesAcb_2, &TaxData_T1055::fld_mutualSharesGain_2},
     {&TaxData_T1055::fld_mutualSharesDisp_3, &TaxData_T1055::fld_mutualSharesAcb_3, &TaxData_T1055::fld_mutualSharesGain_3},
     {&TaxData_T1055::fld_mutualSharesDisp_4, &TaxData_T1055::fld_mutualSharesAcb_4, &TaxData_T1055::fld_mutualSharesGain_4}},
     &TaxData_T1055::fld_55031, &TaxData_T1055::fld_55032},
    {{{&TaxData_T1055::fld_realEstateSharesDisp_1, &TaxData_T1055::fld_realEstateSharesAcb_1, &TaxData_T1055::fld_realEstateSharesGain_1},
     {&TaxData_T1055::fld_realEstateSharesDisp_2, &TaxData_T1055::fld_realEstateSharesAcb_2, &TaxData_T1055::fld_realEstateSharesGain_2},
     {&TaxData_T1055::fld_realEstateSharesDisp_3, &TaxData_T1055::fld_realEstateSharesAcb_3, &TaxData_T1055::fld_realEstateSharesGain_3},
     {&TaxData_T1055::fld_realEstateSharesDisp_4, &TaxData_T1055::fld_realEstateSharesAcb_4, &TaxData_T1055::fld_realEstateSharesGain_4}},
     &TaxData_T1055::fld_55041, &TaxData_T1055::fld_55042},
    {{{&TaxData_T1055::fld_bondsSharesDisp_1, &TaxData_T1055::fld_bondsSharesAcb_1, &TaxData_T1055::fld_bondsSharesGain_1},
     {&TaxData_T1055::fld_bondsSharesDisp_2, &TaxData_T1055::fld_bondsSharesAcb_2, &TaxData_T1055::fld_bondsSharesGain_2},
     {&TaxData_T1055::fld_bondsSharesDisp_3, &TaxData_T1055::fld_bondsSharesAcb_3, &TaxData_T1055::fld_bondsSharesGain_3},
     {&TaxData_T1055::fld_bondsSharesDisp_4, &TaxData_T1055::fld_bondsSharesAcb_4, &TaxData_T1055::fld_bondsSharesGain_4}},
     &TaxData_T1055::fld_55051, &TaxData_T1055::fld_55052},
    {{{&TaxData_T1055::fld_personalPropSharesDisp_1, &TaxData_T1055::fld_personalPropSharesAcb_1, &TaxData_T1055::fld_personalPropSharesGain_1},
     {&TaxData_T1055::fld_personalPropSharesDisp_2, &TaxData_T1055::fld_personalPropSharesAcb_2, &TaxData_T1055::fld_personalPropSharesGain_2},
     {&TaxData_T1055::fld_personalPropSharesDisp_3, &TaxData_T1055::fld_personalPropSharesAcb_3, &TaxData_T1055::fld_personalPropSharesGain_3},
     {&TaxData_T1055::fld_personalPropSharesDisp_4, &TaxData_T1055::fld_personalPropSharesAcb_4, &TaxData_T1055::fld_personalPropSharesGain_4}},
     &TaxData_T1055::fld_55061, &TaxData_T1055::fld_55062},
};

// One class of line 15: capital cost, undepreciated capital cost and recapture.
struct RecaptureRow {
    CFloatField TaxData_T1055::*capitalCost;
    CFloatField TaxData_T1055::*undepreciated;
    CFloatField TaxData_T1055::*recapture;
};

const RecaptureRow kRecapture[] = {
    {&TaxData_T1055::fld_depreciableCC_1, &TaxData_T1055::fld_undepreciatedCC_1, &TaxData_T1055::fld_recaptureAmt_1},
    {&TaxData_T1055::fld_depreciableCC_2, &TaxData_T1055::fld_undepreciatedCC_2, &TaxData_T1055::fld_recaptureAmt_2},
    {&TaxData_T1055::fld_depreciableCC_3, &TaxData_T1055::fld_undepreciatedCC_3, &TaxData_T1055::fld_recaptureAmt_3},
    {&TaxData_T1055::fld_depreciableCC_4, &TaxData_T1055::fld_undepreciatedCC_4, &TaxData_T1055::fld_recaptureAmt_4},
};

// Amounts smaller than this, which is under one cent, count as zero in Validate.
constexpr double kZeroTolerance = 0.009;
// Two rates are the same when they differ by less than this (percent).
constexpr double kRateTolerance = 0.0001;

} // namespace

TaxData_T1055::TaxData_T1055()
    : CTaxDataBase01(FORM_T1055)
{
}

TaxData_T1055::~TaxData_T1055() = default;

bool TaxData_T1055::shouldSkipWriteNetfile()
{
    return true;
}

int TaxData_T1055::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    // A rate left at another figure would take a wrong share of every gain into income.
    if (std::fabs(fld_allNetGainLoss.m_value) >= kZeroTolerance
        && std::fabs(fld_InclRate.m_value - kInclusionRate2025) >= kRateTolerance) {
        messages.push_back(CString(QCoreApplication::translate(
            "TaxData_T1055", "The inclusion rate on line 11 of form T1055 must be 50% for 2025.")));
        return 1;
    }
    return 0;
}

int TaxData_T1055::Calculate()
{
    // Lines 1 to 6: each row's gain or loss and the table's totals.
    double gains = 0.0;
    for (PropertyTable const &table : kTables) {
        double dispositions = 0.0;
        double tableGains = 0.0;
        for (PropertyRow const &row : table.rows) {
            // The gain is stored through this reference and read back for the table total, so the
            // total adds the figures the rows hold. A loss stays negative: a disposition of 1,000
            // with a cost base of 1,200 gives -200 and offsets gains in the other rows.
            CFloatField &gain = this->*row.gain;
            gain = (this->*row.disposition).m_value - (this->*row.costBase).m_value;
            dispositions += (this->*row.disposition).m_value;
            tableGains += gain.m_value;
        }
        this->*table.dispositionTotal = dispositions;
        this->*table.gainTotal = tableGains;
        gains += (this->*table.gainTotal).m_value;
    }

    // Lines 7 to 9: a listed-personal-property loss never lowers line 10.
    fld_LPPSharesGain = fld_LPPSharesDisp.m_value - fld_LPPSharesAcb.m_value;
    fld_55071 = fld_LPPSharesDisp.m_value;
    fld_55072 = fld_LPPSharesGain.m_value;
    // A gain of 500 with losses of 800 gives 0, and so does a loss of 300 with no other losses.
    fld_after55080 = std::max(0.0, fld_55072.m_value - fld_55080.m_value);

    // Lines 10 to 14.
    fld_allNetGainLoss = gains + fld_after55080.m_value;
    fld_allNetGainLoss_prd2 = fld_allNetGainLoss.m_value - fld_allNetGainLoss_prd1.m_value;
    fld_Line10.m_value = fld_allNetGainLoss.m_value;
    fld_55250 = fld_allNetGainLoss.m_value * fld_InclRate.m_value / 100.0;
    fld_deemedTCC.m_value = fld_55250.m_value >= 0.0 ? fld_55250.m_value : 0.0;
    fld_55320 = std::max(0.0, fld_deemedTCC.m_value - fld_55310.m_value);

    // Line 15: each class's recapture is what its capital cost exceeds its undepreciated cost by.
    double capitalCost = 0.0;
    double undepreciated = 0.0;
    double recapture = 0.0;
    for (RecaptureRow const &row : kRecapture) {
        capitalCost += (this->*row.capitalCost).m_value;
        undepreciated += (this->*row.undepreciated).m_value;
        CFloatField &amount = this->*row.recapture;
        amount = std::max(0.0, (this->*row.capitalCost).m_value - (this->*row.undepreciated).m_value);
        recapture += amount.m_value;
    }
    fld_55331 = capitalCost;
    fld_55332 = undepreciated;
    fld_55333 = recapture;

    // Lines 18 and 20.
    fld_netCanForeignProp = std::max(0.0, fld_55340.m_value - fld_55350.m_value);
    fld_55420 = fld_55320.m_value + fld_55333.m_value + fld_netCanForeignProp.m_value + fld_55370.m_value;

    // Lines 22, 23 and 27.
    fld_deemedAllowableLosses.m_value = fld_55250.m_value < 0.0 ? -fld_55250.m_value : 0.0;
    fld_55530 = std::max(0.0, fld_taxableCC.m_value - fld_deemedAllowableLosses.m_value);
    fld_55840 = fld_totalTaxPayable.m_value - fld_55830.m_value;
    return 0;
}
