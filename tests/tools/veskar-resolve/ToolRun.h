#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QEventLoop>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

struct ToolInput {
    QByteArray bytes;        // written to the tool's standard input through a pipe
    QString file;            // or: standard input is this file
    QProcessEnvironment env; // added to this process's environment
    int limitMs = 20000;
};

// Runs veskar-resolve as its own process while this process's event loop keeps turning, so
// that a server living in the test can answer it. Never waits longer than the limit.
inline ToolRun RunTool(const QStringList& args, const ToolInput& input = {})
{
    QProcess process;
    process.setProgram(QStringLiteral(VESKAR_RESOLVE_PATH));
    process.setArguments(args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // the local test server must be reached directly, whatever the machine's proxy settings
    for (const char* proxy : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        env.remove(QString::fromLatin1(proxy));
    for (const QString& key : input.env.keys())
        env.insert(key, input.env.value(key));
    process.setProcessEnvironment(env);
    if (!input.file.isEmpty())
        process.setStandardInputFile(input.file);

    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    QTimer::singleShot(input.limitMs, &loop, &QEventLoop::quit);
    process.start();
    if (input.file.isEmpty()) {
        process.write(input.bytes);
        process.closeWriteChannel();
    }
    if (process.state() != QProcess::NotRunning)
        loop.exec();

    ToolRun run;
    run.finished = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
