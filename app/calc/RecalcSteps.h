#pragma once

// Steps of the recalculation that the tests call on their own, with the inputs the passes give
// them. The other steps live in the anonymous namespace of RecalcPasses.cpp.

#include "core/IndividualTaxData.h"

struct STRU_SLIPDATA_CALCULATION;
struct StruT3FedDataCluster;
class CSlipData_T4AP;
class TaxData_Slip_T4A;
class TaxData_Slip_T3;
class TaxData_Slip_T4RIF;
class TaxData_Slip_T5;
class TaxData_Slip_T5013;

// The document's first form of the id as its class, null when the return has none. The id
// decides the class: the factories make every form of one id with one class.
template <class Form>
Form *recalcForm(IndividualTaxData const &document, ENUMTYPE_FORM formId)
{
    return static_cast<Form *>(document.GetFormByID(formId));
}

// Pass 1, after the received slips are totalled: Schedule 8 takes the slips' investment income
// and carrying charges (the return gets a Schedule 8 when the slips report investment income),
// and Schedule 9 records the slips' foreign amounts with the return.
void takeSlipInvestmentIncome(IndividualTaxData &document, STRU_SLIPDATA_CALCULATION const &slips);

// Pass 1, after the received slips are totalled: the foreign tax paid and the foreign income of
// the slips. A return without a foreign tax credit form gets one when the slips show foreign tax
// paid; the only form takes the slip totals unless its amounts are overwritten. With two or more
// forms the slip totals go nowhere.
void takeSlipForeignTaxes(IndividualTaxData &document, STRU_SLIPDATA_CALCULATION const &slips);

// Pass 1, Schedule 1 with Schedule 2 and Schedule 1A: Schedule 1 (created when the return has
// none and a slip total is 0.009 or more either way) takes the slips' capital gains, the reserves
// and the Schedule 1A amounts and is calculated; the trust return's taxable capital gains come from
// its line 1220 (0 without Schedule 1).
void takeTaxableCapitalGains(IndividualTaxData &document, STRU_SLIPDATA_CALCULATION const &slips, TaxData_T3Ret &t3);

// Pass 2, first, after Schedule 3: Schedule 4 takes Schedule 3's lines 5 and 6, the return's
// carrying charges, investment income and rental income or loss, and Schedule 8's dividends as
// they stand, and is calculated. Nothing happens without a Schedule 4.
void takeCumulativeNetInvestmentLoss(IndividualTaxData const &document, TaxData_T3Ret const &t3);

// Pass 5, before the provincial managers: the provincial part of every foreign tax credit form,
// and their provincial credits together into the cluster the managers receive.
void calculateProvincialForeignTaxCredits(IndividualTaxData const &document, StruT3FedDataCluster &cluster);

// What one received slip adds to the slip totals (app/calc/ReceivedSlipTotals.cpp): one function
// per slip class, chosen by the slip's type; a slip of a type that no total reads adds nothing.
void addReceivedSlipToTotals(CTaxData_Form const &slip, STRU_SLIPDATA_CALCULATION &totals);
void addSlipToTotals(TaxData_Slip_T3 const &slip, STRU_SLIPDATA_CALCULATION &totals);
void addSlipToTotals(TaxData_Slip_T5 const &slip, STRU_SLIPDATA_CALCULATION &totals);
void addSlipToTotals(TaxData_Slip_T5013 const &slip, STRU_SLIPDATA_CALCULATION &totals);
void addSlipToTotals(TaxData_Slip_T4A const &slip, STRU_SLIPDATA_CALCULATION &totals);
void addSlipToTotals(CSlipData_T4AP const &slip, STRU_SLIPDATA_CALCULATION &totals);
void addSlipToTotals(TaxData_Slip_T4RIF const &slip, STRU_SLIPDATA_CALCULATION &totals);
