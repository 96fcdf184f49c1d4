/*
 * Runs one code through the whole lookup. Start builds the service address and issues a GET
 * through the slot's own HttpCall, and Answered turns the reply into a CodeResult. When an aria2
 * address is set, HandOff posts the mirrors to aria2 on that same HttpCall. Every path ends in
 * Done, which clears busy and reports the result by index, so the caller may restart the slot from
 * within the report. CheckAria2 is the separate up-front test of aria2.
 */
#include "tools/veskar-resolve/LookupSlot.h"

#include <QtCore/QJsonDocument>

#include "app/lookup/LookupUrl.h"
#include "app/lookup/WireUrl.h"
#include "tools/veskar-resolve/Aria2Rpc.h"
#include "tools/veskar-resolve/DownloadLines.h"
#include "tools/veskar-resolve/ShownText.h"

namespace resolve {
namespace {

// A file-information answer is a few KiB; aria2's answers are smaller still.
constexpr qint64 kMaxAnswerBytes = 4 << 20;

// Turns an aria2 reply into one message for the user that names the RPC address; an empty string
// means aria2 took the request.
QString Aria2Problem(const aria2::Reply& reply, const LookupSettings& settings)
{
    const QString where = settings.aria2Rpc.toString();
    switch (reply.kind) {
    case aria2::Reply::Kind::Result:
        return {};
    case aria2::Reply::Kind::Unreachable:
        return QStringLiteral("cannot reach aria2 at %1: %2 (is aria2c running with --enable-rpc?)").arg(where, reply.message);
    case aria2::Reply::Kind::Unauthorized:
        // The advice depends on whether a secret was given: without one the user is told to supply
        // it, with one that it was refused.
        return settings.aria2Secret.isEmpty()
            ? QStringLiteral("aria2 at %1 wants a secret (Unauthorized): give it with --aria2-secret").arg(where)
            : QStringLiteral("aria2 at %1 refused the secret given with --aria2-secret (Unauthorized)").arg(where);
    case aria2::Reply::Kind::Error:
        return QStringLiteral("aria2 at %1 did not take the file: %2").arg(where, reply.message);
    case aria2::Reply::Kind::NotRpc:
        return QStringLiteral("%1 is not aria2's JSON-RPC interface: it %2 (the usual address ends in /jsonrpc)")
            .arg(where, reply.message);
    }
    // Reached only for a kind value outside the listed ones.
    return {};
}

} // namespace

// manager_ is declared before call_, so it already exists when call_ takes a reference to it.
LookupSlot::LookupSlot(const LookupSettings& settings, Report report)
    : settings_(settings), report_(std::move(report)), call_(manager_, settings.timeoutMs, kMaxAnswerBytes)
{
}

void LookupSlot::Start(std::size_t index, std::string code)
{
    busy_ = true;
    index_ = index;
    // Reset so no field of the previous code's result carries over into this one.
    result_ = CodeResult();
    result_.code = std::move(code);
    const std::string wire = veskar::EncodeForRequestLine(veskar::BuildLookupUrl(result_.code, settings_.serviceHost));
    // Strict: the address is already in request-line form and nothing in it is escaped again.
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(wire), QUrl::StrictMode);
    if (!url.isValid()) {
        const QString error = QStringLiteral("cannot fetch %1: not a valid address: %2")
                                  .arg(QString::fromStdString(ShownAddress(wire)), url.errorString());
        // from the event loop, as an answer would come: the next code must not start inside this call
        QTimer::singleShot(0, &manager_, [this, error] { Done(CodeResult::Kind::Failed, error); });
        return;
    }
    call_.Get(url, [this, wire](HttpOutcome outcome) { Answered(wire, outcome); });
}

