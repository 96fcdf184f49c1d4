/*
 * Measures and wraps the text of the window's notes. LabelMetrics walks a line piece by piece and
 * gives each space a fixed width in place of the font's own. WrapLabelText grows each line one
 * character at a time, measuring it with that same Advance. Meanwhile it records where a
 * QTextBoundaryFinder allows a break, and stops at the first character that no longer fits.
 */
#include "app/window/LabelWrap.h"

#include <QtCore/QTextBoundaryFinder>

namespace veskar {

namespace {

qsizetype SkipSpaces(const QString& text, qsizetype at)
{
    while (at < text.size() && text[at] == QLatin1Char(' '))
        ++at;
    return at;
}

bool MayBreakBefore(QTextBoundaryFinder& finder, qsizetype at)
{
    finder.setPosition(at);
    return finder.isAtBoundary();
}

} // namespace

LabelMetrics::LabelMetrics(const QFontMetricsF& metrics)
    : metrics_(metrics), spaceWidth_(metrics.horizontalAdvance(QChar(0x4E2D)) / 2) // half of 中
{
}

qreal LabelMetrics::ForEachPiece(QStringView line, const std::function<void(qreal, QStringView)>& draw) const
{
    qreal x = 0;
    qsizetype at = 0;
    while (at < line.size()) {
        if (line[at] == QLatin1Char(' ')) {
            x += spaceWidth_;
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < line.size() && line[end] != QLatin1Char(' '))
            ++end;
        const QStringView piece = line.mid(at, end - at);
        if (draw)
            draw(x, piece);
        // Each piece is measured as a whole, so the font's shaping inside it counts. Spaces never
        // reach the font.
        x += metrics_.horizontalAdvance(piece.toString());
        at = end;
    }
    return x;
}

qreal LabelMetrics::Advance(QStringView text) const
{
    // An empty draw turns the walk into a pure measurement, so measured and drawn lines always
    // agree.
    return ForEachPiece(text, {});
}

QStringList WrapLabelText(const QString& text, const LabelMetrics& metrics, qreal width)
{
    QStringList lines;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype lastBreak = -1; // latest place after start where the line may end
        qsizetype lastRunBreak = -1; // the same, after a run of spaces: preferred, see the header
        qsizetype end = start;    // the line is text[start, end)
        qsizetype next = -1;      // where the following line starts
        for (; end < text.size(); ++end) {
            if (text[end] == QLatin1Char('\n')) {
                next = end + 1;
                break;
            }
            // The prefix is measured from start each time, as ForEachPiece would lay out that
            // exact line.
            const bool fits = metrics.Advance(QStringView(text).mid(start, end + 1 - start)) <= width;
            // Keeping the first character even when it is too wide guarantees the loop moves
            // forward.
            if (fits || end == start) { // a line holds at least one character
                if (end + 1 < text.size() && MayBreakBefore(finder, end + 1)) {
                    lastBreak = end + 1;
                    // A break just after the second space of a run counts as a run break.
                    if (end > start && text[end] == QLatin1Char(' ') && text[end - 1] == QLatin1Char(' '))
                        lastRunBreak = end + 1;
                }
                continue;
            }
            // An overflowing space ends the line there, and the rest of its run is skipped. If
            // only 20 of 63 spaces fit, the next line starts at the following piece.
            if (text[end] == QLatin1Char(' ')) {
                next = SkipSpaces(text, end);
            } else if (lastRunBreak > start) {
                end = lastRunBreak;
                next = end;
            } else if (lastBreak > start) {
                end = lastBreak;
                next = end;
            } else {
                // The character that overflowed begins the next line.
                next = end; // one word wider than the line: break inside it
            }
            break;
        }
        lines << text.mid(start, end - start);
        // next stays -1 only when the text ran out, so a final '\n' adds no empty line.
        start = next < 0 ? text.size() : next;
    }
    return lines;
}

} // namespace veskar
