#pragma once

#include "fedforms_global.h"

#include "Fields.h"
#include "TaxDataBase01.h"

#include <cstdio>

// A document kept with the return as plain text (slip type 1): a document type, a row of
// Global_DocTypes_Info whose description names the slip, and a text of at most 1000 characters.
// It has no page and no amounts. The text, a large text field, is stored behind the form body
// rather than in it.
class FEDFORMS_EXPORT TaxData_Slip_TextPlain : public CSlipTaxDataBase01
{
    Q_OBJECT

public:
    explicit TaxData_Slip_TextPlain(ENUMTYPE_FROM from = FROM_RECEIVED_SLIP);
    ~TaxData_Slip_TextPlain() override;

    // The form body, then the text in its own record; loading reads them in the same order.
    void Serialize(unsigned int version, CString const &key, MyDataStream &ar) override;
    // fld_name becomes the description of the document type; a type outside the table is
    // corrected to 0 ("Information Slips") first. Returns 0.
    int Calculate02() override;
    // The print class reads the text behind the form body.
    void WriteJavaFileImplementation(FILE *file) override;
    // The description of the document type (after Calculate02).
    void GetDocName(CString &name) override;

    // The document type: a row of Global_DocTypes_Info.
    CIntField fld_iDocType{{this, "fld_iDocType"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_content{{this, "fld_content"}, 0, "", 1000, kFieldFirstArchiveVersion};
};
