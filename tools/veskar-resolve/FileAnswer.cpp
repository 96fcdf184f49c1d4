/*
 * Parses the service's file-information JSON into a FileAnswer. ReadFileAnswer checks the top
 * level in a fixed order and stops at the first missing or wrong part with a Malformed message, or
 * returns Rejected when state is false. Otherwise ReadFile and ReadAddresses fill in the name,
 * size and addresses. Each part they drop adds a warning instead of failing the answer. An answer
 * whose mirrors are all dropped still ends up Malformed.
 */
#include "tools/veskar-resolve/FileAnswer.h"

#include <algorithm>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "tools/veskar-resolve/ShownText.h"

namespace resolve {
namespace {

QString Shown(const QString& text)
{
    // Runs the text through Printable with a limit of 80, for quoting answer text inside warnings.
    return QString::fromStdString(Printable(text.toStdString(), 80));
}

FileAnswer Malformed(QString what)
{
    FileAnswer answer;
    answer.message = std::move(what);
    return answer;
}

// Why an address cannot be passed on as it is, or an empty string.
QString AddressProblem(const QString& address)
{
    const bool web = address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    if (!web)
        return QStringLiteral("is not an http or https address");
    if (address.section(QLatin1String("://"), 1).isEmpty())
        return QStringLiteral("has no host");
    for (const QChar c : address) {
        // Code points up to 0x20 include the plain space, and isSpace adds the other Unicode
        // spaces. A single one rejects the whole address, because the printed lists hold one file
        // a line.
        if (c.unicode() <= 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) || c.isSpace())
            return QStringLiteral("holds a space or a control character");
    }
    return {};
}

// The size as the service states it: a string of digits, or a JSON number.
std::optional<qint64> Size(const QJsonValue& value)
{
    if (value.isString()) {
        const QString text = value.toString();
        bool ok = false;
        // ok holds only when the value fits in qint64: "99999999999999999999" is all digits but
        // fails here.
        const qint64 size = text.toLongLong(&ok);
        // digitsOnly refuses signs that toLongLong would accept, so "-5" and "+5" give no size,
        // and neither does "".
        const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
            return c >= u'0' && c <= u'9';
        });
        return ok && digitsOnly ? std::optional(size) : std::nullopt;
    }
    if (value.isDouble()) {
        const double number = value.toDouble();
        // Accepts whole numbers from 0 to 2^53, where every integer is exact in a double:
        // 1048576.0 passes, while 1.5 and -1 do not.
        if (number >= 0 && number <= 9007199254740992.0 && number == static_cast<double>(static_cast<qint64>(number)))
            return static_cast<qint64>(number);
    }
    return std::nullopt;
}

// A JSON value as written in the answer, for a message.
QString JsonText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    // Uses the same array-wrapping trick, so numbers, booleans, objects and null appear as JSON
    // text; a FileSize of true shows as true.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

void ReadFile(const QJsonObject& data, FileAnswer& answer)
{
    const QJsonValue name = data.value(QLatin1String("FileName"));
    // A missing FileName raises no warning; only a FileName of another JSON type does.
    if (name.isString())
        answer.fileName = name.toString();
    else if (!name.isUndefined())
        answer.warnings << QStringLiteral("\"FileName\" is not a text; the file's name is left out");

    const QJsonValue size = data.value(QLatin1String("FileSize"));
    answer.size = Size(size);
    // Size also gives nullopt for a missing value, so the undefined check keeps an absent size
    // silent.
    if (!answer.size && !size.isUndefined()) {
        answer.warnings << QStringLiteral("\"FileSize\" '%1' is not a number of bytes; the size is left out")
                               .arg(Shown(JsonText(size)));
    }
}

void ReadAddresses(const QJsonArray& mirrors, FileAnswer& answer)
{
    for (qsizetype i = 0; i < mirrors.size(); ++i) {
        // A mirror that is not an object reads as an empty one and gets the no-"Url" warning;
        // warnings number mirrors from 1.
        const QJsonValue url = mirrors[i].toObject().value(QLatin1String("Url"));
        if (!url.isString()) {
            answer.warnings << QStringLiteral("mirror %1 has no \"Url\" text; left out").arg(i + 1);
            continue;
        }
        const QString address = url.toString();
        if (const QString problem = AddressProblem(address); !problem.isEmpty()) {
            answer.warnings << QStringLiteral("mirror %1 address '%2' %3; left out").arg(i + 1).arg(Shown(address), problem);
            continue;
        }
        answer.addresses << address;
    }
}

} // namespace

FileAnswer ReadFileAnswer(const QByteArray& body)
{
    // A body of only whitespace counts as empty.
    if (body.trimmed().isEmpty())
        return Malformed(QStringLiteral("the answer is empty"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        // Quotes at most the first 60 bytes of the body, so a large non-JSON page does not flood
        // the message.
        return Malformed(QStringLiteral("the answer is not JSON (%1 near byte %2); it begins '%3'")
                             .arg(error.errorString())
                             .arg(error.offset)
                             .arg(QString::fromStdString(Printable(body.left(60).toStdString(), 60))));
    }
    if (!document.isObject())
        return Malformed(QStringLiteral("the answer is JSON but not an object"));
    const QJsonObject top = document.object();

    const QJsonValue state = top.value(QLatin1String("state"));
    // Only a real JSON boolean counts; the string "true" or the number 1 is Malformed.
    if (!state.isBool())
        return Malformed(state.isUndefined() ? QStringLiteral("the answer has no \"state\"")
                                             : QStringLiteral("the answer's \"state\" is not true or false"));
    if (!state.toBool()) {
        FileAnswer answer;
        answer.kind = FileAnswer::Kind::Rejected;
        // toString gives an empty message when "message" is missing or not a string; LookupSlot
        // then supplies its own text.
        answer.message = top.value(QLatin1String("message")).toString();
        return answer;
    }

    const QJsonValue data = top.value(QLatin1String("data"));
    if (!data.isObject())
        return Malformed(QStringLiteral("the answer has no \"data\" object"));
    const QJsonValue mirrors = data.toObject().value(QLatin1String("DownloadUrl"));
    if (!mirrors.isArray())
        return Malformed(QStringLiteral("the answer's data has no \"DownloadUrl\" list"));

    FileAnswer answer;
    answer.message = top.value(QLatin1String("message")).toString();
    ReadFile(data.toObject(), answer);
    ReadAddresses(mirrors.toArray(), answer);
    // fileName, size and warnings stay filled even when the kind becomes Malformed; only the
    // message is replaced.
    answer.kind = answer.addresses.isEmpty() ? FileAnswer::Kind::Malformed : FileAnswer::Kind::Resolved;
    if (answer.addresses.isEmpty())
        answer.message = mirrors.toArray().isEmpty() ? QStringLiteral("the answer's \"DownloadUrl\" list is empty")
                                                     : QStringLiteral("the answer lists no usable download address");
    return answer;
}

} // namespace resolve
