#include "platform/raster/Raster.h"

#include <algorithm>

#include "platform/raster/RasterTarget.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

struct Channels {
    std::int64_t r, g, b;   // 16-bit channel values, 0..65535
};

// Vertex channels are 16-bit patterns declared signed: read them as unsigned.
Channels ChannelsOf(const TriVertex& v)
{
    return {std::uint16_t(v.Red), std::uint16_t(v.Green), std::uint16_t(v.Blue)};
}

struct QuotientRemainder {
    std::int64_t quotient, remainder;
};

// x ≥ 0 by n > 0. In 32 bits where both fit, which costs a fraction of a 64-bit
// division on many processors; nothing at all for x = 0.
QuotientRemainder DivMod(std::int64_t x, std::int64_t n)
{
    if (x == 0)
        return {0, 0};
    if ((std::uint64_t(x) | std::uint64_t(n)) <= 0xffffffffu)
        return {std::uint32_t(x) / std::uint32_t(n), std::uint32_t(x) % std::uint32_t(n)};
    return {x / n, x % n};
}

// Step i of n from a towards b: a + (b - a)·i / n, the quotient truncated towards
// zero; the 8-bit channel is the high byte. Step 0 is a exactly; step n (b) lies
// past the filled area. Walked one step at a time by adding the whole and the
// remaining part of (b - a) / n, so that no pixel costs a division: the quotient
// of |b - a|·i by n grows by |b - a| / n, and by one more each time the
// remainders add up to n.
class ChannelWalk {
public:
    ChannelWalk(std::int64_t a, std::int64_t b, std::int64_t from, std::int64_t n)
        : a_(a), negative_(b < a), n_(n)
    {
        const std::int64_t d = negative_ ? a - b : b - a;   // 0..65535; from and n are at most about 2^32
        const QuotientRemainder at = DivMod(d * from, n), step = DivMod(d, n);
        q_ = at.quotient;
        r_ = at.remainder;
        dq_ = step.quotient;
        dr_ = step.remainder;
    }
    int Value() const { return int((negative_ ? a_ - q_ : a_ + q_) >> 8); }
    std::int64_t Quotient() const { return q_; }
    std::int64_t Remainder() const { return r_; }
    void Next()
    {
        // Without a branch: whether the remainders carry changes from step to step
        // in no pattern a branch predictor could learn.
        r_ += dr_;
        const std::int64_t carry = r_ >= n_;
        q_ += dq_ + carry;
        r_ -= n_ & -carry;
    }

    std::int64_t Start() const { return a_; }
    bool Falls() const { return negative_; }
    std::int64_t Steps() const { return n_; }
    // The whole and the remaining part of four steps at once.
    QuotientRemainder FourSteps() const
    {
        QuotientRemainder four{4 * dq_, 4 * dr_};
        while (four.remainder >= n_) {   // at most three times
            four.remainder -= n_;
            ++four.quotient;
        }
        return four;
    }

private:
    std::int64_t a_;
    bool negative_;
    std::int64_t n_, q_ = 0, r_ = 0, dq_ = 0, dr_ = 0;
};

// The three channels of step from of n, walked together.
class Blend {
public:
    Blend(const Channels& c1, const Channels& c2, std::int64_t from, std::int64_t n)
        : r_(c1.r, c2.r, from, n), g_(c1.g, c2.g, from, n), b_(c1.b, c2.b, from, n)
    {
    }
    QRgb Value() const { return qRgb(r_.Value(), g_.Value(), b_.Value()); }
    void Next()
    {
        r_.Next();
        g_.Next();
        b_.Next();
    }

    const ChannelWalk& Red() const { return r_; }
    const ChannelWalk& Green() const { return g_; }
    const ChannelWalk& Blue() const { return b_; }

private:
    ChannelWalk r_, g_, b_;
};

#if defined(__SSE2__)
// One channel walked four steps side by side in 32-bit lanes, lane j at step i + j
// and four steps a round, the same sums as ChannelWalk. The lanes hold remainders
// below 2n and quotients below 2^16, so steps up to kMaxSteps fit.
class FourWalk {
public:
    static constexpr std::int64_t kMaxSteps = std::int64_t(1) << 30;

    explicit FourWalk(ChannelWalk walk)   // walk at step i
        : a_(_mm_set1_epi32(int(walk.Start()))),
          falls_(_mm_set1_epi32(walk.Falls() ? -1 : 0)),
          lastRest_(_mm_set1_epi32(int(walk.Steps() - 1))),
          n_(_mm_set1_epi32(int(walk.Steps())))
    {
        const QuotientRemainder four = walk.FourSteps();
        dq_ = _mm_set1_epi32(int(four.quotient));
        dr_ = _mm_set1_epi32(int(four.remainder));
        std::int32_t q[4], r[4];
        for (int j = 0; j < 4; ++j, walk.Next()) {
            q[j] = std::int32_t(walk.Quotient());
            r[j] = std::int32_t(walk.Remainder());
        }
        q_ = _mm_setr_epi32(q[0], q[1], q[2], q[3]);
        r_ = _mm_setr_epi32(r[0], r[1], r[2], r[3]);
    }
    // The four 8-bit channel values, one a lane.
    __m128i Values() const
    {
        const __m128i signedQ = _mm_sub_epi32(_mm_xor_si128(q_, falls_), falls_);
        return _mm_srli_epi32(_mm_add_epi32(a_, signedQ), 8);
    }
    void Next()
    {
        r_ = _mm_add_epi32(r_, dr_);
        const __m128i carry = _mm_cmpgt_epi32(r_, lastRest_);   // all ones where the remainders reach n
        r_ = _mm_sub_epi32(r_, _mm_and_si128(n_, carry));
        q_ = _mm_sub_epi32(_mm_add_epi32(q_, dq_), carry);
    }

private:
    __m128i a_, falls_, lastRest_, n_, dq_ = _mm_setzero_si128(), dr_ = _mm_setzero_si128(),
                                       q_ = _mm_setzero_si128(), r_ = _mm_setzero_si128();
};

