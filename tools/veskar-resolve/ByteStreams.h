#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace resolve {

// Reads descriptor fd to its end in blocks of blockSize bytes, handing each block to `take`
// while it is valid; `take` returns false to stop early. Memory stays one block, whatever the
// input's length (a pipe may never end). Returns "" or why reading failed.
std::string ForEachBlock(int fd, std::size_t blockSize, const std::function<bool(std::string_view)>& take);

} // namespace resolve