void LookupSlot::Answered(const std::string& wire, const HttpOutcome& outcome)
{
    const QString address = QString::fromStdString(ShownAddress(wire));
    if (outcome.kind == HttpOutcome::Kind::Failed)
        return Done(CodeResult::Kind::Failed, QStringLiteral("cannot fetch %1: %2").arg(address, outcome.reason));
    // trimmed drops the trailing space left when the server sends no reason phrase, giving "…
    // answered HTTP 404" instead of "HTTP 404 ".
    if (outcome.kind == HttpOutcome::Kind::HttpError)
        return Done(CodeResult::Kind::Failed,
                    QStringLiteral("%1 answered HTTP %2 %3").arg(address).arg(outcome.status).arg(outcome.reason).trimmed());

    result_.answer = ReadFileAnswer(outcome.body);
    // Each left-out part of the answer becomes a note, even when the code still resolves.
    for (const QString& warning : result_.answer.warnings)
        Note(warning);
    switch (result_.answer.kind) {
    case FileAnswer::Kind::Rejected:
        return Done(CodeResult::Kind::Rejected,
                    result_.answer.message.isEmpty() ? QStringLiteral("the service does not accept the code (it gave no reason)")
                                                     : QString::fromStdString(Printable(result_.answer.message.toStdString())));
    case FileAnswer::Kind::Malformed:
        return Done(CodeResult::Kind::Failed, result_.answer.message);
    case FileAnswer::Kind::Resolved:
        break;
    }
    // Checked only for aria2 output; for plain mirror lines or JSON the name is kept as given.
    if (settings_.forAria2 && !result_.answer.fileName.isEmpty()) {
        if (const QString problem = PlainFileNameProblem(result_.answer.fileName); !problem.isEmpty()) {
            Note(QStringLiteral("the file name '%1' %2; aria2 names the file after its address")
                     .arg(QString::fromStdString(Printable(result_.answer.fileName.toStdString(), 80)), problem));
            // Cleared, so nothing later in the run passes the name on.
            result_.answer.fileName.clear();
        }
    }
    if (settings_.aria2Rpc.isEmpty())
        return Done(CodeResult::Kind::Resolved);
    // HandOff can reuse call_, because the GET's Finish released its reply and callback before
    // calling Answered.
    HandOff();
}

void LookupSlot::HandOff()
{
    // The code's position in the run goes along as text; index 3 is sent as "3".
    const QByteArray request = aria2::AddUriRequest(settings_.aria2Secret, result_.answer.addresses,
                                                    result_.answer.fileName, QString::number(index_));
    call_.PostJson(settings_.aria2Rpc, request, [this](HttpOutcome outcome) {
        const aria2::Reply reply = aria2::ReadReply(outcome);
        // A successful reply with an empty result still counts as a failure, with its own message
        // when Aria2Problem gives none.
        if (reply.kind != aria2::Reply::Kind::Result || reply.result.isEmpty()) {
            const QString problem = Aria2Problem(reply, settings_);
            return Done(CodeResult::Kind::Failed,
                        problem.isEmpty() ? QStringLiteral("aria2 gave no GID for the file") : problem);
        }
        result_.gid = reply.result;
        Done(CodeResult::Kind::Resolved);
    });
}

void LookupSlot::Note(const QString& text)
{
    // Each note is prefixed with the code as ShownCode renders it.
    result_.notes.push_back(ShownCode(result_.code) + ": " + text.toStdString());
}

void LookupSlot::Done(CodeResult::Kind kind, QString error)
{
    result_.kind = kind;
    result_.error = error;
    // A failure's reason is also stored as a note, so it appears with the code's other lines.
    if (!error.isEmpty())
        Note(error);
    // busy_ is cleared before report_ runs, so the report may call Start on this slot; result_ is
    // moved out, and Start rebuilds it.
    busy_ = false;
    report_(index_, std::move(result_));
}

void CheckAria2(HttpCall& call, const LookupSettings& settings, std::function<void(QString)> done)
{
    // settings is captured by reference, so it must outlive the request.
    call.PostJson(settings.aria2Rpc, aria2::GetVersionRequest(settings.aria2Secret, QStringLiteral("check")),
                  [&settings, done = std::move(done)](HttpOutcome outcome) { done(Aria2Problem(aria2::ReadReply(outcome), settings)); });
}

qint64 MaxAnswerBytes()
{
    // Returns the same 4 MiB limit that each slot's HttpCall uses.
    return kMaxAnswerBytes;
}

} // namespace resolve
