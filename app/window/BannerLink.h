#pragma once

#include <QtWidgets/QLabel>

namespace veskar {

// The banner: a picture that opens the maker's home page. It is a link for every kind
// of user: a click (a left press and release inside), Enter or Space when it has the
// focus, and the press action of assistive technology all activate it.
class BannerLink : public QLabel {
    Q_OBJECT

public:
    explicit BannerLink(QWidget* parent = nullptr);

    // What it opens, in words, for assistive technology.
    void SetDescription(const QString& description) { setAccessibleName(description); }

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool leftPressInside_ = false;
};

// Gives every BannerLink its accessible interface (once).
void InstallBannerAccessibility();

} // namespace veskar
