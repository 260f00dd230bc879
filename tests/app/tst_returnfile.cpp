/*
 * Saves trust returns, reads them back and alters the saved bytes to see what the reader takes and
 * what it refuses. Tests mostly start from one sample return: helpers patch it at fixed offsets,
 * or write a file by hand, and then add a matching trailer or leave it off, so that the check
 * under test decides and not the digest. A refused load is expected to leave document and file as
 * they were. Further tests import a previous year's file and try list and size limits, permissions
 * and leftover temporary copies. One temporary folder serves the whole run, so file names matter.
 */
#include "../support/ProgramStart.h"
#include "../support/ReturnKindChecks.h"
#include "../support/TestFiles.h"
#include "../support/TrustReturnData.h"
#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"
#include "returnfile/CReturnFileReader.h"
#include "returnfile/CReturnFileWriter.h"
#include "returnfile/ReturnFileFormat.h"
#include "startup/TabWndApp.h"

#include "DateUtils.h"
#include "FormBodyXml.h"
#include "MyDataStream.h"
#include "ftc/TaxData_ForeignTaxCredit.h"
#include "notes/TaxData_TaxNote.h"
#include "sch1/TaxData_Sch1.h"
#include "sch2/TaxData_Sch2.h"
#include "sch7/TaxData_Sch7.h"
#include "summary/TaxData_T1KSNew.h"
#include "slips/received/TaxData_Slip_T3.h"
#include "slips/received/TaxData_Slip_T5.h"
#include "t183/TaxData_T183Trust.h"
#include "t2125/TaxData_T2125_New.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {

// The checks in here return from this helper only: after a failed open or a short write the test
// is marked as failed, but the calling test runs on. Truncate lets a test write a shorter file to
// a path it has used before without a tail of the older content staying behind.
void writeAll(QString const &path, QByteArray const &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The array comes in by value, so data() detaches the copy and the caller's bytes stay intact;
// that lets a test make several variants of one good file. The four bytes from offset on must lie
// inside the array, which is not checked here. Writing 2024 at kYearAt stores the bytes E8 07 00
// 00.
QByteArray withInt(QByteArray bytes, int offset, qint32 value)
{
    qToLittleEndian<qint32>(value, bytes.data() + offset);
    return bytes;
}

// A saved file without its trailer, as files were written before it existed.
QByteArray withoutTrailer(QByteArray const &file)
{
    // Use this only on a file that does end in a trailer; from any other file it would cut real
    // content. The trailer has to go before a header value is changed, because its digest covers
    // the header as well and the file would otherwise be refused for the digest alone.
    return file.left(file.size() - ReturnFile::kTrailerSize);
}

// The bytes of a file followed by a trailer that matches them.
QByteArray sealed(QByteArray const &content)
{
    // The content passed in must have lost its old trailer first. A trailer left in place would
    // count as content and so would stand as extra bytes after the last note, which the reader
    // refuses.
    return content + ReturnFile::trailerFor(content);
}

// Offsets in the file of the sample return.
constexpr int kVersionAt = 0;
// The version fills bytes 0 to 3 and the tax year bytes 4 to 7, both as little-endian 32-bit
// numbers. These positions are written out here instead of being taken from the writer, so a
// change of the file's layout shows up as failing tests.
constexpr int kYearAt = 4;
// Version and year take 8 bytes and the reserved area the next 48 (4 + 44), which puts the return
// kind at byte 56 and the form count at byte 60.
constexpr int kKindAt = 4 + 4 + 4 + 44;
constexpr int kFormCountAt = kKindAt + 4;
// After the form count at 60 comes the first form's id at 64, so its archive marker is 8 bytes
// past the count, at 68.
constexpr int kFirstMarkerAt = kFormCountAt + 8;
// The marker at 68 is followed by the body's length at 72, and the scrambled text begins at 76.
// The offsets fit whichever form stands first. In the sample that is the T3 return, but a return
// with a summary has the summary there, so patches aimed at the T3 body need a sample without one.
constexpr int kFirstBodyTextAt = kFirstMarkerAt + 8;

// A saved file with the text in place of the first form's body (the trust return's), scrambled
// as the writer scrambles it, under a trailer that matches again.
QByteArray withFirstBody(QByteArray const &saved, QByteArray text)
{
    const QByteArray good = withoutTrailer(saved);
    // The old length, read from the four bytes before the text, tells where the rest of the file
    // resumes. It is needed because the new text may be longer or shorter than the one it
    // replaces.
    const qint32 oldLength = qFromLittleEndian<qint32>(good.constData() + kFirstBodyTextAt - 4);
    // Scrambling is an XOR with the key's UTF-8 bytes, starting again at the key's first byte for
    // each body and repeating the key as needed. The same operation turns the text back, so the
    // reader sees exactly the text passed in. An empty key would make the modulo below divide by
    // zero.
    const QByteArray key = CTaxData_Form::getFormBodyKey().m_str.toUtf8();
    for (int i = 0; i < text.size(); ++i)
        text[i] = char(text[i] ^ key[i % key.size()]);
    QByteArray length(4, '\0');
    qToLittleEndian<qint32>(text.size(), length.data());
    // The pieces are the head up to byte 72, the new length, the new text, and then the id of the
    // second form and what follows it. Sealing comes last, so the digest matches and only the body
    // itself can cause a refusal.
    return sealed(good.left(kFirstBodyTextAt - 4) + length + text + good.mid(kFirstBodyTextAt + oldLength));
}

} // namespace

// Qt Test runs the private slots one after another on a single object, and a slot ending in _data
// supplies the rows for the slot of the same name. The folder and the loader are therefore shared
// by the tests and by the rows of one test: a file stays in m_dir until it is overwritten, removed
// or the object is destroyed.
class TestReturnFile : public QObject
{
    Q_OBJECT

private:
    // Must be declared before m_loader: members are initialised in the order of their declaration,
    // and the loader's initialiser asks this folder for its path. The folder stays empty, so the
    // loader finds no provincial plugins and results do not depend on what is installed on the
    // machine.
    QTemporaryDir m_noPlugins;
    CProvPluginLoader m_loader{m_noPlugins.path()};
    // Some tests list this folder with a name filter such as "kept*" or "limited*" and expect
    // exactly one match. A new test should not give its files names that begin the same way.
    QTemporaryDir m_dir;

    QString path(QString const &name) const { return m_dir.filePath(name); }

    // Fills a document with values that are easy to lose in a file: markup characters in the
    // trust's name, a letter outside ASCII, cents, a date with a time, and notes whose ids 2 and 7
    // are not consecutive. Nothing is recalculated here; tests that need derived amounts call
    // CalculateAll themselves. A failed check leaves only this helper, with the document unfilled.
    void fillSample(IndividualTaxData &document)
    {
        QCOMPARE(document.InitNewReturn(
                     calendarYearTrust(QStringLiteral("Cedar & Pine <Trust>"), PROV_BC, QStringLiteral("T87654321"))),
                 0);
        TaxData_T3Ret *t3 = document.GetT3Ret();
        t3->fld_other_1.m_value = 1500.25;
        t3->fld_instalment.m_value = 300.0;
        t3->fld_i903_904.m_value = 0;
        // The file keeps date-times to the second.
        document.GetT183()->fld_ws_ESignedDate.m_value = QDateTime(QDate(2026, 2, 3), QTime(14, 5, 6));
        TaxData_TaxNote *note = document.AddTaxNote(2);
        note->box_name.m_value = "Rent";
        note->box_1.m_value = 12.5;
        document.AddTaxNote(7)->box_spec_4.m_value = QStringLiteral("Übertrag");
    }

    // Returns the path even when the save failed. The QCOMPARE family cannot be used in a function
    // that returns a value, since those macros leave with a bare return, so a failure is only
    // logged here and shows up when the caller reads the file.
    QString saveSample(QString const &name)
    {
        IndividualTaxData document(&m_loader);
        fillSample(document);
        CString message;
        const QString file = path(name);
        if (document.SaveReturnFile(file, message) != 0)
            qWarning("%s", qPrintable(message.m_str));
        return file;
    }

