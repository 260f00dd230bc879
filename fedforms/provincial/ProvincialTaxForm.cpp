#include "provincial/ProvincialTaxForm.h"

CProvincialTaxForm::CProvincialTaxForm(ENUMTYPE_FORM formId)
    : CTaxDataBase01(formId)
{
}

CProvincialTaxForm::~CProvincialTaxForm() = default;

bool CProvincialTaxForm::shouldSkipWriteNetfile()
{
    return !m_usedForTrustProvince || CTaxDataBase01::shouldSkipWriteNetfile();
}

void CProvincialTaxForm::clearBracketColumns(BracketColumn const *columns, int count)
{
    for (int k = 0; k < count; ++k) {
        for (CFloatField *line : {columns[k].income, columns[k].excess, columns[k].tax, columns[k].total})
            setByRecalc(*line) = 0.0;
    }
}

int CProvincialTaxForm::bracketOf(STRUCT_TAX_STAIRS_JURISDICTION const &stairs, double income)
{
    int bracket = 0;
    for (int k = 1; k < stairs.m_levelCount; ++k) {
        if (stairs.m_levels[k].threshold < income)
            bracket = k;
    }
    return bracket;
}

double CProvincialTaxForm::fillBracketColumn(STRUCT_TAX_STAIRS_JURISDICTION const &stairs, double income,
                                             BracketColumn const *columns, int count)
{
    double threshold = 0.0;
    double rate = 0.0;
    double baseTax = 0.0;
    stairs.CalcAlgoForSetFieldsToCalcTax(income, threshold, rate, baseTax);
    const double excess = income - threshold;
    const double tax = excess * rate;
    const double total = tax + baseTax;

    const int column = bracketOf(stairs, income);
    if (column < count) {
        BracketColumn const &lines = columns[column];
        setByRecalc(*lines.income) = income;
        setByRecalc(*lines.excess) = excess;
        setByRecalc(*lines.tax) = tax;
        setByRecalc(*lines.total) = total;
    }
    return total;
}

void CProvincialTaxForm::floorAtZero(CFloatField &line)
{
    if (line.m_value < 0.0)
        line.m_value = 0.0;
}
