#pragma once

// A small HTTP/1.1 server for tests, on 127.0.0.1 and a free port. It records
// every request byte for byte and answers it with a canned reply, with the
// reply a handler picks for it, or not at all. It runs on the thread that made
// it, so it is served by whatever event loop runs there, the web client's
// local loop included. Header only, so that any test can include it:
//
//     #include "../support/LocalHttpServer.h"
//
//     LocalHttpServer server;
//     QVERIFY(server.isListening());
//     server.setReply(200, "{\"ok\":true}", "application/json");
//     ... post to server.url("/api/v1/x") ...
//     QCOMPARE(server.requests().size(), 1);
//     QCOMPARE(server.requests()[0].header("Content-Type"), QByteArray("..."));
//
// Request bodies must come with a Content-Length (as Qt's network layer
// sends them); each connection is closed after its answer.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

class LocalHttpServer
{
public:
    using Header = QPair<QByteArray, QByteArray>;

    struct Request
    {
        QByteArray raw; // every byte received: request line, headers and body
        QByteArray method;
        QByteArray target;
        QList<Header> headers; // in the order received
        QByteArray body;

        // Value of the first header of that name (case ignored); null when absent.
        QByteArray header(QByteArray const &name) const
        {
            for (Header const &h : headers)
                if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                    return h.second;
            return QByteArray();
        }
        bool hasHeader(QByteArray const &name) const
        {
            for (Header const &h : headers)
                if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        }
    };

    struct Reply
    {
        int status = 200;
        QByteArray reason = "OK";
        QByteArray contentType = "text/plain";
        QByteArray body;
        QList<Header> headers; // further headers
        // The Content-Length sent: -1 for the body's own size; a larger one makes a cut body
        // (the connection closes after the bytes there are).
        qint64 declaredLength = -1;
        bool sendLength = true; // false: no Content-Length, the end of the connection ends the body
        bool silent = false;    // no answer at all to this request; the connection stays open
        // Above 0: the body goes chunked in chunks of this size (no Content-Length), ended by the
        // last chunk unless lastChunk is false (the connection then closes without it).
        int chunkSize = 0;
        bool lastChunk = true;
    };

    LocalHttpServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    ~LocalHttpServer()
    {
        // Sockets still open (a silent server's) go with the server; they
        // must not call back into members already gone.
        for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>()) {
            socket->disconnect();
            socket->abort();
        }
    }

    LocalHttpServer(LocalHttpServer const &) = delete;
    LocalHttpServer &operator=(LocalHttpServer const &) = delete;

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QByteArray url(QByteArray const &path = "/") const
    {
        return "http://127.0.0.1:" + QByteArray::number(port()) + path;
    }

    // The same reply to every request.
    void setReply(int status, QByteArray const &body, QByteArray const &contentType = "text/plain")
    {
        Reply reply;
        reply.status = status;
        reply.reason = reasonPhrase(status);
        reply.body = body;
        reply.contentType = contentType;
        setReply(reply);
    }
    void setReply(Reply const &reply)
    {
        m_handler = [reply](Request const &) { return reply; };
    }
    // A reply made for each request (by path, body, ...).
    void setHandler(std::function<Reply(Request const &)> handler) { m_handler = std::move(handler); }
    // Reads requests but never answers; the connections stay open.
    void setSilent(bool silent) { m_silent = silent; }

    QList<Request> const &requests() const { return m_requests; }
    int connectionCount() const { return m_connections; }

    static QByteArray reasonPhrase(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 304: return "Not Modified";
        case 307: return "Temporary Redirect";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
        }
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++m_connections;
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        for (;;) {
            int const headerEnd = buffer.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            Request request;
            QList<QByteArray> const lines = buffer.left(headerEnd).split('\n');
            QList<QByteArray> const requestLine = lines.value(0).trimmed().split(' ');
            request.method = requestLine.value(0);
            request.target = requestLine.value(1);
            qint64 length = 0;
            for (int i = 1; i < lines.size(); ++i) {
                int const colon = lines[i].indexOf(':');
                if (colon < 0)
                    continue;
                Header h(lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed());
                if (h.first.compare("Content-Length", Qt::CaseInsensitive) == 0)
                    length = h.second.toLongLong();
                request.headers.append(h);
            }
            int const total = headerEnd + 4 + int(length);
            if (buffer.size() < total)
                return;
            request.raw = buffer.left(total);
            request.body = buffer.mid(headerEnd + 4, int(length));
            buffer.remove(0, total);
            m_requests.append(request);
            if (!m_silent)
                answer(socket, request);
        }
    }

    void answer(QTcpSocket *socket, Request const &request)
    {
        Reply const reply = m_handler ? m_handler(request) : Reply();
        if (reply.silent)
            return;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
        out += "Content-Type: " + reply.contentType + "\r\n";
        if (reply.chunkSize > 0)
            out += "Transfer-Encoding: chunked\r\n";
        else if (reply.sendLength)
            out += "Content-Length: "
                   + QByteArray::number(reply.declaredLength >= 0 ? reply.declaredLength : qint64(reply.body.size()))
                   + "\r\n";
        for (Header const &h : reply.headers)
            out += h.first + ": " + h.second + "\r\n";
        out += "Connection: close\r\n\r\n";
        if (reply.chunkSize > 0) {
            for (int at = 0; at < reply.body.size(); at += reply.chunkSize) {
                QByteArray const chunk = reply.body.mid(at, reply.chunkSize);
                out += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
            }
            if (reply.lastChunk)
                out += "0\r\n\r\n";
        } else {
            out += reply.body;
        }
        socket->write(out);
        socket->disconnectFromHost();
    }

    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
    std::function<Reply(Request const &)> m_handler;
    bool m_silent = false;
    int m_connections = 0;
    QTcpServer m_server; // last, so that it goes first
};
