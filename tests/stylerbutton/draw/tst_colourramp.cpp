/*
 * Tests styler::ColourRamp, which fills a vector of ColourTriple with N + 1 evenly spaced colours
 * from Start to End, rounding halves to even. It also tests its helpers SafeRatio and
 * LongToInteger and the RedOf, GreenOf and BlueOf channel readers. Triple and ValueOf convert
 * between ColourValue and ColourTriple, so expectations can be written as RGB values. Red is the
 * low byte, so a pure red ramp compares equal to plain integers such as 64 or 255.
 */
#include <limits>
#include <optional>
#include <vector>

#include <QtTest/QtTest>

#include "platform/base/Colour.h"
#include "stylerbutton/draw/Channels.h"
#include "stylerbutton/draw/ColourRamp.h"
#include "stylerbutton/draw/LongToInteger.h"
#include "stylerbutton/draw/SafeRatio.h"

using platform::ColourValue;
using platform::RGB;
using styler::ColourTriple;

namespace {

// The braces list blue, green, red, so they must follow ColourTriple's field order; ValueOf names
// the fields and needs no such order.
ColourTriple Triple(ColourValue c)
{
    return {std::uint8_t(styler::BlueOf(c)), std::uint8_t(styler::GreenOf(c)), std::uint8_t(styler::RedOf(c))};
}

ColourValue ValueOf(const ColourTriple& t) { return RGB(t.Red, t.Green, t.Blue); }

} // namespace

class ColourRampTest : public QObject {
    Q_OBJECT

private slots:
    // Entry k is Start + k·(End − Start)/n per channel, so for 0..255 over 4 the step is 63.75.
    void ramp_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<ColourValue>("start");
        QTest::addColumn<ColourValue>("end");
        QTest::addColumn<QList<ColourValue>>("expected");

