#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "lookup/CleanLookupText.h"

namespace veskar::detail {

// Output of the cleaning pass: a small buffer, written through a raw pointer and handed to
// the sink each time it fills up. It stays in the cache, and the cleaned text of a big answer
// never has to exist in memory all at once.
class ByteSink {
public:
    static constexpr std::size_t kChunk = 256 * 1024;
    static constexpr std::size_t kLeast = 256;  // room for one label with its address start

    ByteSink(std::size_t expected, const TextSink& sink)
        : m_size(std::clamp(expected, kLeast, kChunk)), m_buffer(new char[m_size]), m_next(m_buffer.get()),
          m_sink(sink)
    {
    }

    // Makes room for `count` more bytes, at most kLeast, to be written through Cursor().
    void Reserve(std::size_t count)
    {
        assert(count <= kLeast);
        if (Room() < count)
            Flush();
    }
    std::size_t Room() const { return m_size - Used(); }
    char* Cursor() { return m_next; }
    void SetCursor(char* next) { m_next = next; }

    void Put(char c)
    {
        Reserve(1);
        *m_next++ = c;
    }
    void Put(std::string_view bytes)
    {
        Reserve(bytes.size());
        std::memcpy(m_next, bytes.data(), bytes.size());
        m_next += bytes.size();
    }

    void Flush()
    {
        if (Used() != 0)
            m_sink(std::string_view(m_buffer.get(), Used()));
        m_next = m_buffer.get();
    }

private:
    std::size_t Used() const { return static_cast<std::size_t>(m_next - m_buffer.get()); }

    std::size_t m_size;
    std::unique_ptr<char[]> m_buffer;  // not initialised: every byte handed on was written
    char* m_next;
    const TextSink& m_sink;
};

} // namespace veskar::detail
