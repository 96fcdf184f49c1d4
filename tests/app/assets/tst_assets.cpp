/*
 * Checks the bundled image resources. The .ico directory is read byte by byte as the ICO layout
 * places it, PNG icon pixels are sampled against the drawing's colours within a tolerance, and the
 * window icon must offer 16 and 32 pixel sizes. The banner's format, size and two of its pixels
 * are checked as well.
 */
#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtGui/QImageReader>
#include <QtTest/QtTest>

#include "app/assets/Assets.h"
#include "tests/common/PixelProbe.h"

namespace {

using probe::ColorAt;

// Close enough to the drawing's colour: the smoothed edges and JPEG are not exact.
bool Near(QColor pixel, QColor colour, int tolerance = 24)
{
    // Each of the three channels must be within the tolerance, and alpha is ignored here. For
    // example, (40,110,200) against kRing differs by 10 on each channel and passes at 24.
    return qAbs(pixel.red() - colour.red()) <= tolerance && qAbs(pixel.green() - colour.green()) <= tolerance
        && qAbs(pixel.blue() - colour.blue()) <= tolerance;
}

// The reference colours of the drawing: a pale tile, a blue ring and a green centre, which the
// probes below expect.
const QColor kTile(214, 232, 250);
const QColor kRing(30, 100, 210);
const QColor kCentre(50, 170, 70);

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void iconDirectory_data();
    void iconDirectory();
    void iconPixels_data();
    void iconPixels();
    void windowIconSizes();
    void banner();
};

// One row per directory entry, in file order: its width and height, which are equal, and its bits
// per pixel.
void TestAssets::iconDirectory_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bits");

    QTest::newRow("16 x 16 in 16 colours") << 0 << 16 << 4;
    QTest::newRow("16 x 16 in 256 colours") << 1 << 16 << 8;
    QTest::newRow("32 x 32 true colour with alpha") << 2 << 32 << 32;
}

void TestAssets::iconDirectory()
{
    QFETCH(int, entry);
    QFETCH(int, size);
    QFETCH(int, bits);

    QFile file(QStringLiteral(":/veskar/veskar.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QCOMPARE(qFromLittleEndian<quint16>(data.constData() + 2), quint16(1)); // an icon, not a cursor
    // The image count at byte 4 must match the three data rows.
    QCOMPARE(qFromLittleEndian<quint16>(data.constData() + 4), quint16(3));
    // The ICO header is 6 bytes and each directory entry is 16, so entry 2 starts at byte 38.
    const char* row = data.constData() + 6 + 16 * entry;
    // Within an entry, byte 0 is the width, byte 1 the height, the word at 6 the bit count and the
    // dword at 12 the image's offset in the file.
    QCOMPARE(int(quint8(row[0])), size);
    QCOMPARE(int(quint8(row[1])), size);
    QCOMPARE(int(qFromLittleEndian<quint16>(row + 6)), bits);
    // The image's own header agrees with the directory.
    const quint32 offset = qFromLittleEndian<quint32>(row + 12);
    // The bit count sits 14 bytes into the embedded bitmap header.
    QCOMPARE(int(qFromLittleEndian<quint16>(data.constData() + offset + 14)), bits);
}

void TestAssets::iconPixels_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QColor>("colour");

    // The probe coordinates are in each icon's own pixels: (16,16) is the centre of the 32 pixel
    // icon and (8,8) the centre of the 16 pixel one.
    QTest::newRow("32: centre is green") << ":/veskar/icon32.png" << QPoint(16, 16) << kCentre;
    QTest::newRow("32: ring left of the centre") << ":/veskar/icon32.png" << QPoint(5, 16) << kRing;
    QTest::newRow("32: tile between ring and centre") << ":/veskar/icon32.png" << QPoint(16, 8) << kTile;
    QTest::newRow("32: tile inside the edge") << ":/veskar/icon32.png" << QPoint(1, 16) << kTile;
    QTest::newRow("16: centre is green") << ":/veskar/icon16.png" << QPoint(8, 8) << kCentre;
    QTest::newRow("16: ring") << ":/veskar/icon16.png" << QPoint(8, 2) << kRing;
}

void TestAssets::iconPixels()
{
    QFETCH(QString, file);
    QFETCH(QPoint, probe);
    QFETCH(QColor, colour);

    const QImage image(file);
    QVERIFY(!image.isNull());
    const QColor pixel = ColorAt(image, probe.x(), probe.y());
    // On failure, the message shows the colour actually found, as #rrggbb.
    QVERIFY2(Near(pixel, colour), qPrintable(pixel.name()));
    // Every probed pixel must be fully opaque, not merely close in colour.
    QCOMPARE(qAlpha(image.pixel(probe)), 255);
}

void TestAssets::windowIconSizes()
{
    // On failure, the message gives the number of sizes that were found.
    const QList<QSize> sizes = veskar::assets::WindowIcon().availableSizes();
    QVERIFY2(sizes.contains(QSize(16, 16)), qPrintable(QString::number(sizes.size())));
    QVERIFY(sizes.contains(QSize(32, 32)));
}

void TestAssets::banner()
{
    QImageReader reader(QStringLiteral(":/veskar/banner.jpg"));
    // The reader must identify the file as JPEG before it is decoded.
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage banner = reader.read();
    QCOMPARE(banner.size(), QSize(200, 112));
    QVERIFY(!veskar::assets::Banner().isNull());
    // The drawing's green arrow on the left, pale background at the right edge.
    QVERIFY(Near(ColorAt(banner, 46, 60), kCentre, 40));
    // The point (198,4) lies near the top-right corner of the 200 x 112 banner.
    QVERIFY(Near(ColorAt(banner, 198, 4), QColor(0xf0, 0xf7, 0xff), 24));
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
