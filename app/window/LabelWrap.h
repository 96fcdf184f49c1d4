#pragma once

#include <functional>

#include <QtCore/QStringList>
#include <QtGui/QFontMetricsF>

namespace veskar {

// How a label's text is measured: the font's advances for everything but the space,
// which is half as wide as a Chinese character, as in the design's Chinese fonts. The
// runs of spaces in the window's notes are counted in those half-width spaces.
class LabelMetrics {
public:
    explicit LabelMetrics(const QFontMetricsF& metrics);

    qreal SpaceWidth() const { return spaceWidth_; }
    qreal Advance(QStringView text) const;

    // Calls draw(x, piece) for each run of non-space characters of a line, x from 0, and
    // returns the line's whole advance.
    qreal ForEachPiece(QStringView line, const std::function<void(qreal x, QStringView piece)>& draw) const;

private:
    QFontMetricsF metrics_;
    qreal spaceWidth_;
};

// Breaks a label's text into the lines it shows at a width. Lines break where a line may
// break (after a space, between Chinese characters, after a slash...), and rather after a
// run of two or more spaces, which the notes use to set pieces apart, than inside a piece.
// Spaces take room like any character, and a run of spaces that reaches the edge ends the
// line there: the rest of the run is dropped and the next line starts with the text after
// it. A word longer than a whole line is broken between its characters.
QStringList WrapLabelText(const QString& text, const LabelMetrics& metrics, qreal width);

} // namespace veskar
