#pragma once

#include <cstdint>
#include <vector>

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>

namespace platform {

// Where the glyphs of a text lie, as grey-scale coverage, kept as runs of non-zero
// coverage so that printing the same text again is one short blend loop: the
// caption is printed up to five times per repaint, always with the same font.
// Coordinates are relative to the text's top-left corner; line k starts lineHeight·k
// below it with its baseline ascent further down.
class GlyphMask {
public:
    // Renders the glyphs that fall inside area (text coordinates).
    static GlyphMask Render(const QStringList& lines, const QFont& font, int ascent, int lineHeight, QRect area);

    // Blends colour over the target where the glyphs are, in proportion to their
    // coverage; every other pixel keeps what it had. Clipped to the target.
    void BlendOnto(QImage& target, QPoint topLeft, QRgb colour) const;

    bool IsEmpty() const { return runs_.empty(); }

private:
    struct Run {
        int x, y, length;
        std::size_t offset;   // into coverage_
    };
    std::vector<Run> runs_;
    std::vector<std::uint8_t> coverage_;
};

// The box, in text coordinates, that the glyphs of the lines may touch: the ink
// bounds and the line boxes, with a margin for antialiasing and overhangs.
QRect TextBox(const QStringList& lines, const QFontMetricsF& metrics, int ascent, int lineHeight);

} // namespace platform
