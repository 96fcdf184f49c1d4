#include <QtTest/QtTest>

#include "platform/surface/Picture.h"
#include "platform/surface/PictureHolder.h"
#include "platform/surface/Surface.h"
#include "platform/base/SystemColours.h"
#include "stylerbutton/draw/Icon.h"
#include "tests/common/PixelProbe.h"

using probe::kMagenta;
using probe::kWhite;
using probe::PixelAt;
using platform::ColourValue;
using platform::RGB;

namespace {

constexpr ColourValue kBlue = RGB(0, 0, 255);
constexpr ColourValue kRed = RGB(255, 0, 0);
constexpr ColourValue kSilhouette = RGB(212, 212, 212);

// A blue icon whose top-left pixel is the key colour (magenta) and whose
// bottom-right pixel is red, so both corners of a copy can be told apart.
platform::PictureRef CornerIcon(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(platform::ToPixel(kBlue));
    image.setPixel(0, 0, platform::ToPixel(kMagenta));
    image.setPixel(width - 1, height - 1, platform::ToPixel(kRed));
    return platform::Picture::FromImage(image);
}

// The button's two holders: imgIcon sized to its picture, imgDis on black.
struct Holders {
    platform::PictureHolder imgIcon{platform::SystemColours::Window};
    platform::PictureHolder imgDis{RGB(0, 0, 0)};

