/*
 * Tests the main window against the in-process demo service. Design checks (geometry, fonts,
 * texts, tab order) share one window made in initTestCase; each behaviour test gets its own window
 * from Open, which cleanup destroys. Helpers act as a user would: Type sends Latin letters as keys
 * and other characters as input method commits. ClickButton presses and releases at a button's
 * middle. Lookup empties Text1, types a code and waits for the lookup browser's load.
 * LookupRequests filters the targets the service recorded, to check the exact query sent.
 * Form1Services hooks stand in for message boxes, the URL opener and the button factory.
 */
#include <memory>
#include <optional>

#include <QtGui/QInputMethodEvent>
#include <QtGui/QScreen>
#include <QtNetwork/QTcpServer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "tests/common/WindowTestMain.h"
#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoService.h"
#include "app/lookup/CleanLookupText.h"
#include "platform/text/Font.h"
#include "platform/web/WebBrowser.h"
#include "stylerbutton/widget/StylerButtonWidget.h"
#include "app/veskar-helper/Buttons.h"
#include "app/window/Form1.h"

using platform::WebBrowser;
using styler::StylerButtonWidget;
using veskar::Form1;
using veskar::Form1Hosts;
using veskar::Form1Services;

namespace {

constexpr int kLoadWaitMs = 10000;

// The exact request target expected from a lookup is kLookupStart, then the pick code as sent,
// then kLookupEnd with its fixed checksum and version.
const QByteArray kLookupStart = "/?ct=upload_api&ac=get_pick_code_info&pickcode=";
const QByteArray kLookupEnd = "&checksum=A1B2C3D4E5F60718293A4B5C6D7E8F90&version=1160";

template <typename T = QWidget>
T* Control(QWidget* form, const char* name)
{
    // Finds a control by object name anywhere under form. The assertion names the missing control;
    // where asserts are compiled out, the result is null.
    T* control = form->findChild<T*>(QLatin1String(name));
    Q_ASSERT_X(control, "Control", name);
    return control;
}

QString Clean(const QString& pageText)
{
    return QString::fromStdString(veskar::CleanLookupText(pageText.toStdString()));
}

// The lookup requests the service saw, in order, as they arrived.
QList<QByteArray> LookupRequests(const veskar::demo::DemoService& service)
{
    QList<QByteArray> lookups;
    for (const QByteArray& target : service.Requests()) {
        // Only targets beginning "/?ct=" are kept, so page loads for the help and version panes
        // are left out.
        if (target.startsWith("/?ct="))
            lookups << target;
    }
    return lookups;
}

// Types text as a user would: Latin letters as keys, Chinese through the input method.
void Type(QLineEdit* box, const QString& text)
{
    for (QChar c : text) {
        // Characters below 0x80 go as key clicks; each other character is its own commit. For
        // example, u"a b&c中" gives five key clicks and one commit.
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
            continue;
        }
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(box, &commit);
    }
}

// The window as the program builds it: with the real command buttons.
Form1Services RealButtons(Form1Services services = {})
{
    // The real factory is filled in only when the test gave none, so a plugged-in factory is kept.
    if (!services.makeButton)
        services.makeButton = veskar::MakeCommandButtons();
    return services;
}

// A click as a user gives it: a left press, then the release, at the middle of the button.
// On a real button, false unless it showed its pressed state in between and not after.
bool ClickButton(QWidget* form, const char* name)
{
    QWidget* button = Control(form, name);
    const auto* styled = qobject_cast<StylerButtonWidget*>(button);
    const QPoint middle = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, middle);
    // For a widget that is not a StylerButtonWidget there is no pressed flag to check, so only the
    // click itself counts.
    const bool pressedShown = !styled || styled->Button().Flags().Pressed;
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, middle);
    // True only when the pressed flag was set between press and release and is clear after the
    // release.
    return pressedShown && !(styled && styled->Button().Flags().Pressed);
}

// Waits for the next finished load of a browser, at most kLoadWaitMs.
bool LoadFinishes(WebBrowser* browser, const std::function<void()>& start)
{
    // The spy exists before start runs, so a DownloadComplete emitted during start is counted;
    // wait returns false after kLoadWaitMs.
    QSignalSpy done(browser, &WebBrowser::DownloadComplete);
    start();
    return done.wait(kLoadWaitMs);
}

