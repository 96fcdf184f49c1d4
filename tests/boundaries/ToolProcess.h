#pragma once

#include <functional>

#include <QtCore/QByteArray>
#include <QtCore/QEventLoop>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

// One of our command-line programs run as its own process, the way a user or a script
// starts it, while this process's event loop keeps turning (so a stand-in server living in
// the test can answer it). Never waits longer than the limit.
namespace boundary {

struct ToolResult {
    bool started = false;
    bool finished = false;   // ended by itself, normally (not killed, not crashed)
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

struct ToolCall {
    QString program;
    QStringList args;
    QByteArray input;        // standard input, through a pipe
    QString inputFile;       // or: standard input is this file
    QProcessEnvironment env; // added to the inherited environment
    QStringList unsetEnv;    // taken out of it (QT_QPA_PLATFORM too, which is offscreen otherwise)
    QString outputFile;      // standard output goes to this file (/dev/full) instead of a pipe
    std::function<void()> inChild;   // runs in the child before the program starts (close(1))
    int limitMs = 120000;
};

inline ToolResult RunProgram(const ToolCall& call);

inline ToolResult RunProgram(const QString& program, const QStringList& args)
{
    ToolCall call;
    call.program = program;
    call.args = args;
    return RunProgram(call);
}

inline ToolResult RunProgram(const ToolCall& call)
{
    QProcess process;
    process.setProgram(call.program);
    process.setArguments(call.args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // a stand-in server on loopback must be reached directly, whatever the proxy settings
    for (const char* proxy : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        env.remove(QString::fromLatin1(proxy));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& key : call.unsetEnv)
        env.remove(key);
    for (const QString& key : call.env.keys())
        env.insert(key, call.env.value(key));
    process.setProcessEnvironment(env);
    if (!call.inputFile.isEmpty())
        process.setStandardInputFile(call.inputFile);
    if (!call.outputFile.isEmpty())
        process.setStandardOutputFile(call.outputFile);
    if (call.inChild)
        process.setChildProcessModifier(call.inChild);

    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    QTimer::singleShot(call.limitMs, &loop, &QEventLoop::quit);
    process.start();
    ToolResult result;
    result.started = process.waitForStarted(call.limitMs);
    if (result.started && call.inputFile.isEmpty()) {
        process.write(call.input);
        process.closeWriteChannel();
    }
    if (result.started && process.state() != QProcess::NotRunning)
        loop.exec();

    result.finished = result.started && process.state() == QProcess::NotRunning
        && process.exitStatus() == QProcess::NormalExit;
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace boundary
