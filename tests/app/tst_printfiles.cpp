// The writers of the developer command Generate Print Files: every print file into a folder of the
// test's own, from the code tables; a folder they may not write into and a file they cannot write
// are named, and no name from a table leaves the folder.
#include "core/FormFactories.h"
#include "core/IndividualTaxData.h"
#include "core/PrintFileWriters.h"
#include "plugins/CProvPluginLoader.h"

#include "CodeTables.h"
#include "TaxDataForm.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

QString textOf(QString const &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Every file under the folder, by its path relative to it, sorted.
QStringList filesIn(QString const &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QString tableLine(int id, char const *className)
{
    return QStringLiteral("CLASS_NAMES.put(%1, \"%2\");").arg(id).arg(QLatin1String(className));
}

using Writer = std::function<printfiles::Outcome(QString const &, IndividualTaxData &)>;

// The command's writers, alone and together.
QList<QPair<char const *, Writer>> writers()
{
    return {
        {"forms", [](QString const &folder, IndividualTaxData &maker) { return writeTaxFormTypeJava(folder, maker); }},
        {"slips", [](QString const &folder, IndividualTaxData &) { return writeSlipDataTypeJava(folder); }},
        {"note", [](QString const &folder, IndividualTaxData &) { return writeNoteDataTypeJava(folder); }},
        {"all three", [](QString const &folder, IndividualTaxData &maker) { return writePrintFiles(folder, maker); }},
    };
}

} // namespace

class TestPrintFiles : public QObject
{
    Q_OBJECT

private:
    // The plug-ins the program is built with make the provincial forms.
    CProvPluginLoader m_loader{QStringLiteral(TAVREL_PROGRAM_PLUGIN_DIR)};

private slots:
    // A print class, a position file and a layout file for every form row with an XML file name,
    // a print class for every slip kind and the note, and the three tables listing each of them.
    void everyFormSlipAndNoteGetsItsFiles()
    {
        QTemporaryDir folder;
        IndividualTaxData maker(&m_loader);
        printfiles::Outcome const outcome = writePrintFiles(folder.path(), maker);
        QVERIFY2(outcome.ok, qPrintable(outcome.message));

        QDir const dir(folder.path());
        QStringList expected{"NoteData_General.java", "NoteDataType.java", "SlipDataType.java", "TaxFormType.java"};
        QStringList skipped;
        QString const forms = textOf(dir.filePath("TaxFormType.java"));
        for (STRUCT_FORM_INFO const &row : Global_Forms_Info) {
            if (!*row.xmlFile)
                continue;
            if (!maker.CanMakeForm(static_cast<ENUMTYPE_FORM>(row.id))) {
                skipped << QLatin1String(row.title);
                QVERIFY(!forms.contains(tableLine(row.id, row.dataClass)));
                continue;
            }
            expected << QLatin1String(row.dataClass) + QLatin1String(".java") << QLatin1String(row.xmlFile)
                     << QLatin1String("xml/") + QLatin1String(row.xmlFile);
            QVERIFY2(forms.contains(tableLine(row.id, row.dataClass)), row.dataClass);
        }
        QString const slips = textOf(dir.filePath("SlipDataType.java"));
        for (STRUCT_SLIP_INFO const &row : Global_Slips_Info) {
            if (!*row.dataClass)
                continue;
            std::unique_ptr<CTaxData_Form> slip(NewSlipData(static_cast<ENUMTYPE_SLIP>(row.id), 1));
            if (!slip) {
                skipped << QLatin1String(row.title);
                continue;
            }
            expected << QLatin1String(row.dataClass) + QLatin1String(".java");
            QVERIFY2(slips.contains(tableLine(row.id, row.dataClass)), row.dataClass);
        }
        QVERIFY(textOf(dir.filePath("NoteDataType.java")).contains(tableLine(0, "NoteData_General")));
        expected.sort();
        QCOMPARE(filesIn(folder.path()), expected);
        QCOMPARE(outcome.skipped, skipped);
        // The return, the federal schedules, the slips and this build's provinces are all there.
        for (char const *made : {"TaxData_T3.java", "s12.xml", "xml/t3.xml", "SlipData_T3.java", "TaxData_ON_Tax.java"})
            QVERIFY2(expected.contains(QLatin1String(made)), made);

        // The print classes and the tables are Java of the report engine's package.
        QString const t3 = textOf(dir.filePath("TaxData_T3.java"));
        QVERIFY(t3.startsWith(QLatin1String("package myquenby.makereport;\n")));
        QVERIFY(t3.contains(QLatin1String("public class TaxData_T3 extends TaxFormData\n")));
        QVERIFY(forms.startsWith(QLatin1String("package myquenby.makereport;\n")));
        QVERIFY(forms.contains(QLatin1String("public class TaxFormType\n")));
        QVERIFY(textOf(dir.filePath("xml/t3.xml")).startsWith(QLatin1String("<form classname=\"T3\">")));

        // Run again, the files are written over: the same files, the positions kept.
        QVERIFY(writePrintFiles(folder.path(), maker).ok);
        QCOMPARE(filesIn(folder.path()), expected);
    }

    // A folder the writers may not write into is named, and nothing is written, by each writer.
    void folderThatCannotTakeTheFiles_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::newRow("not set") << "not set";
        QTest::newRow("missing") << "missing";
        QTest::newRow("read-only") << "read-only";
        QTest::newRow("a file") << "a file";
    }
    void folderThatCannotTakeTheFiles()
    {
        QFETCH(QString, problem);
        QTemporaryDir parent;
        QString folder = QDir(parent.path()).filePath(QStringLiteral("print"));
        QString named = QDir::toNativeSeparators(folder);
        if (problem == QLatin1String("not set")) {
            folder = QStringLiteral("  ");
            named = QStringLiteral("DevPrintFilePath");
        } else if (problem == QLatin1String("read-only")) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else if (problem == QLatin1String("a file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        IndividualTaxData maker(&m_loader);
        for (auto const &writer : writers()) {
            printfiles::Outcome const outcome = writer.second(folder, maker);
            QVERIFY2(!outcome.ok, writer.first);
            QVERIFY2(outcome.message.contains(named), qPrintable(outcome.message));
        }
        if (problem == QLatin1String("read-only")) {
            QVERIFY(filesIn(folder).isEmpty());
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
    }

    // A file the generators cannot write stops the writer, which names it; the table is then not
    // written.
    void fileThatCannotBeWrittenIsNamed_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("table");
        QTest::newRow("print class of a form") << "TaxData_S12.java" << "TaxFormType.java";
        QTest::newRow("position file") << "s12.xml" << "TaxFormType.java";
        QTest::newRow("layout file") << "xml/s12.xml" << "TaxFormType.java";
        QTest::newRow("print class of a slip") << "SlipData_T5.java" << "SlipDataType.java";
        QTest::newRow("table") << "NoteDataType.java" << "NoteDataType.java";
    }
    void fileThatCannotBeWrittenIsNamed()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, table);
        QTemporaryDir folder;
        // A folder where the file should go.
        QVERIFY(QDir(folder.path()).mkpath(blocked));
        IndividualTaxData maker(&m_loader);
        printfiles::Outcome const outcome = writePrintFiles(folder.path(), maker);
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.message.contains(QDir::toNativeSeparators(QDir(folder.path()).filePath(blocked))),
                 qPrintable(outcome.message));
        if (table != blocked)
            QVERIFY(!QFile::exists(QDir(folder.path()).filePath(table)));
    }

    // No name taken from a code table may step outside the folder.
    void namesThatLeaveTheFolderAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("a file name") << "s1a.xml" << true;
        QTest::newRow("a class name") << "TaxData_T3" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("up a folder") << "../s1.xml" << false;
        QTest::newRow("up, Windows") << "..\\s1.xml" << false;
        QTest::newRow("into a folder") << "xml/s1.xml" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("the parent") << ".." << false;
    }
    void namesThatLeaveTheFolderAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(printfiles::isPlainFileName(name), plain);
    }
};

QTEST_MAIN(TestPrintFiles)
#include "tst_printfiles.moc"
