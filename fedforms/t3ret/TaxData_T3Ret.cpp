/*
 * Gives the rest of the program kind-independent access to the T3 return's name, trust number, tax
 * year and balance by reading and writing the form's fields directly. The setters store what they
 * are given without correcting it, and the result getters report whatever the calculation steps
 * last left in the fields.
 */
#include "t3ret/TaxData_T3Ret.h"

#include "t183/TaxData_T183Trust.h"

#include <QString>

TaxData_T3Ret::TaxData_T3Ret()
    : TaxData_T3Base(FORM_T3RET)
{
    // Lets an answer stored under the second name load into the first, since form bodies are
    // stored by name.
    addFieldOldName("fld_q_RqrdHoldFund", "fld_q_NotOver250K");
}

TaxData_T3Ret::~TaxData_T3Ret() = default;

int TaxData_T3Ret::Calculate(TaxData_T2000 * /*t2000*/)
{
    return 0;
}

int TaxData_T3Ret::setBasicInfo(CString const &name, int province)
{
    // The unsigned cast turns -1 into a huge value, so one comparison rejects negative and
    // too-large ids; province and country then keep their values.
    if (static_cast<unsigned int>(province) <= static_cast<unsigned int>(LAST_PROVINCE)) {
        fld_trust_iprov.m_value = province;
        fld_trust_icountry.m_value = 1;
    }
    fld_trust_name.m_value = name;
    return 1;
}

int TaxData_T3Ret::getName(CString &name)
{
    if (fld_trust_name.m_value.IsEmpty())
        return TaxData_T3Base::getName(name);
    name = fld_trust_name.m_value;
    return 1;
}

int TaxData_T3Ret::setTrustNumber(CString const &number)
{
    fld_trust_num.m_value = number;
    return 1;
}

int TaxData_T3Ret::getTrustNumber(CString &number)
{
    number = fld_trust_num.m_value;
    return 1;
}

int TaxData_T3Ret::setTaxYearStartEnd(QDate const &start, QDate const &end)
{
    fld_start_date.m_value = start;
    fld_end_date.m_value = end;
    return 1;
}

int TaxData_T3Ret::getTaxYearStartEnd(QDate &start, QDate &end)
{
    start = fld_start_date.m_value;
    end = fld_end_date.m_value;
    return 0;
}

double TaxData_T3Ret::getBalOrDue()
{
    return fld_RefDue.m_value;
}

int TaxData_T3Ret::getTaxReturnResult(CString &result)
{
    result = QStringLiteral("total income (%1), net income (%2), total payable (%3), due/refund=(%4)")
                 .arg(fld_total_inc.m_value, 0, 'f', 2)
                 .arg(fld_net_inc.m_value, 0, 'f', 2)
                 .arg(fld_tax_pay.m_value, 0, 'f', 2)
                 .arg(fld_RefDue.m_value, 0, 'f', 2);
    return 1;
}

bool TaxData_T3Ret::isGRE()
{
    return fld_i903_904.m_value == 0;
}

bool TaxData_T3Ret::isQDT()
{
    return fld_i903_904.m_value == 1;
}

bool TaxData_T3Ret::isGREorQDT()
{
    // Reads a different field from the two tests above: with fld_i903_904 at -1 and
    // fld_ws_othertype at 0, this is true while both are false.
    return fld_ws_othertype.m_value == 0;
}

bool TaxData_T3Ret::isIndvTrustee()
{
    // An unanswered -1 counts as non-individual.
    return fld_bTrusteeIsPerson.m_value == 0;
}

bool TaxData_T3Ret::isMailAddrSame()
{
    return fld_bSameMailAddr.m_value != 0;
}

bool TaxData_T3Ret::isSIFTFlagNeeded()
{
    return fld_trust_code.m_value.CompareNoCase("324") == 0 || fld_trust_code.m_value.CompareNoCase("338") == 0;
}
