#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

// The service stand-in for boundary tests: a bare HTTP/1.1 server on 127.0.0.1 (or ::1) that takes
// a request line of any length (a real server would refuse one this long with 414, which
// says nothing about the tool), writes down the request target, and answers every request
// with the same status and body, byte for byte. A lookup may instead be left hanging: no
// answer at all, or the headers and the first half of the body and then nothing.
namespace boundary {

class StandInServer : public QObject {
public:
    bool Listen(const QHostAddress& address = QHostAddress::LocalHost) { return server_.listen(address, 0); }
    // The service stops: its port refuses connections from now on.
    void Close() { server_.close(); }
    quint16 Port() const { return server_.serverPort(); }
    // HOST:PORT as the programs take it: an IPv6 address in brackets.
    QString Host() const
    {
        const QHostAddress address = server_.serverAddress();
        const bool ipv6 = address.protocol() == QAbstractSocket::IPv6Protocol;
        return (ipv6 ? QStringLiteral("[%1]:%2") : QStringLiteral("%1:%2")).arg(address.toString()).arg(Port());
    }

    QByteArray body;
    QByteArray contentType = "text/plain";
    QByteArray status = "200 OK";   // the status line's code and reason
    QByteArray lastTarget;         // the request target of the last request, as sent
    QByteArray lastLookupTarget;   // the last one that carries a pick code: side pages may come later
    QList<QByteArray> lookupTargets;   // every request target that carried a pick code, in order
    qint64 lookupBytesWritten = 0;     // bytes of lookup answers the network has taken so far

    enum class Lookup { Answered, Silent, HalfThenSilent };
    Lookup lookup = Lookup::Answered;   // how requests that carry a pick code are answered

    StandInServer()
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                Serve(socket);
        });
    }

private:
    void Serve(QTcpSocket* socket)
    {
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            received_.remove(socket);
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            QByteArray& received = received_[socket];
            received.append(socket->readAll());
            if (!received.contains("\r\n\r\n"))
                return;
            const QByteArray requestLine = received.left(received.indexOf("\r\n"));
            const QList<QByteArray> parts = requestLine.split(' ');
            lastTarget = parts.size() > 1 ? parts[1] : QByteArray();
            received.clear();
            const bool isLookup = lastTarget.contains("pickcode=");
            if (isLookup) {
                lastLookupTarget = lastTarget;
                lookupTargets << lastTarget;
                connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64 bytes) { lookupBytesWritten += bytes; });
            }
            if (isLookup && lookup == Lookup::Silent)
                return;   // the connection stays open until the server goes
            socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + contentType + "\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
            if (isLookup && lookup == Lookup::HalfThenSilent) {
                socket->write(body.left(body.size() / 2));
                return;
            }
            socket->write(body);
            socket->disconnectFromHost();   // after everything written has gone out
        });
    }

    QHash<QTcpSocket*, QByteArray> received_;   // what each connection has sent so far
    QTcpServer server_;
};

} // namespace boundary
