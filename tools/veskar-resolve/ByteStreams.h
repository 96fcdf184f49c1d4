#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace resolve {

// A block of bytes read from a file descriptor; malloc'ed so that growing it can remap
// instead of copying, and left uninitialised since every byte is read into.
struct ReadBytes {
    std::unique_ptr<char, decltype(&std::free)> data{nullptr, &std::free};
    std::size_t size = 0;
    std::string error;  // non-empty: why reading stopped

    std::string_view View() const { return {data.get(), size}; }
};

// Reads everything up to the end of input, in big blocks.
ReadBytes ReadAll(int fd);

// Writes all bytes; returns "" or why writing failed.
std::string WriteAll(int fd, std::string_view bytes);

} // namespace resolve
