#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "tools/veskar-resolve/HttpOutcome.h"

// aria2's JSON-RPC interface, as far as "urls --aria2-rpc" uses it: aria2.getVersion to see
// that the address and the secret work before any code is looked up, and aria2.addUri to hand
// over one file with all its mirrors. Pure: requests are built and answers read here, and
// sent elsewhere.
namespace resolve::aria2 {

// A JSON-RPC 2.0 request. The secret goes first as "token:SECRET" when there is one.
QByteArray GetVersionRequest(const QString& secret, const QString& id);
// The mirrors of one file as one download; `fileName` (may be empty) is the name to save under.
QByteArray AddUriRequest(const QString& secret, const QStringList& addresses, const QString& fileName,
                         const QString& id);

struct Reply {
    enum class Kind {
        Result,         // `result` holds the method's result (the GID, for addUri)
        Unreachable,    // no HTTP answer at all; `message` says why
        Unauthorized,   // aria2 refused the secret (or wanted one)
        Error,          // aria2 answered with an error; `message` is its own
        NotRpc,         // something answered, but not aria2's JSON-RPC; `message` says what
    };
    Kind kind = Kind::NotRpc;
    QString result;
    QString message;
};

// aria2 answers an error with HTTP 400 and a JSON-RPC error object, so the body of an HTTP
// error is read too.
Reply ReadReply(const HttpOutcome& outcome);

} // namespace resolve::aria2
