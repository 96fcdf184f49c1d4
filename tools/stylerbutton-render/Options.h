#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "stylerbutton/PropertyTable.h"
#include "stylerbutton/StylerButton.h"

namespace render {

// What the command line asks for: one button to render, the gallery, or words about the tool.
// It is read in two steps: its shape (which options, Qt's own among them) before the
// application object exists, then the values, which need it (fonts, pictures).
struct Options {
    // step one: ReadCommandLine
    bool help = false;                    // --help or -h: the help text, nothing else
    bool version = false;                 // --version
    bool listProperties = false;          // --list-properties
    QStringList qtArguments;              // Qt's own options, for the application object
    bool platformChosen = false;          // -platform is among them
    bool sizeGiven = false;
    QString sizeText;                     // --size, as given
    QStringList setTexts;                 // each --set, in the order given
    QStringList flagTexts;                // each --flags
    bool printGiven = false;
    QString printName;                    // --print
    QString output;                       // -o
    QString gallery;                      // --gallery
    bool scaleGiven = false;
    QString scaleText;                    // --scale, as given

    // step two: ReadValues
    int width = 0, height = 0;
    std::vector<std::pair<const styler::PropertyRow*, styler::PropertyValue>> sets;   // in the order given
    styler::StylerButton::State flags;
    const styler::PropertyRow* print = nullptr;
    double scale = 1;                     // --scale: device pixels per button pixel
};

inline constexpr int kUsageError = 64;   // bad arguments (EX_USAGE)
inline constexpr int kCannotWrite = 73;  // an output could not be written (EX_CANTCREAT)
inline constexpr int kMaxSide = 4096;
inline constexpr double kMaxScale = 8;        // the densest surface there is
inline constexpr int kMaxScaledSide = 8192;   // device pixels of a face at --scale

// The usage lines and where to read more, for a usage error.
QString UsageText();

// The --help text: usage, what each option does, and the properties.
QString HelpText();

// The options, or nothing with *error naming the argument that was wrong.
std::optional<Options> ReadCommandLine(const QStringList& arguments, QString* error);

// Reads the values of --size, --set, --flags and --print, and checks that a render has its size
// and output. Needs the application object. False with *error naming what was wrong.
bool ReadValues(Options& options, QString* error);

} // namespace render
