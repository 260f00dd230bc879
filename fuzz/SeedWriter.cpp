// Writes the seed inputs of the harnesses with the program's own writers, under the program's
// start-up settings: return files of every kind this build makes (and one as last year's file),
// the body of every form, slip and note in them, the settings file as the preferences write it,
// and the answers the services give.
//
//     tavrel_fuzz_seeds <folder>     fills <folder>/<harness>/

#include "FuzzReturns.h"

#include "config/CT2AppConfig.h"
#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"
#include "returnfile/ReturnFileFormat.h"
#include "startup/StartupStatics.h"

#include "FormBodyXml.h"
#include "TaxDataForm.h"
#include "notes/TaxData_TaxNote.h"
#include "slips/received/TaxData_Slip_TextPlain.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>

namespace {

bool g_failed = false;

void writeSeed(QDir const &folder, QString const &name, QByteArray const &bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "seeds: cannot write %s\n", qPrintable(file.fileName()));
        g_failed = true;
    }
}

QByteArray readAll(QString const &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDir subfolder(QDir const &root, char const *name)
{
    root.mkpath(QLatin1String(name));
    return QDir(root.filePath(QLatin1String(name)));
}

// A return of the kind with every form, a note and slips, and a few amounts in them.
bool fillReturn(IndividualTaxData &document, int kind)
{
    if (!FuzzReturns::makeReturn(document, kind))
        return false;
    if (TaxData_T3Ret *t3 = document.GetT3Ret()) {
        t3->fld_other_1.m_value = 1500.25;
        t3->fld_instalment.m_value = 300.0;
    }
    for (IndividualTaxData::NoteEntry const &entry : document.Notes()) {
        entry.note->box_name.m_value = CString("Rent\nsecond line");
        entry.note->box_1.m_value = 12.5;
    }
    // A text in the long form of a large text field.
    for (CTaxData_Form *slip : document.Slips())
        if (auto *text = qobject_cast<TaxData_Slip_TextPlain *>(slip))
            text->fld_content.m_value = CString(QString::fromUtf8("Lettre du fiduciaire\nsecond line"));
    document.CalculateAll();
    return true;
}

void writeReturnSeeds(QDir const &root, QString const &pluginFolder)
{
    QDir const returns = subfolder(root, "returnfile");
    QDir const bodies = subfolder(root, "formbody");
    CProvPluginLoader loader(pluginFolder);
    QTemporaryDir scratch;
    int made = 0;
    for (int kind = FORM_T3RET; kind <= FORM_T3S; ++kind) {
        IndividualTaxData document(&loader);
        if (!fillReturn(document, kind))
            continue;
        QString const path = scratch.filePath(QStringLiteral("kind-%1.d25").arg(kind));
        CString message;
        if (document.SaveReturnFile(path, message) != ReturnFile::kOk) {
            std::fprintf(stderr, "seeds: %s\n", qPrintable(message.m_str));
            g_failed = true;
            continue;
        }
        QByteArray const file = readAll(path);
        writeSeed(returns, QStringLiteral("kind-%1.d25").arg(kind), file);
        ++made;
        if (kind == FORM_T3RET) {
            // The same return as last year's file, with a trailer that matches it again, and as
            // files of the time before the trailer.
            QByteArray content = file.left(file.size() - ReturnFile::kTrailerSize);
            writeSeed(returns, QStringLiteral("no-trailer.d25"), content);
            qToLittleEndian<qint32>(ReturnFile::kLastTaxYear, content.data() + 4);
            writeSeed(returns, QStringLiteral("last-year.d24"), content + ReturnFile::trailerFor(content));
        }
        auto bodyOf = [&](CTaxData_Form *object, QString const &name) {
            writeSeed(bodies, QStringLiteral("kind-%1-%2.xml").arg(kind).arg(name),
                      buildFormBodyText(object->m_vecFields, object->m_listSubRecords));
        };
        for (CTaxData_Form *form : document.Forms())
            bodyOf(form, QStringLiteral("form-%1").arg(form->m_formID));
        for (CTaxData_Form *slip : document.Slips())
            bodyOf(slip, QStringLiteral("slip-%1").arg(slip->m_formID));
        for (CTaxData_Form *slip : document.IssuedSlips())
            bodyOf(slip, QStringLiteral("issued-%1").arg(slip->m_formID));
        for (IndividualTaxData::NoteEntry const &entry : document.Notes())
            bodyOf(entry.note, QStringLiteral("note-%1").arg(entry.id));
    }
    // Recipes of bodies (fuzz/returnfile.cpp): one small step of each shape.
    for (char shape = 0; shape < 6; ++shape)
        writeSeed(returns, QStringLiteral("recipe-%1.body").arg(int(shape)),
                  QByteArray("BODY") + shape + QByteArray("\0\x04\x01x", 4));
    if (made == 0) {
        std::fprintf(stderr, "seeds: no return could be made\n");
        g_failed = true;
    }
}

void writeSettingsSeeds(QDir const &root)
{
    QDir const folder = subfolder(root, "settings");
    CT2AppConfig config;
    config.m_eFileTransmitterNo = CString("K4321");
    config.m_eFilePreparerNo = CString("P9876");
    config.m_repID = CString("RX12345");
    config.m_craHostProd = CString("https://filing.example");
    config.m_useTestHost = true;
    config.m_printServiceURL = CString("https://print.example/api/v1/print");
    config.m_pdfFolder = CString(QString::fromUtf8("/home/préparateur/PDF"));
    config.m_uiFontSizeText = CString("11");
    QTemporaryDir scratch;
    QString const path = scratch.filePath(QStringLiteral("gr_path.ini"));
    QFile existing(path);
    if (existing.open(QIODevice::WriteOnly))
        existing.write("# kept as it is\nUnknownKey = value = with equals\r\nplatform=Linux\n");
    existing.close();
    if (!config.writeTo(path)) {
        std::fprintf(stderr, "seeds: the settings cannot be written\n");
        g_failed = true;
        return;
    }
    writeSeed(folder, QStringLiteral("gr_path.ini"), readAll(path));
}

void writeCsvSeeds(QDir const &root)
{
    QDir const folder = subfolder(root, "csv");
    writeSeed(folder, QStringLiteral("shares.csv"),
              "Description,Shares,Acquired,Proceeds,ACB,Outlays\r\n"
              "\"Maple Bank, common\",100,2019-05-01,\"$1,234.50\",980.00,9.99\r\n"
              "Birch Energy pref,50,2021-11-30,2500,2600,\r\n\r\n  ,  \n\"multi\nline\",\"say \"\"hi\"\"\"\n");
}

void writeReplySeeds(QDir const &root)
{
    QDir const folder = subfolder(root, "servicereply");
    // The first byte picks the status: 0 gives 200, 6 gives 400, 9 gives 500 (see the harness).
    struct Reply { char status; char const *name; char const *body; };
    Reply const replies[] = {
        {0, "filing-accepted", R"({"confirmationNumber":"T3CONF-20250001","status":"ACCEPTED"})"},
        {8, "filing-rejected", R"({"errors":[{"code":"T3-0100","message":"The return was rejected."}]})"},
        {0, "signature-request", R"({"sr_id":5150,"status":"pending"})"},
        {0, "signature-completed", R"({"sr_id":5150,"status":"completed","completed_at_utc":"2026-03-01T19:05:09Z"})"},
        {0, "report-received", R"({"status":"received"})"},
        {0, "batch-accepted", R"({"status":"accepted","batch_id":"WX-1","slip_count":3})"},
        {9, "server-error", R"({"error":"database down"})"},
        {4, "redirect", R"({"confirmationNumber":"T3CONF-20250001"})"},
        {0, "html", "<html><body>accepted</body></html>"},
    };
    for (Reply const &reply : replies)
        writeSeed(folder, QLatin1String(reply.name), QByteArray(1, reply.status) + QByteArray(reply.body));
}

} // namespace

int main(int argc, char **argv)
{
    // The files are written as the program writes them, so that it opens every return seed.
    applyStartupStatics();
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavrel_fuzz_seeds <folder>\n");
        return 2;
    }
    QDir root(QString::fromLocal8Bit(argv[1]));
    if (!root.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "seeds: cannot make %s\n", argv[1]);
        return 2;
    }
    writeReturnSeeds(root, QStringLiteral(TAVREL_FUZZ_PLUGIN_DIR));
    writeSettingsSeeds(root);
    writeCsvSeeds(root);
    writeReplySeeds(root);
    return g_failed ? 1 : 0;
}
