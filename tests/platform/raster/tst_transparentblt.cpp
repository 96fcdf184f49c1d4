/*
 * Checks that TransparentBlt copies a 4 × 3 icon onto a sentinel-filled fixture pixel for pixel,
 * skipping only the pixels equal to the key colour. Each probe places the icon at a destination,
 * may read it from a source offset, and looks at a single target pixel. Together they cover
 * clipping at every edge of the target and of the icon, the exact key comparison, and refusal when
 * the sizes differ.
 */
#include <QtTest/QtTest>

#include "tests/common/PixelProbe.h"
#include "platform/raster/Raster.h"

using namespace platform;
using probe::kSentinel;

namespace {

constexpr ColourValue kKey = RGB(0, 0, 255);
constexpr ColourValue kInk = RGB(10, 120, 30);
// Differs from kKey only by one in its third channel, so it tells an exact compare from a tolerant
// one.
constexpr ColourValue kNearKey = RGB(0, 0, 254);

// A 4 × 3 icon: key colour at its left column, a near-key pixel at (3, 2), ink elsewhere.
QImage Icon()
{
    QImage icon = probe::Fixture(4, 3, kInk);
    for (int y = 0; y < 3; ++y)
        icon.setPixel(0, y, ToPixel(kKey));
    icon.setPixel(3, 2, ToPixel(kNearKey));
    return icon;
}

} // namespace

class TransparentBltTest : public QObject {
    Q_OBJECT
private slots:
    void probes_data();
    void probes();
    void refusesStretching();
};

void TransparentBltTest::probes_data()
{
    QTest::addColumn<QPoint>("dest");
    QTest::addColumn<QPoint>("src");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("expected");

    const QPoint origin(0, 0);
    // With the destination at (5, 2), target (x, y) shows icon pixel (x − 5, y − 2): (5, 2) is
    // icon column 0, the key, and (8, 4) is icon (3, 2), the near-key pixel.
    QTest::newRow("key pixel skipped") << QPoint(5, 2) << origin << kKey << QPoint(5, 2) << kSentinel;
    QTest::newRow("ink pixel copied") << QPoint(5, 2) << origin << kKey << QPoint(6, 2) << kInk;
    QTest::newRow("near-key pixel copied (exact compare)") << QPoint(5, 2) << origin << kKey << QPoint(8, 4)
                                                           << kNearKey;
    // Bit 31 set on the key still matches icon (0, 1), so only the colour bytes take part in the
    // comparison.
    QTest::newRow("top byte of the key ignored") << QPoint(5, 2) << origin << int(0x80000000 | kKey) << QPoint(5, 3)
                                                 << kSentinel;
    QTest::newRow("nothing right of the copy") << QPoint(5, 2) << origin << kKey << QPoint(9, 2) << kSentinel;
    QTest::newRow("nothing below the copy") << QPoint(5, 2) << origin << kKey << QPoint(6, 5) << kSentinel;
    // Destination (−2, 1): target (0, 1) is icon (2, 0), ink, and target (1, 3) is icon (3, 2).
    QTest::newRow("negative x clips the left columns") << QPoint(-2, 1) << origin << kKey << QPoint(0, 1) << kInk;
    QTest::newRow("negative x: icon column 3 at x 1") << QPoint(-2, 1) << origin << kKey << QPoint(1, 3) << kNearKey;
    QTest::newRow("negative y clips the top rows") << QPoint(2, -2) << origin << kKey << QPoint(5, 0) << kNearKey;
    QTest::newRow("negative y: nothing below") << QPoint(2, -2) << origin << kKey << QPoint(5, 1) << kSentinel;
    QTest::newRow("past the right edge") << QPoint(10, 0) << origin << kKey << QPoint(11, 0) << kInk;
    // Source offset (2, 1) reads icon (x − 5 + 2, y − 2 + 1): target (7, 3) asks for icon (4, 2),
    // past the icon's right edge, so nothing is written there, while target (6, 3) gets icon (3,
    // 2).
    QTest::newRow("source offset outside the icon reads nothing")
        << QPoint(5, 2) << QPoint(2, 1) << kKey << QPoint(7, 3) << kSentinel;
    QTest::newRow("source offset inside the icon") << QPoint(5, 2) << QPoint(2, 1) << kKey << QPoint(6, 3)
                                                   << kNearKey;
    // Source offset (−1, 0): target (7, 2) reads icon (1, 0), which is ink, and target (5, 2)
    // would read icon column −1, so it stays the sentinel.
    QTest::newRow("negative source offset shifts the copy") << QPoint(5, 2) << QPoint(-1, 0) << kKey
                                                            << QPoint(7, 2) << kInk;
    QTest::newRow("negative source offset: nothing before it") << QPoint(5, 2) << QPoint(-1, 0) << kKey
                                                               << QPoint(5, 2) << kSentinel;
}

void TransparentBltTest::probes()
{
    QFETCH(QPoint, dest);
    QFETCH(QPoint, src);
    QFETCH(int, key);
    QFETCH(QPoint, at);
    QFETCH(int, expected);
    QImage target = probe::Fixture();
    // Source and destination are both 4 × 3, so no stretching is asked for; each row starts from a
    // fresh fixture.
    QVERIFY(TransparentBlt(target, dest.x(), dest.y(), 4, 3, Icon(), src.x(), src.y(), 4, 3, key));
    QCOMPARE(probe::PixelAt(target, at.x(), at.y()), expected);
}

void TransparentBltTest::refusesStretching()
{
    QImage target = probe::Fixture();
    // A destination of 8 × 6 against a source of 4 × 3 would need stretching and is refused; equal
    // negative widths are refused as well, and neither call may draw.
    QVERIFY(!TransparentBlt(target, 0, 0, 8, 6, Icon(), 0, 0, 4, 3, kKey));
    QVERIFY(!TransparentBlt(target, 0, 0, -4, 3, Icon(), 0, 0, -4, 3, kKey));
    QCOMPARE(probe::CountOther(target, kSentinel), 0);
}

QTEST_GUILESS_MAIN(TransparentBltTest)
#include "tst_transparentblt.moc"