// The controls Tab visits, from Text1 round the window once.
QStringList TabStops(QWidget* form)
{
    QStringList stops;
    QWidget* widget = form;
    // Walks the focus chain from the window once round, back to the window.
    do {
        widget = widget->nextInFocusChain();
        // Skips widgets Tab cannot land on: no TabFocus, hidden under form, disabled, or handing
        // focus on through a focus proxy.
        const bool takesTab = (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(form)
            && widget->isEnabled() && !widget->focusProxy();
        if (!takesTab || widget == form)
            continue;
        QWidget* control = widget; // a browser takes the focus in a child of its own
        // Climbs to the window's direct child, so focus inside a browser is reported under the
        // browser's name.
        while (control->parentWidget() && control->parentWidget() != form)
            control = control->parentWidget();
        // Consecutive stops in one control collapse into one, so a browser with several focusable
        // children appears once.
        if (stops.isEmpty() || stops.last() != control->objectName())
            stops << control->objectName();
    } while (widget != form);
    const qsizetype first = stops.indexOf(QStringLiteral("Text1"));
    // Rotates the list to begin at Text1: [A, Text1, B] becomes [Text1, B, A]. Without Text1 the
    // list is returned as found.
    return first < 0 ? stops : stops.mid(first) + stops.mid(0, first);
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    // The window as designed, on one shared window.
    void captionSizeAndPlace();
    void geometryStaysWhereDesigned_data();
    void geometryStaysWhereDesigned();
    void fonts_data();
    void fonts();
    void texts_data();
    void texts();
    void focusStartsInText1AndTabFollowsDesign();

    // Behaviour, each on a window of its own.
    void text1ClickEmptiesIt();
    void lookupThenExtract_data();
    void lookupThenExtract();
    void extractWithoutPageEmptiesResult();
    void unreachableServiceKeepsTheResultBox();
    void contextMenuFollowsLastDownload();
    void bannerOpensHomePage_data();
    void bannerOpensHomePage();
    void pluggedInButtonsAreUsed();

private:
    Form1* Open(Form1Hosts hosts, Form1Services services = {}); // real buttons unless services make others
    // Both the lookup host and the site host point at the demo service.
    Form1Hosts DemoHosts() const { return {service_->Host(), service_->Host()}; }
    bool Lookup(Form1* form, const QString& code);

    std::unique_ptr<veskar::demo::DemoService> service_;
    // cleanupTestCase resets shared_ before service_, so the window goes before the service it
    // loads from.
    std::unique_ptr<Form1> shared_; // the designed window, for the read-only checks
    std::unique_ptr<Form1> form_;   // one test's own window
};

void TestForm1::initTestCase()
{
    service_ = std::make_unique<veskar::demo::DemoService>();
    QVERIFY2(service_->Start(), qPrintable(service_->ErrorString()));
    shared_ = std::make_unique<Form1>(DemoHosts(), RealButtons());
    auto* help = Control<WebBrowser>(shared_.get(), "WebBrowser2");
    // The spy is made before show; a count above zero covers a help page that finished before the
    // wait began.
    QSignalSpy helpDone(help, &WebBrowser::DownloadComplete);
    shared_->show();
    QVERIFY(QTest::qWaitForWindowExposed(shared_.get()));
    QVERIFY(helpDone.count() > 0 || helpDone.wait(kLoadWaitMs));
}

void TestForm1::cleanupTestCase()
{
    shared_.reset();
    service_.reset();
}

void TestForm1::cleanup()
{
    form_.reset();
}

Form1* TestForm1::Open(Form1Hosts hosts, Form1Services services)
{
    // Any earlier form_ is destroyed here, though cleanup has normally reset it already.
    form_ = std::make_unique<Form1>(std::move(hosts), RealButtons(std::move(services)));
    form_->show();
    // Only a warning: later checks on the window fail on their own if it never appeared.
    if (!QTest::qWaitForWindowExposed(form_.get()))
        qWarning("window was not exposed");
    return form_.get();
}

bool TestForm1::Lookup(Form1* form, const QString& code)
{
    auto* text1 = Control<QLineEdit>(form, "Text1");
    // A click empties Text1 (see text1ClickEmptiesIt), so the typed code replaces the prompt.
    QTest::mouseClick(text1, Qt::LeftButton); // empties it
    Type(text1, code);
    // If typing did not produce exactly the code, no lookup is started and the caller's check
    // fails.
    if (text1->text() != code)
        return false;
    bool clicked = false;
    // The click happens inside the load wait, so the spy is in place first; both the click and the
    // load must succeed.
    const bool loaded = LoadFinishes(Control<WebBrowser>(form, "WebBrowser1"),
                                     [&] { clicked = ClickButton(form, "StylerButton1"); });
    return clicked && loaded;
}

void TestForm1::captionSizeAndPlace()
{
    QCOMPARE(shared_->windowTitle(), u"Veskar下载助手v0.3.1 by Morlavin 最后更新于2010/9/23"_qs);
    QCOMPARE(shared_->size(), QSize(911, 559));
    QVERIFY(!shared_->windowIcon().isNull());
    const QPoint offCentre = shared_->geometry().center() - shared_->screen()->availableGeometry().center();
    // The window's centre may be at most 2 pixels from the screen's, counted as |x| + |y|: (1, 1)
    // passes, (2, 1) fails.
    QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

void TestForm1::geometryStaysWhereDesigned_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");

    struct Place {
        const char* control;
        QRect geometry; // pixels at 15 twips each
    };
    // Each control's designed rectangle. StylerButton1's (48, 88, 113, 33) is also what a
    // plugged-in button must take.
    const Place design[] = {
        {"Text1", {200, 48, 105, 25}},        {"Text2", {16, 280, 668, 137}},
        {"Label1", {32, 48, 169, 25}},        {"Label2", {32, 16, 289, 25}},
        {"Label3", {320, 16, 345, 113}},      {"Label4", {456, 464, 233, 73}},
        {"WebBrowser2", {704, 32, 193, 457}}, {"Label6", {712, 8, 81, 17}},
        {"StylerButton1", {48, 88, 113, 33}}, {"StylerButton2", {176, 88, 113, 33}},
        {"Text3", {240, 456, 201, 89}},       {"Label7", {240, 432, 81, 17}},
        {"WebBrowser3", {704, 496, 193, 57}}, {"WebBrowser1", {16, 136, 665, 129}},
        {"Image1", {16, 432, 200, 112}},
    };
    // As designed, and after the window has been made larger and smaller.
    for (QSize size : {QSize(911, 559), QSize(1200, 800), QSize(500, 300)}) {
        for (const Place& place : design) {
            QTest::addRow("%s at %dx%d", place.control, size.width(), size.height())
                << size << QString::fromLatin1(place.control) << place.geometry;
        }
    }
}

void TestForm1::geometryStaysWhereDesigned()
{
    QFETCH(QSize, windowSize);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);

    shared_->resize(windowSize);
    QCOMPARE(Control(shared_.get(), qPrintable(control))->geometry(), geometry);
    // The design size is restored so later rows and tests on the shared window see it as designed.
    shared_->resize(911, 559);
}

