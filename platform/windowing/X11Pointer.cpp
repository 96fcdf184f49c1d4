#include "platform/windowing/X11Pointer.h"

#include <cstdlib>
#include <memory>

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#ifdef VESKAR_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace platform {

#ifdef VESKAR_HAVE_XCB

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Qt's connection to the X server, or none when the program is not on X.
xcb_connection_t* QtConnection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The pointer questions go over a connection of their own. A reply on Qt's connection is
// read by Qt's event-reader thread and handed over to this one: two more wake-ups per
// question than a reply that this thread reads itself. Nothing is ever asked to be sent
// on it, so it stays quiet in between.
xcb_connection_t* PointerConnection(xcb_connection_t* qt)
{
    // The display Qt was given by DISPLAY too (our programs hand Qt no -display).
    static xcb_connection_t* const own = [qt] {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(connection)
            && xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root
                   == xcb_setup_roots_iterator(xcb_get_setup(qt)).data->root)
            return connection;
        xcb_disconnect(connection);
        return static_cast<xcb_connection_t*>(nullptr);
    }();
    // What Qt has asked of the server so far (a window shown, raised...) goes out first.
    xcb_flush(qt);
    return own ? own : qt;
}

// One X screen, shown at one logical pixel per device pixel: the server's coordinates
// are then the ones Qt gives widgets, and its root window is the only one.
xcb_window_t SoleRoot(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (xcb_setup_roots_length(setup) != 1)
        return XCB_WINDOW_NONE;
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() != 1.0)
            return XCB_WINDOW_NONE;
    }
    return xcb_setup_roots_iterator(setup).data->root;
}

// A failed request answers with an error instead of a reply; both are freed here.
template <typename Reply>
ReplyPtr<Reply> Answer(Reply* reply, xcb_generic_error_t* error)
{
    std::free(error);
    return ReplyPtr<Reply>(reply);
}

// The window of this program with that X window, as Qt's own lookup recognises them.
QWindow* OurWindow(xcb_window_t window)
{
    for (QWindow* ours : QGuiApplication::allWindows()) {
        if (ours->handle() && ours->winId() == window)
            return ours;
    }
    return nullptr;
}

// The top-level widget shown in that window; the last one found is tried first, as
// the pointer mostly stays over the same window from one poll to the next.
QWidget* TopLevelWidgetOf(const QWindow* window)
{
    static QPointer<QWidget> last;
    if (last && last->windowHandle() == window)
        return last;
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (topLevel->windowHandle() == window)
            return last = topLevel;
    }
    return nullptr;
}

} // namespace

std::optional<X11PointerSample> QueryX11Pointer()
{
    xcb_connection_t* qt = QtConnection();
    const xcb_window_t root = qt ? SoleRoot(qt) : xcb_window_t(XCB_WINDOW_NONE);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    xcb_connection_t* connection = PointerConnection(qt);
    xcb_generic_error_t* error = nullptr;
    const auto reply = Answer(xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), &error), error);
    if (!reply || !reply->same_screen)
        return std::nullopt;
    return X11PointerSample{{reply->root_x, reply->root_y}, reply->child};
}

QWidget* X11WidgetAt(const X11PointerSample& sample)
{
    xcb_connection_t* qt = QtConnection();
    const xcb_window_t root = qt ? SoleRoot(qt) : xcb_window_t(XCB_WINDOW_NONE);
    if (root == XCB_WINDOW_NONE)
        return QApplication::widgetAt(sample.position);
    xcb_connection_t* connection = PointerConnection(qt);

    // Down the window tree from the root's child to the first window of ours, as Qt walks
    // it (a window manager's frame lies between the root and our window).
    xcb_window_t parent = root, child = sample.rootChild;
    QPoint at = sample.position;
    QWindow* ours = nullptr;
    while (child != XCB_WINDOW_NONE && child != root && !(ours = OurWindow(child))) {
        xcb_generic_error_t* error = nullptr;
        const auto step = Answer(
            xcb_translate_coordinates_reply(
                connection,
                xcb_translate_coordinates(connection, parent, child, std::int16_t(at.x()), std::int16_t(at.y())),
                &error),
            error);
        if (!step)
            return nullptr;
        parent = child;
        child = step->child;
        at = {step->dst_x, step->dst_y};
    }
    if (!ours)
        return nullptr; // the root itself, or another program's window
    QWidget* window = TopLevelWidgetOf(ours);
    // A native child widget's window, or one Qt looks through: rare enough to ask again.
    if (!window || window->testAttribute(Qt::WA_TransparentForMouseEvents))
        return QApplication::widgetAt(sample.position);
    QWidget* widget = window->childAt(window->mapFromGlobal(sample.position));
    return widget ? widget : window;
}

#else

std::optional<X11PointerSample> QueryX11Pointer()
{
    return std::nullopt;
}

QWidget* X11WidgetAt(const X11PointerSample& sample)
{
    return QApplication::widgetAt(sample.position);
}

#endif

} // namespace platform
