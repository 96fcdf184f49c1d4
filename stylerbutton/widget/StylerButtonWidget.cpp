#include "stylerbutton/widget/StylerButtonWidget.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>

#include "platform/store/Himetric.h"
#include "platform/windowing/LiveWindowing.h"
#include "stylerbutton/widget/StylerButtonAccessible.h"
#include "stylerbutton/widget/VirtualKeys.h"

namespace styler {

namespace {

constexpr int kLargestSide = 8192;   // pixels; a saved size beyond this is not a button

struct MouseArgs {
    std::int16_t Button, Shift;
    float x, y;
};

MouseArgs ArgsOf(const QMouseEvent& event, Qt::MouseButtons buttons)
{
    return {MouseButtonsOf(buttons), ShiftStateOf(event.modifiers()), float(event.position().x()),
            float(event.position().y())};
}

// The saved size in pixels, or the current one when the stored value is no size.
int SavedSide(const platform::PropertyBag& bag, QStringView key, int current)
{
    const int pixels = platform::HimetricToPixels(bag.ReadInt32(key, platform::PixelsToHimetric(current)));
    const platform::PropertyBag::Entry* entry = bag.Find(key);
    if (!entry || (pixels >= 1 && pixels <= kLargestSide))
        return pixels;
    bag.Warn(*entry, QStringLiteral("not a size of 1 to %1 pixels").arg(kLargestSide),
             QString::number(platform::PixelsToHimetric(current)));
    return current;
}

} // namespace

StylerButtonWidget::StylerButtonWidget(const QString& name, QWidget* parent)
    : QWidget(parent)
    // The host's font where the saved state names none: the desktop's dialog font.
    , ambientFont_(platform::MakeFont(QStringLiteral("宋体"), 9, 400, 134))
    , button_(*this)
{
    setObjectName(name);
    platform::InstallLiveServicesIfNone();
    InstallStylerButtonAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);                  // moves without a button held are notifications too
    setAttribute(Qt::WA_OpaquePaintEvent);   // the face covers every pixel inside the region
    button_.Surface().SetHwnd(platform::HwndOf(this));
    button_.Surface().onWindowRegion = [this](const QRegion& region, bool) { RegionChanged(region); };
    resize(button_.Surface().ScaleWidth(), button_.Surface().ScaleHeight());
}

StylerButtonWidget::~StylerButtonWidget()
{
    button_.Surface().onWindowRegion = nullptr;
}

void StylerButtonWidget::PropertyChanged(const QString& name)
{
    if (name == u"Caption") {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    emit propertyChanged(name);
}

void StylerButtonWidget::InitNew()
{
    button_.InitProperties();
}

void StylerButtonWidget::LoadDesign(const platform::DesignControl& control)
{
    platform::PropertyBag bag = control.properties;
    const int width = SavedSide(bag, u"_extentx", this->width());
    const int height = SavedSide(bag, u"_extenty", this->height());
    resize(width, height);
    button_.Surface().Resize(width, height);   // the loading repaints already draw at the saved size
    button_.ReadProperties(bag);
}

platform::DesignControl StylerButtonWidget::SaveDesign()
{
    platform::DesignControl control;
    control.name = objectName();
    control.kind = QStringLiteral("StylerButton");
    control.properties.WriteInt32(u"_extentx", platform::PixelsToHimetric(width()), 0);
    control.properties.WriteInt32(u"_extenty", platform::PixelsToHimetric(height()), 0);
    button_.WriteProperties(control.properties);
    return control;
}

void StylerButtonWidget::SetAccessKeys(const QString& keys)
{
    for (auto it = accessKeys_.cbegin(); it != accessKeys_.cend(); ++it)
        releaseShortcut(it.key());
    accessKeys_.clear();
    for (QChar key : keys) {
        const int id = grabShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key.toUpper().unicode()))));
        accessKeys_.insert(id, key);
    }
}

QSize StylerButtonWidget::sizeHint() const
{
    return {button_.Surface().ScaleWidth(), button_.Surface().ScaleHeight()};
}

