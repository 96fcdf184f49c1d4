#include "app/veskar-helper/UserInput.h"

#include <QtCore/QPointer>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace veskar {

namespace {

// Made-up input asks for no on-screen keyboard. A text box asks the input method for its
// keyboard panel at a key's release, and at a click's release unless that click is what
// focused it; a desktop input method shows none. The tour's window may never be made
// active (a compositor without an input seat activates nothing), so no click of the tour
// counts as focusing a box and every release asks, and Qt's Wayland input method answers
// by reaching for the seat's text input, which is not there (a crash in Qt 6.4). The
// request is the input method's business only; the box takes the click and the keys the
// same either way.
class NoKeyboardPanelRequests {
public:
    NoKeyboardPanelRequests() : requested_(qApp->autoSipEnabled()) { qApp->setAutoSipEnabled(false); }
    ~NoKeyboardPanelRequests() { qApp->setAutoSipEnabled(requested_); }
    NoKeyboardPanelRequests(const NoKeyboardPanelRequests&) = delete;
    NoKeyboardPanelRequests& operator=(const NoKeyboardPanelRequests&) = delete;

private:
    bool requested_;
};

void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButtons buttonsAfter)
{
    const QPointF local = QRectF(widget->rect()).center();
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, buttonsAfter, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The key a US keyboard reports for a printable ASCII character: letters and digits have
// their own; anything else is told by its text alone.
int KeyOf(QChar c)
{
    if (c.isLetterOrNumber())
        return c.toUpper().unicode();
    return c == u' ' ? int(Qt::Key_Space) : int(Qt::Key_unknown);
}

// Text as an input method hands it over: all of it at once.
void Commit(QWidget* target, const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(target, &commit);
}

} // namespace

void ClickWidget(QWidget* widget)
{
    Q_ASSERT(widget);
    const NoKeyboardPanelRequests made;
    const QPointer<QWidget> alive(widget);
    SendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton);
    // A press handler may have closed the widget; its release then goes nowhere.
    if (alive)
        SendMouse(widget, QEvent::MouseButtonRelease, Qt::NoButton);
}

void TypeText(QWidget* window, const QString& text)
{
    const NoKeyboardPanelRequests made;
    // A long text is pasted, as a person would: key by key, every key lays the whole line
    // out again, and a code of some thousand characters would take minutes to type.
    if (text.size() > kLongestTyped) {
        if (QWidget* target = window->focusWidget())
            Commit(target, text);
        return;
    }
    for (QChar c : text) {
        QWidget* target = window->focusWidget();
        if (!target)
            return;
        if (c.unicode() >= 0x80) {
            Commit(target, QString(c));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, KeyOf(c), Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, KeyOf(c), Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

} // namespace veskar
