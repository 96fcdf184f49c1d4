#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace resolve {

// All bytes of an input. A regular file is mapped into memory (no copy); anything else, such
// as a pipe, is read in big blocks into a buffer that grows without copying where it can.
class InputBytes {
public:
    explicit InputBytes(int fd);
    ~InputBytes();
    InputBytes(const InputBytes&) = delete;
    InputBytes& operator=(const InputBytes&) = delete;

    std::string_view View() const { return {data_, size_}; }
    const std::string& Error() const { return error_; }  // non-empty: why reading stopped

private:
    bool Map(int fd, std::size_t size);
    void ReadAll(int fd, std::size_t capacity);

    char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    std::string error_;
};

// Writes all bytes; returns "" or why writing failed.
std::string WriteAll(int fd, std::string_view bytes);

} // namespace resolve
