#pragma once

#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include "platform/store/PropertyBag.h"

namespace platform {

// One control of a window's design: its name, its kind and its saved state (the
// host's "_extentx"/"_extenty" first, then the control's own keys in its save order).
struct DesignControl {
    QString name;
    QString kind;
    PropertyBag properties;
};

struct Design {
    std::vector<DesignControl> controls;

    const DesignControl* Find(QStringView name) const;   // without regard to letter case
    DesignControl& Add(QString name, QString kind);
};

// A window's design as a UTF-8 text file that reads and diffs well:
//
//   # comment
//   [StylerButton1]
//   kind = StylerButton
//   _extentx = 2990
//   caption = "解析"
//   font = "微软雅黑", 9, weight 400, charset 134
//   icon = base64:iVBORw0KGgoAAAANSUhEUgAA...
//       AAAAAElFTkSuQmCC                        (indented: continues the picture data)
//
// Reading never fails as a whole: a missing or unreadable file, a line that is not
// understood or a value that cannot be read gives one warning (file, line, control,
// key, value) and is left out, so the control takes that key's default; every other
// key is kept. Writing gives each control's keys in the order they were set, so the
// same design always gives the same text, and reading that text gives it back exactly.
namespace DesignFile {

Design Load(const QString& path, const WarningSink& sink = DefaultWarningSink);
Design Parse(const QByteArray& utf8, const QString& fileName, const WarningSink& sink = DefaultWarningSink);

QByteArray Format(const Design& design);
// Replaces the file as a whole (never leaves half a file). False with a message on failure.
bool Save(const QString& path, const Design& design, QString* error = nullptr);

} // namespace DesignFile

} // namespace platform
