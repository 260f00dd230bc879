// The T3ATH-IND return's identity, arithmetic, result line, copy into form T183 and year rules.
#include "t3ath/TaxData_T3ATH_Ind.h"

#include "t183/TaxData_T183Trust.h"
#include "t2000/TaxData_T2000.h"
#include "t3ret/T3JsonText.h"

#include <QString>
#include <nlohmann/json.hpp>

namespace {

// Form T183's code of a T3ATH-IND return.
constexpr int kT183TypeT3ATH = 2;
// The country row of Canada.
constexpr int kCanada = 1;

// Part XII.2 tax is 40 % of the amount before the tax; the trust pays it out of what it
// distributes, so the tax is 40/60 = 2/3 of the amount taxable.
constexpr double kPartXII2TaxOfTaxable = 2.0 / 3.0;

} // namespace

TaxData_T3ATH_Ind::TaxData_T3ATH_Ind()
    : TaxData_T3Base(FORM_T3ATH)
{
}

TaxData_T3ATH_Ind::~TaxData_T3ATH_Ind() = default;

void TaxData_T3ATH_Ind::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    TaxData_T3Base::ChangeToNewYearData(param);
    if (param.bCopyAllOldData != 0)
        return;
    fld_first_year.m_value = 1;
    fld_amended.m_value = -1;
}

int TaxData_T3ATH_Ind::Calculate(TaxData_T2000 *t2000)
{
    setByRecalc(fld_270) = fld_line1.m_value + fld_line2.m_value;
    setByRecalc(fld_line4) = fld_270.m_value * kPartXII2TaxOfTaxable;
    // Form T2000 works out the tax on agreements to acquire shares; its balance is carried as it
    // stands, cents and all.
    if (t2000) {
        setByRecalc(fld_241).m_value = t2000->fld_BalOrRef.m_value;
        setByRecalc(fld_140).m_value = t2000->fld_BalOrRef.m_value;
    } else {
        setByRecalc(fld_140).m_value = fld_241.m_value;
    }
    setByRecalc(fld_170) = fld_line4.m_value;
    setByRecalc(fld_190) = fld_140.m_value + fld_170.m_value;
    setByRecalc(fld_090) = fld_190.m_value - fld_010.m_value;
    return 0;
}

int TaxData_T3ATH_Ind::getTaxReturnResult(CString &result)
{
    result = QStringLiteral("F270=%1, F190=%2, due/refund=%3")
                 .arg(fld_270.m_value, 0, 'f', 2)
                 .arg(fld_190.m_value, 0, 'f', 2)
                 .arg(fld_090.m_value, 0, 'f', 2);
    return 1;
}

int TaxData_T3ATH_Ind::updateT183Trust(TaxData_T183Trust *t183)
{
    if (!t183)
        return 0;
    TaxData_T3Base::updateT183Trust(t183);
    CString athlete;
    getName(athlete);
    copyNameAndNumberToT183(*t183, athlete, fld_trust_num);
    int const province = provinceOrTerritoryOrNone(fld_trust_iprov.m_value);
    t183->lineFromReturn(t183->fld_trust_prov).m_value = province;
    t183->lineFromReturn(t183->fld_trust_country).m_value = province != PROV_NONE ? kCanada : 0;
    t183->lineFromReturn(t183->fld_athlete_name).m_value = athlete;
    // Either trustee is named by a first and a last name.
    if (fld_iNonIndividual.m_value == 0)
        copyTrusteeToT183(*t183, individualTrustee(), nullptr);
    else
        copyTrusteeToT183(*t183, t3json::nonIndividualTrusteeLines(*this), nullptr);
    t183->lineFromReturn(t183->fld_t3_type).m_value = kT183TypeT3ATH;
    t183->lineFromReturn(t183->fld_t3_other_payable) = fld_190.m_value;
    t183->lineFromReturn(t183->fld_t3_other_bal) = fld_090.m_value;
    return 0;
}

t3json::TrusteeLines TaxData_T3ATH_Ind::individualTrustee() const
{
    return {fld_Indvfname, fld_IndvLastname,  fld_indv_addr,    fld_indv_city,
            fld_indv_prov, fld_indv_postcode, fld_indv_country, fld_indv_phone};
}

int TaxData_T3ATH_Ind::setBasicInfo(CString const &name, int province)
{
    fld_lname.m_value = name;
    fld_trust_iprov.m_value = provinceOrTerritoryOrNone(province);
    return 1;
}

int TaxData_T3ATH_Ind::getName(CString &name)
{
    QString const athlete =
        (fld_fname.m_value.m_str + QLatin1Char(' ') + fld_lname.m_value.m_str).trimmed();
    if (athlete.isEmpty())
        return TaxData_T3Base::getName(name);
    name = athlete;
    return 1;
}

int TaxData_T3ATH_Ind::setTrustNumber(CString const &number)
{
    fld_trust_num.m_value = number;
    return 1;
}

int TaxData_T3ATH_Ind::getTrustNumber(CString &number)
{
    number = fld_trust_num.m_value;
    return 1;
}

int TaxData_T3ATH_Ind::setTaxYearStartEnd(QDate const & /*start*/, QDate const & /*end*/)
{
    return 1;
}

int TaxData_T3ATH_Ind::getTaxYearStartEnd(QDate &start, QDate &end)
{
    getCalendarTaxYear(start, end);
    return 0;
}

double TaxData_T3ATH_Ind::getBalOrDue()
{
    return fld_090.m_value;
}
