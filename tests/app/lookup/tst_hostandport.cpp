/*
 * Checks veskar::CheckHostAndPort against a table of host texts, as typed on a command line. Each
 * row holds a text and an expected fragment: an empty fragment means the text must be accepted
 * with an empty message, otherwise the returned message must contain the fragment. The accepted
 * rows cover names, IPv4 with a port, and bracketed IPv6 with and without a port. The refused rows
 * cover empty parts, hyphens at label ends, length limits, bad characters, schemes, bad numbers,
 * brackets, zones and out-of-range ports. Qt calls hosts_data once to build the rows, then hosts
 * once per row.
 */
#include <QtTest/QtTest>

#include "app/lookup/HostAndPort.h"

// One rule for a host on every program's command line. IPv6 addresses used to be refused by
// the window and percent-encoded by the lookup; malformed names passed on to fail later.
class TestHostAndPort : public QObject {
    Q_OBJECT

private slots:
    void hosts_data();
    void hosts();
};

void TestHostAndPort::hosts_data()
{
    QTest::addColumn<QByteArray>("text");
    // Matching only a fragment lets the wording around it change without breaking the table.
    QTest::addColumn<QByteArray>("wrong");   // empty: taken; else the message must contain it

    QTest::newRow("name") << QByteArray("veskar.cn") << QByteArray();
    QTest::newRow("single label") << QByteArray("localhost") << QByteArray();
    QTest::newRow("hyphen inside a label, port") << QByteArray("my-host.example:8080") << QByteArray();
    QTest::newRow("IPv4 and the highest port") << QByteArray("127.0.0.1:65535") << QByteArray();
    QTest::newRow("IPv6 loopback") << QByteArray("[::1]") << QByteArray();
    QTest::newRow("IPv6 with a port") << QByteArray("[::1]:8765") << QByteArray();
    QTest::newRow("IPv6 with IPv4 tail") << QByteArray("[::ffff:127.0.0.1]:80") << QByteArray();
    // 63 is the longest label taken; the 64-character row below is the first one refused.
    QTest::newRow("63-character label") << QByteArray(63, 'a') + ".example" << QByteArray();

    QTest::newRow("empty") << QByteArray() << QByteArray("the host is empty");
    QTest::newRow("a dot") << QByteArray(".") << QByteArray("no empty parts");
    QTest::newRow("empty label") << QByteArray("a..b") << QByteArray("no empty parts");
    QTest::newRow("dot at the end") << QByteArray("a.example.") << QByteArray("no empty parts");
    QTest::newRow("a hyphen") << QByteArray("-") << QByteArray("neither starts nor ends with '-'");
    QTest::newRow("hyphen at a label's end") << QByteArray("host-.example") << QByteArray("'-'");
    QTest::newRow("64-character label") << QByteArray(64, 'a') + ".example" << QByteArray("at most 63 characters");
    // A single 300-character label breaks both limits, and the expected fragment is the 253 one,
    // so the message must name the whole-name limit.
    QTest::newRow("300-character label") << QByteArray(300, 'a') << QByteArray("at most 253 characters");
    QTest::newRow("underscore") << QByteArray("my_host") << QByteArray("letters, digits");
    QTest::newRow("a path") << QByteArray("h/x") << QByteArray("letters, digits");
    QTest::newRow("a scheme") << QByteArray("http://h") << QByteArray("without a scheme");
    // Bytes outside ASCII are refused as characters, not converted to another form of the name.
    QTest::newRow("not UTF-8, not ASCII") << QByteArray("\xe4\xb8\xad.cn") << QByteArray("letters, digits");
    // Names made only of digits and dots are judged as IPv4 addresses, so a number over 255 or
    // only three numbers is refused, not taken as a name.
    QTest::newRow("number that is no IPv4 address") << QByteArray("999.1.1.1") << QByteArray("not an IPv4 address");
    QTest::newRow("three numbers") << QByteArray("1.2.3") << QByteArray("not an IPv4 address");
    QTest::newRow("IPv6 of only colons") << QByteArray("[:::::]") << QByteArray("is not an IPv6 address");
    QTest::newRow("IPv6 without ]") << QByteArray("[::1") << QByteArray("closing ']'");
    QTest::newRow("IPv6 without brackets") << QByteArray("::1") << QByteArray("in brackets");
    QTest::newRow("IPv6 with a zone") << QByteArray("[fe80::1%eth0]") << QByteArray("zone");
    // Empty brackets give the same message as empty text, so emptiness is checked inside the
    // brackets too.
    QTest::newRow("empty brackets") << QByteArray("[]:80") << QByteArray("the host is empty");
    QTest::newRow("junk after ]") << QByteArray("[::1]x") << QByteArray("only ':PORT'");
    QTest::newRow("port 0") << QByteArray("h:0") << QByteArray("from 1 to 65535");
    QTest::newRow("port 65536") << QByteArray("[::1]:65536") << QByteArray("from 1 to 65535");
    // A missing port and a signed port both fall under the range message, so the port must be
    // plain digits.
    QTest::newRow("port without digits") << QByteArray("h:") << QByteArray("from 1 to 65535");
    QTest::newRow("port with a sign") << QByteArray("h:+80") << QByteArray("from 1 to 65535");
    QTest::newRow("host empty before the port") << QByteArray(":80") << QByteArray("the host is empty");
}

void TestHostAndPort::hosts()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, wrong);

    // The size is passed explicitly, so the checker gets exactly the row's bytes.
    const std::string got = veskar::CheckHostAndPort(std::string_view(text.constData(), std::size_t(text.size())));
    // An empty result means accepted; on a refusal QVERIFY2 prints the full message when the
    // fragment is missing.
    if (wrong.isEmpty())
        QCOMPARE(QByteArray::fromStdString(got), QByteArray());
    else
        QVERIFY2(QByteArray::fromStdString(got).contains(wrong), got.c_str());
}

QTEST_APPLESS_MAIN(TestHostAndPort)
#include "tst_hostandport.moc"
