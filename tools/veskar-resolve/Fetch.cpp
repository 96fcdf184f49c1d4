/*
 * Performs one blocking GET. It parses the already-encoded address, starts the request, and runs a
 * local event loop until the reply finishes or the single-shot deadline aborts it. It then sorts
 * the ending into a FetchResult.
 */
#include "tools/veskar-resolve/Fetch.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <memory>

namespace resolve {

FetchResult Fetch(const QByteArray& wireUrl, int timeoutMs)
{
    FetchResult result;
    // Strict: the address is already in request-line form and nothing in it is escaped again.
    // QUrl still normalises escapes (upper-case hex digits, "%41" sent as "A"); to a server
    // those are the same address.
    const QUrl url = QUrl::fromEncoded(wireUrl, QUrl::StrictMode);
    if (!url.isValid()) {
        result.reason = QStringLiteral("not a valid address: %1").arg(url.errorString());
        return result;
    }

    // Declared before reply, so the reply is destroyed while its manager still exists.
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    // Waits only while finished is still to come; the loop quits on finished, including the one an
    // abort produces.
    if (!reply->isFinished())
        loop.exec();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Checked first: the abort ends the reply with an error, which would otherwise be reported as
    // a plain network failure.
    if (timedOut) {
        result.reason = QStringLiteral("no complete answer within %1 ms").arg(timeoutMs);
    } else if (status.isValid() && status.toInt() >= 400) {
        result.outcome = FetchResult::Outcome::HttpError;
        result.status = status.toInt();
        result.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        result.body = reply->readAll();
    } else if (reply->error() == QNetworkReply::NoError) {
        result.outcome = FetchResult::Outcome::Answered;
        result.status = status.toInt();
        result.body = reply->readAll();
    } else {
        // Any other ending, such as a refused connection or a failed name lookup, stays Failed
        // with Qt's own message.
        result.reason = reply->errorString();
    }
    return result;
}

} // namespace resolve
