#pragma once

#include <string>
#include <vector>

#include <QtCore/QString>

#include "tools/veskar-resolve/FileAnswer.h"

namespace resolve {

// What became of one code of "urls".
struct CodeResult {
    enum class Kind {
        Resolved,   // addresses found (and, with --aria2-rpc, aria2 took the file)
        Rejected,   // the service answered that it does not accept the code
        Failed,     // no usable answer, or aria2 did not take the file
    };
    Kind kind = Kind::Failed;
    std::string code;
    FileAnswer answer;
    QString error;                    // why the code did not resolve, for --json; empty when it did
    QString gid;                      // aria2's name for the download, with --aria2-rpc
    std::vector<std::string> notes;   // lines for standard error naming the code, without the program's name
};

} // namespace resolve
