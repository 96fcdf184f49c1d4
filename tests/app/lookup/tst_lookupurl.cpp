/*
 * Tests how a lookup address is built and then encoded for the HTTP request line. BuildLookupUrl
 * puts the code unchanged between a fixed start and end, with a default host or one that is passed
 * in. FilePagePrefix builds the file page prefix the same way. EncodeForRequestLine then
 * percent-encodes the bytes a request line cannot carry. It leaves alone valid escapes, the & and
 * = delimiters, and a bracketed IPv6 host that follows a scheme. requestLine chains the building
 * and the encoding.
 */
#include <QtTest/QtTest>

#include <string>

#include "app/lookup/LookupUrl.h"
#include "app/lookup/WireUrl.h"

namespace {

QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }
std::string Std(const QByteArray& b) { return std::string(b.constData(), std::size_t(b.size())); }

// Every expected address is kStart + code + kEnd, so a change to the fixed query must be made here
// too; otherHost reuses only kEnd.
const QByteArray kStart = "http://veskar.cn/?ct=upload_api&ac=get_pick_code_info&pickcode=";
const QByteArray kEnd = "&checksum=A1B2C3D4E5F60718293A4B5C6D7E8F90&version=1160";

} // namespace

class TestLookupUrl : public QObject {
    Q_OBJECT

private slots:
    void lookupAddress_data();
    void lookupAddress();
    void otherHost();
    void filePagePrefix();
    void requestLine_data();
    void requestLine();
    void ipv6HostKeepsItsBrackets_data();
    void ipv6HostKeepsItsBrackets();
};

void TestLookupUrl::lookupAddress_data()
{
    QTest::addColumn<QByteArray>("code");

    QTest::newRow("plain code") << QByteArray("abc123");
    QTest::newRow("empty code") << QByteArray();
    QTest::newRow("spaces around are kept") << QByteArray("  ab  ");
    // BuildLookupUrl escapes nothing, so an & in the code adds a further query parameter.
    QTest::newRow("& starts a further parameter") << QByteArray("ab&x=1");
    QTest::newRow("Chinese character") << QByteArray("码ab");
    QTest::newRow("percent and hash are not escaped") << QByteArray("%20#x");
}

void TestLookupUrl::lookupAddress()
{
    QFETCH(QByteArray, code);
    QCOMPARE(Bytes(veskar::BuildLookupUrl(Std(code))), kStart + code + kEnd);
}

void TestLookupUrl::otherHost()
{
    // The host argument replaces only the host; the path and query stay those of the default.
    QCOMPARE(Bytes(veskar::BuildLookupUrl("c", "127.0.0.1:8080")),
             "http://127.0.0.1:8080/?ct=upload_api&ac=get_pick_code_info&pickcode=c" + kEnd);
}

void TestLookupUrl::filePagePrefix()
{
    QCOMPARE(Bytes(veskar::FilePagePrefix()), QByteArray("http://veskar.cn/file/"));
    QCOMPARE(Bytes(veskar::FilePagePrefix("h:81")), QByteArray("http://h:81/file/"));
}

void TestLookupUrl::requestLine_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("onTheWire");

    QTest::newRow("plain code is unchanged") << QByteArray("ab12-_.~") << QByteArray("ab12-_.~");
    QTest::newRow("empty code") << QByteArray() << QByteArray();
    QTest::newRow("space") << QByteArray("a b") << QByteArray("a%20b");
    QTest::newRow("& and = stay delimiters") << QByteArray("a&x=1") << QByteArray("a&x=1");
    QTest::newRow("Chinese as UTF-8 bytes") << QByteArray("中") << QByteArray("%E4%B8%AD");
    QTest::newRow("CR, LF and NUL never raw") << QByteArray("\r\n\0", 3) << QByteArray("%0D%0A%00");
    QTest::newRow("hash would end the request") << QByteArray("a#b") << QByteArray("a%23b");
    // A percent sign followed by two hex digits, in either case, counts as an escape and is kept
    // as written.
    QTest::newRow("existing escape stays") << QByteArray("%41%e4") << QByteArray("%41%e4");
    // In "%g1%" the g is not hex and the last % has nothing after it, so both percent signs become
    // %25.
    QTest::newRow("lone percent") << QByteArray("%g1%") << QByteArray("%25g1%25");
    // Here only one hex digit follows the percent sign before the end, so it is no escape.
    QTest::newRow("percent before the end of the code")
        << QByteArray("%4") << QByteArray("%254");
    QTest::newRow("quotes and brackets") << QByteArray("\"<>`{}|\\^[]")
                                         << QByteArray("%22%3C%3E%60%7B%7D%7C%5C%5E%5B%5D");
    // New escapes use upper-case hex, while existing ones keep their case, as in "%e4" above.
    QTest::newRow("invalid UTF-8 byte") << QByteArray("\xff") << QByteArray("%FF");
}

void TestLookupUrl::requestLine()
{
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, onTheWire);

    // The encoder sees the whole address; kStart and kEnd come out unchanged, so they need no
    // escaping.
    QCOMPARE(Bytes(veskar::EncodeForRequestLine(veskar::BuildLookupUrl(Std(code)))), kStart + onTheWire + kEnd);
}

void TestLookupUrl::ipv6HostKeepsItsBrackets_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("onTheWire");

    // escaped, the brackets made "http://%5B::1%5D:8765/" an address with no valid host
    QTest::newRow("IPv6 host, brackets in the code still escaped")
        << QByteArray("http://[::1]:8765/?pickcode=[a]") << QByteArray("http://[::1]:8765/?pickcode=%5Ba%5D");
    QTest::newRow("IPv6 host, nothing after it") << QByteArray("http://[::1]") << QByteArray("http://[::1]");
    QTest::newRow("brackets after the host are data") << QByteArray("http://h/[x]") << QByteArray("http://h/%5Bx%5D");
    // Without a scheme nothing counts as a host, so the leading brackets are escaped like data.
    QTest::newRow("no scheme: no host to keep") << QByteArray("[::1]/x") << QByteArray("%5B::1%5D/x");
    // "a b" holds a space, so it is no scheme and "://" starts no host.
    QTest::newRow("not a scheme before ://") << QByteArray("a b://[x]") << QByteArray("a%20b://%5Bx%5D");
}

void TestLookupUrl::ipv6HostKeepsItsBrackets()
{
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, onTheWire);

    QCOMPARE(Bytes(veskar::EncodeForRequestLine(Std(address))), onTheWire);
}

QTEST_APPLESS_MAIN(TestLookupUrl)
#include "tst_lookupurl.moc"