void TestForm1::fonts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("designFace");
    QTest::addColumn<int>("pixelSize"); // points at 96 dots per inch

    // Pixel size is points × 96 / 72: 9 pt gives 12 px, 10.5 pt gives 14 px, 12 pt gives 16 px.
    QTest::newRow("window: 微软雅黑 9") << "Form1" << u"微软雅黑"_qs << 12;
    QTest::newRow("Text1 takes the window's") << "Text1" << u"微软雅黑"_qs << 12;
    QTest::newRow("Text2: 宋体 9") << "Text2" << u"宋体"_qs << 12;
    QTest::newRow("Text3 takes the window's") << "Text3" << u"微软雅黑"_qs << 12;
    QTest::newRow("Label1: 微软雅黑 12") << "Label1" << u"微软雅黑"_qs << 16;
    QTest::newRow("Label2: 微软雅黑 10.5") << "Label2" << u"微软雅黑"_qs << 14;
    QTest::newRow("Label3 takes the window's") << "Label3" << u"微软雅黑"_qs << 12;
}

void TestForm1::fonts()
{
    QFETCH(QString, control);
    QFETCH(QString, designFace);
    QFETCH(int, pixelSize);

    // "Form1" stands for the window itself, which Control cannot find among its own children.
    QWidget* widget = control == QLatin1String("Form1") ? shared_.get() : Control(shared_.get(), qPrintable(control));
    const QFontInfo shown(widget->font());
    // The family actually shown must equal what platform::InstalledFace gives for the designed
    // face.
    QCOMPARE(shown.family(), platform::InstalledFace(designFace));
    QCOMPARE(shown.pixelSize(), pixelSize);
}

