/*
 * Loads the program's artwork from Qt resources. WindowIcon gathers every readable image of the
 * .ico into one QIcon, adds PNG files for the 16 and 32 pixel sizes it lacks, and Banner loads the
 * JPEG. Both log a warning when nothing could be read and still return the null result.
 */
#include "app/assets/Assets.h"

#include <QtCore/QLoggingCategory>
#include <QtGui/QImageReader>

namespace veskar::assets {

namespace {

Q_LOGGING_CATEGORY(lcAssets, "veskar.assets")

} // namespace

QIcon WindowIcon()
{
    QIcon icon;
    QImageReader reader(QStringLiteral(":/veskar/veskar.ico"));
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    // Not every icon reader takes the 16-colour image; the PNG copies fill the sizes in.
    const QList<QSize> sizes = icon.availableSizes();
    // The sizes are taken before either PNG is added, so each check sees only what the .ico gave.
    if (!sizes.contains(QSize(16, 16)))
        icon.addFile(QStringLiteral(":/veskar/icon16.png"));
    if (!sizes.contains(QSize(32, 32)))
        icon.addFile(QStringLiteral(":/veskar/icon32.png"));
    if (icon.isNull())
        qCWarning(lcAssets) << "window icon could not be read";
    return icon;
}

QPixmap Banner()
{
    QPixmap banner(QStringLiteral(":/veskar/banner.jpg"));
    if (banner.isNull())
        qCWarning(lcAssets) << "banner could not be read";
    return banner;
}

} // namespace veskar::assets
