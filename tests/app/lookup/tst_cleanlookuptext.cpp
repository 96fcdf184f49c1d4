#include <QtTest/QtTest>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/app/lookup/ReferenceClean.h"
#include "app/lookup/CleanLookupText.h"

namespace {

QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }
std::string Std(const QByteArray& b) { return std::string(b.constData(), std::size_t(b.size())); }

// Pieces the random texts are made of: the bytes the steps look at, pieces of their
// patterns, plain and Chinese letters, a line break, NUL and a byte that is never UTF-8.
const std::vector<std::string> kPieces = {
    "U", "r", "l", "K", "e", "y", "D", "o", "w", "n", "a", ",", "[", "{", "}", "\\", "h", "t", "p", ":",
    "/", " ", "\n", "é", "中", std::string(1, '\0'), "\xff",
    // whole patterns, so that matches and near-matches are frequent
    "Url", "UrlKey", "DownloadUrl", "http://", "Downloa", "htt", "Ur",
    // the same with backslashes inside, which step 2 removes before the others look
    "U\\rl", "Url\\Key", "Down\\loadUrl", "http:\\/\\/", "Ke",
};

// A text of up to maxPieces pieces. Without cut marks (no "K" anywhere) a long text really is
// long after the cut, instead of ending at the first "UrlKey" that chance puts together.
std::string RandomText(std::mt19937& random, std::size_t maxPieces, bool cutMarks = true)
{
    std::uniform_int_distribution<std::size_t> count(cutMarks ? 0 : maxPieces / 2, maxPieces);
    std::uniform_int_distribution<std::size_t> pick(0, kPieces.size() - 1);
    std::string text;
    for (std::size_t n = count(random); n > 0;) {
        const std::string& piece = kPieces[pick(random)];
        if (cutMarks || piece.find('K') == std::string::npos) {
            text += piece;
            --n;
        }
    }
    return text;
}

// The text fed to the streaming cleaner in pieces of 1 to maxPiece bytes (empty pieces too).
std::string CleanInPieces(const std::string& page, std::mt19937& random, std::size_t maxPiece)
{
    std::string result;
    veskar::LookupTextCleaner cleaner([&result](std::string_view piece) { result.append(piece); });
    std::uniform_int_distribution<std::size_t> size(0, maxPiece);
    for (std::size_t at = 0; at < page.size();) {
        const std::size_t n = std::min(size(random), page.size() - at);
        cleaner.Feed(std::string_view(page).substr(at, n));
        at += n;
    }
    cleaner.Finish();
    return result;
}

} // namespace

class TestCleanLookupText : public QObject {
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void agreesWithStepByStep_data();
    void agreesWithStepByStep();
    void piecesMakeTheWholeResult();
    void stepsFedByteByByte_data() { steps_data(); }
    void stepsFedByteByByte();
    void fedInPieces_data();
    void fedInPieces();
};

void TestCleanLookupText::steps_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("expected");

    // made-up answers
    QTest::newRow("short answer") << QByteArray(R"({Url:http:\/\/h\/a},UrlKey:z)") << QByteArray(":真实下载地址：http://h/a");
    QTest::newRow("answer with two addresses")
        << QByteArray(R"(  {state:true,data:{DownloadUrl:[{Url:http:\/\/h1\/f?n=1},{Url:http:\/\/h2\/f?n=1}],UrlKey:z}}  )")
        << QByteArray("state:truedata:::真实下载地址：http://h1/f?n=1:真实下载地址：http://h2/f?n=1]");
    QTest::newRow("quotes, colons and closing brackets stay")
        << QByteArray(R"({"a":["x"],"b":1})") << QByteArray(R"("a":"x"]"b":1)");

    // empty texts
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("only spaces") << QByteArray("    ") << QByteArray();
    QTest::newRow("only a backslash") << QByteArray("\\") << QByteArray();

    // the cut
    QTest::newRow("no UrlKey: all goes through") << QByteArray("a,b[c{d}e]") << QByteArray("abcde]");
    QTest::newRow("leading UrlKey: nothing is left") << QByteArray("UrlKey:{Url:http://x}") << QByteArray();
    QTest::newRow("cut mark joined by backslash removal") << QByteArray("ab U\\rlKey cd") << QByteArray("ab ");
    QTest::newRow("cut inside DownloadUrlKey leaves Download") << QByteArray("xDownloadUrlKey") << QByteArray("xDownload");
    QTest::newRow("partial cut mark at the end stays") << QByteArray("UrlKe") << QByteArray("Ke");

    // letter case
    QTest::newRow("url and URL stay, Urlkey is no cut") << QByteArray("url URL Urlkey") << QByteArray("url URL key");
    QTest::newRow("HTTP:// and https:// get no label") << QByteArray("HTTP://a https://b") << QByteArray("HTTP://a https://b");

    // text that removals put together is caught by later steps only
    QTest::newRow("joined by removed commas")
        << QByteArray("U,rl ht,tp://x Url,Key") << QByteArray(" 真实下载地址：http://x Key");
    QTest::newRow("Download,Url joins after step 4") << QByteArray("Download,Url") << QByteArray("Download");
    QTest::newRow("Download\\Url joins before step 4") << QByteArray("Download\\Url") << QByteArray();
    QTest::newRow("removed DownloadUrl joins Url") << QByteArray("UDownloadUrlrl") << QByteArray();
    QTest::newRow("removed DownloadUrl joins http://") << QByteArray("htDownloadUrltp://x") << QByteArray("真实下载地址：http://x");
    QTest::newRow("removed Url joins http://") << QByteArray("htUrltp://x") << QByteArray("真实下载地址：http://x");
    QTest::newRow("escaped slashes become an address") << QByteArray("http:\\/\\/x") << QByteArray("真实下载地址：http://x");

    // one pass per step
    QTest::newRow("UUrlrl gives Url") << QByteArray("UUrlrl") << QByteArray("Url");
    QTest::newRow("DownDownloadUrlloadUrl gives Download")
        << QByteArray("DownDownloadUrlloadUrl") << QByteArray("Download");
    QTest::newRow("address inside a query is labelled too")
        << QByteArray("http://a?u=http://b") << QByteArray("真实下载地址：http://a?u=真实下载地址：http://b");
    QTest::newRow("hhttp:// restarts at the second h") << QByteArray("hhttp://") << QByteArray("h真实下载地址：http://");

    // ends
    QTest::newRow("leading line break stays") << QByteArray("\n  {Url:x}  ") << QByteArray("\n  :x");
    QTest::newRow("tabs at the ends stay") << QByteArray("\tx\t") << QByteArray("\tx\t");
    QTest::newRow("spaces freed by backslash removal stay") << QByteArray(" \\ a \\ ") << QByteArray(" a ");

    // bytes
    QTest::newRow("invalid UTF-8 passes byte for byte") << QByteArray("\xff\xfe,\xc3") << QByteArray("\xff\xfe\xc3");
    QTest::newRow("NUL is an ordinary byte") << QByteArray("a\0,b\0Url", 8) << QByteArray("a\0b\0", 4);
    QTest::newRow("Chinese text passes") << QByteArray("中文,{Url}") << QByteArray("中文");
}

