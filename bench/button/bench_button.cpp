// A full repaint (paint request: Cls, then the repaint) of the main window's button,
// 113 x 33, Theme 3, caption "解析" in "微软雅黑" 9 pt, in each of its five looks,
// against a QPushButton of the same size drawn by QWidget::render: once styled by a
// style sheet with a comparable gradient, rounded border and caption, once plain.
// The same at device-pixel ratio 2, as the live widget shows it on a dense screen:
// the paint request with the dense face (paint::DenseFace: the face enlarged before
// its icon and caption, which are drawn again at device pixels), drawn into an image
// of ratio 2, against the style-sheet QPushButton rendered into an image of ratio 2.
// At the end the ratios to the QPushButton at the same ratio are printed.
// Run with QT_QPA_PLATFORM=offscreen (set here when unset).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "platform/base/Colour.h"
#include "platform/text/Font.h"
#include "stylerbutton/RecordingHost.h"
#include "stylerbutton/StylerButton.h"
#include "stylerbutton/paint/DenseFace.h"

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

// What the widget's paint event does on a screen of ratio 2, the backing store
// being an image of that ratio.
void BM_StylerButtonRepaint2x(benchmark::State& state)
{
    const auto look = Look(state.range(0));
    MainWindowButton b(look);
    styler::paint::DenseFace face;
    QImage target(2 * kW, 2 * kH, QImage::Format_RGB32);
    target.setDevicePixelRatio(2);
    for (auto _ : state) {
        b.button.UserControl_Paint(face.Surface(2));
        QPainter painter(&target);
        face.Show(painter, 2);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
    state.SetLabel(kLookNames[look]);
}
BENCHMARK(BM_StylerButtonRepaint2x)->DenseRange(Disabled, Pressed)->Unit(benchmark::kMicrosecond);

// The focused look at a fractional ratio (the argument in hundredths): the dense
// face at density 2, resampled by area onto the device pixels.
void BM_StylerButtonRepaintFractional(benchmark::State& state)
{
    const double ratio = double(state.range(0)) / 100;
    MainWindowButton b(Focused);
    styler::paint::DenseFace face;
    QImage target(int(std::ceil(kW * ratio)), int(std::ceil(kH * ratio)), QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        b.button.UserControl_Paint(face.Surface(styler::paint::DenseFace::DensityFor(ratio)));
        QPainter painter(&target);
        face.Show(painter, ratio);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
    state.SetLabel("focused");
}
BENCHMARK(BM_StylerButtonRepaintFractional)->Arg(125)->Arg(150)->Unit(benchmark::kMicrosecond);

void RenderPushButton(benchmark::State& state, QPushButton& button, int ratio = 1)
{
    button.setText(QStringLiteral("解析"));
    button.setFont(platform::ToQFont(*platform::MakeFont(QStringLiteral("微软雅黑"), 9, 400, 134)));
    button.resize(kW, kH);
    QImage target(ratio * kW, ratio * kH, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    button.render(&target);   // polish and lay out once, outside the loop
    for (auto _ : state) {
        button.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void StyleWithSheet(QPushButton& button)
{
    button.setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid rgb(99,99,99); border-radius: 4px; color: black;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(251,251,251), stop:0.48 rgb(226,226,226),"
        " stop:0.52 rgb(219,220,220), stop:1 rgb(221,242,248)); }"));
}

void BM_QPushButtonStyleSheet(benchmark::State& state)
{
    QPushButton button;
    StyleWithSheet(button);
    RenderPushButton(state, button);
}
BENCHMARK(BM_QPushButtonStyleSheet)->Unit(benchmark::kMicrosecond);

void BM_QPushButtonStyleSheet2x(benchmark::State& state)
{
    QPushButton button;
    StyleWithSheet(button);
    RenderPushButton(state, button, 2);
}
BENCHMARK(BM_QPushButtonStyleSheet2x)->Unit(benchmark::kMicrosecond);

void BM_QPushButtonPlain(benchmark::State& state)
{
    QPushButton button;
    RenderPushButton(state, button);
}
BENCHMARK(BM_QPushButtonPlain)->Unit(benchmark::kMicrosecond);

// The console's table, and then each repaint against the style-sheet QPushButton at
// the same ratio: from the medians when repetitions give them, else the means; by
// wall time and by CPU time (steadier while other work shares the machine).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate;
            if (run.error_occurred || (median && run.aggregate_name != "median"))
                continue;
            Figure& figure = figures_[run.run_name.str()];
            if (median)
                figure = Figure{};
            if (median || !figure.median) {
                figure.real += run.GetAdjustedRealTime();
                figure.cpu += run.GetAdjustedCPUTime();
                figure.count += 1;
                figure.median = median;
                figure.label = run.report_label;
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        PrintRatios("BM_StylerButtonRepaint/", "BM_QPushButtonStyleSheet", "1");
        PrintRatios("BM_StylerButtonRepaint2x/", "BM_QPushButtonStyleSheet2x", "2");
    }

private:
    struct Figure {
        double real = 0, cpu = 0;
        int count = 0;
        bool median = false;
        std::string label;
    };
    void PrintRatios(const std::string& ours, const std::string& theirs, const char* ratio)
    {
        const auto reference = figures_.find(theirs);
        if (reference == figures_.end() || reference->second.real <= 0 || reference->second.cpu <= 0)
            return;
        const Figure& qt = reference->second;
        std::printf("ratio %s: repaint / style-sheet QPushButton (%.1f us wall, %.1f us CPU):\n", ratio,
                    qt.real / qt.count, qt.cpu / qt.count);
        for (const auto& [name, figure] : figures_)
            if (name.rfind(ours, 0) == 0)
                std::printf("  %-9s %.2f wall  %.2f CPU\n", figure.label.c_str(),
                            (figure.real / figure.count) / (qt.real / qt.count),
                            (figure.cpu / figure.count) / (qt.cpu / qt.count));
    }
    std::map<std::string, Figure> figures_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
