#include "platform/windowing/ReportedPointer.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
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

// Qt's Wayland windows report the pointer coming into their content from their own title
// bar as an Enter without a position (all zero), and pass the move that comes with it on
// only when the pointer is not where Qt's last mouse event had it: that position, then, is
// the one, and Qt's cursor position holds it.
QPoint EnteredAt(const QEnterEvent& enter)
{
    if (enter.position().isNull() && enter.globalPosition().isNull())
        return QCursor::pos();
    return enter.globalPosition().toPoint();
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
        Seen(window, EnteredAt(*static_cast<QEnterEvent*>(event)));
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
