#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "stylerbutton/PropertyTable.h"
#include "stylerbutton/StylerButton.h"

namespace render {

// What the command line asks for: one button to render, or the gallery.
struct Options {
    int width = 0, height = 0;
    std::vector<std::pair<const styler::PropertyRow*, styler::PropertyValue>> sets;   // in the order given
    styler::StylerButton::State flags;
    QString output;                       // -o
    const styler::PropertyRow* print = nullptr;   // --print
    double scale = 1;                     // --scale: device pixels per button pixel
    QString gallery;                      // --gallery
    bool help = false;                    // --help or -h: the usage text, nothing else
};

inline constexpr int kUsageError = 64;   // bad arguments (EX_USAGE)
inline constexpr int kMaxSide = 4096;
inline constexpr double kMaxScale = 8;   // the densest surface there is
inline constexpr int kMaxScaledSide = 8192;   // device pixels of a face at --scale

QString UsageText();

// The options, or nothing with *error naming the argument that was wrong.
std::optional<Options> ParseArguments(const QStringList& arguments, QString* error);

} // namespace render
