#pragma once

#include <QtCore/QHash>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

#include "platform/store/DesignFile.h"
#include "platform/windowing/Windowing.h"
#include "stylerbutton/StylerButton.h"
#include "stylerbutton/paint/DenseFace.h"

namespace styler {

// A live StylerButton: a QWidget that owns one button, hands it Qt's events as the
// platform's notifications and shows the face of its last repaint.
//
// It is also the button's host: the display name is the widget's object name, the
// ambient font and user mode can be set (a live program: true), and each changed
// property is announced by propertyChanged().
//
// Pixels: the button draws at logical pixels, one surface pixel per logical pixel;
// on a high-density screen each is shown as a block of device pixels without
// smoothing, so the face stays sharp (no blur) at the size the design gives.
class StylerButtonWidget : public QWidget, public ButtonHost {
    Q_OBJECT

public:
    explicit StylerButtonWidget(const QString& name = QString(), QWidget* parent = nullptr);
    ~StylerButtonWidget() override;

    StylerButton& Button() { return button_; }
    const StylerButton& Button() const { return button_; }
    platform::Hwnd Hwnd() const { return button_.Surface().hWnd(); }

    // ButtonHost
    void PropertyChanged(const QString& name) override;
    QString AmbientDisplayName() const override { return objectName(); }
    platform::FontRef AmbientFont() const override { return ambientFont_; }
    bool AmbientUserMode() const override { return userMode_; }
    void SetAmbientFont(platform::FontRef font) { ambientFont_ = std::move(font); }
    void SetAmbientUserMode(bool userMode) { userMode_ = userMode; }

    // A new button (property initialisation), or one from its saved state: the
    // host's size ("_extentx"/"_extenty", hundredths of a millimetre) and the
    // button's keys. Run one of them once, before the widget is shown.
    void InitNew();
    void LoadDesign(const platform::DesignControl& control);
    // The control's section: name, kind, size and the button's keys.
    platform::DesignControl SaveDesign();

    // The keys (letters or digits) that raise the access-key notification with Alt.
    // The button assigns none itself; this is the host's choice.
    void SetAccessKeys(const QString& keys);

    QSize sizeHint() const override;

signals:
    void propertyChanged(const QString& name);
    // The button has begun a repaint (every repaint starts by setting the region).
    void repainting();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void RegionChanged(const QRegion& region);
    bool InsideWindow(QPointF position) const;

    platform::FontRef ambientFont_;
    bool userMode_ = true;
    StylerButton button_;
    QRegion appliedMask_;
    bool painting_ = false;       // inside paintEvent: the face is being shown already
    bool leftPressInside_ = false;   // a click is a left press and release inside
    QHash<int, QChar> accessKeys_;   // shortcut id → key as given
    paint::DenseFace denseFace_;     // the face on screens of more than one device pixel a pixel
};

} // namespace styler
