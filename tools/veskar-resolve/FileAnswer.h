#pragma once

#include <optional>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace resolve {

// What the service's file-information answer says about one pick code:
//   {"state":true,"message":"","data":{"FileName":"…","FileSize":"1048576",
//    "DownloadUrl":[{"Url":"http:\/\/…"},…],"UrlKey":"…"}}
// or {"state":false,"message":"提取码不存在"} for a code it does not accept.
struct FileAnswer {
    enum class Kind {
        Resolved,    // at least one usable download address
        Rejected,    // "state": false; `message` is the service's own reason
        Malformed,   // not JSON, or lacks what a file answer has; `message` says what
    };
    Kind kind = Kind::Malformed;
    QString message;
    QString fileName;            // empty when the answer names none
    std::optional<qint64> size;  // bytes, when the answer states a whole number
    QStringList addresses;       // the mirrors' addresses as given, JSON escapes undone
    QStringList warnings;        // parts of the answer left out, and why
};

// Reads an answer. Addresses are taken exactly as the answer gives them; one that is not an
// http or https address, or holds a space or a control character (which would break the
// one-file-a-line lists the tool prints), is left out with a warning instead of repaired.
FileAnswer ReadFileAnswer(const QByteArray& body);

} // namespace resolve
