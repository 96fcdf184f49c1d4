#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace render {

// Writes bytes to the file at path, whole or not at all. A regular file (new or existing) is
// written beside itself and renamed over the old one only when every byte, and the close, went
// well: on a full disk no partial picture is left, and an existing file keeps its content (and
// its permissions; the file is replaced, so a hard link to the old one keeps the old). A
// device or FIFO named on purpose (/dev/stdout) is written directly, and its errors, also those
// that only show at the close (/dev/full), are reported. Returns "" or what went wrong.
QString WriteOutputFile(const QString& path, const QByteArray& bytes);

} // namespace render
