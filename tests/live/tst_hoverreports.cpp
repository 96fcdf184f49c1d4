// The hover poll of a live button on the windowing service that answers from the pointer's
// enter, move and leave reports (Wayland's way), with the reports scripted as events to the
// window, offscreen. The poll is ticked by hand; its timer says whether it is parked.
#include <memory>

#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QtTest>

#include "platform/windowing/EnterLeaveWindowing.h"
#include "tests/live/LiveFixture.h"

using styler::StylerButtonWidget;

namespace {

// How the pointer goes from the hovered button to somewhere that is not the button.
enum class WayOut {
    Leave,         // onto the desktop, another program's window or the window's title bar
    OtherWindow,   // into a window of ours lying elsewhere (a tool tip)
    DraggedOut,    // with the left button held: the moves keep coming, from outside
    Blocked,       // a modal dialogue opens: Qt tells the window nothing more
    Hidden,        // the window goes away under the pointer
};

const QPoint kOnButton(104, 104);   // in the window: the button is at 48,88, 113×33

} // namespace

Q_DECLARE_METATYPE(WayOut)

class HoverReportsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void leftWithinOnePoll_data();
    void leftWithinOnePoll();

private:
    QWindow* Window() const { return window_->windowHandle(); }
    QPoint SendMouse(QWindow* window, QEvent::Type type, QPoint local, Qt::MouseButtons buttons);

    std::unique_ptr<platform::EnterLeaveWindowing> windowing_;
    std::unique_ptr<platform::ScopedWindowing> installed_;
    std::unique_ptr<QWidget> window_, tip_;
    StylerButtonWidget* button_ = nullptr;
    QStringList log_;
};

void HoverReportsTest::init()
{
    windowing_ = std::make_unique<platform::EnterLeaveWindowing>();
    windowing_->Listen();
    installed_ = std::make_unique<platform::ScopedWindowing>(*windowing_);
    window_ = std::make_unique<QWidget>();
    window_->setGeometry(100, 100, 300, 200);
    button_ = new StylerButtonWidget(QStringLiteral("StylerButton1"), window_.get());
    button_->setGeometry(48, 88, 113, 33);
    button_->InitNew();   // live: the poll's timer runs
    tip_ = std::make_unique<QWidget>(nullptr, Qt::ToolTip);
    tip_->setGeometry(500, 100, 40, 20);
    window_->show();
    tip_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(QTest::qWaitForWindowExposed(tip_.get()));
    button_->clearFocus();   // the looks without the focus rectangle
    live::Record(*button_, log_);
    log_.clear();
}

void HoverReportsTest::cleanup()
{
    window_.reset();
    tip_.reset();
    installed_.reset();
    windowing_.reset();
    log_.clear();
}

QPoint HoverReportsTest::SendMouse(QWindow* window, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    const QPointF global = window->mapToGlobal(QPointF(local));
    if (type == QEvent::Enter) {
        QEnterEvent enter(local, local, global);
        QCoreApplication::sendEvent(window, &enter);
    } else {
        QMouseEvent mouse(type, local, global, buttons & Qt::LeftButton ? Qt::LeftButton : Qt::NoButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window, &mouse);
    }
    return global.toPoint();
}

void HoverReportsTest::leftWithinOnePoll_data()
{
    QTest::addColumn<WayOut>("wayOut");

    QTest::newRow("left the window") << WayOut::Leave;
    QTest::newRow("into another window of ours") << WayOut::OtherWindow;
    QTest::newRow("dragged out with the left button held") << WayOut::DraggedOut;
    QTest::newRow("window blocked by a modal dialogue") << WayOut::Blocked;
    QTest::newRow("window hidden") << WayOut::Hidden;
}

// The report of the pointer's going wakes the parked poll, and its next tick gives the
// base look and MouseLeaves; until then, and after, the poll stays parked.
void HoverReportsTest::leftWithinOnePoll()
{
    QFETCH(WayOut, wayOut);
    platform::Timer& poll = button_->Button().tmrCheck();

    const QPoint entered = SendMouse(Window(), QEvent::Enter, kOnButton, Qt::NoButton);
    QVERIFY(poll.Armed());
    poll.Tick();
    QCOMPARE(log_, QStringList({"repaint -H-", QStringLiteral("MouseEnters %1 %2").arg(entered.x()).arg(entered.y())}));
    QVERIFY2(!poll.Armed(), "parked while the pointer rests");
    QCoreApplication::processEvents();   // the hover look's own paint is no pointer report
    QVERIFY(!poll.Armed());

    QPoint last = entered;   // where MouseLeaves says the pointer was last seen
    switch (wayOut) {
    case WayOut::Leave: {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(Window(), &leave);
        break;
    }
    case WayOut::OtherWindow: last = SendMouse(tip_->windowHandle(), QEvent::Enter, {5, 5}, Qt::NoButton); break;
    case WayOut::DraggedOut:
        SendMouse(Window(), QEvent::MouseButtonPress, kOnButton, Qt::LeftButton);
        last = SendMouse(Window(), QEvent::MouseMove, {-30, 104}, Qt::LeftButton);
        break;
    case WayOut::Blocked: {
        QEvent blocked(QEvent::WindowBlocked);
        QCoreApplication::sendEvent(Window(), &blocked);
        break;
    }
    case WayOut::Hidden: window_->hide(); break;
    }
    QVERIFY2(poll.Armed(), "woken by the report");
    log_.clear();
    poll.Tick();
    QVERIFY(!button_->Button().Flags().Hovering);
    QCOMPARE(log_.size(), 2);
    QVERIFY2(log_.first().startsWith(u"repaint ") && !log_.first().contains(u'H'), qPrintable(log_.first()));
    QCOMPARE(log_.last(), QStringLiteral("MouseLeaves %1 %2").arg(last.x()).arg(last.y()));
    QVERIFY2(!poll.Armed(), "parked again with the pointer outside");
}

QTEST_MAIN(HoverReportsTest)
#include "tst_hoverreports.moc"
