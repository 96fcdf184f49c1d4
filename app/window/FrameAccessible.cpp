/*
 * Makes accessibility tools see a Form1 as a window. It does this by registering a factory with
 * QAccessible.
 */
#include "app/window/FrameAccessible.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>

#include "app/window/Form1.h"

namespace veskar {

namespace {

QAccessibleInterface* FrameFactory(const QString& className, QObject* object)
{
    // The name must match Form1 exactly. Any other object gets nullptr, leaving it to Qt's other
    // factories.
    if (className == QLatin1String(Form1::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallFrameAccessibility()
{
    // The static initializer runs once per process, so repeated calls register the factory only
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(FrameFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace veskar
