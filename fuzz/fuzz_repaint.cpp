// A StylerButton of any size from 0 × 0 to 2000 × 2000, given arbitrary values of all its
// properties and state flags, in any order, and repainted after every change. Nothing may
// be read or written outside the surface or the picture holders: their pixels live in
// malloc'ed QImage buffers whose rows have no padding (32-bit pixels), so AddressSanitizer's
// red zones sit right after the last pixel and catch any stray access. After every step the
// surface must also keep its size and format.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include <QtCore/QString>
#include <QtGui/QImage>

#include "fuzz/FuzzCheck.h"
#include "fuzz/QtOffscreen.h"
#include "platform/text/Font.h"
#include "platform/surface/Picture.h"
#include "stylerbutton/RecordingHost.h"
#include "stylerbutton/StylerButton.h"

namespace {

constexpr int kMaxSide = 2000;
constexpr int kMaxSteps = 24;
constexpr int kMaxIconSide = 2100;          // larger than the largest button
constexpr int kMaxIconPixels = 256 * 1024;  // the icon is kept as PNG data: encoding costs time

using platform::ColourValue;

// Mostly the values a theme table tells apart, sometimes anything at all.
std::int32_t SmallOrAny(FuzzedDataProvider& in, std::int32_t low, std::int32_t high)
{
    return in.ConsumeBool() ? in.ConsumeIntegralInRange(low, high) : in.ConsumeIntegral<std::int32_t>();
}

ColourValue AnyColour(FuzzedDataProvider& in)
{
    // The top byte set (a system colour) must be ignored by the drawing code.
    return in.ConsumeIntegral<std::uint32_t>();
}

QString AnyText(FuzzedDataProvider& in, std::size_t maxBytes)
{
    const std::string bytes = in.ConsumeRandomLengthString(maxBytes);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

platform::FontRef AnyFont(FuzzedDataProvider& in)
{
    if (in.ConsumeBool() && in.ConsumeBool())
        return nullptr;   // a button without a font object keeps the surface's font
    static const char16_t* const kFaces[] = {u"微软雅黑", u"宋体", u"Tahoma", u"No Such Face"};
    auto font = std::make_shared<platform::StdFont>();
    font->Name = QString::fromUtf16(kFaces[in.ConsumeIntegralInRange<std::size_t>(0, 3)]);
    font->Size = in.ConsumeBool() ? in.ConsumeFloatingPointInRange(0.5, 40.0) : in.ConsumeFloatingPoint<double>();
    font->Weight = in.ConsumeIntegral<int>();
    font->Italic = in.ConsumeBool();
    font->Underline = in.ConsumeBool();
    font->Strikethrough = in.ConsumeBool();
    font->Charset = in.ConsumeIntegral<int>();
    return font;
}

// An icon of up to 2100 pixels either way, with key-colour, see-through and arbitrary pixels.
platform::PictureRef AnyIcon(FuzzedDataProvider& in)
{
    if (in.ConsumeBool() && in.ConsumeBool())
        return nullptr;
    const int width = in.ConsumeIntegralInRange(1, kMaxIconSide);
    const int height = in.ConsumeIntegralInRange(1, std::max(1, std::min(kMaxIconSide, kMaxIconPixels / width)));
    QImage image(width, height, QImage::Format_ARGB32);
    const QRgb palette[] = {0xffff00ff, 0x00000000, in.ConsumeIntegral<std::uint32_t>(),
                            in.ConsumeIntegral<std::uint32_t>()};
    const std::uint32_t seed = in.ConsumeIntegral<std::uint32_t>();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = palette[((std::uint32_t(x) * 7u + std::uint32_t(y) * 13u + seed) >> (seed & 7)) & 3];
    }
    return platform::Picture::FromImage(image);
}

void CheckSurface(const styler::StylerButton& button, int width, int height, const char* after)
{
    const QImage& image = button.Surface().Image();
    if (width == 0 || height == 0)
        return;   // a surface without pixels: nothing to check beyond not crashing
    if (image.width() != width || image.height() != height || image.format() != QImage::Format_RGB32)
        fuzzcheck::Fail("the surface changed its size or format", after);
}

// One change, followed (as in the control) by a complete repaint.
void Step(FuzzedDataProvider& in, styler::StylerButton& b)
{
    switch (in.ConsumeIntegralInRange(0, 27)) {
    case 0: b.SetCaptionAlignment(SmallOrAny(in, -1, 11)); break;
    case 1: b.SetIconAlignment(SmallOrAny(in, -1, 3)); break;
    case 2: b.SetCaption(AnyText(in, 48)); break;
    case 3: b.SetForeColor(AnyColour(in)); break;
    case 4: b.SetCaptionDisableColor(AnyColour(in)); break;
    case 5: b.SetCaptionEffectColor(AnyColour(in)); break;
    case 6: b.SetCaptionEffect(SmallOrAny(in, -1, 7)); break;
    case 7: b.SetCaptionOffsetX(in.ConsumeIntegral<std::int16_t>()); break;
    case 8: b.SetCaptionOffsetY(in.ConsumeIntegral<std::int16_t>()); break;
    case 9: b.SetShadowOffsetX(in.ConsumeIntegral<std::int16_t>()); break;
    case 10: b.SetShadowOffsetY(in.ConsumeIntegral<std::int16_t>()); break;
    case 11: b.SetIconDisableColor(AnyColour(in)); break;
    case 12: b.SetTheme(SmallOrAny(in, -1, 5)); break;
    case 13: b.SetFocusDottedRect(in.ConsumeBool()); break;
    case 14: b.SetEnabled(in.ConsumeBool()); break;
    case 15: b.SetFont(AnyFont(in)); break;
    case 16: b.SetIconTransparentColour(AnyColour(in)); break;
    case 17: b.SetIcon(AnyIcon(in)); break;
    case 18: b.SetRoundedValue(SmallOrAny(in, -2, 40)); break;
    case 19: {
        const std::uint8_t f = in.ConsumeIntegral<std::uint8_t>();
        b.SetFlagsForTools({bool(f & 1), bool(f & 2), bool(f & 4)});
        b.UserControl_Paint();
        break;
    }
    case 20: b.UserControl_Paint(); break;
    case 21: {
        // The public gradient method, on the button's own surface or on an unknown handle.
        const std::int32_t dc = in.ConsumeBool() ? b.Surface().hDC() : in.ConsumeIntegral<std::int32_t>();
        b.DrawGradientFourColour(dc, in.ConsumeIntegral<std::int32_t>(), in.ConsumeIntegral<std::int32_t>(),
                                 in.ConsumeIntegral<std::int32_t>(), in.ConsumeIntegral<std::int32_t>(),
                                 in.ConsumeIntegral<std::int32_t>(), in.ConsumeIntegral<std::int32_t>(),
                                 in.ConsumeIntegral<std::int32_t>(), in.ConsumeIntegral<std::int32_t>());
        break;
    }
    case 22: {
        std::int16_t button = in.ConsumeIntegral<std::int16_t>(), shift = in.ConsumeIntegral<std::int16_t>();
        float x = in.ConsumeFloatingPoint<float>(), y = in.ConsumeFloatingPoint<float>();
        b.UserControl_MouseDown(button, shift, x, y);
        break;
    }
    case 23: {
        std::int16_t button = in.ConsumeIntegral<std::int16_t>(), shift = in.ConsumeIntegral<std::int16_t>();
        float x = in.ConsumeFloatingPoint<float>(), y = in.ConsumeFloatingPoint<float>();
        b.UserControl_MouseMove(button, shift, x, y);
        b.UserControl_MouseUp(button, shift, x, y);
        break;
    }
    case 24: {
        std::int16_t key = in.ConsumeIntegral<std::int16_t>(), shift = in.ConsumeIntegral<std::int16_t>();
        b.UserControl_KeyDown(key, shift);
        b.UserControl_KeyPress(key);
        b.UserControl_KeyUp(key, shift);
        break;
    }
    case 25: in.ConsumeBool() ? b.UserControl_GotFocus() : b.UserControl_LostFocus(); break;
    case 26: b.UserControl_AccessKeyPress(in.ConsumeIntegral<std::int16_t>()); break;
    default: b.UserControl_Click(); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    fuzzcheck::StartOffscreenGui(*argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // Small buttons are where the recipes' arithmetic goes negative; big ones are slow to
    // paint, so one input in four asks for them.
    const int limit = in.ConsumeBool() || in.ConsumeBool() ? 40 : kMaxSide;
    const int width = in.ConsumeIntegralInRange(0, limit);
    const int height = in.ConsumeIntegralInRange(0, limit);
    styler::RecordingHost host;
    host.userMode = false;   // no hover poll: it would ask the real pointer
    styler::StylerButton button(host, width, height);
    if (in.ConsumeBool())
        button.InitProperties();   // else every member is zero: no font, Theme 0, RoundedValue 0
    CheckSurface(button, width, height, "initialisation");
    for (int i = 0; i < kMaxSteps && in.remaining_bytes() > 0; ++i) {
        Step(in, button);
        CheckSurface(button, width, height, "a step");
    }
    return 0;
}
