/*
 * Drives WebBrowser inside a shown window: Show navigates and waits for DownloadComplete, after
 * which Document() gives a WebDocument with an optional body and the context-menu hook. One
 * browser made in initTestCase is shared by the later tests, so each navigation replaces the page
 * the previous test left. IsContextMenuCancelled reads the hook state of the page now shown and is
 * empty when there is no page.
 */
#include <optional>

#include <QtWidgets/QApplication>

#include "tests/common/WindowTestMain.h"
#include "platform/web/WebBrowser.h"

using platform::WebBrowser;
using platform::WebDocument;

namespace {

// Upper limit on one navigation in milliseconds.
constexpr int kLoadWaitMs = 10000;

bool Show(WebBrowser& browser, const QString& address)
{
    QSignalSpy done(&browser, &WebBrowser::DownloadComplete);
    browser.Navigate(address);
    // The spy exists before Navigate, so a signal sent during it is caught; false on timeout.
    return done.wait(kLoadWaitMs);
}

} // namespace

class TestWebBrowser : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noPageYet();
    void bodyText_data();
    void bodyText();
    void hookCancelsContextMenuUntilUnhooked();
    void unhookingAnOldPageLeavesTheNewOneHooked();

private:
    WebBrowser* browser_ = nullptr;
    std::unique_ptr<QWidget> window_;
};

void TestWebBrowser::initTestCase()
{
    window_ = std::make_unique<QWidget>();
    window_->resize(300, 200);
    // The window is the parent, so resetting window_ deletes the browser too.
    browser_ = new WebBrowser(window_.get());
    browser_->setGeometry(0, 0, 300, 200);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestWebBrowser::noPageYet()
{
    // Before its first navigation a browser has no document, and says so without waiting.
    WebBrowser fresh;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(fresh.Document().IsNull());
    QVERIFY(!fresh.Document().body().has_value());
    QVERIFY(!fresh.IsContextMenuCancelled().has_value());
    // All three queries answer within a second.
    QVERIFY(clock.elapsed() < 1000);
}

void TestWebBrowser::bodyText_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<std::optional<QString>>("text");

    QTest::newRow("plain text is the body's text") << "data:text/plain;charset=utf-8,%7B%22a%22:1%7D"
                                                    << std::optional<QString>(u"{\"a\":1}"_qs);
    // Two paragraphs give innerText with a blank line between them.
    QTest::newRow("markup is left out") << "data:text/html;charset=utf-8,<body><p>a</p><p>b</p></body>"
                                        << std::optional<QString>(u"a\n\nb"_qs);
    QTest::newRow("empty body: empty text") << "data:text/html,<body></body>" << std::optional<QString>(QString());
    // A picture document has no body, an empty optional, unlike the empty string of an empty body.
    QTest::newRow("a picture document has no body")
        << "data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg'/>" << std::optional<QString>();
}

void TestWebBrowser::bodyText()
{
    QFETCH(QString, address);
    QFETCH(std::optional<QString>, text);

    QVERIFY(Show(*browser_, address));
    const std::optional<platform::WebBody> body = browser_->Document().body();
    // Presence must match before the text is compared.
    QCOMPARE(body.has_value(), text.has_value());
    if (body)
        QCOMPARE(body->innerText, *text);
}

void TestWebBrowser::hookCancelsContextMenuUntilUnhooked()
{
    QVERIFY(Show(*browser_, QStringLiteral("data:text/html,<body>page</body>")));
    // Before hooking, the answer is false rather than empty.
    QCOMPARE(browser_->IsContextMenuCancelled(), std::optional<bool>(false));
    WebDocument document = browser_->Document();
    document.HookContextMenu();
    QCOMPARE(browser_->IsContextMenuCancelled(), std::optional<bool>(true));
    document.UnhookContextMenu();
    QCOMPARE(browser_->IsContextMenuCancelled(), std::optional<bool>(false));
}

void TestWebBrowser::unhookingAnOldPageLeavesTheNewOneHooked()
{
    // The window unhooks the previous page after its browser has already moved on; that
    // must not clear the hook of the page now shown.
    QVERIFY(Show(*browser_, QStringLiteral("data:text/html,<body>old</body>")));
    WebDocument oldPage = browser_->Document();
    oldPage.HookContextMenu();
    QVERIFY(Show(*browser_, QStringLiteral("data:text/html,<body>new</body>")));
    WebDocument newPage = browser_->Document();
    newPage.HookContextMenu();
    // The old page is unhooked after the browser has moved to the new one.
    oldPage.UnhookContextMenu();
    QCOMPARE(browser_->IsContextMenuCancelled(), std::optional<bool>(true));
    // Leaves no hook behind for later tests on the shared browser.
    newPage.UnhookContextMenu();
}

WINDOW_TEST_MAIN(TestWebBrowser)
#include "tst_webbrowser.moc"
