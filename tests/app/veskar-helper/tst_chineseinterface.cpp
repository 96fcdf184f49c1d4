#include <QtNetwork/QTcpServer>
#include <QtTest/QtTest>
#include <QtWebEngineCore/QWebEnginePage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include "app/veskar-helper/ChineseInterface.h"
#include "app/veskar-helper/WebEngineEnvironment.h"
#include "platform/web/WebBrowser.h"
#include "tests/common/NeedsDisplay.h"

// Under an English (C) locale the whole interface is still Chinese: Qt's own texts used to
// be English (the message boxes' "OK", the browser's context menu) and so were the
// browser's error pages.
class TestChineseInterface : public QObject {
    Q_OBJECT

private slots:
    void messageBoxButtons();
    void browserContextMenu_data();
    void browserContextMenu();
    void errorPageText();
};

namespace {

bool HasChinese(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff)
            return true;
    }
    return false;
}

} // namespace

void TestChineseInterface::messageBoxButtons()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok);
    const QString text = box.button(QMessageBox::Ok)->text();
    QVERIFY2(HasChinese(text), qPrintable(text));
}

void TestChineseInterface::browserContextMenu_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("Back") << int(QWebEnginePage::Back);
    QTest::newRow("Forward") << int(QWebEnginePage::Forward);
    QTest::newRow("Reload") << int(QWebEnginePage::Reload);
    QTest::newRow("Save page") << int(QWebEnginePage::SavePage);
    QTest::newRow("View page source") << int(QWebEnginePage::ViewSource);
}

void TestChineseInterface::browserContextMenu()
{
    QFETCH(int, action);
    platform::WebBrowser browser;
    const QString text = browser.pageAction(QWebEnginePage::WebAction(action))->text();
    QVERIFY2(HasChinese(text), qPrintable(text));
}

void TestChineseInterface::errorPageText()
{
    QTcpServer probe;   // a port that was free a moment ago refuses connections now
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();

    platform::WebBrowser browser;
    browser.resize(400, 300);
    browser.show();
    QSignalSpy done(&browser, &platform::WebBrowser::DownloadComplete);
    QVERIFY(browser.Navigate(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 60000);
    // The error page's heading and text ("This site can't be reached" in English).
    QString text;
    browser.page()->toPlainText([&text](const QString& plain) { text = plain; });
    QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 10000);
    QVERIFY2(HasChinese(text), qPrintable(text.left(200)));
}

int main(int argc, char** argv)
{
    if (test_display::SkipWithout("a display for the browser"))
        return test_display::kSkipExitCode;
    qputenv("LANG", "C");
    qputenv("LC_ALL", "C");
    veskar::PrepareWebEngineEnvironment();
    veskar::PrepareChineseBrowser();
    QApplication app(argc, argv);
    veskar::InstallChineseTranslations(app);
    TestChineseInterface test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chineseinterface.moc"
