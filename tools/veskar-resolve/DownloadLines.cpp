/*
 * Turns one code's FileAnswer into the text "urls" prints: a line of TAB-separated mirrors, an
 * optional aria2 "out=" line, or a one-line JSON object. Aria2OutLine consults
 * PlainFileNameProblem, so a name that fails any of its checks is not written at all rather than
 * altered.
 */
#include "tools/veskar-resolve/DownloadLines.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <string_view>
#include <utility>

namespace resolve {
namespace {

// Linux refuses longer names in a folder.
constexpr qsizetype kMaxNameBytes = 255;

// A JSON string when present, otherwise null, so JsonLine writes an absent text as null rather
// than as "".
QJsonValue TextOrNull(const QString& text, bool present)
{
    return present ? QJsonValue(text) : QJsonValue(QJsonValue::Null);
}

} // namespace

QByteArray MirrorLine(const FileAnswer& answer)
{
    // Addresses "a" and "b" give "a\tb\n"; an empty list gives a bare "\n".
    return answer.addresses.join(QLatin1Char('\t')).toUtf8() + '\n';
}

QString PlainFileNameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("is empty");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("names a folder, not a file");
    // A line break first: in aria2's input list it would start an option line of its own.
    for (const QChar c : name) {
        // Rejects C0 controls (TAB and line breaks among them) as well as DEL and the C1 range
        // 0x7F–0x9F.
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return QStringLiteral("holds a control character or a line break");
    }
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("holds a slash and would be saved outside the download folder");
    if (name.front().isSpace() || name.back().isSpace())
        return QStringLiteral("starts or ends with a space");
    // Counted in UTF-8 bytes, not characters: 100 CJK characters take 300 bytes and fail.
    if (name.toUtf8().size() > kMaxNameBytes)
        return QStringLiteral("is longer than %1 bytes").arg(kMaxNameBytes);
    return {};
}

QByteArray Aria2OutLine(const FileAnswer& answer)
{
    // Gives nothing rather than a cleaned name, so aria2 is left to choose the name itself.
    if (!PlainFileNameProblem(answer.fileName).isEmpty())
        return {};
    return "  out=" + answer.fileName.toUtf8() + '\n';
}

QByteArray JsonLine(const JsonFields& fields)
{
    const FileAnswer* answer = fields.answer;
    QJsonArray addresses;
    if (answer) {
        for (const QString& address : answer->addresses)
            addresses.append(address);
    }
    // The order here is the output order; message is null whenever state is, and fileName is null
    // when it is empty.
    const std::pair<const char*, QJsonValue> members[] = {
        {"code", QString::fromUtf8(fields.code)},
        {"state", fields.state ? QJsonValue(*fields.state) : QJsonValue(QJsonValue::Null)},
        {"message", TextOrNull(fields.message, fields.state.has_value())},
        {"fileName", TextOrNull(answer ? answer->fileName : QString(), answer && !answer->fileName.isEmpty())},
        {"size", answer && answer->size ? QJsonValue(*answer->size) : QJsonValue(QJsonValue::Null)},
        {"addresses", addresses},
        {"error", TextOrNull(fields.error, !fields.error.isEmpty())},
        {"gid", TextOrNull(fields.gid, !fields.gid.isEmpty())},
    };
    // Written member by member, in the order above: QJsonObject would sort the names.
    QByteArray line = "{";
    for (const auto& [name, value] : members) {
        // Without --aria2-rpc the "gid" member is left out entirely, not written as null.
        if (!fields.withGid && std::string_view(name) == "gid")
            continue;
        // QJsonDocument cannot hold a bare value, so it is wrapped in a one-element array and the
        // brackets are stripped: "x" serialises as ["x"], and mid(1, size - 2) leaves "x" with its
        // quotes.
        const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // A buffer holding only "{" means this is the first member, which takes no comma.
        if (line.size() > 1)
            line += ',';
        line += '"' + QByteArray(name) + "\":" + wrapped.mid(1, wrapped.size() - 2);
    }
    return line + "}\n";
}

} // namespace resolve
