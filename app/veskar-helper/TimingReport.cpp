/*
 * Prints a "shown" line when the window is first exposed and a "loaded" line when FirstLoads
 * reports every page's first load. Both lines are stamped by Now and flushed at once, so a reading
 * script sees them as they happen. The report is parented to the window and lives as long as it
 * does.
 */
#include "app/veskar-helper/TimingReport.h"

#include <ctime>

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include "app/veskar-helper/FirstLoads.h"

namespace veskar {

TimingReport::TimingReport(QWidget& window, const QList<QWebEngineView*>& pages, std::FILE* out)
    : QObject(&window), out_(out)
{
    QWindow* handle = window.windowHandle();
    Q_ASSERT(handle); // the window has been shown
    // If the window is already exposed, "shown" prints now. Otherwise the filter waits for the
    // first Expose that finds the window exposed, then removes itself, so "shown" prints once.
    if (handle->isExposed())
        Print("shown");
    else
        handle->installEventFilter(this);
    auto* loads = new FirstLoads(pages, this);
    connect(loads, &FirstLoads::Loaded, this, [this] { Print("loaded"); });
}

double TimingReport::Now()
{
    // CLOCK_MONOTONIC: the clock a measuring script reads with time.monotonic().
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // For example, 12 s and 500000 ns give 12000.5 ms.
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

bool TimingReport::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = static_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && window->isExposed()) {
        window->removeEventFilter(this);
        Print("shown");
    }
    return QObject::eventFilter(watched, event);
}

void TimingReport::Print(const char* what)
{
    std::fprintf(out_, "timing: %s %.3f\n", what, Now());
    std::fflush(out_);
}

} // namespace veskar
