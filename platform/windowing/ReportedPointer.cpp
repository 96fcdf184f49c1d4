#include "platform/windowing/ReportedPointer.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>

namespace platform {

namespace {

bool Within(const QWindow* inner, const QWindow* outer)
{
    for (const QWindow* w = inner; w; w = w->parent())
        if (w == outer)
            return true;
    return false;
}

} // namespace

ReportedPointer::ReportedPointer(std::function<void()> changed) : changed_(std::move(changed)) {}

ReportedPointer::~ReportedPointer()
{
    if (listening_)
        listening_->removeEventFilter(this);
}

void ReportedPointer::Listen()
{
    QCoreApplication* running = QCoreApplication::instance();
    if (listening_ == running)
        return;
    if (listening_)
        listening_->removeEventFilter(this);
    listening_ = running;
    window_ = nullptr;   // windows of an application gone are gone too
    if (running)
        running->installEventFilter(this);
}

bool ReportedPointer::Listening() const
{
    return listening_ && listening_ == QCoreApplication::instance();
}

bool ReportedPointer::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: anything but a window's is let go at once.
    if (!watched->isWindowType())
        return false;
    auto* window = static_cast<QWindow*>(watched);
    switch (event->type()) {
    case QEvent::Enter:
        Seen(window, static_cast<QEnterEvent*>(event)->globalPosition().toPoint());
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        Seen(window, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        break;
    case QEvent::Leave:
        Out(window, false);
        break;
    case QEvent::Hide:
    case QEvent::WindowBlocked:
        Out(window, true);
        break;
    default:
        break;
    }
    return false;   // only looked at, never taken
}

void ReportedPointer::Seen(QWindow* window, QPoint position)
{
    window_ = window;
    position_ = position;
    if (changed_)
        changed_();
}

void ReportedPointer::Out(QWindow* window, bool withChildren)
{
    if (!window_ || !(window_ == window || (withChildren && Within(window_, window))))
        return;
    window_ = nullptr;
    if (changed_)
        changed_();
}

} // namespace platform
