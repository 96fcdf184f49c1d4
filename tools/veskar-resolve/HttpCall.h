#pragma once

#include <functional>
#include <memory>

#include <QtCore/QTimer>
#include <QtCore/QUrl>

#include "tools/veskar-resolve/HttpOutcome.h"

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace resolve {

// One HTTP request at a time, without blocking: a GET or a JSON POST, given up when no
// complete answer has come within its own time limit, or when the answer grows past a size
// no answer of its kind has. `done` is called once per request, from the event loop.
class HttpCall {
public:
    using Done = std::function<void(HttpOutcome)>;

    HttpCall(QNetworkAccessManager& manager, int timeoutMs, qint64 maxBytes);
    ~HttpCall();
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    void Get(const QUrl& url, Done done);
    void PostJson(const QUrl& url, const QByteArray& json, Done done);

private:
    void Watch(QNetworkReply* reply, Done done);
    void Finish();

    QNetworkAccessManager& manager_;
    int timeoutMs_;
    qint64 maxBytes_;
    QNetworkReply* reply_ = nullptr;
    QTimer deadline_;
    bool timedOut_ = false;
    bool tooBig_ = false;
    Done done_;
};

} // namespace resolve
