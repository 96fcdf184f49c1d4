/*
 * Builds aria2 JSON-RPC request bodies and sorts the HTTP outcome of one into a Reply. Both
 * requests pass through Request, which adds the secret and the JSON-RPC envelope. ReadReply
 * checks, in order, for a transport failure, a JSON-RPC 2.0 object, an error member, and then the
 * result.
 */
#include "tools/veskar-resolve/Aria2Rpc.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace resolve::aria2 {
namespace {

QByteArray Request(const QString& method, const QString& secret, QJsonArray params, const QString& id)
{
    // params is a copy, so the token goes in front without touching the caller's array.
    if (!secret.isEmpty())
        params.prepend(QStringLiteral("token:") + secret);
    const QJsonObject request{
        {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
        {QStringLiteral("id"), id},
        {QStringLiteral("method"), method},
        {QStringLiteral("params"), params},
    };
    return QJsonDocument(request).toJson(QJsonDocument::Compact);
}

Reply Make(Reply::Kind kind, QString message, QString result = {})
{
    Reply reply;
    reply.kind = kind;
    reply.message = std::move(message);
    reply.result = std::move(result);
    return reply;
}

} // namespace

QByteArray GetVersionRequest(const QString& secret, const QString& id)
{
    return Request(QStringLiteral("aria2.getVersion"), secret, {}, id);
}

QByteArray AddUriRequest(const QString& secret, const QStringList& addresses, const QString& fileName,
                         const QString& id)
{
    QJsonObject options;
    if (!fileName.isEmpty())
        options.insert(QStringLiteral("out"), fileName);
    // The options object is always sent, and is empty when there is no file name.
    return Request(QStringLiteral("aria2.addUri"), secret, {QJsonArray::fromStringList(addresses), options}, id);
}

Reply ReadReply(const HttpOutcome& outcome)
{
    if (outcome.kind == HttpOutcome::Kind::Failed)
        return Make(Reply::Kind::Unreachable, outcome.reason);
    // Trimmed so that an empty reason leaves "HTTP 400" rather than a trailing space.
    const QString status = QStringLiteral("HTTP %1 %2").arg(outcome.status).arg(outcome.reason).trimmed();
    const QJsonDocument document = QJsonDocument::fromJson(outcome.body);
    const QJsonObject answer = document.object();
    if (!document.isObject() || answer.value(QLatin1String("jsonrpc")) != QLatin1String("2.0")) {
        const QString what = outcome.kind == HttpOutcome::Kind::HttpError ? QStringLiteral("answered %1").arg(status)
                                                                         : QStringLiteral("answered, but not in JSON-RPC");
        return Make(Reply::Kind::NotRpc, what);
    }
    if (answer.contains(QLatin1String("error"))) {
        const QString message = answer.value(QLatin1String("error")).toObject().value(QLatin1String("message")).toString();
        // Only the exact message Unauthorized counts as a refused secret; any other error keeps
        // aria2's own message.
        return Make(message == QLatin1String("Unauthorized") ? Reply::Kind::Unauthorized : Reply::Kind::Error, message);
    }
    const QJsonValue result = answer.value(QLatin1String("result"));
    if (result.isUndefined())
        return Make(Reply::Kind::NotRpc, QStringLiteral("answered JSON-RPC without a result"));
    // A result that is not a string still counts as Result, with the result text left empty.
    return Make(Reply::Kind::Result, {}, result.isString() ? result.toString() : QString());
}

} // namespace resolve::aria2
