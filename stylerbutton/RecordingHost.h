#pragma once

#include <functional>

#include <QtCore/QStringList>

#include "stylerbutton/ButtonHost.h"

namespace styler {

// A host for tools and tests: it writes down every PropertyChanged and answers the
// ambient questions from plain members that the caller may change.
class RecordingHost : public ButtonHost {
public:
    RecordingHost();

    void PropertyChanged(const QString& name) override;
    QString AmbientDisplayName() const override { return displayName; }
    platform::FontRef AmbientFont() const override { return ambientFont; }
    bool AmbientUserMode() const override { return userMode; }

    QStringList changed;                        // names in the order signalled
    std::function<void(const QString&)> onPropertyChanged;   // runs after recording
    QString displayName;                        // "StylerButton1"
    platform::FontRef ambientFont;              // "微软雅黑", 9 pt, charset 134
    bool userMode = false;
};

} // namespace styler
