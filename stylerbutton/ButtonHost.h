#pragma once

#include <QtCore/QString>

#include "platform/text/Font.h"

namespace styler {

// The services a host window gives the button it carries. The button calls them
// on the UI thread, from its setters, its repaint and its property steps.
class ButtonHost {
public:
    virtual ~ButtonHost() = default;

    // Marks the property's saved value out of date; name as the property is called.
    virtual void PropertyChanged(const QString& name) = 0;
    // The name under which the host shows this instance ("StylerButton1").
    virtual QString AmbientDisplayName() const = 0;
    // The host's current font: what a new button starts with.
    virtual platform::FontRef AmbientFont() const = 0;
    // True in a live program, false in a designer (the hover poll runs only live).
    virtual bool AmbientUserMode() const = 0;
};

} // namespace styler
