#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace resolve {

struct FetchResult {
    enum class Outcome { Answered, HttpError, Failed };
    Outcome outcome = Outcome::Failed;
    int status = 0;      // HTTP status, when the server answered
    QString reason;      // reason phrase of an HTTP error, or why there was no answer
    QByteArray body;     // the answer, also that of an HTTP error
};

// One plain HTTP GET of an address already in request-line form, given up after timeoutMs.
// Runs a local event loop; needs a QCoreApplication.
FetchResult Fetch(const QByteArray& wireUrl, int timeoutMs);

} // namespace resolve
