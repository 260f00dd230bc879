#pragma once

#include "provincial/AtlanticTaxForm.h"
#include "provincial/ProvincialFormManager.h"

// The manager of a form of the Atlantic design (AtlanticTaxForm.h). The form gives its lines
// (`atlanticLines()`) and its two steps, `CalculateB4FFT` (Step 1 to line 23) and `Calculate`
// (line 25, or the lines after line 24 of a form that has more). A plug-in's manager is a name for it with the entry point:
//
//     class NLTaxManager : public CAtlanticFormManager<TaxData_NL_Tax> {};
//     TAVREL_PROVINCE_ENTRY_POINT(NLTaxManager)
//
// Pass 3 copies the taxable income and the donations; pass 4 the dividend gross-ups, Schedule 11's
// carryover and Schedule 12's additional minimum tax of the province, computes line 23 and leaves
// the tax before the foreign tax credit in the cluster (line 23 with lines 17 and 18 added back);
// pass 5 takes the provincial foreign tax credit of every foreign tax credit form, computes line
// 25 and adds it, unrounded, to the return's provincial tax.
template <class Form>
class CAtlanticFormManager : public CProvincialFormManager<Form>
{
protected:
    void fedTaxPass(Form &form, StruT3FedDataCluster &fed) override
    {
        AtlanticTaxForm::takeFedTaxAmounts(form.atlanticLines(), fed);
    }

    void provB4FFTPass(Form &form, StruT3FedDataCluster &fed) override
    {
        const AtlanticFormLines lines = form.atlanticLines();
        this->takeDividendsAndCarryover(form, fed);
        AtlanticTaxForm::takeAdditionalMinimumTax(lines, fed, Form::kProvince);
        form.CalculateB4FFT();
        fed.dProvTaxB4FFT = AtlanticTaxForm::taxBeforeForeignCredit(lines);
    }

    void provTaxPass(Form &form, StruT3FedDataCluster &fed) override
    {
        const AtlanticFormLines lines = form.atlanticLines();
        AtlanticTaxForm::takeForeignTaxCredit(lines, fed);
        form.Calculate();
        ClusterAmounts::addProvincialTax(fed, lines.line25.m_value);
    }
};
