/*
 * Checks the generators that write a Java print class, a field position file and a layout
 * description from a form's field list. SampleForm supplies the fields, and the output is compared
 * byte for byte with golden files in the test data directory. The generators are called directly
 * and also through the operations of CTaxData_Form, and both routes are held to the same golden
 * files. Output goes to a temporary directory per test, so no run sees files from another. The
 * failure tests check that a refused call leaves nothing behind.
 */
#include "Fields.h"
#include "PrintFileGenerators.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"

#include <QTest>

namespace {

// Direct calls and calls through the form pass this same value, which lets them share one set of
// golden files.
constexpr unsigned int kCurrentVersion = 66048;

// A file that cannot be opened gives a text with its path instead of an empty array. The failed
// comparison then names the file, and two unreadable files at different paths do not compare
// equal.
QByteArray readFile(QString const &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing ") + path.toUtf8() + ">";
    return file.readAll();
}

QString golden(QString const &name)
{
    // The directory macro is joined to the next literal at compile time, so it must expand to a
    // string literal.
    return QStringLiteral(TAVREL_TEST_DATA_DIR "/printfiles/") + name;
}

// A small form's field list, covering every field kind and every name rule of the generators.
struct SampleForm
{
    CStringField trustName{"", 120};
    CFloatField dotted{0.0, 0, false, 65942, FIELD_ATTR_NONE};
    CIntField province{0, FIELD_ATTR_NONE};
    CBoolField section216{0, 0};
    CBoolFieldNotused retired{65640, 65695};
    CDateField startDate{0, FIELD_ATTR_NONE};
    CDateTimeField stamp{FIELD_ATTR_NONE};
    CBoolField overwrite{0, 0};
    CFloatField noPrint{0.0, 0};
    CFloatField twoDots{0.0, 0};
    CStringField oldName{0, "", 30, 65600};

    // A worksheet record inside the form.
    CIntField recordCount{0, FIELD_ATTR_NONE};
    CStringField recordNote{"", 10};

    std::vector<CField *> fields;
    std::vector<CField *> recordFields;

    // Names are set by hand, since the generators build their identifiers from m_name. Both lists
    // hold addresses of this object's own members, so a copied SampleForm would still point into
    // the original.
    SampleForm()
    {
        trustName.m_name = "fld_trust_name";
        dotted.m_name = "fld_1.2";
        province.m_name = "fld_prov";
        section216.m_name = "fld_ws_bSection216";
        retired.m_name = "fld_notused_1";
        startDate.m_name = "fld_start_date";
        stamp.m_name = "fld_stamp";
        overwrite.m_name = "fld_overwrite_line471";
        noPrint.m_name = "fld_tax_np";
        twoDots.m_name = "fld_a.b.c";
        oldName.m_name = "fld_NotUsedName";
        fields = {&trustName, &dotted, &province, &section216, &retired, &startDate,
                  &stamp, &overwrite, &noPrint, &twoDots, &oldName};

        recordCount.m_name = "fld_count";
        recordNote.m_name = "fld_note";
        recordFields = {&recordCount, &recordNote};
    }

    JavaPrintClassBody javaBody()
    {
        JavaPrintClassBody body;
        // The functions capture this form and run only when the file is written, so the form must
        // outlive the returned body. The form's fields come before the record's, the order that
        // the golden file expects. The implementation part is left unset here; a caller adds it if
        // wanted.
        body.declarations = [this](FILE *out) {
            writeFormJavaDeclarations(out, fields);
            writeRecordJavaDeclarations(out, recordFields, "wsA");
        };
        body.constructions = [this](FILE *out) {
            writeFormJavaConstructions(out, fields);
            writeRecordJavaConstructions(out, recordFields, "wsA");
        };
        return body;
    }
};

// A worksheet record and a form that keep the base print-file operations; the form adds an
// implementation part of its own.
class SampleRecord : public CWSBaseData
{
public:
    // The vector is copied but the fields are not: the pointers still refer to the form that owns
    // them, which must live as long as this record. The prefix matches the one used in
    // SampleForm::javaBody, so both routes give the same names.
    explicit SampleRecord(std::vector<CField *> const &fields)
    {
        m_vecFields = fields;
        m_namePrefix = "wsA";
    }
};

class SampleTaxForm : public CTaxData_Form
{
public:
    // Members are initialised in the order of their declaration, so m_sample must stay declared
    // before m_record. The other way round, the record would read a field list that has not been
    // constructed yet. The sub-record list points at a member of this object, which therefore has
    // to stay in place.
    SampleTaxForm() : m_record(m_sample.recordFields)
    {
        m_vecFields = m_sample.fields;
        m_listSubRecords.push_back(&m_record);
    }
    // Writes the same line as the function set in javaPrintClass, so both results can be compared
    // with one golden file.
    void WriteJavaFileImplementation(FILE *file) override
    {
        fprintf(file, "public int pages() { return 1; }\n");
    }

private:
    SampleForm m_sample;
    SampleRecord m_record;
};

} // namespace

