/*
 * Drives the main window against a local demo service: a pick code is typed into Text1,
 * StylerButton1 looks it up and the test waits for the browser's DownloadComplete, then
 * StylerButton2 extracts the addresses into Text2. DemoAddresses builds the expected addresses
 * from the demo data, so each row can check the box's contents against them. The service and
 * window are created once in initTestCase and shared by every row; each row runs a fresh lookup
 * and extract on that same window. cleanupTestCase destroys the window before the service.
 */
#include <memory>

#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>

#include "tests/common/WindowTestMain.h"
#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoService.h"
#include "platform/web/WebBrowser.h"
#include "app/window/Form1.h"

using platform::WebBrowser;

// The result box's ways to take the addresses out, in the window after a demo lookup and
// extract: "复制全部下载地址" in its context menu, and a double click on one address.
class TestResultBoxAddresses : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void copyAll_data();
    void copyAll();
    void doubleClickSelectsOneAddress_data();
    void doubleClickSelectsOneAddress();

private:
    bool LookUpAndExtract(const QString& code);
    QStringList DemoAddresses(const QString& code) const;
    QPlainTextEdit* Text2() const { return form_->findChild<QPlainTextEdit*>(QStringLiteral("Text2")); }

    std::unique_ptr<veskar::demo::DemoService> service_;
    std::unique_ptr<veskar::Form1> form_;
};

