// The hover poll against a real X server: the pointer is moved with xdotool, the
// windows are real X windows. Skips when there is no X display or no xdotool.
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include "LiveFixture.h"
#include "platform/LiveWindowing.h"

using styler::StylerButtonWidget;

namespace {

// A second program's window: this executable started with --cover x y w h shows a
// plain window there and stays until it is ended.
int RunCoveringWindow(int argc, char** argv)
{
    // Runs in a child process started by anotherProgramsWindowOnTopIsNotTheButton; main sends it
    // here only when argc is 6, so argv[2] to argv[5] are the x, y, width and height.
    QApplication app(argc, argv);
    QWidget cover;
    cover.setWindowFlags(Qt::FramelessWindowHint);
    cover.setGeometry(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));
    cover.show();
    // If the window never shows, the child ends without writing "ready", and the parent's
    // waitForReadyRead fails.
    if (!QTest::qWaitForWindowExposed(&cover))
        return 1;
    // The parent waits for this line; Qt::endl flushes it so it arrives at once.
    QTextStream(stdout) << "ready" << Qt::endl;
    // Stays in the event loop, keeping the window up, until the parent kills the process.
    return app.exec();
}

} // namespace

class LivePointerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pointerOverTheButtonIsTheButton();
    void cutCornerBelongsToTheWindowBehind();
    void windowOfOursOnTopIsNotTheButton();
    void anotherProgramsWindowOnTopIsNotTheButton();

private:
    void MovePointer(QPoint global);
    // (56, 16) is about the middle of the 113×33 button, mapped to screen coordinates.
    QPoint Middle() const { return button_->mapToGlobal(QPoint(56, 16)); }

    QString xdotool_;
    platform::LiveWindowing windowing_;
    std::unique_ptr<QWidget> window_;
    StylerButtonWidget* button_ = nullptr;
    QStringList log_;
};

void LivePointerTest::initTestCase()
{
    // When there is no DISPLAY, main switches to the offscreen platform, so the test starts and
    // skips here.
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("needs an X display (run under xvfb-run)");
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool_.isEmpty())
        QSKIP("needs xdotool to move the pointer");
}

void LivePointerTest::init()
{
    // Installed before the window and button are made; cleanup takes it out only after they are
    // gone.
    platform::InstallWindowing(&windowing_);
    window_ = std::make_unique<QWidget>();
    window_->setWindowFlags(Qt::FramelessWindowHint);
    window_->setGeometry(100, 100, 300, 200);
    button_ = new StylerButtonWidget(QStringLiteral("StylerButton1"), window_.get());
    button_->setGeometry(48, 88, 113, 33);
    button_->InitNew();   // live: the timer runs, but the test drives the ticks itself
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Whatever Record logs while hooking up is cleared, so each test starts with an empty log.
    live::Record(*button_, log_);
    log_.clear();
}

void LivePointerTest::cleanup()
{
    window_.reset();
    platform::InstallWindowing(nullptr);
}

void LivePointerTest::MovePointer(QPoint global)
{
    // QProcess::execute blocks until xdotool exits. The position is then checked with no event
    // loop run in between, so the service must report the new place at once.
    QCOMPARE(QProcess::execute(xdotool_, {"mousemove", QString::number(global.x()), QString::number(global.y())}), 0);
    QCOMPARE(windowing_.GetCursorPos(), (platform::ScreenPoint{global.x(), global.y()}));
}

void LivePointerTest::pointerOverTheButtonIsTheButton()
{
    MovePointer(Middle());
    QCOMPARE(windowing_.WindowFromPoint(Middle().x(), Middle().y()), button_->Hwnd());

    // The first tick finds the pointer on the button and logs the hover repaint and MouseEnters.
    // The second tick runs after the move away and logs the base repaint and MouseLeaves.
    button_->Button().tmrCheck().Tick();
    // (250, 20) is right of the button's x range of 48 to 160 and above its y range of 88 to 120,
    // so it is in the window but off the button.
    const QPoint away = window_->mapToGlobal(QPoint(250, 20));
    MovePointer(away);
    button_->Button().tmrCheck().Tick();
    QCOMPARE(log_, QStringList({"repaint -H-", QStringLiteral("MouseEnters %1 %2").arg(Middle().x()).arg(Middle().y()),
                                "repaint ---", QStringLiteral("MouseLeaves %1 %2").arg(away.x()).arg(away.y())}));
}

void LivePointerTest::cutCornerBelongsToTheWindowBehind()
{
    const QPoint corner = button_->mapToGlobal(QPoint(0, 0));   // outside the rounded region
    MovePointer(corner);
    // The point is inside the button's rectangle, yet the window underneath is the one reported.
    QCOMPARE(windowing_.WindowFromPoint(corner.x(), corner.y()), platform::HwndOf(window_.get()));
}

void LivePointerTest::windowOfOursOnTopIsNotTheButton()
{
    QWidget tip(nullptr, Qt::ToolTip);
    // A 20×20 window of ours centred on the button's middle.
    tip.setGeometry(QRect(Middle() - QPoint(10, 10), QSize(20, 20)));
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    MovePointer(Middle());
    QCOMPARE(windowing_.WindowFromPoint(Middle().x(), Middle().y()), platform::HwndOf(&tip));
    button_->Button().tmrCheck().Tick();
    // The tip covers the button, so the tick logs no enter and no repaint.
    QCOMPARE(log_, QStringList{});
}

void LivePointerTest::anotherProgramsWindowOnTopIsNotTheButton()
{
    QProcess cover;
    const QRect area(Middle() - QPoint(10, 10), QSize(20, 20));
    // Starts this same executable with --cover, so main hands it to RunCoveringWindow.
    cover.start(QCoreApplication::applicationFilePath(),
                {"--cover", QString::number(area.x()), QString::number(area.y()), QString::number(area.width()),
                 QString::number(area.height())});
    QVERIFY(cover.waitForReadyRead(10000));
    MovePointer(Middle());
    // Read before the cover is killed, while its window still lies over the button.
    const platform::Hwnd under = windowing_.WindowFromPoint(Middle().x(), Middle().y());
    cover.kill();
    cover.waitForFinished();
    QCOMPARE(under, platform::Hwnd(0));   // a window, but none of ours
}

int main(int argc, char** argv)
{
    // Six arguments: the program, --cover and four numbers.
    if (argc == 6 && qstrcmp(argv[1], "--cover") == 0)
        return RunCoveringWindow(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");   // so that the test can start and skip
    QApplication app(argc, argv);
    LivePointerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_livepointer.moc"
