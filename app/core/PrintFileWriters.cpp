// The developer command's writers: the print files of the forms, slips and note, and the tables
// of their print classes.
#include "core/PrintFileWriters.h"

#include "core/FormFactories.h"
#include "core/IndividualTaxData.h"
#include "notes/TaxData_TaxNote.h"

#include "CodeTables.h"
#include "PrintFileGenerators.h"
#include "TaxDataForm.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>
#include <memory>
#include <vector>

using printfiles::Outcome;

namespace {

// The archive version whose fields the position and layout files describe.
constexpr unsigned int kPrintFilesVersion = 66048;
// The folder of the layout descriptions, inside the folder of the print files.
char const kLayoutFolder[] = "xml";

QString tr(char const *text)
{
    return QCoreApplication::translate("PrintFiles", text);
}

QString native(QString const &path)
{
    return QDir::toNativeSeparators(path);
}

// A print class of one of the three tables: a form with its position and layout files, a slip
// kind or the note (without them).
struct PrintClass {
    int id;
    QString title;
    QString className;
    QString xmlFile;
};

std::vector<PrintClass> formClasses()
{
    std::vector<PrintClass> classes;
    for (STRUCT_FORM_INFO const &row : Global_Forms_Info) {
        if (row.xmlFile && *row.xmlFile)
            classes.push_back({row.id, QString::fromLatin1(row.title), QString::fromLatin1(row.dataClass),
                               QString::fromLatin1(row.xmlFile)});
    }
    return classes;
}

std::vector<PrintClass> slipClasses()
{
    std::vector<PrintClass> classes;
    for (STRUCT_SLIP_INFO const &row : Global_Slips_Info) {
        if (row.dataClass && *row.dataClass)
            classes.push_back({row.id, QString::fromLatin1(row.title), QString::fromLatin1(row.dataClass), QString()});
    }
    return classes;
}

// The tax note is the one kind of note, listed under 0.
std::vector<PrintClass> noteClasses()
{
    return {{0, QStringLiteral("Tax note"), QStringLiteral("NoteData_General"), QString()}};
}

bool fail(Outcome &outcome, QString const &message)
{
    outcome.ok = false;
    outcome.message = message;
    return false;
}

// The folder exists and may be written into. A folder its owner marked read-only is left alone
// even by a user whom the system would let write there.
bool checkFolder(QString const &folder, Outcome &outcome)
{
    if (folder.trimmed().isEmpty())
        return fail(outcome, tr("No folder is set for the print files: set it (DevPrintFilePath) in the "
                                "preferences."));
    QFileInfo const info(folder);
    if (!info.isDir())
        return fail(outcome, tr("The folder of the print files, %1, does not exist or is not a folder. No print file was written.")
                                 .arg(native(folder)));
    if (!info.isWritable() || !info.permission(QFileDevice::WriteOwner))
        return fail(outcome, tr("The folder of the print files, %1, is read-only. No print file was written.")
                                 .arg(native(folder)));
    return true;
}

// Every name the tables give stays inside the folder.
bool checkNames(std::vector<PrintClass> const &classes, QString const &folder, Outcome &outcome)
{
    for (PrintClass const &entry : classes) {
        QStringList names{entry.className};
        if (!entry.xmlFile.isEmpty())
            names << entry.xmlFile;
        for (QString const &name : names) {
            if (!printfiles::isPlainFileName(name))
                return fail(outcome, tr("The code tables name the print file \"%1\" (%2), which would not stay in "
                                        "the folder %3. No print file was written.")
                                         .arg(name, entry.title, native(folder)));
        }
    }
    return true;
}

// The generators report nothing: a file counts as written when it is there, a file, and no older
// than the start of the run (a write that fails leaves the old file as it was).
bool written(QString const &path, QDateTime const &since, Outcome &outcome)
{
    QFileInfo const info(path);
    if (info.isFile() && info.lastModified() >= since)
        return true;
    return fail(outcome, tr("The print file %1 could not be written.").arg(native(path)));
}

// The print class of a form, slip or note, and a form's position and layout files, in this order.
bool writeClassFiles(CTaxData_Form &form, PrintClass const &entry, QString const &folder, QDateTime const &since,
                     Outcome &outcome)
{
    QByteArray const dir = QFile::encodeName(folder);
    QByteArray const className = entry.className.toLatin1();
    QDir const target(folder);
    form.WriteJavaFile(dir.constData(), className.constData(), false);
    if (!written(target.filePath(entry.className + QLatin1String(".java")), since, outcome))
        return false;
    if (entry.xmlFile.isEmpty())
        return true;
    QByteArray const xmlFile = entry.xmlFile.toLatin1();
    form.WriteXMLFile(dir.constData(), className.constData(), xmlFile.constData(), kPrintFilesVersion);
    if (!written(target.filePath(entry.xmlFile), since, outcome))
        return false;
    form.WriteBrilliantFormXmlFile(dir.constData(), className.constData(), xmlFile.constData(), kPrintFilesVersion);
    return written(target.filePath(QLatin1String(kLayoutFolder) + QLatin1Char('/') + entry.xmlFile), since, outcome);
}

// The table of the print classes written: one line per id.
bool writeTable(QString const &folder, QString const &tableName, std::vector<PrintClass> const &classes,
                Outcome &outcome)
{
    QByteArray text;
    text += "package " + QByteArray(javaPrintPackage(QFile::encodeName(folder).constData())) + ";\n\n";
    text += "import java.util.HashMap;\n\n";
    text += "public class " + tableName.toLatin1() + "\n{\n";
    text += "\tpublic static final HashMap<Integer, String> CLASS_NAMES = new HashMap<Integer, String>();\n";
    text += "\tstatic\n\t{\n";
    for (PrintClass const &entry : classes)
        text += "\t\tCLASS_NAMES.put(" + QByteArray::number(entry.id) + ", \"" + entry.className.toLatin1() + "\");\n";
    text += "\t}\n}\n";

    QString const path = QDir(folder).filePath(tableName + QLatin1String(".java"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return fail(outcome, tr("The print file %1 could not be written: %2").arg(native(path), file.errorString()));
    return true;
}

// Makes the object of each print class (null: not part of this build), writes its files and
// frees it; then the table of the classes written.
using MadeObject = std::unique_ptr<CTaxData_Form, std::function<void(CTaxData_Form *)>>;
bool writeClasses(QString const &folder, QString const &tableName, std::vector<PrintClass> const &classes,
                  std::function<MadeObject(PrintClass const &)> const &make, Outcome &outcome)
{
    QDateTime const since = QDateTime::currentDateTime().addSecs(-1);
    std::vector<PrintClass> writtenClasses;
    for (PrintClass const &entry : classes) {
        MadeObject object = make(entry);
        if (!object) {
            outcome.skipped << entry.title;
            continue;
        }
        if (!writeClassFiles(*object, entry, folder, since, outcome))
            return false;
        writtenClasses.push_back(entry);
    }
    return writeTable(folder, tableName, writtenClasses, outcome);
}

bool writeForms(QString const &folder, IndividualTaxData &maker, Outcome &outcome)
{
    QString const layouts = QDir(folder).filePath(QLatin1String(kLayoutFolder));
    if (!QDir().mkpath(layouts))
        return fail(outcome, tr("The folder of the layout files, %1, could not be made.").arg(native(layouts)));
    return writeClasses(folder, QStringLiteral("TaxFormType"), formClasses(),
                        [&maker](PrintClass const &entry) {
                            auto const formId = static_cast<ENUMTYPE_FORM>(entry.id);
                            return MadeObject(maker.MakeLooseForm(formId),
                                              [&maker](CTaxData_Form *form) { maker.FreeLooseForm(form); });
                        },
                        outcome);
}

MadeObject deleted(CTaxData_Form *object)
{
    return MadeObject(object, [](CTaxData_Form *made) { delete made; });
}

bool writeSlips(QString const &folder, Outcome &outcome)
{
    return writeClasses(folder, QStringLiteral("SlipDataType"), slipClasses(),
                        [](PrintClass const &entry) {
                            return deleted(NewSlipData(static_cast<ENUMTYPE_SLIP>(entry.id),
                                                       IndividualTaxData::kReceivedSlip));
                        },
                        outcome);
}

bool writeNotes(QString const &folder, Outcome &outcome)
{
    return writeClasses(folder, QStringLiteral("NoteDataType"), noteClasses(),
                        [](PrintClass const &) { return deleted(NewTaxNoteData()); }, outcome);
}

} // namespace

bool printfiles::isPlainFileName(QString const &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String(".."));
}

Outcome writeTaxFormTypeJava(QString const &folder, IndividualTaxData &maker)
{
    Outcome outcome;
    if (checkFolder(folder, outcome) && checkNames(formClasses(), folder, outcome))
        writeForms(folder, maker, outcome);
    return outcome;
}

Outcome writeSlipDataTypeJava(QString const &folder)
{
    Outcome outcome;
    if (checkFolder(folder, outcome) && checkNames(slipClasses(), folder, outcome))
        writeSlips(folder, outcome);
    return outcome;
}

Outcome writeNoteDataTypeJava(QString const &folder)
{
    Outcome outcome;
    if (checkFolder(folder, outcome) && checkNames(noteClasses(), folder, outcome))
        writeNotes(folder, outcome);
    return outcome;
}

Outcome writePrintFiles(QString const &folder, IndividualTaxData &maker)
{
    Outcome outcome;
    if (checkFolder(folder, outcome) && checkNames(formClasses(), folder, outcome)
        && checkNames(slipClasses(), folder, outcome) && checkNames(noteClasses(), folder, outcome)
        && writeForms(folder, maker, outcome) && writeSlips(folder, outcome))
        writeNotes(folder, outcome);
    return outcome;
}
