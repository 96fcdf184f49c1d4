#pragma once

#include <cstdint>
#include <memory>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>

namespace platform {

// The largest picture file that is read: far above any icon (a 32-bit BMP of 2896 x 2896
// pixels), far below what would make reading it a hazard.
inline constexpr qint64 kMaxPictureFileBytes = 32 * 1024 * 1024;

// A picture object: image data as loaded (kept for saving) and the decoded image.
class Picture {
public:
    // Reads PNG, BMP, JPEG or ICO. On failure: nullptr and a message naming the cause. Only a
    // regular file of at most kMaxPictureFileBytes is read: a FIFO would never end (and would
    // hang the open itself), a device such as /dev/zero never ends either.
    static std::shared_ptr<Picture> FromFile(const QString& path, QString* error = nullptr);
    static std::shared_ptr<Picture> FromData(const QByteArray& data, QString* error = nullptr);
    static std::shared_ptr<Picture> FromImage(const QImage& image);   // kept as PNG data

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    std::intptr_t Handle() const { return handle_; }   // never 0
    const QImage& Image() const { return image_; }     // ARGB32
    const QByteArray& Data() const { return data_; }

private:
    Picture(QByteArray data, QImage image);
    QByteArray data_;
    QImage image_;
    std::intptr_t handle_;
};

using PictureRef = std::shared_ptr<Picture>;

} // namespace platform
