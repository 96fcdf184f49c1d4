/*
 * Reads a descriptor to its end through one reused block, passing each filled block to a callback
 * that may stop early.
 */
#include "tools/veskar-resolve/ByteStreams.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace resolve {

std::string ForEachBlock(int fd, std::size_t blockSize, const std::function<bool(std::string_view)>& take)
{
    const std::unique_ptr<char[]> block(new char[blockSize]);
    for (;;) {
        const ssize_t got = read(fd, block.get(), blockSize);
        if (got == 0)
            return {};
        if (got < 0) {
            // An interrupted read is retried rather than reported.
            if (errno == EINTR)
                continue;
            return std::strerror(errno);
        }
        if (!take(std::string_view(block.get(), static_cast<std::size_t>(got))))
            return {};
    }
}

} // namespace resolve
