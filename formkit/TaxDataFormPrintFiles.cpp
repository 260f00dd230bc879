// Developer print-file generators of the form base and the worksheet records. They are reached
// only from the developer command "Generate Print Files".
#include "PrintFileGenerators.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"

void CTaxData_Form::WriteBrilliantFormXmlFile(char const *folder, char const *className, char const *fileName,
                                              unsigned int version)
{
    writeLayoutDescriptionFile(m_vecFields, folder, className, fileName, version);
}

void CTaxData_Form::WriteJavaFile(char const *folder, char const *className, bool /*flag*/)
{
    writeFormPrintClass(*this, folder, className);
}

void CTaxData_Form::WriteXMLFile(char const *folder, char const * /*className*/, char const *fileName,
                                 unsigned int version)
{
    writeFieldPositionFile(m_vecFields, folder, fileName, version);
}

void CTaxData_Form::WriteJavaFileDeclaration(FILE *file)
{
    writeFormJavaDeclarations(file, m_vecFields);
}

void CTaxData_Form::WriteJavaFileContruction(FILE *file)
{
    writeFormJavaConstructions(file, m_vecFields);
}

void CWSBaseData::WriteJavaFileDeclaration(FILE *file)
{
    writeRecordJavaDeclarations(file, m_vecFields, m_namePrefix);
}

void CWSBaseData::WriteJavaFileContruction(FILE *file)
{
    writeRecordJavaConstructions(file, m_vecFields, m_namePrefix);
}
