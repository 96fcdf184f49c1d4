#pragma once

#include <QtWidgets/QAccessibleWidget>

namespace styler {

class StylerButtonWidget;

// How assistive technology sees the button: a push button named by its caption,
// unavailable while disabled, pressed while held; its press action clicks it.
class StylerButtonAccessible : public QAccessibleWidget {
public:
    explicit StylerButtonAccessible(StylerButtonWidget* widget);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    StylerButtonWidget* button() const;
};

// Registers the factory that gives every StylerButtonWidget this interface (once).
void InstallStylerButtonAccessibility();

} // namespace styler
