#pragma once

#include "CString.h"
#include "CodeTables.h"

#include <nlohmann/json_fwd.hpp>

class CTaxData_Form;
class IndividualTaxData;
class TaxData_Sch9;
class TaxData_T3Base;
class TaxData_T3Ret;
class TaxData_TaxNote;
struct NetfileGenObjParamStruct;

// Visitors over a return's lists: the document calls the visitor once per item, in list order,
// and stops as soon as a call returns false.

class CEnumTaxFormObj
{
public:
    virtual ~CEnumTaxFormObj() = default;
    virtual bool VisitForm(CTaxData_Form &form) = 0;
};

class CEnumTaxSlipObj
{
public:
    virtual ~CEnumTaxSlipObj() = default;
    virtual bool VisitSlip(CTaxData_Form &slip) = 0;
};

class CEnumTaxNoteObj
{
public:
    virtual ~CEnumTaxNoteObj() = default;
    virtual bool VisitNote(int noteId, TaxData_TaxNote &note) = 0;
};

// Copies the basic information of the main form into every trust form (every form built on
// CTaxDataBase01): the trust's name, and for a trust return also the province kept by the
// document, the tax year "2025", the account number and the tax year's period; and the flag that
// tells a graduated rate estate or a qualified disability trust.
// The main form, the trust return and the name are found once, when the visitor is made: no
// visit changes them.
class CT2FormSetBasicInfoObj : public CEnumTaxFormObj
{
public:
    explicit CT2FormSetBasicInfoObj(IndividualTaxData &document);
    bool VisitForm(CTaxData_Form &form) override;

private:
    TaxData_T3Base *m_main;
    TaxData_T3Ret *m_t3;
    CString m_name;
};

// Lets every form add its netfile lines to the shared record, except the forms that skip the
// netfile and the forms a return may hold several of (their lines are written by their own
// walk, CNetfileForFormTypeObj).
class CNetfileGenForFormObj : public CEnumTaxFormObj
{
public:
    explicit CNetfileGenForFormObj(NetfileGenObjParamStruct &param);
    bool VisitForm(CTaxData_Form &form) override;

private:
    NetfileGenObjParamStruct &m_param;
};

// Lets every form of one id add its netfile lines, unless it skips the netfile.
class CNetfileForFormTypeObj : public CEnumTaxFormObj
{
public:
    CNetfileForFormTypeObj(ENUMTYPE_FORM formId, NetfileGenObjParamStruct &param);
    bool VisitForm(CTaxData_Form &form) override;

private:
    ENUMTYPE_FORM m_formId;
    NetfileGenObjParamStruct &m_param;
};

// Fills every issued T3 slip from Schedule 9 by its percentage (autoFillByPcntFromSch9).
class CAutoFillIssuingT3SlipObj : public CEnumTaxSlipObj
{
public:
    explicit CAutoFillIssuingT3SlipObj(TaxData_Sch9 const &sch9);
    bool VisitSlip(CTaxData_Form &slip) override;

private:
    TaxData_Sch9 const &m_sch9;
};

// Appends the batch record of every issued T3 slip to an array, numbering the slips from 1; the
// filing information and other issued slips are skipped and not counted.
class CEnumIssuingT3SlipObj : public CEnumTaxSlipObj
{
public:
    explicit CEnumIssuingT3SlipObj(nlohmann::ordered_json &records);
    bool VisitSlip(CTaxData_Form &slip) override;
    int count() const { return m_count; }

private:
    nlohmann::ordered_json &m_records;
    int m_count = 0;
};
