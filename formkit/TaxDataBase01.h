#pragma once

#include "Fields.h"
#include "TaxDataForm.h"

#include <map>
#include <string>

// The base of the forms that carry the trust's identification and tax year at their head. Its
// five fields come first in the field list (base-class fields enrol before the form's own); the return's basic-information step fills them and
// the forms only read them.
class FORMKIT_EXPORT CTaxDataBase01 : public CTaxData_Form
{
    Q_OBJECT

public:
    explicit CTaxDataBase01(ENUMTYPE_FORM formId);
    CTaxDataBase01(ENUMTYPE_SLIP slipId, ENUMTYPE_FROM from);
    ~CTaxDataBase01() override;

    // Copies what the form base copies (marker, id, field values); the flags are the
    // recalculation's and stay as they are.
    CTaxDataBase01 &operator=(CTaxDataBase01 const &source);

    bool shouldSkipWriteNetfile() override;

    CStringField fld_TrustName{{this, "fld_TrustName"}, 0, "", 250, 65863};
    CStringField fld_TrustNumber{{this, "fld_TrustNumber"}, 0, "", 20, 65841};
    CDateField fld_TaxYearStart{{this, "fld_TaxYearStart"}, QDate(), true, FIELD_ATTR_DATE_NEXT_YEAR, 0, 65924};
    CDateField fld_TaxYearEnd{{this, "fld_TaxYearEnd"}, QDate(), true, FIELD_ATTR_DATE_NEXT_YEAR, 0, 65841};
    CStringField fld_YearPrint{{this, "fld_YearPrint"}, 0, "2025", 4, kFieldFirstArchiveVersion};

    // Set by the recalculation when the trust is a graduated rate estate or a qualified
    // disability trust; the provincial and credit calculations read it.
    bool m_isGREorQDT = false;
    // The same flag under the name the older calculations use.
    bool &m_bGraduatedRate = m_isGREorQDT;
};

// The base of every slip the trust received or issues: the trust-form fields, then the slip's
// name, description, and once filed, its confirmation code and filing date.
class FORMKIT_EXPORT CSlipTaxDataBase01 : public CTaxDataBase01
{
    Q_OBJECT

public:
    CSlipTaxDataBase01(ENUMTYPE_SLIP slipId, ENUMTYPE_FROM from);
    ~CSlipTaxDataBase01() override;

    // The slip code, " - ", then the document name, the slip's name or "Untitled".
    void GetDisplayName(CString &name) override;

    // Document operations used when slips are listed, printed or attached.
    virtual void GetDocName(CString &name);
    virtual void GetDocID(CString &id);
    virtual void GetDocDescription(CString &description);
    // -1000: the base slip has no content to attach.
    virtual int getSlipContentForAttachDoc(CString &content, std::map<std::string, CString> &values);
    // Stores both texts unchanged.
    virtual void updateConfirmationCode(CString const &confirmation, CString const &fileDate);

    CStringField fld_name{{this, "fld_name"}, 0, "", 128, kFieldFirstArchiveVersion};
    CStringField fld_description{{this, "fld_description"}, 0, "", 256, kFieldFirstArchiveVersion};
    CStringField fld_confirmation{{this, "fld_confirmation"}, 0, "", 40, FIELD_ATTR_EMPTY_TEXT, 0, kFieldFirstArchiveVersion};
    CStringField fld_filedate{{this, "fld_filedate"}, 0, "", 80, FIELD_ATTR_EMPTY_TEXT, 0, kFieldFirstArchiveVersion};
};
