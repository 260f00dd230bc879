// The T3-RCA return's identity, its copy into form T183, its check and its year rules.
#include "t3rca/TaxData_T3RCA.h"

#include "t183/TaxData_T183Trust.h"
#include "t3ret/T3JsonText.h"

#include <QObject>
#include <nlohmann/json.hpp>

namespace {

// Form T183's code of a T3-RCA return.
constexpr int kT183TypeRCA = 1;

} // namespace

TaxData_T3RCA::TaxData_T3RCA()
    : TaxData_T3Base(FORM_T3RCA)
{
    // A new return starts with option A, the election.
    fld_OptionABC.m_value = 0;
}

TaxData_T3RCA::~TaxData_T3RCA() = default;

void TaxData_T3RCA::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    TaxData_T3Base::ChangeToNewYearData(param);
    if (param.bCopyAllOldData == 0)
        fld_first_year.m_value = 1;
}

int TaxData_T3RCA::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    if (fld_RefCode.m_value >= 0)
        return 0;
    messages.push_back(CString(QObject::tr("Please answer %1").arg(QObject::tr("refund option."))));
    return 1;
}

int TaxData_T3RCA::updateT183Trust(TaxData_T183Trust *t183)
{
    if (!t183)
        return 0;
    TaxData_T3Base::updateT183Trust(t183);
    copyNameAndNumberToT183(*t183, fld_trust_name, fld_trust_num);
    t183->lineFromReturn(t183->fld_trust_prov).m_value = 0;

    // The custodian: option 1's lines for an individual, option 2's otherwise (unanswered too).
    // The name is the person's or the contact's first and last name; the organisation's name is
    // not part of it.
    copyTrusteeToT183(*t183,
                      fld_bTrusteeIsPerson.m_value == 0 ? t3json::individualTrusteeLines(*this)
                                                        : t3json::nonIndividualTrusteeLines(*this),
                      nullptr);
    t183->lineFromReturn(t183->fld_t3_type).m_value = kT183TypeRCA;

    // Part B of form T183: the Part XI.3 tax, the tax on advantages and prohibited investments and
    // the balance.
    t183->lineFromReturn(t183->fld_t3_XI3_payable) = fld_646.m_value;
    t183->lineFromReturn(t183->fld_t3_taxOnInv) = fld_653.m_value;
    t183->lineFromReturn(t183->fld_t3_rca_bal) = fld_663.m_value;
    return 0;
}

int TaxData_T3RCA::setBasicInfo(CString const &name, int /*province*/)
{
    fld_trust_name.m_value = name;
    return 1;
}

int TaxData_T3RCA::getName(CString &name)
{
    if (fld_trust_name.m_value.IsEmpty())
        return TaxData_T3Base::getName(name);
    name = fld_trust_name.m_value;
    return 1;
}

int TaxData_T3RCA::setTrustNumber(CString const &number)
{
    fld_trust_num.m_value = number;
    return 1;
}

int TaxData_T3RCA::getTrustNumber(CString &number)
{
    number = fld_trust_num.m_value;
    return 1;
}

int TaxData_T3RCA::setTaxYearStartEnd(QDate const & /*start*/, QDate const & /*end*/)
{
    return 1;
}

int TaxData_T3RCA::getTaxYearStartEnd(QDate &start, QDate &end)
{
    getCalendarTaxYear(start, end);
    return 0;
}

double TaxData_T3RCA::getBalOrDue()
{
    return fld_663.m_value;
}
