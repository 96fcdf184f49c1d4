/*
 * Exercises PictureHolder, which keeps an image with a drawing handle, holds an assigned picture
 * and composes it over its background colour. Each test builds a holder with a background, turns
 * AutoSize on where size matters, assigns the 4 × 3 Icon and reads pixels through Point or
 * Image(). Order matters: the holder stays one pixel until AutoSize is on, and hDC keeps one value
 * across resizes while ImageOf maps it to the current image.
 */
#include <QtTest/QtTest>

#include "tests/common/PixelProbe.h"
#include "platform/surface/PictureHolder.h"
#include "platform/base/SystemColours.h"

using namespace platform;

namespace {

// A white background makes the transparent pixels of the icon show as a colour unlike the ink.
constexpr ColourValue kBackground = RGB(255, 255, 255);

// 4 × 3: opaque ink, a fully transparent pixel at (1, 0) and a half-transparent
// black one at (2, 0).
PictureRef Icon()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(qRgba(10, 120, 30, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));
    image.setPixel(2, 0, qRgba(0, 0, 0, 128));
    // FromImage gives the shared reference SetPicture takes; tests compare its Handle with
    // PictureHandle.
    return Picture::FromImage(image);
}

} // namespace

class PictureHolderTest : public QObject {
    Q_OBJECT
private slots:
    void startsAsOnePixelOfBackground();
    void pictureDoesNotSizeTheHolderUntilAutoSize();
    void composedOverTheBackground_data();
    void composedOverTheBackground();
    void point_data();
    void point();
    void psetStaysUntilTheNextPicture();
    void noPictureEmptiesTheHolder();
};

void PictureHolderTest::startsAsOnePixelOfBackground()
{
    PictureHolder holder(SystemColours::Window);
    QCOMPARE(holder.ScaleWidth(), 1);
    QCOMPARE(holder.ScaleHeight(), 1);
    QCOMPARE(holder.PictureHandle(), 0);
    // One pixel of background and a PictureHandle of 0 is the state with no picture assigned.
    QCOMPARE(holder.Point(0, 0), SystemColours::Window);
    QVERIFY(holder.hDC() != 0);
    QCOMPARE(ImageOf(holder.hDC()), &holder.Image());
}

void PictureHolderTest::pictureDoesNotSizeTheHolderUntilAutoSize()
{
    PictureHolder holder(kBackground);
    const PictureRef icon = Icon();
    const Hdc dc = holder.hDC();
    // With AutoSize off the picture is recorded but the 1 × 1 size is kept.
    holder.SetPicture(icon);
    QCOMPARE(holder.ScaleWidth(), 1);
    QCOMPARE(holder.PictureHandle(), icon->Handle());
    holder.SetAutoSize(true);
    QCOMPARE(holder.ScaleWidth(), 4);
    QCOMPARE(holder.ScaleHeight(), 3);
    // The handle was taken before the resize and must still be the same value.
    QCOMPARE(holder.hDC(), dc);
    QCOMPARE(ImageOf(dc), &holder.Image());   // the handle follows the resized image
    QImage bigger(7, 5, QImage::Format_ARGB32);
    bigger.fill(Qt::black);
    holder.SetPicture(Picture::FromImage(bigger));   // AutoSize holds for later pictures too
    QCOMPARE(holder.ScaleWidth(), 7);
    QCOMPARE(holder.ScaleHeight(), 5);
}

void PictureHolderTest::composedOverTheBackground_data()
{
    QTest::addColumn<int>("background");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("expected");
    QTest::newRow("opaque pixel as it is") << kBackground << QPoint(0, 0) << RGB(10, 120, 30);
    QTest::newRow("transparent pixel shows white background") << kBackground << QPoint(1, 0) << kBackground;
    QTest::newRow("transparent pixel shows black background") << RGB(0, 0, 0) << QPoint(1, 0) << RGB(0, 0, 0);
    // Alpha 128 black over white gives 255 × (255 − 128) / 255 ≈ 127 in each channel.
    QTest::newRow("half-transparent black over white") << kBackground << QPoint(2, 0) << RGB(127, 127, 127);
}

void PictureHolderTest::composedOverTheBackground()
{
    QFETCH(int, background);
    QFETCH(QPoint, at);
    QFETCH(int, expected);
    PictureHolder holder(background);
    // AutoSize is turned on first so the holder takes the icon's 4 × 3 size when the picture
    // arrives.
    holder.SetAutoSize(true);
    holder.SetPicture(Icon());
    // The check below compares blue, green and red one byte at a time and prints the colour in hex
    // on failure.
    const ColourValue got = holder.Point(at.x(), at.y());
    // A half-covered pixel may round either way by one step.
    QVERIFY2(std::abs((got & 0xff) - (expected & 0xff)) <= 1 && std::abs((got >> 8 & 0xff) - (expected >> 8 & 0xff)) <= 1
                 && std::abs((got >> 16 & 0xff) - (expected >> 16 & 0xff)) <= 1,
             qPrintable(QString::number(got, 16)));
}

void PictureHolderTest::point_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << 3.0 << 2.0 << RGB(10, 120, 30);
    QTest::newRow("column w, just outside") << 4.0 << 0.0 << -1;
    QTest::newRow("row h, just outside") << 0.0 << 3.0 << -1;
    QTest::newRow("negative") << -1.0 << 0.0 << -1;
    // 1.5 rounds half to even, to column 2, the half-transparent pixel, hence the 127 grey.
    QTest::newRow("1.5 rounds to 2 (even)") << 1.5 << 0.0 << RGB(127, 127, 127);
    // A NaN coordinate is outside like any out-of-range one and gives -1.
    QTest::newRow("not a number") << qQNaN() << 0.0 << -1;
}

void PictureHolderTest::point()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, expected);
    PictureHolder holder(kBackground);
    holder.SetAutoSize(true);
    holder.SetPicture(Icon());
    const ColourValue got = holder.Point(x, y);
    // Exact values are compared exactly; only the rounded grey row is checked on its lowest byte
    // within one step.
    if (expected == -1 || expected == RGB(10, 120, 30))
        QCOMPARE(got, expected);
    else
        QVERIFY(std::abs((got & 0xff) - (expected & 0xff)) <= 1);
}

void PictureHolderTest::psetStaysUntilTheNextPicture()
{
    PictureHolder holder(kBackground);
    const PictureRef icon = Icon();
    holder.SetPicture(icon);
    holder.SetAutoSize(true);
    // (3, 2) is the bottom-right pixel of the 4 × 3 holder; column 4 lies past the width.
    holder.PSet(3, 2, RGB(1, 2, 3));
    holder.PSet(4, 2, RGB(1, 2, 3));   // outside: nothing
    holder.SetAutoSize(true);          // same size again: the drawing stays
    QCOMPARE(holder.Point(3, 2), RGB(1, 2, 3));
    holder.SetPicture(icon);           // a picture is assigned: drawn afresh
    QCOMPARE(holder.Point(3, 2), RGB(10, 120, 30));
}

void PictureHolderTest::noPictureEmptiesTheHolder()
{
    PictureHolder holder(RGB(0, 0, 0));
    holder.SetAutoSize(true);
    holder.SetPicture(Icon());
    holder.SetPicture(nullptr);
    QCOMPARE(holder.PictureHandle(), 0);
    // Zero pixels other than black means clearing the picture leaves only the background.
    QCOMPARE(probe::CountOther(holder.Image(), RGB(0, 0, 0)), 0);
}

QTEST_MAIN(PictureHolderTest)
#include "tst_pictureholder.moc"