class TestPrintFileGenerators : public QObject
{
    Q_OBJECT

private slots:
    void identifiers()
    {
        SampleForm form;
        // The first dot of a name becomes an underscore, so fld_1.2 gives fld_1_2. Later dots
        // stay: fld_a.b.c gives fld_a_b.c.
        QCOMPARE(printFieldIdentifier(form.dotted), std::string("fld_1_2"));
        QCOMPARE(printFieldIdentifier(form.twoDots), std::string("fld_a_b.c"));
        QCOMPARE(printFieldIdentifier(form.trustName), std::string("fld_trust_name"));
        QCOMPARE(printRecordFieldIdentifier("wsA", form.recordCount), std::string("wsA_fld_count"));
        // The underscore between prefix and name is written even when the prefix is empty.
        QCOMPARE(printRecordFieldIdentifier("", form.recordCount), std::string("_fld_count"));
    }

    void javaPrintClass_data()
    {
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QString>("expected");

        // The two rows differ only in the folder name, and each has its own golden file, so the
        // generator must derive part of the output from the folder it writes to. The name of the
        // written file is the same in both.
        QTest::newRow("shared report package") << "makereport" << "TaxData_Sample.java";
        QTest::newRow("T3 print engine package") << "t3print" << "TaxData_Sample_t3print.java";
    }

    void javaPrintClass()
    {
        QFETCH(QString, subfolder);
        QFETCH(QString, expected);

        QTemporaryDir dir;
        // The folder is created first because the writer fails on a missing one instead of making
        // it.
        QVERIFY(QDir(dir.path()).mkdir(subfolder));
        const QByteArray folder = QFile::encodeName(dir.filePath(subfolder));
        SampleForm form;
        JavaPrintClassBody body = form.javaBody();
        body.implementation = [](FILE *out) { fprintf(out, "public int pages() { return 1; }\n"); };

        QVERIFY(writeJavaPrintClassFile(folder.constData(), "TaxData_Sample", body));
        QCOMPARE(readFile(dir.filePath(subfolder + "/TaxData_Sample.java")),
                 readFile(golden(expected)));
    }

    // The form's part, then its records' in list order, for declarations and constructions alike;
    // the form's implementation part last.
    void formPrintClass()
    {
        QTemporaryDir dir;
        SampleTaxForm form;
        QVERIFY(writeFormPrintClass(form, QFile::encodeName(dir.path()).constData(),
                                    "TaxData_Sample"));
        QCOMPARE(readFile(dir.filePath("TaxData_Sample.java")),
                 readFile(golden("TaxData_Sample.java")));
    }