// A mask change asks for a repaint of its own, and every repaint sets the region
// again: the mask is applied only when the region differs, or painting never ends.
void StylerButtonWidget::RegionChanged(const QRegion& region)
{
    if (region != appliedMask_) {
        appliedMask_ = region;
        if (painting_)
            QMetaObject::invokeMethod(this, [this] { setMask(appliedMask_); }, Qt::QueuedConnection);
        else
            setMask(region);
    }
    if (!painting_)
        update();   // show the new face; the paint event that follows draws it again
    emit repainting();
}

bool StylerButtonWidget::InsideWindow(QPointF position) const
{
    const QPoint point = position.toPoint();
    return rect().contains(point) && (appliedMask_.isEmpty() || appliedMask_.contains(point));
}

bool StylerButtonWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (const auto key = accessKeys_.constFind(shortcut->shortcutId()); key != accessKeys_.cend()) {
            button_.UserControl_AccessKeyPress(std::int16_t(key->unicode()));
            return true;
        }
    }
    return QWidget::event(event);
}

void StylerButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double ratio = paint::DeviceRatio(painter);
    const int density = paint::DenseFace::DensityFor(ratio);
    painting_ = true;
    if (density == 1)
        button_.UserControl_Paint();
    else
        button_.UserControl_Paint(denseFace_.Surface(density));   // and the face at device resolution
    painting_ = false;
    if (density == 1) {
        // One surface pixel per logical pixel, no smoothing: the face the button drew.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPoint(0, 0), button_.Surface().Image());
        return;
    }
    // A dense screen: the design's geometry in blocks, icon and caption at device pixels.
    denseFace_.Show(painter, ratio);
}

void StylerButtonWidget::resizeEvent(QResizeEvent*)
{
    if (button_.Surface().ScaleWidth() == width() && button_.Surface().ScaleHeight() == height())
        return;
    button_.Surface().Resize(width(), height());
    // The platform's paint request after a resize, here rather than in the paint
    // event so that the new region becomes the mask at once.
    button_.UserControl_Paint();
}

void StylerButtonWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressInside_ = InsideWindow(event->position());
    MouseArgs a = ArgsOf(*event, event->button());
    button_.UserControl_MouseDown(a.Button, a.Shift, a.x, a.y);
}

// The second press of a double click is no button-down: it is the double click.
void StylerButtonWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return mousePressEvent(event);
    leftPressInside_ = false;   // its release is no click
    button_.UserControl_DblClick();
}

void StylerButtonWidget::mouseMoveEvent(QMouseEvent* event)
{
    MouseArgs a = ArgsOf(*event, event->buttons());
    button_.UserControl_MouseMove(a.Button, a.Shift, a.x, a.y);
}

// Qt delivers the release to the widget that had the press, wherever the pointer
// is now; it is a click only when it ends inside, after a left press inside.
void StylerButtonWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    const bool click = left && leftPressInside_ && InsideWindow(event->position());
    if (left)
        leftPressInside_ = false;
    MouseArgs a = ArgsOf(*event, event->button());
    QPointer<StylerButtonWidget> alive(this);   // a host handler may close the window
    button_.UserControl_MouseUp(a.Button, a.Shift, a.x, a.y);
    if (alive && click)
        button_.UserControl_Click();
}

void StylerButtonWidget::keyPressEvent(QKeyEvent* event)
{
    std::int16_t code = VirtualKeyOf(*event);
    std::int16_t shift = ShiftStateOf(event->modifiers());
    QPointer<StylerButtonWidget> alive(this);
    button_.UserControl_KeyDown(code, shift);
    const QString text = event->text();
    if (alive && !text.isEmpty()) {
        // The character code as a signed 16-bit number, as the desktop passes it.
        std::int16_t ascii = std::int16_t(text.at(0).unicode());
        button_.UserControl_KeyPress(ascii);
    }
}

void StylerButtonWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;   // a held key repeats its key-down only
    std::int16_t code = VirtualKeyOf(*event);
    std::int16_t shift = ShiftStateOf(event->modifiers());
    button_.UserControl_KeyUp(code, shift);
}

void StylerButtonWidget::focusInEvent(QFocusEvent*)
{
    button_.UserControl_GotFocus();
}

void StylerButtonWidget::focusOutEvent(QFocusEvent*)
{
    button_.UserControl_LostFocus();
}

} // namespace styler
