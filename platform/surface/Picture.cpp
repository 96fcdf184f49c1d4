#include "platform/surface/Picture.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The formats an icon may come in. Others that Qt happens to read are refused, so
// that what loads does not depend on which plugins a machine has.
bool IsAcceptedFormat(const QByteArray& format)
{
    return format == "png" || format == "bmp" || format == "jpeg" || format == "jpg" || format == "ico";
}

std::intptr_t NextHandle()
{
    static std::intptr_t next = 0;   // UI thread only; handle 0 means "no picture"
    return ++next;
}

void SetError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

// Decodes data; on failure returns a null image and says why (without the source's name).
QImage Decode(const QByteArray& data, QString* why)
{
    if (data.isEmpty()) {
        *why = QStringLiteral("no image data (empty)");
        return {};
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format.isEmpty()) {
        *why = QStringLiteral("not a PNG, BMP, JPEG or ICO image");
        return {};
    }
    if (!IsAcceptedFormat(format)) {
        *why = QStringLiteral("%1 images are not supported (PNG, BMP, JPEG or ICO only)")
                   .arg(QString::fromLatin1(format.toUpper()));
        return {};
    }
    // The reader refuses to decode more than its allocation limit; say so, with the size
    // the image claims, instead of passing on the reader's word for a broken file.
    const QSize claimed = reader.size();
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limitBytes > 0 && claimed.isValid() && qint64(claimed.width()) * claimed.height() * 4 > limitBytes) {
        *why = QStringLiteral("the %1 image claims %2 x %3 pixels, more than the %4 MiB a decoded picture may take")
                   .arg(QString::fromLatin1(format.toUpper()))
                   .arg(claimed.width())
                   .arg(claimed.height())
                   .arg(QImageReader::allocationLimit());
        return {};
    }
    // Of an icon with several sizes, the first entry is taken.
    const QImage image = reader.read();
    if (image.isNull()) {
        *why = QStringLiteral("broken %1 data: %2").arg(QString::fromLatin1(format.toUpper()), reader.errorString());
        return {};
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

const char* KindOfFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

// The whole file, or "" with *why set. Opened without blocking, so that a FIFO is seen for what
// it is instead of waiting for a writer; read to at most one byte over the limit, so that a file
// that lies about its size (or grows) is caught too.
QByteArray ReadPictureFile(const QString& path, QString* why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    QByteArray data;
    struct stat info{};
    if (fstat(fd, &info) != 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        *why = QStringLiteral("it is %1, not a regular file").arg(QLatin1String(KindOfFile(info.st_mode)));
    } else if (info.st_size > kMaxPictureFileBytes) {
        *why = QStringLiteral("the file has %1 bytes; a picture file may have at most %2 MiB")
                   .arg(qint64(info.st_size))
                   .arg(kMaxPictureFileBytes / (1024 * 1024));
    } else {
        data.resize(qsizetype(info.st_size) + 1);
        qsizetype got = 0;
        while (got < data.size()) {
            const ssize_t n = ::read(fd, data.data() + got, std::size_t(data.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                *why = QString::fromLocal8Bit(std::strerror(errno));
                break;
            }
            if (n == 0)
                break;
            got += n;
            if (got == data.size() && data.size() <= kMaxPictureFileBytes)
                data.resize(std::min<qint64>(data.size() * 2, kMaxPictureFileBytes + 1));
        }
        if (why->isEmpty() && got > kMaxPictureFileBytes)
            *why = QStringLiteral("the file grew past %1 MiB while it was read; a picture file may have at most "
                                  "%1 MiB").arg(kMaxPictureFileBytes / (1024 * 1024));
        data.truncate(got);
    }
    ::close(fd);
    if (!why->isEmpty())
        return {};
    return data;
}

} // namespace

Picture::Picture(QByteArray data, QImage image)
    : data_(std::move(data)), image_(std::move(image)), handle_(NextHandle())
{
}

std::shared_ptr<Picture> Picture::FromData(const QByteArray& data, QString* error)
{
    QString why;
    QImage image = Decode(data, &why);
    if (image.isNull()) {
        SetError(error, QStringLiteral("cannot load picture: %1").arg(why));
        return nullptr;
    }
    return std::shared_ptr<Picture>(new Picture(data, std::move(image)));
}

std::shared_ptr<Picture> Picture::FromFile(const QString& path, QString* error)
{
    QString why;
    const QByteArray data = ReadPictureFile(path, &why);
    if (!why.isEmpty()) {
        SetError(error, QStringLiteral("cannot read picture file '%1': %2").arg(path, why));
        return nullptr;
    }
    QImage image = Decode(data, &why);
    if (image.isNull()) {
        SetError(error, QStringLiteral("cannot load picture file '%1': %2").arg(path, why));
        return nullptr;
    }
    return std::shared_ptr<Picture>(new Picture(data, std::move(image)));
}

std::shared_ptr<Picture> Picture::FromImage(const QImage& image)
{
    Q_ASSERT(!image.isNull());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::shared_ptr<Picture>(new Picture(png, image.convertToFormat(QImage::Format_ARGB32)));
}

} // namespace platform
