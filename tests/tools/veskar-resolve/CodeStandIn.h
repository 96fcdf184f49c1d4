#pragma once

#include <algorithm>
#include <functional>

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

// A service stand-in for "veskar-resolve urls" on 127.0.0.1: it answers each pick code as a
// test tells it to (a file answer by default, any status and body, a closed connection, or
// nothing at all), may hold answers back to make them arrive out of order or to see how
// many requests the tool keeps open at once, and writes down what it saw.
class CodeStandIn : public QObject {
public:
    enum class Way { Answer, Close, Silent };
    struct Reply {
        Way way = Way::Answer;
        int status = 200;
        QByteArray reason = "OK";
        QByteArray body;
        int afterAnswers = 0;   // held until this many other lookups have been answered
    };

    // Answers of the default kind: two mirrors on made-up hosts named after the code.
    static QByteArray FileAnswer(const QByteArray& code)
    {
        return R"({"state":true,"message":"","data":{"PickCode":")" + code + R"(","FileName":")" + code
            + R"(.bin","FileSize":"10","DownloadUrl":[{"Url":"http:\/\/m1.example\/)" + code
            + R"("},{"Url":"http:\/\/m2.example\/)" + code + R"("}],"UrlKey":"k"}})";
    }
    static QByteArray MirrorLine(const QByteArray& code)
    {
        return "http://m1.example/" + code + "\thttp://m2.example/" + code + "\n";
    }

    QHash<QByteArray, Reply> replies;   // by pick code; others get FileAnswer(code)
    // Holding: while set, a lookup is answered only when this many are open at once, or when
    // all the codes that are left are open (`codesInAll` tells how many there are).
    int answerWhenOpen = 0;
    int codesInAll = 0;
    bool holdAll = false;   // nothing is answered until Release()

    int open = 0;       // lookups received and not yet answered
    int mostOpen = 0;
    int answered = 0;
    QList<QByteArray> codesSeen;       // in the order the lookups arrived
    QList<QByteArray> codesAnswered;   // in the order they were answered

    bool Listen() { return server_.listen(QHostAddress::LocalHost, 0); }
    QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }

    void Release()
    {
        holdAll = false;
        Pump();
    }

    CodeStandIn()
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                Serve(socket);
        });
    }

private:
    struct Pending {
        QTcpSocket* socket;
        QByteArray code;
    };

    void Serve(QTcpSocket* socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            QByteArray& head = heads_[socket];
            head += socket->readAll();
            if (!head.contains("\r\n\r\n"))
                return;
            const QByteArray target = head.split(' ').value(1);
            heads_.remove(socket);
            const QUrlQuery query(QString::fromLatin1(target.mid(target.indexOf('?') + 1)));
            const QByteArray code = query.queryItemValue(QStringLiteral("pickcode"), QUrl::FullyDecoded).toUtf8();
            codesSeen << code;
            const Reply reply = replies.value(code);
            if (reply.way == Way::Silent)
                return;
            if (reply.way == Way::Close) {
                ++answered;
                socket->abort();
                socket->deleteLater();
                Pump();
                return;
            }
            ++open;
            mostOpen = std::max(mostOpen, open);
            pending_ << Pending{socket, code};
            Pump();
        });
    }

    bool MayAnswer(const Pending& pending) const
    {
        if (holdAll)
            return false;
        if (answered < replies.value(pending.code).afterAnswers)
            return false;
        if (answerWhenOpen > 0)
            return open >= std::min(answerWhenOpen, codesInAll - answered);
        return true;
    }

    void Pump()
    {
        for (qsizetype i = 0; i < pending_.size();) {
            if (!MayAnswer(pending_[i])) {
                ++i;
                continue;
            }
            const Pending pending = pending_.takeAt(i);
            Answer(pending);
            i = 0;   // an answer may free one held before it
        }
    }

    void Answer(const Pending& pending)
    {
        const bool custom = replies.contains(pending.code);
        const Reply reply = replies.value(pending.code);
        const QByteArray body = custom && !reply.body.isNull() ? reply.body : FileAnswer(pending.code);
        pending.socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason
                              + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        pending.socket->disconnectFromHost();
        --open;
        ++answered;
        codesAnswered << pending.code;
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> heads_;
    QList<Pending> pending_;
};
