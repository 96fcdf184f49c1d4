// A surface of Density k for a high-density screen: the scale stays in surface
// pixels, the image holds k × k device pixels for each, and printed text is drawn
// at device resolution at k times the density-1 layout.
#include <QtTest/QtTest>

#include "tests/common/PixelProbe.h"
#include "platform/surface/Surface.h"

using namespace platform;
using probe::kSentinel;

namespace {

const QString kCaption = QStringLiteral(u"解析");

std::unique_ptr<Surface> SentinelSurface(int density, int w = 60, int h = 30)
{
    auto surface = std::make_unique<Surface>(w, h);
    surface->SetDensity(density);
    surface->SetBackColor(kSentinel);
    surface->SetFont(MakeFont(QStringLiteral(u"微软雅黑"), 9, 400, 134));
    surface->SetForeColor(RGB(0, 0, 0));
    return surface;
}

QRect Ink(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (probe::PixelAt(image, x, y) != kSentinel)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Aligned k × k blocks with ink, and how many of them are one colour throughout.
struct Blocks {
    int inked = 0, uniform = 0;
};
Blocks BlocksOf(const QImage& image, int k)
{
    Blocks blocks;
    for (int y = 0; y + k <= image.height(); y += k)
        for (int x = 0; x + k <= image.width(); x += k) {
            bool inked = false, uniform = true;
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i) {
                    inked = inked || probe::PixelAt(image, x + i, y + j) != kSentinel;
                    uniform = uniform && image.pixel(x + i, y + j) == image.pixel(x, y);
                }
            blocks.inked += inked;
            blocks.uniform += inked && uniform;
        }
    return blocks;
}

} // namespace

class DenseSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void densityKeepsTheScale_data();
    void densityKeepsTheScale();
    void psetFillsTheBlock_data();
    void psetFillsTheBlock();
    void textIsMeasuredAsAtDensityOne();
    void printDrawsAtDeviceResolution_data();
    void printDrawsAtDeviceResolution();
    void printAtDensityOneIsUnchanged();
    void printClipsAndSurvivesFarPositions_data();
    void printClipsAndSurvivesFarPositions();
};

void DenseSurfaceTest::densityKeepsTheScale_data()
{
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("expected");
    QTest::newRow("1: the image is the surface") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("the densest there is") << Surface::kMaxDensity << Surface::kMaxDensity;
}

void DenseSurfaceTest::densityKeepsTheScale()
{
    QFETCH(int, density);
    QFETCH(int, expected);
    Surface surface(40, 12);
    const Hdc dc = surface.hDC();
    surface.SetDensity(density);
    QCOMPARE(surface.Density(), expected);
    QCOMPARE(surface.ScaleWidth(), 40);
    QCOMPARE(surface.ScaleHeight(), 12);
    QCOMPARE(surface.Image().size(), QSize(40 * expected, 12 * expected));
    QCOMPARE(surface.Image().devicePixelRatio(), double(expected));   // Qt draws it at 40 × 12
    QCOMPARE(ImageOf(dc), &surface.Image());
    surface.Resize(7, 5);   // a resize keeps the density
    QCOMPARE(surface.Image().size(), QSize(7 * expected, 5 * expected));
    QCOMPARE(surface.ScaleWidth(), 7);
}

void DenseSurfaceTest::psetFillsTheBlock_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QRect>("block");   // device pixels; empty: nothing changes
    QTest::newRow("inside") << QPointF(3, 2) << QRect(6, 4, 2, 2);
    QTest::newRow("first pixel") << QPointF(0, 0) << QRect(0, 0, 2, 2);
    QTest::newRow("last pixel") << QPointF(9, 5) << QRect(18, 10, 2, 2);
    QTest::newRow("one right of the last: nothing") << QPointF(10, 5) << QRect();
    QTest::newRow("negative: nothing") << QPointF(-1, 0) << QRect();
    QTest::newRow("rounded half to even, as at density 1") << QPointF(2.5, 1.5) << QRect(4, 4, 2, 2);
}

void DenseSurfaceTest::psetFillsTheBlock()
{
    QFETCH(QPointF, at);
    QFETCH(QRect, block);
    auto surface = SentinelSurface(2, 10, 6);
    surface->PSet(at.x(), at.y(), RGB(1, 2, 3));
    QCOMPARE(probe::CountOther(surface->Image(), kSentinel), block.width() * block.height());
    if (!block.isEmpty()) {
        QCOMPARE(probe::PixelAt(surface->Image(), block.left(), block.top()), RGB(1, 2, 3));
        QCOMPARE(probe::PixelAt(surface->Image(), block.right(), block.bottom()), RGB(1, 2, 3));
    }
}

