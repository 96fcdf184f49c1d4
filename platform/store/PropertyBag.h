#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

#include "platform/text/Font.h"
#include "platform/surface/Picture.h"
#include "platform/store/StoredValue.h"

namespace platform {

// Where warnings about stored values go: one line of text each. Tests collect them;
// the default sink hands each line to qWarning().
using WarningSink = std::function<void(const QString& text)>;
void DefaultWarningSink(const QString& text);

// The saved state of one control: keys matched without regard to letter case (kept
// in lower case, as the saved window holds them), in the order they were first set.
//
// Every read names a default, returned when the key is absent. A value that is
// there but cannot serve the read (wrong kind, out of range, undecodable picture)
// gives one warning naming the file, the control, the key and the value, and the
// default. Every write names a default too: a value equal to it stores nothing and
// removes an earlier value, so a later read gives the default.
class PropertyBag {
public:
    struct Entry {
        QString key;        // lower case
        StoredValue value;
        int line = 0;       // line in the design file, 0 when not read from one
    };

    // For warnings: the design file and the control this state belongs to.
    void SetOrigin(QString file, QString control);
    const QString& File() const { return file_; }
    const QString& Control() const { return control_; }
    void SetWarningSink(WarningSink sink) { sink_ = std::move(sink); }

    // The raw store, as the design file reader and writer use it.
    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* Find(QStringView key) const;
    bool Contains(QStringView key) const { return Find(key) != nullptr; }
    QStringList Keys() const;
    bool IsEmpty() const { return entries_.empty(); }
    void Set(QStringView key, StoredValue value, int line = 0);   // an existing key keeps its place
    void Remove(QStringView key);

    QString ReadString(QStringView key, const QString& defaultValue) const;
    std::int16_t ReadInt16(QStringView key, std::int16_t defaultValue) const;
    std::int32_t ReadInt32(QStringView key, std::int32_t defaultValue) const;
    bool ReadBoolean(QStringView key, bool defaultValue) const;
    // A stored font gives a new font object; absent gives defaultValue itself.
    FontRef ReadFont(QStringView key, const FontRef& defaultValue) const;
    // A stored picture is decoded; data that is not an image warns and gives the default.
    PictureRef ReadPicture(QStringView key, const PictureRef& defaultValue) const;

    void WriteString(QStringView key, const QString& value, const QString& defaultValue);
    void WriteInt16(QStringView key, std::int16_t value, std::int16_t defaultValue);
    void WriteInt32(QStringView key, std::int32_t value, std::int32_t defaultValue);
    void WriteBoolean(QStringView key, bool value, bool defaultValue);
    // Fonts compare by their description. A font of none cannot be described and
    // stores nothing, so a later read gives the default font.
    void WriteFont(QStringView key, const FontRef& value, const FontRef& defaultValue);
    // Pictures compare by their image data; none stores nothing.
    void WritePicture(QStringView key, const PictureRef& value, const PictureRef& defaultValue);

    // One warning about a stored value: "<file>:<line>: [<control>] <key> = <value>: <reason>;
    // the default <default> is used".
    void Warn(const Entry& entry, const QString& reason, const QString& defaultText) const;

private:
    template <typename T>
    T ReadInteger(QStringView key, T defaultValue, const QString& kindName) const;
    void WriteOrRemove(QStringView key, StoredValue value, bool equalsDefault);

    std::vector<Entry> entries_;
    QString file_;
    QString control_;
    WarningSink sink_;
};

} // namespace platform
