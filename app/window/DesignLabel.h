#pragma once

#include <QtWidgets/QLabel>

namespace veskar {

// A label as the window's design draws one: plain text wrapped to the width by
// WrapLabelText, left-aligned from the top, cut off at the bottom.
class DesignLabel : public QLabel {
    Q_OBJECT

public:
    DesignLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace veskar
