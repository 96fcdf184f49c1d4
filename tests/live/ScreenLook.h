#pragma once

#include <memory>

#include <QtCore/QMetaType>
#include <QtGui/QImage>
#include <QtGui/QRegion>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include "stylerbutton/RecordingHost.h"
#include "stylerbutton/StylerButton.h"
#include "stylerbutton/widget/StylerButtonWidget.h"

// A live button's face as the X server shows it, against the face a second button
// in the same state draws off-screen: what the user sees must be exactly what the
// model draws for its flags, pixel for pixel, inside the button's window region.
namespace live {

// The button of the look tests: Theme 3, a Chinese caption, a font named outright
// so that the live button and its off-screen twin draw with the same one.
inline void DressForLookTest(styler::StylerButton& b)
{
    b.SetTheme(3);
    b.SetCaption(QStringLiteral("解析"));
    b.SetFont(platform::MakeFont(QStringLiteral("宋体"), 9, 400, 134));
}

struct ReferenceFace {
    QImage image;
    QRegion region;   // the button's window region; outside it the window behind shows
};

// The face a dressed button of this size draws with these flags.
inline ReferenceFace DrawReference(QSize size, styler::StylerButton::State flags)
{
    styler::RecordingHost host;   // a design view: no hover poll of its own
    styler::StylerButton twin(host, size.width(), size.height());
    twin.InitProperties();
    DressForLookTest(twin);
    twin.SetFlagsForTools(flags);
    twin.UserControl_Paint();
    return {twin.Surface().Image().copy(), twin.Surface().WindowRegion()};
}

// Read back from the root window: the frame the server shows, not the widget's
// own backing store, which may hold a face not yet put on the screen.
inline QImage OnScreen(const QWidget& widget)
{
    const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
    return widget.screen()
        ->grabWindow(0, origin.x(), origin.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Empty when every pixel inside the region is the reference's; otherwise the first
// pixel that differs and how many do.
inline QString Difference(const QImage& shown, const ReferenceFace& face)
{
    if (shown.size() != face.image.size())
        return QStringLiteral("shown %1×%2, drawn %3×%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(face.image.width())
            .arg(face.image.height());
    QString first;
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb seen = shown.pixel(x, y) & RGB_MASK, drawn = face.image.pixel(x, y) & RGB_MASK;
            if (seen == drawn || !face.region.contains(QPoint(x, y)))
                continue;
            if (differing++ == 0)
                first = QStringLiteral("(%1,%2) shows #%3, the face has #%4")
                            .arg(x)
                            .arg(y)
                            .arg(seen, 6, 16, QChar(u'0'))
                            .arg(drawn, 6, 16, QChar(u'0'));
        }
    }
    return differing == 0 ? QString() : QStringLiteral("%1 pixels differ, first %2").arg(differing).arg(first);
}

// Where the pointer goes in the look tests.
enum class Spot {
    ButtonMiddle,
    CutCorner,   // inside the button's rectangle, outside its rounded region
    Window,      // the button's own top-level window, beside the button
    Desktop,     // the bare root window: no window of anyone's
};

// A small top-level window with one dressed, live button: its hover poll runs by
// itself, as in the program, and nothing lies over it.
struct LookWindow {
    LookWindow() : window(std::make_unique<QWidget>())
    {
        window->setWindowFlags(Qt::FramelessWindowHint);
        window->setGeometry(420, 100, 200, 100);   // clear of the other tests' window; fits 640 × 480
        button = new styler::StylerButtonWidget(QStringLiteral("StylerButton1"), window.get());
        button->setGeometry(44, 34, 113, 33);
        button->InitNew();   // live: tmrCheck polls every 50 ms
        DressForLookTest(button->Button());
    }
    // Shown, and without the focus: the base look is the one without.
    bool Show()
    {
        window->show();
        button->clearFocus();
        return QTest::qWaitForWindowExposed(window.get());
    }
    QPoint At(Spot spot) const
    {
        switch (spot) {
        case Spot::ButtonMiddle: return button->mapToGlobal(QPoint(56, 16));
        case Spot::CutCorner: return button->mapToGlobal(QPoint(0, 0));
        case Spot::Window: return window->mapToGlobal(QPoint(10, 10));
        case Spot::Desktop: return window->geometry().bottomLeft() + QPoint(0, 50);
        }
        return {};
    }
    ReferenceFace Face(styler::StylerButton::State flags) const { return DrawReference(button->size(), flags); }
    // Empty when the screen shows the face.
    QString ShowsFace(const ReferenceFace& face) const { return Difference(OnScreen(*button), face); }

    std::unique_ptr<QWidget> window;
    styler::StylerButtonWidget* button = nullptr;
};

} // namespace live

Q_DECLARE_METATYPE(live::Spot)
