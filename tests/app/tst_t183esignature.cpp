// The electronic signature of form T183 against the local print and Signara stand-ins: the T183
// is printed, then sent for the trustee's signature at the confirmed e-mail address; the request
// stores "sr_id" in the return, the status check stores the signing time.
#include "../support/ProgramStart.h"
#include "FileableReturn.h"
#include "StandinServices.h"
#include "core/IndividualTaxData.h"
#include "services/T183ESignature.h"

#include "t183/TaxData_T183Trust.h"

#include <QTemporaryDir>
#include <QTest>

// The tests share m_doc and must run in the order declared: the first status check needs a return
// with no request, printThenRequestStoresTheId() stores the id 5150, pendingThenCompleted() asks
// about that request, and refusedRequestKeepsTheReturn() expects the id to be there still.
class TestT183ESignature : public QObject
{
    Q_OBJECT

private:
    StandinServices m_services;
    QTemporaryDir m_dir;
    IndividualTaxData m_doc;
    QString m_returnFile;

    CT183ESignature::Services services() const
    {
        CT183ESignature::Services s;
        s.printServiceUrl = m_services.baseUrl() + QStringLiteral("/api/v1/print");
        s.pdfFolder = m_dir.filePath(QStringLiteral("pdf"));
        s.signaraUrl = m_services.baseUrl();
        s.signaraToken = QStringLiteral("signara-token");
        s.timeoutMs = 5000;
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_services.start());
        m_services.setServiceToken("signara-token");
        m_services.setSignatureRequestId(5150);
        makeFileableReturn(m_doc);
        m_returnFile = m_dir.filePath(QStringLiteral("maple.d25"));
        CString message;
        // printT183() is given the path of a saved return, so the file has to exist before any
        // test prints. Zero means that it was saved.
        QCOMPARE(m_doc.SaveReturnFile(m_returnFile, message), 0);
    }

    void statusBeforeAnyRequest()
    {
        QString message;
        QVERIFY(!CT183ESignature::checkESignatureStatus(m_doc, services(), message));
        QCOMPARE(message, QStringLiteral("Form T183 E-Signature request has not been initiated!"));
        // With no id stored there is nothing to ask about, so the check answers by itself and the
        // service is not called.
        QCOMPARE(m_services.requestCount(QStringLiteral("esign-status")), 0);
    }

    void printThenRequestStoresTheId()
    {
        QString message;
        QString pdf;
        QVERIFY2(CT183ESignature::printT183(m_doc, m_returnFile, QStringLiteral("Maple T183"), services(), pdf,
                                            message),
                 qPrintable(message));
        // The title becomes the file's name within the PDF folder: "Maple T183" gives "Maple
        // T183.pdf".
        QCOMPARE(pdf, QDir(services().pdfFolder).filePath(QStringLiteral("Maple T183.pdf")));
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(m_services.requestCount(QStringLiteral("esign")), 0); // printing sends nothing to sign

        // The trustee named on form T183 signs.
        QCOMPARE(CT183ESignature::signerName(m_doc), QStringLiteral("Maple Trust Company"));
        // The spaces around the address are deliberate: they must be accepted here and be gone
        // from what is sent, as the last check of this test shows.
        QVERIFY2(CT183ESignature::sendForSignature(m_doc, pdf, QStringLiteral(" trustee@maple.example "), services(),
                                                   message),
                 qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("Maple Trust Company")) && message.contains(QLatin1String("5150")),
                 qPrintable(message));
        // The id is a number at the service but text in the return.
        QCOMPARE(m_doc.GetT183()->fld_ws_ESignedReturnReqID.m_value.m_str, QStringLiteral("5150"));
        for (char const *service : {"print", "esign"}) {
            StandinRequest const *request = m_services.lastRequest(QString::fromLatin1(service));
            QVERIFY(request);
            QVERIFY2(request->contractFaults.isEmpty(), qPrintable(request->contractFaults.join("; ")));
        }
        QList<StandinMultipartPart> parts;
        StandinRequest const *request = m_services.lastRequest(QStringLiteral("esign"));
        // The body is taken apart again to see what was really sent, since the message shown to
        // the user does not prove it.
        QVERIFY(StandinServices::parseMultipart(request->header("content-type"), request->body, parts));
        // Keyed by part name, so parts can be looked up in any order; of two parts with one name
        // the later would stay.
        QMap<QString, QByteArray> items;
        for (StandinMultipartPart const &part : parts)
            items.insert(part.name, part.body);
        QCOMPARE(items.value(QStringLiteral("signer_name")), QByteArray("Maple Trust Company"));
        QCOMPARE(items.value(QStringLiteral("signer_email")), QByteArray("trustee@maple.example"));
    }

    // No request leaves without a signer and an e-mail address to reach them.
    void noSignerOrAddressSendsNothing_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("withSigner");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not an address") << "trustee at maple" << true << "is not an e-mail address";
        QTest::newRow("empty address") << "" << true << "is not an e-mail address";
        QTest::newRow("no trustee on the form") << "trustee@maple.example" << false << "names no trustee";
    }

    void noSignerOrAddressSendsNothing()
    {
        QFETCH(QString, email);
        QFETCH(bool, withSigner);
        QFETCH(QString, reason);
        // A return of its own, so that blanking the trustee does not disturb the one the other
        // tests share.
        IndividualTaxData doc;
        makeFileableReturn(doc);
        if (!withSigner)
            doc.GetT183()->fld_trustee_name.m_value = CString("  ");
        // This class does not clear the request record between tests, so earlier requests are
        // still counted; only an unchanged number shows that nothing was sent.
        int const before = m_services.requestCount(QStringLiteral("esign"));
        QString message;
        QVERIFY(!CT183ESignature::sendForSignature(doc, QDir(services().pdfFolder).filePath("Maple T183.pdf"), email,
                                                   services(), message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(m_services.requestCount(QStringLiteral("esign")), before);
        // A refused attempt must leave no id, or a later status check would take the request as
        // made.
        QVERIFY(doc.GetT183()->fld_ws_ESignedReturnReqID.m_value.m_str.isEmpty());
    }

    void pendingThenCompleted()
    {
        QString message;
        // False here means not signed yet, though the request exists and the service answers; the
        // message tells this apart from the case with no request.
        QVERIFY(!CT183ESignature::checkESignatureStatus(m_doc, services(), message));
        QVERIFY(message.contains(QStringLiteral("pending")));
        QCOMPARE(m_doc.GetT183()->fld_ws_bESigned.m_value, 0);

        // Given in UTC, as 19:05:09, so that the change to local time can be checked below.
        QDateTime const signedAt(QDate(2026, 3, 1), QTime(19, 5, 9), Qt::UTC);
        m_services.setSignatureCompletedAt(signedAt);
        QVERIFY2(CT183ESignature::checkESignatureStatus(m_doc, services(), message), qPrintable(message));
        TaxData_T183Trust const *t183 = m_doc.GetT183();
        QCOMPARE(t183->fld_ws_bESigned.m_value, 1);
        QCOMPARE(t183->fld_ws_ESignedDate.m_value, signedAt.toLocalTime());
        // Two QDateTime values are equal when they mean the same moment, so the comparison above
        // would pass for a time left in UTC. The time specification needs its own check.
        QCOMPARE(t183->fld_ws_ESignedDate.m_value.timeSpec(), Qt::LocalTime);
    }

    void refusedRequestKeepsTheReturn()
    {
        m_services.setSignaraMode(StandinServices::Mode::Refuse);
        QString message;
        QVERIFY(!CT183ESignature::sendForSignature(m_doc, QDir(services().pdfFolder).filePath("Maple T183.pdf"),
                                                   QStringLiteral("trustee@maple.example"), services(), message));
        // The reason for the refusal has to reach the message, so that the user learns more than
        // that sending failed.
        QVERIFY(message.contains(QStringLiteral("The signer could not be reached.")));
        // The id of the earlier request survives, so its status can still be asked for after a
        // failed second attempt.
        QCOMPARE(m_doc.GetT183()->fld_ws_ESignedReturnReqID.m_value.m_str, QStringLiteral("5150"));
        // Put back for any test added after this one, as no per-test step resets the mode.
        m_services.setSignaraMode(StandinServices::Mode::Answer);
    }
};

TAVREL_TEST_MAIN(TestT183ESignature)
#include "tst_t183esignature.moc"
