#include "tools/stylerbutton-render/OutputFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "platform/process/StandardStreams.h"

// Written with the system's calls, each result looked at: QFile (and QSaveFile) report a
// write that the disk cut short as a success, leaving a truncated picture behind.
namespace render {

namespace {

QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

// The bytes into an open descriptor, then its close, whose error counts too (NFS, quotas).
QString WriteAndClose(int fd, const QByteArray& bytes)
{
    std::string error = platform::WriteAll(fd, View(bytes));
    if (::close(fd) != 0 && error.empty())
        error = std::strerror(errno);
    return QString::fromStdString(error);
}

// Renaming a temporary file over a device would replace the device; write into it instead.
QString WriteDirectly(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return SystemError();
    return WriteAndClose(fd, bytes);
}

// The permissions a new file gets (0666 less the umask), or those of the file replaced.
mode_t ModeFor(const struct stat* existing)
{
    if (existing)
        return existing->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Beside the target, so that the rename stays on one file system and replaces it in one step.
QString WriteBeside(const QByteArray& path, const QByteArray& bytes, const struct stat* existing)
{
    const QFileInfo target(QFile::decodeName(path));
    QByteArray temporary = QFile::encodeName(target.absolutePath()) + "/." + QFile::encodeName(target.fileName())
        + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return SystemError();
    QString error;
    if (::fchmod(fd, ModeFor(existing)) != 0)
        error = SystemError();
    const QString written = WriteAndClose(fd, bytes);
    if (error.isEmpty())
        error = written;
    if (error.isEmpty() && ::rename(temporary.constData(), path.constData()) != 0)
        error = SystemError();
    if (!error.isEmpty())
        ::unlink(temporary.constData());
    return error;
}

} // namespace

QString WriteOutputFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat info{};
    if (::stat(encoded.constData(), &info) != 0)
        return errno == ENOENT ? WriteBeside(encoded, bytes, nullptr) : SystemError();
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("it is a directory");
    if (!S_ISREG(info.st_mode))
        return WriteDirectly(encoded, bytes);
    return WriteBeside(encoded, bytes, &info);
}

} // namespace render
