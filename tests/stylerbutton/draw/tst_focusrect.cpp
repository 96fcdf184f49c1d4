/*
 * Checks styler::DrawFocusDottedRect, which draws a dotted frame on a Surface. The test collects
 * every black pixel into a set of points and compares it with the expected dots. WhiteFace
 * supplies a white background and a red foreground, so a black pixel can only be a dot.
 * exampleFrame checks the full pattern on 80 × 24, and sizes checks the dot count and one probe
 * pixel at edge widths and heights.
 */
#include <set>
#include <utility>

#include <QtTest/QtTest>

#include "platform/surface/Surface.h"
#include "stylerbutton/draw/FocusRect.h"
#include "tests/common/PixelProbe.h"

using probe::kWhite;
using probe::PixelAt;
using platform::ColourValue;
using platform::RGB;

namespace {

constexpr ColourValue kBlack = RGB(0, 0, 0);

using Points = std::set<std::pair<int, int>>;

// Scans every pixel row by row; a set makes the comparison independent of the order in which dots
// were drawn.
Points BlackPixels(const QImage& image)
{
    Points points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelAt(image, x, y) == kBlack)
                points.insert({x, y});
    return points;
}

// A white face with a red pen: the dots must be black whatever the pen says.
struct WhiteFace : platform::Surface {
    WhiteFace(int width, int height)
        : platform::Surface(width, height)
    {
        SetBackColor(kWhite);
        SetForeColor(RGB(255, 0, 0));
    }
};

} // namespace

class FocusRectTest : public QObject {
    Q_OBJECT

private slots:
    // 80 × 24: top row y 2 and bottom row y 20 with x = 3, 5, …, 75; left column
    // x 2 and right column x 76 with y = 4, 6, …, 20.
    void exampleFrame()
    {
        WhiteFace face(80, 24);
        QVERIFY(styler::DrawFocusDottedRect(face));
        Points expected;
        for (int x = 3; x <= 75; x += 2) {
            expected.insert({x, 2});
            expected.insert({x, 20});
        }
        for (int y = 4; y <= 20; y += 2) {
            expected.insert({2, y});
            expected.insert({76, y});
        }
        // 37 top dots (x 3..75 step 2), 37 bottom, 9 left (y 4..20) and 9 right give 74 + 18 = 92.
        QCOMPARE(int(expected.size()), 92);
        QVERIFY(BlackPixels(face.Image()) == expected);
        QCOMPARE(probe::CountOf(face.Image(), kWhite), 80 * 24 - 92);   // every dot black, nothing else drawn
    }

    // By these rows, top and bottom dots run from x 3 while x ≤ W − 5, side dots from y 4 while y
    // ≤ H − 4, and the right column sits at x W − 4. So W 8 gives one top dot at x 3, W 7 none,
    // and 3 × 3 none at all.
    void sizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("dots");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<bool>("probeSet");

        QTest::newRow("W 7: no top or bottom dots") << QSize(7, 24) << 18 << QPoint(3, 2) << false;
        QTest::newRow("W 8: one top and one bottom dot") << QSize(8, 24) << 20 << QPoint(3, 2) << true;
        QTest::newRow("H 7: no left or right dots") << QSize(80, 7) << 74 << QPoint(2, 4) << false;
        QTest::newRow("H 8: one left and one right dot") << QSize(80, 8) << 76 << QPoint(2, 4) << true;
        QTest::newRow("odd H: bottom-left corner stays clear") << QSize(80, 25) << 92 << QPoint(2, 21) << false;
        QTest::newRow("even H: bottom-left corner is the last left dot") << QSize(80, 24) << 92 << QPoint(2, 20) << true;
        QTest::newRow("(2, 2) is never set") << QSize(80, 24) << 92 << QPoint(2, 2) << false;
        QTest::newRow("(2, 3) is never set") << QSize(80, 24) << 92 << QPoint(2, 3) << false;
        QTest::newRow("right column is the fourth from last") << QSize(81, 24) << 92 << QPoint(77, 4) << true;
        QTest::newRow("0 x 0 draws nothing") << QSize(0, 0) << 0 << QPoint() << false;
        QTest::newRow("3 x 3 draws nothing") << QSize(3, 3) << 0 << QPoint(2, 2) << false;
    }
    void sizes()
    {
        QFETCH(QSize, size);
        QFETCH(int, dots);
        QFETCH(QPoint, probe);
        QFETCH(bool, probeSet);

        WhiteFace face(size.width(), size.height());
        QVERIFY(styler::DrawFocusDottedRect(face));
        QCOMPARE(int(BlackPixels(face.Image()).size()), dots);
        // QSize(0, 0) is empty and has no pixel to probe; 3 × 3 is not empty, so its (2, 2) probe
        // is still read.
        if (!size.isEmpty())
            QCOMPARE(PixelAt(face.Image(), probe.x(), probe.y()) == kBlack, probeSet);
    }
};

QTEST_MAIN(FocusRectTest)
#include "tst_focusrect.moc"