void TestForm1::texts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    QTest::newRow("Label1: the service's file pages")
        << "Label1" << QStringLiteral("http://%1/file/").arg(service_->Host());
    QTest::newRow("Label2") << "Label2" << u"请输入地址（只需填写最后的提取码）："_qs;
    QTest::newRow("Label4") << "Label4"
                            << u"因为Veskar的地址会经常更新 所以此工具不会永久有效 但他更新了 我也就更新 "
                               "如果发现无法解析了 请到我的博客下载最新的版本 我博客没有更新的话请留言告知... "_qs;
    QTest::newRow("Label6") << "Label6" << u"博客更新："_qs;
    QTest::newRow("Label7") << "Label7" << u"临时粘贴区："_qs;
}

void TestForm1::texts()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QCOMPARE(Control<QLabel>(shared_.get(), qPrintable(control))->text(), text);
}

void TestForm1::focusStartsInText1AndTabFollowsDesign()
{
    auto* text1 = Control<QLineEdit>(shared_.get(), "Text1");
    QCOMPARE(shared_->focusWidget(), text1);
    // Text1 starts with its prompt; the result box and the paste area start empty.
    QCOMPARE(text1->text(), u"填入提取码"_qs);
    QCOMPARE(Control<QPlainTextEdit>(shared_.get(), "Text2")->toPlainText(), QString());
    QCOMPARE(Control<QLineEdit>(shared_.get(), "Text3")->text(), QString());

    // The banner last, so that the keyboard reaches it too.
    const QStringList expected = {"Text1", "Text2", "WebBrowser2", "StylerButton1",
                                  "StylerButton2", "Text3", "WebBrowser3", "WebBrowser1", "Image1"};
    QCOMPARE(TabStops(shared_.get()), expected);

    // Tab leaves the multi-line result box instead of going into it as a character.
    shared_->activateWindow();
    // Where the display never activates the window, key focus cannot be tested, so the rest is
    // skipped.
    if (!QTest::qWaitForWindowActive(shared_.get()))
        QSKIP("the display gives the window no keyboard focus");
    text1->setFocus();
    QTest::keyClick(text1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control(shared_.get(), "Text2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Text2 still being empty shows the Tab left the box and was not typed into it.
    QCOMPARE(Control<QPlainTextEdit>(shared_.get(), "Text2")->toPlainText(), QString());
    // Focus may rest on the browser or on a child inside it.
    QVERIFY(Control(shared_.get(), "WebBrowser2")->isAncestorOf(QApplication::focusWidget())
            || QApplication::focusWidget() == Control(shared_.get(), "WebBrowser2"));

    // Back from Text3 (the page in WebBrowser2 keeps Tab for its own links): the two
    // command buttons take the focus in turn, and each shows it.
    auto* text3 = Control(shared_.get(), "Text3");
    text3->setFocus();
    for (const char* name : {"StylerButton2", "StylerButton1"}) {
        // Shift+Backtab steps backwards, first to StylerButton2, then to StylerButton1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        auto* button = Control<StylerButtonWidget>(shared_.get(), name);
        QVERIFY2(QApplication::focusWidget() == button, name);
        // The button's HasFocus flag must be set, not only the application's focus widget.
        QVERIFY2(button->Button().Flags().HasFocus, name);
    }
}

void TestForm1::text1ClickEmptiesIt()
{
    Form1* form = Open(DemoHosts());
    auto* text1 = Control<QLineEdit>(form, "Text1");
    QTest::mouseClick(text1, Qt::LeftButton);
    QCOMPARE(text1->text(), QString()); // the prompt goes
    QTest::keyClicks(text1, QStringLiteral("demo01"));
    QCOMPARE(text1->text(), u"demo01"_qs);
    // A second click empties a typed code as well, not just the prompt.
    QTest::mouseClick(text1, Qt::LeftButton);
    QCOMPARE(text1->text(), QString()); // and so does a typed code
}

void TestForm1::lookupThenExtract_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("pickCodeOnWire"); // between "pickcode=" and "&checksum"
    QTest::addColumn<QByteArray>("answer");

    using namespace veskar::demo;
    QTest::newRow("demo code") << "demo01" << QByteArray("demo01") << PickCodeAnswer("demo01", service_->Host());
    QTest::newRow("second demo code") << "demo02" << QByteArray("demo02") << PickCodeAnswer("demo02", service_->Host());
    QTest::newRow("unknown code: error answer") << "zz99" << QByteArray("zz99") << UnknownCodeAnswer();
    // An empty code is still sent, with nothing between "pickcode=" and "&checksum".
    QTest::newRow("empty code sent unchanged") << QString() << QByteArray() << UnknownCodeAnswer();
    // The spaces are percent-encoded as %20 and kept, so the service sees an unknown code.
    QTest::newRow("spaces around are not trimmed") << " demo01 " << QByteArray("%20demo01%20") << UnknownCodeAnswer();
    // "&" is sent as it is, while "中" goes as its UTF-8 bytes E4 B8 AD, percent-encoded.
    QTest::newRow("space, & and Chinese as a browser sends them")
        << u"a b&c中"_qs << QByteArray("a%20b&c%E4%B8%AD") << UnknownCodeAnswer();
    // A "#" would end the address at the code and lose checksum and version.
    QTest::newRow("# stays in the query") << "x#y" << QByteArray("x%23y") << UnknownCodeAnswer();
}

void TestForm1::lookupThenExtract()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, pickCodeOnWire);
    QFETCH(QByteArray, answer);

    Form1* form = Open(DemoHosts());
    // Requests are cleared so that exactly this lookup's single request is compared.
    service_->ClearRequests();
    QVERIFY(Lookup(form, code));
    QCOMPARE(LookupRequests(*service_), QList<QByteArray>{kLookupStart + pickCodeOnWire + kLookupEnd});

    // The page's text is the answer itself, as for the real service's plain-text replies.
    const std::optional<platform::WebBody> body = Control<WebBrowser>(form, "WebBrowser1")->Document().body();
    QVERIFY(body.has_value());
    QCOMPARE(body->innerText, QString::fromUtf8(answer));

    auto* text2 = Control<QPlainTextEdit>(form, "Text2");
    QVERIFY(ClickButton(form, "StylerButton2"));
    const QString result = text2->toPlainText();
    // The result box holds exactly the cleaned page text.
    QCOMPARE(result, Clean(QString::fromUtf8(answer)));

    // Extracting again rebuilds the box from the page, whatever was typed into it.
    text2->setPlainText(QStringLiteral("typed over"));
    QVERIFY(ClickButton(form, "StylerButton2"));
    // The second extract gives the same text as the first, replacing what was typed.
    QCOMPARE(text2->toPlainText(), result);
}

