/*
 * Paints the label's text itself, line by line, from WrapLabelText and LabelMetrics, instead of
 * with QLabel's own layout. The constructor still sets plain text, word wrap and top-left
 * alignment on the QLabel.
 */
#include "app/window/DesignLabel.h"

#include <QtGui/QPainter>

#include "app/window/LabelWrap.h"

namespace veskar {

DesignLabel::DesignLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void DesignLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF fontMetrics(font());
    // The same metrics go to the wrapping and to the piece positions, so lines are broken where
    // they are drawn.
    const LabelMetrics metrics(fontMetrics);
    const QRectF area = contentsRect();
    qreal top = area.top();
    // Lines past the bottom are cut off, as any control clips what does not fit.
    for (const QString& line : WrapLabelText(text(), metrics, area.width())) {
        if (top >= area.bottom())
            break;
        // The text is drawn on its baseline: a line with top 0 and ascent 12 is drawn at y 12.
        const qreal baseline = top + fontMetrics.ascent();
        // Each piece is drawn at the offset the metrics give it within the line.
        metrics.ForEachPiece(line, [&](qreal x, QStringView piece) {
            painter.drawText(QPointF(area.left() + x, baseline), piece.toString());
        });
        // Lines are stacked one line spacing apart.
        top += fontMetrics.lineSpacing();
    }
}

} // namespace veskar
