/*
 * Generates three kinds of file from lists of CField descriptions: a Java print class, an XML file
 * of field positions and an XML layout description. The file writers check their names, open a
 * GeneratedFile, print into its temporary stream and return what commit() reports. The position
 * file is also an input: positions stored in it are read first and written out again under the
 * same field identifier, while a field without one gets default values. writeFormPrintClass
 * gathers the parts printed by a form and its subrecords and hands them to
 * writeJavaPrintClassFile.
 */
#include "PrintFileGenerators.h"

#include "Fields.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"
#include "XmlHelpers.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <tinyxml.h>

#include <charconv>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// The root element of a position file can carry 20 numbered groups of the five attributes below,
// from x1, y1, r1, rx1, ry1 up to x20, y20, r20, rx20, ry20.
constexpr int kPositionGroups = 20;
char const kT3PrintPackage[] = "myquenby.t3print.v2025";
char const *const kGroupAttributes[] = {"x", "y", "r", "rx", "ry"};
// Has to equal the length of kGroupAttributes, which is indexed up to this bound.
constexpr int kAttributesPerGroup = 5;

// A generated file: the generators write into a temporary C stream (the form classes' own
// print-class parts take a FILE*), and the finished text replaces the target file in one step.
class GeneratedFile
{
public:
    explicit GeneratedFile(QString const &path) : m_target(path), m_buffer(nullptr)
    {
        // The temporary stream is created only once the target has opened, so a null m_buffer
        // stands for either failure and isOpen() needs to test nothing else.
        if (m_target.open(QIODevice::WriteOnly))
            m_buffer = std::tmpfile();
    }

    ~GeneratedFile()
    {
        // Closing the stream also deletes the temporary file. If commit() was not reached,
        // QSaveFile drops its own pending data too and the old target stays.
        if (m_buffer)
            std::fclose(m_buffer);
    }

    GeneratedFile(GeneratedFile const &) = delete;
    GeneratedFile &operator=(GeneratedFile const &) = delete;

    // False when the target cannot be written: then nothing is generated.
    bool isOpen() const { return m_buffer != nullptr; }
    FILE *stream() const { return m_buffer; }

    // Moves the generated text into place. On any failure the old file stays as it was.
    bool commit()
    {
        // The flush pushes out text still held in the stream's buffer, so a write error such as a
        // full disk shows up here and not after the target has been replaced.
        if (!m_buffer || std::fflush(m_buffer) != 0 || std::ferror(m_buffer))
            return false;
        std::rewind(m_buffer);
        QByteArray text;
        char chunk[8192];
        size_t count = 0;
        while ((count = std::fread(chunk, 1, sizeof chunk, m_buffer)) > 0)
            text.append(chunk, int(count));
        // fread returns 0 both at the end of the file and on an error; only ferror tells a
        // complete text from a cut one.
        if (std::ferror(m_buffer))
            return false;
        if (m_target.write(text) != text.size())
            return false;
        // QSaveFile puts the new file in place of the old one here; until this call the target has
        // not changed.
        return m_target.commit();
    }

private:
    QSaveFile m_target;
    FILE *m_buffer;
};

QString pathIn(char const *folder, char const *separator, char const *fileName)
{
    // Both names are taken as bytes in the platform's file name encoding. The separator may hold a
    // subfolder as well, as "/xml/" does for the layout file.
    return QFile::decodeName(folder) + QLatin1String(separator) + QFile::decodeName(fileName);
}

bool isEmptyText(char const *text)
{
    return !text || !*text;
}

// Archive versions print as signed 32-bit numbers.
long versionNumber(unsigned int version)
{
    // 0xFFFFFFFF prints as -1, while 18 stays 18.
    return static_cast<long>(static_cast<qint32>(version));
}

