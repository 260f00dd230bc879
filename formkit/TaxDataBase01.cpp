/*
 * Gives the trust forms and slips their shared base, handing construction and copying of field
 * values to CTaxData_Form. A slip's display name joins its code from the slips table with a
 * document name that a concrete slip may supply by overriding GetDocName.
 */
#include "TaxDataBase01.h"

#include "CodeTables.h"

CTaxDataBase01::CTaxDataBase01(ENUMTYPE_FORM formId)
    : CTaxData_Form(formId, FROM_FORM)
{
}

CTaxDataBase01::CTaxDataBase01(ENUMTYPE_SLIP slipId, ENUMTYPE_FROM from)
    : CTaxData_Form(slipId, from)
{
}

CTaxDataBase01::~CTaxDataBase01() = default;

CTaxDataBase01 &CTaxDataBase01::operator=(CTaxDataBase01 const &source)
{
    CTaxData_Form::operator=(source);
    return *this;
}

bool CTaxDataBase01::shouldSkipWriteNetfile()
{
    return false;
}

CSlipTaxDataBase01::CSlipTaxDataBase01(ENUMTYPE_SLIP slipId, ENUMTYPE_FROM from)
    : CTaxDataBase01(slipId, from)
{
}

CSlipTaxDataBase01::~CSlipTaxDataBase01() = default;

void CSlipTaxDataBase01::GetDisplayName(CString &name)
{
    CString docName;
    GetDocName(docName);
    // The base GetDocName leaves docName empty, so the slip's own name steps in unless an override
    // gave one. A name made only of blanks ends as "Untitled".
    if (docName.IsEmpty())
        docName = fld_name.IsEmptyIfRemoveBlank() ? CString("Untitled") : fld_name.m_value;
    const int row = locateSlipTypeIndex(getSlipID());
    // A slip id with no row in the table gives an empty code, so the name then starts with " - ".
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
