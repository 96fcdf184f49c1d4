#pragma once

// StylerButtonWidget: a themed, owner-drawn push button. Its face is painted by the
// library's own raster code, pixel for pixel the same on every machine, in one of
// three themes and five looks (disabled, normal, hovered, focused, pressed), inside a
// rounded window region, with an optional icon and a caption in nine positions with
// five text effects.
//
// Use it as any Qt widget: create it in code or in Qt Designer (the plugin puts it in
// the widget box under "Styler Buttons"), set its properties, connect to clicked().
// Every property change repaints the whole face at once: when a setter returns, the
// face is complete. On a high-density screen the face keeps its geometry at logical
// pixels while the icon and caption are drawn at device resolution. Every setter also emits its NOTIFY signal when called, whether or
// not the value differs (the control marks its stored form out of date each time).

#include <cstdint>
#include <memory>

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <StylerButton/stylerbutton_export.h>

namespace platform {
struct DesignControl;
struct StdFont;
}

namespace styler {

class StylerButton;
class StylerButtonWidgetPrivate;

class STYLERBUTTON_EXPORT StylerButtonWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(CaptionAlignment captionAlignment READ captionAlignment WRITE setCaptionAlignment RESET resetCaptionAlignment NOTIFY captionAlignmentChanged)
    Q_PROPERTY(IconAlignment iconAlignment READ iconAlignment WRITE setIconAlignment RESET resetIconAlignment NOTIFY iconAlignmentChanged)
    Q_PROPERTY(QString caption READ caption WRITE setCaption RESET resetCaption NOTIFY captionChanged)
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor RESET resetForeColor NOTIFY foreColorChanged)
    Q_PROPERTY(QColor captionDisableColor READ captionDisableColor WRITE setCaptionDisableColor RESET resetCaptionDisableColor NOTIFY captionDisableColorChanged)
    Q_PROPERTY(QColor captionEffectColor READ captionEffectColor WRITE setCaptionEffectColor RESET resetCaptionEffectColor NOTIFY captionEffectColorChanged)
    Q_PROPERTY(CaptionEffect captionEffect READ captionEffect WRITE setCaptionEffect RESET resetCaptionEffect NOTIFY captionEffectChanged)
    Q_PROPERTY(int captionOffsetX READ captionOffsetX WRITE setCaptionOffsetX RESET resetCaptionOffsetX NOTIFY captionOffsetXChanged)
    Q_PROPERTY(int captionOffsetY READ captionOffsetY WRITE setCaptionOffsetY RESET resetCaptionOffsetY NOTIFY captionOffsetYChanged)
    Q_PROPERTY(int shadowOffsetX READ shadowOffsetX WRITE setShadowOffsetX RESET resetShadowOffsetX NOTIFY shadowOffsetXChanged)
    Q_PROPERTY(int shadowOffsetY READ shadowOffsetY WRITE setShadowOffsetY RESET resetShadowOffsetY NOTIFY shadowOffsetYChanged)
    Q_PROPERTY(QColor iconDisableColor READ iconDisableColor WRITE setIconDisableColor RESET resetIconDisableColor NOTIFY iconDisableColorChanged)
    Q_PROPERTY(Theme theme READ theme WRITE setTheme RESET resetTheme NOTIFY themeChanged)
    Q_PROPERTY(bool focusDottedRect READ focusDottedRect WRITE setFocusDottedRect RESET resetFocusDottedRect NOTIFY focusDottedRectChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont RESET resetFont NOTIFY fontChanged)
    Q_PROPERTY(QColor iconTransparentColour READ iconTransparentColour WRITE setIconTransparentColour RESET resetIconTransparentColour NOTIFY iconTransparentColourChanged)
    Q_PROPERTY(QPixmap icon READ icon WRITE setIcon RESET resetIcon NOTIFY iconChanged)
    Q_PROPERTY(int roundedValue READ roundedValue WRITE setRoundedValue RESET resetRoundedValue NOTIFY roundedValueChanged)