// Prints one Java field declaration in two steps: the switch writes the type, the variable name
// and the start of the constructor call, and the shared tail adds the two versions and closes it.
// An integer field fld_a with versions 1 and 18 gives IntField fld_a = new IntField("fld_a", 1,
// 18);
void writeJavaDeclaration(FILE *out, CField const &field, std::string const &identifier)
{
    char const *id = identifier.c_str();
    switch (field.getFieldType()) {
    case FIELD_TYPE_INT:
    case FIELD_TYPE_BOOL:
        std::fprintf(out, "IntField %s = new IntField(\"%s\"", id, id);
        break;
    case FIELD_TYPE_STRING:
        // The cast relies on the type code: a field that reports FIELD_TYPE_STRING has to be a
        // CStringField. Its maximum length becomes an extra argument before the versions.
        std::fprintf(out, "StringField %s = new StringField(\"%s\", %-d", id, id,
                     static_cast<CStringField const &>(field).m_maxLength);
        break;
    case FIELD_TYPE_FLOAT:
        std::fprintf(out, "FloatField %s = new FloatField(\"%s\"", id, id);
        break;
    case FIELD_TYPE_DATE:
        std::fprintf(out, "DateField %s = new DateField(\"%s\"", id, id);
        break;
    case FIELD_TYPE_DATETIME:
        std::fprintf(out, "DateTimeField %s = new DateTimeField(\"%s\"", id, id);
        break;
    default:
        // Returns before the shared tail, so a field of another kind leaves no half-written
        // declaration.
        return;
    }
    std::fprintf(out, ", %-ld, %-ld);\n", versionNumber(field.m_firstVersion),
                 versionNumber(field.m_lastVersion));
}

void writeJavaConstruction(FILE *out, std::string const &identifier)
{
    std::fprintf(out, "m_data.add(%s);\n", identifier.c_str());
}

// Where a field sits on its PDF form, as placed by the developer.
struct FieldPosition
{
    // These initial values double as the fallbacks that readPositionFile passes to the element
    // readers. The offset flags start as true, which is why writeStoredPosition writes them only
    // when they are false.
    float x = 100.0f;
    float y = 100.0f;
    int page = 1;
    int fontSize = 10;
    bool visible = false;
    int type = 0;
    std::string para1;
    std::string para2;
    bool xOffset = true;
    bool yOffset = true;
};

struct PositionFile
{
    // Indexed by group, then by attribute in the order of kGroupAttributes; 0 means that the
    // attribute is absent.
    int formAttributes[kPositionGroups][kAttributesPerGroup] = {};
    std::map<std::string, FieldPosition> fields;
};

// Reads a root attribute as an integer, with 0 for a missing, empty, non-numeric or out-of-range
// value. Parsing stops at the first character that is not part of the number, so "12.7" gives 12.
int attributeNumber(TiXmlElement const *element, std::string const &name)
{
    char const *text = element->Attribute(name.c_str());
    if (isEmptyText(text))
        return 0;
    // strtol sets errno on overflow but does not clear it on success, so an older ERANGE would
    // otherwise spoil a good value. The INT_MAX and INT_MIN tests matter where long is wider than
    // int.
    errno = 0;
    const long value = std::strtol(text, nullptr, 10);
    if (errno == ERANGE || value > INT_MAX || value < INT_MIN)
        return 0;
    return int(value);
}

std::string groupAttributeName(int attribute, int group)
{
    // Groups are counted from 0 in the code and from 1 in the file: attribute 3 of group 0 is
    // "rx1".
    return kGroupAttributes[attribute] + std::to_string(group + 1);
}

// The positions of an existing file; empty when there is no file or it does not parse. Only a
// regular file is read: TinyXML takes the length of a folder opened as a file for its size.
PositionFile readPositionFile(QString const &path)
{
    PositionFile file;
    TiXmlDocument document;
    if (!QFileInfo(path).isFile() || !document.LoadFile(QFile::encodeName(path).constData()))
        return file;
    TiXmlElement *root = document.RootElement();
    if (!root)
        return file;

    for (int group = 0; group < kPositionGroups; ++group) {
        for (int attribute = 0; attribute < kAttributesPerGroup; ++attribute)
            file.formAttributes[group][attribute] =
                attributeNumber(root, groupAttributeName(attribute, group));
    }

    // The search starts at the first "field" element and then takes each following sibling
    // element, whatever its tag; one without a name is skipped.
    for (TiXmlElement *element = root->FirstChildElement("field"); element;
         element = element->NextSiblingElement()) {
        const std::string name = getElementSubEleStringText(element, "name").toStdStringUTF8();
        if (name.empty())
            continue;
        FieldPosition position;
        // The member's current value is passed as the fallback, so the defaults are kept in
        // FieldPosition alone.
        position.x = getElementSubEleAsFloat(element, "x", position.x);
        position.y = getElementSubEleAsFloat(element, "y", position.y);
        position.page = getElementSubEleStringAsInt(element, "page", position.page);
        position.fontSize = getElementSubEleStringAsInt(element, "fs", position.fontSize);
        position.visible = getElementSubEleStringAsBool(element, "v", position.visible);
        position.type = getElementSubEleStringAsInt(element, "type", position.type);
        position.para1 = getElementSubEleStringText(element, "para1").toStdStringUTF8();
        position.para2 = getElementSubEleStringText(element, "para2").toStdStringUTF8();
        position.xOffset = getElementSubEleStringAsBool(element, "xoff", position.xOffset);
        position.yOffset = getElementSubEleStringAsBool(element, "yoff", position.yOffset);
        // When a name occurs twice in the file, the later element replaces the earlier one.
        file.fields[name] = position;
    }
    return file;
}

