#pragma once

#include "fedforms_global.h"

#include "provincial/ProvincialTaxForm.h"

#include <list>

class CFloatField;
struct StruT3FedDataCluster;

// The tax form of Newfoundland and Labrador and Prince Edward Island, which Nunavut and the
// Northwest Territories print too (Nova Scotia and New Brunswick add lines of their own after line
// 24, their own Calculate computes them, and their last line, the tax, stands for line 25): line 1, Step 1 (the bracket chart of a graduated rate estate or qualified disability trust,
// the flat top rate of any other trust; line 13), Step 2 (the donations and gifts tax credit, the
// first $200 at the lowest rate and the rest at the top rate: lines 10 to 12) and Step 3 (lines 13
// to 25: the recovery tax added, the credits subtracted not below 0, the additional tax for
// minimum tax purposes added, the foreign tax credit subtracted not below 0).
//
// Each form keeps its own fields and rates and hands its lines to the steps below as an
// AtlanticFormLines (its atlanticLines()); CAtlanticFormManager (AtlanticFormManager.h) fills them
// from the return in the recalculation's passes. Saskatchewan and Manitoba print the same lines 1
// to 23 and more credits after them: they give their foreign tax credit and their tax (Saskatchewan's
// lines 24 and 30, Manitoba's 26 and 28) as lines 24 and 25 and compute the rest themselves.

// The lines of the form, by their place on it.
struct AtlanticFormLines {
    CFloatField &taxableIncome;     // line 1, the return's taxable income
    CFloatField &donations;         // total donations and gifts, line 14 of Schedule 11A
    CFloatField &first200;          // the first $200 or less of them
    CFloatField &line10;            // credit on the first $200
    CFloatField &remainder;         // the rest of the donations
    CFloatField &line11;            // credit on the rest
    CFloatField &line12;            // donations and gifts tax credit
    CFloatField &line13;            // tax on taxable income (line 8 or line 9)
    CFloatField &line14;            // recovery tax, typed
    CFloatField &line15;            // line 13 plus line 14
    CFloatField &line16;            // the donations credit of line 12 again
    CFloatField &eligibleDividends; // line 24 of Schedule 8, the gross-up of eligible dividends
    CFloatField &line17;            // eligible dividend tax credit
    CFloatField &otherDividends;    // line 31 of Schedule 8, the gross-up of other dividends
    CFloatField &line18;            // dividend tax credit on other dividends
    CFloatField &carryover;         // line 20 of Schedule 11, the minimum tax carryover
    CFloatField &line19;            // the province's share of the carryover
    CFloatField &line20;            // total credits, lines 16 to 19
    CFloatField &line21;            // line 15 minus line 20, not below 0
    CFloatField &line22;            // additional tax for minimum tax purposes (Schedule 12, Chart 3)
    CFloatField &line23;            // line 21 plus line 22: the tax before the foreign tax credit
    CFloatField &line24;            // the provincial foreign tax credit
    CFloatField &line25;            // the province's tax, line 23 minus line 24, not below 0 (Nova
                                    // Scotia's line 28, New Brunswick's line 27)
};

// The rates of Steps 2 and 3: the donations credit's, and the factors of the dividend gross-ups
// and of the carryover.
struct AtlanticFormRates {
    double donationLowRate;            // line 10
    double donationHighRate;           // line 11
    double eligibleDividendFactor;     // line 17
    double otherDividendFactor;        // line 18
    double minimumTaxCarryoverFactor;  // line 19
};

namespace AtlanticTaxForm {

// Lines 10 to 23, once Step 1 has set line 13: Step 2 and Step 3 to line 21 as every province
// computes them (CProvincialTaxForm::calculateDonationsCredit and calculateCreditsToLine21), then
// line 23, line 21 plus line 22.
FEDFORMS_EXPORT void calculateToLine23(AtlanticFormLines const &lines, AtlanticFormRates const &rates);
// Line 25 from the line 23 and line 24 the form holds.
FEDFORMS_EXPORT void calculateLine25(AtlanticFormLines const &lines);

// The recalculation's passes on the form, each line copied unrounded, a federal form the return
// lacks counting as 0. Pass 3: the taxable income and the donations.
FEDFORMS_EXPORT void takeFedTaxAmounts(AtlanticFormLines const &lines, StruT3FedDataCluster const &fed);
// Pass 4, before the form's steps (which also take Schedule 8's dividends and Schedule 11's
// carryover): the province's additional minimum tax of Schedule 12, line 22.
FEDFORMS_EXPORT void takeAdditionalMinimumTax(AtlanticFormLines const &lines, StruT3FedDataCluster const &fed,
                                              int province);
// Pass 4, after them: the tax before the foreign tax credit that the foreign tax credit forms
// limit their provincial credit to, line 23 with the dividend tax credits of lines 17 and 18
// added back.
FEDFORMS_EXPORT double taxBeforeForeignCredit(AtlanticFormLines const &lines);
// Pass 5, before line 25: the provincial foreign tax credit of every foreign tax credit form.
FEDFORMS_EXPORT void takeForeignTaxCredit(AtlanticFormLines const &lines, StruT3FedDataCluster const &fed);

} // namespace AtlanticTaxForm

// The steps of a form of the Atlantic design that ends at line 25 (Newfoundland and Labrador,
// Prince Edward Island, Nunavut, the Northwest Territories), which derives from it by its own name:
//
//     class TaxData_NU_Tax : public CAtlanticTaxForm<TaxData_NU_Tax>
//
// The form gives its bracket table (`m_taxStairs`) and chart (`bracketColumns()`), the flat rate
// (`kFlatRate`) with lines 1 and 9 of a trust other than a graduated rate estate or qualified
// disability trust (`fld_line1`, `fld_line9`), its lines (`atlanticLines()`) and its rates
// (`kCreditRates`). It adds no message of its own.
template <class Form>
class CAtlanticTaxForm : public CProvincialTaxForm
{
public:
    explicit CAtlanticTaxForm(ENUMTYPE_FORM formId)
        : CProvincialTaxForm(formId)
    {
    }

    // Adds no message; returns 0.
    int Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/) override { return 0; }

    // The steps, in the order the manager runs them; each returns 0 but the first.
    // The graduated tax on line 1, unrounded, filling the column of its bracket.
    double _privCalcTaxRaw()
    {
        return fillBracketColumn(Form::m_taxStairs, form().atlanticLines().taxableIncome.m_value,
                                 form().bracketColumns());
    }
    // Step 1: lines 2 to 9 and 13.
    int CalculateStep1()
    {
        const AtlanticFormLines lines = form().atlanticLines();
        calculateTaxOnIncome(form().bracketColumns(), [this]() { return _privCalcTaxRaw(); }, lines.taxableIncome,
                             form().fld_line1, form().fld_line9, Form::kFlatRate, lines.line13);
        return 0;
    }
    // Step 1, then lines 10 to 23.
    int CalculateB4FFT()
    {
        CalculateStep1();
        AtlanticTaxForm::calculateToLine23(form().atlanticLines(), Form::kCreditRates);
        return 0;
    }
    // Line 25, from the line 23 the last CalculateB4FFT left and line 24.
    int Calculate()
    {
        AtlanticTaxForm::calculateLine25(form().atlanticLines());
        return 0;
    }

private:
    Form &form() { return static_cast<Form &>(*this); }
};
