#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "platform/text/FontCache.h"
#include "platform/text/GlyphMask.h"

namespace platform {

// What a surface knows about a text in its current font: its extent and, once
// printed, its glyph coverage. A repaint measures and prints the same caption
// several times, so the last few texts are kept (shaping costs microseconds).
struct TextEntry {
    QString text;
    std::uint64_t fontGeneration = 0;
    std::uint64_t lastUse = 0;
    QStringList lines;   // split at CR LF, CR and LF
    double width = 0;    // of the widest line, whole pixels
    double height = 0;   // line height × lines
    std::optional<QRect> box;   // where the glyphs may lie (text coordinates), once printed
    std::optional<GlyphMask> mask;
};

class TextCache {
public:
    // The entry for text in the font's current state. The reference stays valid
    // until the next Lookup.
    TextEntry& Lookup(const QString& text, const FontCache& font);

private:
    static constexpr std::size_t kCapacity = 4;
    std::array<TextEntry, kCapacity> entries_;
    std::uint64_t clock_ = 0;
};

// The lines of a text as a surface prints them: a line break is CR LF, CR or LF.
QStringList SplitLines(const QString& text);

} // namespace platform
