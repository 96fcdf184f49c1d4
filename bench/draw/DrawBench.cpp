#include <benchmark/benchmark.h>

#include <QtGui/QImage>

#include "platform/Colour.h"
#include "stylerbutton/draw/FourColourGradient.h"

using platform::RGB;

namespace {

// One quadrant of a 113 × 33 face: the size a repaint draws eight times.
void BM_GradientFourColour57x15(benchmark::State& state)
{
    QImage face(113, 33, QImage::Format_RGB32);
    face.fill(0);
    for (auto _ : state) {
        styler::GradientFourColour(&face, 0, 0, 57, 15, RGB(250, 250, 250), RGB(231, 234, 240),
                                   RGB(214, 220, 230), RGB(190, 200, 222));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 57 * 15);
}
BENCHMARK(BM_GradientFourColour57x15);

// The eight quadrants of a full repaint together.
void BM_GradientFourColourFace(benchmark::State& state)
{
    QImage face(113, 33, QImage::Format_RGB32);
    face.fill(0);
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i)
            styler::GradientFourColour(&face, (i % 2) * 56, (i / 2 % 2) * 16, 57, 15, RGB(250, 250, 250),
                                       RGB(231, 234, 240), RGB(214, 220, 230), RGB(190 + i, 200, 222));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GradientFourColourFace);

} // namespace

BENCHMARK_MAIN();
