#include <limits>
#include <vector>

#include <QtTest/QtTest>

#include "stylerbutton/draw/Channels.h"
#include "stylerbutton/draw/ColourRamp.h"
#include "stylerbutton/draw/FourColourGradient.h"
#include "tests/common/PixelProbe.h"

using probe::Filled;
using probe::kMagenta;
using probe::PixelAt;
using platform::ColourValue;
using platform::RGB;
using styler::ColourTriple;

namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

struct Corners {
    ColourValue topLeft, topRight, bottomLeft, bottomRight;
};

} // namespace
Q_DECLARE_METATYPE(Corners)
namespace {

ColourTriple Triple(ColourValue c)
{
    return {std::uint8_t(styler::BlueOf(c)), std::uint8_t(styler::GreenOf(c)), std::uint8_t(styler::RedOf(c))};
}

// The gradient as defined, ramp by ramp (edges over Height, each row over Width),
// for checking what a clipped drawing shows.
ColourValue Expected(const Corners& c, int width, int height, int x, int y)
{
    std::vector<ColourTriple> left, right, row;
    styler::ColourRamp(left, height, Triple(c.topLeft), Triple(c.bottomLeft));
    styler::ColourRamp(right, height, Triple(c.topRight), Triple(c.bottomRight));
    styler::ColourRamp(row, width, left[std::size_t(y)], right[std::size_t(y)]);
    const ColourTriple& p = row[std::size_t(x)];
    return RGB(p.Red, p.Green, p.Blue);
}

bool Draw(QImage* target, int left, int top, int width, int height, const Corners& c, QString* error = nullptr)
{
    return styler::GradientFourColour(target, left, top, width, height, c.topLeft, c.topRight, c.bottomLeft,
                                      c.bottomRight, error);
}

const Corners kBlackToRed{RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 0), RGB(255, 0, 0)};
const Corners kMixed{RGB(10, 200, 30), RGB(250, 0, 90), RGB(0, 40, 255), RGB(128, 128, 128)};

} // namespace

class FourColourGradientTest : public QObject {
    Q_OBJECT

private slots:
    // Probes on a 12 × 8 magenta image.
    void probes_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<Corners>("corners");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<ColourValue>("expected");