    // The head of a trust return file of this year, written by hand: version, tax year, reserved
    // area, return kind and form count, then the sample's T3 return as the first form.
    static void writeHeadAndT3Ret(MyDataStream &ar, IndividualTaxData &sample, qint32 formCount)
    {
        // The key stands in slot 2 of the reserved area and also scrambles the bodies, so both
        // uses must take the same value. The caller's formCount includes the T3 return written
        // here: with 3, the caller adds two more forms, then the counts of received slips, issued
        // slips and notes, each followed by its entries.
        const CString key = CTaxData_Form::getFormBodyKey();
        CReservedArea reserved;
        reserved.setString(1, "Tavrel2025");
        reserved.setString(2, key);
        // 66048 is 0x00010200, the same version that Serialize is given below and that a normal
        // save is checked for in writeThenReadGivesAnEqualReturn. The qint32 casts matter, because
        // the stream writes as many bytes as the type has.
        ar << qint32(66048) << qint32(2025);
        reserved.writeToArchive(ar);
        ar << qint32(FORM_T3RET) << formCount;
        ar << qint32(FORM_T3RET);
        sample.GetT3Ret()->Serialize(66048, key, ar);
    }

private slots:
    void writeThenReadGivesAnEqualReturn()
    {
        IndividualTaxData original(&m_loader);
        fillSample(original);
        CString message;
        const QString file = path("roundtrip.d25");
        QCOMPARE(original.SaveReturnFile(file, message), 0);

        const QByteArray bytes = readText(file);
        // The header values are compared with plain numbers, so renumbering a constant in the
        // program cannot silently change what is stored. Version 66048, year 2025 and kind 1 have
        // to stay readable for files that already exist.
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + kVersionAt), 66048);
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + kYearAt), 2025);
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + kKindAt), 1);

        IndividualTaxData loaded(&m_loader);
        QCOMPARE(loaded.LoadReturnFile(file, message), 0);
        // The document's own comparison decides here; the checks after it name single values, so
        // that a comparison which skipped a field would not hide a loss. They cover the escaped
        // trust name, the id of the second note and a non-ASCII text.
        QVERIFY(!(loaded != original));
        QCOMPARE(loaded.GetTrustProvince(), int(PROV_BC));
        QCOMPARE(loaded.GetT3Ret()->fld_trust_name.m_value.m_str, QString("Cedar & Pine <Trust>"));
        QCOMPARE(loaded.Notes().size(), size_t(2));
        QCOMPARE(loaded.Notes()[1].id, 7);
        QCOMPARE(loaded.Notes()[1].note->box_spec_4.m_value.m_str, QString("Übertrag"));
        CString entry;
        QCOMPARE(loaded.ReservedArea().getString(2, entry).m_str, CTaxData_Form::getFormBodyKey().m_str);

        // Writing the read return again gives the same file.
        const QString again = path("roundtrip-again.d25");
        QCOMPARE(loaded.SaveReturnFile(again, message), 0);
        QCOMPARE(readText(again), bytes);
    }

    void receivedSlipsTravelInTheFile()
    {
        IndividualTaxData original(&m_loader);
        fillSample(original);
        auto *t3 = static_cast<TaxData_Slip_T3 *>(original.AddSlip(SLIP_T3, IndividualTaxData::kReceivedSlip));
        t3->box_name.m_value = "Maple Income Fund";
        t3->box_curcy_name.m_value = "USD";
        t3->box_21.m_value = 1000.0;
        t3->box_percent.m_value = 50.0;
        auto *t5 = static_cast<TaxData_Slip_T5 *>(original.AddSlip(SLIP_T5, IndividualTaxData::kReceivedSlip));
        t5->box_9909.m_value = 100.0;
        // Calculation comes before the save so that the derived boxes are filled and go through
        // the file too. For the T3 slip, 1000.00 at the rate 1.3978 makes 1397.80, and 50 percent
        // of that is the 698.90 expected below.
        original.CalculateAll();
        CString message;
        const QString file = path("slips.d25");
        QCOMPARE(original.SaveReturnFile(file, message), 0);

        IndividualTaxData loaded(&m_loader);
        QCOMPARE(loaded.LoadReturnFile(file, message), 0);
        QVERIFY(!(loaded != original));
        QCOMPARE(loaded.Slips().size(), size_t(2));
        // The cast is unchecked, so the order of the slips matters: the T3 slip was added first
        // and has to come back first. The id comparison that follows confirms the type before a
        // box is read.
        auto *readT3 = static_cast<TaxData_Slip_T3 *>(loaded.Slips()[0]);
        QCOMPARE(readT3->getSlipID(), SLIP_T3);
        QCOMPARE(readT3->m_from, FROM_RECEIVED_SLIP);
        QCOMPARE(readT3->box_curcy_rate.m_value, 1.3978);
        QCOMPARE(readT3->box_21_percent.m_value, 698.90);
        auto *readT5 = static_cast<TaxData_Slip_T5 *>(loaded.Slips()[1]);
        QCOMPARE(readT5->getSlipID(), SLIP_T5);
        QCOMPARE(readT5->box_13.m_value, 100.0);
    }

    void readerAddsT183AndSchedules11And12WhenTheFileHasNone()
    {
        IndividualTaxData document(&m_loader);
        fillSample(document);
        // Takes out forms the sample was given when it was made, so the saved file really lacks
        // them. The save must still succeed, and it is the load that puts them back, which keeps
        // code that calls GetT183() after a load from meeting a null pointer.
        document.RemoveForm(document.GetT183());
        document.RemoveForm(document.GetFormByID(FORM_SCH11));
        document.RemoveForm(document.GetFormByID(FORM_SCH12));
        CString message;
        const QString file = path("no-t183.d25");
        QCOMPARE(document.SaveReturnFile(file, message), 0);
        IndividualTaxData loaded(&m_loader);
        QCOMPARE(loaded.LoadReturnFile(file, message), 0);
        QVERIFY(loaded.GetT183());
        QVERIFY(loaded.GetFormByID(FORM_SCH11));
        QVERIFY(loaded.GetFormByID(FORM_SCH12));
    }

    void foreignTaxCreditsKeepTheirCountriesInOrder()
    {
        IndividualTaxData document(&m_loader);
        fillSample(document);
        // Two forms with the same id can be told apart only by their position and content. France
        // gets 120.50 and Japan 75.25, so a swapped order or one form read twice would show in the
        // amounts as well as in the country names.
        for (char const *country : {"France", "Japan"}) {
            auto *credit = static_cast<TaxData_ForeignTaxCredit *>(document.AddForm(FORM_FFT));
            credit->fld_Country.m_value = country;
            credit->fld_ws_overwrite.m_value = 1;
            credit->fld_22091.m_value = country[0] == 'F' ? 120.5 : 75.25;
        }
        CString message;
        const QString file = path("two-countries.d25");
        QCOMPARE(document.SaveReturnFile(file, message), 0);
        IndividualTaxData loaded(&m_loader);
        QCOMPARE(loaded.LoadReturnFile(file, message), 0);
        std::vector<CTaxData_Form *> const &credits = loaded.GetFormsByID(FORM_FFT);
        QCOMPARE(credits.size(), size_t(2));
        auto const &france = *static_cast<TaxData_ForeignTaxCredit *>(credits[0]);
        auto const &japan = *static_cast<TaxData_ForeignTaxCredit *>(credits[1]);
        QCOMPARE(france.fld_Country.m_value.m_str, QStringLiteral("France"));
        QCOMPARE(france.fld_22091.m_value, 120.5);
        QCOMPARE(japan.fld_Country.m_value.m_str, QStringLiteral("Japan"));
        QCOMPARE(japan.fld_22091.m_value, 75.25);
        QCOMPARE(japan.fld_ws_overwrite.m_value, 1);
    }

    void formsAndSlipsWithoutClassAreReadPast()
    {
        // A return holding a form (Schedule 16) and a received slip (of a type a later release
        // may add) this build has no class for, between the forms it knows.
        IndividualTaxData sample(&m_loader);
        fillSample(sample);
        const CString key = CTaxData_Form::getFormBodyKey();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer);
        writeHeadAndT3Ret(ar, sample, 3);
        // The base class writes an ordinary marker, length and body without any fields of its own.
        // The length in front of a body is what lets a reader step over one it has no class for
        // and find the next id in the right place.
        CTaxData_Form unknown(FORM_NA);
        ar << qint32(FORM_SCH16);
        unknown.Serialize(66048, key, ar);
        ar << qint32(FORM_T183TRUST);
        sample.GetT183()->Serialize(66048, key, ar);
        // One received slip with the id 77 and its body, then a zero count of issued slips and a
        // zero count of notes. No trailer is added, so the file is read like one from before
        // trailers existed.
        ar << qint32(1) << qint32(77);
        unknown.Serialize(66048, key, ar);
        ar << qint32(0) << qint32(0);
        buffer.close();
        const QString file = path("unknown-parts.d25");
        writeAll(file, bytes);

        IndividualTaxData loaded(&m_loader);
        CString message;
        QCOMPARE(loaded.LoadReturnFile(file, message), 0);
        // The return, T183 and the Schedules 11 and 12 every trust return is given when its file
        // has none.
        QCOMPARE(loaded.Forms().size(), size_t(4));
        QVERIFY(loaded.GetFormByID(FORM_SCH11));
        QVERIFY(loaded.GetFormByID(FORM_SCH12));
        QVERIFY(loaded.Slips().empty());
        QCOMPARE(loaded.GetT3Ret()->fld_other_1.m_value, 1500.25);
    }

    void schedule1ExtraEntriesFollowItsBody()
    {
        IndividualTaxData original(&m_loader);
        fillSample(original);
        auto *sch1 = static_cast<TaxData_Sch1 *>(original.AddForm(FORM_SCH1));
        sch1->fld_ws_Shares_disposition_1.m_value = 250.0;
        // Three entries have the indexes 0 to 2, so index 2 below is the last one. Filling the
        // last shows that the whole array was written and read, and not only its beginning.
        sch1->AllocateMoreEquityEntries(3);
        sch1->fld_ws_moreentry_num.m_value = 3.0;
        sch1->moreEquityEntry(2).fld_name.m_value = QStringLiteral("Fonds Érable");
        sch1->moreEquityEntry(2).fld_disposition.m_value = 1234.5;
        // The note lies behind the forms in the file. If the reader took a wrong number of bytes
        // for the extra share entries, what follows would be read from the wrong place, and this
        // text would not come back.
        original.AddTaxNote(9)->box_name.m_value = "After the forms";
        CString message;
        const QString file = path("sch1.d25");
        QCOMPARE(original.SaveReturnFile(file, message), 0);

        IndividualTaxData loaded(&m_loader);
        QCOMPARE(loaded.LoadReturnFile(file, message), 0);
        QVERIFY(!(loaded != original));
        auto *read = static_cast<TaxData_Sch1 *>(loaded.GetFormByID(FORM_SCH1));
        QVERIFY(read);
        QCOMPARE(read->moreEquityEntryCount(), 3);
        QCOMPARE(read->moreEquityEntry(2).fld_name.m_value.m_str, QString("Fonds Érable"));
        QCOMPARE(loaded.Notes().back().note->box_name.m_value.m_str, QString("After the forms"));
    }

    void schedule1CountLargerThanTheFileIsRefused()
    {
        IndividualTaxData sample(&m_loader);
        fillSample(sample);
        const CString key = CTaxData_Form::getFormBodyKey();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer);
        writeHeadAndT3Ret(ar, sample, 3);
        // A body announcing 5000 extra share entries (within the limit), followed by one entry's bytes.
        TaxData_Sch1 sch1;
        sch1.fld_ws_moreentry.m_value = 5000;
        ar << qint32(FORM_SCH1);
        // The qualified call bypasses the class's own Serialize and writes the form body alone.
        // The entries that normally follow it are left to the next line, so the announced 5000 and
        // the 132 bytes present can disagree.
        sch1.CTaxData_Form::Serialize(66048, key, ar);
        ar.writeRawData(QByteArray(132, '\0').constData(), 132);
        ar << qint32(FORM_T183TRUST);
        sample.GetT183()->Serialize(66048, key, ar);
        ar << qint32(0) << qint32(0) << qint32(0);
        buffer.close();
        const QString file = path("sch1-count.d25");
        writeAll(file, bytes);

        IndividualTaxData document(&m_loader);
        fillSample(document);
        // A separate copy taken before the load, against which the document is compared
        // afterwards. The document already holds a return, so a reader that filled it in piece by
        // piece before refusing would be noticed.
        IndividualTaxData unchanged(document);
        CString message;
        QCOMPARE(document.LoadReturnFile(file, message), 99);
        QVERIFY2(message.m_str.contains("damaged"), qPrintable(message.m_str));
        QVERIFY(document == unchanged);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");

        // change: 0 none (missing file), 1 newer version, 2 version below every archive, 3 other
        // tax year, 4 truncated at 6 bytes, 5 truncated in the forms, 6 one byte short, 7 bytes
        // after the last note, 8 a form body that does not decode, 9 an unknown return kind,
        // 10 a form count larger than the file, 11 a form without its archive marker, 12 a
        // return kind the forms do not match, 13 an impossible tax year, 14 an impossible
        // version, 15 a text file, 16 an empty file, 17 one amount changed under a trailer.
        // Every change but 4, 15, 16 and 17 gets a trailer that matches it, so that the reader's
        // own checks are tried.
        QTest::newRow("missing file") << "missing.d25" << 0 << 107 << "cannot be opened";
        // Version 66049 is just one above the current 66048 and gets the advice about a newer
        // version. The row "impossible version" further down uses 0x7F010200, which is larger
        // still but is reported as damage; the two rows together pin down that difference.
        QTest::newRow("newer version") << "newer.d25" << 1 << 99 << "newer version";
        QTest::newRow("no archive version") << "tiny-version.d25" << 2 << 99 << "damaged";
        // A neighbouring year is reported as the wrong year, with both years in the message, while
        // 21225 in a later row is taken as damage. The user of a file from 2024 thus learns what
        // it is instead of being told that it is broken.
        QTest::newRow("other tax year") << "year.d25" << 3 << 99 << "tax year 2024, not 2025";
        QTest::newRow("truncated header") << "short-header.d25" << 4 << 99 << "damaged";
        QTest::newRow("truncated forms") << "short-forms.d25" << 5 << 99 << "damaged";
        QTest::newRow("last byte missing") << "short-end.d25" << 6 << 99 << "damaged";
        QTest::newRow("trailing bytes") << "long.d25" << 7 << 99 << "damaged";
        QTest::newRow("body does not decode") << "body.d25" << 8 << 99 << "data of T3RET";
        QTest::newRow("unknown kind") << "kind.d25" << 9 << 99 << "damaged";
        QTest::newRow("form count too large") << "count.d25" << 10 << 99 << "damaged";
        QTest::newRow("marker missing") << "marker.d25" << 11 << 99 << "damaged";
        QTest::newRow("kind of another form") << "mismatch.d25" << 12 << 99 << "damaged";
        QTest::newRow("impossible tax year") << "year21225.d25" << 13 << 99 << "damaged";
        QTest::newRow("impossible version") << "version.d25" << 14 << 99 << "damaged";
        QTest::newRow("text file") << "notes.d25" << 15 << 99 << "is not a Tavrel 2025 return file.";
        QTest::newRow("empty file") << "empty.d25" << 16 << 99 << "is not a Tavrel 2025 return file.";
        QTest::newRow("digest differs") << "flipped.d25" << 17 << 99 << "damaged";
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(int, change);
        QFETCH(int, code);
        QFETCH(QString, says);

        const QString file = path(name);
        if (change != 0) {
            const QByteArray saved = readText(saveSample("good-" + name));
            const QByteArray good = withoutTrailer(saved);
            QByteArray bad = good;
            switch (change) {
            case 1: bad = withInt(good, kVersionAt, 66049); break;
            case 2: bad = withInt(good, kVersionAt, 100); break;
            case 3: bad = withInt(good, kYearAt, 2024); break;
            // Six bytes hold the whole version and half of the tax year, so the cut falls inside a
            // number. The result is written without a trailer, as a file cut short on disk would
            // have none.
            case 4: bad = good.left(6); break;
            // Keeps the first body's length field and only three bytes of its text, so the length
            // promises more than the file has left.
            case 5: bad = good.left(kFirstBodyTextAt + 3); break;
            // The sample ends with a note, so the byte lost is the last one of that note's body.
            // Everything before it is intact, which shows that a shortage at the very end is
            // noticed too.
            case 6: bad.chop(1); break;
            case 7: bad += QByteArray(4, '\0'); break;
            case 8: bad[kFirstBodyTextAt] = static_cast<char>(bad[kFirstBodyTextAt] ^ 0x55); break;
            case 9: bad = withInt(good, kKindAt, 9); break;
            case 10: bad = withInt(good, kFormCountAt, 1000000); break;
            case 11: bad = withInt(good, kFirstMarkerAt, 0x04030201); break;
            // The kind is a valid one, but the forms in the file are still those of a T3 return.
            // The reader has to compare the two, since either value passes when looked at alone.
            case 12: bad = withInt(good, kKindAt, FORM_T3M); break;
            case 13: bad = withInt(good, kYearAt, 21225); break;
            case 14: bad = withInt(good, kVersionAt, 0x7F010200); break;
            case 15: bad = "Trust notes for 2025\nCall the trustee about line 21.\n"; break;
            case 16: bad.clear(); break;
            case 17:
                // Starts from the saved file with its old trailer, unlike the other cases, and
                // flips one bit at byte 96, inside the first body. Only the digest is certain to
                // notice such a change, as the altered text might still parse as a different
                // amount.
                bad = saved;
                bad[kFirstBodyTextAt + 20] = static_cast<char>(bad[kFirstBodyTextAt + 20] ^ 0x04);
                break;
            }
            const bool keepAsIs = change == 4 || change == 15 || change == 16 || change == 17;
            writeAll(file, keepAsIs ? bad : sealed(bad));
        }
        const QByteArray before = readText(file);

        IndividualTaxData document(&m_loader);
        fillSample(document);
        IndividualTaxData unchanged(document);
        CString message;
        QCOMPARE(document.LoadReturnFile(file, message), code);
        QVERIFY2(message.m_str.contains(says), qPrintable(message.m_str));
        QVERIFY(message.m_str.contains(QDir::toNativeSeparators(file)));
        // The same three promises hold for each row: the document equals its copy, the file's
        // bytes are unchanged, and a missing file has not been created by the attempt to open it.
        // For the missing file, the check of QFile::exists below expects false.
        QVERIFY(document == unchanged);
        QCOMPARE(readText(file), before);
        QCOMPARE(QFile::exists(file), change != 0);
    }

    // A body that no version of the program writes, in a file that is otherwise sound, is refused
    // as damaged, naming the form, before the parser sees it: nested 40,000 deep it would end the
    // program with a stack overflow, and 200,000 attributes of one element would take minutes.
    // One line with a value beside either is still read.
    void bodiesBeyondTheLimitsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("read");
        const QByteArray line("<f n=\"fld_other_1\">77.50</f>");
        // The outer m element counts as the first level, hence depth - 1 inner elements. A depth
        // of 3 gives the m element with the line in it, followed by two x elements, one inside the
        // other. The row at exactly kMaxDepth therefore sits on the limit and must still be read.
        auto nested = [&line](int depth) {
            return "<m>" + line + QByteArray("<x>").repeated(depth - 1) + QByteArray("</x>").repeated(depth - 1)
                   + "</m>";
        };
        // The attribute n is the first one, so the loop starts at 1 and adds count - 1 more: a
        // count of 3 gives n, a1 and a2. The names differ because repeating an attribute name is
        // an error in XML and would have the body refused for another reason.
        auto attributes = [](int count) {
            QByteArray element("<f n=\"fld_other_1\"");
            for (int i = 1; i < count; ++i)
                element += " a" + QByteArray::number(i) + "=\"1\"";
            return "<m>" + element + ">77.50</f></m>";
        };
        QTest::newRow("40,000 nested elements") << nested(40000) << false;
        QTest::newRow("200,000 attributes") << attributes(200000) << false;
        QTest::newRow("nested as deep as allowed") << nested(FormBodyLimits::kMaxDepth) << true;
        QTest::newRow("as many attributes as allowed") << attributes(FormBodyLimits::kMaxAttributes) << true;
    }
    void bodiesBeyondTheLimitsAreRefused()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, read);
        const QString file = path("limits.d25");
        writeAll(file, withFirstBody(readText(saveSample("limits-good.d25")), body));
        const QByteArray before = readText(file);

        IndividualTaxData document(&m_loader);
        fillSample(document);
        IndividualTaxData unchanged(document);
        CString message;
        if (read) {
            // The accepted rows load into a document of their own and look for 77.50. The sample
            // has 1500.25 in that field, so the value can only have come from the replaced body.
            IndividualTaxData opened(&m_loader);
            QCOMPARE(opened.LoadReturnFile(file, message), 0);
            QCOMPARE(opened.GetT3Ret()->fld_other_1.m_value, 77.5);
            return;
        }
        QCOMPARE(document.LoadReturnFile(file, message), 99);
        QVERIFY2(message.m_str.contains(QStringLiteral("is damaged: the data of T3RET")),
                 qPrintable(message.m_str));
        QVERIFY(document == unchanged);
        QCOMPARE(readText(file), before);
    }

    // A file larger than any return the program writes is refused by its size, with the size in
    // the message, before a byte of it is read (read whole, a file of zero bytes would be refused
    // as no return file at all). The files are sparse: they take no room on the disk.
    void oversizedFilesAreRefusedUnread_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("says");
        // One byte over the limit also prints as 768.0 MB after rounding, so size and limit look
        // alike in this message. The row is there for the exact comparison: the limit itself is
        // allowed and one byte more is not.
        QTest::newRow("one byte more than allowed") << ReturnFile::kMaxFileBytes + 1 << "(768.0 MB)";
        // The first factor is a qint64 so that the product is computed in 64 bits. 3 GB is
        // 3,221,225,472 bytes, more than a 32-bit int can hold.
        QTest::newRow("3 GB") << qint64(3) * 1024 * 1024 * 1024 << "(3.0 GB)";
    }
    void oversizedFilesAreRefusedUnread()
    {
        QFETCH(qint64, size);
        QFETCH(QString, says);
        const QString file = path("oversized.d25");
        {
            QFile sparse(file);
            QVERIFY(sparse.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The file begins with a complete real return, so neither a bad header nor an empty
            // start could explain the refusal. The enclosing block closes the file before it is
            // loaded, and resize then leaves only a gap behind the return.
            QVERIFY(sparse.write(readText(saveSample("oversized-start.d25"))) > 0);
            QVERIFY(sparse.resize(size));
        }
        IndividualTaxData document(&m_loader);
        CString message;
        QCOMPARE(document.LoadReturnFile(file, message), 99);
        QFile::remove(file);
        QVERIFY2(message.m_str.contains(says + QStringLiteral(" is larger than any return file this program writes "
                                                              "(at most 768.0 MB)")),
                 qPrintable(message.m_str));
        QCOMPARE(document.GetReturnKind(), FORM_NA);
    }

    void fileWithoutTrailerReadsAsBefore()
    {
        IndividualTaxData original(&m_loader);
        fillSample(original);
        const QByteArray saved = readText(saveSample("with-trailer.d25"));
        // Pins the trailer as the last kTrailerSize bytes, calculated from just the bytes before
        // it. The marker at its start is what sets a file with a trailer apart from an older one.
        QCOMPARE(saved.right(ReturnFile::kTrailerSize), ReturnFile::trailerFor(withoutTrailer(saved)));
        QVERIFY(saved.right(ReturnFile::kTrailerSize).startsWith("#SHA256#"));

        const QString file = path("no-trailer.d25");
        writeAll(file, withoutTrailer(saved));
        IndividualTaxData loaded(&m_loader);
        CString message;
        QCOMPARE(loaded.LoadReturnFile(file, message), 0);
        QVERIFY(!(loaded != original));
        QCOMPARE(loaded.GetT3Ret()->fld_other_1.m_value, 1500.25);
    }

    // Every flipped bit of a saved return (a fixed sample spread over the whole file, the
    // trailer included) is either refused or, were it ever read, gives the original return.
    void flippedBitsAreRefusedOrHarmless()
    {
        IndividualTaxData original(&m_loader);
        fillSample(original);
        const QByteArray saved = readText(saveSample("flip-source.d25"));
        const int bits = saved.size() * 8;
        const QString file = path("flipped-bit.d25");
        // A stride prime to 8 visits every bit position within a byte and every part of the file.
        const int stride = 3;
        int tried = 0;
        int refused = 0;
        // Bit numbers run through the whole file: bit / 8 is the byte and bit % 8 the position in
        // it. The first steps 0, 3, 6, 9 change bits 0, 3 and 6 of byte 0 and then bit 1 of byte
        // 1, and after 24 bits the pattern repeats. Flips in the trailer's marker must be refused
        // too, although a file without any trailer is accepted.
        for (int bit = 0; bit < bits; bit += stride) {
            QByteArray bytes = saved;
            bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
            // A fresh file each time: truncating a file that holds data makes some file systems
            // write it through to the disk.
            QFile::remove(file);
            writeAll(file, bytes);
            IndividualTaxData loaded(&m_loader);
            CString message;
            ++tried;
            if (loaded.LoadReturnFile(file, message) != 0) {
                ++refused;
                continue;
            }
            QVERIFY2(!(loaded != original), qPrintable(QString("bit %1 read back changed").arg(bit)));
        }
        // Guards against a sample so small that the test would prove little. With a stride of 3,
        // at least 2000 tries need a file of 750 bytes or more.
        QVERIFY(tried >= 2000);
        // The digest covers every byte: none of these files opens.
        QCOMPARE(refused, tried);
    }

    void interruptedSaveLeavesTheOldFile()
    {
        const QString file = saveSample("kept.d25");
        const QByteArray before = readText(file);
        IndividualTaxData document(&m_loader);
        CString message;
        QCOMPARE(document.LoadReturnFile(file, message), 0);
        document.GetT3Ret()->fld_other_1.m_value = 99999.0;
        {
            // Uses the writer directly because SaveReturnFile would go on to replace the file.
            // Leaving the block destroys the writer with its work unfinished; the old file must
            // then be untouched and no temporary copy may remain beside it.
            CReturnFileWriter writer(file);
            QVERIFY(writer.write(document, message));
            // The program stops here, before the temporary file replaces the return file.
        }
        QCOMPARE(readText(file), before);
        QCOMPARE(QDir(m_dir.path()).entryList({"kept*"}, QDir::Files), QStringList{"kept.d25"});

        QCOMPARE(document.SaveReturnFile(m_dir.filePath("no-such-folder/x.d25"), message), 99);
        QVERIFY(message.m_str.contains("cannot be saved"));

        // A document without a return would make a file the reader refuses.
        IndividualTaxData empty(&m_loader);
        QCOMPARE(empty.SaveReturnFile(file, message), 99);
        QVERIFY(message.m_str.contains("no main form"));
        QCOMPARE(readText(file), before);

        // A form-body key that the reserved area cannot carry back would give an unreadable file.
        const CString key = CTaxData_Form::getFormBodyKey();
        // The key is shared by every form in the program, so it has to be put back whatever the
        // save does. For that reason the result is only stored and is compared after the key is
        // restored: a failing QCOMPARE returns at once and would leave later tests with the wrong
        // key.
        CTaxData_Form::setFormBodyKey(QString::fromLatin1(CReservedArea::scrambleKey().left(3)) + "xyz");
        const int result = document.SaveReturnFile(file, message);
        CTaxData_Form::setFormBodyKey(key);
        QCOMPARE(result, 99);
        QCOMPARE(readText(file), before);
    }

    void openAndSaveAreRecordedInTheStore()
    {
        TabWndAppFolders folders;
        folders.runFolder = path("app-run");
        folders.programFolder = path("app-program");
        folders.dataFolder = path("app-data");
        folders.pluginFolder = m_noPlugins.path();
        QVERIFY(QDir().mkpath(folders.runFolder));
        QVERIFY(QDir().mkpath(folders.programFolder));
        // While this application object exists, saves and loads made by any document are recorded
        // in its store, with no link between the two in this test. It has to be initialised before
        // the first save, or that save would be missing from the history.
        TabWndApp app(folders, nullptr, {});
        QCOMPARE(app.initInstance(), 0);

        IndividualTaxData document(&m_loader);
        fillSample(document);
        CString message;
        const QString file = path("recorded.d25");
        QCOMPARE(document.SaveReturnFile(file, message), 0);
        IndividualTaxData loaded(&m_loader);
        QCOMPARE(loaded.LoadReturnFile(file, message), 0);
        QCOMPARE(loaded.LoadReturnFile(path("not-there.d25"), message), 107);

        const QList<CSqliteDBManager::HistoryRow> rows = app.store().history();
        // Three actions but two rows: the attempt to load a file that does not exist leaves no
        // entry. The event names are sorted before the comparison, so the order in which the store
        // returns its rows does not matter.
        QCOMPARE(rows.size(), 2);
        QStringList events;
        for (CSqliteDBManager::HistoryRow const &row : rows) {
            events << row.event;
            QVERIFY(row.detail.contains(QDir::toNativeSeparators(file)));
        }
        events.sort();
        QCOMPARE(events, (QStringList{"open", "save"}));
        // The file was both saved and opened but appears once among the recent files, under its
        // absolute path.
        QCOMPARE(app.store().recentFiles(), QStringList{QFileInfo(file).absoluteFilePath()});
    }

    // A return of each kind other than the T3 return: saved under its kind, read back whole with
    // its form T183 and nothing else of the T3 return, and last year's file rolled forward (status
    // "Not filed yet", no longer the first return, amounts kept).
    void otherKindSavesReadsAndRollsForward_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("firstYear");
        QTest::addColumn<QString>("amounts");
        QTest::newRow("T3-RCA") << int(FORM_T3RCA) << QString::fromUtf8("Régime RCA Érable")
                                << "fld_first_year=0 fld_AmtEmployer_3=1234.56 fld_OptionABC=1 fld_627=300 "
                                   "fld_ws_FileStatus=1"
                                << "fld_first_year" << "fld_AmtEmployer_3=1234.56 fld_627=300.00";
        QTest::newRow("T3S") << int(FORM_T3S) << QString::fromUtf8("Régime SUB Érable")
                             << "fld_is_first_year=0 fld_241=1234.56" << "fld_is_first_year"
                             << "fld_241=1234.56 fld_090=1234.56";
        QTest::newRow("T3M") << int(FORM_T3M) << QString::fromUtf8("Fiducie Réclamation Érable")
                             << "fld_isFirstYear=0 fld_295=1000 fld_010=300 fld_ws_FileStatus=1" << "fld_isFirstYear"
                             << "fld_295=1000.00 fld_176=115.00 fld_090=-35.00";
        // The figures of this row can be followed by hand: 823.04 is two thirds of 1234.56, adding
        // the 100 of fld_241 gives 923.04, and taking off the 2000 of fld_010 leaves -1076.96.
        QTest::newRow("T3ATH-IND") << int(FORM_T3ATH) << QString::fromUtf8("Émile")
                                   << "fld_first_year=0 fld_line1=1234.56 fld_241=100 fld_010=2000" << "fld_first_year"
                                   << "fld_270=1234.56 fld_line4=823.04 fld_190=923.04 fld_090=-1076.96";
    }
    void otherKindSavesReadsAndRollsForward()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, entries);
        QFETCH(QString, firstYear);
        QFETCH(QString, amounts);

        NewReturnData data = calendarYearTrust(name);
        data.returnKind = ENUMTYPE_FORM(kind);
        IndividualTaxData original(&m_loader);
        QCOMPARE(original.InitNewReturn(data), 0);
        returnchecks::enter(*original.GetMainForm(), entries);
        original.CalculateAll();
        // The expected text serves twice: it tells the helper which fields to read, and it is what
        // the helper's answer must equal. Adding a "field=value" pair to a row is therefore enough
        // to have one more amount checked, here and again after the roll forward.
        QCOMPARE(returnchecks::amounts(*original.GetMainForm(), amounts), amounts);
        CString message;
        const QString saved = path(QStringLiteral("kind%1.d25").arg(kind));
        QCOMPARE(original.SaveReturnFile(saved, message), 0);
        QCOMPARE(qFromLittleEndian<qint32>(readText(saved).constData() + kKindAt), qint32(kind));

        IndividualTaxData loaded(&m_loader);
        QCOMPARE(loaded.LoadReturnFile(saved, message), 0);
        QVERIFY(!(loaded != original));
        QCOMPARE(int(loaded.GetReturnKind()), kind);
        QCOMPARE(loaded.Forms().size(), original.Forms().size());
        QVERIFY(!loaded.GetFormByID(FORM_SCH11));
        CString readName;
        loaded.GetMainForm()->getName(readName);
        QCOMPARE(readName.m_str, name);

        const QString file = path(QStringLiteral("kind%1.d24").arg(kind));
        // Makes a previous-year file out of one just saved. The trailer is taken off first, since
        // a changed year would no longer agree with the digest, and the import accepts the file
        // because its header now says 2024.
        writeAll(file, withInt(withoutTrailer(readText(saved)), kYearAt, 2024));
        IndividualTaxData imported(&m_loader);
        QCOMPARE(imported.ImportLastYearFile(file, STRUCT_IMPORT_LASTYEAR_PARAM(), message), 0);
        QCOMPARE(int(imported.GetReturnKind()), kind);
        TaxData_T3Base *rolled = imported.GetMainForm();
        QCOMPARE(rolled->fld_ws_FileStatus.m_value, 0);
        // The first-year field is found by the name given in the row, as each kind of return calls
        // it differently. The rows enter 0 for it, and after the import it must hold 1.
        QCOMPARE(static_cast<CIntField *>(formField(*rolled, firstYear.toStdString()))->m_value, 1);
        QCOMPARE(returnchecks::amounts(*rolled, amounts), amounts);
        QVERIFY(imported.GetT183());
    }

    void lastYearsFileRollsForward()
    {
        IndividualTaxData last(&m_loader);
        fillSample(last);
        TaxData_T3Ret *t3 = last.GetT3Ret();
        // Only the dates in the form are moved to 2024 here. The save still writes 2025 into the
        // header, which is why the year is patched separately below, and why the file at "saved"
        // can serve at the end as one of the wrong year.
        t3->setTaxYearStartEnd(QDate(2024, 1, 1), QDate(2024, 12, 31));
        t3->fld_ws_FileStatus.m_value = 1;
        auto *reserves = static_cast<TaxData_Sch2 *>(last.AddForm(FORM_SCH2));
        reserves->fld_2351.m_value = 1000.0;
        reserves->fld_2352.m_value = 400.0;
        last.CalculateAll();
        CString message;
        const QString saved = path("last.d25");
        QCOMPARE(last.SaveReturnFile(saved, message), 0);
        // Last year's program wrote no trailer.
        const QString file = path("last.d24");
        writeAll(file, withInt(withoutTrailer(readText(saved)), kYearAt, 2024));

        IndividualTaxData imported(&m_loader);
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        QCOMPARE(imported.ImportLastYearFile(file, param, message), 0);
        // Both dates move on by one year and the filing status goes from 1 back to 0, while the
        // amount of 1500.25 stays. Notes are dropped here because the option to keep them is not
        // set; the import that follows sets it and expects both notes.
        QCOMPARE(imported.GetT3Ret()->fld_start_date.m_value, QDate(2025, 1, 1));
        QCOMPARE(imported.GetT3Ret()->fld_end_date.m_value, QDate(2025, 12, 31));
        QCOMPARE(imported.GetT3Ret()->fld_ws_FileStatus.m_value, 0);
        QCOMPARE(imported.GetT3Ret()->fld_other_1.m_value, 1500.25);
        QVERIFY(imported.GetT183());
        QVERIFY(imported.Notes().empty());
        // Schedule 2 is always kept, its reserves cleared.
        auto *keptReserves = static_cast<TaxData_Sch2 *>(imported.GetFormByID(FORM_SCH2));
        QVERIFY(keptReserves);
        QCOMPARE(keptReserves->fld_2351.m_value, 0.0);
        QCOMPARE(keptReserves->fld_2352.m_value, 0.0);
        QCOMPARE(keptReserves->fld_2363.m_value, 0.0);

        param.bKeepAllNotes = 1;
        IndividualTaxData keepingNotes(&m_loader);
        QCOMPARE(keepingNotes.ImportLastYearFile(file, param, message), 0);
        QCOMPARE(keepingNotes.Notes().size(), size_t(2));

        // "Don't change tax year start/end" keeps last year's dates.
        STRUCT_IMPORT_LASTYEAR_PARAM keepYear;
        keepYear.bKeepTaxYear = 1;
        IndividualTaxData keepingYear(&m_loader);
        QCOMPARE(keepingYear.ImportLastYearFile(file, keepYear, message), 0);
        QCOMPARE(keepingYear.GetT3Ret()->fld_start_date.m_value, QDate(2024, 1, 1));
        QCOMPARE(keepingYear.GetT3Ret()->fld_end_date.m_value, QDate(2024, 12, 31));
        QCOMPARE(keepingYear.GetT3Ret()->fld_ws_FileStatus.m_value, 0);

        // A year end left blank (a cleared date stores the date edits' minimum date) stays blank.
        t3->setTaxYearStartEnd(QDate(2024, 1, 1), CDateField::BlankDate());
        QCOMPARE(last.SaveReturnFile(saved, message), 0);
        writeAll(file, withInt(withoutTrailer(readText(saved)), kYearAt, 2024));
        IndividualTaxData blankEnd(&m_loader);
        QCOMPARE(blankEnd.ImportLastYearFile(file, STRUCT_IMPORT_LASTYEAR_PARAM(), message), 0);
        // The start was a real date, 1 January 2024, yet it comes out null as well: with one end
        // of the tax year missing, neither date is moved to 2025.
        QVERIFY(blankEnd.GetT3Ret()->fld_start_date.m_value.isNull());
        QVERIFY(blankEnd.GetT3Ret()->fld_end_date.m_value.isNull());

        // This year's file is no previous-year file.
        IndividualTaxData wrongYear(&m_loader);
        // The mirror image of the year check in the refusals: an import takes 2024 and turns 2025
        // away. The document was empty before and must still have no return kind afterwards.
        QCOMPARE(wrongYear.ImportLastYearFile(saved, param, message), 99);
        QVERIFY(message.m_str.contains("tax year 2025, not 2024"));
        QCOMPARE(wrongYear.GetReturnKind(), FORM_NA);
    }

    // The summary goes first into the file with the day of the save, and into the next year with
    // its invoice unchanged; Schedule 7 is dropped there unless every form is kept.
    void summaryTravelsAndRollsForward()
    {
        // Holds the program's clock at one moment for as long as this object lives. The save date
        // can then be compared with a fixed day, and the test cannot fail by running across
        // midnight.
        FixedCurrentDateTime now(QDateTime(QDate(2026, 4, 30), QTime(16, 45)));
        IndividualTaxData last(&m_loader);
        fillSample(last);
        last.GetT3Ret()->setTaxYearStartEnd(QDate(2024, 1, 1), QDate(2024, 12, 31));
        static_cast<TaxData_Sch7 *>(last.AddForm(FORM_SCH7))->fld_colB_7.m_value = 600.0;
        last.CalculateAll();
        // The test never adds the summary itself; it looks it up after the first calculation. The
        // second calculation is needed because the invoice values are entered only afterwards:
        // 350.00 plus 13 percent, 45.50, makes the total of 395.50 expected after the import.
        auto *summary = static_cast<TaxData_T1KSNew *>(last.GetFormByID(FORM_SUMMARY));
        QVERIFY(summary);
        summary->fld_InvNumber.m_value = "2026-014";
        summary->fld_item_1.m_value = 350.0;
        summary->fld_tax_rate.m_value = 13.0;
        last.CalculateAll();
        CString message;
        const QString saved = path("summary.d25");
        QCOMPARE(last.SaveReturnFile(saved, message), 0);
        // The pointer refers to the document in memory, so this shows that saving stamps the day
        // on the open return and not only on the copy in the file. The comparison with the loaded
        // return further down relies on that.
        QCOMPARE(summary->fld_DateOfSavingFile.m_value, QDate(2026, 4, 30));
        QCOMPARE(qFromLittleEndian<qint32>(readText(saved).constData() + kFormCountAt + 4), qint32(FORM_SUMMARY));

        IndividualTaxData loaded(&m_loader);
        QCOMPARE(loaded.LoadReturnFile(saved, message), 0);
        auto *read = static_cast<TaxData_T1KSNew *>(loaded.GetFormByID(FORM_SUMMARY));
        QVERIFY(read);
        QCOMPARE(read->fld_DateOfSavingFile.m_value, QDate(2026, 4, 30));
        QVERIFY(!(loaded != last));

        const QString file = path("summary.d24");
        writeAll(file, withInt(withoutTrailer(readText(saved)), kYearAt, 2024));
        for (int keepAll : {0, 1}) {
            STRUCT_IMPORT_LASTYEAR_PARAM param;
            param.bKeepAllForms = keepAll;
            IndividualTaxData imported(&m_loader);
            QCOMPARE(imported.ImportLastYearFile(file, param, message), 0);
            auto *kept = static_cast<TaxData_T1KSNew *>(imported.GetFormByID(FORM_SUMMARY));
            QVERIFY(kept);
            QCOMPARE(kept->fld_InvNumber.m_value.m_str, QString("2026-014"));
            QCOMPARE(kept->fld_item_1.m_value, 350.0);
            QCOMPARE(kept->fld_tax_rate.m_value, 13.0);
            QCOMPARE(kept->fld_fee_total.m_value, 395.5);
            auto *sch7 = static_cast<TaxData_Sch7 *>(imported.GetFormByID(FORM_SCH7));
            // Compared with keepAll in both directions: the schedule must be missing in the first
            // pass and present in the second. The null check that follows lets the first pass end
            // without reading the amount.
            QCOMPARE(sch7 != nullptr, keepAll == 1);
            if (sch7)
                QCOMPARE(sch7->fld_totalPensionIncome.m_value, 600.0);
        }
    }

    // Business statements go to the file with their worksheets and the count of their extra CCA
    // rows, read back equal, and roll into the next year.
    void businessStatementsTravelAndRollForward()
    {
        IndividualTaxData last(&m_loader);
        fillSample(last);
        last.GetT3Ret()->setTaxYearStartEnd(QDate(2024, 1, 1), QDate(2024, 12, 31));
        auto *bakery = static_cast<TaxData_T2125_New *>(last.AddForm(FORM_T2125));
        bakery->fld_businessname.m_value = "Alder Bakery";
        bakery->fld_beginperiod.m_value = QDate(2024, 1, 1);
        bakery->fld_endperiod.m_value = QDate(2024, 12, 31);
        bakery->fld_IsBusiOrProf.m_value = TaxData_T2125_New::kBusinessIncome;
        bakery->fld_ws_busi_sales.fld_ws_a.m_value = 5000;
        bakery->fld_ws_busi_sales.fld_ws_5345.m_value = 120;
        bakery->m_areaA.row(1).fld_a_1.m_value = 8;
        bakery->m_areaA.row(1).fld_a_UCC1.m_value = 1000;
        bakery->m_areaA.row(1).fld_a_Add.m_value = 500;
        bakery->m_areaA.fld_extra_cca_count.m_value = 2;
        // The second statement differs from the first in little more than its name. It shows that
        // two forms with one id keep their order, and the display name read below comes from this
        // business name.
        auto *second = static_cast<TaxData_T2125_New *>(last.AddForm(FORM_T2125));
        second->fld_businessname.m_value = "Birch Repairs";
        last.CalculateAll();
        // The closing balance is taken from the calculation and not written as a number, because
        // only the carrying over is tested: it must turn up as next year's opening balance. The
        // check for a positive value keeps a comparison of zero with zero from passing.
        const double closing = bakery->m_areaA.row(1).fld_a_End.m_value;
        QVERIFY(closing > 0);

        CString message;
        const QString saved = path("statements.d25");
        QCOMPARE(last.SaveReturnFile(saved, message), 0);
        IndividualTaxData loaded(&m_loader);
        QCOMPARE(loaded.LoadReturnFile(saved, message), 0);
        QVERIFY(!(loaded != last));
        std::vector<CTaxData_Form *> const statements = loaded.GetFormsByID(FORM_T2125);
        QCOMPARE(statements.size(), std::size_t(2));
        auto *readBakery = static_cast<TaxData_T2125_New *>(statements[0]);
        QCOMPARE(readBakery->fld_ws_busi_sales.fld_ws_5345.m_value, 120.0);
        QCOMPARE(readBakery->extraCCARows().size(), std::size_t(2));
        CString name;
        statements[1]->GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("Birch Repairs"));

        const QString file = path("statements.d24");
        writeAll(file, withInt(withoutTrailer(readText(saved)), kYearAt, 2024));
        IndividualTaxData imported(&m_loader);
        QCOMPARE(imported.ImportLastYearFile(file, STRUCT_IMPORT_LASTYEAR_PARAM(), message), 0);
        QCOMPARE(imported.GetFormsByID(FORM_T2125).size(), std::size_t(2));
        // GetFormByID gives the first of the two statements, which is the bakery. Its period
        // starts a year later and the additions of 500 are cleared, since they are already part of
        // the closing balance, while the sales of 5000 are kept.
        auto *rolled = static_cast<TaxData_T2125_New *>(imported.GetFormByID(FORM_T2125));
        QCOMPARE(rolled->fld_beginperiod.m_value, QDate(2025, 1, 1));
        QCOMPARE(rolled->m_areaA.row(1).fld_a_UCC1.m_value, closing);
        QCOMPARE(rolled->m_areaA.row(1).fld_a_Add.m_value, 0.0);
        QCOMPARE(rolled->fld_ws_busi_sales.fld_ws_a.m_value, 5000.0);
        QCOMPARE(rolled->fld_busi_sales.m_value, 5000.0);
    }

    // Files that once made the body parser read past the end of its buffer: each is refused as
    // damaged, whichever year its header names, and stays as it was.
    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QString>("file");
        QDir const folder(QStringLiteral(TAVREL_TEST_DATA_DIR "/damaged-returns"));
        const QStringList names = folder.entryList({QStringLiteral("*.d25")}, QDir::Files, QDir::Name);
        // Without this check an empty or misplaced data folder would give no rows, and nothing at
        // all would be tested.
        QVERIFY(names.size() >= 10);
        for (QString const &name : names)
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QString, file);
        const QByteArray before = readText(file);
        QVERIFY(before.size() >= 8);
        const qint32 year = qFromLittleEndian<qint32>(before.constData() + kYearAt);
        IndividualTaxData document(&m_loader);
        CString message;
        // The year in the header picks the way in. A previous-year file passed to LoadReturnFile
        // would be turned away for its year before its damage was reached, so it goes through the
        // import, and the expected message is then about damage in both branches.
        if (year == ReturnFile::kLastTaxYear) {
            STRUCT_IMPORT_LASTYEAR_PARAM param;
            QCOMPARE(document.ImportLastYearFile(file, param, message), 99);
        } else {
            QCOMPARE(document.LoadReturnFile(file, message), 99);
        }
        QVERIFY2(message.m_str.contains(QStringLiteral("damaged")), qPrintable(message.m_str));
        QCOMPARE(document.GetReturnKind(), FORM_NA);
        QCOMPARE(readText(file), before);
    }

    // A file may claim no more objects than a return can hold, even when it holds the bytes for
    // them: 100,000 notes of 16 bytes each are refused before any note is made.
    void countsAboveTheLimitsAreRefused()
    {
        IndividualTaxData document(&m_loader);
        QCOMPARE(document.InitNewReturn(calendarYearTrust(QStringLiteral("Noteless Trust"), PROV_ON,
                                                          QStringLiteral("T12121212"))),
                 0);
        CString message;
        QCOMPARE(document.SaveReturnFile(path("no-notes.d25"), message), 0);
        const QByteArray bytes = withoutTrailer(readText(path("no-notes.d25")));
        // With no notes in the return, the last four bytes before the trailer are the note count,
        // and it is zero. The test depends on this: it overwrites those bytes with a count and
        // appends the notes directly behind them.
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + bytes.size() - 4), 0);

        const qint32 claimed = 100000;
        QByteArray note;
        {
            QBuffer buffer(&note);
            buffer.open(QIODevice::WriteOnly);
            MyDataStream ar(&buffer);
            const QByteArray key = CTaxData_Form::getFormBodyKey().m_str.toUtf8();
            // The smallest useful body is four bytes long. Together with the id, the marker and
            // the length, four bytes each, that makes the 16 bytes per note verified below. It is
            // scrambled with the form key, so each note would be readable if the reader got as far
            // as looking at it.
            QByteArray body("<m/>");
            for (int i = 0; i < body.size(); ++i)
                body[i] = char(body[i] ^ key[i % key.size()]);
            ar << qint32(1) << qint32(CTaxData_Form::kArchiveMarker) << qint32(body.size());
            ar.Write(body.constData(), body.size());
        }
        QCOMPARE(note.size(), 16);
        QByteArray claiming = withInt(bytes, bytes.size() - 4, claimed);
        claiming.reserve(claiming.size() + claimed * note.size());
        for (int i = 0; i < claimed; ++i)
            claiming += note;
        const QString file = path("many-notes.d25");
        writeAll(file, claiming);

        IndividualTaxData loaded(&m_loader);
        QCOMPARE(loaded.LoadReturnFile(file, message), 99);
        QVERIFY2(message.m_str.contains(QStringLiteral("damaged")), qPrintable(message.m_str));
        QVERIFY(loaded.Notes().empty());

        // Up to the limit the same notes read.
        const qint32 allowed = 50;
        // Fifty of the same notes, still without a trailer, read without complaint, even though
        // they share the id 1. That shows the count caused the refusal above and not the form of
        // the notes. The same document is used again, so a refused load must leave it able to take
        // the next file.
        QByteArray fewer = withInt(bytes, bytes.size() - 4, allowed);
        for (int i = 0; i < allowed; ++i)
            fewer += note;
        writeAll(file, fewer);
        QCOMPARE(loaded.LoadReturnFile(file, message), 0);
        QCOMPARE(loaded.Notes().size(), size_t(allowed));
    }

    // A return with the most notes the reader takes saves and opens again; one more is refused
    // where it is added, with the limit in the message.
    void mostNotesSaveAndOneMoreIsRefused()
    {
        IndividualTaxData document(&m_loader);
        QCOMPARE(document.InitNewReturn(calendarYearTrust(QStringLiteral("Noted Trust"), PROV_ON,
                                                          QStringLiteral("T12121212"))),
                 0);
        for (qint32 i = 0; i < ReturnFile::kMaxNotes; ++i)
            QVERIFY(document.AddTaxNote());
        // At the limit AddTaxNote returns null and adds nothing, as the size check shows, so
        // callers have to test the pointer. ListFullMessage supplies the reason, and for a list
        // that still has room it is empty.
        QVERIFY(!document.AddTaxNote());
        QCOMPARE(document.Notes().size(), size_t(ReturnFile::kMaxNotes));
        QCOMPARE(document.ListFullMessage(ReturnFile::List::Notes),
                 QStringLiteral("The return already holds 2,000 notes, the most a return file can hold."));
        QVERIFY(document.ListFullMessage(ReturnFile::List::Forms).isEmpty());

        CString message;
        const QString file = path("most-notes.d25");
        QCOMPARE(document.SaveReturnFile(file, message), 0);
        IndividualTaxData loaded(&m_loader);
        QCOMPARE(loaded.LoadReturnFile(file, message), 0);
        QCOMPARE(loaded.Notes().size(), size_t(ReturnFile::kMaxNotes));
    }

    // Each list the reader bounds: full at its limit, and beyond it a reason the writer gives.
    void listLimits_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint32>("limit");
        QTest::newRow("forms") << int(ReturnFile::List::Forms) << "forms" << ReturnFile::kMaxForms;
        QTest::newRow("received slips") << int(ReturnFile::List::ReceivedSlips) << "received slips"
                                        << ReturnFile::kMaxReceivedSlips;
        QTest::newRow("issued slips") << int(ReturnFile::List::IssuedSlips) << "issued slips"
                                      << ReturnFile::kMaxIssuedSlips;
        QTest::newRow("notes") << int(ReturnFile::List::Notes) << "notes" << ReturnFile::kMaxNotes;
    }

    void listLimits()
    {
        QFETCH(int, list);
        QFETCH(QString, name);
        QFETCH(qint32, limit);
        const auto which = static_cast<ReturnFile::List>(list);
        QCOMPARE(ReturnFile::maxCount(which), limit);
        const QString shown = QLocale(QLocale::English, QLocale::Canada).toString(limit);
        const QString beyond = QLocale(QLocale::English, QLocale::Canada).toString(limit + 1);
        // The two texts begin at different counts. fullListMessage speaks when there is no room
        // for another entry, so for notes it is empty at 1,999 and set at 2,000. overLimitText is
        // for the writer: a return with 2,000 notes may be saved, so it is empty there and set
        // only at 2,001.
        QVERIFY(ReturnFile::fullListMessage(which, limit - 1).isEmpty());
        QCOMPARE(ReturnFile::fullListMessage(which, limit),
                 QStringLiteral("The return already holds %1 %2, the most a return file can hold.").arg(shown, name));
        QVERIFY(ReturnFile::overLimitText(which, limit).isEmpty());
        QCOMPARE(ReturnFile::overLimitText(which, limit + 1),
                 QStringLiteral("the return holds %1 %2, more than the %3 a return file can hold").arg(beyond, name, shown));
    }

    // A save that runs into the file-size limit says so, and the old file stays as it was.
    void fileSizeLimitIsNamed()
    {
        const QString file = saveSample("limited.d25");
        const QByteArray before = readText(file);
        IndividualTaxData document(&m_loader);
        CString message;
        QCOMPARE(document.LoadReturnFile(file, message), 0);
        document.GetT3Ret()->fld_other_1.m_value = 77.0;

        // By default SIGXFSZ ends the process when a write goes past the limit. With the signal
        // ignored the write fails with an error instead, which is what the writer has to report.
        void (*const previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit unchanged = limit;
        // Only the soft limit is lowered, so the process may raise it again without special
        // rights. The limit applies to every file the process writes, so it is lifted right after
        // the save and before any comparison that could return early.
        limit.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        const int result = document.SaveReturnFile(file, message);
        setrlimit(RLIMIT_FSIZE, &unchanged);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(result, 99);
        QVERIFY2(message.m_str.contains(QStringLiteral("larger than the system allows")), qPrintable(message.m_str));
        QCOMPARE(readText(file), before);
        QCOMPARE(QDir(m_dir.path()).entryList({"limited*"}, QDir::Files), QStringList{"limited.d25"});
    }

    void fullDiskIsNamed()
    {
        QFile full(QStringLiteral("/dev/full"));
        // Unbuffered, so that the device's refusal reaches write() itself; with buffering the call
        // would report success and the error would come only at a flush. The device /dev/full
        // answers each write as a full disk does.
        if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            QSKIP("no /dev/full on this system");
        QCOMPARE(full.write("return data"), qint64(-1));
        const QString text = CReturnFileWriter::writeErrorText(full);
        QVERIFY2(text.startsWith(QStringLiteral("the disk is full (")), qPrintable(text));
    }

    void newReturnFilesAreTheOwnersOnly()
    {
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther;
        const QString file = saveSample("private.d25");
        QCOMPARE(QFile::permissions(file) & others, QFileDevice::Permissions());
        QVERIFY(QFile::permissions(file) & QFileDevice::WriteOwner);

        // A file the preparer shared keeps its permissions when saved again.
        QVERIFY(QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::ReadGroup));
        IndividualTaxData document(&m_loader);
        CString message;
        QCOMPARE(document.LoadReturnFile(file, message), 0);
        // A save puts a newly made file in place of the old one, and new files are for the owner
        // alone. The group's right to read can survive only if the save carries it over from the
        // file being replaced.
        QCOMPARE(document.SaveReturnFile(file, message), 0);
        QVERIFY(QFile::permissions(file) & QFileDevice::ReadGroup);
    }

    void leftoverCopyNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leftover");
        // The rows describe a suffix of exactly six letters that mixes small letters with a
        // capital somewhere after the first place. "Backup" fails because its only capital comes
        // first, "SIGNED" because it has no small letter, and the part before the suffix must be
        // the return's own full name.
        QTest::newRow("random letters") << "Trust.d25.qZxWkA" << true;
        QTest::newRow("random, capital first") << "Trust.d25.QZxwkA" << true;
        QTest::newRow("a word") << "Trust.d25.backup" << false;
        QTest::newRow("a capitalised word") << "Trust.d25.Backup" << false;
        QTest::newRow("capitals") << "Trust.d25.SIGNED" << false;
        QTest::newRow("digits") << "Trust.d25.qZ12kA" << false;
        QTest::newRow("five letters") << "Trust.d25.qZxWk" << false;
        QTest::newRow("another return") << "Other.d25.qZxWkA" << false;
        QTest::newRow("the return itself") << "Trust.d25" << false;
    }
    void leftoverCopyNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, leftover);
        QCOMPARE(CReturnFileWriter::isLeftoverCopyName(name, QStringLiteral("Trust.d25")), leftover);
    }

    // A save killed while it writes its temporary copy "<name>.XXXXXX" leaves part of a return
    // file; the next save of that return removes it, and nothing that only looks like one. A
    // return's name is taken as it is, never as a pattern.
    void leftoverCopiesGoWithTheNextSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lookalike"); // what a pattern made of the name would also take
        QTest::newRow("plain") << "Willow.d25" << "Willow.d26";
        // Read as a wildcard pattern, "[1]" stands for the single character 1, so the name would
        // also match "Willow 1.d25". In the row below, the star and the question mark would take
        // in the "-x" of "Willow-x.d25".
        QTest::newRow("brackets") << "Willow [1].d25" << "Willow 1.d25";
        QTest::newRow("wildcards") << "Willow*?.d25" << "Willow-x.d25";
    }
    void leftoverCopiesGoWithTheNextSave()
    {
        QFETCH(QString, name);
        QFETCH(QString, lookalike);
        const QString file = saveSample(name);
        const QByteArray unfinished = readText(file).left(300);
        const QString leftover = path(name + ".kTbQwZ");
        const QString backup = path(name + ".backup");
        const QString foreign = path(name + ".mNoPqR");
        const QString otherReturns = path("Aspen.d25.kTbQwZ");
        const QString lookalikeCopy = path(lookalike + ".kTbQwZ");
        // These files are written only after saveSample has run, because that call is itself a
        // save of this return and would already clear away a leftover. Each differs from the real
        // leftover in one respect: the shape of the suffix, the content, or the return it belongs
        // to.
        writeAll(lookalikeCopy, unfinished);
        writeAll(leftover, unfinished);
        writeAll(backup, unfinished);
        writeAll(foreign, "notes about the Willow trust\n");
        writeAll(otherReturns, unfinished);

        IndividualTaxData document(&m_loader);
        CString message;
        QCOMPARE(document.LoadReturnFile(file, message), 0);
        QCOMPARE(document.SaveReturnFile(file, message), 0);
        QVERIFY(!QFile::exists(leftover));
        for (const QString &kept : {backup, foreign, otherReturns, lookalikeCopy})
            QVERIFY2(QFile::exists(kept), qPrintable(kept));
    }

    // A copy of a return is a complete return file, its trailer matching: it stays through every
    // save of the return, byte for byte, whatever its name. A save's unfinished copy under a name
    // of the same shape still goes, whether it is cut in its middle or in its trailer.
    void completeCopiesAreKept_data()
    {
        QTest::addColumn<QString>("suffix");
        // These suffixes have the six-letter shape that isLeftoverCopyName accepts, most of them
        // being names a person might choose. The name alone therefore cannot decide, and the
        // content must.
        for (char const *suffix : {"MyCopy", "BackUp", "OldOne", "aprilB", "kTbQwZ"})
            QTest::newRow(suffix) << suffix;
    }
    void completeCopiesAreKept()
    {
        QFETCH(QString, suffix);
        const QString maple = saveSample("Maple.d25");
        const QByteArray earlier = readText(maple);
        const QString copy = maple + '.' + suffix;
        writeAll(copy, earlier);
        const QString birch = saveSample("Birch.d25");
        const QString cedar = saveSample("Cedar.d25");
        const QString cutInTheMiddle = birch + '.' + suffix;
        const QString cutInTheTrailer = cedar + '.' + suffix;
        writeAll(cutInTheMiddle, readText(birch).left(readText(birch).size() / 2));
        // Only the last byte is missing, so the return data are whole and just the trailer is
        // incomplete. Such a copy still counts as unfinished, because a finished save always ends
        // in a full, matching trailer.
        writeAll(cutInTheTrailer, readText(cedar).chopped(1));

        // Two rounds, with 2000 and then 2001 as the amount, so that the return moves on from the
        // state the copy preserves. The copy must outlast the second save as well as the first.
        for (int save = 0; save < 2; ++save) {
            IndividualTaxData document(&m_loader);
            CString message;
            QCOMPARE(document.LoadReturnFile(maple, message), 0);
            document.GetT3Ret()->fld_other_1.m_value = 2000.0 + save;
            QCOMPARE(document.SaveReturnFile(maple, message), 0);
        }
        QVERIFY(readText(maple) != earlier);
        QCOMPARE(readText(copy), earlier);
        for (const QString &file : {birch, cedar}) {
            IndividualTaxData document(&m_loader);
            CString message;
            QCOMPARE(document.LoadReturnFile(file, message), 0);
            QCOMPARE(document.SaveReturnFile(file, message), 0);
        }
        QVERIFY(!QFile::exists(cutInTheMiddle));
        QVERIFY(!QFile::exists(cutInTheTrailer));
    }

    // Only a regular file is read as a return, a link to one included: a folder or a device (here
    // behind a link) is refused at once, by its kind, and named.
    void onlyRegularFilesAreOpened_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        // An empty target stands for a link to a freshly saved sample, made in the test itself
        // because its path is not known here. The "." in the last row is resolved from where the
        // link lies, so it leads to the folder that holds the link.
        QTest::newRow("link to a return") << "" << 0 << "";
        QTest::newRow("link to a device") << "/dev/zero" << 107 << "it is a device, not a regular file";
        QTest::newRow("link to a folder") << "." << 107 << "it is a folder, not a regular file";
    }
    void onlyRegularFilesAreOpened()
    {
        QFETCH(QString, target);
        QFETCH(int, code);
        QFETCH(QString, reason);
        if (!target.isEmpty() && !QFileInfo::exists(target))
            QSKIP("no such file on this system");
        const QString link = path("linked.d25");
        // QFile::link does not replace an existing file, and the previous row has left its link
        // under this name. Removing it takes away the link only, not what it points to.
        QFile::remove(link);
        QVERIFY(QFile::link(target.isEmpty() ? saveSample("linked-to.d25") : target, link));

        IndividualTaxData document(&m_loader);
        CString message;
        QCOMPARE(document.LoadReturnFile(link, message), code);
        if (code == 0)
            QCOMPARE(document.GetT3Ret()->fld_other_1.m_value, 1500.25);
        else
            QCOMPARE(message.m_str, QStringLiteral("The return file %1 cannot be opened: %2").arg(link, reason));
    }
};

// The class has Q_OBJECT but is defined in a source file and not in a header, so the moc output
// has to be included after it, as the next line does. Without that include the class's meta-object
// code would be missing and the program would not link.
TAVREL_TEST_GUILESS_MAIN(TestReturnFile)
#include "tst_returnfile.moc"
