#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>

#include "tools/veskar-resolve/CodeResult.h"
#include "tools/veskar-resolve/HttpCall.h"

namespace resolve {

// What every lookup of one run shares.
struct LookupSettings {
    std::string serviceHost;
    int timeoutMs = 0;
    bool forAria2 = false;   // --aria2 or --aria2-rpc: the file name must be usable as it is
    QUrl aria2Rpc;           // empty: no hand-off
    QString aria2Secret;
};

// One request in flight: looks up one code, reads the answer, and with --aria2-rpc hands the
// file to aria2, then reports and takes the next code. A slot has its own connection to the
// service, so n slots are n requests at once, never more, and each request's time limit runs
// from when it is really sent.
class LookupSlot {
public:
    using Report = std::function<void(std::size_t index, CodeResult result)>;

    LookupSlot(const LookupSettings& settings, Report report);
    bool Busy() const { return busy_; }
    void Start(std::size_t index, std::string code);

private:
    void Answered(const std::string& wire, const HttpOutcome& outcome);
    void HandOff();
    void Note(const QString& text);   // a line for standard error about this code
    void Done(CodeResult::Kind kind, QString error = {});

    const LookupSettings& settings_;
    Report report_;
    QNetworkAccessManager manager_;
    HttpCall call_;
    bool busy_ = false;
    std::size_t index_ = 0;
    CodeResult result_;
};

// The one check before the run: does aria2 answer at the address, and take the secret?
// `done` gets "" or the whole message for the user.
// The largest answer taken from the service or from aria2.
qint64 MaxAnswerBytes();

void CheckAria2(HttpCall& call, const LookupSettings& settings, std::function<void(QString)> done);

} // namespace resolve
