#include "slips/received/ReceivedCurrencySlip.h"

#include "FieldRounding.h"

#include <QString>

#include <cmath>

namespace {

struct CurrencyRate {
    char const *code;
    double rate;
};

// The default exchange rates to Canadian dollars of the tax year. "GBP" and "CNY" are the
// usual codes of the pound and the yuan, which the slips also write as "BPD" and "RMB".
constexpr CurrencyRate kDefaultRates[] = {
    {"USD", 1.3978}, {"EUR", 1.5782}, {"RMB", 0.1944}, {"CNY", 0.1944}, {"BPD", 1.842},
    {"GBP", 1.842},  {"AUD", 0.9009}, {"JPY", 0.00935},
};

bool isZero(double amount)
{
    return std::fabs(amount) < kAmountZeroTolerance;
}

// The return file keeps the rate with four decimals.
constexpr int kStoredRateDecimals = 4;

// The rate as the return file keeps it and reads it back.
QString storedRateText(double rate)
{
    return QString::number(rate, 'f', kStoredRateDecimals);
}

bool isCanadian(QString const &code)
{
    return code.isEmpty() || code.compare(QLatin1String("CAD"), Qt::CaseInsensitive) == 0;
}

} // namespace

CReceivedCurrencySlip::CReceivedCurrencySlip(ENUMTYPE_SLIP slipType, ENUMTYPE_FROM from)
    : CSlipTaxDataBase01(slipType, from)
{
    box_curcy_rate.setNDecimalsToSave(kStoredRateDecimals);
}

CReceivedCurrencySlip::~CReceivedCurrencySlip() = default;

void CReceivedCurrencySlip::GetDisplayName(CString &name)
{
    CSlipTaxDataBase01::GetDisplayName(name);
    if (!box_name.IsEmptyIfRemoveBlank())
        name = box_name.m_value;
}

void CReceivedCurrencySlip::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    const double rate = box_curcy_rate.m_value;
    CSlipTaxDataBase01::ChangeToNewYearData(param);
    // A Canadian slip or a currency with a default rate starts the year at 0, which the next
    // calculation settles; no rate of the year is known for any other currency.
    const QString code = box_curcy_name.m_value.m_str.trimmed();
    if (!isCanadian(code) && defaultRate(box_curcy_name.m_value) == 0.0)
        box_curcy_rate.m_value = rate;
}

double CReceivedCurrencySlip::defaultRate(CString const &currency)
{
    const QString code = currency.m_str.trimmed();
    for (CurrencyRate const &entry : kDefaultRates) {
        if (code.compare(QLatin1String(entry.code), Qt::CaseInsensitive) == 0)
            return entry.rate;
    }
    return 0.0;
}

double CReceivedCurrencySlip::settledRate(CString const &currency, double enteredRate)
{
    if (isCanadian(currency.m_str.trimmed()))
        return 1.0;
    const double fallback = defaultRate(currency);
    if (fallback != 0.0) {
        // A default with more decimals than the file keeps (the yen's 0.00935) reads back rounded:
        // that rate is still the default, so that a saved slip converts as before.
        const bool defaultAsStored = storedRateText(enteredRate) == storedRateText(fallback);
        return isZero(enteredRate - 1.0) || isZero(enteredRate) || defaultAsStored ? fallback : enteredRate;
    }
    return isZero(enteredRate) ? 1.0 : enteredRate;
}

void CReceivedCurrencySlip::clampPercentage()
{
    if (box_percent.m_value < 0.0)
        box_percent.m_value = 0.0;
    else if (box_percent.m_value > 100.0)
        box_percent.m_value = 100.0;
}

void CReceivedCurrencySlip::settleRate()
{
    box_curcy_rate.m_value = settledRate(box_curcy_name.m_value, box_curcy_rate.m_value);
}

double CReceivedCurrencySlip::claimOf(CFloatField const &box) const
{
    return box.m_value * box_curcy_rate.m_value * box_percent.m_value / 100.0;
}
