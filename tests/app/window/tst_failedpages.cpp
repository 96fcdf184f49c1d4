#include <csignal>

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWebEngineCore/QWebEnginePage>

#include "app/lookup/CleanLookupText.h"
#include "app/veskar-helper/WebEngineEnvironment.h"
#include "app/window/Form1.h"
#include "app/window/Form1Texts.h"
#include "platform/web/WebBrowser.h"
#include "tests/boundaries/StandInServer.h"
#include "tests/boundaries/WindowUnderTest.h"
#include "tests/common/NeedsDisplay.h"

// The extract action when the lookup page is no answer of the service: the browser's own
// error page for a failed load used to be cleaned into the result box, replacing a good
// result with "This site can't be reached ... Reload" and no word of a failure; a page
// whose renderer had died made it wait 3 s and say the page might still be loading.
class TestFailedPages : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void serviceErrorAnswersAreCleaned_data();
    void serviceErrorAnswersAreCleaned();
    void failedLoadKeepsTheResult();
    void deadRendererIsSaidAndRecovers();
    void deadSidePaneReloads();

private:
    void LookUp();
    void Extract();

    std::unique_ptr<boundary::StandInServer> server_;
    std::unique_ptr<veskar::Form1> form_;
    QStringList messages_;
    // text2_ and browser_ are children of form_, found again in each init; they are valid only
    // while form_ lives.
    QPlainTextEdit* text2_ = nullptr;
    platform::WebBrowser* browser_ = nullptr;
};

namespace {

// A success answer with one download address; cleaned, it gives the result the failure tests
// expect to survive.
const QByteArray kGoodAnswer =
    R"({"state":true,"data":{"file_name":"a.zip","DownloadUrl":[{"Url":"http:\/\/tel.example\/a.zip?key=1"}]}})";

} // namespace

void TestFailedPages::init()
{
    server_ = std::make_unique<boundary::StandInServer>();
    QVERIFY(server_->Listen());
    server_->body = kGoodAnswer;
    server_->contentType = "application/json; charset=utf-8";
    messages_.clear();
    form_ = boundary::ShowWindow(*server_, messages_);
    text2_ = form_->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    browser_ = form_->findChild<platform::WebBrowser*>(QStringLiteral("WebBrowser1"));
    QVERIFY(text2_ && browser_);
}

void TestFailedPages::cleanup()
{
    // The window goes before the server, so its browsers are gone before the server they load from
    // stops.
    form_.reset();
    server_.reset();
}

void TestFailedPages::LookUp()
{
    // The spy is made before the click, so a load that finishes quickly is still counted; the wait
    // allows up to 60 s.
    QSignalSpy done(browser_, &platform::WebBrowser::DownloadComplete);
    // The click lands at (10, 10), inside the button's designed 113 by 33 pixels.
    QTest::mouseClick(form_->findChild<QWidget*>(QStringLiteral("StylerButton1")), Qt::LeftButton, {}, {10, 10});
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 60000);
}

void TestFailedPages::Extract()
{
    QTest::mouseClick(form_->findChild<QWidget*>(QStringLiteral("StylerButton2")), Qt::LeftButton, {}, {10, 10});
}

void TestFailedPages::serviceErrorAnswersAreCleaned_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("HTTP 404 with a body") << QByteArray("404 Not Found") << QByteArray("no such page: abc");
    QTest::newRow("the service's own JSON error")
        << QByteArray("200 OK") << QByteArray(R"({"state":false,"message":"提取码不存在"})");
}

// An answer of the service, an error one too, is cleaned into the result box as always.
void TestFailedPages::serviceErrorAnswersAreCleaned()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, body);
    // status is the text of the HTTP status line the server sends, such as "404 Not Found".
    server_->status = status;
    server_->body = body;
    LookUp();
    Extract();
    // Any body the service sends, a 404 page or its JSON error, is cleaned into the box like a
    // good answer, and no message is shown.
    QCOMPARE(text2_->toPlainText(), QString::fromStdString(veskar::CleanLookupText(body.toStdString())));
    QCOMPARE(messages_, QStringList());
}

void TestFailedPages::failedLoadKeepsTheResult()
{
    LookUp();
    Extract();
    const QString good = text2_->toPlainText();
    QVERIFY(good.contains(QStringLiteral("真实下载地址")));

    // After Close the next load's connection is refused, so the lookup browser shows its own error
    // page instead of an answer.
    server_->Close();   // the service stops
    LookUp();
    // The browser keeps a record of the failed load; Extract uses it to keep the previous result
    // and say why.
    QVERIFY(browser_->LastLoadFailure().has_value());
    Extract();
    QCOMPARE(text2_->toPlainText(), good);
    QCOMPARE(messages_.size(), 1);
    // The one message must carry the lookup address (with "pickcode=") and the refusal text, so
    // the user sees what failed.
    QVERIFY2(messages_[0].contains(QStringLiteral("pickcode=")), qPrintable(messages_[0]));
    QVERIFY2(messages_[0].contains(QStringLiteral("拒绝了连接")), qPrintable(messages_[0]));
}

void TestFailedPages::deadRendererIsSaidAndRecovers()
{
    LookUp();
    Extract();
    const QString good = text2_->toPlainText();
    // A pid above zero means a renderer process exists; SIGKILL then makes it die as a crash
    // would.
    const qint64 pid = browser_->page()->renderProcessPid();
    QVERIFY(pid > 0);
    QSignalSpy gone(browser_, &platform::WebBrowser::RendererGone);
    QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!gone.isEmpty(), 30000);
    // The browser shows its "notice" child once RendererGone has been emitted.
    QVERIFY(browser_->findChild<QWidget*>(QStringLiteral("notice"))->isVisible());

    Extract();
    // Extracting from a dead page gives exactly the PageGone message and leaves the earlier result
    // in the box.
    QCOMPARE(messages_, QStringList{veskar::Form1Texts::PageGone()});
    QCOMPARE(text2_->toPlainText(), good);
    messages_.clear();

    // A new lookup loads a page again, so PageGone turns false and Extract works with no message.
    LookUp();   // the next lookup brings the page back
    QVERIFY(!browser_->PageGone());
    Extract();
    QCOMPARE(messages_, QStringList());
    QCOMPARE(text2_->toPlainText(), good);
}

void TestFailedPages::deadSidePaneReloads()
{
    auto* help = form_->findChild<platform::WebBrowser*>(QStringLiteral("WebBrowser2"));
    QVERIFY(help);
    QSignalSpy loaded(help, &platform::WebBrowser::DownloadComplete);
    // Both the help page's load and a running renderer are waited for, so there is a process to
    // kill.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && help->page()->renderProcessPid() > 0, 60000);
    // Cleared so the last wait sees only the reload after the crash, not the first load.
    loaded.clear();
    QSignalSpy gone(help, &platform::WebBrowser::RendererGone);
    QCOMPARE(::kill(pid_t(help->page()->renderProcessPid()), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!gone.isEmpty(), 30000);
    // The side pane reloads on its own after its renderer dies, with no click from the user.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && !help->PageGone(), 60000);
}

int main(int argc, char** argv)
{
    // Without a display the test reports a skip through kSkipExitCode instead of failing.
    if (test_display::SkipWithout("a display for the window's browsers"))
        return test_display::kSkipExitCode;
    // Called before QApplication exists, so the sandbox setup is in place before any browser is
    // made.
    veskar::PrepareWebEngineEnvironment();
    QApplication app(argc, argv);
    TestFailedPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_failedpages.moc"
