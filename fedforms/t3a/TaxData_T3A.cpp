/*
 * Works out form T3A in two steps: fillFromReturn overwrites the lines taken from the trust return
 * and Schedule 1, then Calculate derives the totals and balances from those and the typed lines.
 * Calculate reads what the fill leaves, so it has to run second. Validate compares stored totals
 * and computes none, so it judges the amounts as of the last Calculate.
 */
#include "t3a/TaxData_T3A.h"

#include "sch1/TaxData_Sch1.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Just under one cent, so that a difference of a full cent still counts despite binary rounding.
constexpr double kZeroTolerance = 0.009;

// An amount of the return as the form's income (0.009 or more) or loss (anything else, as a
// positive amount; exactly 0 for none).
void split(double amount, CFloatField &income, CFloatField &loss)
{
    // Both fields are written on every call, so a result that changes sign leaves no stale amount:
    // 500 gives income 500 and loss 0, -300 gives income 0 and loss 300.
    income.m_value = amount >= kZeroTolerance ? amount : 0.0;
    loss.m_value = amount >= kZeroTolerance || amount == 0.0 ? 0.0 : -amount;
}

// A total of applied amounts and the amount it may use, with the form's line numbers.
struct Application {
    CFloatField TaxData_T3A::*applied;
    CFloatField TaxData_T3A::*available;
    int appliedLine;
    int availableLine;
};

// Validate walks these rows in order, so their order is also the order of the messages.
constexpr Application kApplications[] = {
    {&TaxData_T3A::fld_LossPriorYear, &TaxData_T3A::fld_LossForYear, 11, 7},
    {&TaxData_T3A::fld_CarrybackFarmFish, &TaxData_T3A::fld_AvailFarmFish, 19, 15},
    {&TaxData_T3A::fld_CarrybackCapLoss, &TaxData_T3A::fld_AvailCapLoss, 24, 20},
    {&TaxData_T3A::fld_CarrybackLPP, &TaxData_T3A::fld_AvailLPPLoss, 29, 25},
    {&TaxData_T3A::fld_CarrybackResFarmLoss, &TaxData_T3A::fld_AvailResFarmLoss, 34, 30},
};

} // namespace

TaxData_T3A::TaxData_T3A()
    : CTaxDataBase01(FORM_T3A)
{
}

TaxData_T3A::~TaxData_T3A() = default;

int TaxData_T3A::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    int count = 0;
    for (Application const &application : kApplications) {
        // Applying 1000.01 against 1000 is reported; applying exactly 1000 is not.
        if ((this->*application.applied).m_value - (this->*application.available).m_value >= kZeroTolerance) {
            messages.push_back(CString(QCoreApplication::translate("TaxData_T3A", "Form T3A: line %1 cannot be more than line %2.")
                                           .arg(application.appliedLine)
                                           .arg(application.availableLine)));
            ++count;
        }
    }
    return count;
}

void TaxData_T3A::fillFromReturn(TaxData_T3Ret const &t3, TaxData_Sch1 const *sch1)
{
    const double capitalLoss = sch1 && sch1->fld_1220.m_value < kZeroTolerance ? -sch1->fld_1220.m_value : 0.0;
    m_yearEndDate = t3.fld_end_date.m_value;
    fld_TN.m_value = t3.fld_trust_num.m_value;
    fld_inc_CapGain.m_value = t3.fld_taxable_capgain.m_value;
    fld_inc_Pension.m_value = t3.fld_pension_inc.m_value;
    // The two kinds of investment income are netted before the split, so 400 and -150 give income
    // 250 and no loss.
    if (!fld_ws_overwrite_Invst.m_value)
        split(t3.fld_foreign_inv.m_value + t3.fld_other_inv.m_value, fld_inc_Ivst, fld_loss_Ivst);
    split(t3.fld_net_busi.m_value, fld_inc_Busi, fld_loss_Busi);
    split(t3.fld_net_farm.m_value, fld_inc_Farm, fld_loss_Farm);
    split(t3.fld_net_rental.m_value, fld_inc_Rental, fld_loss_Rental);
    fld_income_AgriIvst.m_value = t3.fld_agri2_pmt.m_value;
    fld_inc_DeemedDisp.m_value = t3.fld_deemed_disp.m_value;
    fld_inc_Other.m_value = t3.fld_other_total.m_value;
    fld_loss_ExemInc.m_value = t3.fld_foreignIncomeExempt.m_value;
    fld_loss_CapOtherYears.m_value = t3.fld_netcap_loss.m_value;
    fld_AvailCapLoss.m_value = capitalLoss;
}

