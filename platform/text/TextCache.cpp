/*
 * Splits texts into lines and caches the extents of the last four texts measured, keyed on text
 * and font generation, replacing the least recently used slot.
 */
#include "platform/text/TextCache.h"

#include <algorithm>
#include <cmath>

#include <QtCore/QRegularExpression>

namespace platform {

QStringList SplitLines(const QString& text)
{
    static const QRegularExpression kBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(kBreak);
}

TextEntry& TextCache::Lookup(const QString& text, const FontCache& font)
{
    ++clock_;
    for (TextEntry& entry : entries_) {
        // A lastUse of 0 marks a slot never filled, so such a slot never matches.
        if (entry.lastUse != 0 && entry.fontGeneration == font.Generation() && entry.text == text) {
            entry.lastUse = clock_;
            return entry;
        }
    }
    // Unfilled slots have lastUse 0 and are taken first.
    TextEntry& entry = *std::min_element(entries_.begin(), entries_.end(),
                                         [](const TextEntry& a, const TextEntry& b) { return a.lastUse < b.lastUse; });
    entry = TextEntry{};
    entry.text = text;
    entry.fontGeneration = font.Generation();
    entry.lastUse = clock_;
    entry.lines = SplitLines(text);
    for (const QString& line : entry.lines)
        entry.width = std::max(entry.width, std::round(font.Metrics().horizontalAdvance(line)));
    // Whole-pixel height: two lines at line height 14 give 28.
    entry.height = double(font.LineHeight()) * double(entry.lines.size());
    return entry;
}

} // namespace platform
