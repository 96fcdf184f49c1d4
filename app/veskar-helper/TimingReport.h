#pragma once

#include <cstdio>

#include <QtCore/QList>
#include <QtCore/QObject>

class QWebEngineView;
class QWidget;

namespace veskar {

// Start-up timing for scripts/measure-window.sh: prints, on the monotonic clock that every
// process of the machine shares, when the window was first exposed and when all its pages
// had finished their first load. Lines look like "timing: shown 123456.789" (milliseconds).
class TimingReport : public QObject {
    Q_OBJECT

public:
    // Made right after the window is shown.
    TimingReport(QWidget& window, const QList<QWebEngineView*>& pages, std::FILE* out = stdout);

    // Milliseconds on the monotonic clock.
    static double Now();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Print(const char* what);

    std::FILE* out_;
};

} // namespace veskar
