#include "app/window/DownloadAddresses.h"

namespace veskar {
namespace {

constexpr QStringView kStart = u"http://";

bool EndsAddress(QChar c)
{
    return c == u'"' || c.isSpace();
}

} // namespace

QList<AddressSpan> FindDownloadAddresses(QStringView text)
{
    QList<AddressSpan> spans;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(kStart, from);
        if (start < 0)
            return spans;
        qsizetype end = start + kStart.size();
        while (end < text.size() && !EndsAddress(text[end]))
            ++end;
        if (end > start + kStart.size())
            spans.append({start, end - start});
        // The next search begins where this address ended, so spans never overlap.
        from = end;
    }
}

QStringList DownloadAddresses(QStringView text)
{
    QStringList addresses;
    for (const AddressSpan& span : FindDownloadAddresses(text))
        addresses << text.sliced(span.start, span.length).toString();
    return addresses;
}

std::optional<AddressSpan> DownloadAddressAt(QStringView text, qsizetype index)
{
    for (const AddressSpan& span : FindDownloadAddresses(text)) {
        if (index >= span.start && index < span.start + span.length)
            return span;
        // Spans come in order of position, so once one starts past the index no later span can
        // hold it.
        if (span.start > index)
            break;
    }
    return std::nullopt;
}

} // namespace veskar
