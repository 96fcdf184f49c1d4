#include "stylerbutton/draw/RowRamp.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace styler {
namespace {

// One pixel at a time, each value as RampChannel defines it: the reference, the
// path for steps too fine to sum exactly, and the tail of the wide loop.
void FillScalar(std::uint8_t* row, double x, std::int32_t count, const double (&steps)[3], const ColourTriple& start)
{
    for (std::int32_t i = 0; i < count; ++i, x += 1.0) {   // whole numbers: counting in double stays exact
        row[3 * i + 0] = RampChannel(steps[0], x, start.Blue);
        row[3 * i + 1] = RampChannel(steps[1], x, start.Green);
        row[3 * i + 2] = RampChannel(steps[2], x, start.Red);
    }
}

#if defined(__SSE2__)
// Whether start + step·i may be reached by adding the step again and again. A
// single-precision step is a multiple of its lowest mantissa bit, 2^(e − 23) for
// |step| in [2^e, 2^(e+1)); so is every start + step·i, an integer plus whole
// steps. The ramp's values stay below 2^9 in magnitude, so each one is exactly
// representable in double, and each addition exact, while 9 − (e − 23) ≤ 53, that
// is e ≥ −21. Finer steps (ramps over more than about 2^20 pixels) take the
// one-pixel path, which multiplies.
bool SumsStayExact(const double (&steps)[3])
{
    constexpr double kFinest = 0x1p-20;   // a margin below the limit
    for (double s : steps) {
        if (s != 0 && std::fabs(s) < kFinest)
            return false;
    }
    return true;
}

// Four pixels are twelve channel values, blue, green, red of pixel 0, then of
// pixel 1 and so on: six pairs of doubles, named by their channels and pixels
// (rb01: red of pixel 0, blue of pixel 1). Each lane starts at its entry's exact
// value step × x + start and grows by four steps per round, exactly (see
// SumsStayExact): RampChannel's value without its multiply. Adding 1.5·2^52 rounds
// half-to-even into the low 32 bits of the double; three shuffles gather those and
// two packs narrow them to bytes (every value is 0..255 already). Writes 3·count
// bytes and not one more.
std::int32_t FillFourAtATime(std::uint8_t* row, std::int64_t first, std::int32_t count, const double (&steps)[3],
                             const ColourTriple& start)
{
    if (count < 4 || !SumsStayExact(steps))
        return 0;
    // Channel c of pixel p of the first group, as RampChannel computes it before rounding.
    const double starts[3] = {double(start.Blue), double(start.Green), double(start.Red)};
    const auto at = [&](int p, int c) { return steps[c] * double(first + p) + starts[c]; };
    // Written out, not looped: the six pairs and their three steps must stay in registers.
    __m128d bg0 = _mm_set_pd(at(0, 1), at(0, 0)), rb01 = _mm_set_pd(at(1, 0), at(0, 2));
    __m128d gr1 = _mm_set_pd(at(1, 2), at(1, 1)), bg2 = _mm_set_pd(at(2, 1), at(2, 0));
    __m128d rb23 = _mm_set_pd(at(3, 0), at(2, 2)), gr3 = _mm_set_pd(at(3, 2), at(3, 1));
    const __m128d fourBg = _mm_set_pd(4.0 * steps[1], 4.0 * steps[0]);
    const __m128d fourRb = _mm_set_pd(4.0 * steps[0], 4.0 * steps[2]);
    const __m128d fourGr = _mm_set_pd(4.0 * steps[2], 4.0 * steps[1]);
    const __m128d magic = _mm_set1_pd(6755399441055744.0);   // 1.5 · 2^52
    const auto low32 = [&](__m128d a, __m128d b) {   // the rounded lanes of a, then of b
        return _mm_castps_si128(_mm_shuffle_ps(_mm_castpd_ps(_mm_add_pd(a, magic)),
                                               _mm_castpd_ps(_mm_add_pd(b, magic)), _MM_SHUFFLE(2, 0, 2, 0)));
    };

    std::int32_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i last = low32(rb23, gr3);
        const __m128i bytes =
            _mm_packus_epi16(_mm_packs_epi32(low32(bg0, rb01), low32(gr1, bg2)), _mm_packs_epi32(last, last));
        std::uint8_t* out = row + 3 * std::int64_t(i);
        if (i + 6 <= count) {
            // Room for all sixteen bytes: the four beyond this group fall on the
            // next pixels, which are written again after this.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
        } else {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
            const std::int32_t tail = _mm_cvtsi128_si32(_mm_srli_si128(bytes, 8));
            std::memcpy(out + 8, &tail, 4);
        }
        bg0 = _mm_add_pd(bg0, fourBg);
        rb01 = _mm_add_pd(rb01, fourRb);
        gr1 = _mm_add_pd(gr1, fourGr);
        bg2 = _mm_add_pd(bg2, fourBg);
        rb23 = _mm_add_pd(rb23, fourRb);
        gr3 = _mm_add_pd(gr3, fourGr);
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
    done = FillFourAtATime(row, first, count, steps, start);
#endif
    FillScalar(row + 3 * std::int64_t(done), double(first + done), count - done, steps, start);
}

} // namespace styler
