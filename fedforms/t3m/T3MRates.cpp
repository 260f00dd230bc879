// The provincial income tax rates of the jurisdictions that tax a qualifying environmental trust,
// 2025: the general corporate rate, which the trust's corporate beneficiaries recover through
// their qualifying environmental trust tax credits.
#include "t3m/TaxData_T3M.h"

namespace {

struct ProvincialRate {
    int jurisdiction;
    double percent;
};

constexpr ProvincialRate kRates[] = {
    {PROV_BC, 12.0},
    {PROV_ON, 11.5},
    {PROV_SK, 12.0},
};

} // namespace

double TaxData_T3M::provincialRate(int jurisdiction)
{
    for (ProvincialRate const &rate : kRates) {
        if (rate.jurisdiction == jurisdiction)
            return rate.percent;
    }
    return -1.0;
}
