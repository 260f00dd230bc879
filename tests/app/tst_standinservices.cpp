// The stand-in services themselves: later tests trust them to tell a sound request from a broken
// one, and to hand out a PDF that a viewer can open.
#include "QWebClient.h"
#include "StandinServices.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <QTest>

// One service object is shared by all the tests: initTestCase() starts it once, and init() brings
// its settings and its request record back to a known state.
class TestStandinServices : public QObject
{
    Q_OBJECT

private:
    StandinServices m_services;

    // Posts and waits; status 0 when no answer came within the time given.
    int post(QString const &path, QByteArray const &contentType, QByteArray const &body,
             QByteArray *reply = nullptr, int timeoutMs = 5000)
    {
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(m_services.baseUrl() + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        QNetworkReply *r = manager.post(request, body);
        QEventLoop loop;
        connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Whichever comes first, the answer or the timer, ends the wait. The loop is the timer's
        // receiver, so a timer still running when this method returns has nothing left to call.
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        int status = 0;
        // A reply also counts as finished after a network error; it then has no status attribute
        // and toInt() gives 0. A refusal such as 400 is a normal answer here, and its body can
        // still be read.
        if (r->isFinished()) {
            status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (reply)
                *reply = r->readAll();
        } else {
            r->abort();
        }
        // The reply belongs to the local manager, so it is deleted here, before the manager goes
        // out of scope.
        delete r;
        return status;
    }

    // Both arguments are pasted in as raw JSON: lines becomes the value of "returnLines", and tail
    // follows it inside the outer object, so tail must start with a comma. filingBody("[]") ends
    // in "returnLines":[]}. Plain pasting lets a test send members in a wrong order or lines of a
    // wrong type.
    static QByteArray filingBody(QByteArray const &lines, QByteArray const &tail = QByteArray())
    {
        return R"({"header":{"originatingIp":"127.0.0.1","taxProfessionalData":{"transmitterEFilerNumber":"T1234",)"
               R"("passwordId":"pw","taxPreparerEfilerNumber":"P5678","taxPreparerEfilerPassword":"ppw"}},)"
               R"("trustIdentification":{},"returnLines":)"
               + lines + tail + "}";
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_services.start());
    }

    // Qt Test calls this before each test and each data row, so request counts start from zero.
    // With the expected credentials empty, the "sound" row below is accepted whatever filingBody()
    // sends as its numbers and passwords.
    void init()
    {
        m_services.clearRequests();
        m_services.setFilingMode(StandinServices::Mode::Answer);
        m_services.setFilingCredentials(QString(), QString(), QString(), QString());
    }

    void filingContract_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("fault");

