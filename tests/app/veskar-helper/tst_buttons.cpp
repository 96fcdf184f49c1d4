/*
 * Checks that the window's two command buttons get their look from a design file through the
 * factory that veskar::MakeCommandButtons returns. One demo service is started for the whole run
 * in initTestCase. Open builds and shows a Form1 aimed at that service with the given button
 * factory, and cleanup destroys the form after each data row so every row starts from a fresh
 * window. compiledInDesign reads the program's own design path and expects no warnings and every
 * stored property. faultyDesignStillOpensTheWindow writes broken design files into a temporary
 * directory, then checks the warnings in order, the fallback captions and themes, and that each
 * widget keeps its 113×33 size.
 */
#include <memory>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include "tests/common/WindowTestMain.h"
#include "app/demo/DemoService.h"
#include "platform/base/Colour.h"
#include "platform/text/Font.h"
#include "stylerbutton/widget/StylerButtonWidget.h"
#include "app/veskar-helper/Buttons.h"
#include "app/window/Form1.h"

using styler::StylerButtonWidget;
using veskar::Form1;

namespace {

// Packs the channels with red in the low byte, so Rgb(183, 182, 186) = 183 + 256·182 + 65536·186 =
// 12236471 and Rgb(255, 255, 255) = 16777215; it is constexpr, so the expected colours are built
// at compile time.
constexpr platform::ColourValue Rgb(int r, int g, int b)
{
    return platform::ColourValue(r + 256 * g + 65536 * b);
}

// Searches the form's whole child tree by object name and returns null when no StylerButtonWidget
// has that name, which is why each caller QVERIFYs the pointer before using it.
StylerButtonWidget* Button(Form1& form, const QString& name)
{
    return form.findChild<StylerButtonWidget*>(name);
}

// What a button shows: its caption and theme.
struct Face {
    QString caption;
    int theme;
};

} // namespace

class TestCommandButtons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void compiledInDesign_data();
    void compiledInDesign();
    void faultyDesignStillOpensTheWindow_data();
    void faultyDesignStillOpensTheWindow();

private:
    Form1& Open(veskar::ButtonFactory factory);

    // The service outlives every form, and form_ is replaced by each Open and cleared by cleanup.
    std::unique_ptr<veskar::demo::DemoService> service_;
    std::unique_ptr<Form1> form_;
};

void TestCommandButtons::initTestCase()
{
    service_ = std::make_unique<veskar::demo::DemoService>();
    // If the service fails to start, the test case is abandoned and the service's own error text
    // is printed.
    QVERIFY2(service_->Start(), qPrintable(service_->ErrorString()));
}

void TestCommandButtons::cleanup()
{
    // Destroying the window here means a failed row cannot leave buttons behind for the next row's
    // findChild lookups.
    form_.reset();
}

// Both hosts point at the demo service. Assigning form_ destroys any earlier window first. A
// window that is never exposed only raises a warning, so the checks still run; the returned
// reference stays valid until the next Open or cleanup.
Form1& TestCommandButtons::Open(veskar::ButtonFactory factory)
{
    veskar::Form1Services services;
    services.makeButton = std::move(factory);
    form_ = std::make_unique<Form1>(veskar::Form1Hosts{service_->Host(), service_->Host()}, std::move(services));
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get()))
        qWarning("window was not exposed");
    return *form_;
}

void TestCommandButtons::compiledInDesign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    QTest::newRow("lookup button") << "StylerButton1" << u"解析"_qs;
    QTest::newRow("extract button") << "StylerButton2" << u"整理"_qs;
}

