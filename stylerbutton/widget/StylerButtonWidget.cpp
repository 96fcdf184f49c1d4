#include "stylerbutton/widget/StylerButtonWidgetPrivate.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>

#include "platform/store/Himetric.h"
#include "platform/windowing/LiveServices.h"
#include "platform/windowing/WidgetHwnd.h"
#include "stylerbutton/widget/QtValues.h"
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

StylerButtonWidgetPrivate::StylerButtonWidgetPrivate(StylerButtonWidget& q)
    : q_(q)
    // The host's font where the saved state names none: the desktop's dialog font.
    , ambientFont_(platform::MakeFont(QStringLiteral("宋体"), 9, 400, 134))
    , button_(*this)
{
    // The ten events become the widget's signals; handlers connected directly may
    // change the reference arguments, which the button reads again afterwards.
    ButtonEvents& events = button_.Events;
    events.Click = [&q] { emit q.clicked(); };
    events.DoubleClick = [&q] { emit q.doubleClicked(); };
    events.KeyDown = [&q](std::int16_t& code, std::int16_t& shift) { emit q.keyDown(code, shift); };
    events.KeyPress = [&q](std::int16_t& ascii) { emit q.keyPress(ascii); };
    events.KeyUp = [&q](std::int16_t& code, std::int16_t& shift) { emit q.keyUp(code, shift); };
    events.MouseDown = [&q](std::int16_t& b, std::int16_t& s, float& x, float& y) { emit q.mouseDown(b, s, x, y); };
    events.MouseMove = [&q](std::int16_t& b, std::int16_t& s, float& x, float& y) { emit q.mouseMove(b, s, x, y); };
    events.MouseUp = [&q](std::int16_t& b, std::int16_t& s, float& x, float& y) { emit q.mouseUp(b, s, x, y); };
    events.MouseEnters = [&q](std::int32_t x, std::int32_t y) { emit q.mouseEnters(x, y); };
    events.MouseLeaves = [&q](std::int32_t x, std::int32_t y) { emit q.mouseLeaves(x, y); };
}

void StylerButtonWidgetPrivate::PropertyChanged(const QString& name)
{
    if (name == u"Caption") {
        QAccessibleEvent changed(&q_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    if (name == u"Font" && initialised_ && !syncingFont_ && button_.Font()) {
        // The widget's own font follows, set explicitly so that a parent's font no
        // longer reaches it; the button is not told again.
        syncingFont_ = true;
        q_.QWidget::setFont(qt::ToQFont(*button_.Font()));
        syncingFont_ = false;
    }
    EmitNotify(name);
    emit q_.propertyChanged(name);
}

void StylerButtonWidgetPrivate::Initialised()
{
    initialised_ = true;
    if (button_.Font())
        PropertyChanged(QStringLiteral("Font"));
    button_.tmrCheck().SetEnabled(userMode_);
}

// A mask change asks for a repaint of its own, and every repaint sets the region
// again: the mask is applied only when the region differs, or painting never ends.
void StylerButtonWidgetPrivate::RegionChanged(const QRegion& region)
{
    if (region != appliedMask_) {
        appliedMask_ = region;
        if (painting_)
            QMetaObject::invokeMethod(&q_, [this] { q_.setMask(appliedMask_); }, Qt::QueuedConnection);
        else
            q_.setMask(region);
    }
    if (!painting_)
        q_.update();   // show the new face; the paint event that follows draws it again
    emit q_.repainting();
}

bool StylerButtonWidgetPrivate::InsideWindow(QPointF position) const
{
    const QPoint point = position.toPoint();
    return q_.rect().contains(point) && (appliedMask_.isEmpty() || appliedMask_.contains(point));
}

StylerButtonWidget::StylerButtonWidget(QWidget* parent)
    : StylerButtonWidget(QString(), parent)
{
    InitNew();
}

StylerButtonWidget::StylerButtonWidget(const QString& name, QWidget* parent)
    : QWidget(parent)
    , d_(std::make_unique<StylerButtonWidgetPrivate>(*this))
{
    setObjectName(name);
    platform::InstallLiveServicesIfNone();
    InstallStylerButtonAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);                  // moves without a button held are notifications too
    setAttribute(Qt::WA_OpaquePaintEvent);   // the face covers every pixel inside the region
    platform::Surface& surface = d_->button_.Surface();
    surface.SetHwnd(platform::HwndOf(this));
    surface.onWindowRegion = [this](const QRegion& region, bool) { d_->RegionChanged(region); };
    resize(surface.ScaleWidth(), surface.ScaleHeight());
}

StylerButtonWidget::~StylerButtonWidget()
{
    d_->button_.Surface().onWindowRegion = nullptr;
}

StylerButton& StylerButtonWidget::Button()
{
    return d_->button_;
}

const StylerButton& StylerButtonWidget::Button() const
{
    return d_->button_;
}

std::int32_t StylerButtonWidget::Hwnd() const
{
    return d_->button_.Surface().hWnd();
}

void StylerButtonWidget::SetAmbientFont(std::shared_ptr<platform::StdFont> font)
{
    d_->ambientFont_ = std::move(font);
}

bool StylerButtonWidget::userMode() const
{
    return d_->userMode_;
}

void StylerButtonWidget::setUserMode(bool live)
{
    d_->userMode_ = live;
    if (d_->initialised_)
        d_->button_.tmrCheck().SetEnabled(live);
}

void StylerButtonWidget::InitNew()
{
    d_->button_.InitProperties();
    d_->Initialised();
}

void StylerButtonWidget::LoadDesign(const platform::DesignControl& control)
{
    platform::PropertyBag bag = control.properties;
    const int width = SavedSide(bag, u"_extentx", this->width());
    const int height = SavedSide(bag, u"_extenty", this->height());
    resize(width, height);
    d_->button_.Surface().Resize(width, height);   // the loading repaints already draw at the saved size
    d_->button_.ReadProperties(bag);
    d_->Initialised();
}

platform::DesignControl StylerButtonWidget::SaveDesign()
{
    platform::DesignControl control;
    control.name = objectName();
    control.kind = QStringLiteral("StylerButton");
    control.properties.WriteInt32(u"_extentx", platform::PixelsToHimetric(width()), 0);
    control.properties.WriteInt32(u"_extenty", platform::PixelsToHimetric(height()), 0);
    d_->button_.WriteProperties(control.properties);
    return control;
}

void StylerButtonWidget::SetAccessKeys(const QString& keys)
{
    for (auto it = d_->accessKeys_.cbegin(); it != d_->accessKeys_.cend(); ++it)
        releaseShortcut(it.key());
    d_->accessKeys_.clear();
    for (QChar key : keys) {
        const int id = grabShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key.toUpper().unicode()))));
        d_->accessKeys_.insert(id, key);
    }
}

