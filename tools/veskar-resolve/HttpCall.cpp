/*
 * The non-blocking counterpart of Fetch. Get and PostJson hand the reply to Watch, which arms the
 * deadline and a size guard. Finish runs on the reply's finished signal, classifies the ending and
 * calls the stored callback once. Only one reply may be watched at a time.
 */
#include "tools/veskar-resolve/HttpCall.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace resolve {

HttpCall::HttpCall(QNetworkAccessManager& manager, int timeoutMs, qint64 maxBytes)
    : manager_(manager), timeoutMs_(timeoutMs), maxBytes_(maxBytes)
{
    deadline_.setSingleShot(true);
    // The timer is its own context, so the connection ends with this object; it fires only while a
    // reply is watched, because Finish stops it.
    QObject::connect(&deadline_, &QTimer::timeout, &deadline_, [this] {
        timedOut_ = true;
        reply_->abort();
    });
}

HttpCall::~HttpCall()
{
    if (reply_) {
        // Disconnected before abort, because abort emits finished and Finish would otherwise run
        // on an object being destroyed.
        reply_->disconnect();
        reply_->abort();
        reply_->deleteLater();
    }
}

void HttpCall::Get(const QUrl& url, Done done)
{
    Watch(manager_.get(QNetworkRequest(url)), std::move(done));
}

void HttpCall::PostJson(const QUrl& url, const QByteArray& json, Done done)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    Watch(manager_.post(request, json), std::move(done));
}

void HttpCall::Watch(QNetworkReply* reply, Done done)
{
    // Starting a second request while one is in flight breaks the one-at-a-time rule.
    Q_ASSERT(!reply_);
    reply_ = reply;
    done_ = std::move(done);
    timedOut_ = tooBig_ = false;
    // An answer bigger than any of its kind is cut off, so a wrong or hostile server cannot
    // fill the memory.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this](qint64 received, qint64 total) {
        // total is -1 when the length is unknown, so then only the bytes received count; a
        // declared length over the limit aborts before the body arrives.
        if (!tooBig_ && (received > maxBytes_ || total > maxBytes_)) {
            tooBig_ = true;
            reply_->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this] { Finish(); });
    deadline_.start(timeoutMs_);
}

void HttpCall::Finish()
{
    deadline_.stop();
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();   // not now: this runs inside the reply's own signal

    HttpOutcome outcome;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The flags are tested first, because both kinds of abort end the reply with a cancellation
    // error.
    if (timedOut_) {
        outcome.reason = QStringLiteral("no complete answer within %1 ms").arg(timeoutMs_);
    } else if (tooBig_) {
        outcome.reason = QStringLiteral("the answer is larger than %1 bytes; no answer of this kind is").arg(maxBytes_);
    } else if (status.isValid() && status.toInt() >= 400) {
        outcome.kind = HttpOutcome::Kind::HttpError;
        outcome.status = status.toInt();
        outcome.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        outcome.body = reply->readAll();
    } else if (reply->error() == QNetworkReply::NoError) {
        outcome.kind = HttpOutcome::Kind::Answered;
        outcome.status = status.toInt();
        outcome.body = reply->readAll();
    } else {
        outcome.reason = reply->errorString();
    }
    // done_ is moved out before the call so the callback may start the next request on this same
    // HttpCall; Watch then finds reply_ null and done_ free.
    Done done = std::move(done_);
    done(std::move(outcome));
}

} // namespace resolve