void TestCommandButtons::compiledInDesign()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);

    // Found in the program itself, wherever it runs, and read without a single warning.
    QStringList warnings;
    // The callback appends each warning to the local list, so the comparison just below sees every
    // message emitted while the buttons were built from the design.
    Form1& form = Open(veskar::MakeCommandButtons(QString::fromLatin1(veskar::kForm1DesignPath),
                                                  [&](const QString& text) { warnings << text; }));
    QCOMPARE(warnings, QStringList());

    StylerButtonWidget* widget = Button(form, name);
    QVERIFY(widget);
    const styler::StylerButton& button = widget->Button();
    QCOMPARE(button.Caption(), caption);
    // The values from here on are what the design stores for both buttons; only the object name
    // and caption differ between rows.
    QCOMPARE(button.Theme(), 3);
    QCOMPARE(button.CaptionDisableColor(), Rgb(183, 182, 186));
    QCOMPARE(button.IconDisableColor(), Rgb(178, 178, 178));
    QCOMPARE(button.CaptionEffectColor(), Rgb(255, 255, 255));
    QCOMPARE(*button.Font(), *platform::MakeFont(u"微软雅黑"_qs, 9, 400, 134));
    QCOMPARE(widget->size(), QSize(113, 33));
    QVERIFY(widget->Button().tmrCheck().Enabled()); // a live program: the hover poll runs
}

void TestCommandButtons::faultyDesignStillOpensTheWindow_data()
{
    QTest::addColumn<QByteArray>("designText"); // empty: no file at all
    QTest::addColumn<QStringList>("warningsSay");  // one piece of text per warning, in order
    QTest::addColumn<QString>("caption1");
    QTest::addColumn<int>("theme1");
    QTest::addColumn<QString>("caption2");
    QTest::addColumn<int>("theme2");

    // A button without a section of its own starts as a new button: its name is its caption.
    QTest::newRow("no design file")
        << QByteArray() << QStringList{"does not exist", "has no [StylerButton1]", "has no [StylerButton2]"}
        << "StylerButton1" << 1 << "StylerButton2" << 1;
    QTest::newRow("unreadable value: that key's default, the rest kept")
        << QByteArray("[StylerButton1]\ncaption = \"解析\"\ntheme = three\n\n[StylerButton2]\ncaption = \"整理\"\ntheme = 3\n")
        << QStringList{"Form1.design:3: [StylerButton1] theme = three"} << u"解析"_qs << 1 << u"整理"_qs << 3;
    QTest::newRow("one section missing")
        << QByteArray("[StylerButton1]\ncaption = \"解析\"\ntheme = 3\n") << QStringList{"has no [StylerButton2]"}
        << u"解析"_qs << 3 << "StylerButton2" << 1;
    QTest::newRow("not a design at all")
        << QByteArray("\x89PNG\x1a\n") << QStringList{"Form1.design:1:", "has no [StylerButton1]", "has no [StylerButton2]"}
        << "StylerButton1" << 1 << "StylerButton2" << 1;
}

void TestCommandButtons::faultyDesignStillOpensTheWindow()
{
    QFETCH(QByteArray, designText);
    QFETCH(QStringList, warningsSay);
    QFETCH(QString, caption1);
    QFETCH(int, theme1);
    QFETCH(QString, caption2);
    QFETCH(int, theme2);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Form1.design"));
    // An empty designText writes nothing, so the path does not exist and the "does not exist"
    // warning is produced.
    if (!designText.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(designText);
    }

    QStringList warnings;
    Form1& form = Open(veskar::MakeCommandButtons(path, [&](const QString& text) { warnings << text; }));
    QVERIFY(form.isVisible());

    // Counts are compared first, so the loop below never indexes warningsSay out of range; each
    // warning then only has to contain its fragment, in the same order.
    QCOMPARE(warnings.size(), warningsSay.size());
    for (qsizetype i = 0; i < warnings.size(); ++i)
        QVERIFY2(warnings[i].contains(warningsSay[i]), qPrintable(warnings[i]));

    // Indexes match names[], so expected[0] belongs to StylerButton1 and expected[1] to
    // StylerButton2.
    const Face expected[] = {{caption1, theme1}, {caption2, theme2}};
    const QString names[] = {QStringLiteral("StylerButton1"), QStringLiteral("StylerButton2")};
    for (int i = 0; i < 2; ++i) {
        StylerButtonWidget* widget = Button(form, names[i]);
        QVERIFY(widget);
        QCOMPARE(widget->Button().Caption(), expected[i].caption);
        QCOMPARE(widget->Button().Theme(), expected[i].theme);
        QCOMPARE(widget->geometry().size(), QSize(113, 33)); // the window's place, whatever the design says
    }
}

WINDOW_TEST_MAIN(TestCommandButtons)
#include "tst_buttons.moc"
