/*
 * Reads and writes a window design as line-based UTF-8 text. Parse cuts the bytes into lines,
 * decodes each one and hands it to a Reader, which tracks the current section and holds each key's
 * value until the next line shows whether picture data continues. Values go through
 * ParseStoredValue into the control's PropertyBag, which also receives the file name and warning
 * sink so that later reads can say where a key came from. Format writes the controls back in
 * order, wrapping long picture values onto indented lines, and Save replaces the file through
 * QSaveFile.
 */
#include "platform/store/DesignFile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStringDecoder>

namespace platform {

namespace {

// Picture text is cut into chunks of this many characters, each later chunk on its own line
// indented by four spaces, which the Reader joins back together.
constexpr qsizetype kPictureLineLength = 76;
// Warnings quote at most this many characters of a line or value, followed by an ellipsis.
constexpr qsizetype kBriefLength = 60;
const QString kKindKey = QStringLiteral("kind");

// ASCII letters, digits and underscore only, not starting with a digit; empty text is no name, so
// "[]" or a line starting with "=" is rejected.
bool IsName(QStringView text)
{
    if (text.isEmpty() || text[0].isDigit())
        return false;
    for (QChar c : text)
        if (c.unicode() > 0x7f || !(c.isLetterOrNumber() || c == u'_'))
            return false;
    return true;
}

// A continuation line holding anything outside the base64 alphabet ends the picture value and is
// then read as a line of its own.
bool IsBase64Text(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() > 0x7f || !(c.isLetterOrNumber() || c == u'+' || c == u'/' || c == u'='))
            return false;
    return !text.isEmpty();
}

QString Brief(QStringView text)
{
    return text.size() > kBriefLength ? text.left(kBriefLength).toString() + u'…' : text.toString();
}

// Reads the lines of one file, section by section. A key's value is complete only
// when the next line is not one of its continuation lines, so it waits in pending_.
class Reader {
public:
    Reader(QString fileName, const WarningSink& sink) : fileName_(std::move(fileName)), sink_(sink) {}

    // Continuation is tested first: an indented base64 line only extends a pending value that
    // began with "base64:". Every other line first completes the pending value, so a blank or
    // comment line also ends picture data.
    void Line(int number, QStringView text)
    {
        const QStringView trimmed = text.trimmed();
        const bool indented = !text.isEmpty() && text[0].isSpace();
        if (indented && pending_.picture && IsBase64Text(trimmed)) {
            pending_.text += trimmed;
            return;
        }
        Flush();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#') || trimmed.startsWith(u';'))
            return;
        if (trimmed.startsWith(u'['))
            return Section(number, trimmed);
        // After a rejected header, keys are dropped silently up to the next header; only the
        // header itself was warned about.
        if (skipping_)
            return;
        // The key ends at the first "=", so a value may itself contain "=" signs.
        const qsizetype equals = trimmed.indexOf(u'=');
        if (equals < 0)
            return Warn(number, QStringLiteral("\"%1\" is not understood (expected [name], key = value or # comment)")
                                    .arg(Brief(trimmed)));
        Key(number, trimmed.left(equals).trimmed(), trimmed.mid(equals + 1).trimmed());
    }

    // Flushing here means an undecodable line inside picture data ends that value.
    void UndecodableLine(int number)
    {
        Flush();
        Warn(number, QStringLiteral("the line is not valid UTF-8 and is ignored"));
    }

    // Must come after the last line: a value is stored only when it is flushed.
    Design Finish()
    {
        Flush();
        return std::move(design_);
    }

private:
    struct Pending {
        QString key, text;
        int line = 0;
        bool picture = false;
    };

    // Gives "file:line: [control] text". Because Line flushes before calling Section, a pending
    // key is still reported under its own control.
    void Warn(int line, const QString& text) const
    {
        const QString control = current_ ? QStringLiteral("[%1] ").arg(current_->name) : QString();
        sink_(QStringLiteral("%1:%2: %3%4").arg(fileName_).arg(line).arg(control, text));
    }

    // current_ is cleared and skipping_ set before the checks, so after a bad or repeated header
    // no key lands in the previous control.
    void Section(int number, QStringView header)
    {
        current_ = nullptr;
        skipping_ = true;
        // Example: "[ Button1 ]" gives Button1; a header without a closing "]" gives an empty
        // name, which IsName rejects.
        const QStringView name = header.endsWith(u']') ? header.mid(1, header.size() - 2).trimmed() : QStringView();
        if (!IsName(name))
            return Warn(number, QStringLiteral("\"%1\" is not a section header of the form [ControlName]; the lines "
                                               "up to the next section are ignored")
                                    .arg(Brief(header)));
        if (design_.Find(name))
            return Warn(number, QStringLiteral("control [%1] is given a second time; this section is ignored").arg(name));
        skipping_ = false;
        // The pointer into design_.controls stays valid until the next Add, which is also the
        // moment it is replaced.
        current_ = &design_.Add(name.toString(), QString());
        current_->properties.SetOrigin(fileName_, current_->name);
        current_->properties.SetWarningSink(sink_);
    }

