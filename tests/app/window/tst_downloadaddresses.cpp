#include <QtTest/QtTest>

#include "app/window/DownloadAddresses.h"

using veskar::AddressSpan;

// Which stretches of the result box's text are download addresses: from "http://" to the
// next quotation mark, as the window's usage note tells the user.
class TestDownloadAddresses : public QObject {
    Q_OBJECT

private slots:
    void found_data();
    void found();
    void at_data();
    void at();
};

void TestDownloadAddresses::found_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("addresses");

    QTest::newRow("cleaned answer: each up to its quotation mark")
        << uR"("state":true"data":"":"真实下载地址：http://h1/f?n=1&k=2":"真实下载地址：http://h2/f"]")"_qs
        << QStringList{"http://h1/f?n=1&k=2", "http://h2/f"};
    QTest::newRow("an http:// inside the query is part of its address")
        << uR"(:"真实下载地址：http://a/?u=真实下载地址：http://b/x")"_qs << QStringList{u"http://a/?u=真实下载地址：http://b/x"_qs};
    QTest::newRow("no closing quotation mark: to the end of the text") << "x http://h/a" << QStringList{"http://h/a"};
    QTest::newRow("a line break ends an address too") << "http://h/a\nhttp://h/b\r\n" << QStringList{"http://h/a", "http://h/b"};
    // Both occurrences have nothing after the scheme: the first meets a quotation mark at once,
    // the second meets the end of the text.
    QTest::newRow("http:// with nothing after it is no address") << R"("http://" and http://)" << QStringList{};
    QTest::newRow("secure addresses are not labelled, nor taken") << R"("https://h/a")" << QStringList{};
    QTest::newRow("upper case is not the scheme the note names") << R"("HTTP://h/a")" << QStringList{};
    QTest::newRow("error answer: none") << uR"("state":false"message":"提取码不存在")"_qs << QStringList{};
    QTest::newRow("empty text") << QString() << QStringList{};
}

void TestDownloadAddresses::found()
{
    QFETCH(QString, text);
    QFETCH(QStringList, addresses);
    QCOMPARE(veskar::DownloadAddresses(text), addresses);
}

void TestDownloadAddresses::at_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("start");    // -1: no address there
    QTest::addColumn<int>("length");

    const QString text = uR"(:"真实下载地址：http://h1/a":"真实下载地址：http://h2/bb"])"_qs;
    // Starts are found with indexOf so the rows do not rely on counting the Chinese label's
    // characters by hand.
    const int first = int(text.indexOf(u"http://h1"));
    const int second = int(text.indexOf(u"http://h2"));
    QTest::newRow("its first character") << text << first << first << 11;
    // first + 10 is the last of those 11 characters; first + 11 is the closing quotation mark.
    QTest::newRow("its last character") << text << first + 10 << first << 11;
    QTest::newRow("the quotation mark after it") << text << first + 11 << -1 << 0;
    QTest::newRow("the label's colon before it") << text << first - 1 << -1 << 0;
    QTest::newRow("inside the second") << text << second + 9 << second << 12;
    QTest::newRow("before any address") << text << 0 << -1 << 0;
    // text.size() is one past the last character, so no span covers it.
    QTest::newRow("past the end") << text << int(text.size()) << -1 << 0;
}

void TestDownloadAddresses::at()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(int, start);
    QFETCH(int, length);

    const std::optional<AddressSpan> span = veskar::DownloadAddressAt(text, index);
    // A start of -1 means the row expects an empty optional, and length is then unused.
    if (start < 0) {
        QVERIFY(!span);
        return;
    }
    QVERIFY(span);
    QCOMPARE(*span, (AddressSpan{start, length}));
}

QTEST_GUILESS_MAIN(TestDownloadAddresses)
#include "tst_downloadaddresses.moc"
