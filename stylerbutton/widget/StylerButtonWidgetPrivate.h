#pragma once

#include <QtCore/QHash>
#include <QtGui/QRegion>

#include "stylerbutton/ButtonHost.h"
#include "stylerbutton/StylerButton.h"
#include "stylerbutton/paint/DenseFace.h"
#include "stylerbutton/widget/StylerButtonWidget.h"

namespace styler {

// What the widget holds behind its public face: the button model and the host
// services it asks for. Setting a property goes to the model's setter; the model's
// PropertyChanged comes back here and becomes the property's NOTIFY signal.
class StylerButtonWidgetPrivate : public ButtonHost {
public:
    explicit StylerButtonWidgetPrivate(StylerButtonWidget& q);

    // ButtonHost
    void PropertyChanged(const QString& name) override;
    QString AmbientDisplayName() const override { return q_.objectName(); }
    platform::FontRef AmbientFont() const override { return ambientFont_; }
    bool AmbientUserMode() const override { return userMode_; }

    void Initialised();   // after InitNew or LoadDesign: the widget's font follows the button's
    void RegionChanged(const QRegion& region);
    bool InsideWindow(QPointF position) const;
    void EmitNotify(const QString& name);

    StylerButtonWidget& q_;
    platform::FontRef ambientFont_;
    bool userMode_ = true;
    StylerButton button_;
    QRegion appliedMask_;
    bool initialised_ = false;
    bool painting_ = false;          // inside paintEvent: the face is being shown already
    bool syncingFont_ = false;       // the widget's font is being set from the button's
    bool leftPressInside_ = false;   // a click is a left press and release inside
    QHash<int, QChar> accessKeys_;   // shortcut id → key as given
    paint::DenseFace denseFace_;     // the face at device resolution, on a dense screen
};

} // namespace styler