QSize StylerButtonWidget::sizeHint() const
{
    return {d_->button_.Surface().ScaleWidth(), d_->button_.Surface().ScaleHeight()};
}

bool StylerButtonWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (const auto key = d_->accessKeys_.constFind(shortcut->shortcutId()); key != d_->accessKeys_.cend()) {
            d_->button_.UserControl_AccessKeyPress(std::int16_t(key->unicode()));
            return true;
        }
    }
    return QWidget::event(event);
}

void StylerButtonWidget::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
        // Disabled or enabled from outside (a parent, the window): the look follows.
        d_->button_.SetHostEnabled(QWidget::isEnabled());
        break;
    case QEvent::FontChange:
        // QWidget::setFont called on us directly: the caption's font follows, once.
        if (d_->initialised_ && !d_->syncingFont_) {
            d_->syncingFont_ = true;
            d_->button_.SetFont(qt::FromQFont(QWidget::font(), d_->button_.Font() ? d_->button_.Font()->Charset : 0));
            d_->syncingFont_ = false;
        }
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void StylerButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double ratio = paint::DeviceRatio(painter);
    const int density = paint::DenseFace::DensityFor(ratio);
    d_->painting_ = true;
    if (density == 1)
        d_->button_.UserControl_Paint();
    else
        d_->button_.UserControl_Paint(d_->denseFace_.Surface(density));   // and the face at device resolution
    d_->painting_ = false;
    if (density == 1) {
        // One surface pixel per logical pixel, no smoothing: the face the button drew.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPoint(0, 0), d_->button_.Surface().Image());
        return;
    }
    // A dense screen: the design's geometry in blocks, icon and caption at device pixels.
    d_->denseFace_.Show(painter, ratio);
}

void StylerButtonWidget::resizeEvent(QResizeEvent*)
{
    if (d_->button_.Surface().ScaleWidth() == width() && d_->button_.Surface().ScaleHeight() == height())
        return;
    d_->button_.Surface().Resize(width(), height());
    // The platform's paint request after a resize, here rather than in the paint
    // event so that the new region becomes the mask at once.
    d_->button_.UserControl_Paint();
}

void StylerButtonWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        d_->leftPressInside_ = d_->InsideWindow(event->position());
    MouseArgs a = ArgsOf(*event, event->button());
    d_->button_.UserControl_MouseDown(a.Button, a.Shift, a.x, a.y);
}

// The second press of a double click is no button-down: it is the double click.
void StylerButtonWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return mousePressEvent(event);
    d_->leftPressInside_ = false;   // its release is no click
    d_->button_.UserControl_DblClick();
}

void StylerButtonWidget::mouseMoveEvent(QMouseEvent* event)
{
    MouseArgs a = ArgsOf(*event, event->buttons());
    d_->button_.UserControl_MouseMove(a.Button, a.Shift, a.x, a.y);
}

// Qt delivers the release to the widget that had the press, wherever the pointer
// is now; it is a click only when it ends inside, after a left press inside.
void StylerButtonWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    const bool click = left && d_->leftPressInside_ && d_->InsideWindow(event->position());
    if (left)
        d_->leftPressInside_ = false;
    MouseArgs a = ArgsOf(*event, event->button());
    QPointer<StylerButtonWidget> alive(this);   // a host handler may close the window
    d_->button_.UserControl_MouseUp(a.Button, a.Shift, a.x, a.y);
    if (alive && click)
        d_->button_.UserControl_Click();
}

void StylerButtonWidget::keyPressEvent(QKeyEvent* event)
{
    std::int16_t code = VirtualKeyOf(*event);
    std::int16_t shift = ShiftStateOf(event->modifiers());
    QPointer<StylerButtonWidget> alive(this);
    d_->button_.UserControl_KeyDown(code, shift);
    const QString text = event->text();
    if (alive && !text.isEmpty()) {
        // The character code as a signed 16-bit number, as the desktop passes it.
        std::int16_t ascii = std::int16_t(text.at(0).unicode());
        d_->button_.UserControl_KeyPress(ascii);
    }
}

void StylerButtonWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;   // a held key repeats its key-down only
    std::int16_t code = VirtualKeyOf(*event);
    std::int16_t shift = ShiftStateOf(event->modifiers());
    d_->button_.UserControl_KeyUp(code, shift);
}

void StylerButtonWidget::focusInEvent(QFocusEvent*)
{
    d_->button_.UserControl_GotFocus();
}

void StylerButtonWidget::focusOutEvent(QFocusEvent*)
{
    d_->button_.UserControl_LostFocus();
}

} // namespace styler