void TestForm1::extractWithoutPageEmptiesResult()
{
    Form1* form = Open(DemoHosts());
    auto* text2 = Control<QPlainTextEdit>(form, "Text2");
    text2->setPlainText(QStringLiteral("left over"));
    // With no lookup page loaded, extracting empties the box instead of keeping old text.
    QVERIFY(ClickButton(form, "StylerButton2"));
    QCOMPARE(text2->toPlainText(), QString());
}

void TestForm1::unreachableServiceKeepsTheResultBox()
{
    QTcpServer closed; // a port that was free a moment ago and now has no listener
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    // Closing the server frees the port, so connecting to it is refused.
    closed.close();

    // The browser's own error page is no answer of the service: the result box stays as
    // it was, and a message says the lookup failed (it used to be cleaned as a result).
    QStringList messages;
    Form1Services services;
    services.showMessage = [&](QWidget*, const QString&, const QString& text) { messages << text; };
    // The lookup host is the closed port; the site host still points at the demo service.
    Form1* form = Open({QStringLiteral("127.0.0.1:%1").arg(port), service_->Host()}, services);
    // Lookup still succeeds, since the failed load also ends in DownloadComplete.
    QVERIFY(Lookup(form, QStringLiteral("demo01")));
    QVERIFY(ClickButton(form, "StylerButton2"));
    // The box was empty before and the error page is not cleaned into it, so it stays empty.
    QCOMPARE(Control<QPlainTextEdit>(form, "Text2")->toPlainText(), QString());
    QCOMPARE(messages.size(), 1);
    // The single message names the unreachable host and port.
    QVERIFY2(messages[0].contains(QStringLiteral("127.0.0.1:%1").arg(port)), qPrintable(messages[0]));
}