// Worksheet-only, override, no-print and retired lines have no place on the printed form.
bool isPositioned(std::string const &identifier)
{
    // The markers are matched with case and anywhere in the identifier, so "ws" shuts out
    // fld_12_ws as well as fld_news. Mind this when naming a field that has to be printed.
    for (char const *marker : {"notused", "NotUsed", "ws", "overwrite", "_np"}) {
        if (identifier.find(marker) != std::string::npos)
            return false;
    }
    return true;
}

void writeElement(FILE *out, char const *tag, char const *value)
{
    // The value goes out unescaped, so a caller passes plain numbers, flags and identifiers, or
    // text that is already escaped, as writeTextElement does.
    std::fprintf(out, "\t\t<%s>%s</%s>\n", tag, value, tag);
}

// Element text read back from the file was unescaped by the parser; escape it again so that the
// next regeneration still parses.
void writeTextElement(FILE *out, char const *tag, std::string const &text)
{
    std::string escaped;
    // An ampersand in the text becomes &amp; here and turns back into a single ampersand at the
    // next read, so repeated runs do not pile up escapes.
    TiXmlBase::EncodeString(text, &escaped);
    writeElement(out, tag, escaped.c_str());
}

// Positions are written with one decimal and a full stop, whatever the locale of the process.
void writeCoordinate(FILE *out, char const *tag, float value)
{
    char text[64];
    // to_chars adds no terminator, so one byte is held back for it. The longest float in this
    // format has a sign, 39 digits, the point and one decimal, 42 characters in all, which fits.
    const auto result = std::to_chars(text, text + sizeof text - 1, value,
                                      std::chars_format::fixed, 1);
    *result.ptr = '\0';
    writeElement(out, tag, text);
}

void writeNumber(FILE *out, char const *tag, int value)
{
    writeElement(out, tag, std::to_string(value).c_str());
}

void writeFlag(FILE *out, char const *tag, bool value)
{
    writeElement(out, tag, value ? "true" : "false");
}

// Writes a position so that readPositionFile gets it back, with coordinates rounded to one
// decimal: 12.34 is stored as 12.3. para2 and the offset flags are left out while they hold their
// defaults, since the reader fills those in.
void writeStoredPosition(FILE *out, FieldPosition const &position)
{
    writeCoordinate(out, "x", position.x);
    writeCoordinate(out, "y", position.y);
    writeNumber(out, "page", position.page);
    writeNumber(out, "fs", position.fontSize);
    writeFlag(out, "v", position.visible);
    writeNumber(out, "type", position.type);
    writeTextElement(out, "para1", position.para1);
    if (!position.para2.empty())
        writeTextElement(out, "para2", position.para2);
    if (!position.xOffset)
        writeFlag(out, "xoff", false);
    if (!position.yOffset)
        writeFlag(out, "yoff", false);
}

// Gives a field its first entry, for the developer to edit. The values repeat the defaults of
// FieldPosition, except that para1 is written as "0", so a change to one of the two places usually
// concerns the other.
void writeDefaultPosition(FILE *out)
{
    writeElement(out, "x", "100.0");
    writeElement(out, "y", "100.0");
    writeElement(out, "page", "1");
    writeElement(out, "fs", "10");
    writeFlag(out, "v", false);
    writeElement(out, "type", "0");
    writeElement(out, "para1", "0");
}