    void Key(int number, QStringView key, QStringView value)
    {
        if (!current_)
            return Warn(number, QStringLiteral("%1 = %2 stands outside any [control] section and is ignored")
                                    .arg(Brief(key), Brief(value)));
        if (!IsName(key))
            return Warn(number, QStringLiteral("\"%1\" is not a key name (letters, digits and _ only); the line is "
                                               "ignored")
                                    .arg(Brief(key)));
        // kind is kept on the control, not in its properties, so Format writes it on its own line
        // ahead of the other keys.
        if (key.compare(kKindKey, Qt::CaseInsensitive) == 0) {
            if (!IsName(value))
                return Warn(number, QStringLiteral("kind = %1: not a kind name").arg(Brief(value)));
            current_->kind = value.toString();
            return;
        }
        // The key is lower-cased; picture is set when the value begins with "base64:", so that
        // indented lines may still extend it.
        pending_ = {key.toString().toLower(), value.toString(), number, value.startsWith(u"base64:")};
    }

    void Flush()
    {
        if (pending_.key.isEmpty())
            return;
        // The value is moved out and reset before parsing, so the early return below leaves
        // nothing pending.
        Pending done = std::move(pending_);
        pending_ = {};
        ParsedValue parsed = ParseStoredValue(done.text);
        if (!parsed.value)
            return Warn(done.line, QStringLiteral("%1 = %2: %3; the key is ignored and its default used")
                                       .arg(done.key, Brief(done.text), parsed.error));
        // A repeated key overwrites the earlier value; Set keeps the entry's place in the order
        // and records the new line.
        if (const PropertyBag::Entry* earlier = current_->properties.Find(done.key))
            Warn(done.line, QStringLiteral("%1 is given again (first on line %2); the later value is used")
                                .arg(done.key)
                                .arg(earlier->line));
        current_->properties.Set(done.key, std::move(*parsed.value), done.line);
    }

    QString fileName_;
    const WarningSink& sink_;
    Design design_;
    DesignControl* current_ = nullptr;   // always the last control added
    bool skipping_ = false;              // after a bad or repeated section header
    Pending pending_;
};

// Example: a 200-character picture text gives 76 characters after "key = ", then continuation
// lines of 76 and 48, each after a newline and four spaces.
QString FormatEntry(const PropertyBag::Entry& entry)
{
    QString text = FormatStoredValue(entry.value);
    if (std::holds_alternative<PictureData>(entry.value) && text.size() > kPictureLineLength) {
        QString wrapped = text.left(kPictureLineLength);
        for (qsizetype at = kPictureLineLength; at < text.size(); at += kPictureLineLength)
            wrapped += QStringLiteral("\n    ") + text.mid(at, kPictureLineLength);
        text = wrapped;
    }
    return entry.key + QStringLiteral(" = ") + text + u'\n';
}

} // namespace

// Linear search; the first name matching without regard to case wins.
const DesignControl* Design::Find(QStringView name) const
{
    for (const DesignControl& control : controls)
        if (control.name.compare(name, Qt::CaseInsensitive) == 0)
            return &control;
    return nullptr;
}

// No duplicate check here; the Reader checks with Find first. The returned reference is
// invalidated by a later Add.
DesignControl& Design::Add(QString name, QString kind)
{
    DesignControl& control = controls.emplace_back();
    control.name = std::move(name);
    control.kind = std::move(kind);
    return control;
}

namespace DesignFile {

// A leading UTF-8 byte order mark is dropped, and line numbers count from 1. Each line ends at
// "\n" with one trailing "\r" removed, and a final "\n" adds no empty line.
Design Parse(const QByteArray& utf8, const QString& fileName, const WarningSink& sink)
{
    Reader reader(fileName, sink);
    QByteArrayView data(utf8);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    int number = 0;
    while (!data.isEmpty()) {
        const qsizetype end = data.indexOf('\n');
        QByteArrayView line = end < 0 ? data : data.first(end);
        data = end < 0 ? QByteArrayView() : data.sliced(end + 1);
        ++number;
        if (line.endsWith('\r'))
            line.chop(1);
        // A new decoder for each line keeps one bad line from affecting the decoding of the next.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(line);
        if (decoder.hasError())
            reader.UndecodableLine(number);
        else
            reader.Line(number, text);
    }
    return reader.Finish();
}

// Never fails: a missing or unopenable file gives one warning and an empty design, so every
// control takes its defaults.
Design Load(const QString& path, const WarningSink& sink)
{
    QFile file(path);
    if (!file.exists()) {
        sink(QStringLiteral("%1: the design file does not exist; every control takes its defaults").arg(path));
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        sink(QStringLiteral("%1: the design file cannot be read (%2); every control takes its defaults")
                 .arg(path, file.errorString()));
        return {};
    }
    return Parse(file.readAll(), path, sink);
}

// Controls are separated by a blank line; the kind line appears only when the kind is non-empty.
QByteArray Format(const Design& design)
{
    QString text;
    for (const DesignControl& control : design.controls) {
        if (!text.isEmpty())
            text += u'\n';
        text += QStringLiteral("[%1]\n").arg(control.name);
        if (!control.kind.isEmpty())
            text += QStringLiteral("kind = %1\n").arg(control.kind);
        for (const PropertyBag::Entry& entry : control.properties.Entries()) {
            Q_ASSERT(entry.key != kKindKey);   // reserved for the control's kind
            text += FormatEntry(entry);
        }
    }
    return text.toUtf8();
}

// When open, write or commit fails, commit is never reached and the existing file is left as it
// was.
bool Save(const QString& path, const Design& design, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(Format(design)) >= 0 && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("%1: the design cannot be saved (%2)").arg(path, file.errorString());
    return false;
}

} // namespace DesignFile

} // namespace platform