void TestForm1::contextMenuFollowsLastDownload()
{
    Form1* form = Open(DemoHosts());
    auto* lookupBrowser = Control<WebBrowser>(form, "WebBrowser1");
    auto* helpBrowser = Control<WebBrowser>(form, "WebBrowser2");
    auto* versionBrowser = Control<WebBrowser>(form, "WebBrowser3");
    QSignalSpy versionDone(versionBrowser, &WebBrowser::DownloadComplete);
    QSignalSpy helpDone(helpBrowser, &WebBrowser::DownloadComplete);
    // Both side panes must have loaded before the steps, so their hook states are settled.
    QVERIFY(versionDone.count() > 0 || versionDone.wait(kLoadWaitMs));
    QVERIFY(helpDone.count() > 0 || helpDone.wait(kLoadWaitMs));

    using Cancelled = std::optional<bool>;
    struct Step {
        const char* name;
        std::function<bool()> action;
        Cancelled lookup, help, version; // nothing: no page yet
    };
    // The steps run in order, each starting from the state the one before left.
    const Step steps[] = {
        {"after start the version page is hooked", [] { return true; }, std::nullopt, false, true},
        {"a completed lookup takes the hook from the version page",
         [&] { return Lookup(form, QStringLiteral("demo01")); }, true, false, false},
        {"a second lookup hooks its new answer", [&] { return Lookup(form, QStringLiteral("demo02")); }, true, false,
         false},
        {"a new version page takes it back",
         [&] {
             return LoadFinishes(versionBrowser,
                                 [&] { versionBrowser->Navigate("http://" + service_->Host() + "/Veskarver.html"); });
         },
         false, false, true},
    };
    for (const Step& step : steps) {
        QVERIFY2(step.action(), step.name);
        // Compares the optionals themselves, so an expected nullopt demands a browser with no
        // page.
        QVERIFY2(lookupBrowser->IsContextMenuCancelled() == step.lookup, step.name);
        QVERIFY2(helpBrowser->IsContextMenuCancelled() == step.help, step.name);
        QVERIFY2(versionBrowser->IsContextMenuCancelled() == step.version, step.name);
    }
}

void TestForm1::bannerOpensHomePage_data()
{
    QTest::addColumn<bool>("browserStarts");
    QTest::newRow("browser starts") << true;
    QTest::newRow("no browser: the address is shown") << false;
}

void TestForm1::bannerOpensHomePage()
{
    QFETCH(bool, browserStarts);

    QList<QUrl> opened;
    QStringList messages;
    Form1Services services;
    services.openUrl = [&](const QUrl& url) {
        opened << url;
        // The hook's return says whether a browser started; false makes the window show the
        // address in a message instead.
        return browserStarts;
    };
    services.showMessage = [&](QWidget*, const QString&, const QString& text) { messages << text; };
    Form1* form = Open({QStringLiteral("svc.example"), QStringLiteral("site.example")}, services);

    QTest::mouseClick(Control(form, "Image1"), Qt::LeftButton);
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("http://site.example"))});
    QCOMPARE(messages.size(), browserStarts ? 0 : 1);
    if (!browserStarts)
        QVERIFY2(messages.first().contains(u"http://site.example"_qs), qPrintable(messages.first()));
    // The window stays open whichever way the banner click went.
    QVERIFY(form->isVisible());
}

void TestForm1::pluggedInButtonsAreUsed()
{
    // The window builds its command buttons through the factory and only needs their clicks.
    QStringList made;
    Form1Services services;
    // The factory gets the parent, the object name and the click callback, and returns the widget
    // the window places.
    services.makeButton = [&](QWidget* parent, const QString& name, std::function<void()> onClick) -> QWidget* {
        made << name;
        auto* button = new QPushButton(QStringLiteral("plugged ") + name, parent);
        // The button is the connection's context, so the connection ends with the button.
        QObject::connect(button, &QPushButton::clicked, button, [onClick] { onClick(); });
        return button;
    };
    Form1* form = Open(DemoHosts(), services);
    // The factory is called once per command button, in this order.
    QCOMPARE(made, (QStringList{"StylerButton1", "StylerButton2"}));
    auto* button = Control<QPushButton>(form, "StylerButton1");
    QCOMPARE(button->text(), u"plugged StylerButton1"_qs);
    // A plugged-in button still takes the designed geometry.
    QCOMPARE(button->geometry(), QRect(48, 88, 113, 33));

    service_->ClearRequests();
    QVERIFY(Lookup(form, QStringLiteral("demo01")));
    // One lookup request shows the plugged-in button's click drives the lookup as the real one
    // does.
    QCOMPARE(LookupRequests(*service_).size(), 1);
}

WINDOW_TEST_MAIN(TestForm1)
#include "tst_form1.moc"
