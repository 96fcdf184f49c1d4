/*
 * Turns stored values into one line of the design file's syntax and back. Parsing picks the kind
 * from how the text starts: a quote gives text, or a font when a comma follows the closing quote;
 * true/false gives a flag, a "base64:" prefix gives picture bytes, and digits give a number.
 * Formatting visits each variant alternative, and ReadQuoted undoes every escape that QuoteText
 * writes. Failures are returned as an error text in ParsedValue; nothing here throws.
 */
#include "platform/store/StoredValue.h"

#include <cmath>

#include <QtCore/QLocale>

namespace platform {

namespace {

// Limit on warning text in characters: a 200-character text shows its first 60 and an ellipsis.
constexpr qsizetype kBriefLength = 60;

// A read position over one value's text.
class Cursor {
public:
    // Only a view is kept, so the text must outlive the cursor.
    explicit Cursor(QStringView text) : text_(text) {}

    void SkipSpaces()
    {
        while (pos_ < text_.size() && text_[pos_].isSpace())
            ++pos_;
    }
    bool AtEnd() const { return pos_ >= text_.size(); }
    // At the end this gives a null QChar, so a comparison with any real character fails instead of
    // reading past the text.
    QChar Peek() const { return AtEnd() ? QChar() : text_[pos_]; }
    // Does no end check; callers test AtEnd first.
    QChar Take() { return text_[pos_++]; }
    bool TakeIf(QChar c)
    {
        if (Peek() != c)
            return false;
        ++pos_;
        return true;
    }
    QStringView Rest() const { return text_.mid(pos_); }
    // The text up to the next comma (or the end), trimmed.
    QStringView TakeItem()
    {
        const qsizetype start = pos_;
        // Stops on the comma without taking it, so a caller's TakeIf(',') moves on to the next
        // item.
        while (pos_ < text_.size() && text_[pos_] != u',')
            ++pos_;
        return text_.mid(start, pos_ - start).trimmed();
    }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

int HexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    // Also -1 for the null QChar that ReadQuoted passes in at the end of the text.
    return -1;
}

// Reads a quoted text at the cursor (the cursor stands on the opening quote).
std::optional<QString> ReadQuoted(Cursor& in, QString& error)
{
    // Skips the opening quote.
    in.Take();
    QString text;
    while (!in.AtEnd()) {
        const QChar c = in.Take();
        if (c == u'"')
            return text;
        if (c != u'\\') {
            text += c;
            continue;
        }
        // A backslash as the last character falls through to the "no closing quote" error.
        if (in.AtEnd())
            break;
        const QChar e = in.Take();
        switch (e.unicode()) {
        case u'"': text += u'"'; break;
        case u'\\': text += u'\\'; break;
        case u'n': text += u'\n'; break;
        case u'r': text += u'\r'; break;
        case u't': text += u'\t'; break;
        case u'u': {
            int code = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = HexDigit(in.AtEnd() ? QChar() : in.Take());
                if (digit < 0) {
                    error = QStringLiteral("\\u must be followed by four hexadecimal digits");
                    return std::nullopt;
                }
                code = code * 16 + digit;
            }
            text += QChar(char16_t(code));
            break;
        }
        default:
            error = QStringLiteral("unknown escape \\%1 in quoted text").arg(e);
            return std::nullopt;
        }
    }
    error = QStringLiteral("quoted text has no closing quote");
    return std::nullopt;
}

bool IsWholeNumberText(QStringView text)
{
    // "-12" passes; "-", "+12", " 12" and an empty text fail.
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
    if (text.size() == start)
        return false;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text[i].unicode() < u'0' || text[i].unicode() > u'9')
            return false;
    return true;
}

// Digits only (no sign other than a leading minus, no spaces); nothing when too large.
std::optional<qint64> ParseInteger(QStringView text)
{
    if (!IsWholeNumberText(text))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // toLongLong fails on overflow, so the digits one past the largest 64-bit value give nothing.
    return ok ? std::optional(value) : std::nullopt;
}

// The rest of a font description after its quoted face name:
//   , size, weight N, charset N[, italic][, underline][, strikethrough]
ParsedValue ParseFontRest(QString name, Cursor& in)
{
    StdFont font;
    font.Name = std::move(name);
    // These defaults stand when the description has no weight or charset item.
    font.Weight = 400;
    font.Charset = 0;
    // The cursor stands on the comma after the face name, as ParseStoredValue found it.
    in.TakeIf(u',');
    const QStringView sizeText = in.TakeItem();
    bool ok = false;
    // The C locale makes "9.5" read the same on every system; "0", "-1", "nan" and "inf" are
    // refused below.
    font.Size = QLocale::c().toDouble(sizeText, &ok);
    if (!ok || !std::isfinite(font.Size) || font.Size <= 0)
        return {std::nullopt, QStringLiteral("font size \"%1\" is not a number above 0").arg(sizeText)};
    bool seenWeight = false, seenCharset = false;
    while (in.TakeIf(u',')) {
        const QStringView item = in.TakeItem();
        // The word is cut off before parsing, and the seen flag fails a repeat, so "weight 400,
        // weight 700" fails at the second item.
        const auto number = [&](QStringView word, int low, int high, bool& seen) -> std::optional<int> {
            const auto value = ParseInteger(item.mid(word.size()).trimmed());
            if (seen || !value || *value < low || *value > high)
                return std::nullopt;
            seen = true;
            return int(*value);
        };
        bool good = true;
        if (item.startsWith(u"weight ")) {
            const auto weight = number(u"weight", 1, 1000, seenWeight);
            good = weight.has_value();
            font.Weight = weight.value_or(font.Weight);
        } else if (item.startsWith(u"charset ")) {
            const auto charset = number(u"charset", 0, 255, seenCharset);
            good = charset.has_value();
            font.Charset = charset.value_or(font.Charset);
        } else if (item == u"italic" && !font.Italic) {
            font.Italic = true;
        } else if (item == u"underline" && !font.Underline) {
            font.Underline = true;
        } else if (item == u"strikethrough" && !font.Strikethrough) {
            font.Strikethrough = true;
        } else {
            good = false;
        }
        if (!good)
            return {std::nullopt, QStringLiteral("font item \"%1\" is not understood (expected weight 1..1000, "
                                                 "charset 0..255, italic, underline or strikethrough, each once)")
                                      .arg(item)};
    }
    if (!in.AtEnd())
        return {std::nullopt, QStringLiteral("unexpected \"%1\" in a font description").arg(in.Rest())};
    return {font, {}};
}

