#pragma once

#include <optional>

#include <QtCore/QString>

#include "stylerbutton/PropertyTable.h"

namespace render {

// A property value read from command-line text for the row's kind:
//   integers    decimal, within the kind's range ("-5", "12")
//   colours     "r,g,b" with channels 0..255, or the decimal colour value
//   booleans    "true" or "false"
//   Font        "Face,PointSize" ("微软雅黑,9")
//   Icon        a path to a PNG, BMP, JPEG or ICO file; "none" for no icon
// On failure: nothing, and *error says what was expected.
std::optional<styler::PropertyValue> ParseValue(const styler::PropertyRow& row, const QString& text, QString* error);

// The value as --print shows it: the same notation as ParseValue reads, with
// colours as "r,g,b" and an icon as its size ("16x16") or "none".
QString FormatValue(const styler::PropertyRow& row, const styler::PropertyValue& value);

} // namespace render
