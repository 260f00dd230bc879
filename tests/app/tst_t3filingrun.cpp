// The T3 Internet filing run against the local filing stand-in: the checks that stop a filing,
// an accepted filing recorded and saved, and each kind of failure recorded with its reason.
#include "FileableReturn.h"
#include "StandinServices.h"
#include "core/IndividualTaxData.h"
#include "filing/T3FilingRun.h"

#include "t183/TaxData_T183Trust.h"
#include "t3ret/TaxData_T3Ret.h"

#include "../support/JsonChecks.h"
#include "../support/ProgramStart.h"
#include "../support/ReturnKindChecks.h"

#include <QDirIterator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

namespace {

char const kTransmitterPassword[] = "Tr4nsmitter-Secret";
char const kPreparerPassword[] = "Pr3parer-Secret";

} // namespace

class TestT3FilingRun : public QObject
{
    Q_OBJECT

private:
    StandinServices m_services;
    QTemporaryDir m_dir;

    CT3FilingRun::Options options(QString const &host, int timeoutMs = 5000) const
    {
        CT3FilingRun::Options o;
        o.filingHost = host;
        o.credentials.transmitterNumber = CString("K4321");
        o.credentials.passwordId = CString(kTransmitterPassword);
        o.credentials.preparerNumber = CString("P9876");
        o.credentials.preparerPassword = CString(kPreparerPassword);
        o.credentials.originatingIp = CString("127.0.0.1");
        // The log lies in the shared folder, where cleanupTestCase() looks for passwords.
        o.filingLogPath = m_dir.filePath(QString::fromLatin1(CT3FilingTransmitter::LogFileName));
        o.timeoutMs = timeoutMs;
        return o;
    }

    // Checks, validation, managers and the request, as the return window runs them.
    static void prepare(CT3FilingRun &run)
    {
        QString message;
        // The stages run in the window's order, and a failed check leaves prepare() at once, so
        // later stages are skipped. It leaves only this helper: the calling test carries on with
        // its next line, already marked as failed.
        QVERIFY2(run.checkReady(message), qPrintable(message));
        QStringList messages;
        QVERIFY2(run.validate(messages), qPrintable(messages.join("\n")));
        // A true result is not enough here: the list must also come back empty, or the return
        // would have something to show the preparer before filing.
        QVERIFY(run.managerMessages(messages));
        QVERIFY(messages.isEmpty());
        QVERIFY2(run.buildRequest(message), qPrintable(message));
    }

private slots:
    void initTestCase()
    {
        // Sets the build-wide state of calculated forms that the tests start from.
        // missingMandatoryFormsStopTheFiling() changes it and puts it back with this same call.
        buildCalculatesMandatoryForms();
        QVERIFY(m_dir.isValid());
        QVERIFY(m_services.start());
        m_services.setFilingCredentials(QStringLiteral("K4321"), QString::fromLatin1(kTransmitterPassword),
                                        QStringLiteral("P9876"), QString::fromLatin1(kPreparerPassword));
    }

    // Qt Test runs this before every data row too. Without it lastRequest() and the checks for
    // zero requests could see an earlier test's filing, and a Refuse or Silent mode set by one
    // failure row would spoil the next.
    void init()
    {
        m_services.clearRequests();
        m_services.setFilingMode(StandinServices::Mode::Answer);
    }

