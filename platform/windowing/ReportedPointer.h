#pragma once

#include <functional>

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtGui/QWindow>

class QCoreApplication;

namespace platform {

// The pointer as far as the platform tells this program of it: which of our windows it is
// in, and where it was last seen there. Some windowing systems (Wayland) answer no question
// about the pointer at all; they only report it entering, moving in and leaving our own
// windows, and nothing of it once it is elsewhere. An application-wide event filter reads
// those reports off the windows' events:
//
//   event to one of our windows        | window the pointer is in      | position
//   -----------------------------------+-------------------------------+---------------------
//   Enter                              | that window                   | the event's, or Qt's
//                                      |                               |   cursor position when
//                                      |                               |   it gives none
//   mouse move, press, release, double | that window (an Enter Qt      | the event's
//     click                            |   dropped; a held button's    |
//                                      |   moves from outside it)      |
//   Leave                              | none, if it was that window   | unchanged
//   Hide; WindowBlocked (a modal       | none, if it was that window   | unchanged
//     dialogue: Qt passes the window   |   or a window inside it       |
//     no pointer events)               |                               |
//
// A Leave of a window the pointer is not in changes nothing: the platform may report
// entering the next window before leaving the last. Positions are Qt's global coordinates,
// made by Qt from the window's own position, which on Wayland is only what we asked for:
// they are good for mapping back into the same window, not for comparing two windows.
class ReportedPointer final : private QObject {
public:
    // changed runs after each report that moved the pointer or took it out of our windows.
    explicit ReportedPointer(std::function<void()> changed);
    ~ReportedPointer() override;

    // Starts reading the reports of the application running now, unless it does already
    // (a program may make a new application object: tests do). Reports that came before
    // are not known: a window entered earlier counts from the pointer's next move in it.
    void Listen();
    bool Listening() const;

    // The window of ours the pointer is in, nullptr when none is.
    QWindow* Window() const { return window_; }
    QPoint Position() const { return position_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Seen(QWindow* window, QPoint position);
    void Out(QWindow* window, bool withChildren);

    std::function<void()> changed_;
    QPointer<QCoreApplication> listening_;
    QPointer<QWindow> window_;
    QPoint position_;
};

} // namespace platform