void removeEvery(std::string &text, std::string const &part)
{
    // After an erase the rest of the text has moved to the same index, so the search goes on from
    // there and adjacent repeats go too: fld_fld_a becomes a. The part must not be empty, as an
    // empty one would be found forever.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// Element of the layout vocabulary for a field kind; null for a kind it has none for.
char const *layoutElement(int fieldType)
{
    switch (fieldType) {
    case FIELD_TYPE_INT:
        return "radio";
    case FIELD_TYPE_BOOL:
        return "check";
    case FIELD_TYPE_STRING:
        return "string";
    case FIELD_TYPE_FLOAT:
        return "float";
    case FIELD_TYPE_DATE:
        return "date";
    default:
        return nullptr;
    }
}

void writeLayoutRow(FILE *out, CField const &field, std::string const &identifier)
{
    // Kinds without a layout element, date-time fields among them, are dropped before the row is
    // opened, so no empty row is written.
    char const *element = layoutElement(field.getFieldType());
    if (!element)
        return;
    std::string shortName = identifier;
    removeEvery(shortName, "fld_");

    std::fprintf(out, "<row>\n");
    std::fprintf(out, "\t<%s name=\"%s\" ", element, shortName.c_str());
    if (field.getFieldType() == FIELD_TYPE_STRING)
        std::fprintf(out, "size=\"%d\" ", static_cast<CStringField const &>(field).m_maxLength);
    // Retired fields keep their row here and are only marked, whereas isPositioned leaves them out
    // of the position file. The test uses the full identifier, not the shortened name.
    if (identifier.find("notused") != std::string::npos
        || identifier.find("NotUsed") != std::string::npos)
        std::fprintf(out, "notused=\"1\" ");
    // The version is given only for fields added after the first archive version, as eight hex
    // digits: 18 is written as 0x00000012.
    if (field.m_firstVersion > kFieldFirstArchiveVersion)
        std::fprintf(out, "version=\"0x%08x\"", field.m_firstVersion);
    std::fprintf(out, "/>\n");
    std::fprintf(out, "</row>\n");
}

} // namespace

// Turns the first dot of a field name into an underscore, since a Java identifier cannot hold a
// dot: part.fld_1 becomes part_fld_1. The result is also the key of the position file, so changing
// this rule would cut stored positions off from their fields.
std::string printFieldIdentifier(CField const &field)
{
    std::string identifier = field.m_name;
    const size_t dot = identifier.find('.');
    if (dot != std::string::npos)
        identifier[dot] = '_';
    return identifier;
}

// Leaves the joining of prefix and name to CWSBaseData::fullFieldName. The record declarations and
// constructions both go through here, so the variable added to m_data has the name it was declared
// with.
std::string printRecordFieldIdentifier(std::string const &recordPrefix, CField const &field)
{
    return CWSBaseData::fullFieldName(recordPrefix, field.m_name);
}

void writeFormJavaDeclarations(FILE *out, std::vector<CField *> const &fields)
{
    for (CField const *field : fields)
        writeJavaDeclaration(out, *field, printFieldIdentifier(*field));
}

void writeRecordJavaDeclarations(FILE *out, std::vector<CField *> const &fields,
                                 std::string const &recordPrefix)
{
    for (CField const *field : fields)
        writeJavaDeclaration(out, *field, printRecordFieldIdentifier(recordPrefix, *field));
}

void writeFormJavaConstructions(FILE *out, std::vector<CField *> const &fields)
{
    for (CField const *field : fields)
        writeJavaConstruction(out, printFieldIdentifier(*field));
}

void writeRecordJavaConstructions(FILE *out, std::vector<CField *> const &fields,
                                  std::string const &recordPrefix)
{
    for (CField const *field : fields)
        writeJavaConstruction(out, printRecordFieldIdentifier(recordPrefix, *field));
}

char const *javaPrintPackage(char const *folder)
{
    // The choice rests on the text of the folder path: "t3print" anywhere in it selects the T3
    // package, and a null folder falls back to the general one.
    return folder && std::strstr(folder, "t3print") ? kT3PrintPackage : "myquenby.makereport";
}

// Writes the frame of the class and calls the body's parts at fixed places: declarations at class
// level, constructions inside the constructor, and the implementation after it. A part that is not
// set is skipped, and the target is replaced only by the commit at the end.
bool writeJavaPrintClassFile(char const *folder, char const *className,
                             JavaPrintClassBody const &body)
{
    if (isEmptyText(className) || !folder)
        return false;
    GeneratedFile file(pathIn(folder, "/", (std::string(className) + ".java").c_str()));
    if (!file.isOpen())
        return false;
    FILE *out = file.stream();

    const bool t3Print = std::strcmp(javaPrintPackage(folder), kT3PrintPackage) == 0;
    std::fprintf(out, "package %s;\n", javaPrintPackage(folder));
    std::fprintf(out, "import java.io.*;\n");
    std::fprintf(out, "import java.util.Vector;\n\n");
    std::fprintf(out, "import java.util.HashMap;\n");
    // A class in the T3 package lies outside myquenby.makereport and so has to import it. Neither
    // string holds a percent sign, which lets them serve as the format.
    std::fprintf(out, t3Print ? "import myquenby.makereport.*;\n\n" : "\n");

    std::fprintf(out, "public class %s extends TaxFormData\n", className);
    std::fprintf(out, "{\n");
    if (body.declarations)
        body.declarations(out);

    std::fprintf(out, "\n");
    std::fprintf(out, "public %s()\n", className);
    std::fprintf(out, "{\n");
    if (body.constructions)
        body.constructions(out);
    std::fprintf(out, "}\n");

    if (body.implementation)
        body.implementation(out);
    std::fprintf(out, "}\n");
    return file.commit();
}

