#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "app/lookup/CleanLookupText.h"

namespace veskar::detail {

// Output of the cleaning pass: a small buffer, written through a raw pointer and handed to
// the sink each time it fills up. It stays in the cache, and the cleaned text of a big answer
// never has to exist in memory all at once.
class ByteSink {
public:
    static constexpr std::size_t kChunk = 256 * 1024;
    static constexpr std::size_t kLeast = 256;  // room for one label with its address start

    ByteSink(std::size_t expected, const TextSink& sink)
        : size_(std::clamp(expected, kLeast, kChunk)), buffer_(new char[size_]), next_(buffer_.get()),
          sink_(sink)
    {
    }

    // Makes room for `count` more bytes, at most kLeast, to be written through Cursor().
    void Reserve(std::size_t count)
    {
        assert(count <= kLeast);
        if (Room() < count)
            Flush();
    }
    std::size_t Room() const { return size_ - Used(); }
    char* Cursor() { return next_; }
    void SetCursor(char* next) { next_ = next; }

    void Put(char c)
    {
        Reserve(1);
        *next_++ = c;
    }
    void Put(std::string_view bytes)
    {
        Reserve(bytes.size());
        std::memcpy(next_, bytes.data(), bytes.size());
        next_ += bytes.size();
    }

    void Flush()
    {
        if (Used() != 0)
            sink_(std::string_view(buffer_.get(), Used()));
        next_ = buffer_.get();
    }

private:
    std::size_t Used() const { return static_cast<std::size_t>(next_ - buffer_.get()); }

    std::size_t size_;
    std::unique_ptr<char[]> buffer_;  // not initialised: every byte handed on was written
    char* next_;
    const TextSink& sink_;
};

} // namespace veskar::detail
