#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include <QtTest/QtTest>

#include "stylerbutton/draw/ColourRamp.h"
#include "stylerbutton/draw/RoundToEven.h"
#include "stylerbutton/draw/RowRamp.h"

using styler::ColourTriple;
using styler::RowRampPath;

namespace {

constexpr RowRampPath kPaths[] = {RowRampPath::OnePixel, RowRampPath::FourPixels, RowRampPath::EightPixels};

const char* NameOf(RowRampPath path)
{
    switch (path) {
    case RowRampPath::OnePixel: return "one pixel";
    case RowRampPath::FourPixels: return "four pixels";
    case RowRampPath::EightPixels: return "eight pixels";
    }
    return "?";
}

// One channel of entry i, worked out in integers alone: the step is m·2^e exactly
// (a float), so (step·i + start)·2^-e is the whole number m·i + start·2^-e, and
// its rounding to the nearest, ties to even, needs no floating point at all.
// Holds for the ramps used here (2^-e ≤ 2^40, i < 2^20).
int ExactChannel(float step, std::int64_t i, int start)
{
    if (step == 0)
        return start;
    int exponent = 0;
    const double fraction = std::frexp(double(step), &exponent);   // step = fraction·2^exponent, |fraction| in [0.5, 1)
    const auto mantissa = std::int64_t(std::ldexp(fraction, 24));   // exact: a float has 24 bits
    const int shift = 24 - exponent;                                 // step = mantissa·2^-shift
    Q_ASSERT(shift > 0 && shift <= 40);
    const std::int64_t scaled = mantissa * i + (std::int64_t(start) << shift);
    const std::int64_t unit = std::int64_t(1) << shift;
    std::int64_t whole = scaled >> shift;   // floor
    const std::int64_t rest = scaled - (whole << shift);
    if (2 * rest > unit || (2 * rest == unit && (whole & 1)))
        ++whole;
    return int(whole);
}

} // namespace

