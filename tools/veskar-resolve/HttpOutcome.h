#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace resolve {

// How one HTTP request ended.
struct HttpOutcome {
    enum class Kind { Answered, HttpError, Failed };
    Kind kind = Kind::Failed;
    int status = 0;      // HTTP status, when the server answered
    QString reason;      // reason phrase of an HTTP error, or why there was no answer
    QByteArray body;     // the answer, also that of an HTTP error
};

} // namespace resolve
