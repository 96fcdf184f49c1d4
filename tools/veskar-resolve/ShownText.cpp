/*
 * Turns outside text into a bounded, single-line message piece. Printable escapes control bytes as
 * \xNN and cuts at a character start. ShownCode builds on Printable. ShownAddress cuts plain
 * bytes. Each adds the whole size once it cuts.
 */
#include "tools/veskar-resolve/ShownText.h"

namespace resolve {
namespace {

void PutEscaped(std::string& out, unsigned char byte)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 0xF]);
}

std::string SizeNote(std::size_t size)
{
    return "... (" + std::to_string(size) + " bytes)";
}

} // namespace

std::string Printable(std::string_view bytes, std::size_t limit)
{
    std::string out;
    std::size_t i = 0;
    for (; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // The limit is checked against output size, so escapes count four bytes each. Continuation
        // bytes still pass the limit, so output may run a few bytes over.
        if (out.size() >= limit && (byte & 0xC0) != 0x80)   // cut only where a character starts
            break;
        // U+0080..U+009F are encoded as C2 80..C2 9F; both bytes are escaped and ++i skips the
        // second.
        const bool c1 = byte == 0xC2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) >= 0x80
            && static_cast<unsigned char>(bytes[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F) {
            PutEscaped(out, byte);
        } else if (c1) {
            PutEscaped(out, byte);
            PutEscaped(out, static_cast<unsigned char>(bytes[++i]));
        } else {
            out.push_back(static_cast<char>(byte));
        }
    }
    // i falls short of the end only through the break, so the size note appears exactly when
    // something was cut.
    return i == bytes.size() ? out : out + SizeNote(bytes.size());
}

std::string ShownCode(std::string_view code)
{
    return code.empty() ? std::string("\"\"") : Printable(code, 60);
}

std::string ShownAddress(std::string_view address)
{
    constexpr std::size_t kShownBytes = 160;
    if (address.size() <= kShownBytes)
        return std::string(address);
    std::size_t cut = kShownBytes;
    // Drops a %XX escape begun in the last two kept bytes: a '%' at index 158 moves cut from 160
    // to 158.
    while (address[cut - 1] == '%' || address[cut - 2] == '%')
        --cut;
    return std::string(address.substr(0, cut)) + SizeNote(address.size());
}

} // namespace resolve