public:
    // Every value of an int is a value of these enumerations (a button stores whatever it
    // is given), hence the fixed underlying type.
    // Where the caption sits: a 3 × 3 grid numbered by columns, left column first.
    enum CaptionAlignment : int {
        AlignLeftTop = 1, AlignLeftMiddle, AlignLeftBottom,
        AlignCenterTop, AlignCenter, AlignCenterBottom,
        AlignRightTop, AlignRightMiddle, AlignRightBottom,
    };
    Q_ENUM(CaptionAlignment)
    // Where the icon sits; any other value shows no icon.
    enum IconAlignment : int { NoIcon = 0, IconLeft = 1, IconRight = 2 };
    Q_ENUM(IconAlignment)
    // How the caption is drawn on an enabled button; any other value draws no caption.
    enum CaptionEffect : int { Plain = 1, Embossed, Engraved, Outline, Shadow };
    Q_ENUM(CaptionEffect)
    // The three looks; any other value draws no face.
    enum Theme : int { Theme1 = 1, Theme2, Theme3 };
    Q_ENUM(Theme)

    // A new button with every property at its default (see the RESET functions); its
    // caption starts as the object's name, which is empty until one is given.
    explicit StylerButtonWidget(QWidget* parent = nullptr);
    ~StylerButtonWidget() override;

    // The properties, in the order above. Values outside an enumeration are stored
    // as given and drawn as the enumeration says. Colours use their red, green and
    // blue only. Offsets are 16-bit: a value beyond −32768..32767 is clamped.
    CaptionAlignment captionAlignment() const;
    void setCaptionAlignment(CaptionAlignment value);   // also resets both caption offsets to 0
    void resetCaptionAlignment();                       // AlignCenter
    IconAlignment iconAlignment() const;
    void setIconAlignment(IconAlignment value);
    void resetIconAlignment();   // IconLeft
    QString caption() const;
    void setCaption(const QString& value);
    void resetCaption();   // the object's name
    QColor foreColor() const;
    void setForeColor(const QColor& value);
    void resetForeColor();   // black
    QColor captionDisableColor() const;
    void setCaptionDisableColor(const QColor& value);
    void resetCaptionDisableColor();   // (212, 212, 212)
    QColor captionEffectColor() const;
    void setCaptionEffectColor(const QColor& value);
    void resetCaptionEffectColor();   // white
    CaptionEffect captionEffect() const;
    void setCaptionEffect(CaptionEffect value);
    void resetCaptionEffect();   // Plain
    int captionOffsetX() const;
    void setCaptionOffsetX(int value);
    void resetCaptionOffsetX();   // 0
    int captionOffsetY() const;
    void setCaptionOffsetY(int value);
    void resetCaptionOffsetY();   // 0
    int shadowOffsetX() const;
    void setShadowOffsetX(int value);
    void resetShadowOffsetX();   // 2
    int shadowOffsetY() const;
    void setShadowOffsetY(int value);
    void resetShadowOffsetY();   // 2
    QColor iconDisableColor() const;
    void setIconDisableColor(const QColor& value);
    void resetIconDisableColor();   // (212, 212, 212)
    Theme theme() const;
    void setTheme(Theme value);   // on a disabled button also sets the theme's disable colours
    void resetTheme();            // Theme1
    bool focusDottedRect() const;
    void setFocusDottedRect(bool value);
    void resetFocusDottedRect();   // true

    // The button's own Enabled. It hides QWidget's: a disabled button still takes the
    // focus (its window stays enabled) but ignores clicks and keys and looks disabled.
    // When Qt disables the widget from outside (a disabled parent or window), the
    // button looks and behaves disabled too, and comes back to its own Enabled when
    // Qt enables it again; isEnabled() still answers the button's own value.
    bool isEnabled() const;
    void setEnabled(bool value);
    void resetEnabled();   // true

    // The caption's font, kept in step with the widget's font: QWidget::setFont (also
    // through a QWidget pointer) sets it too, with one repaint either way.
    QFont font() const;
    void setFont(const QFont& value);
    void resetFont();   // the ambient font: "宋体", 9 points, Chinese character set
    QColor iconTransparentColour() const;
    void setIconTransparentColour(const QColor& value);
    void resetIconTransparentColour();   // magenta (255, 0, 255)
    QPixmap icon() const;
    void setIcon(const QPixmap& value);   // a null pixmap removes the icon
    void resetIcon();                     // none
    int roundedValue() const;
    void setRoundedValue(int value);   // corner size; below 1 is drawn (and then stored) as 1
    void resetRoundedValue();          // 5

    // Design mode: false in a form designer, where the button does not poll the
    // pointer for its hover look (no timer runs). True by default.
    bool userMode() const;
    void setUserMode(bool live);

    QSize sizeHint() const override;