        const Corners leftBlackBlue{RGB(0, 0, 0), RGB(255, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)};
        // Width 4, Height 1, black → red: 0, 64, 128, 191; red itself never drawn.
        QTest::newRow("4x1 first pixel is the left colour") << 0 << 0 << 4 << 1 << kBlackToRed << QPoint(0, 0) << RGB(0, 0, 0);
        QTest::newRow("4x1 63.75 rounds to 64") << 0 << 0 << 4 << 1 << kBlackToRed << QPoint(1, 0) << RGB(64, 0, 0);
        QTest::newRow("4x1 127.5 rounds to even 128") << 0 << 0 << 4 << 1 << kBlackToRed << QPoint(2, 0) << RGB(128, 0, 0);
        QTest::newRow("4x1 last column stops short of red") << 0 << 0 << 4 << 1 << kBlackToRed << QPoint(3, 0) << RGB(191, 0, 0);
        QTest::newRow("4x1 just right of the area untouched") << 0 << 0 << 4 << 1 << kBlackToRed << QPoint(4, 0) << kMagenta;
        QTest::newRow("4x1 just below the area untouched") << 0 << 0 << 4 << 1 << kBlackToRed << QPoint(0, 1) << kMagenta;
        QTest::newRow("offset area: top-left pixel is top-left colour") << 3 << 2 << 5 << 4 << kMixed << QPoint(3, 2) << kMixed.topLeft;
        QTest::newRow("offset area: just left untouched") << 3 << 2 << 5 << 4 << kMixed << QPoint(2, 2) << kMagenta;
        QTest::newRow("offset area: just above untouched") << 3 << 2 << 5 << 4 << kMixed << QPoint(3, 1) << kMagenta;
        // Equal left and right edges: every row is the first row again.
        QTest::newRow("horizontal gradient: last row repeats the first") << 0 << 0 << 4 << 4 << kBlackToRed << QPoint(3, 3) << RGB(191, 0, 0);
        QTest::newRow("solid corners: a solid fill") << 0 << 0 << 5 << 3 << Corners{RGB(9, 8, 7), RGB(9, 8, 7), RGB(9, 8, 7), RGB(9, 8, 7)} << QPoint(4, 2) << RGB(9, 8, 7);
        // Width 1: one column in the left-edge colours, 0 → 255 blue over 4 rows.
        QTest::newRow("width 1 row 1 is the left edge ramp") << 0 << 0 << 1 << 4 << leftBlackBlue << QPoint(0, 1) << RGB(0, 0, 64);
        QTest::newRow("width 1 last row stops short of bottom-left") << 0 << 0 << 1 << 4 << leftBlackBlue << QPoint(0, 3) << RGB(0, 0, 191);
        QTest::newRow("width 1 second column untouched") << 0 << 0 << 1 << 4 << leftBlackBlue << QPoint(1, 0) << kMagenta;
        // A top byte (here a system-colour bit) is ignored: drawn from the low three bytes.
        QTest::newRow("top byte of a corner ignored")
            << 0 << 0 << 2 << 2 << Corners{ColourValue(0x80000000 | RGB(1, 2, 3)), 0, 0, 0} << QPoint(0, 0) << RGB(1, 2, 3);
    }
    void probes()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(Corners, corners);
        QFETCH(QPoint, probe);
        QFETCH(ColourValue, expected);

        QImage image = Filled(12, 8);
        QVERIFY(Draw(&image, left, top, width, height, corners));
        QCOMPARE(PixelAt(image, probe.x(), probe.y()), expected);
    }

    // A row ramp is re-made for every row: the interior follows the definition
    // exactly (each row from its left-edge to its right-edge colour).
    void wholeAreaFollowsTheRamps()
    {
        QImage image = Filled(12, 8);
        QVERIFY(Draw(&image, 1, 1, 10, 6, kMixed));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 10; ++x)
                QCOMPARE(PixelAt(image, 1 + x, 1 + y), Expected(kMixed, 10, 6, x, y));
    }

    // Sizes around the inside limits of the routine: rows longer than its buffer on
    // the stack, more rows than it takes edge entries for at once, and a start
    // far above the image. Every pixel shown follows the definition.
    void largerAreasFollowTheRamps_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QRect>("area");   // left, top, Width, Height
        QTest::newRow("row of 1365: the longest on the stack") << QSize(1365, 2) << QRect(0, 0, 1365, 2);
        QTest::newRow("row of 1366: the buffer goes on the heap") << QSize(1366, 2) << QRect(0, 0, 1366, 2);
        QTest::newRow("150 rows: edge entries in three goes") << QSize(7, 150) << QRect(0, 0, 7, 150);
        QTest::newRow("starts 100 rows above the image") << QSize(9, 20) << QRect(-3, -100, 12, 130);
        QTest::newRow("clipped on all sides") << QSize(40, 70) << QRect(-17, -65, 90, 200);
    }
    void largerAreasFollowTheRamps()
    {
        QFETCH(QSize, image);
        QFETCH(QRect, area);
        QImage target = Filled(image.width(), image.height());
        QVERIFY(Draw(&target, area.x(), area.y(), area.width(), area.height(), kMixed));
        std::vector<ColourTriple> left, right, row;
        styler::ColourRamp(left, area.height(), Triple(kMixed.topLeft), Triple(kMixed.bottomLeft));
        styler::ColourRamp(right, area.height(), Triple(kMixed.topRight), Triple(kMixed.bottomRight));
        for (int y = 0; y < image.height(); ++y) {
            const int rampRow = y - area.y();
            if (rampRow >= area.height())
                break;
            styler::ColourRamp(row, area.width(), left[std::size_t(rampRow)], right[std::size_t(rampRow)]);
            for (int x = 0; x < image.width() && x - area.x() < area.width(); ++x) {
                const ColourTriple& p = row[std::size_t(x - area.x())];
                if (PixelAt(target, x, y) != RGB(p.Red, p.Green, p.Blue))
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    void rejectedSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Height 0 draws nothing and succeeds") << 4 << 0 << true << QString();
        QTest::newRow("Width 0 fails") << 0 << 3 << false << QString("Width 0 is below 1");
        QTest::newRow("Width -1 fails") << -1 << 3 << false << QString("Width -1 is below 1");
        QTest::newRow("Height -1 fails") << 4 << -1 << false << QString("Height -1 is below 0");
        QTest::newRow("negative Height is checked before Width") << 0 << -1 << false << QString("Height -1 is below 0");
        QTest::newRow("3·Width beyond 32 bits fails") << 715827883 << 2 << false << QString("overflows");
        QTest::newRow("Height 0 with a bad Width still fails") << 0 << 0 << false << QString("Width 0 is below 1");
    }
    void rejectedSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, succeeds);
        QFETCH(QString, reason);

        QImage image = Filled(12, 8);
        QString error;
        QCOMPARE(Draw(&image, 0, 0, width, height, kMixed, &error), succeeds);
        QCOMPARE(image, Filled(12, 8));   // nothing drawn in any of these cases
        if (!succeeds)
            QVERIFY2(error.contains(reason), qPrintable(error));
        // An unknown device context runs the same checks and draws nowhere.
        QCOMPARE(Draw(nullptr, 0, 0, width, height, kMixed), succeeds);
    }

    // The largest Width whose row still fits 32 bits is accepted; only the columns
    // on the image are computed, so it neither allocates gigabytes nor crashes.
    void hugeWidthDrawsOnlyWhatShows()
    {
        QImage image = Filled(12, 8);
        QVERIFY(Draw(&image, 0, 0, 715827882, 3, kMixed));
        QCOMPARE(PixelAt(image, 0, 0), kMixed.topLeft);
        // So flat a row ramp has not moved off its left-edge colour within 12 columns.
        QCOMPARE(PixelAt(image, 11, 2), Expected(kMixed, 1, 3, 0, 2));
        QCOMPARE(PixelAt(image, 0, 3), kMagenta);   // just below the three rows
    }

    // An 8 × 4 image that is a window into a 16 × 10 magenta buffer: any write
    // outside the image lands in the frame around it and shows.
    void neverWritesOutsideTheImage_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("covers the image and more on every side") << -3 << -2 << 20 << 10;
        QTest::newRow("hangs over the right and bottom edges") << 6 << 2 << 5 << 5;
        QTest::newRow("starts right of the image") << 8 << 0 << 4 << 4;
        QTest::newRow("starts below the image") << 0 << 4 << 4 << 4;
        QTest::newRow("ends left of the image") << -4 << 0 << 4 << 4;
        QTest::newRow("far right") << kMaxInt - 2 << 0 << 100 << 2;
        QTest::newRow("far left, huge width") << kMinInt << 0 << 715827882 << 2;
        QTest::newRow("far up, huge height") << 0 << kMinInt << 3 << kMaxInt;
        QTest::newRow("huge height from the top") << 1 << 1 << 3 << kMaxInt;
    }
    void neverWritesOutsideTheImage()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);

        QImage frame = Filled(16, 10);
        QImage image(frame.bits() + 3 * frame.bytesPerLine() + 4 * 4, 8, 4, frame.bytesPerLine(),
                     QImage::Format_RGB32);
        QVERIFY(Draw(&image, left, top, width, height, kMixed));
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 16; ++x) {
                const bool inside = x >= 4 && x < 12 && y >= 3 && y < 7;
                if (!inside)
                    QVERIFY2(PixelAt(frame, x, y) == kMagenta, qPrintable(QString("frame pixel %1,%2").arg(x).arg(y)));
            }
        }
        // What shows inside is the part of the gradient that falls on the image.
        const qint64 gx = 0 - qint64(left), gy = 0 - qint64(top);   // gradient position of image pixel (0, 0)
        if (gx >= 0 && gy >= 0 && gx < width && gy < height && width <= 64 && height <= 64)
            QCOMPARE(PixelAt(image, 0, 0), Expected(kMixed, width, height, int(gx), int(gy)));
    }
};

QTEST_APPLESS_MAIN(FourColourGradientTest)
#include "tst_fourcolourgradient.moc"