    explicit Holders(platform::PictureRef icon)
    {
        imgIcon.SetAutoSize(true);
        imgIcon.SetPicture(std::move(icon));
    }
};

// A face cleared to white, so anything drawn on it stands out.
struct WhiteFace : platform::Surface {
    WhiteFace(int width, int height)
        : platform::Surface(width, height)
    {
        SetBackColor(kWhite);
    }
};

styler::IconStyle Style(int alignment, bool enabled = true)
{
    styler::IconStyle style;
    style.Enabled = enabled;
    style.IconAlignment = alignment;
    style.IconTransparentColour = kMagenta;
    style.IconDisableColor = kSilhouette;
    return style;
}

} // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QSize>("surface");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QPoint>("topLeft");

        // y = I(H/2 − 8): 4.5 → 4, 3.5 → 4, 5.5 → 6
        QTest::newRow("left, H 25: (5, 4)") << QSize(100, 25) << 1 << true << QPoint(5, 4);
        QTest::newRow("left, H 23: (5, 4)") << QSize(100, 23) << 1 << true << QPoint(5, 4);
        QTest::newRow("left, H 27: (5, 6)") << QSize(100, 27) << 1 << true << QPoint(5, 6);
        QTest::newRow("right, W 100: x 79, last column 94") << QSize(100, 25) << 2 << true << QPoint(79, 4);
        QTest::newRow("alignment 0: no icon") << QSize(100, 25) << 0 << false << QPoint();
        QTest::newRow("alignment 3: no icon") << QSize(100, 25) << 3 << false << QPoint();
        QTest::newRow("alignment -1: no icon") << QSize(100, 25) << -1 << false << QPoint();
    }
    void placement()
    {
        QFETCH(QSize, surface);
        QFETCH(int, alignment);
        QFETCH(bool, drawn);
        QFETCH(QPoint, topLeft);

        Holders holders(CornerIcon(16, 16));
        WhiteFace face(surface.width(), surface.height());
        styler::DrawIcon(face, holders.imgIcon, holders.imgDis, Style(alignment));
        if (!drawn) {
            QCOMPARE(probe::CountOf(face.Image(), kWhite), surface.width() * surface.height());
            return;
        }
        const int x = topLeft.x(), y = topLeft.y();
        QCOMPARE(PixelAt(face.Image(), x, y), kWhite);            // key pixel skipped: the face shows
        QCOMPARE(PixelAt(face.Image(), x + 1, y), kBlue);         // first copied pixel
        QCOMPARE(PixelAt(face.Image(), x + 15, y + 15), kRed);    // icon's last pixel, 1:1
        QCOMPARE(PixelAt(face.Image(), x + 16, y + 15), kWhite);  // just right of the icon
        QCOMPARE(PixelAt(face.Image(), x - 1, y + 1), kWhite);    // just left of the icon
        QCOMPARE(PixelAt(face.Image(), x + 1, y + 16), kWhite);   // just below the icon
        QCOMPARE(probe::CountOf(face.Image(), kBlue), 16 * 16 - 2);
    }

    // 16 × 20 icon on a 40 × 10 face: y = I(5 − 10) = −5; rows 5..14 of the icon show.
    void tallIconIsClipped()
    {
        Holders holders(CornerIcon(16, 20));
        WhiteFace face(40, 10);
        styler::DrawIcon(face, holders.imgIcon, holders.imgDis, Style(1));
        QCOMPARE(PixelAt(face.Image(), 5, 0), kBlue);    // icon row 5, key row clipped away
        QCOMPARE(PixelAt(face.Image(), 20, 9), kBlue);   // icon (15, 14); its red row 19 is clipped
        QCOMPARE(probe::CountOf(face.Image(), kBlue), 16 * 10);
    }

    // 32 × 16 icon, right-aligned on a 20 × 30 face: x = 20 − 32 − 5 = −17.
    void wideIconIsClippedOnTheLeft()
    {
        Holders holders(CornerIcon(32, 16));
        WhiteFace face(20, 30);
        styler::DrawIcon(face, holders.imgIcon, holders.imgDis, Style(2));
        QCOMPARE(PixelAt(face.Image(), 14, 7 + 15), kRed);    // icon (31, 15) at x −17 + 31
        QCOMPARE(PixelAt(face.Image(), 15, 7 + 15), kWhite);  // five columns free on the right
        QCOMPARE(probe::CountOf(face.Image(), kBlue), 15 * 16 - 1);
    }

    // A magenta-backed icon with dark, light, near-key and see-through pixels: the
    // disabled face shows one flat (212,212,212) shape; magenta stays transparent.
    void disabledSilhouette()
    {
        QImage icon(8, 8, QImage::Format_ARGB32);
        icon.fill(platform::ToPixel(kMagenta));
        for (int y = 2; y < 6; ++y)
            for (int x = 2; x < 6; ++x)
                icon.setPixel(x, y, platform::ToPixel(RGB(10, 10, 10)));
        icon.setPixel(3, 3, platform::ToPixel(RGB(250, 250, 250)));
        icon.setPixel(4, 4, platform::ToPixel(RGB(254, 0, 255)));   // one step off the key
        icon.setPixel(6, 6, qRgba(0, 0, 0, 0));                       // see-through: the black holder shows

        Holders holders(platform::Picture::FromImage(icon));
        WhiteFace face(40, 20);
        styler::DrawIcon(face, holders.imgIcon, holders.imgDis, Style(1, false));
        const int x0 = 5, y0 = 6;   // I(10 − 4)
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool shape = (x >= 2 && x < 6 && y >= 2 && y < 6) || (x == 6 && y == 6);
                QVERIFY2(PixelAt(face.Image(), x0 + x, y0 + y) == (shape ? kSilhouette : kWhite),
                         qPrintable(QString("icon pixel %1,%2").arg(x).arg(y)));
            }
        }
        QCOMPARE(probe::CountOf(face.Image(), kSilhouette), 17);
    }

    void disabledUnalignedStillRebuildsSilhouette()
    {
        Holders holders(CornerIcon(16, 16));
        WhiteFace face(60, 25);
        styler::DrawIcon(face, holders.imgIcon, holders.imgDis, Style(0, false));
        QCOMPARE(probe::CountOf(face.Image(), kWhite), 60 * 25);   // nothing drawn
        QCOMPARE(holders.imgDis.PictureHandle(), holders.imgIcon.PictureHandle());
        QCOMPARE(holders.imgDis.ScaleWidth(), 16);
        QCOMPARE(PixelAt(holders.imgDis.Image(), 0, 0), kMagenta);     // key kept
        QCOMPARE(PixelAt(holders.imgDis.Image(), 15, 15), kSilhouette);
    }

    void noIconDrawsNothing_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    void noIconDrawsNothing()
    {
        QFETCH(bool, enabled);
        Holders holders(nullptr);
        WhiteFace face(60, 25);
        styler::DrawIcon(face, holders.imgIcon, holders.imgDis, Style(1, enabled));
        QCOMPARE(probe::CountOf(face.Image(), kWhite), 60 * 25);
        QCOMPARE(holders.imgDis.PictureHandle(), std::intptr_t(0));
    }

    // A holder not yet sized to its picture is sized first, then fully recoloured;
    // the scan past the last column and row changes nothing.
    void recolourSizesTheHolderFirst()
    {
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(platform::ToPixel(RGB(1, 2, 3)));
        image.setPixel(2, 1, platform::ToPixel(kMagenta));
        platform::PictureHolder holder(RGB(0, 0, 0));
        holder.SetPicture(platform::Picture::FromImage(image));
        QVERIFY(styler::RecolourPicture(holder, kMagenta, kRed));
        QCOMPARE(holder.AutoSize(), true);
        QCOMPARE(QSize(holder.ScaleWidth(), holder.ScaleHeight()), QSize(3, 2));
        QCOMPARE(probe::CountOf(holder.Image(), kRed), 5);
        QCOMPARE(PixelAt(holder.Image(), 2, 1), kMagenta);
    }

    // Tiny faces: every position is off or partly off the face; nothing may crash.
    void tinyFaces_data()
    {
        QTest::addColumn<QSize>("surface");
        QTest::newRow("0x0") << QSize(0, 0);
        QTest::newRow("1x1") << QSize(1, 1);
        QTest::newRow("3x3") << QSize(3, 3);
    }
    void tinyFaces()
    {
        QFETCH(QSize, surface);
        Holders holders(CornerIcon(16, 16));
        for (int alignment : {1, 2})
            for (bool enabled : {true, false}) {
                WhiteFace face(surface.width(), surface.height());
                styler::DrawIcon(face, holders.imgIcon, holders.imgDis, Style(alignment, enabled));
                QCOMPARE(probe::CountOf(face.Image(), kRed), 0);
            }
    }
};

QTEST_MAIN(IconTest)
#include "tst_icon.moc"