ParsedValue ParsePicture(QStringView base64)
{
    QByteArray bytes = base64.toLatin1();
    // Spaces and tabs are dropped so that spaced-out data still decodes; any other bad character
    // aborts decoding.
    bytes.replace(' ', QByteArray()).replace('\t', QByteArray());
    if (bytes.isEmpty())
        return {std::nullopt, QStringLiteral("picture data is empty")};
    auto decoded = QByteArray::fromBase64Encoding(bytes, QByteArray::AbortOnBase64DecodingErrors);
    // Bytes are not checked as an image here; data that decodes to zero bytes is refused like
    // invalid base64.
    if (!decoded || decoded.decoded.isEmpty())
        return {std::nullopt, QStringLiteral("picture data is not valid base64")};
    // The bytes are kept as decoded; whether they form an image is not checked here.
    return {PictureData{decoded.decoded}, {}};
}

QString FormatFont(const StdFont& font)
{
    QString text = QuoteText(font.Name) + QStringLiteral(", ")
                   + QString::number(font.Size, 'g', QLocale::FloatingPointShortest)
                   + QStringLiteral(", weight %1, charset %2").arg(font.Weight).arg(font.Charset);
    if (font.Italic)
        text += QStringLiteral(", italic");
    if (font.Underline)
        text += QStringLiteral(", underline");
    if (font.Strikethrough)
        text += QStringLiteral(", strikethrough");
    return text;
}

} // namespace

QString KindName(const StoredValue& value)
{
    static const QString names[] = {QStringLiteral("text"), QStringLiteral("number"), QStringLiteral("true/false"),
                                    QStringLiteral("font"), QStringLiteral("picture")};
    // Indexed by variant position, so this order must match StoredValue: text, number, true/false,
    // font, picture.
    return names[value.index()];
}

QString QuoteText(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate is kept only as half of a pair: a lone one would not survive UTF-8.
        const bool pairedHigh = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const bool pairedLow = c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate();
        switch (c.unicode()) {
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.isSurrogate() && !pairedHigh && !pairedLow))
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

QString FormatStoredValue(const StoredValue& value)
{
    struct Formatter {
        QString operator()(const QString& text) const { return QuoteText(text); }
        QString operator()(qint64 number) const { return QString::number(number); }
        QString operator()(bool flag) const { return flag ? QStringLiteral("true") : QStringLiteral("false"); }
        QString operator()(const StdFont& font) const { return FormatFont(font); }
        QString operator()(const PictureData& picture) const
        {
            // No spaces or line breaks, so the value stays on one line.
            return QStringLiteral("base64:") + QString::fromLatin1(picture.bytes.toBase64());
        }
    };
    return std::visit(Formatter{}, value);
}

QString BriefStoredValue(const StoredValue& value)
{
    const QString text = FormatStoredValue(value);
    // A picture is always cut and its byte count named: 3000 bytes give "base64:" plus 53 data
    // characters, then "… (3000 bytes)".
    if (const auto* picture = std::get_if<PictureData>(&value))
        return text.left(kBriefLength) + QStringLiteral("… (%1 bytes)").arg(picture->bytes.size());
    return text.size() > kBriefLength ? text.left(kBriefLength) + u'…' : text;
}

ParsedValue ParseStoredValue(QStringView text)
{
    // Spaces around the value are ignored.
    text = text.trimmed();
    if (text.isEmpty())
        return {std::nullopt, QStringLiteral("the value is missing")};
    // Checked first, so a quoted "true" or "12" stays text; "\"Arial\", 9" gives a font of size 9,
    // weight 400, charset 0.
    if (text.startsWith(u'"')) {
        Cursor in(text);
        QString error;
        auto quoted = ReadQuoted(in, error);
        if (!quoted)
            return {std::nullopt, error};
        in.SkipSpaces();
        if (in.AtEnd())
            return {*quoted, {}};
        if (in.Peek() == u',')
            return ParseFontRest(*quoted, in);
        return {std::nullopt, QStringLiteral("unexpected \"%1\" after the closing quote").arg(in.Rest())};
    }
    // Case is ignored, so TRUE and False are flags too.
    if (text.compare(u"true", Qt::CaseInsensitive) == 0)
        return {true, {}};
    if (text.compare(u"false", Qt::CaseInsensitive) == 0)
        return {false, {}};
    // The prefix is case-sensitive; mid(7) skips its seven characters.
    if (text.startsWith(u"base64:"))
        return ParsePicture(text.mid(7));
    // Digits that overflow get their own error; other text falls to the general one.
    if (IsWholeNumberText(text)) {
        if (const auto number = ParseInteger(text))
            return {*number, {}};
        return {std::nullopt, QStringLiteral("the number is too large")};
    }
    return {std::nullopt, QStringLiteral("not a quoted text, a whole number, true/false, a font description "
                                         "or base64: picture data")};
}

} // namespace platform
