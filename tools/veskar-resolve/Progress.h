#pragma once

#include <cstddef>

#include <QtCore/QTimer>

namespace resolve {

// How far a long "urls" run has come, redrawn in place on standard error a few times a
// second. Only on a terminal: in a pipe or a log file the line would be clutter.
class Progress {
public:
    struct Counts {
        std::size_t resolved = 0, rejected = 0, failed = 0;
        std::size_t total = 0;      // codes known so far
        bool totalKnown = false;    // false while codes still come from standard input
        std::size_t Done() const { return resolved + rejected + failed; }
    };

    // Shown when standard error is a terminal and the run has more than a few codes.
    Progress(const Counts& counts, bool manyCodes);
    ~Progress();

    // Takes the line away before another line is written to standard error.
    void Clear();

private:
    void Draw();

    const Counts& counts_;
    bool enabled_ = false;
    bool shown_ = false;
    QTimer beat_;
};

} // namespace resolve
