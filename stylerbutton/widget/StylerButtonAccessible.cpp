/*
 * Gives StylerButtonWidget an accessibility interface. A factory matches the widget's class name,
 * and the interface reads its name, disabled and pressed state from the inner button. A press
 * action runs the button's click.
 */
#include "stylerbutton/widget/StylerButtonAccessible.h"

#include "stylerbutton/widget/StylerButtonWidget.h"

namespace styler {

namespace {

QAccessibleInterface* CreateInterface(const QString& className, QObject* object)
{
    // Only the exact class name matches; for other classes the factory returns null and Qt looks
    // elsewhere.
    if (className == QLatin1String(StylerButtonWidget::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new StylerButtonAccessible(static_cast<StylerButtonWidget*>(object));
    return nullptr;
}

} // namespace

StylerButtonAccessible::StylerButtonAccessible(StylerButtonWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Button)
{
}

StylerButtonWidget* StylerButtonAccessible::button() const
{
    // The constructor takes only a StylerButtonWidget, so the widget is always one.
    return static_cast<StylerButtonWidget*>(widget());
}

QString StylerButtonAccessible::text(QAccessible::Text t) const
{
    // The caption is the name only while no accessible name has been set on the widget.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return button()->Button().Caption();
    return QAccessibleWidget::text(t);
}

QAccessible::State StylerButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The button's own Enabled, not the window's: the window stays enabled.
    state.disabled = !button()->Button().Enabled() || !button()->QWidget::isEnabled();
    // Pressed comes from the button's flags, not from any Qt widget state.
    state.pressed = button()->Button().Flags().Pressed;
    return state;
}

QStringList StylerButtonAccessible::actionNames() const
{
    // The press action is listed first, ahead of the base class's actions.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void StylerButtonAccessible::doAction(const QString& actionName)
{
    // Press clicks through the button's own click handler; other actions go to the base class.
    if (actionName == pressAction())
        button()->Button().UserControl_Click();
    else
        QAccessibleWidget::doAction(actionName);
}

void InstallStylerButtonAccessibility()
{
    // A function-local static runs the lambda once, so the factory is installed once however often
    // this is called.
    static const bool installed = [] {
        QAccessible::installFactory(&CreateInterface);
        return true;
    }();
    (void)installed;
}

} // namespace styler