// All count pixels of a blend, four at a time; the last round keeps only the
// pixels the row still needs.
void BlendFourAtATime(QRgb* out, std::int64_t count, const Blend& blend)
{
    FourWalk r(blend.Red()), g(blend.Green()), b(blend.Blue());
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    for (std::int64_t i = 0; i < count; i += 4) {
        const __m128i pixels = _mm_or_si128(_mm_or_si128(opaque, _mm_slli_epi32(r.Values(), 16)),
                                            _mm_or_si128(_mm_slli_epi32(g.Values(), 8), b.Values()));
        if (i + 4 <= count) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), pixels);
        } else {
            QRgb last[4];
            _mm_storeu_si128(reinterpret_cast<__m128i*>(last), pixels);
            std::copy_n(last, count - i, out + i);
        }
        r.Next();
        g.Next();
        b.Next();
    }
}
#endif

// n pixels of one colour; four to a store where the processor allows (a flat
// face is a whole surface of them).
inline void FillPixels(QRgb* out, std::size_t n, QRgb colour)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(int(colour));
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), four);
#endif
    std::fill(out + i, out + n, colour);
}

// count pixels of the blend of c1 and c2 over n steps, from step `from` on.
void BlendRow(QRgb* out, std::int64_t count, const Channels& c1, const Channels& c2, std::int64_t from, std::int64_t n)
{
    Blend blend(c1, c2, from, n);
#if defined(__SSE2__)
    if (n < FourWalk::kMaxSteps) {
        BlendFourAtATime(out, count, blend);
        return;
    }
#endif
    for (std::int64_t i = 0; i < count; ++i, blend.Next())
        out[i] = blend.Value();
}

void FillRect(const Pixels& pixels, const TriVertex& ul, const TriVertex& lr, std::uint32_t mode)
{
    // Right column and bottom row excluded.
    const std::int64_t left = ul.x, top = ul.y, right = lr.x, bottom = lr.y;
    const std::int64_t x0 = std::max<std::int64_t>(left, 0), x1 = std::min<std::int64_t>(right, pixels.Width());
    const std::int64_t y0 = std::max<std::int64_t>(top, 0), y1 = std::min<std::int64_t>(bottom, pixels.Height());
    if (x0 >= x1 || y0 >= y1)
        return;
    const Channels c1 = ChannelsOf(ul), c2 = ChannelsOf(lr);
    const auto width = std::size_t(x1 - x0);
    auto rowAt = [&](std::int64_t y) { return pixels.Row(int(y)) + x0; };

    if (c1.r == c2.r && c1.g == c2.g && c1.b == c2.b) {
        const QRgb solid = qRgb(int(c1.r >> 8), int(c1.g >> 8), int(c1.b >> 8));
        for (std::int64_t y = y0; y < y1; ++y)
            FillPixels(rowAt(y), width, solid);
        return;
    }
    if (mode == GRADIENT_FILL_RECT_H) {
        QRgb* first = rowAt(y0);
        BlendRow(first, x1 - x0, c1, c2, x0 - left, right - left);
        for (std::int64_t y = y0 + 1; y < y1; ++y)
            std::copy_n(first, width, rowAt(y));
        return;
    }
    // The colours of a batch of rows in one go (four rows a step), then the rows.
    constexpr std::int64_t kBatch = 64;
    QRgb colours[kBatch];
    for (std::int64_t from = y0; from < y1; from += kBatch) {
        const std::int64_t rows = std::min(kBatch, y1 - from);
        BlendRow(colours, rows, c1, c2, from - top, bottom - top);
        for (std::int64_t j = 0; j < rows; ++j)
            FillPixels(rowAt(from + j), width, colours[j]);
    }
}

} // namespace

bool GradientFill(QImage& target, std::span<const TriVertex> vertices, std::span<const GradientRect> rects,
                  std::uint32_t mode)
{
    if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V)
        return false;
    for (const GradientRect& rect : rects) {
        if (rect.UpperLeft >= vertices.size() || rect.LowerRight >= vertices.size())
            return false;
    }
    if (!IsRasterTarget(target))
        return true;   // nothing to draw on
    const Pixels pixels(target);   // the image's rows, resolved once
    for (const GradientRect& rect : rects)
        FillRect(pixels, vertices[rect.UpperLeft], vertices[rect.LowerRight], mode);
    return true;
}

} // namespace platform
