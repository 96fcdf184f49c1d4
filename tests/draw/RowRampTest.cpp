#include <random>
#include <vector>

#include <QtTest/QtTest>

#include "stylerbutton/draw/ColourRamp.h"
#include "stylerbutton/draw/RoundToEven.h"
#include "stylerbutton/draw/RowRamp.h"

using styler::ColourTriple;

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
    }
    void matchesColourRamp()
    {
        QFETCH(int, n);
        QFETCH(int, first);
        QFETCH(int, count);
        const ColourTriple start{3, 250, 127}, end{200, 0, 128};   // rising, falling, one step
        std::vector<ColourTriple> ramp;
        QVERIFY(styler::ColourRamp(ramp, n, start, end));

        std::vector<std::uint8_t> row(std::size_t(3 * count) + 8, 0xAB);   // sentinel after the row
        styler::FillRowRamp(row.data(), first, count, styler::RampStepOf(n, start, end), start);
        for (int i = 0; i < count; ++i) {
            const ColourTriple& entry = ramp[std::size_t(first + i)];
            QCOMPARE(row[3 * i + 0], entry.Blue);
            QCOMPARE(row[3 * i + 1], entry.Green);
            QCOMPARE(row[3 * i + 2], entry.Red);
        }
        for (std::size_t j = std::size_t(3 * count); j < row.size(); ++j)
            QCOMPARE(int(row[j]), 0xAB);   // not one byte written past the row
    }

    // Many random ramps: the wide loop and the one-pixel definition agree byte for byte.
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

    // The branch-free rounding of the ramps is RoundHalfEven over every value a
    // ramp can produce, ties included.
    void rampRoundingIsRoundHalfEven()
    {
        for (int quarter = -8; quarter <= 1100; ++quarter) {
            const double v = quarter / 4.0;
            QCOMPARE(styler::RoundHalfEvenInRange(v), styler::RoundHalfEven(v) + 0.0);
        }
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> values(-1e6, 1e6);
        for (int i = 0; i < 100000; ++i) {
            const double v = values(random);
            QCOMPARE(styler::RoundHalfEvenInRange(v), styler::RoundHalfEven(v) + 0.0);
        }
    }
};

QTEST_APPLESS_MAIN(RowRampTest)
#include "RowRampTest.moc"