    void acceptedFilingIsRecordedAndSaved()
    {
        IndividualTaxData doc;
        makeFileableReturn(doc);
        QString const path = m_dir.filePath(QStringLiteral("maple.d25"));
        CT3FilingRun::Options o = options(m_services.baseUrl());
        // SaveReturnFile() answers 0 for success, which is turned into the bool the run expects,
        // and its text is handed on either way. The lambda refers to doc and path, so both must
        // outlive the run's call of it in record().
        o.save = [&](QString &message) {
            CString text;
            bool const saved = doc.SaveReturnFile(path, text) == 0;
            message = text.m_str;
            return saved;
        };
        CT3FilingRun run(doc, o);
        prepare(run);
        QCOMPARE(run.dcn(), QStringLiteral("25AB12C3"));

        auto const result = run.transmit();
        QVERIFY2(result.accepted, qPrintable(result.message));
        // The same number is looked for again in the reloaded file, which ties the service's
        // answer to what record() stores.
        QCOMPARE(result.confirmationNumber, QStringLiteral("T3CONF-20250001"));
        StandinRequest const *request = m_services.lastRequest(QStringLiteral("filing"));
        QVERIFY(request);
        QCOMPARE(request->path, QByteArray("/ebci/eftr/api/2026/efile/t3"));
        QVERIFY2(request->contractFaults.isEmpty(), qPrintable(request->contractFaults.join("; ")));
        ojson const body = ojson::parse(request->body.toStdString());
        // The control number in the body has to equal the one dcn() gave before anything was sent.
        QCOMPARE(body["header"]["taxProfessionalData"]["taxPreparerReturnControlNumber"].get<std::string>(),
                 std::string("25AB12C3"));

        QString saveMessage;
        QVERIFY2(run.record(saveMessage), qPrintable(saveMessage));
        // Reading the file into a second document shows that record() saved after setting the
        // status; looking at doc would only show the values in memory.
        IndividualTaxData reloaded;
        CString loadMessage;
        QCOMPARE(reloaded.LoadReturnFile(path, loadMessage), 0);
        QCOMPARE(reloaded.GetMainForm()->fld_ws_FileStatus.m_value, 1);
        QCOMPARE(reloaded.GetMainForm()->fld_ws_ConfirmCode.m_value.m_str, QStringLiteral("T3CONF-20250001"));
        // The moment of filing differs with each run, so only the format is checked: fromString()
        // gives an invalid date-time when the text does not match it.
        QVERIFY(QDateTime::fromString(reloaded.GetMainForm()->fld_ws_FileDate.m_value.m_str,
                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                    .isValid());
    }

    // A return of each kind other than the T3 return, made as the wizard makes it: filed to its
    // kind's path with the body the service expects, and the confirmation stored and reloaded.
    void otherKindIsFiledToItsPath_data()
    {
        // The kind travels as a plain int, which QFETCH can handle without registering the enum,
        // and is cast back when the return is made.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        // Space-separated field=value pairs, which are entered on the main form of the new return.
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QByteArray>("path");
        // "key=value" pairs of the body (values as compact JSON) and the codes of lines it holds.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("lines");
        // The amount 1500 entered for the employer must arrive as the text "1500.00" in the first
        // element of contributionsReceived, and refund code 0 as ISSUE_OVERPAYMENT_00.
        QTest::newRow("T3-RCA") << int(FORM_T3RCA) << "Maple RCA" << "fld_RefCode=0 fld_AmtEmployer_1=1500"
                                << QByteArray("/ebci/eftr/api/2026/efile/t3rca")
                                << QStringList{"trustNumber=\"T12345678\"",
                                               "contributionsReceived/0/amount=\"1500.00\"",
                                               "refundCode=\"ISSUE_OVERPAYMENT_00\""}
                                << QStringList{"6021"};
        QTest::newRow("T3S") << int(FORM_T3S) << "Maple SUB Plan" << "fld_241=500"
                             << QByteArray("/ebci/eftr/api/2026/efile/t3s")
                             << QStringList{"planName=\"Maple SUB Plan\""} << QStringList{"241"};
        QTest::newRow("T3M") << int(FORM_T3M) << "Maple Reclamation Trust" << "fld_295=1000 fld_010=300 fld_RefCode=0"
                             << QByteArray("/ebci/eftr/api/2026/efile/t3m")
                             << QStringList{"trustName=\"Maple Reclamation Trust\"", "provinceOfResidence=\"ON\"",
                                            "refundCode=\"ISSUE_OVERPAYMENT_00\""}
                             << QStringList{"295", "176", "90"};
        // The flag is turned round on its way: fld_iNonIndividual=0 must arrive as
        // isIndividualIndicator=true. Refund code 1 instead of 0 selects TRANSFER_OVERPAYMENT_01,
        // and the trust's name is expected as the athlete's last name.
        QTest::newRow("T3ATH-IND") << int(FORM_T3ATH) << "Doe" << "fld_line1=600 fld_iNonIndividual=0 fld_RefCode=1"
                                   << QByteArray("/ebci/eftr/api/2026/efile/t3ath")
                                   << QStringList{"athleteName/lastName=\"Doe\"",
                                                  "primaryTrusteeContactInformation/isIndividualIndicator=true",
                                                  "refundCode=\"TRANSFER_OVERPAYMENT_01\""}
                                   << QStringList{"270", "170", "190"};
    }
    void otherKindIsFiledToItsPath()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, entries);
        QFETCH(QByteArray, path);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, lines);

        IndividualTaxData doc;
        NewReturnData data = calendarYearTrust(name);
        // The kind has to be set before InitNewReturn(), because the entries that follow name
        // fields of that kind's main form.
        data.returnKind = ENUMTYPE_FORM(kind);
        QCOMPARE(doc.InitNewReturn(data), 0);
        returnchecks::enter(*doc.GetMainForm(), entries);
        // A new return already holds form T183. It gets the control number and, as EFILE number,
        // the K4321 that options() sends as transmitter number.
        TaxData_T183Trust *t183 = doc.GetT183();
        t183->fld_controlnum.m_value = CString("AB12C3");
        t183->fld_efilenum.m_value = CString("K4321");
        t183->fld_contactmethod.m_value = 0;
        t183->fld_contactmethod_post.m_value = 0;
        // Calculated after the entries and the T183 values are in place, so that the lines
        // expected in the body take them into account.
        doc.CalculateAll();

        // The kind is part of the name, so the rows do not overwrite each other's file in the
        // shared folder.
        QString const file = m_dir.filePath(QStringLiteral("kind-%1.d25").arg(kind));
        CT3FilingRun::Options o = options(m_services.baseUrl());
        o.save = [&](QString &message) {
            CString text;
            bool const saved = doc.SaveReturnFile(file, text) == 0;
            message = text.m_str;
            return saved;
        };
        CT3FilingRun run(doc, o);
        prepare(run);
        auto const result = run.transmit();
        QVERIFY2(result.accepted, qPrintable(result.message));
        StandinRequest const *request = m_services.lastRequest(QStringLiteral("filing"));
        QVERIFY(request);
        QCOMPARE(request->path, path);
        QVERIFY2(request->contractFaults.isEmpty(), qPrintable(request->contractFaults.join("; ")));
        ojson const body = ojson::parse(request->body.toStdString());
        // The part before the first "=" is the path to look up. The pair is then rebuilt with the
        // value found and compared as a whole, so a failure shows the path with both values:
        // planName="Maple SUB Plan" looks up planName and must give back the identical text.
        for (QString const &key : keys)
            QCOMPARE(key.section(QLatin1Char('='), 0, 0) + QLatin1Char('=')
                         + jsonAt(body, key.section(QLatin1Char('='), 0, 0)),
                     key);
        // The code is searched for with its quotes, so "90" is not found inside "190".
        for (QString const &line : lines)
            QVERIFY2(body["returnLines"].dump().find('"' + line.toStdString() + '"') != std::string::npos,
                     qPrintable(line));

        QString saveMessage;
        QVERIFY2(run.record(saveMessage), qPrintable(saveMessage));
        IndividualTaxData reloaded;
        CString loadMessage;
        QCOMPARE(reloaded.LoadReturnFile(file, loadMessage), 0);
        QCOMPARE(int(reloaded.GetReturnKind()), kind);
        QCOMPARE(reloaded.GetMainForm()->fld_ws_FileStatus.m_value, 1);
        QCOMPARE(reloaded.GetMainForm()->fld_ws_ConfirmCode.m_value.m_str, QStringLiteral("T3CONF-20250001"));
    }

    // An empty reason means that the wording is left open: the test then asks only for some
    // message. The refused connection and the time-out never get an answer from the service to
    // quote.
    void failedFilingIsRecordedWithItsReason_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason");
        QTest::newRow("rejected") << "rejected" << "T3-0100: The return was rejected.";
        QTest::newRow("wrong password") << "auth" << "AUTH: The EFILE number or password is not valid.";
        QTest::newRow("refused connection") << "refused" << "";
        QTest::newRow("time-out") << "silent" << "";
    }

    void failedFilingIsRecordedWithItsReason()
    {
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        IndividualTaxData doc;
        makeFileableReturn(doc);
        QString host = m_services.baseUrl();
        if (failure == QLatin1String("refused")) {
            // Listening reserves a free port, and the server is destroyed at the end of this block
            // after its number has been copied into host. The filing then goes to a port where
            // nothing listens.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            host = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        } else if (failure == QLatin1String("rejected")) {
            m_services.setFilingMode(StandinServices::Mode::Refuse);
        } else if (failure == QLatin1String("silent")) {
            m_services.setFilingMode(StandinServices::Mode::Silent);
        }
        // The silent service never answers, so a short limit of 300 ms keeps that row quick. The
        // others keep 5000 ms, so that they fail for their own reason and not by running out of
        // time.
        CT3FilingRun::Options o = options(host, failure == QLatin1String("silent") ? 300 : 5000);
        if (failure == QLatin1String("auth"))
            o.credentials.passwordId = CString("not-the-password");
        bool saved = false;
        // The assignment is also the return value: the callback reports success and leaves a trace
        // if it is called at all.
        o.save = [&](QString &) { return saved = true; };
        CT3FilingRun run(doc, o);
        prepare(run);
        auto const result = run.transmit();
        QVERIFY(!result.accepted);
        QVERIFY(!result.message.isEmpty());
        if (!reason.isEmpty())
            QCOMPARE(result.message, reason);

        QString saveMessage;
        // Recording succeeds although the filing failed, and the save callback is not called. The
        // status -1 and the reason are therefore in the open document only, not in a file.
        QVERIFY(run.record(saveMessage));
        QVERIFY(!saved);
        QCOMPARE(doc.GetMainForm()->fld_ws_FileStatus.m_value, -1);
        // The confirmation field takes the reason after a failure, cut to its first 80 characters;
        // a shorter message is stored whole.
        QCOMPARE(doc.GetMainForm()->fld_ws_ConfirmCode.m_value.m_str, result.message.left(80));
    }

    void checksStopTheFiling()
    {
        // A fresh return: its validation messages stop the filing.
        IndividualTaxData fresh;
        QCOMPARE(fresh.InitNewReturn(calendarYearTrust(QStringLiteral("Fresh Trust"))), 0);
        CT3FilingRun run(fresh, options(m_services.baseUrl()));
        QString message;
        // A fresh return passes checkReady(), so it is validate() that stops it. Both have to be
        // asked before a filing.
        QVERIFY(run.checkReady(message));
        QStringList messages;
        QVERIFY(!run.validate(messages));
        QVERIFY(!messages.isEmpty());

        // Without form T183.
        fresh.RemoveForm(fresh.GetT183());
        // This is the run made before the form was removed: it works on the live document, so a
        // check that passed earlier can fail now.
        QVERIFY(!run.checkReady(message));
        QCOMPARE(message, QStringLiteral("Form[183] is not in the tax return."));

        // Without the preparer's password.
        IndividualTaxData doc;
        makeFileableReturn(doc);
        CT3FilingRun::Options o = options(m_services.baseUrl());
        o.credentials.preparerPassword = CString();
        // Read beforehand, so that the comparison at the end does not depend on the status a new
        // return starts with.
        int const statusBefore = doc.GetMainForm()->fld_ws_FileStatus.m_value;
        CT3FilingRun incomplete(doc, o);
        QVERIFY(!incomplete.checkReady(message));
        QVERIFY(message.contains(QStringLiteral("preferences")));

        // Nothing of this reached the service, and nothing was recorded.
        QCOMPARE(m_services.requestCount(QStringLiteral("filing")), 0);
        // With no transmission behind it, record() reports success and leaves the status alone.
        QVERIFY(incomplete.record(message));
        QCOMPARE(doc.GetMainForm()->fld_ws_FileStatus.m_value, statusBefore);
    }

    // The filing has keys for the non-business foreign tax credit of three countries: a fourth
    // country stops the filing before anything is sent.
    void moreThanThreeForeignCountriesStopTheFiling()
    {
        IndividualTaxData doc;
        makeFileableReturn(doc);
        // Three forms are the most that pass, so the limit is tested from both sides: checkReady()
        // succeeds with three and fails once the fourth is added to the same document.
        for (int country = 0; country < 3; ++country)
            doc.AddForm(FORM_FFT);
        CT3FilingRun run(doc, options(m_services.baseUrl()));
        QString message;
        QVERIFY2(run.checkReady(message), qPrintable(message));

        doc.AddForm(FORM_FFT);
        QVERIFY(!run.checkReady(message));
        QVERIFY2(message.contains(QLatin1String("at most 3 countries")), qPrintable(message));
        QCOMPARE(m_services.requestCount(QStringLiteral("filing")), 0);
        // Printing is not concerned.
        CString eligibility;
        QCOMPARE(doc.IsEligibleForPurpose(3, eligibility), 0);
    }

    // A return whose tax needs forms it does not hold is never sent: the message names each
    // form and says whether it can be added or is not part of this build.
    void missingMandatoryFormsStopTheFiling_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("named");
        QStringList const notBuilt{"T3ON - ON Tax: its calculation is not part of this version"};
        QTest::newRow("forms this build lacks") << "" << notBuilt;
        // The list is compared position by position, so T183 has to stand ahead of T3ON.
        QStringList withoutT183 = notBuilt;
        withoutT183.insert(0, "T183 Trust - Information Return For Electronic Filing of Trust Return: missing from "
                              "the return (Return > Add Form adds it)");
        QTest::newRow("and a form removed from the return") << "no T183" << withoutT183;
        QTest::newRow("held or calculated: nothing missing") << "calculated" << QStringList();
    }

    void missingMandatoryFormsStopTheFiling()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, named);
        IndividualTaxData doc;
        makeFileableReturn(doc);
        // Only the "calculated" row makes the build count as calculating the forms. The setting is
        // not tied to doc, so it outlasts this test unless it is put back.
        buildCalculatesMandatoryForms(change == QLatin1String("calculated"));
        if (change == QLatin1String("no T183"))
            doc.RemoveForm(doc.GetT183());

        QStringList const missing = doc.MissingMandatoryForms();
        // Put back before the comparisons, because a failed one leaves the function and the
        // changed state would reach the tests after it.
        buildCalculatesMandatoryForms();
        // Comparing the sizes first keeps missing[i] within its range in the loop.
        QCOMPARE(missing.size(), named.size());
        for (int i = 0; i < named.size(); ++i)
            QVERIFY2(missing[i].startsWith(named[i]), qPrintable(missing[i]));

        CString eligibility;
        // With no form counted as calculated, T3ON is lacking in every row, so even the
        // "calculated" row must be refused here.
        IndividualTaxData::SetCalculatedFormsForTests({});
        // Purpose 1 is filing and 3 is printing; any answer other than 0 is a refusal, with its
        // text in eligibility.
        int const answer = doc.IsEligibleForPurpose(1, eligibility);
        buildCalculatesMandatoryForms();
        QVERIFY(answer != 0);
        QVERIFY2(eligibility.m_str.startsWith("This return cannot be filed"), qPrintable(eligibility.m_str));
        QVERIFY(eligibility.m_str.contains(QLatin1String("T3ON - ON Tax")));
        // Printing is asked about by the return window instead of refused here.
        QCOMPARE(doc.IsEligibleForPurpose(3, eligibility), 0);
    }

    void cleanupTestCase()
    {
        // No password reached any log file written by these runs.
        QDirIterator it(m_dir.path(), {QStringLiteral("*.log"), QStringLiteral("*.txt")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int logs = 0;
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray const text = file.readAll();
            QVERIFY(!text.contains(kTransmitterPassword));
            QVERIFY(!text.contains(kPreparerPassword));
            QVERIFY(!text.contains("not-the-password"));
            ++logs;
        }
        // Without a log the loop would check nothing and still pass, so at least one file must
        // have been read.
        QVERIFY(logs > 0);
    }
};

TAVREL_TEST_MAIN(TestT3FilingRun)
#include "tst_t3filingrun.moc"
