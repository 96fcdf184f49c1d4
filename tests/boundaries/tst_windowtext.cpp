#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "tests/boundaries/StandInServer.h"
#include "tests/common/NeedsDisplay.h"
#include "tests/boundaries/WindowUnderTest.h"
#include "app/lookup/LookupUrl.h"
#include "platform/web/WebBrowser.h"
#include "app/veskar-helper/WebEngineEnvironment.h"
#include "app/window/Form1.h"
#include "app/window/Form1Texts.h"

// The pick-code box takes a code of any length and the lookup sends all of it: the code goes
// out unchecked. A QLineEdit stops at 32767 characters unless told otherwise, and used to cut
// a longer pasted code without a word, so a different code was looked up. Only an address the
// browser cannot load at all is refused, with a message; the browser used to drop it silently.
class TestWindowText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pastedCodeIsKeptWhole_data();
    void pastedCodeIsKeptWhole();
    void addressBeyondTheBrowserIsRefused_data();
    void addressBeyondTheBrowserIsRefused();
    void ipv6ServiceHost();

private:
    void Paste(const QString& code);
    void LookUp();

    boundary::StandInServer server_;
    std::unique_ptr<veskar::Form1> form_;
    QStringList messages_;
    QLineEdit* text1_ = nullptr;
};

namespace {

// The bytes of a lookup address besides the code. Letters travel as they are, so a code of
// `length` minus these letters makes an address of exactly `length` bytes.
qsizetype AddressWithoutCode(const QString& host)
{
    return qsizetype(veskar::BuildLookupUrl("", host.toStdString()).size());
}

} // namespace

void TestWindowText::initTestCase()
{
    QVERIFY(server_.Listen());
    server_.body = "{}";
}

void TestWindowText::init()
{
    messages_.clear();
    server_.lastLookupTarget.clear();
    form_ = boundary::ShowWindow(server_, messages_);
    text1_ = form_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(text1_);
}

void TestWindowText::cleanup()
{
    form_.reset();
}

void TestWindowText::Paste(const QString& code)
{
    text1_->clear();
    text1_->insert(code);   // what a paste does
    QCOMPARE(text1_->text().size(), code.size());
}

void TestWindowText::LookUp()
{
    auto* lookup = form_->findChild<QWidget*>(QStringLiteral("StylerButton1"));
    QVERIFY(lookup);
    QTest::mouseClick(lookup, Qt::LeftButton, {}, QPoint(10, 10));
}

void TestWindowText::pastedCodeIsKeptWhole_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("one past QLineEdit's default limit") << 32768;
    QTest::newRow("40000 characters") << 40000;
    QTest::newRow("1 MiB") << 1024 * 1024;
    QTest::newRow("an address as long as the browser loads")
        << int(platform::WebBrowser::kMaxAddressLength - AddressWithoutCode(server_.Host()));
}

void TestWindowText::pastedCodeIsKeptWhole()
{
    QFETCH(int, length);
    const QString code(length, u'k');
    Paste(code);
    LookUp();
    // The help and version pages come from the same server and may arrive after the lookup.
    QTRY_VERIFY_WITH_TIMEOUT(!server_.lastLookupTarget.isEmpty(), 60000);
    QVERIFY(server_.lastLookupTarget.contains("pickcode=" + code.toLatin1() + "&checksum="));
    QCOMPARE(messages_, QStringList());
}

void TestWindowText::addressBeyondTheBrowserIsRefused_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<qsizetype>("addressBytes");

    const qsizetype limit = platform::WebBrowser::kMaxAddressLength;
    const qsizetype rest = AddressWithoutCode(server_.Host());
    QTest::newRow("one byte more than the browser loads") << QString(limit + 1 - rest, u'k') << limit + 1;
    // Each character is three bytes, each sent as "%XX".
    const QString chinese(1024 * 1024, u'码');
    QTest::newRow("1 MiB of Chinese characters") << chinese << rest + chinese.size() * 9;
}

void TestWindowText::addressBeyondTheBrowserIsRefused()
{
    QFETCH(QString, code);
    QFETCH(qsizetype, addressBytes);
    Paste(code);
    LookUp();
    QCOMPARE(messages_,
             QStringList{veskar::Form1Texts::AddressTooLong(addressBytes, platform::WebBrowser::kMaxAddressLength)});
    QCOMPARE(text1_->text(), code);
    // Nothing goes out: no request reaches the server, the browser loads nothing.
    auto* browser = form_->findChild<platform::WebBrowser*>(QStringLiteral("WebBrowser1"));
    QVERIFY(browser);
    QVERIFY(browser->Document().IsNull());
    // A lookup of a short code afterwards goes out; the refused one never went before it.
    server_.lookupTargets.clear();
    Paste(QStringLiteral("after"));
    LookUp();
    QTRY_VERIFY_WITH_TIMEOUT(!server_.lookupTargets.isEmpty(), 60000);
    QCOMPARE(server_.lookupTargets.size(), 1);
    QVERIFY(server_.lookupTargets[0].contains("pickcode=after&"));
}

// The window on an IPv6 service host, end to end: the address label shows it, and the lookup
// reaches it (its brackets were percent-encoded, so the browser had no host to ask).
void TestWindowText::ipv6ServiceHost()
{
    boundary::StandInServer ipv6;
    if (!ipv6.Listen(QHostAddress::LocalHostIPv6))
        QSKIP("this machine has no IPv6 loopback address");
    ipv6.body = "{}";
    form_ = boundary::ShowWindow(ipv6, messages_);
    text1_ = form_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* label1 = form_->findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(text1_ && label1);
    QCOMPARE(label1->text(), "http://" + ipv6.Host() + "/file/");
    Paste(QStringLiteral("v6[code]"));
    LookUp();
    QTRY_VERIFY_WITH_TIMEOUT(!ipv6.lastLookupTarget.isEmpty(), 60000);
    QVERIFY2(ipv6.lastLookupTarget.contains("pickcode=v6%5Bcode%5D&checksum="), ipv6.lastLookupTarget.constData());
    QCOMPARE(messages_, QStringList());
}

int main(int argc, char** argv)
{
    if (test_display::SkipWithout("a display for the window's browsers"))
        return test_display::kSkipExitCode;
    veskar::PrepareWebEngineEnvironment();
    QApplication app(argc, argv);
    TestWindowText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowtext.moc"
