/*
 * Draws a one-line count of finished codes on standard error, redrawn every kRedrawMs by a timer
 * that only fires while the Qt event loop runs, and erases it on Clear or destruction. Counts are
 * read through a reference on each redraw, so the line always shows the owner's latest numbers.
 */
#include "tools/veskar-resolve/Progress.h"

#include <string>

#include <unistd.h>

#include "tools/veskar-resolve/ByteStreams.h"
#include "platform/process/StandardStreams.h"

namespace resolve {
namespace {

constexpr int kRedrawMs = 200;

} // namespace

Progress::Progress(const Counts& counts, bool manyCodes) : counts_(counts)
{
    // Disabled means the timer is never started, so Draw never runs and Clear stays a no-op.
    enabled_ = manyCodes && isatty(STDERR_FILENO) == 1;
    if (!enabled_)
        return;
    QObject::connect(&beat_, &QTimer::timeout, &beat_, [this] { Draw(); });
    beat_.start(kRedrawMs);
}

Progress::~Progress()
{
    Clear();
}

void Progress::Clear()
{
    if (!shown_)
        return;
    (void)platform::WriteAll(STDERR_FILENO, "\r\x1b[K");   // back to the line's start, and erase it
    // Reset so a second Clear, or the destructor after it, writes nothing.
    shown_ = false;
}

void Progress::Draw()
{
    std::string line = "\rveskar-resolve: " + std::to_string(counts_.Done());
    if (counts_.totalKnown)
        line += " of " + std::to_string(counts_.total);
    line += " codes: " + std::to_string(counts_.resolved) + " resolved, " + std::to_string(counts_.rejected)
        + " rejected, " + std::to_string(counts_.failed) + " failed\x1b[K";
    (void)platform::WriteAll(STDERR_FILENO, line);
    shown_ = true;
}

} // namespace resolve
