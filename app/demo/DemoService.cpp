#include "app/demo/DemoService.h"

#include <memory>

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoDownloads.h"
#include "app/demo/DemoReply.h"

namespace veskar::demo {

namespace {

// A request head larger than this is not a browser's page request.
constexpr qsizetype kMaxHeadBytes = 16 * 1024;

// Request targets kept for Requests(): the latest ones, so that a demo service left running
// for many downloads does not grow without end.
constexpr qsizetype kKeptRequests = 4096;

using Reply = DemoReply;

// Plain text, so the browser shows the JSON as the text of the page body (inside a <pre>),
// as it shows the real service's answer.
const QByteArray kText = "text/plain; charset=utf-8";
const QByteArray kHtml = "text/html; charset=utf-8";

bool IsPickCodeRequest(const QUrlQuery& query)
{
    return query.queryItemValue(QStringLiteral("ct")) == QLatin1String("upload_api")
        && query.queryItemValue(QStringLiteral("ac")) == QLatin1String("get_pick_code_info");
}

// The value of one header of the request head, or empty.
QByteArray HeaderValue(const QByteArray& head, QByteArrayView name)
{
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && QByteArrayView(line).first(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

Reply Route(const QByteArray& target, const QByteArray& head, const QString& host)
{
    const qsizetype mark = target.indexOf('?');
    const QByteArray path = mark < 0 ? target : target.left(mark);
    const QUrlQuery query(mark < 0 ? QString() : QString::fromUtf8(target.mid(mark + 1)));

    if (path == "/" && IsPickCodeRequest(query)) {
        const QString code = query.queryItemValue(QStringLiteral("pickcode"), QUrl::FullyDecoded);
        return {200, "OK", kText, PickCodeAnswer(code, host), {}};
    }
    if (IsDownloadPath(path))
        return DownloadReply(path, query, HeaderValue(head, "Range"));
    if (path == "/" && !query.hasQueryItem(QStringLiteral("ct")))
        return {200, "OK", kHtml, HomePage(), {}};
    if (path == "/Veskarhelp.html")
        return {200, "OK", kHtml, HelpPage(), {}};
    if (path == "/Veskarver.html")
        return {200, "OK", kHtml, VersionPage(), {}};
    return {404, "Not Found", kText, "404 Not Found\n", {}};
}

void Send(QTcpSocket* socket, const Reply& reply, bool withBody)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n" + reply.extraHeaders;
    head += "X-Content-Type-Options: nosniff\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
    socket->write(head);
    if (withBody)
        socket->write(reply.body);
    // One request per connection keeps the reading simple; the browser opens another.
    socket->disconnectFromHost();
}

} // namespace

DemoService::DemoService(QObject* parent) : QObject(parent), server_(new QTcpServer(this))
{
    connect(server_, &QTcpServer::newConnection, this, &DemoService::Accept);
}

DemoService::~DemoService() = default;

bool DemoService::Start(quint16 port)
{
    if (server_->isListening())
        return true;
    if (!server_->listen(QHostAddress::LocalHost, port)) {
        error_ = QStringLiteral("demo service: cannot listen on 127.0.0.1: %1").arg(server_->errorString());
        return false;
    }
    return true;
}

quint16 DemoService::Port() const
{
    return server_->serverPort();
}

QString DemoService::Host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(Port());
}

void DemoService::Accept()
{
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void DemoService::Read(QTcpSocket* socket)
{
    // One answer per connection; whatever follows it is dropped.
    if (socket->property("veskarAnswered").toBool()) {
        socket->readAll();
        return;
    }
    // The head so far lives on the socket until it is complete.
    const QByteArray head = socket->property("veskarHead").toByteArray() + socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0 && head.size() <= kMaxHeadBytes) {
        socket->setProperty("veskarHead", head);
        return;
    }
    socket->setProperty("veskarHead", QVariant());
    socket->setProperty("veskarAnswered", true);
    if (end < 0) {
        Send(socket, {431, "Request Header Fields Too Large", kText, "request head too large\n", {}}, true);
        return;
    }
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    if (requestLine.size() != 3 || !requestLine[1].startsWith('/')) {
        Send(socket, {400, "Bad Request", kText, "malformed request line\n", {}}, true);
        return;
    }
    Respond(socket, requestLine[0], requestLine[1], head.left(end));
}

void DemoService::Respond(QTcpSocket* socket, const QByteArray& method, const QByteArray& target,
                          const QByteArray& head)
{
    if (requests_.size() == kKeptRequests)
        requests_.removeFirst();
    requests_.append(target);
    emit RequestReceived(target);
    if (method != "GET" && method != "HEAD") {
        Send(socket, {405, "Method Not Allowed", kText, "only GET and HEAD\n", {}}, true);
        return;
    }
    Send(socket, Route(target, head, Host()), method == "GET");
}

} // namespace veskar::demo