bool writeFormPrintClass(CTaxData_Form &form, char const *folder, char const *className)
{
    JavaPrintClassBody body;
    // The lambdas hold the form by reference. That is enough here because the body is used up
    // before this function returns; a body kept longer would need the form to live as long.
    body.declarations = [&form](FILE *out) {
        form.WriteJavaFileDeclaration(out);
        for (CWSBaseData *record : form.m_listSubRecords)
            record->WriteJavaFileDeclaration(out);
    };
    // Goes through the form and then its subrecords in the same order as the declarations. Only
    // the form itself adds to the implementation part.
    body.constructions = [&form](FILE *out) {
        form.WriteJavaFileContruction(out);
        for (CWSBaseData *record : form.m_listSubRecords)
            record->WriteJavaFileContruction(out);
    };
    body.implementation = [&form](FILE *out) { form.WriteJavaFileImplementation(out); };
    return writeJavaPrintClassFile(folder, className, body);
}

bool writeFieldPositionFile(std::vector<CField *> const &fields, char const *folder,
                            char const *fileName, unsigned int version)
{
    if (isEmptyText(fileName) || !folder)
        return false;
    const QString path = pathIn(folder, "/", fileName);
    // The old positions have to be in memory before the commit replaces their file. A missing or
    // unreadable file gives an empty result, and every field then starts from the defaults.
    const PositionFile stored = readPositionFile(path);

    GeneratedFile file(path);
    if (!file.isOpen())
        return false;
    FILE *out = file.stream();

    std::fprintf(out, "<form");
    for (int group = 0; group < kPositionGroups; ++group) {
        for (int attribute = 0; attribute < kAttributesPerGroup; ++attribute) {
            const int value = stored.formAttributes[group][attribute];
            // Zero is what the reader returns for a missing attribute, so leaving zeros out loses
            // nothing on the next run.
            if (value != 0)
                std::fprintf(out, " %s=\"%d\"", groupAttributeName(attribute, group).c_str(),
                             value);
        }
    }
    std::fprintf(out, ">\n");

    for (CField const *field : fields) {
        // A field is kept up to and including its last version: with a last version of 5 it is
        // written for version 5 and skipped for 6. Its stored position is not carried over once it
        // is skipped.
        if (field->m_lastVersion < version)
            continue;
        const std::string identifier = printFieldIdentifier(*field);
        if (!isPositioned(identifier))
            continue;
        std::fprintf(out, "\t<field>\n");
        writeElement(out, "name", identifier.c_str());
        const auto position = stored.fields.find(identifier);
        // Only fields from the list are written, so a stored entry whose field has been renamed or
        // removed drops out of the new file.
        if (position != stored.fields.end())
            writeStoredPosition(out, position->second);
        else
            writeDefaultPosition(out);
        std::fprintf(out, "\t</field>\n");
    }

    std::fprintf(out, "</form>\n");
    return file.commit();
}

bool writeLayoutDescriptionFile(std::vector<CField *> const &fields, char const *folder,
                                char const *className, char const *fileName, unsigned int version)
{
    if (isEmptyText(folder) || isEmptyText(fileName))
        return false;
    // The xml subfolder has to exist already: QSaveFile creates no folders, so without it the open
    // fails and the function returns false.
    GeneratedFile file(pathIn(folder, "/xml/", fileName));
    if (!file.isOpen())
        return false;
    FILE *out = file.stream();

    std::string formName = className ? className : "";
    // TaxData_T3 is written as T3; a null class name gives an empty attribute.
    removeEvery(formName, "TaxData_");
    std::fprintf(out, "<form classname=\"%s\">\n", formName.c_str());
    std::fprintf(out, "<tab title=\"page 1\">\n");
    std::fprintf(out, "<section maxindent=\"6\">\n");

    for (CField const *field : fields) {
        // The same version rule as in writeFieldPositionFile, with the test turned round: a last
        // version equal to the requested one still counts.
        if (field->m_lastVersion >= version)
            writeLayoutRow(out, *field, printFieldIdentifier(*field));
    }

    std::fprintf(out, "</section>\n");
    std::fprintf(out, "</tab>\n");
    std::fprintf(out, "</form>\n");
    return file.commit();
}
