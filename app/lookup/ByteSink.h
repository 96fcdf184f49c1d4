#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace veskar::detail {

// Output of the cleaning pass, written through a raw pointer. Capacity for the expected length
// is reserved up front but handed out in chunks, so that only the memory the result really
// uses is ever touched (a text of commas cleans to nothing and should cost nothing).
class ByteSink {
public:
    static constexpr std::size_t kChunk = 256 * 1024;

    explicit ByteSink(std::size_t expected)
    {
        m_buffer.reserve(expected);
        m_next = m_buffer.data();
    }

    // Makes room for `count` more bytes, so that they can be written through Cursor().
    void Reserve(std::size_t count)
    {
        if (Room() < count)
            Extend(count);
    }
    std::size_t Room() const { return m_buffer.size() - Used(); }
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

    std::string Take()
    {
        m_buffer.resize(Used());
        return std::move(m_buffer);
    }

private:
    std::size_t Used() const { return static_cast<std::size_t>(m_next - m_buffer.data()); }

    void Extend(std::size_t count)
    {
        const std::size_t used = Used();
        const std::size_t reservedRest = m_buffer.capacity() - used;
        m_buffer.resize(used + std::max(count, std::min(kChunk, reservedRest)));
        m_next = m_buffer.data() + used;
    }

    std::string m_buffer;
    char* m_next = nullptr;
};

} // namespace veskar::detail
