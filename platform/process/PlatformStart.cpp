/*
 * Handles Qt's log messages while the application object is made. The guard installs OnMessage and
 * keeps the previous handler. OnMessage stores every non-fatal message in the shared GuardState. A
 * fatal one turns the stored warnings and Qt's platform list into one message on standard error,
 * then ends the process with the chosen status. When the guard goes, the previous handler comes
 * back and the stored messages are replayed through it, in order.
 */
#include "platform/process/PlatformStart.h"

#include <unistd.h>

#include <QtCore/QList>
#include <QtCore/QtGlobal>

#include "platform/process/StandardStreams.h"

namespace platform {
namespace {

struct Logged {
    QtMsgType type;
    QByteArray category;
    QString message;
};

// One guard at a time: the application object is made once.
struct GuardState {
    QString program;
    QString advice;
    int status = 1;
    QtMessageHandler previous = nullptr;
    QList<Logged> logged;
};
// OnMessage is installed only while this is set, so it reads it without a check.
GuardState* active = nullptr;

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    GuardState& state = *active;
    if (type != QtFatalMsg) {
        state.logged.append({type, QByteArray(context.category ? context.category : ""), message});
        return;
    }
    QString text = state.program + QStringLiteral(": the window system could not be started");
    for (const Logged& line : std::as_const(state.logged)) {
        // Only warnings and worse help explain the failure, so debug and info lines stay out of
        // the fatal message.
        if (line.type != QtDebugMsg && line.type != QtInfoMsg)
            text += QStringLiteral("\n  ") + line.message;
    }
    // Qt's last line lists the platforms it has; its advice to reinstall does not apply.
    const qsizetype available = message.indexOf(QStringLiteral("Available platform plugins are"));
    if (available >= 0)
        text += QStringLiteral("\n  ") + message.mid(available).trimmed();
    text += QLatin1Char('\n') + state.advice + QLatin1Char('\n');
    WriteStandardError(text.toLocal8Bit().toStdString());
    // Half-made, the application object must not be destroyed: end here.
    _exit(state.status);
}

} // namespace

PlatformStartGuard::PlatformStartGuard(QString program, QString advice, int status)
{
    Q_ASSERT(!active);
    // previous is filled in next, from the return value of qInstallMessageHandler, so the
    // destructor can put it back.
    active = new GuardState{std::move(program), std::move(advice), status, nullptr, {}};
    active->previous = qInstallMessageHandler(&OnMessage);
}

PlatformStartGuard::~PlatformStartGuard()
{
    qInstallMessageHandler(active->previous);
    for (const Logged& line : std::as_const(active->logged)) {
        // File, line and function were not kept, so only the category is passed on; line.category
        // keeps its bytes alive during the call.
        const QMessageLogContext context(nullptr, 0, nullptr, line.category.constData());
        qt_message_output(line.type, context, line.message);
    }
    delete active;
    active = nullptr;
}

bool DisplayNamed()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace platform
