/*
 * Holds a control's saved keys as an ordered list of entries, keys lower-cased and matched without
 * regard to case, and converts them to and from typed values. A Read call returns the stored value
 * when its kind and range fit; otherwise it reports the entry through the warning sink and returns
 * the caller's default. The report names the file, line and control when SetOrigin supplied them.
 * A Write call removes the key when the value equals its default, so only values that differ from
 * their defaults are kept.
 */
#include "platform/store/PropertyBag.h"

#include <limits>

#include <QtCore/QDebug>

namespace platform {

namespace {

// A null font is described as "none" in warnings.
QString DescribeFont(const FontRef& font)
{
    return font ? FormatStoredValue(*font) : QStringLiteral("none");
}

} // namespace

void DefaultWarningSink(const QString& text)
{
    qWarning().noquote() << text;
}

void PropertyBag::SetOrigin(QString file, QString control)
{
    file_ = std::move(file);
    control_ = std::move(control);
}

const PropertyBag::Entry* PropertyBag::Find(QStringView key) const
{
    for (const Entry& entry : entries_)
        if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

QStringList PropertyBag::Keys() const
{
    QStringList keys;
    for (const Entry& entry : entries_)
        keys << entry.key;
    return keys;
}

// An existing key keeps its place and stored spelling, and only its value and line change. A new
// key is appended lower-cased, so Format writes keys in the order they were first set.
void PropertyBag::Set(QStringView key, StoredValue value, int line)
{
    for (Entry& entry : entries_) {
        if (entry.key.compare(key, Qt::CaseInsensitive) == 0) {
            entry.value = std::move(value);
            entry.line = line;
            return;
        }
    }
    entries_.push_back({key.toString().toLower(), std::move(value), line});
}

// Set keeps keys unique without regard to case, so at most one entry goes.
void PropertyBag::Remove(QStringView key)
{
    std::erase_if(entries_, [&](const Entry& entry) { return entry.key.compare(key, Qt::CaseInsensitive) == 0; });
}

void PropertyBag::Warn(const Entry& entry, const QString& reason, const QString& defaultText) const
{
    QString where;
    if (!file_.isEmpty())
        where = entry.line > 0 ? QStringLiteral("%1:%2: ").arg(file_).arg(entry.line) : file_ + QStringLiteral(": ");
    if (!control_.isEmpty())
        where += QStringLiteral("[%1] ").arg(control_);
    const QString text = QStringLiteral("%1%2 = %3: %4; the default %5 is used")
                             .arg(where, entry.key, BriefStoredValue(entry.value), reason, defaultText);
    (sink_ ? sink_ : WarningSink(DefaultWarningSink))(text);
}

QString PropertyBag::ReadString(QStringView key, const QString& defaultValue) const
{
    const Entry* entry = Find(key);
    if (!entry)
        return defaultValue;
    if (const auto* text = std::get_if<QString>(&entry->value))
        return *text;
    Warn(*entry, QStringLiteral("%1 where text belongs").arg(KindName(entry->value)), QuoteText(defaultValue));
    return defaultValue;
}

// Integers are stored as qint64 and range-checked against T. Example: 40000 read as a 16-bit
// integer warns "out of range for a 16-bit integer (-32768 to 32767)" and returns the default.
template <typename T>
T PropertyBag::ReadInteger(QStringView key, T defaultValue, const QString& kindName) const
{
    const Entry* entry = Find(key);
    if (!entry)
        return defaultValue;
    const QString defaultText = QString::number(defaultValue);
    const auto* number = std::get_if<qint64>(&entry->value);
    if (!number) {
        Warn(*entry, QStringLiteral("%1 where a %2 belongs").arg(KindName(entry->value), kindName), defaultText);
        return defaultValue;
    }
    constexpr qint64 low = std::numeric_limits<T>::min(), high = std::numeric_limits<T>::max();
    if (*number < low || *number > high) {
        Warn(*entry, QStringLiteral("out of range for a %1 (%2 to %3)").arg(kindName).arg(low).arg(high),
             defaultText);
        return defaultValue;
    }
    return T(*number);
}

std::int16_t PropertyBag::ReadInt16(QStringView key, std::int16_t defaultValue) const
{
    return ReadInteger(key, defaultValue, QStringLiteral("16-bit integer"));
}

std::int32_t PropertyBag::ReadInt32(QStringView key, std::int32_t defaultValue) const
{
    return ReadInteger(key, defaultValue, QStringLiteral("32-bit integer"));
}

// Any other integer, 1 included, is warned about and gives the default.
bool PropertyBag::ReadBoolean(QStringView key, bool defaultValue) const
{
    const Entry* entry = Find(key);
    if (!entry)
        return defaultValue;
    if (const auto* flag = std::get_if<bool>(&entry->value))
        return *flag;
    // A flag saved as the platform's 16-bit boolean: -1 true, 0 false.
    if (const auto* number = std::get_if<qint64>(&entry->value); number && (*number == 0 || *number == -1))
        return *number == -1;
    Warn(*entry, QStringLiteral("%1 where true or false belongs").arg(KindName(entry->value)),
         defaultValue ? QStringLiteral("true") : QStringLiteral("false"));
    return defaultValue;
}

// Returns a new shared copy, so changes to it do not reach the stored entry.
FontRef PropertyBag::ReadFont(QStringView key, const FontRef& defaultValue) const
{
    const Entry* entry = Find(key);
    if (!entry)
        return defaultValue;
    if (const auto* font = std::get_if<StdFont>(&entry->value))
        return std::make_shared<StdFont>(*font);
    Warn(*entry, QStringLiteral("%1 where a font description belongs").arg(KindName(entry->value)),
         DescribeFont(defaultValue));
    return defaultValue;
}

// The picture is decoded anew on each read; a decoding failure warns with the decoder's message.
PictureRef PropertyBag::ReadPicture(QStringView key, const PictureRef& defaultValue) const
{
    const Entry* entry = Find(key);
    if (!entry)
        return defaultValue;
    const QString defaultText = defaultValue ? QStringLiteral("picture") : QStringLiteral("none");
    const auto* data = std::get_if<PictureData>(&entry->value);
    if (!data) {
        Warn(*entry, QStringLiteral("%1 where picture data belongs").arg(KindName(entry->value)), defaultText);
        return defaultValue;
    }
    QString error;
    if (PictureRef picture = Picture::FromData(data->bytes, &error))
        return picture;
    Warn(*entry, QStringLiteral("the picture data cannot be decoded (%1)").arg(error), defaultText);
    return defaultValue;
}

// Removing a key that equals its default means a later read gets the default without any warning.
void PropertyBag::WriteOrRemove(QStringView key, StoredValue value, bool equalsDefault)
{
    if (equalsDefault)
        Remove(key);
    else
        Set(key, std::move(value));
}

void PropertyBag::WriteString(QStringView key, const QString& value, const QString& defaultValue)
{
    WriteOrRemove(key, value, value == defaultValue);
}

void PropertyBag::WriteInt16(QStringView key, std::int16_t value, std::int16_t defaultValue)
{
    WriteOrRemove(key, qint64(value), value == defaultValue);
}

void PropertyBag::WriteInt32(QStringView key, std::int32_t value, std::int32_t defaultValue)
{
    WriteOrRemove(key, qint64(value), value == defaultValue);
}

void PropertyBag::WriteBoolean(QStringView key, bool value, bool defaultValue)
{
    WriteOrRemove(key, value, value == defaultValue);
}

// Fonts count as equal when they are the same object or equal in value. A null font removes the
// key.
void PropertyBag::WriteFont(QStringView key, const FontRef& value, const FontRef& defaultValue)
{
    const bool equal = value == defaultValue || (value && defaultValue && *value == *defaultValue);
    if (!value)
        Remove(key);
    else
        WriteOrRemove(key, *value, equal);
}

// Pictures are compared by their data bytes, not by object identity alone.
void PropertyBag::WritePicture(QStringView key, const PictureRef& value, const PictureRef& defaultValue)
{
    const bool equal = value == defaultValue || (value && defaultValue && value->Data() == defaultValue->Data());
    if (!value)
        Remove(key);
    else
        WriteOrRemove(key, PictureData{value->Data()}, equal);
}

} // namespace platform
