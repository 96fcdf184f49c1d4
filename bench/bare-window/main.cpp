// bare-window [--report-timing] [--poll-timers | --empty-timers] [--at=X,Y]
//
// The tool's window stripped to what any Qt program showing the same pages pays for: a
// plain 911×559 window, three QWebEngineViews at the tool's places, the help and version
// pages loaded from a demo service, the lookup view blank. With --poll-timers it also runs
// two naive 50 ms pointer polls, each repainting a button-sized widget on every tick, as a
// reference for what hover polling costs when nothing is spared; with --empty-timers the two
// 50 ms timers only fire and do nothing: the floor of any 50 ms poll. The window opens where the
// tool's does, in the middle of the screen, or with its top left corner at X,Y.
#include <cstdio>
#include <optional>

#include <QtCore/QLoggingCategory>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWebEngineWidgets/QWebEngineView>
#include <QtWidgets/QApplication>

#include "app/demo/DemoService.h"
#include "app/veskar-helper/TimingReport.h"

namespace {

constexpr int kPollMs = 50;

// A button-sized patch that asks where the pointer is and what lies under it every tick,
// and repaints whatever the answer.
class NaivePoll : public QWidget {
public:
    NaivePoll(QWidget* parent, QRect geometry) : QWidget(parent)
    {
        setGeometry(geometry);
        connect(&timer_, &QTimer::timeout, this, [this] {
            hovering_ = QApplication::widgetAt(QCursor::pos()) == this;
            update();
        });
        timer_.start(kPollMs);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), hovering_ ? QColor(200, 230, 255) : QColor(220, 220, 220));
    }

private:
    QTimer timer_;
    bool hovering_ = false;
};

// "X,Y" in whole pixels.
std::optional<QPoint> ParseCorner(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split(',');
    bool xOk = false, yOk = false;
    const QPoint corner = parts.size() == 2 ? QPoint(parts[0].toInt(&xOk), parts[1].toInt(&yOk)) : QPoint();
    if (!xOk || !yOk)
        return std::nullopt;
    return corner;
}

int BadOption(const char* option)
{
    std::fprintf(stderr, "bare-window: unknown option '%s'\n"
                         "usage: bare-window [--report-timing] [--poll-timers | --empty-timers] [--at=X,Y]\n", option);
    return 64;
}

// A timer that fires every kPollMs and does nothing else.
void StartEmptyTimer(QObject* owner)
{
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, owner, [] {});
    timer->start(kPollMs);
}

QWebEngineView* AddView(QWidget* window, QRect geometry)
{
    auto* view = new QWebEngineView(window);
    view->setGeometry(geometry);
    return view;
}

} // namespace

int main(int argc, char** argv)
{
    bool reportTiming = false, pollTimers = false, emptyTimers = false;
    std::optional<QPoint> at;
    for (int i = 1; i < argc; ++i) {
        const QByteArray option(argv[i]);
        if (option == "--report-timing")
            reportTiming = true;
        else if (option == "--poll-timers")
            pollTimers = true;
        else if (option == "--empty-timers")
            emptyTimers = true;
        else if (option.startsWith("--at=") && ParseCorner(option.mid(5)))
            at = ParseCorner(option.mid(5));
        else
            return BadOption(argv[i]);
    }
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    veskar::demo::DemoService demo;
    if (!demo.Start()) {
        std::fprintf(stderr, "bare-window: %s\n", qPrintable(demo.ErrorString()));
        return 1;
    }

    QWidget window;
    window.resize(911, 559);
    // Where the tool's window opens, so that the pointer lies over the same spot of it.
    if (at)
        window.move(*at);
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - QPoint(911 / 2, 559 / 2));
    AddView(&window, {16, 136, 665, 129}); // blank, like the lookup browser before a lookup
    QWebEngineView* help = AddView(&window, {704, 32, 193, 457});
    QWebEngineView* version = AddView(&window, {704, 496, 193, 57});
    help->load(QUrl(QStringLiteral("http://%1/Veskarhelp.html").arg(demo.Host())));
    version->load(QUrl(QStringLiteral("http://%1/Veskarver.html").arg(demo.Host())));
    if (pollTimers) {
        new NaivePoll(&window, {48, 88, 113, 33});
        new NaivePoll(&window, {176, 88, 113, 33});
    }
    if (emptyTimers) {
        StartEmptyTimer(&window);
        StartEmptyTimer(&window);
    }
    window.show();
    if (reportTiming)
        new veskar::TimingReport(window, {help, version});
    return app.exec();
}
