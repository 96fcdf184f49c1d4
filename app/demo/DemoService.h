#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

class QTcpServer;
class QTcpSocket;

namespace veskar::demo {

// A stand-in for the storage service and the maker's site on the loopback interface, so the
// tool can be tried and tested without the network. It answers the file-information request
// for the demo pick codes (DemoAnswers.h), serves the files those answers point at
// (DemoDownloads.h), the help, version and home pages, and keeps the request targets exactly
// as they arrived on the wire.
class DemoService : public QObject {
    Q_OBJECT

public:
    explicit DemoService(QObject* parent = nullptr);
    ~DemoService() override;

    // Listens on 127.0.0.1 at `port`, or at a free port for 0. False, with ErrorString() set,
    // when it cannot.
    bool Start(quint16 port = 0);
    QString ErrorString() const { return error_; }

    quint16 Port() const;
    // "127.0.0.1:PORT", the form the tool's host options take.
    QString Host() const;

    // Request targets (path and query, undecoded) in the order they arrived; the latest 4096.
    QList<QByteArray> Requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

signals:
    void RequestReceived(const QByteArray& target);

private:
    void Accept();
    void Read(QTcpSocket* socket);
    void Respond(QTcpSocket* socket, const QByteArray& method, const QByteArray& target, const QByteArray& head);

    QTcpServer* server_;
    QList<QByteArray> requests_;
    QString error_;
};

} // namespace veskar::demo