    // The developer command reaches the generators through the form's own operations.
    void formOperationsWriteAllThreeFiles()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("xml"));
        SampleTaxForm form;
        const QByteArray folder = QFile::encodeName(dir.path());
        // The calls go through the base type, so the line written by SampleTaxForm's
        // implementation part appears only if the base operation reaches the override. Return
        // values are not looked at here; the three files are the evidence.
        CTaxData_Form &base = form;
        base.WriteJavaFile(folder.constData(), "TaxData_Sample", false);
        base.WriteXMLFile(folder.constData(), "TaxData_Sample", "sample.xml", kCurrentVersion);
        base.WriteBrilliantFormXmlFile(folder.constData(), "TaxData_Sample", "sample.xml",
                                       kCurrentVersion);
        QCOMPARE(readFile(dir.filePath("TaxData_Sample.java")),
                 readFile(golden("TaxData_Sample.java")));
        QCOMPARE(readFile(dir.filePath("sample.xml")), readFile(golden("positions_new.xml")));
        QCOMPARE(readFile(dir.filePath("xml/sample.xml")), readFile(golden("layout.xml")));
    }

    void javaPrintClassNeedsClassNameAndFolder()
    {
        QTemporaryDir dir;
        SampleForm form;
        const QByteArray folder = QFile::encodeName(dir.path());
        // An empty class name and a missing folder must both give false. The directory is listed
        // afterwards to show that neither attempt left a partial file or created the folder.
        QVERIFY(!writeJavaPrintClassFile(folder.constData(), "", form.javaBody()));
        QVERIFY(!writeJavaPrintClassFile((folder + "/missing").constData(), "TaxData_Sample",
                                         form.javaBody()));
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void newPositionFile()
    {
        QTemporaryDir dir;
        SampleForm form;
        // With no earlier file in the directory there are no positions to keep, so the result is
        // the file with default positions.
        QVERIFY(writeFieldPositionFile(form.fields, QFile::encodeName(dir.path()).constData(),
                                       "sample.xml", kCurrentVersion));
        QCOMPARE(readFile(dir.filePath("sample.xml")), readFile(golden("positions_new.xml")));
    }

    // Regeneration keeps the stored positions and the form attributes, adds new fields at the
    // default position and drops retired and vanished fields; doing it again changes nothing.
    void regeneratedPositionFile()
    {
        QTemporaryDir dir;
        // The placed file is copied under the name the generator will use, because it reads the
        // old positions from the very file it then replaces.
        QVERIFY(QFile::copy(golden("positions_placed.xml"), dir.filePath("sample.xml")));
        SampleForm form;
        const QByteArray folder = QFile::encodeName(dir.path());

        QVERIFY(writeFieldPositionFile(form.fields, folder.constData(), "sample.xml",
                                       kCurrentVersion));
        const QByteArray regenerated = readFile(dir.filePath("sample.xml"));
        QCOMPARE(regenerated, readFile(golden("positions_regenerated.xml")));

        // The second run reads what the first one wrote. Comparing with those bytes shows that the
        // output is stable and does not grow or drift with repeated runs.
        QVERIFY(writeFieldPositionFile(form.fields, folder.constData(), "sample.xml",
                                       kCurrentVersion));
        QCOMPARE(readFile(dir.filePath("sample.xml")), regenerated);
    }

    void unreadablePositionFileGivesDefaults()
    {
        QTemporaryDir dir;
        {
            // The inner block closes the file, which flushes it to disk before the generator reads
            // it.
            QFile broken(dir.filePath("sample.xml"));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            // The field and form elements are left open, so this is not well-formed XML. The
            // position 5 that comes before the break must not be taken over, and the result equals
            // that of a first run.
            broken.write("<form><field><name>fld_trust_name</name><x>5</x>");
        }
        SampleForm form;
        QVERIFY(writeFieldPositionFile(form.fields, QFile::encodeName(dir.path()).constData(),
                                       "sample.xml", kCurrentVersion));
        QCOMPARE(readFile(dir.filePath("sample.xml")), readFile(golden("positions_new.xml")));
    }

    // A folder where the position file should be is neither read nor replaced.
    void folderInPlaceOfThePositionFile()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sample.xml"));
        SampleForm form;
        QVERIFY(!writeFieldPositionFile(form.fields, QFile::encodeName(dir.path()).constData(), "sample.xml",
                                        kCurrentVersion));
        // The false return is not enough on its own: the folder must still be there, neither
        // removed nor overwritten by a file.
        QVERIFY(QFileInfo(dir.filePath("sample.xml")).isDir());
    }

    void layoutDescription()
    {
        QTemporaryDir dir;
        // The layout goes into an xml folder below the one passed in, while the position file of
        // the same name goes into the passed folder itself. The two therefore do not overwrite
        // each other.
        QVERIFY(QDir(dir.path()).mkdir("xml"));
        SampleForm form;
        QVERIFY(writeLayoutDescriptionFile(form.fields, QFile::encodeName(dir.path()).constData(),
                                           "TaxData_Sample", "sample.xml", kCurrentVersion));
        QCOMPARE(readFile(dir.filePath("xml/sample.xml")), readFile(golden("layout.xml")));
    }

    // A form row without an XML file name gets neither file.
    void emptyFileNameWritesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("xml"));
        SampleForm form;
        const QByteArray folder = QFile::encodeName(dir.path());
        QVERIFY(!writeFieldPositionFile(form.fields, folder.constData(), "", kCurrentVersion));
        QVERIFY(!writeLayoutDescriptionFile(form.fields, folder.constData(), "TaxData_Sample", "",
                                            kCurrentVersion));
        // Here the file name is given but the folder is empty, which is refused in the same way.
        QVERIFY(!writeLayoutDescriptionFile(form.fields, "", "TaxData_Sample", "sample.xml",
                                            kCurrentVersion));
        // The xml folder made by this test must be the only entry left, and it must be empty, so
        // neither writer created a file before it gave up.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"xml"});
        QVERIFY(QDir(dir.filePath("xml")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPrintFileGenerators)
#include "tst_printfilegenerators.moc"
