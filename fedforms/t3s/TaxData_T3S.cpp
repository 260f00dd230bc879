// The T3S return's identity, arithmetic, result line, copy into form T183 and year rules.
#include "t3s/TaxData_T3S.h"

#include "t183/TaxData_T183Trust.h"
#include "t2000/TaxData_T2000.h"
#include "t3ret/T3JsonText.h"

#include <QString>

namespace {

// Form T183's code of a T3S return.
constexpr int kT183TypeT3S = 9;

} // namespace

TaxData_T3S::TaxData_T3S()
    : TaxData_T3Base(FORM_T3S)
{
}

TaxData_T3S::~TaxData_T3S() = default;

void TaxData_T3S::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    TaxData_T3Base::ChangeToNewYearData(param);
    // After a full copy both answers stay as the base call left them.
    if (param.bCopyAllOldData != 0)
        return;
    // 1 is the "No" answer and -1 means unanswered.
    fld_is_first_year.m_value = 1;
    fld_is_amended.m_value = -1;
}

int TaxData_T3S::Calculate(TaxData_T2000 *t2000)
{
    // Form T2000 is filed for the plan under its name and account number.
    if (t2000) {
        setByRecalc(t2000->fld_trust_name).m_value = fld_plan_name.m_value;
        setByRecalc(t2000->fld_trust_num).m_value = fld_trust_num.m_value;
    }
    setByRecalc(fld_190) = fld_241.m_value;
    setByRecalc(fld_090) = fld_241.m_value - fld_010.m_value;
    return 0;
}

int TaxData_T3S::getTaxReturnResult(CString &result)
{
    result = QStringLiteral("F241=%1, F190=%2, due/refund=%3")
                 .arg(fld_241.m_value, 0, 'f', 2)
                 .arg(fld_190.m_value, 0, 'f', 2)
                 .arg(fld_090.m_value, 0, 'f', 2);
    return 1;
}

int TaxData_T3S::updateT183Trust(TaxData_T183Trust *t183)
{
    if (!t183)
        return 0;
    // The base copy runs first, so the plan's values below win wherever both write the same line.
    TaxData_T3Base::updateT183Trust(t183);
    copyNameAndNumberToT183(*t183, fld_plan_name, fld_trust_num);
    // Form T183 gets 0 here even when fld_trust_iprov holds a province.
    t183->lineFromReturn(t183->fld_trust_prov).m_value = 0;
    copyPrimaryTrusteeToT183(*t183, *this);
    t183->lineFromReturn(t183->fld_t3_type).m_value = kT183TypeT3S;
    return 0;
}

int TaxData_T3S::setBasicInfo(CString const &name, int province)
{
    fld_plan_name.m_value = name;
    fld_trust_iprov.m_value = provinceOrTerritoryOrNone(province);
    return 1;
}

int TaxData_T3S::getName(CString &name)
{
    if (fld_plan_name.m_value.IsEmpty())
        return TaxData_T3Base::getName(name);
    name = fld_plan_name.m_value;
    return 1;
}

int TaxData_T3S::setTrustNumber(CString const &number)
{
    fld_trust_num.m_value = number;
    return 1;
}

int TaxData_T3S::getTrustNumber(CString &number)
{
    number = fld_trust_num.m_value;
    return 1;
}

int TaxData_T3S::setTaxYearStartEnd(QDate const & /*start*/, QDate const & /*end*/)
{
    // Both dates are dropped: the call reports 1, yet getTaxYearStartEnd goes on giving the
    // calendar year.
    return 1;
}

int TaxData_T3S::getTaxYearStartEnd(QDate &start, QDate &end)
{
    getCalendarTaxYear(start, end);
    return 0;
}

double TaxData_T3S::getBalOrDue()
{
    return fld_090.m_value;
}
