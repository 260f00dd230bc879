#include "TaxDataBase01.h"

#include "CodeTables.h"

CTaxDataBase01::CTaxDataBase01(ENUMTYPE_FORM formId)
    : CTaxData_Form(formId, FROM_FORM)
{
    appendTrustFields();
}

CTaxDataBase01::CTaxDataBase01(ENUMTYPE_SLIP slipId, ENUMTYPE_FROM from)
    : CTaxData_Form(slipId, from)
{
    appendTrustFields();
}

CTaxDataBase01::~CTaxDataBase01() = default;

CTaxDataBase01 &CTaxDataBase01::operator=(CTaxDataBase01 const &source)
{
    CTaxData_Form::operator=(source);
    return *this;
}

void CTaxDataBase01::appendTrustFields()
{
    addField(fld_TrustName, "fld_TrustName");
    addField(fld_TrustNumber, "fld_TrustNumber");
    addField(fld_TaxYearStart, "fld_TaxYearStart");
    addField(fld_TaxYearEnd, "fld_TaxYearEnd");
    addField(fld_YearPrint, "fld_YearPrint");
}

bool CTaxDataBase01::shouldSkipWriteNetfile()
{
    return false;
}

CSlipTaxDataBase01::CSlipTaxDataBase01(ENUMTYPE_SLIP slipId, ENUMTYPE_FROM from)
    : CTaxDataBase01(slipId, from)
    , fld_name(0, "", 128, kFieldFirstArchiveVersion)
    , fld_description(0, "", 256, kFieldFirstArchiveVersion)
    , fld_confirmation(0, "", 40, FIELD_ATTR_EMPTY_TEXT, 0, kFieldFirstArchiveVersion)
    , fld_filedate(0, "", 80, FIELD_ATTR_EMPTY_TEXT, 0, kFieldFirstArchiveVersion)
{
    addField(fld_name, "fld_name");
    addField(fld_description, "fld_description");
    addField(fld_confirmation, "fld_confirmation");
    addField(fld_filedate, "fld_filedate");
}

CSlipTaxDataBase01::~CSlipTaxDataBase01() = default;

void CSlipTaxDataBase01::GetDisplayName(CString &name)
{
    CString docName;
    GetDocName(docName);
    if (docName.IsEmpty())
        docName = fld_name.IsEmptyIfRemoveBlank() ? CString("Untitled") : fld_name.m_value;
    const int row = locateSlipTypeIndex(getSlipID());
    const QString code = row >= 0 ? QString::fromLatin1(Global_Slips_Info[row].code) : QString();
    name = code + QStringLiteral(" - ") + docName.m_str;
}

void CSlipTaxDataBase01::GetDocName(CString & /*name*/)
{
}

void CSlipTaxDataBase01::GetDocID(CString &id)
{
    id = Global_DocTypes_Info[0].code;
}

void CSlipTaxDataBase01::GetDocDescription(CString &description)
{
    description = fld_description.IsEmptyIfRemoveBlank() ? CString("no description yet") : fld_description.m_value;
}

int CSlipTaxDataBase01::getSlipContentForAttachDoc(CString & /*content*/, std::map<std::string, CString> & /*values*/)
{
    return -1000;
}

void CSlipTaxDataBase01::updateConfirmationCode(CString const &confirmation, CString const &fileDate)
{
    fld_confirmation.m_value = confirmation;
    fld_filedate.m_value = fileDate;
}
