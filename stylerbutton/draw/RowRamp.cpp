#include "stylerbutton/draw/RowRamp.h"

#include <cmath>
#include <cstring>

#include "platform/base/CpuFeatures.h"
#include "platform/base/RoundHalfEven.h"

namespace styler {
namespace {

// One pixel at a time, each value as RampChannel defines it: the reference, the
// path for steps too fine to sum exactly, and the tail of the wide loops.
void FillScalar(std::uint8_t* row, double x, std::int32_t count, const double (&steps)[3], const ColourTriple& start)
{
    for (std::int32_t i = 0; i < count; ++i, x += 1.0) {   // whole numbers: counting in double stays exact
        row[3 * i + 0] = RampChannel(steps[0], x, start.Blue);
        row[3 * i + 1] = RampChannel(steps[1], x, start.Green);
        row[3 * i + 2] = RampChannel(steps[2], x, start.Red);
    }
}

// Whether start + step·i may be reached by adding the step again and again. A
// single-precision step is a multiple of its lowest mantissa bit, 2^(e − 23) for
// |step| in [2^e, 2^(e+1)); so is every start + step·i, an integer plus whole
// steps. The ramp's values stay below 2^9 in magnitude, so each one is exactly
// representable in double, and each addition exact, while 9 − (e − 23) ≤ 53, that
// is e ≥ −21. Finer steps (ramps over more than about 2^20 pixels) take the
// one-pixel path, which multiplies.
bool SumsStayExact(const RampStep& step)
{
    constexpr float kFinest = 0x1p-20f;   // a margin below the limit
#if defined(PLATFORM_HAVE_SSE2)
    // Once per row, so without branches: the three magnitudes at once.
    const __m128 steps = _mm_setr_ps(step.Blue, step.Green, step.Red, 0.0f);
    const __m128 magnitudes = _mm_andnot_ps(_mm_set1_ps(-0.0f), steps);
    const __m128 tooFine =
        _mm_and_ps(_mm_cmplt_ps(magnitudes, _mm_set1_ps(kFinest)), _mm_cmpneq_ps(steps, _mm_setzero_ps()));
    return _mm_movemask_ps(tooFine) == 0;
#else
    const auto tooFine = [](float s) { return s != 0 && std::fabs(s) < kFinest; };
    return !(tooFine(step.Blue) || tooFine(step.Green) || tooFine(step.Red));
#endif
}

#if defined(PLATFORM_HAVE_SSE2)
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
    if (count < 4)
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
    const __m128d magic = _mm_set1_pd(platform::kRoundHalfEvenMagic);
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

#if defined(PLATFORM_HAVE_AVX2_PATH)
// Eight pixels are 24 channel values in six vectors of four doubles: lane L of
// vector v holds value v + 6L, so every vector holds one channel (v % 3) and
// lane L gathers the six bytes 6L .. 6L + 5. The lanes sum exactly as in
// FillFourAtATime. After adding 1.5·2^52 a lane's low byte is the rounded value
// and bits 8 .. 50 are zero; shifted by 8v and or-ed together, each 64-bit lane
// holds its six bytes in bytes 0 .. 5 (bytes 6 and 7 get the magic number's top
// bits). One byte shuffle closes the gaps, twelve bytes to each half, and two
// overlapping sixteen-byte stores, in order, leave the 24 bytes.

// step × x + start for the four lanes of x.
PLATFORM_AVX2 inline __m256d Initial(double step, __m256d x, double start)
{
    return _mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(step), x), _mm256_set1_pd(start));
}

// The rounded value in the low byte (see above), moved up by shift bits.
PLATFORM_AVX2 inline __m256i Rounded(__m256d v, __m256d magic, int shift)
{
    return _mm256_slli_epi64(_mm256_castpd_si256(_mm256_add_pd(v, magic)), shift);
}

