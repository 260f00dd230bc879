/*
 * Five visitors carry data between a return and its forms or slips while the document walks its
 * lists. One copies the main form's identity into the trust forms, two gather netfile lines in a
 * shared parameter record, and two work on the issued T3 slips. Each visit returns true, even for
 * an item it passes over, so no visitor here ends a walk early. Apart from the copied name, they
 * hold references or pointers to what they use, which must outlive the walk.
 */
#include "core/TaxObjVisitors.h"

#include "core/IndividualTaxData.h"

#include "NetfileLineMap.h"
#include "TaxDataBase01.h"
#include "slips/issued/TaxData_Slip_T3_Issuing.h"
#include "t3ret/TaxData_T3Base.h"
#include "t3ret/TaxData_T3Ret.h"

#include <nlohmann/json.hpp>

CT2FormSetBasicInfoObj::CT2FormSetBasicInfoObj(IndividualTaxData &document)
    : m_main(document.GetMainForm())
    , m_t3(document.GetT3Ret())
{
    // A trust return names the trust as its line does, empty or not; the other kinds as getName.
    if (m_t3)
        m_name = m_t3->fld_trust_name.m_value;
    else if (m_main)
        m_main->getName(m_name);
}

bool CT2FormSetBasicInfoObj::VisitForm(CTaxData_Form &form)
{
    auto *trustForm = dynamic_cast<CTaxDataBase01 *>(&form);
    // Both cases leave the form untouched: a form not built on the trust base class, and a
    // document without a main form.
    if (!trustForm || !m_main)
        return true;

    // The lines keep their texts when they hold them already, so that the correction of the
    // next recalculation finds them as it left them.
    setByRecalc(trustForm->fld_TrustName).setText(m_name.m_str);
    // For the other return kinds only the name and the flag below are set; province, year, number
    // and period keep what the form holds.
    if (m_t3) {
        trustForm->m_province = m_t3->fld_trust_iprov.m_value;
        setByRecalc(trustForm->fld_YearPrint).setText(QStringLiteral("2025"));
        setByRecalc(trustForm->fld_TrustNumber).setText(m_t3->fld_trust_num.m_value.m_str);
        setByRecalc(trustForm->fld_TaxYearStart).m_value = m_t3->fld_start_date.m_value;
        setByRecalc(trustForm->fld_TaxYearEnd).m_value = m_t3->fld_end_date.m_value;
    }
    trustForm->m_isGREorQDT = m_main->getTrustTypeLineCode() != 0;
    return true;
}

CNetfileGenForFormObj::CNetfileGenForFormObj(NetfileGenObjParamStruct &param)
    : m_param(param)
{
}

bool CNetfileGenForFormObj::VisitForm(CTaxData_Form &form)
{
    if (!form.shouldSkipWriteNetfile() && !IsMultiForm(form.getFormID()))
        form.WriteNetfile(0, &m_param);
    return true;
}

CNetfileForFormTypeObj::CNetfileForFormTypeObj(ENUMTYPE_FORM formId, NetfileGenObjParamStruct &param)
    : m_formId(formId)
    , m_param(param)
{
}

bool CNetfileForFormTypeObj::VisitForm(CTaxData_Form &form)
{
    if (form.getFormID() == m_formId && !form.shouldSkipWriteNetfile())
        form.WriteNetfile(0, &m_param);
    return true;
}

CAutoFillIssuingT3SlipObj::CAutoFillIssuingT3SlipObj(TaxData_Sch9 const &sch9)
    : m_sch9(sch9)
{
}

bool CAutoFillIssuingT3SlipObj::VisitSlip(CTaxData_Form &slip)
{
    if (auto *t3 = dynamic_cast<TaxData_Slip_T3_Issuing *>(&slip))
        t3->autoFillByPcntFromSch9(&m_sch9);
    return true;
}

CEnumIssuingT3SlipObj::CEnumIssuingT3SlipObj(nlohmann::ordered_json &records)
    : m_records(records)
{
}

bool CEnumIssuingT3SlipObj::VisitSlip(CTaxData_Form &slip)
{
    if (auto *t3 = dynamic_cast<TaxData_Slip_T3_Issuing *>(&slip)) {
        nlohmann::ordered_json record;
        // The count rises before the call, so a list of T3, other, T3 gives the records 1 and 2,
        // and count() then equals the records appended.
        t3->fillSlipData(++m_count, record);
        m_records.push_back(std::move(record));
    }
    return true;
}
