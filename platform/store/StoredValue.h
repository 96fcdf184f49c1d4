#pragma once

#include <optional>
#include <variant>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include "platform/text/Font.h"

namespace platform {

// Image data of a picture as it is saved (PNG, BMP, ...), kept apart from plain
// text so that a picture never reads back as a string.
struct PictureData {
    QByteArray bytes;
    friend bool operator==(const PictureData&, const PictureData&) = default;
};

// A value as the property store keeps it. Integers are kept wide: the saved text
// does not say whether a number was written as 16 or 32 bits, so the typed read
// checks the range it needs.
using StoredValue = std::variant<QString, qint64, bool, StdFont, PictureData>;

// What kind of value it is, in words for warnings: "text", "number", ...
QString KindName(const StoredValue& value);

// The value in the design file's syntax, on one line:
//   "text with \"quotes\", \\ and \n"     12236471     true / false
//   "微软雅黑", 9, weight 400, charset 134[, italic][, underline][, strikethrough]
//   base64:iVBORw0KGgo...
QString FormatStoredValue(const StoredValue& value);

// Shortened for a warning: long picture data is cut, the byte count is named.
QString BriefStoredValue(const StoredValue& value);

// Parses one value. On failure: no value, and an error saying what is wrong.
struct ParsedValue {
    std::optional<StoredValue> value;
    QString error;
};
ParsedValue ParseStoredValue(QStringView text);

// Text as a quoted, escaped string (quotes, backslashes and control characters
// escaped, everything else kept as it is).
QString QuoteText(const QString& text);

} // namespace platform
