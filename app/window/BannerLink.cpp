/*
 * Makes a picture label act as a link: a left press and release both inside it, Enter, Return or
 * Space while it has the focus, and the accessibility press action all emit activated.
 * leftPressInside_ carries the press's position over to the release, so that only a real click
 * counts. A factory registered once gives each BannerLink an accessible interface of the link role
 * whose one action emits the same signal. Painting adds a focus frame over the picture while the
 * keyboard is on it.
 */
#include "app/window/BannerLink.h"

#include <QtGui/QAccessible>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFocusRect>

namespace veskar {

namespace {

// A link named by what it opens, whose press action is a click.
class BannerAccessible : public QAccessibleWidget {
public:
    explicit BannerAccessible(BannerLink* banner) : QAccessibleWidget(banner, QAccessible::Link) {}

    // Press is the only action, so assistive technology offers nothing else.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        // widget() is the BannerLink this interface was made for.
        if (actionName == pressAction())
            emit static_cast<BannerLink*>(widget())->activated();
    }
};

QAccessibleInterface* BannerFactory(const QString& className, QObject* object)
{
    // Returns null for any other class, so that Qt keeps looking for another interface for those
    // objects.
    if (className == QLatin1String(BannerLink::staticMetaObject.className()) && object && object->isWidgetType())
        return new BannerAccessible(static_cast<BannerLink*>(object));
    return nullptr;
}

} // namespace

BannerLink::BannerLink(QWidget* parent) : QLabel(parent)
{
    // StrongFocus lets both Tab and a click give it the focus, which keyboard activation needs.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void BannerLink::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressInside_ = rect().contains(event->position().toPoint());
    QLabel::mousePressEvent(event);
}

void BannerLink::mouseReleaseEvent(QMouseEvent* event)
{
    // A press inside that is dragged out and released outside does not activate the link.
    const bool click = event->button() == Qt::LeftButton && leftPressInside_
        && rect().contains(event->position().toPoint());
    // Cleared, so a later release without a new press inside is no click.
    if (event->button() == Qt::LeftButton)
        leftPressInside_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit activated();
}

void BannerLink::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The key is consumed here and does not reach QLabel.
        emit activated();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

// The picture, and a focus frame over it while it has the keyboard focus.
void BannerLink::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Inset by one pixel, so the frame lies inside the widget's edges.
    option.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void InstallBannerAccessibility()
{
    // A function-local static is initialised only once, even across threads, so each later call
    // returns without installing the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(BannerFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace veskar
