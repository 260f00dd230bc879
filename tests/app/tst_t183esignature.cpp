// The electronic signature of form T183 against the local print and Signara stand-ins: the
// request stores "sr_id" in the return, the status check stores the signing time.
#include "StandinServices.h"
#include "../support/TrustReturnData.h"
#include "core/IndividualTaxData.h"
#include "services/T183ESignature.h"

#include "t183/TaxData_T183Trust.h"

#include <QTemporaryDir>
#include <QtTest>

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
        QCOMPARE(m_doc.InitNewReturn(calendarYearTrust()), 0);
        m_doc.CalculateAll();
        m_returnFile = m_dir.filePath(QStringLiteral("maple.d25"));
        CString message;
        QCOMPARE(m_doc.SaveReturnFile(m_returnFile, message), 0);
    }

    void statusBeforeAnyRequest()
    {
        QString message;
        QVERIFY(!CT183ESignature::checkESignatureStatus(m_doc, services(), message));
        QCOMPARE(message, QStringLiteral("Form T183 E-Signature request has not been initiated!"));
        QCOMPARE(m_services.requestCount(QStringLiteral("esign-status")), 0);
    }

    void requestStoresTheId()
    {
        QString message;
        QVERIFY2(CT183ESignature::requestESignature(m_doc, m_returnFile, QStringLiteral("Maple T183"), services(),
                                                    message),
                 qPrintable(message));
        QCOMPARE(m_doc.GetT183()->fld_ws_ESignedReturnReqID.m_value.m_str, QStringLiteral("5150"));
        QVERIFY(QFile::exists(QDir(services().pdfFolder).filePath(QStringLiteral("Maple T183.pdf"))));
        for (char const *service : {"print", "esign"}) {
            StandinRequest const *request = m_services.lastRequest(QString::fromLatin1(service));
            QVERIFY(request);
            QVERIFY2(request->contractFaults.isEmpty(), qPrintable(request->contractFaults.join("; ")));
        }
    }

    void pendingThenCompleted()
    {
        QString message;
        QVERIFY(!CT183ESignature::checkESignatureStatus(m_doc, services(), message));
        QVERIFY(message.contains(QStringLiteral("pending")));
        QCOMPARE(m_doc.GetT183()->fld_ws_bESigned.m_value, 0);

        QDateTime const signedAt(QDate(2026, 3, 1), QTime(19, 5, 9), Qt::UTC);
        m_services.setSignatureCompletedAt(signedAt);
        QVERIFY2(CT183ESignature::checkESignatureStatus(m_doc, services(), message), qPrintable(message));
        TaxData_T183Trust const *t183 = m_doc.GetT183();
        QCOMPARE(t183->fld_ws_bESigned.m_value, 1);
        QCOMPARE(t183->fld_ws_ESignedDate.m_value, signedAt.toLocalTime());
        QCOMPARE(t183->fld_ws_ESignedDate.m_value.timeSpec(), Qt::LocalTime);
    }

    void refusedRequestKeepsTheReturn()
    {
        m_services.setSignaraMode(StandinServices::Mode::Refuse);
        QString message;
        QVERIFY(!CT183ESignature::requestESignature(m_doc, m_returnFile, QStringLiteral("Maple T183"), services(),
                                                    message));
        QVERIFY(message.contains(QStringLiteral("The signer could not be reached.")));
        QCOMPARE(m_doc.GetT183()->fld_ws_ESignedReturnReqID.m_value.m_str, QStringLiteral("5150"));
        m_services.setSignaraMode(StandinServices::Mode::Answer);
    }
};

QTEST_MAIN(TestT183ESignature)
#include "tst_t183esignature.moc"
