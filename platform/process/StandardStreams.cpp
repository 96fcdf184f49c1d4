#include "platform/process/StandardStreams.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

std::array<bool, 3> closedAtStart{};
bool held = false;

} // namespace

void HoldClosedStandardStreams()
{
    if (held)
        return;
    held = true;
    // In order: open() takes the lowest free number, so each /dev/null lands on the one closed.
    for (int fd = 0; fd < 3; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        closedAtStart[std::size_t(fd)] = true;
        const int nul = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (nul != fd && nul >= 0) {
            // Only when a lower descriptor was taken between the check and here; keep fd held.
            dup2(nul, fd);
            close(nul);
        }
    }
}

bool StandardStreamWasClosed(int fd)
{
    return fd >= 0 && fd < 3 && closedAtStart[std::size_t(fd)];
}

std::string WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return std::strerror(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return {};
}

std::string WriteStandardOutput(std::string_view bytes)
{
    if (StandardStreamWasClosed(STDOUT_FILENO))
        return "standard output is closed";
    return WriteAll(STDOUT_FILENO, bytes);
}

void WriteStandardError(std::string_view bytes)
{
    if (!StandardStreamWasClosed(STDERR_FILENO))
        (void)WriteAll(STDERR_FILENO, bytes);
}

} // namespace platform
