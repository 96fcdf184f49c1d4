#pragma once

#include <memory>

#include <QtCore/QString>
#include <QtGui/QFont>

namespace platform {

// A font object as the button and its host share it: the button keeps a reference
// and hands the same object to its drawing surface.
struct StdFont {
    QString Name = QStringLiteral("Tahoma");
    double Size = 8.25;   // points
    int Weight = 400;     // 100..900
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    int Charset = 0;      // 0 Western, 134 GB2312

    friend bool operator==(const StdFont&, const StdFont&) = default;
};

using FontRef = std::shared_ptr<StdFont>;

inline FontRef MakeFont(QString name, double size, int weight = 400, int charset = 0)
{
    auto font = std::make_shared<StdFont>();
    font->Name = std::move(name);
    font->Size = size;
    font->Weight = weight;
    font->Charset = charset;
    return font;
}

// The installed face that stands in for a design face ("微软雅黑", "宋体", Tahoma):
// always one with Chinese glyphs, never a face that would draw boxes.
QString InstalledFace(const QString& designFace);

// The QFont for a font object at 96 dots per inch (the pixel size is fixed, so the
// result does not depend on the screen or image it is drawn on). At density k the
// pixel size is k times that: the same text for a screen with k device pixels a pixel.
QFont ToQFont(const StdFont& font, int density = 1);

} // namespace platform
