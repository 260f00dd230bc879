/*
 * Stores a typed text document, with its text in a record behind the form body. Serialize and the
 * Java reader that WriteJavaFileImplementation emits must agree on that order. The name is derived
 * from the document type by Calculate02.
 */
#include "slips/received/TaxData_Slip_TextPlain.h"

#include "CodeTables.h"
#include "MyDataStream.h"

TaxData_Slip_TextPlain::TaxData_Slip_TextPlain(ENUMTYPE_FROM from)
    : CSlipTaxDataBase01(SLIP_PLAINTEXT, from)
{
}

TaxData_Slip_TextPlain::~TaxData_Slip_TextPlain() = default;

void TaxData_Slip_TextPlain::Serialize(unsigned int version, CString const &key, MyDataStream &ar)
{
    // The body goes first, since the text record starts where it ends.
    CSlipTaxDataBase01::Serialize(version, key, ar);
    // A body that could not be read leaves the stream where no text record starts.
    if (!ar.IsStoring() && ar.status() != QDataStream::Ok)
        return;
    fld_content.Serialize(version, ar);
}

int TaxData_Slip_TextPlain::Calculate02()
{
    // Must precede the table lookup: a type equal to GLOBAL_DOCTYPES_COUNT is already one past the
    // last row.
    if (fld_iDocType.m_value < 0 || fld_iDocType.m_value >= GLOBAL_DOCTYPES_COUNT)
        fld_iDocType.m_value = 0;
    fld_name.m_value = Global_DocTypes_Info[fld_iDocType.m_value].description;
    return 0;
}

void TaxData_Slip_TextPlain::WriteJavaFileImplementation(FILE *file)
{
    CSlipTaxDataBase01::WriteJavaFileImplementation(file);
    std::fprintf(file, "\n"
                       "protected void readExtraDataFromStream(LEDataInputStream instrm, int version) throws IOException\n"
                       "{\n"
                       "if (version>=TaxFormData.const_data_xml_version_start+1)\n"
                       "{\n"
                       "fld_content.readDataFromStream(instrm, version);\n"
                       "}\n"
                       "}\n"
                       "\n");
}

void TaxData_Slip_TextPlain::GetDocName(CString &name)
{
    // Recalculates so the name matches the current type, which may itself be corrected here.
    Calculate02();
    name = fld_name.m_value;
}
