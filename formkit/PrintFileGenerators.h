#pragma once

#include "formkit_global.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class CField;
class CTaxData_Form;

// Developer print files generated from a form's field list, for the Java report engine:
// - the print class source, folder/<class name>.java;
// - the field-position file, folder/<xml file name>, which keeps the positions already placed
//   by the developer when it is regenerated;
// - the layout description, folder/xml/<xml file name>.
// The form data base and the worksheet record base call these from their print-file operations.
// Every file is assembled first and then replaces the old one in one step, so a failed write
// leaves the previous file as it was. Nothing is reported but the result.

// Identifier of a form's field in the generated files: the field name with its first "."
// replaced by "_" (fld_1.2 gives fld_1_2).
FORMKIT_EXPORT std::string printFieldIdentifier(CField const &field);

// Identifier of a worksheet record's field: the record's full field name, prefix + "_" + name.
FORMKIT_EXPORT std::string printRecordFieldIdentifier(std::string const &recordPrefix,
                                                      CField const &field);

// One Java declaration line per field, e.g.
//   StringField fld_trust_name = new StringField("fld_trust_name", 120, 65536, 268435455);
// A form's fields are named by printFieldIdentifier, a record's by printRecordFieldIdentifier.
FORMKIT_EXPORT void writeFormJavaDeclarations(FILE *out, std::vector<CField *> const &fields);
FORMKIT_EXPORT void writeRecordJavaDeclarations(FILE *out, std::vector<CField *> const &fields,
                                                std::string const &recordPrefix);

// One "m_data.add(<identifier>);" line per field, named as above.
FORMKIT_EXPORT void writeFormJavaConstructions(FILE *out, std::vector<CField *> const &fields);
FORMKIT_EXPORT void writeRecordJavaConstructions(FILE *out, std::vector<CField *> const &fields,
                                                 std::string const &recordPrefix);

// The parts of a print class that the form and its records write into the open source file.
struct JavaPrintClassBody
{
    std::function<void(FILE *)> declarations;   // the fields of the form, then of its records
    std::function<void(FILE *)> constructions;  // the same fields, added to m_data
    std::function<void(FILE *)> implementation; // further methods of a form class; may be empty
};

// The Java package of the print files written into a folder: the T3 print engine's for a folder
// path containing "t3print", the shared report package for any other.
FORMKIT_EXPORT char const *javaPrintPackage(char const *folder);

// Writes folder/<className>.java, in the package of the folder (javaPrintPackage). Does nothing
// for an empty class name; false when nothing was written.
FORMKIT_EXPORT bool writeJavaPrintClassFile(char const *folder, char const *className,
                                            JavaPrintClassBody const &body);

// The print class of a form: writeJavaPrintClassFile with the form's own declarations and those
// of its worksheet records in list order, the same for the constructions, then the form's
// implementation part (all through the form's and the records' virtual operations).
FORMKIT_EXPORT bool writeFormPrintClass(CTaxData_Form &form, char const *folder,
                                        char const *className);

// Writes folder/<fileName>, the positions of the fields stored in archive version `version`
// (retired fields are left out, and so are worksheet-only, override and no-print fields: names
// holding "notused", "NotUsed", "ws", "overwrite" or "_np"). Positions read from the existing
// file are kept for the fields that remain, as are the form-level attributes x1 .. ry20; new
// fields get the default position. A file that does not parse counts as absent. Does nothing for
// an empty file name; false when nothing was written.
FORMKIT_EXPORT bool writeFieldPositionFile(std::vector<CField *> const &fields, char const *folder,
                                           char const *fileName, unsigned int version);

// Writes folder/xml/<fileName>, the layout description of the fields stored in archive version
// `version`: one row per field, named without "fld_", on one page of the class named without
// "TaxData_". Date-and-time fields have no layout element and get no row. Does nothing for an
// empty folder or file name; false when nothing was written.
FORMKIT_EXPORT bool writeLayoutDescriptionFile(std::vector<CField *> const &fields,
                                               char const *folder, char const *className,
                                               char const *fileName, unsigned int version);