        // 63.75 → 64, 127.5 → 128 (even), 191.25 → 191
        QTest::newRow("0..255 over 4") << 4 << RGB(0, 0, 0) << RGB(255, 0, 0)
                                       << QList<ColourValue>{0, 64, 128, 191, 255};
        QTest::newRow("0..5 over 2: 2.5 goes to even 2") << 2 << RGB(0, 0, 0) << RGB(5, 0, 0)
                                                         << QList<ColourValue>{0, 2, 5};
        // The step is 1.5, so entry 1 is 1 + 1.5 = 2.5 → 2: the tie falls on the sum, not on the
        // step.
        QTest::newRow("1..4 over 2: 2.5 goes to even 2") << 2 << RGB(1, 0, 0) << RGB(4, 0, 0)
                                                         << QList<ColourValue>{1, 2, 4};
        QTest::newRow("N 0 is the single entry Start") << 0 << RGB(10, 20, 30) << RGB(200, 100, 50)
                                                       << QList<ColourValue>{RGB(10, 20, 30)};
        // With a step of −63.75: 191.25 → 191, 127.5 → 128 and 63.75 → 64.
        QTest::newRow("descending 255..0 over 4") << 4 << RGB(255, 0, 0) << RGB(0, 0, 0)
                                                  << QList<ColourValue>{255, 191, 128, 64, 0};
        // red up, green down with a 7.5 tie (→ 8), blue down in whole steps
        QTest::newRow("channels ramp independently")
            << 4 << RGB(0, 10, 200) << RGB(255, 0, 100)
            << QList<ColourValue>{RGB(0, 10, 200), RGB(64, 8, 175), RGB(128, 5, 150), RGB(191, 2, 125),
                                  RGB(255, 0, 100)};
    }
    void ramp()
    {
        QFETCH(int, n);
        QFETCH(ColourValue, start);
        QFETCH(ColourValue, end);
        QFETCH(QList<ColourValue>, expected);

        std::vector<ColourTriple> ramp(7, Triple(RGB(9, 9, 9)));   // earlier contents are discarded
        QVERIFY(styler::ColourRamp(ramp, n, Triple(start), Triple(end)));
        QList<ColourValue> actual;
        for (const ColourTriple& entry : ramp)
            actual << ValueOf(entry);
        // The list comparison covers the size too, so any entry left from the seven-entry prefill
        // would fail it.
        QCOMPARE(actual, expected);
    }

    // Every channel pair over many lengths: the single-precision step must never
    // push the last entry off End or any entry outside the two ends.
    void rampEndsExactlyAtEnd()
    {
        // Start takes pair[0] in blue and red and pair[1] in green, and End swaps them, so each
        // call ramps some channels up and others down.
        const int pairs[][2] = {{0, 255}, {255, 0}, {1, 254}, {3, 200}, {254, 1}, {17, 18}};
        // One vector is reused for every call, so each call must resize it to n + 1 whatever it
        // held before.
        std::vector<ColourTriple> ramp;
        for (const auto& pair : pairs) {
            for (int n = 1; n <= 700; ++n) {
                const ColourTriple start{std::uint8_t(pair[0]), std::uint8_t(pair[1]), std::uint8_t(pair[0])};
                const ColourTriple end{std::uint8_t(pair[1]), std::uint8_t(pair[0]), std::uint8_t(pair[1])};
                QVERIFY(styler::ColourRamp(ramp, n, start, end));
                QCOMPARE(int(ramp.size()), n + 1);
                QVERIFY2(ramp.front() == start && ramp.back() == end, qPrintable(QString("n = %1").arg(n)));
                const int low = std::min(pair[0], pair[1]), high = std::max(pair[0], pair[1]);
                // Only Blue is range-checked here; red follows the same pair and green the
                // reverse.
                for (const ColourTriple& entry : ramp)
                    QVERIFY(entry.Blue >= low && entry.Blue <= high);
            }
        }
    }

    // On failure the vector keeps its old size and contents.
    void negativeLengthFailsAndKeepsRamp()
    {
        std::vector<ColourTriple> ramp(3, Triple(RGB(1, 2, 3)));
        QVERIFY(!styler::ColourRamp(ramp, -1, Triple(0), Triple(RGB(255, 255, 255))));
        QCOMPARE(int(ramp.size()), 3);
        QCOMPARE(ValueOf(ramp[0]), RGB(1, 2, 3));
        // The smallest 32-bit length is rejected as well.
        QVERIFY(!styler::ColourRamp(ramp, std::numeric_limits<std::int32_t>::min(), Triple(0), Triple(0)));
    }

    // SafeRatio divides two doubles and returns a float, giving 0 when the denominator is 0
    // instead of dividing.
    void safeRatio_data()
    {
        QTest::addColumn<double>("numerator");
        QTest::addColumn<double>("denominator");
        QTest::addColumn<float>("expected");
        QTest::newRow("nothing to share") << 0.0 << 7.0 << 0.0f;
        QTest::newRow("nothing to share over: no division by 0") << 7.0 << 0.0 << 0.0f;
        // −255/4 = −63.75 is exact in single precision; it is the step of the descending 255..0
        // ramp.
        QTest::newRow("negative difference") << -255.0 << 4.0 << -63.75f;
        QTest::newRow("narrowed to single precision") << 1.0 << 3.0 << float(1.0 / 3.0);
    }
    void safeRatio()
    {
        QFETCH(double, numerator);
        QFETCH(double, denominator);
        QFETCH(float, expected);
        QCOMPARE(styler::SafeRatio(numerator, denominator), expected);
    }

    // LongToInteger keeps −32768..32767 and maps 32768..65535 into 16 bits by subtracting 65536,
    // e.g. 65280 − 65536 = −256. Anything outside −32768..65535 yields no value.
    void longToInteger_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("expected");
        QTest::newRow("largest positive stays") << 32767 << true << 32767;
        QTest::newRow("32768 wraps to -32768") << 32768 << true << -32768;
        QTest::newRow("white channel 65280 wraps to -256") << 65280 << true << -256;
        QTest::newRow("65535 wraps to -1") << 65535 << true << -1;
        QTest::newRow("smallest negative stays") << -32768 << true << -32768;
        QTest::newRow("below -32768 overflows") << -32769 << false << 0;
        QTest::newRow("65536 overflows even wrapped") << 65536 << false << 0;
        QTest::newRow("int32 max overflows") << std::numeric_limits<int>::max() << false << 0;
        QTest::newRow("int32 min overflows") << std::numeric_limits<int>::min() << false << 0;
    }
    void longToInteger()
    {
        QFETCH(int, value);
        QFETCH(bool, fits);
        QFETCH(int, expected);
        const std::optional<std::int16_t> result = styler::LongToInteger(value);
        QCOMPARE(result.has_value(), fits);
        if (fits)
            QCOMPARE(int(*result), expected);
    }

    // Each reader takes one of the low three bytes, red the lowest, and the top byte never reaches
    // any channel.
    void channels_data()
    {
        QTest::addColumn<ColourValue>("colour");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("plain colour") << RGB(1, 2, 3) << 1 << 2 << 3;
        QTest::newRow("top byte is ignored") << ColourValue(0x7F000000 | RGB(10, 20, 30)) << 10 << 20 << 30;
        QTest::newRow("system colour (top bit) keeps low bytes") << ColourValue(0x8000000F) << 15 << 0 << 0;
        // −1 sets all 32 bits, so every channel reads 255.
        QTest::newRow("all bits set") << ColourValue(-1) << 255 << 255 << 255;
    }
    void channels()
    {
        QFETCH(ColourValue, colour);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QCOMPARE(styler::RedOf(colour), red);
        QCOMPARE(styler::GreenOf(colour), green);
        QCOMPARE(styler::BlueOf(colour), blue);
    }
};

QTEST_APPLESS_MAIN(ColourRampTest)
#include "tst_colourramp.moc"
