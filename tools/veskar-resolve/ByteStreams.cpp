#include "ByteStreams.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace resolve {
namespace {

constexpr std::size_t kFirstBlock = 4u << 20;

bool Grow(ReadBytes& bytes, std::size_t capacity)
{
    void* grown = std::realloc(bytes.data.get(), capacity);
    if (!grown)
        return false;
    (void)bytes.data.release();  // realloc has taken it over
    bytes.data.reset(static_cast<char*>(grown));
    return true;
}

} // namespace

ReadBytes ReadAll(int fd)
{
    ReadBytes bytes;
    std::size_t capacity = kFirstBlock;
    // A regular file says how big it is: one allocation, and the read after the last sees the end.
    if (struct stat info{}; fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        capacity = static_cast<std::size_t>(info.st_size) + 1;
    for (;;) {
        if (!bytes.data || bytes.size == capacity) {
            capacity = bytes.data ? capacity * 2 : capacity;
            if (!Grow(bytes, capacity)) {
                bytes.error = "out of memory after " + std::to_string(bytes.size) + " bytes";
                return bytes;
            }
        }
        const ssize_t got = read(fd, bytes.data.get() + bytes.size, capacity - bytes.size);
        if (got == 0)
            return bytes;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            bytes.error = std::strerror(errno);
            return bytes;
        }
        bytes.size += static_cast<std::size_t>(got);
    }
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

} // namespace resolve