// The row fill takes four pixels at a time; every byte must still be the ramp's.
class RowRampTest : public QObject {
    Q_OBJECT

private slots:
    // Row lengths around the four-pixel blocks, from the ramp's start and from
    // inside it (a row clipped on the left).
    void matchesColourRamp_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("one pixel: tail only") << 4 << 0 << 1;
        QTest::newRow("three pixels: tail only") << 4 << 0 << 3;
        QTest::newRow("exactly one block") << 4 << 0 << 4;
        QTest::newRow("block and tail") << 7 << 0 << 7;
        QTest::newRow("whole ramp, last entry End") << 8 << 0 << 9;
        QTest::newRow("clipped on the left") << 57 << 13 << 44;
        QTest::newRow("quadrant row") << 57 << 0 << 57;
        QTest::newRow("nothing") << 5 << 2 << 0;
        QTest::newRow("eight pixels, the row ends with a round") << 8 << 0 << 8;
        QTest::newRow("nine pixels: a round and one more") << 9 << 0 << 9;
        QTest::newRow("two rounds, the last one short of room") << 20 << 3 << 16;
        QTest::newRow("rounds and a tail of seven") << 30 << 0 << 23;
    }
    void matchesColourRamp()
    {
        QFETCH(int, n);
        QFETCH(int, first);
        QFETCH(int, count);
        const ColourTriple start{3, 250, 127}, end{200, 0, 128};   // rising, falling, one step
        std::vector<ColourTriple> ramp;
        QVERIFY(styler::ColourRamp(ramp, n, start, end));

        for (const RowRampPath path : kPaths) {
            std::vector<std::uint8_t> row(std::size_t(3 * count) + 8, 0xAB);   // sentinel after the row
            if (!styler::FillRowRampVia(path, row.data(), first, count, styler::RampStepOf(n, start, end), start))
                continue;   // this processor lacks the path
            for (int i = 0; i < count; ++i) {
                const ColourTriple& entry = ramp[std::size_t(first + i)];
                QCOMPARE(row[3 * i + 0], entry.Blue);
                QCOMPARE(row[3 * i + 1], entry.Green);
                QCOMPARE(row[3 * i + 2], entry.Red);
            }
            for (std::size_t j = std::size_t(3 * count); j < row.size(); ++j)
                QCOMPARE(int(row[j]), 0xAB);   // not one byte written past the row
        }
    }

    // Many random ramps: the wide loops and the one-pixel definition agree byte for byte.
    void randomRowsMatchRampEntry()
    {
        std::mt19937 random(2024);
        std::vector<std::uint8_t> row;
        for (int round = 0; round < 20000; ++round) {
            const ColourTriple start{std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
            const ColourTriple end{std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
            const int n = 1 + int(random() % 700);
            const int first = int(random() % std::uint32_t(n));
            const int count = int(random() % std::uint32_t(n - first + 1));
            const styler::RampStep step = styler::RampStepOf(n, start, end);
            row.assign(std::size_t(3 * count), 0);
            styler::FillRowRamp(row.data(), first, count, step, start);
            for (int i = 0; i < count; ++i) {
                const ColourTriple expected = styler::RampEntry(step, start, first + i);
                if (row[3 * i] != expected.Blue || row[3 * i + 1] != expected.Green || row[3 * i + 2] != expected.Red)
                    QFAIL(qPrintable(QString("n %1, entry %2").arg(n).arg(first + i)));
            }
        }
    }

    // Every path the processor has, over random rows of every length up to 300,
    // steps from coarse to the finest that still sum exactly and beyond (those
    // fall back to multiplying), with sentinels on both sides of the row.
    void everyPathMatchesRampEntry()
    {
        std::mt19937 random(77);
        std::vector<std::uint8_t> buffer;
        constexpr std::size_t kGuard = 32;
        for (const RowRampPath path : kPaths) {
            for (int round = 0; round < 6000; ++round) {
                const ColourTriple start{std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
                ColourTriple end{std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
                if (round % 5 == 0)
                    end.Green = start.Green;   // a flat channel: a step of zero
                if (round % 7 == 0)
                    end.Red = std::uint8_t(start.Red + 1);   // the smallest slope
                // Mostly realistic widths; every fiftieth ramp is over millions of pixels.
                const std::int32_t n = round % 50 == 0 ? 1000000 + int(random() % 4000000) : 1 + int(random() % 300);
                const int count = int(random() % std::uint32_t(std::min(n, 300) + 1));
                const std::int64_t first = random() % std::uint32_t(n + 2 - count);   // first + count ≤ n + 1
                const styler::RampStep step = styler::RampStepOf(n, start, end);
                buffer.assign(3 * std::size_t(count) + 2 * kGuard, 0xCD);
                std::uint8_t* row = buffer.data() + kGuard;
                if (!styler::FillRowRampVia(path, row, first, count, step, start))
                    break;   // this processor lacks the path
                for (int i = 0; i < count; ++i) {
                    const ColourTriple expected = styler::RampEntry(step, start, first + i);
                    if (row[3 * i] != expected.Blue || row[3 * i + 1] != expected.Green || row[3 * i + 2] != expected.Red)
                        QFAIL(qPrintable(QString("%1: n %2, entry %3").arg(NameOf(path)).arg(n).arg(first + i)));
                }
                for (std::size_t j = 0; j < kGuard; ++j) {
                    if (buffer[j] != 0xCD || buffer[kGuard + 3 * std::size_t(count) + j] != 0xCD)
                        QFAIL(qPrintable(QString("%1: wrote outside a row of %2").arg(NameOf(path)).arg(count)));
                }
            }
        }
    }

    // The definition itself, step × i + start in double precision, is exact for
    // realistic ramps: it agrees with a reckoning in whole numbers alone.
    void rampEntryIsExact()
    {
        std::mt19937 random(5);
        for (int round = 0; round < 20000; ++round) {
            const ColourTriple start{std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
            const ColourTriple end{std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
            const int n = 1 + int(random() % 5000);
            const styler::RampStep step = styler::RampStepOf(n, start, end);
            const std::int64_t i = std::int64_t(random() % std::uint32_t(n + 1));
            const ColourTriple entry = styler::RampEntry(step, start, i);
            QCOMPARE(int(entry.Blue), ExactChannel(step.Blue, i, start.Blue));
            QCOMPARE(int(entry.Green), ExactChannel(step.Green, i, start.Green));
            QCOMPARE(int(entry.Red), ExactChannel(step.Red, i, start.Red));
        }
    }

    // The row step by one single-precision division is RampStepOf bit for bit:
    // every channel difference over every width up to 3000, then random widths up
    // to 2^24, then widths beyond, which take RampStepOf itself.
    void rowStepIsRampStep()
    {
        const auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };   // -0 is not 0
        const auto check = [&](std::int32_t n, int from, int to) {
            const styler::RampStep a = styler::RowStepOf(n, {0, 0, std::uint8_t(from)}, {0, 0, std::uint8_t(to)});
            const styler::RampStep b = styler::RampStepOf(n, {0, 0, std::uint8_t(from)}, {0, 0, std::uint8_t(to)});
            if (!same(a.Red, b.Red) || !same(a.Blue, b.Blue) || !same(a.Green, b.Green))
                QFAIL(qPrintable(QString("N %1, %2 to %3").arg(n).arg(from).arg(to)));
        };
        for (std::int32_t n = 1; n <= 3000; ++n) {
            for (int d = -255; d <= 255; ++d)
                check(n, d < 0 ? 255 : 0, d < 0 ? 255 + d : d);
        }
        std::mt19937 random(11);
        for (int round = 0; round < 200000; ++round) {
            const auto n = std::int32_t(1 + random() % ((1u << 24) - 1));
            check(n, int(random() % 256), int(random() % 256));
        }
        for (const std::int32_t n : {1 << 24, (1 << 24) + 1, 123456789, 2147483647})
            for (int d = 0; d <= 255; ++d)
                check(n, 0, d);
    }

    // The branch-free rounding of the ramps is RoundHalfEven over every value a
    // ramp can produce, ties included.
    void rampRoundingIsRoundHalfEven()
    {
        for (int quarter = -8; quarter <= 1100; ++quarter) {
            const double v = quarter / 4.0;
            QCOMPARE(platform::RoundHalfEvenInRange(v), styler::RoundHalfEven(v) + 0.0);
        }
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> values(-1e6, 1e6);
        for (int i = 0; i < 100000; ++i) {
            const double v = values(random);
            QCOMPARE(platform::RoundHalfEvenInRange(v), styler::RoundHalfEven(v) + 0.0);
        }
    }
};

QTEST_APPLESS_MAIN(RowRampTest)
#include "tst_rowramp.moc"
