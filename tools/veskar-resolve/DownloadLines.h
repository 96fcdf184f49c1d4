#pragma once

#include <optional>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "tools/veskar-resolve/FileAnswer.h"

// What "urls" prints for one code.
namespace resolve {

// The mirrors of one file on one line, separated by TABs, as download managers read an input
// list ("aria2c -i -", "wget -i -"): TAB-separated addresses on a line are mirrors of one file.
QByteArray MirrorLine(const FileAnswer& answer);

// aria2's option line naming the file ("  out=NAME"), or nothing when the name may not be
// used as it is (see PlainFileNameProblem).
QByteArray Aria2OutLine(const FileAnswer& answer);

// Why a file name from the service may not be handed to a download manager as the name to
// save under, or an empty string. A name with a slash or "..", or a line break that would
// start another option line, could put the file anywhere or change the download's options.
QString PlainFileNameProblem(const QString& name);

// One JSON object on one line for a code, whatever became of it:
//   {"code":…,"state":true|false|null,"message":…,"fileName":…|null,"size":…|null,
//    "addresses":[…],"error":…|null[,"gid":…|null]}
// state is null when the service gave no usable answer; error says why the code did not resolve.
struct JsonFields {
    QByteArray code;                  // as given; bytes that are not UTF-8 become U+FFFD
    std::optional<bool> state;
    QString message;
    const FileAnswer* answer = nullptr;   // resolved codes
    QString error;                    // empty: none
    bool withGid = false;             // --aria2-rpc: add the "gid" field
    QString gid;
};
QByteArray JsonLine(const JsonFields& fields);

} // namespace resolve