void TestCleanLookupText::steps()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, expected);

    const std::string result = veskar::CleanLookupText(Std(page));
    QCOMPARE(Bytes(result), expected);
    // the step-by-step reference must agree with the table too, or the random check means nothing
    QCOMPARE(Bytes(reference::CleanLookupText(Std(page))), expected);
    // pressing the extract button twice on the same page
    QCOMPARE(Bytes(veskar::CleanLookupText(Std(page))), expected);
}

void TestCleanLookupText::agreesWithStepByStep_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("cases");
    QTest::addColumn<int>("maxPieces");
    QTest::addColumn<bool>("cutMarks");

    QTest::newRow("short texts") << 1 << 4000 << 12 << true;
    QTest::newRow("medium texts") << 2 << 1500 << 80 << true;
    QTest::newRow("long texts") << 3 << 40 << 5000 << true;
    QTest::newRow("long texts without a cut") << 4 << 40 << 5000 << false;
    QTest::newRow("texts longer than one output piece") << 5 << 3 << 300000 << false;
}

void TestCleanLookupText::agreesWithStepByStep()
{
    QFETCH(int, seed);
    QFETCH(int, cases);
    QFETCH(int, maxPieces);
    QFETCH(bool, cutMarks);

    std::mt19937 random(static_cast<unsigned>(seed));
    for (int i = 0; i < cases; ++i) {
        const std::string page = RandomText(random, std::size_t(maxPieces), cutMarks);
        const std::string expected = reference::CleanLookupText(page);
        const std::string result = veskar::CleanLookupText(page);
        if (result != expected) {
            qWarning() << "case" << i << "page" << Bytes(page);
            QCOMPARE(Bytes(result), Bytes(expected));
        }
    }
}

void TestCleanLookupText::piecesMakeTheWholeResult()
{
    std::mt19937 random(6);
    const std::string page = RandomText(random, 600000, false);
    std::string joined;
    int pieces = 0;
    veskar::CleanLookupText(page, [&](std::string_view piece) {
        QVERIFY(!piece.empty());
        joined.append(piece);
        ++pieces;
    });
    QVERIFY(pieces > 1);  // a text this long does not fit one piece
    QVERIFY(joined == reference::CleanLookupText(page));
}

// A pipe hands the text over in pieces: a pattern, a run of spaces or the cut mark may be
// split anywhere, and the result must still be that of the whole text.
void TestCleanLookupText::stepsFedByteByByte()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, expected);

    std::mt19937 random(0);
    QCOMPARE(Bytes(CleanInPieces(Std(page), random, 1)), expected);
}

void TestCleanLookupText::fedInPieces_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("cases");
    QTest::addColumn<int>("maxPieces");
    QTest::addColumn<int>("maxPieceBytes");
    QTest::addColumn<bool>("cutMarks");

    QTest::newRow("short texts, pieces of up to 3 bytes") << 7 << 3000 << 16 << 3 << true;
    QTest::newRow("medium texts, pieces of up to 20 bytes") << 8 << 1000 << 80 << 20 << true;
    QTest::newRow("long texts without a cut, pieces of up to 1 KiB") << 9 << 20 << 20000 << 1024 << false;
}

void TestCleanLookupText::fedInPieces()
{
    QFETCH(int, seed);
    QFETCH(int, cases);
    QFETCH(int, maxPieces);
    QFETCH(int, maxPieceBytes);
    QFETCH(bool, cutMarks);

    std::mt19937 random(static_cast<unsigned>(seed));
    for (int i = 0; i < cases; ++i) {
        // runs of spaces at either end and between pieces: step 1 must see the text's ends only
        const std::string page = "  " + RandomText(random, std::size_t(maxPieces), cutMarks) + "   ";
        const std::string expected = reference::CleanLookupText(page);
        const std::string result = CleanInPieces(page, random, std::size_t(maxPieceBytes));
        if (result != expected) {
            qWarning() << "case" << i << "page" << Bytes(page);
            QCOMPARE(Bytes(result), Bytes(expected));
        }
    }
}

QTEST_APPLESS_MAIN(TestCleanLookupText)
#include "tst_cleanlookuptext.moc"