        QByteArray const goodLines =
            R"([{"fieldCode":"09","fieldValue":"x"},{"fieldCode":"471","fieldValue":"12"}])";
        QTest::newRow("sound") << filingBody(goodLines, R"(,"t1055Submission":{},"benoSubmission":{})")
                               << 200 << QString();
        QTest::newRow("lines as object") << filingBody(R"({"09":"x"})") << 400
                                         << "\"returnLines\" is not an array";
        // Compared as text, "471" comes before "99" and this would pass; compared as numbers, 471
        // is greater than 99. The row fails unless the check is numeric.
        QTest::newRow("lines out of order")
            << filingBody(R"([{"fieldCode":"471","fieldValue":"1"},{"fieldCode":"99","fieldValue":"2"}])")
            << 400 << "line 99 is out of numeric order";
        // Each member is allowed by itself; the fault lies in "t776Submissions" coming after
        // "benoSubmission".
        QTest::newRow("beno not last")
            << filingBody(goodLines, R"(,"benoSubmission":{},"t776Submissions":[])") << 400
            << "\"t776Submissions\" is out of order";
        QTest::newRow("not json") << QByteArray("{\"header\":") << 400 << "the body is not JSON";
    }

    void filingContract()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, fault);
        QByteArray reply;
        QCOMPARE(post(QStringLiteral("/ebci/eftr/api/2026/efile/t3"), "application/json", body, &reply),
                 status);
        // A request is recorded even when it is refused, so its faults can be looked up after a
        // 400.
        StandinRequest const *r = m_services.lastRequest(QStringLiteral("filing"));
        QVERIFY(r);
        if (fault.isEmpty()) {
            QVERIFY2(r->contractFaults.isEmpty(), qPrintable(r->contractFaults.join("; ")));
            QVERIFY(reply.contains("\"confirmationNumber\":\"T3CONF-20250001\""));
        } else {
            QVERIFY2(r->contractFaults.contains(fault), qPrintable(r->contractFaults.join("; ")));
            // The reply is JSON, so quotes inside the fault text arrive escaped: "returnLines" is
            // looked for as \"returnLines\".
            QVERIFY(reply.contains(fault.toUtf8().replace("\"", "\\\"")));
        }
    }

    void filingWithOtherCredentialsIsRefused()
    {
        // The number is the one filingBody() sends; only the password differs, "other" against
        // "pw".
        m_services.setFilingCredentials(QStringLiteral("T1234"), QStringLiteral("other"), QString(),
                                        QString());
        QByteArray reply;
        QCOMPARE(post(QStringLiteral("/ebci/eftr/api/2026/efile/t3"), "application/json",
                      filingBody("[]"), &reply),
                 401);
        QVERIFY(reply.contains("\"AUTH\""));
    }

    // Posted with the program's own client, which sends a request once (Qt's stock client sends a
    // POST again when the connection ends unanswered). The client stops waiting a while after the
    // stand-in has taken the request, whatever the load of the machine.
    void silentFilingNeverAnswers()
    {
        m_services.setFilingMode(StandinServices::Mode::Silent);
        // Kept in a named variable because constData() points into it; a temporary would be gone
        // before the client is used.
        QByteArray const url = (m_services.baseUrl() + QStringLiteral("/ebci/eftr/api/2026/efile/t3")).toLatin1();
        QWebClient client(url.constData(), false);
        // Far longer than the test should take, so that the wait is ended by the cancel below and
        // not by the client's own timeout.
        client.setTimeout(60000);
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, &client, &QWebClient::cancel);
        connect(&m_services, &StandinServices::requestReceived, &giveUp, [&giveUp] { giveUp.start(300); });
        std::string reply;
        QCOMPARE(client.postSoapXML(filingBody("[]"), QStringLiteral("application/json"), nullptr, nullptr, reply),
                 0);
        QVERIFY(client.wasCancelled());
        QCOMPARE(client.httpStatus(), 0);
        QVERIFY(reply.empty());
        // Exactly one request: a client that repeated the POST would file the return twice.
        QCOMPARE(m_services.requestCount(QStringLiteral("filing")), 1);
    }

    void samplePdfIsWellFormed()
    {
        QByteArray const pdf = StandinServices::samplePdf();
        QVERIFY(pdf.startsWith("%PDF-1."));
        // A zero byte in the sample shows up code that handles the PDF as a zero-terminated
        // string, since the copy would be cut short.
        QVERIFY(pdf.contains('\0'));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        // startxref points at the table, and every table entry at its object.
        int const startxref = pdf.lastIndexOf("startxref");
        // Skips the nine letters of "startxref", then takes the digits up to the first carriage
        // return, so the sample's line ends must contain one.
        int const xref = pdf.mid(startxref + 9).trimmed().split('\r').first().toInt();
        QVERIFY(pdf.mid(xref).startsWith("xref"));
        // Matches only entries in use, which end in n. Entry 0 heads the free list and ends in f,
        // so the first match belongs to object 1.
        QRegularExpression const entry(QStringLiteral("(\\d{10}) 00000 n"));
        // Latin-1 turns each byte into one character, so binary content cannot upset the decoding.
        // The search stops at startxref to stay within the table.
        auto it = entry.globalMatch(QString::fromLatin1(pdf.mid(xref, startxref - xref)));
        int object = 0;
        while (it.hasNext()) {
            int const offset = it.next().captured(1).toInt();
            ++object;
            // The third match, for example, must lead to the text "3 0 obj".
            QVERIFY2(pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj"),
                     qPrintable(QString::number(object)));
        }
        // Without this count the loop would pass on a table with no matching entry at all.
        QCOMPARE(object, 6);
    }

    void printAnswersWithThePdf()
    {
        QByteArray const boundary = "b0undary";
        // A part opens with two dashes and the boundary; the closing line has two more dashes
        // after it.
        QByteArray const body = "--" + boundary
                                + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.d25\"\r\n\r\n"
                                  "RETURN\r\n--"
                                + boundary + "--\r\n";
        QByteArray reply;
        QCOMPARE(post(QStringLiteral("/api/v1/print"), "multipart/form-data; boundary=" + boundary, body,
                      &reply),
                 200);
        // Compared byte for byte, so a PDF changed on its way through HTTP fails here.
        QCOMPARE(reply, StandinServices::samplePdf());

        QCOMPARE(post(QStringLiteral("/api/v1/print"), "application/json", "{}", &reply), 400);
        QVERIFY(m_services.lastRequest(QStringLiteral("print"))
                    ->contractFaults.contains(QStringLiteral("the body is not multipart/form-data")));
    }

    void slipBatchOrder_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        // Only the "entity" member, without outer braces, so each row can place it among the
        // others in the order it needs.
        QByteArray const entity =
            R"("entity":{"name":"A","trust_account":"T1","tax_year_start":"2025-01-01","tax_year_end":"2025-12-31"})";
        QTest::newRow("in order") << QByteArray("{\"tax_year\":\"2025\"," + entity
                                                + R"(,"transmitter_data":{},"slips_data":[{}]})")
                                  << 200;
        QTest::newRow("swapped") << QByteArray("{" + entity + R"(,"slips_data":[{}],"transmitter_data":{}})")
                                 << 400;
        QTest::newRow("null transmitter")
            << QByteArray("{" + entity + R"(,"transmitter_data":null,"slips_data":[{}]})") << 400;
    }

    void slipBatchOrder()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QCOMPARE(post(QStringLiteral("/api/v1/slips/batch/create"), "application/json", body), status);
    }
};

QTEST_GUILESS_MAIN(TestStandinServices)
#include "tst_standinservices.moc"
