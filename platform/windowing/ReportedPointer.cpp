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

enum class Report { None, Entered, Moved, Left, Gone };

Report ReportOf(QEvent::Type type)
{
    switch (type) {
    case QEvent::Enter: return Report::Entered;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return Report::Moved;
    case QEvent::Leave: return Report::Left;
    case QEvent::Hide:
    case QEvent::WindowBlocked: return Report::Gone;
    default: return Report::None;
    }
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
    // Every event of the program passes here: the kinds of no concern are let go first, by
    // their type alone. Objects of Chromium's inside QtWebEngine get a stream of posted
    // events, and their classes carry no type information that a checked build could
    // verify a member call against.
    const Report report = ReportOf(event->type());
    if (report == Report::None || !watched->isWindowType())
        return false;
    auto* window = static_cast<QWindow*>(watched);
    switch (report) {
    case Report::Entered: Seen(window, EnteredAt(*static_cast<QEnterEvent*>(event))); break;
    case Report::Moved: Seen(window, static_cast<QMouseEvent*>(event)->globalPosition().toPoint()); break;
    case Report::Left: Out(window, false); break;
    case Report::Gone: Out(window, true); break;
    case Report::None: break;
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