// The statements run in dependency order: each total is stored before a later line reads it.
int TaxData_T3A::Calculate()
{
    fld_Year.m_value = "2025";

    // Section 1: lines 1 to 7, then the years the loss goes back to.
    fld_inc_Subtotal1 = fld_inc_CapGain.m_value + fld_inc_Pension.m_value + fld_inc_Ivst.m_value + fld_inc_Busi.m_value
                        + fld_inc_Farm.m_value + fld_inc_Rental.m_value + fld_income_AgriIvst.m_value
                        + fld_inc_DeemedDisp.m_value + fld_inc_Other.m_value;
    fld_loss_Subtotal1 = fld_loss_CapGainDed.m_value + fld_loss_Ivst.m_value + fld_loss_Busi.m_value
                         + fld_loss_Farm.m_value + fld_loss_Rental.m_value + fld_loss_BusiIvst.m_value
                         + fld_loss_ExemInc.m_value + fld_loss_CapOtherYears.m_value;
    fld_inc_Subtotal2 = std::max(0.0, fld_inc_Subtotal1.m_value - fld_inc_OtherDed.m_value);
    fld_loss_Subtotal3 = std::max(0.0, fld_loss_Subtotal1.m_value - fld_inc_Subtotal2.m_value);
    fld_SubTotalFarmFish = std::max(0.0, fld_LossFarmFish.m_value - fld_IncomeFarmFish.m_value);
    // The farming or fishing part of the loss goes to Section 2.
    fld_LossFarm.m_value = fld_loss_Subtotal3.m_value > fld_SubTotalFarmFish.m_value ? fld_SubTotalFarmFish.m_value
                                                                                      : fld_loss_Subtotal3.m_value;
    fld_LossForYear = std::max(0.0, fld_loss_Subtotal3.m_value - fld_LossFarm.m_value);
    fld_LossPriorYear = fld_66270.m_value + fld_66260.m_value + fld_66250.m_value;
    // Applying 6000 against 5000 leaves a balance of 0; the excess shows only in Validate's
    // message.
    fld_NonCapLossEnd = std::max(0.0, fld_LossForYear.m_value - fld_LossPriorYear.m_value);

    // Sections 2 to 5: what is applied is not capped; only the balances stop at 0.
    fld_AvailFarmFish = fld_LossFarm.m_value;
    fld_CarrybackFarmFish = fld_66320.m_value + fld_66310.m_value + fld_66300.m_value;
    fld_LeftoverFarmFish = std::max(0.0, fld_AvailFarmFish.m_value - fld_CarrybackFarmFish.m_value);
    fld_CarrybackCapLoss = fld_66380.m_value + fld_66370.m_value + fld_66360.m_value;
    fld_LeftoverCapLoss = std::max(0.0, fld_AvailCapLoss.m_value - fld_CarrybackCapLoss.m_value);
    fld_CarrybackLPP = fld_66440.m_value + fld_66430.m_value + fld_66420.m_value;
    // The amounts available here and for the restricted farm loss are read as they stand; neither
    // fillFromReturn nor Calculate sets them.
    fld_LeftoverLPP = std::max(0.0, fld_AvailLPPLoss.m_value - fld_CarrybackLPP.m_value);
    fld_CarrybackResFarmLoss = fld_66500.m_value + fld_66490.m_value + fld_66480.m_value;
    fld_LeftoverResFarmLoss = std::max(0.0, fld_AvailResFarmLoss.m_value - fld_CarrybackResFarmLoss.m_value);
    return 0;
}
