#pragma once

// A port on 127.0.0.1 that refuses every connection for as long as the object lives. Header only:
//
//     #include "../support/RefusingPort.h"
//
//     RefusingPort refusing;          // held until the end of the test (a member of the fixture)
//     QVERIFY(refusing.isHeld());
//     ... point a host setting at refusing.url() ...
//
// A TCP socket is bound to the port and never listens: the system answers a connection to it with
// a reset (connection refused), and no other program can take the port while the socket holds it.
// A port only found free and let go again is no such port: on a busy machine another program
// (another test run in parallel) can take it next, accept the connection and close it unanswered,
// and the refusal under test becomes "closed without an answer".

#include <QAbstractSocket>
#include <QHostAddress>
#include <QString>
#include <QTcpSocket>

class RefusingPort
{
public:
    RefusingPort() { m_socket.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress); }

    RefusingPort(RefusingPort const &) = delete;
    RefusingPort &operator=(RefusingPort const &) = delete;

    // False when no port could be bound.
    bool isHeld() const { return m_socket.state() == QAbstractSocket::BoundState && port() != 0; }
    quint16 port() const { return m_socket.localPort(); }
    // "http://127.0.0.1:<port>"
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

private:
    QTcpSocket m_socket;
};