public Q_SLOTS:
    // Paints a four-corner gradient onto the button's own face (the device context 0 is
    // the face); it shows until the next repaint. Colours are 0x00BBGGRR values.
    void drawGradientFourColour(int objectHdc, int left, int top, int width, int height, int topLeftColour,
                                int topRightColour, int bottomLeftColour, int bottomRightColour);
    void about();   // does nothing

Q_SIGNALS:
    // The ten events, in their declared order. A left press and release inside the
    // button is a click, and so is Enter (its keyPress runs first and may cancel it);
    // Space shows the pressed look while held but does not click. The reference arguments come back to the button, which
    // reads them again after the handlers ran: connect with Qt::DirectConnection (the
    // default within one thread) to change them, e.g. set keyAscii to 0 in keyPress
    // to swallow Enter. Key codes are desktop virtual-key numbers; mouse buttons 1
    // left, 2 right, 4 middle; shift bits 1 Shift, 2 Ctrl, 4 Alt.
    void clicked();
    void doubleClicked();
    void keyDown(qint16& keyCode, qint16& shift);
    void keyPress(qint16& keyAscii);
    void keyUp(qint16& keyCode, qint16& shift);
    void mouseDown(qint16& button, qint16& shift, float& x, float& y);
    void mouseMove(qint16& button, qint16& shift, float& x, float& y);
    void mouseUp(qint16& button, qint16& shift, float& x, float& y);
    void mouseEnters(int x, int y);   // screen pixels, by the hover poll
    void mouseLeaves(int x, int y);

    // NOTIFY signals, emitted by every setter call (also with an unchanged value)
    // and for the offsets and disable colours a setter changes on the side.
    void captionAlignmentChanged(styler::StylerButtonWidget::CaptionAlignment value);
    void iconAlignmentChanged(styler::StylerButtonWidget::IconAlignment value);
    void captionChanged(const QString& value);
    void foreColorChanged(const QColor& value);
    void captionDisableColorChanged(const QColor& value);
    void captionEffectColorChanged(const QColor& value);
    void captionEffectChanged(styler::StylerButtonWidget::CaptionEffect value);
    void captionOffsetXChanged(int value);
    void captionOffsetYChanged(int value);
    void shadowOffsetXChanged(int value);
    void shadowOffsetYChanged(int value);
    void iconDisableColorChanged(const QColor& value);
    void themeChanged(styler::StylerButtonWidget::Theme value);
    void focusDottedRectChanged(bool value);
    void enabledChanged(bool value);
    void fontChanged(const QFont& value);
    void iconTransparentColourChanged(const QColor& value);
    void iconChanged(const QPixmap& value);
    void roundedValueChanged(int value);

    // Any property changed, by the name the stored form uses ("CaptionDisableColor").
    void propertyChanged(const QString& name);
    // A repaint has begun (every repaint starts by setting the window region).
    void repainting();

public:
    // For this project's own host window and tests; not part of the library's API.
    // The model behind the widget, the design-file form of its properties, the
    // host's ambient font and the keys that raise the access-key notification.
    explicit StylerButtonWidget(const QString& name, QWidget* parent = nullptr);   // not initialised: InitNew or LoadDesign
    StylerButton& Button();
    const StylerButton& Button() const;
    std::int32_t Hwnd() const;
    void InitNew();
    void LoadDesign(const platform::DesignControl& control);
    platform::DesignControl SaveDesign();
    void SetAmbientFont(std::shared_ptr<platform::StdFont> font);
    void SetAmbientUserMode(bool userMode) { setUserMode(userMode); }
    void SetAccessKeys(const QString& keys);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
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
    friend class StylerButtonWidgetPrivate;
    std::unique_ptr<StylerButtonWidgetPrivate> d_;
};

} // namespace styler