PLATFORM_AVX2 std::int32_t FillEightAtATime(std::uint8_t* row, std::int64_t first, std::int32_t count,
                                          const double (&steps)[3], const ColourTriple& start)
{
    if (count < 8)
        return 0;
    const double b = start.Blue, g = start.Green, r = start.Red;
    const __m256d even = _mm256_add_pd(_mm256_set1_pd(double(first)), _mm256_setr_pd(0, 2, 4, 6));   // pixels 0, 2, 4, 6
    const __m256d odd = _mm256_add_pd(even, _mm256_set1_pd(1));
    __m256d v0 = Initial(steps[0], even, b), v1 = Initial(steps[1], even, g), v2 = Initial(steps[2], even, r);
    __m256d v3 = Initial(steps[0], odd, b), v4 = Initial(steps[1], odd, g), v5 = Initial(steps[2], odd, r);
    const __m256d eightB = _mm256_set1_pd(8.0 * steps[0]);
    const __m256d eightG = _mm256_set1_pd(8.0 * steps[1]);
    const __m256d eightR = _mm256_set1_pd(8.0 * steps[2]);
    const __m256d magic = _mm256_set1_pd(platform::kRoundHalfEvenMagic);
    constexpr char kNone = -1;
    const __m256i close = _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, kNone, kNone, kNone, kNone,  //
                                           0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, kNone, kNone, kNone, kNone);

    std::int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i bytes = _mm256_shuffle_epi8(
            _mm256_or_si256(
                _mm256_or_si256(_mm256_or_si256(_mm256_castpd_si256(_mm256_add_pd(v0, magic)), Rounded(v1, magic, 8)),
                                _mm256_or_si256(Rounded(v2, magic, 16), Rounded(v3, magic, 24))),
                _mm256_or_si256(Rounded(v4, magic, 32), Rounded(v5, magic, 40))),
            close);
        const __m128i low = _mm256_castsi256_si128(bytes), high = _mm256_extracti128_si256(bytes, 1);
        std::uint8_t* out = row + 3 * std::int64_t(i);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), low);   // its last four bytes are written again next
        if (i + 10 <= count) {
            // The four bytes past this group fall on the next pixels, written after this.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), high);
        } else {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 12), high);
            const std::int32_t last = _mm_cvtsi128_si32(_mm_srli_si128(high, 8));
            std::memcpy(out + 20, &last, 4);
        }
        v0 = _mm256_add_pd(v0, eightB);
        v1 = _mm256_add_pd(v1, eightG);
        v2 = _mm256_add_pd(v2, eightR);
        v3 = _mm256_add_pd(v3, eightB);
        v4 = _mm256_add_pd(v4, eightG);
        v5 = _mm256_add_pd(v5, eightR);
    }
    return i;
}
#endif

// The wide loops return how many pixels they wrote. They are leaves: the AVX2 one
// must return (clearing the upper halves of the vector registers) before any
// code built without AVX runs, or every such instruction pays for the state.
using Wide = std::int32_t (*)(std::uint8_t*, std::int64_t, std::int32_t, const double (&)[3], const ColourTriple&);

std::int32_t NoneWide(std::uint8_t*, std::int64_t, std::int32_t, const double (&)[3], const ColourTriple&)
{
    return 0;
}

// The wide loop of a path; none when the processor lacks it.
Wide WideOf(RowRampPath path)
{
    if (!platform::Runs(path))
        return nullptr;
    switch (path) {
    case RowRampPath::OnePixel:
        return &NoneWide;
    case RowRampPath::FourPixels:
#if defined(PLATFORM_HAVE_SSE2)
        return &FillFourAtATime;
#else
        break;
#endif
    case RowRampPath::EightPixels:
#if defined(PLATFORM_HAVE_AVX2_PATH)
        return &FillEightAtATime;
#else
        break;
#endif
    }
    return nullptr;
}

// A whole row: the wide loop where the row's steps sum exactly, then one pixel at
// a time for the rest.
inline void Fill(Wide wide, std::uint8_t* row, std::int64_t first, std::int32_t count, const RampStep& step,
                 const ColourTriple& start)
{
    const double steps[3] = {step.Blue, step.Green, step.Red};
    const std::int32_t done = SumsStayExact(step) ? wide(row, first, count, steps, start) : 0;
    if (done < count)
        FillScalar(row + 3 * std::int64_t(done), double(first + done), count - done, steps, start);
}

} // namespace

bool FillRowRampVia(RowRampPath path, std::uint8_t* row, std::int64_t first, std::int32_t count, const RampStep& step,
                    const ColourTriple& start)
{
    const Wide wide = WideOf(path);
    if (wide)
        Fill(wide, row, first, count, step, start);
    return wide != nullptr;
}

void FillRowRamp(std::uint8_t* row, std::int64_t first, std::int32_t count, const RampStep& step,
                 const ColourTriple& start)
{
    static const Wide widest = WideOf(platform::WidestPath());
    Fill(widest, row, first, count, step, start);
}

} // namespace styler
