/*
 * Drives CodeLines by feeding it each row's pieces in order, calling Finish, and reading what both
 * calls appended to one deque. It then compares the codes and their line numbers with the row.
 * Pieces are cut at awkward places, so a code, or a CR LF pair, split across Feed calls must come
 * out whole. Lines over the size limit come out as entries marked tooLong that keep only their
 * line number.
 */
#include <QtTest/QtTest>

#include <string>

#include "tools/veskar-resolve/CodeLines.h"

using resolve::CodeLines;
using resolve::ListedCode;

// A list of codes arriving in pieces of any size: what becomes a code, and on which line.
class TestCodeLines : public QObject {
    Q_OBJECT

private slots:
    void split_data();
    void split();
};

void TestCodeLines::split_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QStringList>("codes");     // "!7" for a line 7 that was too long
    QTest::addColumn<QList<int>>("lines");

    // One byte over the limit and exactly at it. Together they pin the boundary: kMaxCodeBytes
    // bytes are kept, and kMaxCodeBytes + 1 are reported as too long.
    const QByteArray longLine(CodeLines::kMaxCodeBytes + 1, 'x');
    const QByteArray longest(CodeLines::kMaxCodeBytes, 'y');
    QTest::newRow("one a line") << QList<QByteArray>{"a\nb\n"} << QStringList{"a", "b"} << QList<int>{1, 2};
    QTest::newRow("last line without a line break") << QList<QByteArray>{"a\nb"} << QStringList{"a", "b"} << QList<int>{1, 2};
    QTest::newRow("CR LF, the CR in the next piece") << QList<QByteArray>{"a\r", "\nb\r\n"} << QStringList{"a", "b"}
                                                     << QList<int>{1, 2};
    QTest::newRow("a code split over three pieces") << QList<QByteArray>{"de", "mo", "01\n"} << QStringList{"demo01"}
                                                    << QList<int>{1};
    QTest::newRow("blank lines skipped, still counted") << QList<QByteArray>{"\n \t\n\r\na\n\n"} << QStringList{"a"}
                                                        << QList<int>{4};
    QTest::newRow("spaces and tabs around dropped, inside kept") << QList<QByteArray>{"  a b\t\n"} << QStringList{"a b"}
                                                                 << QList<int>{1};
    // The explicit length 5 keeps the embedded NUL. The expected text goes through fromLatin1,
    // like split() does, so each byte maps to one character and the comparison is byte-exact.
    QTest::newRow("NUL and non-UTF-8 bytes kept") << QList<QByteArray>{QByteArray("a\0b\xff\n", 5)}
                                                  << QStringList{QString::fromLatin1("a\0b\xff", 4)} << QList<int>{1};
    QTest::newRow("line of the longest size kept") << QList<QByteArray>{longest + "\nz\n"}
                                                   << QStringList{QString::fromLatin1(longest), "z"} << QList<int>{1, 2};
    QTest::newRow("line one byte too long, over two pieces, named by its number")
        << QList<QByteArray>{"a\n" + longLine.left(100), longLine.mid(100) + "\nb\n"} << QStringList{"a", "!2", "b"}
        << QList<int>{1, 2, 3};
    QTest::newRow("too long and never ended") << QList<QByteArray>{longLine} << QStringList{"!1"} << QList<int>{1};
    QTest::newRow("nothing") << QList<QByteArray>{} << QStringList{} << QList<int>{};
}

void TestCodeLines::split()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QStringList, codes);
    QFETCH(QList<int>, lines);

    CodeLines splitter;
    std::deque<ListedCode> out;
    for (const QByteArray& piece : pieces)
        splitter.Feed(std::string_view(piece.constData(), std::size_t(piece.size())), out);
    splitter.Finish(out);

    QStringList gotCodes;
    QList<int> gotLines;
    for (const ListedCode& code : out) {
        // A too-long entry is shown as "!" plus its line number, so codes and too-long lines can
        // be checked in one ordered list.
        gotCodes << (code.tooLong ? QStringLiteral("!%1").arg(code.line) : QString::fromLatin1(code.code.data(), qsizetype(code.code.size())));
        gotLines << int(code.line);
        // A too-long entry must carry no text, only its line.
        QVERIFY(!code.tooLong || code.code.empty());
    }
    QCOMPARE(gotCodes, codes);
    QCOMPARE(gotLines, lines);
}

QTEST_GUILESS_MAIN(TestCodeLines)
#include "tst_codelines.moc"
