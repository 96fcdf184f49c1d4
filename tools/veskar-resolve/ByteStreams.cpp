#include "tools/veskar-resolve/ByteStreams.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace resolve {
namespace {

constexpr std::size_t kFirstBlock = 4u << 20;

} // namespace

InputBytes::InputBytes(int fd)
{
    struct stat info{};
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const auto size = regular ? static_cast<std::size_t>(info.st_size) : 0;
    if (regular && size > 0 && Map(fd, size))
        return;
    // A file that cannot be mapped (or claims to be empty) is read; its size is a good first guess.
    ReadAll(fd, size > 0 ? size + 1 : kFirstBlock);
}

InputBytes::~InputBytes()
{
    if (mapped_)
        munmap(data_, size_);
    else
        std::free(data_);
}

bool InputBytes::Map(int fd, std::size_t size)
{
    // Only from the current offset on is "the rest of the input", as read() would give it.
    const off_t offset = lseek(fd, 0, SEEK_CUR);
    if (offset != 0)
        return false;
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (mapped == MAP_FAILED)
        return false;
    madvise(mapped, size, MADV_SEQUENTIAL);
    data_ = static_cast<char*>(mapped);
    size_ = size;
    mapped_ = true;
    return true;
}

void InputBytes::ReadAll(int fd, std::size_t capacity)
{
    for (;;) {
        if (!data_ || size_ == capacity) {
            capacity = data_ ? capacity * 2 : capacity;
            // realloc of a big block remaps its pages instead of copying them
            void* grown = std::realloc(data_, capacity);
            if (!grown) {
                error_ = "out of memory after " + std::to_string(size_) + " bytes";
                return;
            }
            data_ = static_cast<char*>(grown);
        }
        const ssize_t got = read(fd, data_ + size_, capacity - size_);
        if (got == 0)
            return;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error_ = std::strerror(errno);
            return;
        }
        size_ += static_cast<std::size_t>(got);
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