namespace {

// Must match the menu entry's text exactly; copyAll compares it with the menu's last action.
const QString kCopyAll = QStringLiteral("复制全部下载地址");

QMenu* OpenMenu()
{
    // Null while no popup is open, which lets QTRY_VERIFY poll it until the context menu appears
    // and after it closes.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// A point on the character at `index` of the box's text.
QPoint PointOn(QPlainTextEdit* box, int index)
{
    QTextCursor at(box->document());
    at.setPosition(index);
    const QRect left = box->cursorRect(at);
    at.setPosition(index + 1);
    const QRect right = box->cursorRect(at);
    // Both cursor rectangles on one row give the middle of the character (x 40 and 52 give 46); if
    // index + 1 wraps to the next row, the point is 2 pixels inside the character's left edge
    // instead.
    const int x = right.top() == left.top() ? (left.x() + right.x()) / 2 : left.x() + 2;
    return {x, left.center().y()};
}

} // namespace

void TestResultBoxAddresses::initTestCase()
{
    service_ = std::make_unique<veskar::demo::DemoService>();
    QVERIFY2(service_->Start(), qPrintable(service_->ErrorString()));
    // Both of the window's hosts point at the demo service.
    form_ = std::make_unique<veskar::Form1>(veskar::Form1Hosts{service_->Host(), service_->Host()});
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TestResultBoxAddresses::cleanupTestCase()
{
    // The window goes first, while the service it was given still exists.
    form_.reset();
    service_.reset();
}

bool TestResultBoxAddresses::LookUpAndExtract(const QString& code)
{
    auto* text1 = form_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QTest::mouseClick(text1, Qt::LeftButton);   // empties it
    QTest::keyClicks(text1, code);
    auto* browser = form_->findChild<WebBrowser*>(QStringLiteral("WebBrowser1"));
    // The spy exists before the click, so a signal emitted during the click is still caught.
    QSignalSpy loaded(browser, &WebBrowser::DownloadComplete);
    QTest::mouseClick(form_->findChild<QWidget*>(QStringLiteral("StylerButton1")), Qt::LeftButton);
    // After 10 seconds without DownloadComplete the caller's QVERIFY fails the row.
    if (!loaded.wait(10000))
        return false;
    QTest::mouseClick(form_->findChild<QWidget*>(QStringLiteral("StylerButton2")), Qt::LeftButton);
    return true;
}

QStringList TestResultBoxAddresses::DemoAddresses(const QString& code) const
{
    QStringList addresses;
    // One address per mirror line for each demo file whose pick code matches; a code that no file
    // has, such as demo99, gives an empty list.
    for (const veskar::demo::DemoFile& file : veskar::demo::DemoFiles()) {
        if (file.pickCode != code)
            continue;
        for (const QString& line : veskar::demo::MirrorLines())
            addresses << "http://" + service_->Host() + QString::fromLatin1(veskar::demo::DownloadTarget(file, line));
    }
    return addresses;
}

void TestResultBoxAddresses::copyAll_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("fromKeyboard");   // the menu key instead of a right click

    QTest::newRow("demo01, right click") << "demo01" << false;
    QTest::newRow("demo02, menu key") << "demo02" << true;
    QTest::newRow("rejected code: the entry is there, greyed") << "demo99" << false;
}

void TestResultBoxAddresses::copyAll()
{
    QFETCH(QString, code);
    QFETCH(bool, fromKeyboard);

    QVERIFY(LookUpAndExtract(code));
    QPlainTextEdit* box = Text2();
    const QStringList expected = DemoAddresses(code);
    // For a rejected code this expects no address at all in the box.
    QCOMPARE(box->toPlainText().count(u"http://"), expected.size());
    // A known clipboard text shows, for a greyed entry, that nothing was copied over it.
    QGuiApplication::clipboard()->setText(QStringLiteral("left from before"));

    const QPoint point = box->viewport()->rect().center();
    // A keyboard context-menu event is sent to the box itself, a mouse one to its viewport.
    QWidget* target = fromKeyboard ? static_cast<QWidget*>(box) : box->viewport();
    QContextMenuEvent event(fromKeyboard ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse, point,
                            box->viewport()->mapToGlobal(point));
    QApplication::sendEvent(target, &event);
    QTRY_VERIFY(OpenMenu());
    QMenu* menu = OpenMenu();
    const QList<QAction*> actions = menu->actions();
    QVERIFY2(actions.size() > 2, "the box's own entries stay");
    // The copy-all entry follows the box's own entries, so it is the last action.
    QAction* copyAll = actions.last();
    QCOMPARE(copyAll->text(), kCopyAll);
    QCOMPARE(copyAll->isEnabled(), !expected.isEmpty());
    if (!expected.isEmpty())
        copyAll->trigger();
    menu->close();
    // The clipboard is read only after the menu has closed.
    QTRY_VERIFY(!OpenMenu());

    const QString clipboard = QGuiApplication::clipboard()->text();
    QCOMPARE(clipboard, expected.isEmpty() ? QStringLiteral("left from before") : expected.join(u'\n'));
}

void TestResultBoxAddresses::doubleClickSelectsOneAddress_data()
{
    QTest::addColumn<int>("mirror");     // which address of demo01
    QTest::addColumn<int>("offset");     // which character of it; -1: the label's last character before it

    for (int mirror = 0; mirror < 3; ++mirror) {
        QTest::addRow("address %d, first character", mirror + 1) << mirror << 0;
        QTest::addRow("address %d, a dot in the host", mirror + 1) << mirror << 10;
        QTest::addRow("address %d, in the query", mirror + 1) << mirror << 60;
    }
    // std::min clamps the offset of 1000 to the address's last character.
    QTest::newRow("address 3, last character") << 2 << 1000;
    QTest::newRow("the label before address 2: not the address") << 1 << -1;
}

void TestResultBoxAddresses::doubleClickSelectsOneAddress()
{
    QFETCH(int, mirror);
    QFETCH(int, offset);

    QVERIFY(LookUpAndExtract(QStringLiteral("demo01")));
    QPlainTextEdit* box = Text2();
    const QString address = DemoAddresses(QStringLiteral("demo01")).at(mirror);
    const QString text = box->toPlainText();
    const int start = int(text.indexOf(address));
    // Above zero because label text comes before every address in the box.
    QVERIFY(start > 0);
    // Offset -1 lands on the character just before the address; for an 80-character address,
    // offset 1000 gives start + 79.
    const int index = offset < 0 ? start - 1 : start + std::min(offset, int(address.size()) - 1);
    box->ensureCursorVisible();
    QTextCursor visible(box->document());
    visible.setPosition(index);
    box->setTextCursor(visible);   // scrolls the character into view

    QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, PointOn(box, index));
    const QString selected = box->textCursor().selectedText();
    if (offset < 0)
        QVERIFY2(selected != address && !selected.contains(u"http://"), qPrintable(selected));
    else
        QCOMPARE(selected, address);
}

WINDOW_TEST_MAIN(TestResultBoxAddresses)
#include "tst_resultboxaddresses.moc"
