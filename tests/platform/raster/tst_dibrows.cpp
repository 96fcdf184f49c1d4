#include <QtTest/QtTest>

#include <cstring>
#include <vector>

#if defined(Q_OS_UNIX)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "tests/common/PixelProbe.h"
#include "platform/raster/DibRows.h"
#include "platform/raster/Raster.h"

using namespace platform;
using probe::kSentinel;

namespace {

BitmapInfoHeader Header(int width, int height)
{
    BitmapInfoHeader h;
    h.biWidth = width;
    h.biHeight = height;
    return h;
}

// Pixel x of a row is (10·x, 20, 30 + line): easy to tell apart.
ColourValue Expected(int x, int line) { return RGB(10 * x, 20, 30 + line); }

// Scan lines of a 24-bit bitmap (lowest line first), each padded to whole strides,
// then cut or padded to exactly `bytes` bytes.
std::vector<std::uint8_t> Bits(int width, int lines, std::int64_t bytes)
{
    std::vector<std::uint8_t> bits(std::size_t(DibStride(width) * lines), 0);
    for (int line = 0; line < lines; ++line)
        for (int x = 0; x < width; ++x) {
            const ColourValue c = Expected(x, line);
            std::uint8_t* p = bits.data() + line * DibStride(width) + 3 * x;
            p[0] = std::uint8_t(c >> 16);   // blue, green, red
            p[1] = std::uint8_t(c >> 8);
            p[2] = std::uint8_t(c);
        }
    bits.resize(std::size_t(bytes));
    return bits;
}

// One row as the four-corner gradient sends it: width w, height 1, all of it.
int CopyRow(QImage& image, int xDest, int yDest, int width, std::span<const std::uint8_t> bits)
{
    return SetDIBitsToDevice(image, xDest, yDest, width, 1, 0, 0, 0, 1, bits, Header(width, 1), DIB_RGB_COLORS);
}

#if defined(Q_OS_UNIX)
// n bytes placed against a page that cannot be read: after them (atEnd) or before
// them. A copy that reads one byte too far, or too early, stops the test.
class GuardedBytes {
public:
    GuardedBytes(std::size_t n, bool atEnd)
    {
        page_ = std::size_t(sysconf(_SC_PAGESIZE));
        size_ = ((n + page_ - 1) / page_ + 2) * page_;
        void* mapped = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        Q_ASSERT(mapped != MAP_FAILED);
        base_ = static_cast<std::uint8_t*>(mapped);
        mprotect(base_, page_, PROT_NONE);                   // the page before
        mprotect(base_ + size_ - page_, page_, PROT_NONE);   // the page after
        data_ = atEnd ? base_ + size_ - page_ - n : base_ + page_;
    }
    ~GuardedBytes() { munmap(base_, size_); }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    std::uint8_t* data() const { return data_; }

private:
    std::size_t page_ = 0, size_ = 0;
    std::uint8_t* base_ = nullptr;
    std::uint8_t* data_ = nullptr;
};
#endif

const char* NameOf(BgrCopyPath path)
{
    switch (path) {
    case BgrCopyPath::OnePixel: return "one pixel";
    case BgrCopyPath::FourPixels: return "four pixels";
    case BgrCopyPath::EightPixels: return "eight pixels";
    }
    return "?";
}

} // namespace

class DibRowsTest : public QObject {
    Q_OBJECT
private slots:
    void rowProbes_data();
    void rowProbes();
    void shortBufferCopiesNothing_data();
    void shortBufferCopiesNothing();
    void bottomUpLinesLandUpright();
    void refusesOtherBitmaps_data();
    void refusesOtherBitmaps();
    void copyPathsReadOnlyTheirBytes();
    void rowsOfEveryWidthLandExactly();
};

