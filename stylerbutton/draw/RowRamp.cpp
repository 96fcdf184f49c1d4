#include "stylerbutton/draw/RowRamp.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace styler {
namespace {

// One pixel at a time: the reference, and the tail of the wide loop.
void FillScalar(std::uint8_t* row, double x, std::int32_t count, const double (&steps)[3], const ColourTriple& start)
{
    for (std::int32_t i = 0; i < count; ++i, x += 1.0) {   // whole numbers: counting in double stays exact
        row[3 * i + 0] = RampChannel(steps[0], x, start.Blue);
        row[3 * i + 1] = RampChannel(steps[1], x, start.Green);
        row[3 * i + 2] = RampChannel(steps[2], x, start.Red);
    }
}

#if defined(__SSE2__)
// Four pixels are twelve channel values: six pairs of doubles, lane j holding
// channel j % 3 of pixel j / 3. Each value is step × x + start as in RampChannel;
// adding 1.5·2^52 rounds it half-to-even into the low 32 bits of the double, which
// are then packed (saturating, though every value is a byte already) to bytes.
std::int32_t FillFourAtATime(std::uint8_t* row, double x0, std::int32_t count, const double (&steps)[3],
                             const ColourTriple& start)
{
    const double starts[3] = {double(start.Blue), double(start.Green), double(start.Red)};
    __m128d step[6], base[6], x[6];
    for (int v = 0; v < 6; ++v) {
        const int lo = 2 * v, hi = 2 * v + 1;
        step[v] = _mm_set_pd(steps[hi % 3], steps[lo % 3]);
        base[v] = _mm_set_pd(starts[hi % 3], starts[lo % 3]);
        x[v] = _mm_set_pd(x0 + hi / 3, x0 + lo / 3);
    }
    const __m128d magic = _mm_set1_pd(6755399441055744.0);   // 1.5 · 2^52
    const __m128d four = _mm_set1_pd(4.0);
    std::int32_t i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i rounded[6];
        for (int v = 0; v < 6; ++v) {
            const __m128d value = _mm_add_pd(_mm_add_pd(_mm_mul_pd(step[v], x[v]), base[v]), magic);
            rounded[v] = _mm_shuffle_epi32(_mm_castpd_si128(value), _MM_SHUFFLE(3, 3, 2, 0));
            x[v] = _mm_add_pd(x[v], four);
        }
        const __m128i words = _mm_packs_epi32(_mm_unpacklo_epi64(rounded[0], rounded[1]),
                                              _mm_unpacklo_epi64(rounded[2], rounded[3]));
        const __m128i last = _mm_unpacklo_epi64(rounded[4], rounded[5]);
        const __m128i bytes = _mm_packus_epi16(words, _mm_packs_epi32(last, last));
        alignas(16) std::uint8_t pixels[16];
        _mm_store_si128(reinterpret_cast<__m128i*>(pixels), bytes);
        std::memcpy(row + 3 * i, pixels, 12);   // four pixels; the row may end right after them
    }
    return i;
}
#endif

} // namespace

void FillRowRamp(std::uint8_t* row, std::int64_t first, std::int32_t count, const RampStep& step,
                 const ColourTriple& start)
{
    const double steps[3] = {step.Blue, step.Green, step.Red};
    std::int32_t done = 0;
#if defined(__SSE2__)
    done = FillFourAtATime(row, double(first), count, steps, start);
#endif
    FillScalar(row + 3 * std::int64_t(done), double(first + done), count - done, steps, start);
}

} // namespace styler