// Positions are worked out in surface pixels, the same numbers at every density.
void DenseSurfaceTest::textIsMeasuredAsAtDensityOne()
{
    auto flat = SentinelSurface(1);
    auto dense = SentinelSurface(2);
    QCOMPARE(dense->TextWidth(kCaption), flat->TextWidth(kCaption));
    QCOMPARE(dense->TextHeight(kCaption), flat->TextHeight(kCaption));
    QCOMPARE(dense->TextHeight(QStringLiteral("a\nb")), flat->TextHeight(QStringLiteral("a\nb")));
    dense->CurrentY = 3;
    dense->Print(QStringLiteral("a\nb"));
    QCOMPARE(dense->CurrentY, 3 + flat->TextHeight(QStringLiteral("a\nb")));
    QCOMPARE(dense->CurrentX, 0.0);
}

void DenseSurfaceTest::printDrawsAtDeviceResolution_data()
{
    QTest::addColumn<int>("density");
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

// The glyphs land where k times the density-1 glyphs would, give or take the
// hinting of the larger font, and their edges fall inside the blocks of k × k:
// far fewer inked blocks are of one colour than in a density-1 print enlarged.
void DenseSurfaceTest::printDrawsAtDeviceResolution()
{
    QFETCH(int, density);
    auto flat = SentinelSurface(1);
    flat->CurrentX = 10;
    flat->CurrentY = 5;
    flat->Print(kCaption);
    const QRect flatInk = Ink(flat->Image());
    auto dense = SentinelSurface(density);
    dense->CurrentX = 10;
    dense->CurrentY = 5;
    dense->Print(kCaption);
    const QRect denseInk = Ink(dense->Image());

    const QRect scaled(flatInk.topLeft() * density, flatInk.size() * density);
    const int slack = density;   // one surface pixel either way
    QVERIFY2(scaled.adjusted(-slack, -slack, slack, slack).contains(denseInk),
             qPrintable(QDebug::toString(denseInk) + " outside " + QDebug::toString(scaled)));
    QVERIFY2(denseInk.width() > scaled.width() * 3 / 4 && denseInk.height() > scaled.height() * 3 / 4,
             qPrintable(QDebug::toString(denseInk)));

    const Blocks blocks = BlocksOf(dense->Image(), density);
    QVERIFY(blocks.inked > 0);
    // An enlarged density-1 print has every inked block of one colour; here the
    // antialiased edges run through the blocks.
    QVERIFY2(blocks.uniform * 2 < blocks.inked, qPrintable(QStringLiteral("%1 of %2 blocks of one colour")
                                                             .arg(blocks.uniform)
                                                             .arg(blocks.inked)));
}

// The surface every button has: its print is the one it always was.
void DenseSurfaceTest::printAtDensityOneIsUnchanged()
{
    auto reset = SentinelSurface(1);
    reset->SetDensity(2);
    reset->SetDensity(1);
    reset->SetBackColor(kSentinel);
    reset->CurrentX = 4;
    reset->Print(kCaption);
    auto plain = SentinelSurface(1);
    plain->CurrentX = 4;
    plain->Print(kCaption);
    QCOMPARE(reset->Image(), plain->Image());
}

void DenseSurfaceTest::printClipsAndSurvivesFarPositions_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("visible");
    QTest::newRow("half off the left edge") << -10.0 << 5.0 << true;
    QTest::newRow("half off the bottom") << 10.0 << 25.0 << true;
    QTest::newRow("wholly right of the surface") << 60.0 << 5.0 << false;
    QTest::newRow("k times the position beyond the int range") << 1.5e9 << 5.0 << false;
    QTest::newRow("far negative, k times beyond the int range") << -2.0e9 << -2.0e9 << false;
}

void DenseSurfaceTest::printClipsAndSurvivesFarPositions()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, visible);
    auto surface = SentinelSurface(2);
    surface->CurrentX = x;
    surface->CurrentY = y;
    surface->Print(kCaption);
    QCOMPARE(probe::CountOther(surface->Image(), kSentinel) > 0, visible);
}

QTEST_MAIN(DenseSurfaceTest)
#include "tst_densesurface.moc"
