// A full repaint (paint request: Cls, then the repaint) of the main window's button,
// 113 x 33, Theme 3, caption "解析" in "微软雅黑" 9 pt, in each of its five looks,
// against a QPushButton of the same size drawn by QWidget::render: once styled by a
// style sheet with a comparable gradient, rounded border and caption, once plain.
// Run with QT_QPA_PLATFORM=offscreen (set here when unset).
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "platform/base/Colour.h"
#include "platform/text/Font.h"
#include "stylerbutton/RecordingHost.h"
#include "stylerbutton/StylerButton.h"

namespace {

constexpr int kW = 113, kH = 33;

enum Look { Disabled, Base, Hover, Focused, Pressed };
constexpr const char* kLookNames[] = {"disabled", "base", "hover", "focused", "pressed"};

// The button as the main window's saved state makes it.
struct MainWindowButton {
    styler::RecordingHost host;
    styler::StylerButton button{host, kW, kH};

    explicit MainWindowButton(Look look)
    {
        button.InitProperties();
        button.SetCaption(QStringLiteral("解析"));
        button.SetCaptionDisableColor(platform::RGB(183, 182, 186));
        button.SetIconDisableColor(platform::RGB(178, 178, 178));
        button.SetCaptionEffectColor(platform::RGB(255, 255, 255));
        button.SetTheme(3);
        button.SetFont(platform::MakeFont(QStringLiteral("微软雅黑"), 9, 400, 134));
        button.SetEnabled(look != Disabled);
        button.SetFlagsForTools({look == Pressed, look == Hover, look == Focused || look == Pressed});
    }
};

void BM_StylerButtonRepaint(benchmark::State& state)
{
    const auto look = Look(state.range(0));
    MainWindowButton b(look);
    for (auto _ : state) {
        b.button.UserControl_Paint();
        benchmark::DoNotOptimize(b.button.Surface().Image().constBits());
    }
    state.SetLabel(kLookNames[look]);
}
BENCHMARK(BM_StylerButtonRepaint)->DenseRange(Disabled, Pressed)->Unit(benchmark::kMicrosecond);

void RenderPushButton(benchmark::State& state, QPushButton& button)
{
    button.setText(QStringLiteral("解析"));
    button.setFont(platform::ToQFont(*platform::MakeFont(QStringLiteral("微软雅黑"), 9, 400, 134)));
    button.resize(kW, kH);
    QImage target(kW, kH, QImage::Format_RGB32);
    button.render(&target);   // polish and lay out once, outside the loop
    for (auto _ : state) {
        button.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_QPushButtonStyleSheet(benchmark::State& state)
{
    QPushButton button;
    button.setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid rgb(99,99,99); border-radius: 4px; color: black;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(251,251,251), stop:0.48 rgb(226,226,226),"
        " stop:0.52 rgb(219,220,220), stop:1 rgb(221,242,248)); }"));
    RenderPushButton(state, button);
}
BENCHMARK(BM_QPushButtonStyleSheet)->Unit(benchmark::kMicrosecond);

void BM_QPushButtonPlain(benchmark::State& state)
{
    QPushButton button;
    RenderPushButton(state, button);
}
BENCHMARK(BM_QPushButtonPlain)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
