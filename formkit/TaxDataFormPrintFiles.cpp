// Developer print-file generators of the form base and the worksheet records. They are reached
// only from the developer command "Generate Print Files"; the base versions write nothing yet.
#include "TaxDataForm.h"
#include "WSBaseData.h"

void CTaxData_Form::WriteBrilliantFormXmlFile(char const * /*folder*/, char const * /*className*/,
                                              char const * /*fileName*/, unsigned int /*version*/)
{
}

void CTaxData_Form::WriteJavaFile(char const * /*folder*/, char const * /*className*/, bool /*flag*/)
{
}

void CTaxData_Form::WriteXMLFile(char const * /*folder*/, char const * /*className*/, char const * /*fileName*/,
                                 unsigned int /*version*/)
{
}

void CTaxData_Form::WriteJavaFileDeclaration(FILE * /*file*/)
{
}

void CTaxData_Form::WriteJavaFileContruction(FILE * /*file*/)
{
}

void CWSBaseData::WriteJavaFileDeclaration(FILE * /*file*/)
{
}

void CWSBaseData::WriteJavaFileContruction(FILE * /*file*/)
{
}