void DibRowsTest::rowProbes_data()
{
    QTest::addColumn<int>("xDest");
    QTest::addColumn<int>("yDest");
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("copied");

    // Width 5: 15 bytes of pixels in a 16-byte stride.
    QTest::newRow("first pixel exact") << 2 << 3 << 5 << QPoint(2, 3) << Expected(0, 0) << 1;
    QTest::newRow("last pixel exact") << 2 << 3 << 5 << QPoint(6, 3) << Expected(4, 0) << 1;
    QTest::newRow("nothing right of the row") << 2 << 3 << 5 << QPoint(7, 3) << kSentinel << 1;
    QTest::newRow("nothing left of the row") << 2 << 3 << 5 << QPoint(1, 3) << kSentinel << 1;
    QTest::newRow("nothing above the row") << 2 << 3 << 5 << QPoint(2, 2) << kSentinel << 1;
    QTest::newRow("nothing below the row") << 2 << 3 << 5 << QPoint(2, 4) << kSentinel << 1;
    QTest::newRow("width 4 fills its stride exactly") << 8 << 0 << 4 << QPoint(11, 0) << Expected(3, 0) << 1;
    QTest::newRow("clipped left: pixel 2 lands at x 0") << -2 << 1 << 5 << QPoint(0, 1) << Expected(2, 0) << 1;
    QTest::newRow("clipped right: pixel 1 at the last column") << 10 << 1 << 5 << QPoint(11, 1) << Expected(1, 0)
                                                               << 1;
    QTest::newRow("above the image: nothing") << 0 << -1 << 5 << QPoint(0, 0) << kSentinel << 0;
    QTest::newRow("below the image: nothing") << 0 << 8 << 5 << QPoint(0, 7) << kSentinel << 0;
    QTest::newRow("far off to the left: nothing") << INT_MIN << 1 << 5 << QPoint(0, 1) << kSentinel << 0;
}

void DibRowsTest::rowProbes()
{
    QFETCH(int, xDest);
    QFETCH(int, yDest);
    QFETCH(int, width);
    QFETCH(QPoint, at);
    QFETCH(int, expected);
    QFETCH(int, copied);
    QImage image = probe::Fixture();
    const auto bits = Bits(width, 1, DibStride(width));
    QCOMPARE(CopyRow(image, xDest, yDest, width, bits), copied);
    QCOMPARE(probe::PixelAt(image, at.x(), at.y()), expected);
}

void DibRowsTest::shortBufferCopiesNothing_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("bytes");
    QTest::newRow("width 5 in 3 x 5 bytes (stride is 16)") << 5 << 15;
    QTest::newRow("width 1 in 3 bytes (stride is 4)") << 1 << 3;
    QTest::newRow("width 2 in 6 bytes (stride is 8)") << 2 << 6;
    QTest::newRow("empty buffer") << 3 << 0;
}

// A row buffer of exactly 3 × width bytes used to be read up to the next multiple
// of four. Now a buffer too short for whole strides copies nothing at all.
void DibRowsTest::shortBufferCopiesNothing()
{
    QFETCH(int, width);
    QFETCH(int, bytes);
    QImage image = probe::Fixture();
    const auto bits = Bits(width, 1, bytes);
    QCOMPARE(CopyRow(image, 1, 1, width, bits), 0);
    QCOMPARE(probe::CountOther(image, kSentinel), 0);
}

void DibRowsTest::bottomUpLinesLandUpright()
{
    // Two lines, lowest first in the buffer: line 0 is the bottom row on the target.
    QImage image = probe::Fixture();
    const auto bits = Bits(3, 2, 2 * DibStride(3));
    QCOMPARE(SetDIBitsToDevice(image, 4, 2, 3, 2, 0, 0, 0, 2, bits, Header(3, 2), DIB_RGB_COLORS), 2);
    QCOMPARE(probe::PixelAt(image, 4, 3), Expected(0, 0));   // bottom row: line 0
    QCOMPARE(probe::PixelAt(image, 6, 2), Expected(2, 1));   // top row: line 1
    QCOMPARE(probe::CountOther(image, kSentinel), 6);
    // Two lines asked for in a buffer holding one and a half: nothing.
    QImage other = probe::Fixture();
    const auto shortBits = Bits(3, 2, DibStride(3) + 9);
    QCOMPARE(SetDIBitsToDevice(other, 4, 2, 3, 2, 0, 0, 0, 2, shortBits, Header(3, 2), DIB_RGB_COLORS), 0);
    QCOMPARE(probe::CountOther(other, kSentinel), 0);
}

void DibRowsTest::refusesOtherBitmaps_data()
{
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("height");
    QTest::addColumn<uint>("colourUse");
    QTest::newRow("32 bits per pixel") << 32 << 0 << 1 << uint(DIB_RGB_COLORS);
    QTest::newRow("compressed") << 24 << 3 << 1 << uint(DIB_RGB_COLORS);
    QTest::newRow("top-down (negative height)") << 24 << 0 << -1 << uint(DIB_RGB_COLORS);
    QTest::newRow("palette colours") << 24 << 0 << 1 << 1u;
}

