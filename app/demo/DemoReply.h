#pragma once

#include <QtCore/QByteArray>

namespace veskar::demo {

// One HTTP answer of the demo service, before it goes on the wire.
struct DemoReply {
    int status = 200;
    QByteArray reason;
    QByteArray contentType;
    QByteArray body;
    QByteArray extraHeaders;   // whole header lines, each ending in CRLF
};

} // namespace veskar::demo
