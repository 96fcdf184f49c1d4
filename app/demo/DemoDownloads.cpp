/*
 * Serves the demo files for download without storing them. DownloadReply splits the path into line
 * and pick code, finds the file through DemoFiles and compares the key query item with its urlKey.
 * It then regenerates the whole content with DemoFileBytes and lets ReadRange choose a 200, 206 or
 * 416 reply, so a partial reply is always a slice of the full bytes.
 */
#include "app/demo/DemoDownloads.h"

#include <charconv>
#include <optional>

namespace veskar::demo {

namespace {

const QByteArray kOctets = "application/octet-stream";
const QByteArray kText = "text/plain; charset=utf-8";

struct ByteRange {
    qint64 first = 0;
    qint64 last = 0;   // inclusive, as in the header
};

// Only a complete run of digits passes. A '-' sign fails the value check, trailing bytes such as
// "5 " fail the end check, and overflow fails the status check.
std::optional<qint64> Number(QByteArrayView text)
{
    qint64 value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.isEmpty() || status != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

enum class RangeAsk { Whole, Part, PastEnd };

// Only a single range is served as a part; a header that is not understood, or asks for
// several ranges, gets the whole file, which HTTP allows a server to send instead.
RangeAsk ReadRange(const QByteArray& header, qint64 size, ByteRange& range)
{
    const QByteArray value = header.trimmed();
    if (!value.startsWith("bytes=") || value.contains(','))
        return RangeAsk::Whole;
    const QByteArrayView spec = QByteArrayView(value).sliced(6);
    const qsizetype dash = spec.indexOf('-');
    if (dash < 0)
        return RangeAsk::Whole;
    const std::optional<qint64> first = Number(spec.first(dash));
    const std::optional<qint64> last = Number(spec.sliced(dash + 1));
    // With size 1000, "bytes=-300" gives 700-999, and a suffix longer than the file, such as
    // "-5000", starts at 0.
    if (!first && last) {   // the last N bytes
        if (*last == 0)
            return RangeAsk::PastEnd;
        range = {std::max<qint64>(0, size - *last), size - 1};
        return RangeAsk::Part;
    }
    // These fall back to the whole file: no FIRST, LAST below FIRST, or junk after the dash, such
    // as "bytes=5-x".
    if (!first || (last && *last < *first) || (!last && dash + 1 != spec.size()))
        return RangeAsk::Whole;
    if (*first >= size)
        return RangeAsk::PastEnd;
    // A LAST past the end is clipped, so with size 1000, "bytes=900-2000" gives 900-999.
    range = {*first, last ? std::min(*last, size - 1) : size - 1};
    return RangeAsk::Part;
}

std::optional<DemoFile> FileOf(const QByteArray& code)
{
    for (const DemoFile& file : DemoFiles()) {
        if (file.pickCode.toLatin1() == code)
            return file;
    }
    return std::nullopt;
}

} // namespace

QByteArray DemoFileBytes(const DemoFile& file)
{
    // xorshift64*: cheap, and fixed by its definition, so the checksums never move.
    quint64 state = 1469598103934665603ull;   // FNV-1a of the key as the seed
    for (const char c : file.urlKey)
        state = (state ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    QByteArray bytes(file.size, Qt::Uninitialized);
    for (qint64 i = 0; i < file.size; i += 8) {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        quint64 word = state * 2685821657736338717ull;
        // Each word yields up to eight bytes, lowest first, and the last word is cut short: size
        // 10 takes 8 bytes and then 2.
        for (qint64 j = i; j < std::min(i + 8, file.size); ++j, word >>= 8)
            bytes[j] = static_cast<char>(word & 0xFF);
    }
    return bytes;
}

bool IsDownloadPath(const QByteArray& path)
{
    return path.startsWith("/down/");
}

DemoReply DownloadReply(const QByteArray& path, const QUrlQuery& query, const QByteArray& rangeHeader)
{
    const QList<QByteArray> parts = path.split('/');   // "", "down", line, code, "file.dat"
    const std::optional<DemoFile> file = parts.size() == 5 ? FileOf(parts[3]) : std::nullopt;
    // A path with more or fewer segments, such as one with a trailing slash, gets a 404.
    if (!file || !MirrorLines().contains(QString::fromLatin1(parts[2])) || parts[4] != "file.dat")
        return {404, "Not Found", kText, "404 Not Found\n", {}};
    // Only the key is checked; the t item may hold anything.
    if (query.queryItemValue(QStringLiteral("key")).toLatin1() != file->urlKey)
        return {403, "Forbidden", kText, "the key does not match the file\n", {}};

    const QByteArray all = DemoFileBytes(*file);
    const QByteArray acceptRanges = "Accept-Ranges: bytes\r\n";
    ByteRange range;
    switch (ReadRange(rangeHeader, file->size, range)) {
    case RangeAsk::Whole:
        return {200, "OK", kOctets, all, acceptRanges};
    case RangeAsk::PastEnd:
        return {416, "Range Not Satisfiable", kText, "the range starts past the end of the file\n",
                acceptRanges + "Content-Range: bytes */" + QByteArray::number(file->size) + "\r\n"};
    case RangeAsk::Part:
        break;
    }
    const QByteArray contentRange = "Content-Range: bytes " + QByteArray::number(range.first) + '-'
        + QByteArray::number(range.last) + '/' + QByteArray::number(file->size) + "\r\n";
    // LAST is inclusive, hence the +1, so the range 0-0 sends one byte.
    return {206, "Partial Content", kOctets, all.mid(range.first, range.last - range.first + 1),
            acceptRanges + contentRange};
}

} // namespace veskar::demo