void DibRowsTest::refusesOtherBitmaps()
{
    QFETCH(int, bitCount);
    QFETCH(int, compression);
    QFETCH(int, height);
    QFETCH(uint, colourUse);
    BitmapInfoHeader header = Header(4, height);
    header.biBitCount = std::uint16_t(bitCount);
    header.biCompression = std::uint32_t(compression);
    QImage image = probe::Fixture();
    const std::vector<std::uint8_t> bits(64, 0);
    QCOMPARE(SetDIBitsToDevice(image, 0, 0, 4, 1, 0, 0, 0, 1, bits, header, colourUse), 0);
    QCOMPARE(probe::CountOther(image, kSentinel), 0);
}

// Every way of copying pixels gives the pixels the one-pixel way gives, for every
// row length up to 80, and reads nothing outside 3·count bytes when no more are
// readable: against an unreadable page, a stray read would stop the test.
void DibRowsTest::copyPathsReadOnlyTheirBytes()
{
#if defined(Q_OS_UNIX)
    for (const BgrCopyPath path : {BgrCopyPath::OnePixel, BgrCopyPath::FourPixels, BgrCopyPath::EightPixels}) {
        for (int count = 0; count <= 80; ++count) {
            for (const bool atEnd : {true, false}) {
                const std::size_t bytes = 3 * std::size_t(count);
                GuardedBytes src(bytes, atEnd);
                for (std::size_t i = 0; i < bytes; ++i)
                    src.data()[i] = std::uint8_t(i * 37 + 11);
                std::vector<QRgb> expected(std::size_t(count) + 1, 0x12345678), copied = expected;
                QVERIFY(CopyBgrPixelsVia(BgrCopyPath::OnePixel, expected.data(), src.data(), count, std::int64_t(bytes)));
                if (!CopyBgrPixelsVia(path, copied.data(), src.data(), count, std::int64_t(bytes)))
                    break;   // this processor lacks the path
                if (copied != expected)   // the pixel after the row included: it must stay as it was
                    QFAIL(qPrintable(QString("%1: %2 pixels").arg(NameOf(path)).arg(count)));
            }
        }
    }
#else
    QSKIP("needs pages that can be made unreadable");
#endif
}

// One-row copies as the four-corner gradient makes them, for every width up to
// 80, from a buffer of exactly one stride that ends against an unreadable page,
// through the image and through rows resolved beforehand.
void DibRowsTest::rowsOfEveryWidthLandExactly()
{
#if defined(Q_OS_UNIX)
    for (int width = 1; width <= 80; ++width) {
        const auto stride = std::size_t(DibStride(width));
        const std::vector<std::uint8_t> pattern = Bits(width, 1, std::int64_t(stride));
        GuardedBytes bits(stride, true);
        std::memcpy(bits.data(), pattern.data(), stride);
        const std::span<const std::uint8_t> row(bits.data(), stride);
        for (const int xDest : {0, 3, -5}) {
            QImage viaImage = probe::Fixture(90, 3), viaRows = probe::Fixture(90, 3);
            const int lines = xDest + width > 0 ? 1 : 0;   // a row wholly left of the image copies nothing
            QCOMPARE(SetDIBitsToDevice(viaImage, xDest, 1, width, 1, 0, 0, 0, 1, row, Header(width, 1), DIB_RGB_COLORS),
                     lines);
            QCOMPARE(SetDIBitsToDevice(Pixels(viaRows), xDest, 1, width, 1, 0, 0, 0, 1, row, Header(width, 1),
                                       DIB_RGB_COLORS),
                     lines);
            QCOMPARE(viaRows, viaImage);
            for (int x = 0; x < width; ++x) {
                if (xDest + x >= 0)
                    QCOMPARE(probe::PixelAt(viaImage, xDest + x, 1), Expected(x, 0));
            }
            QCOMPARE(probe::CountOther(viaImage, kSentinel), std::max(0, width + std::min(xDest, 0)));
        }
    }
#else
    QSKIP("needs pages that can be made unreadable");
#endif
}

QTEST_GUILESS_MAIN(DibRowsTest)
#include "tst_dibrows.moc"
