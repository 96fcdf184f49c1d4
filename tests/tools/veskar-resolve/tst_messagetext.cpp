/*
 * Checks resolve::WithLongWordsShortened on whole messages: every row must start as expected,
 * contain a telling part and stay within a byte limit. Each long word is cut and followed by "...
 * (N bytes)" with its full size. The cut never splits a %XX escape or a UTF-8 character.
 */
#include <QtTest/QtTest>

#include <string>

#include "tools/veskar-resolve/MessageText.h"

// Every message of veskar-resolve is one short line. Qt's own reasons repeat the whole address
// ("...; source was \"http://...\""), so a 100,000-byte code once gave a 200 KB error line.
class TestMessageText : public QObject {
    Q_OBJECT

private slots:
    void shortened_data();
    void shortened();
};

namespace {

// Builds a string of unit repeated the given number of times, used to make long words.
std::string Repeat(std::string_view unit, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += unit;
    return text;
}

// The part before the code is 42 bytes, so this address is 100042 bytes, the size the shortened
// message reports.
const std::string kLongAddress = "http://[::1]:8765/?ct=upload_api&pickcode=" + Repeat("a", 100000);

} // namespace

void TestMessageText::shortened_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("starts");    // the shortened message starts so
    QTest::addColumn<QByteArray>("contains");  // and contains this
    QTest::addColumn<int>("maxBytes");

    QTest::newRow("short message unchanged")
        << QByteArray("cannot fetch http://h/x: Connection refused") << QByteArray("cannot fetch http://h/x: Connection refused")
        << QByteArray("Connection refused") << 100;
    QTest::newRow("Qt's source-was text around a 100,000-byte code")
        << QByteArray::fromStdString("cannot fetch " + kLongAddress + ": Invalid hostname; source was \"" + kLongAddress
                                     + "\"; scheme = \"http\"")
        << QByteArray("cannot fetch http://[::1]:8765/?ct=upload_api&pickcode=aaa")
        << QByteArray("... (100042 bytes): Invalid hostname; source was \"http://") << 600;
    QTest::newRow("never inside a %XX escape")
        << QByteArray::fromStdString(Repeat("%E7%A0%81", 100)) << QByteArray("%E7%A0%81") << QByteArray("%A0... (900 bytes)")
        << 200;
    QTest::newRow("never inside a UTF-8 character")
        << QByteArray::fromStdString("'" + Repeat("码", 100) + "'") << QByteArray("'码码") << QByteArray("码... (301 bytes)'")
        << 200;
    QTest::newRow("line breaks and spaces kept")
        << QByteArray::fromStdString(Repeat("b", 500) + "\n" + Repeat("c", 500) + " end")
        << QByteArray::fromStdString(Repeat("b", 160) + "... (500 bytes)\n" + Repeat("c", 160) + "... (500 bytes) end")
        << QByteArray(" end") << 400;
}

void TestMessageText::shortened()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, starts);
    QFETCH(QByteArray, contains);
    QFETCH(int, maxBytes);

    const QByteArray shown = QByteArray::fromStdString(resolve::WithLongWordsShortened(message.toStdString()));
    QVERIFY2(shown.startsWith(starts), shown.left(300).constData());
    QVERIFY2(shown.contains(contains), shown.left(600).constData());
    QVERIFY2(shown.size() <= maxBytes, QByteArray::number(shown.size()).constData());
}

// The function works on std::string only, so no application object is needed.
QTEST_APPLESS_MAIN(TestMessageText)
#include "tst_messagetext.moc"
