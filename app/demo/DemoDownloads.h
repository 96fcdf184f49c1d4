#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QUrlQuery>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoReply.h"

// The demo files themselves, served under /down/LINE/CODE/file.dat?t=...&key=KEY on every
// mirror line, so that the addresses of a demo answer really download.
namespace veskar::demo {

// The file's bytes: `size` bytes of a fixed pseudo-random sequence seeded by the file's key,
// the same on every run (their checksums are in the README), and not compressible to nothing.
QByteArray DemoFileBytes(const DemoFile& file);

bool IsDownloadPath(const QByteArray& path);

// The answer to a download request: the whole file (200), or one byte range of it (206) when
// the request asks for one as "bytes=FIRST-LAST", "bytes=FIRST-" or "bytes=-SUFFIX" (a
// download manager resuming or splitting a file); 416 for a range past the end; 403 for a
// wrong key; 404 for a line or a code that does not exist.
DemoReply DownloadReply(const QByteArray& path, const QUrlQuery& query, const QByteArray& rangeHeader);

} // namespace veskar::demo
