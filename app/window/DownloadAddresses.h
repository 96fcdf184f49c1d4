#pragma once

#include <optional>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

// The download addresses in the result box's text, found the way the window's usage note
// tells the user to read them: each runs from "http://" to the next quotation mark. An
// address also ends at white space (a line break, say), which no address holds, so a text
// without its quotation marks does not run one address on into the next line. Pure: text
// in, positions out.
namespace veskar {

struct AddressSpan {
    qsizetype start = 0;    // index of the "h" of "http://"
    qsizetype length = 0;
    bool operator==(const AddressSpan&) const = default;
};

// Every address, left to right. An "http://" inside an address (in its query, say) is part
// of that address, not one of its own; "http://" with nothing after it is no address.
QList<AddressSpan> FindDownloadAddresses(QStringView text);

// The same addresses as texts.
QStringList DownloadAddresses(QStringView text);

// The address that holds the character at `index`, if one does.
std::optional<AddressSpan> DownloadAddressAt(QStringView text, qsizetype index);

} // namespace veskar
