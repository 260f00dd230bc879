// The T3M return's identity, arithmetic, result line, copy into form T183 and year rules.
#include "t3m/TaxData_T3M.h"

#include "t183/TaxData_T183Trust.h"
#include "t3ret/T3JsonText.h"

#include "FieldRounding.h"

#include <QObject>
#include <QString>

#include <cmath>

namespace {

// Form T183's code of a T3M return.
constexpr int kT183TypeT3M = 5;
// The federal tax on the income of a qualifying environmental trust.
constexpr double kFederalRate = 0.15;
// The country row of Canada.
constexpr int kCanada = 1;

} // namespace

TaxData_T3M::TaxData_T3M()
    : TaxData_T3Base(FORM_T3M)
{
}

TaxData_T3M::~TaxData_T3M() = default;

void TaxData_T3M::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    TaxData_T3Base::ChangeToNewYearData(param);
    if (param.bCopyAllOldData != 0)
        return;
    fld_isFirstYear.m_value = 1;
}

int TaxData_T3M::Calculate(TaxData_T2000 * /*t2000*/)
{
    setByRecalc(fld_295_1) = fld_295.m_value;
    setByRecalc(fld_295_2) = fld_295.m_value;
    setByRecalc(fld_175) = fld_295.m_value * kFederalRate;
    // The rate of a jurisdiction the table holds is the recalculation's line; elsewhere the rate
    // is the preparer's to type and stands, except the table rate of the province the trust has
    // just left, which is no rate of this one.
    double const rate = provincialRate(fld_trust_iprov.m_value);
    if (rate >= 0) {
        setByRecalc(fld_provRate) = rate;
        m_tableRateOf = fld_trust_iprov.m_value;
    } else if (m_tableRateOf != PROV_NONE) {
        fld_provRate.m_value = 0.0;
        m_tableRateOf = PROV_NONE;
    }
    setByRecalc(fld_176) = fld_295.m_value * fld_provRate.m_value / 100.0;
    setByRecalc(fld_190) = fld_175.m_value + fld_176.m_value;
    setByRecalc(fld_090) = fld_190.m_value - fld_010.m_value;
    return 0;
}

int TaxData_T3M::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    int const province = provinceOrTerritoryOrNone(fld_trust_iprov.m_value);
    if (province == PROV_NONE || province == PROV_QC || provincialRate(province) >= 0
        || std::fabs(fld_provRate.m_value) >= kAmountZeroTolerance)
        return 0;
    messages.push_back(CString(QObject::tr("Enter the provincial tax rate of %1 on page 2 of the T3M return: its "
                                           "provincial tax on the income subject to tax is worked out at that rate.")
                                   .arg(QString::fromLatin1(Global_Provs_Info[province].name))));
    return 1;
}

CTaxData_Form &TaxData_T3M::operator=(CTaxData_Form const &source)
{
    CTaxData_Form::operator=(source);
    if (auto const *t3m = dynamic_cast<TaxData_T3M const *>(&source))
        m_tableRateOf = t3m->m_tableRateOf;
    return *this;
}

int TaxData_T3M::getTaxReturnResult(CString &result)
{
    result = QStringLiteral("F295=%1, F190=%2, due/refund=%3")
                 .arg(fld_295.m_value, 0, 'f', 2)
                 .arg(fld_190.m_value, 0, 'f', 2)
                 .arg(fld_090.m_value, 0, 'f', 2);
    return 1;
}

int TaxData_T3M::updateT183Trust(TaxData_T183Trust *t183)
{
    if (!t183)
        return 0;
    TaxData_T3Base::updateT183Trust(t183);
    copyNameAndNumberToT183(*t183, fld_trust_name, fld_trust_num);
    t183->lineFromReturn(t183->fld_trust_prov).m_value = fld_trust_iprov.m_value;
    if (provinceOrTerritoryOrNone(fld_trust_iprov.m_value) != PROV_NONE)
        t183->lineFromReturn(t183->fld_trust_country).m_value = kCanada;
    copyPrimaryTrusteeToT183(*t183, *this);
    t183->lineFromReturn(t183->fld_t3_type).m_value = kT183TypeT3M;
    t183->lineFromReturn(t183->fld_t3_other_payable) = fld_190.m_value;
    t183->lineFromReturn(t183->fld_t3_other_bal) = fld_090.m_value;
    return 0;
}

int TaxData_T3M::setBasicInfo(CString const &name, int province)
{
    fld_trust_name.m_value = name;
    fld_trust_iprov.m_value = provinceOrTerritoryOrNone(province);
    return 1;
}

int TaxData_T3M::getName(CString &name)
{
    if (fld_trust_name.m_value.IsEmpty())
        return TaxData_T3Base::getName(name);
    name = fld_trust_name.m_value;
    return 1;
}

int TaxData_T3M::setTrustNumber(CString const &number)
{
    fld_trust_num.m_value = number;
    return 1;
}

int TaxData_T3M::getTrustNumber(CString &number)
{
    number = fld_trust_num.m_value;
    return 1;
}

int TaxData_T3M::setTaxYearStartEnd(QDate const & /*start*/, QDate const & /*end*/)
{
    return 1;
}

int TaxData_T3M::getTaxYearStartEnd(QDate &start, QDate &end)
{
    getCalendarTaxYear(start, end);
    return 0;
}

double TaxData_T3M::getBalOrDue()
{
    return fld_090.m_value;
}
