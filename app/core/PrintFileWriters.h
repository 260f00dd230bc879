#pragma once

#include <QString>
#include <QStringList>

class IndividualTaxData;

// The developer command "Generate Print Files": the print files of every form, slip and note for
// the Java report engine, written into one folder (DevPrintFilePath of the settings) by the
// generators each form, slip and note has (WriteJavaFile, WriteXMLFile and
// WriteBrilliantFormXmlFile of CTaxData_Form):
//   <folder>/<print class>.java   the print class of a form, a slip kind and the tax note
//   <folder>/<xml file>           the positions of a form's fields on its PDF form
//   <folder>/xml/<xml file>       the layout description of a form
//   <folder>/TaxFormType.java, SlipDataType.java, NoteDataType.java
//                                 the print class of each form id, slip type and the note
// The print classes and the file names are those of the code tables (Global_Forms_Info,
// Global_Slips_Info). A form or slip this build cannot make (a province whose plug-in is not
// loaded) is left out and named in the outcome.
namespace printfiles {

struct Outcome {
    bool ok = true;
    // Why nothing more was written, naming the folder or the file; empty when ok.
    QString message;
    // The titles of the forms and slips this build could not make, in table order.
    QStringList skipped;
};

// The table names a file that stays inside the folder: not empty, without a separator ("/" or
// "\") and without "..".
bool isPlainFileName(QString const &name);

} // namespace printfiles

// Each writer checks the folder and every file name it takes from the code tables before it
// writes anything, then stops at the first file it cannot write.
// The forms: every row of Global_Forms_Info with an XML file name, federal forms made by the
// factory and provincial forms by the manager of their province in `maker`; then TaxFormType.java.
printfiles::Outcome writeTaxFormTypeJava(QString const &folder, IndividualTaxData &maker);
// Every slip kind of Global_Slips_Info with a print class; then SlipDataType.java.
printfiles::Outcome writeSlipDataTypeJava(QString const &folder);
// The tax note, "NoteData_General"; then NoteDataType.java.
printfiles::Outcome writeNoteDataTypeJava(QString const &folder);
// The three in this order, after checking every name of the three first; stops at the first
// failure.
printfiles::Outcome writePrintFiles(QString const &folder, IndividualTaxData &maker);
