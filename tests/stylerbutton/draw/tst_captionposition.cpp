/*
 * Checks styler::CaptionPosition, which places a caption of text size TW × TH inside a W × H
 * surface. It uses an alignment code and the byte offsets OX and OY, and returns an optional point
 * or, on failure, an error text starting with "caption: ". The data-driven position test covers
 * every alignment, ties rounding to even, the offset limits and 32-bit overflow.
 * errorNamesTheOffset pins the exact wording of the message.
 */
#include <QtTest/QtTest>

#include "stylerbutton/draw/CaptionPosition.h"

class CaptionPositionTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the surface and text sizes, alignment, offsets, whether a point is expected,
    // and that point. With W 75, H 25, TW 30, TH 14, left gives X 1 and right gives 75 − 30 − 3 =
    // 42. Top gives Y 0, middle 25/2 − 7 − 1 = 4.5 → 4, and bottom 25 − 14 − 1 = 10.
    void position_data()
    {
        QTest::addColumn<double>("W");
        QTest::addColumn<double>("H");
        QTest::addColumn<double>("TW");
        QTest::addColumn<double>("TH");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("OX");
        QTest::addColumn<int>("OY");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QPoint>("expected");

        // 75/2 − 15 − 1 = 21.5 → 22; 77 gives 22.5 → 22 (ties to even); H 25, TH 14: 4.5 → 4
        QTest::newRow("centre W75 TW30: 21.5 -> 22") << 75.0 << 25.0 << 30.0 << 14.0 << 5 << 0 << 0 << true << QPoint(22, 4);
        // Vertically, 27/2 − 7 − 1 = 5.5, which goes to the even 6.
        QTest::newRow("centre W77 TW30: 22.5 -> 22") << 77.0 << 27.0 << 30.0 << 14.0 << 5 << 0 << 0 << true << QPoint(22, 6);
        QTest::newRow("1 left top: 1 px margin") << 75.0 << 25.0 << 30.0 << 14.0 << 1 << 0 << 0 << true << QPoint(1, 0);
        QTest::newRow("2 left middle") << 75.0 << 25.0 << 30.0 << 14.0 << 2 << 0 << 0 << true << QPoint(1, 4);
        QTest::newRow("3 left bottom: 1 px margin") << 75.0 << 25.0 << 30.0 << 14.0 << 3 << 0 << 0 << true << QPoint(1, 10);
        QTest::newRow("4 centre top") << 75.0 << 25.0 << 30.0 << 14.0 << 4 << 0 << 0 << true << QPoint(22, 0);
        QTest::newRow("6 centre bottom") << 75.0 << 25.0 << 30.0 << 14.0 << 6 << 0 << 0 << true << QPoint(22, 10);
        QTest::newRow("7 right top: 3 px margin") << 75.0 << 25.0 << 30.0 << 14.0 << 7 << 0 << 0 << true << QPoint(42, 0);
        QTest::newRow("8 right middle") << 75.0 << 25.0 << 30.0 << 14.0 << 8 << 0 << 0 << true << QPoint(42, 4);
        QTest::newRow("9 right bottom") << 75.0 << 25.0 << 30.0 << 14.0 << 9 << 0 << 0 << true << QPoint(42, 10);
        // Offsets are added after alignment: left-top (1, 0) plus (3, 7) gives (4, 7).
        QTest::newRow("offsets move right and down") << 75.0 << 25.0 << 30.0 << 14.0 << 1 << 3 << 7 << true << QPoint(4, 7);
        QTest::newRow("OY 5 at centre: 5 px lower") << 75.0 << 26.0 << 30.0 << 14.0 << 5 << 0 << 5 << true << QPoint(22, 10);
        // Right-top X 42 plus 255 gives 297, so an accepted point may lie well outside the
        // surface.
        QTest::newRow("offset 255 is the largest byte") << 75.0 << 25.0 << 30.0 << 14.0 << 7 << 255 << 0 << true << QPoint(297, 0);
        // 37.5 − 15.2 − 1 = 21.3 → 21 and 12.5 − 7.3 − 1 = 4.2 → 4, so the half text sizes are not
        // rounded before the subtraction.
        QTest::newRow("fractional text size rounds once") << 75.0 << 25.0 << 30.4 << 14.6 << 5 << 0 << 0 << true << QPoint(21, 4);
        // Alignments outside 1..9 put the caption at the origin without checking the offsets, so
        // even −5 and 300 succeed in the next row.
        QTest::newRow("alignment 0 at origin, offsets ignored") << 75.0 << 25.0 << 30.0 << 14.0 << 0 << 9 << 9 << true << QPoint(0, 0);
        QTest::newRow("alignment 10 at origin, bad offsets ignored") << 75.0 << 25.0 << 30.0 << 14.0 << 10 << -5 << 300 << true << QPoint(0, 0);
        QTest::newRow("negative OY: no caption") << 75.0 << 25.0 << 30.0 << 14.0 << 5 << 0 << -5 << false << QPoint();
        QTest::newRow("negative OX: no caption") << 75.0 << 25.0 << 30.0 << 14.0 << 1 << -1 << 0 << false << QPoint();
        QTest::newRow("OX 256: not a byte") << 75.0 << 25.0 << 30.0 << 14.0 << 9 << 256 << 0 << false << QPoint();
        // 20/2 − 15 − 1 = −6: a caption wider than the surface is still placed rather than
        // rejected.
        QTest::newRow("text wider than the surface: negative X") << 20.0 << 25.0 << 30.0 << 14.0 << 5 << 0 << 0 << true << QPoint(-6, 4);
        // A bottom-right X near 1e10 cannot be held in 32 bits, so placement fails and sets the
        // error.
        QTest::newRow("position beyond 32 bits fails") << 1e10 << 25.0 << 30.0 << 14.0 << 9 << 0 << 0 << false << QPoint();
    }
    void position()
    {
        QFETCH(double, W);
        QFETCH(double, H);
        QFETCH(double, TW);
        QFETCH(double, TH);
        QFETCH(int, alignment);
        QFETCH(int, OX);
        QFETCH(int, OY);
        QFETCH(bool, placed);
        QFETCH(QPoint, expected);

        // The error text is read only when no point comes back.
        QString error;
        const std::optional<styler::CaptionPoint> at = styler::CaptionPosition(W, H, TW, TH, alignment, OX, OY, &error);
        QCOMPARE(at.has_value(), placed);
        if (placed)
            QCOMPARE(QPoint(at->X, at->Y), expected);
        else
            QVERIFY2(error.startsWith("caption: "), qPrintable(error));
    }

    void errorNamesTheOffset()
    {
        QString error;
        // The same error string serves both calls and the second comparison is exact, so a failure
        // replaces the earlier text rather than appending to it.
        QVERIFY(!styler::CaptionPosition(75, 25, 30, 14, 5, 0, -5, &error));
        QCOMPARE(error, QString("caption: CaptionOffsetY -5 is outside 0..255"));
        QVERIFY(!styler::CaptionPosition(75, 25, 30, 14, 5, 300, 0, &error));
        QCOMPARE(error, QString("caption: CaptionOffsetX 300 is outside 0..255"));
    }
};

QTEST_APPLESS_MAIN(CaptionPositionTest)
#include "tst_captionposition.moc"
