// The raster primitives of a repaint, one by one, at the sizes the main window's
// 113 × 33 Theme 3 button draws them. Run with QT_QPA_PLATFORM=offscreen (set
// here when unset).
#include <benchmark/benchmark.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include "platform/base/Colour.h"
#include "platform/raster/Raster.h"
#include "platform/surface/Surface.h"
#include "stylerbutton/draw/FocusRect.h"
#include "stylerbutton/draw/FourColourGradient.h"
#include "stylerbutton/draw/GradientFillRect.h"

using platform::RGB;

namespace {

// One quadrant of a 113 × 33 face: 56 × 16 pixels, four of them in a repaint.
void BM_GradientFourColourQuadrant(benchmark::State& state)
{
    QImage face(113, 33, QImage::Format_RGB32);
    face.fill(0);
    for (auto _ : state) {
        styler::GradientFourColour(&face, 1, 1, 56, 16, RGB(213, 213, 214), RGB(239, 239, 239), RGB(193, 194, 195),
                                   RGB(234, 234, 234));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 56 * 16);
}
BENCHMARK(BM_GradientFourColourQuadrant);

// The same number of pixels as a quadrant in two long rows: set against the
// quadrant, it tells the cost of a row from the cost of its pixels.
void BM_GradientFourColourTwoLongRows(benchmark::State& state)
{
    QImage face(448, 2, QImage::Format_RGB32);
    face.fill(0);
    for (auto _ : state) {
        styler::GradientFourColour(&face, 0, 0, 448, 2, RGB(213, 213, 214), RGB(239, 239, 239), RGB(193, 194, 195),
                                   RGB(234, 234, 234));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 448 * 2);
}
BENCHMARK(BM_GradientFourColourTwoLongRows);

// The four quadrants of a repaint together.
void BM_GradientFourColourFace(benchmark::State& state)
{
    QImage face(113, 33, QImage::Format_RGB32);
    face.fill(0);
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i)
            styler::GradientFourColour(&face, 1 + (i / 2) * 55, 1 + (i % 2) * 15, 56, 16, RGB(213, 213, 214),
                                       RGB(239, 239, 239), RGB(193 + i, 194, 195), RGB(234, 234, 234));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 4 * 56 * 16);
}
BENCHMARK(BM_GradientFourColourFace);

// The eight two-colour strips of a Theme 3 face: edges top to bottom, top line and
// bottom strip left to right.
void BM_GradientFillRectStrips(benchmark::State& state)
{
    QImage face(113, 33, QImage::Format_RGB32);
    face.fill(0);
    const platform::ColourValue k = RGB(251, 251, 251), l = RGB(226, 226, 226), m = RGB(219, 220, 220),
                                n = RGB(221, 242, 248), p = RGB(200, 200, 202), q = RGB(255, 255, 255);
    struct Strip {
        platform::Rect rect;
        std::uint32_t mode;
        platform::ColourValue from, to;
    };
    const Strip strips[] = {{{0, 0, 2, 16}, 1, k, l},        {{0, 16, 2, 33}, 1, m, n},
                            {{110, 0, 113, 16}, 1, k, l},    {{110, 16, 113, 33}, 1, m, n},
                            {{0, 30, 56, 33}, 0, p, q},      {{56, 30, 113, 33}, 0, q, p},
                            {{0, 1, 56, 2}, 0, p, q},        {{56, 1, 113, 2}, 0, q, p}};
    for (auto _ : state) {
        for (const Strip& s : strips)
            styler::GradientFillRect(&face, s.rect, s.mode, s.from, s.to);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GradientFillRectStrips);

// The dotted focus frame of a 113 × 33 face: 132 single pixels through PSet.
void BM_FocusDottedRect(benchmark::State& state)
{
    platform::Surface surface(113, 33);
    for (auto _ : state) {
        styler::DrawFocusDottedRect(surface);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 132);
}
BENCHMARK(BM_FocusDottedRect);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);   // the surface's font needs one
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
