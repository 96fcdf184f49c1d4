#include <QtTest/QtTest>

#include "tests/boundaries/ToolProcess.h"

// Every command-line program of ours refuses an argument it does not understand the same
// way: exit status 64 (EX_USAGE), nothing on standard output, and on standard error a line
// naming the argument, then the usage line. Qt's own options (-platform, -reverse, ...) are
// not ours, so they are refused too instead of being taken, or aborting the program.
class TestCommandLines : public QObject {
    Q_OBJECT

private slots:
    void refused_data();
    void refused();
    void help_data();
    void help();
};

namespace {

const QString kResolve = QStringLiteral(VESKAR_RESOLVE_PATH);
const QString kRender = QStringLiteral(STYLERBUTTON_RENDER_PATH);
const QString kHelper = QStringLiteral(VESKAR_HELPER_PATH);   // empty when built without QtWebEngine
const QString kDemo = QStringLiteral(VESKAR_DEMO_PATH);

void AddRefused(const char* row, const QString& program, const QStringList& args, const QByteArray& named)
{
    if (!program.isEmpty())
        QTest::newRow(row) << program << args << named;
}

} // namespace

void TestCommandLines::refused_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("named");   // the complaint must contain this

    const QStringList render{"--size", "40x20", "-o", "unused.png"};
    AddRefused("resolve: single-dash unknown option", kResolve, {"url", "-x", "c"}, "unknown option '-x'");
    AddRefused("resolve: unknown option after the code", kResolve, {"lookup", "c", "--bogus"}, "'--bogus'");
    AddRefused("resolve: clean with an option", kResolve, {"clean", "--bogus"}, "unexpected '--bogus'");
    AddRefused("resolve: empty command", kResolve, {""}, "unknown command ''");
    AddRefused("resolve: host with a space", kResolve, {"url", "--service-host", "a b", "c"}, "'a b'");
    AddRefused("resolve: port not a number", kResolve, {"url", "--service-host", "h:http", "c"}, "'h:http'");
    AddRefused("resolve: port 0", kResolve, {"lookup", "--service-host=h:0", "c"}, "'h:0'");
    AddRefused("resolve: IPv6 host without ]", kResolve, {"url", "--service-host", "[::1", "c"}, "'[::1'");
    AddRefused("resolve: Qt's -platform", kResolve, {"lookup", "-platform", "nope", "c"}, "'-platform'");
    AddRefused("resolve urls: unknown option", kResolve, {"urls", "a", "--bogus"}, "unknown option '--bogus'");
    AddRefused("resolve urls: --jobs 0", kResolve, {"urls", "--jobs", "0", "a"}, "bad --jobs '0'");
    AddRefused("resolve urls: --jobs 1000000", kResolve, {"urls", "--jobs=1000000", "a"}, "bad --jobs '1000000'");
    AddRefused("resolve urls: no codes", kResolve, {"urls"}, "missing CODE");
    AddRefused("resolve urls: aria2 address that is no web address", kResolve, {"urls", "--aria2-rpc", "localhost:6800", "a"},
               "bad --aria2-rpc 'localhost:6800'");
    AddRefused("resolve urls: Qt's -platform", kResolve, {"urls", "-platform", "nope", "a"}, "'-platform'");

    AddRefused("demo: unknown option", kDemo, {"--bogus"}, "unknown argument '--bogus'");
    AddRefused("demo: port 0", kDemo, {"--port", "0"}, "bad --port '0'");
    AddRefused("demo: port 65536", kDemo, {"--port", "65536"}, "bad --port '65536'");
    AddRefused("demo: port without value", kDemo, {"--port"}, "--port needs a value");

    // these three used to be taken by Qt: -platform aborted the program (status 134), -reverse
    // was silently accepted; an unknown last option was said to miss its value
    AddRefused("render: Qt's -platform", kRender, render + QStringList{"-platform", "nope"}, "-platform: unknown");
    AddRefused("render: Qt's -reverse", kRender, QStringList{"-reverse"} + render, "-reverse: unknown");
    AddRefused("render: unknown option last", kRender, render + QStringList{"--bogus"}, "--bogus: unknown");
    AddRefused("render: stray word", kRender, render + QStringList{"extra"}, "extra: unexpected");
    AddRefused("render: negative size", kRender, {"--size", "-5x5", "-o", "x.png"}, "-5x5");
    AddRefused("render: size with six digits", kRender, {"--size", "100000x1", "-o", "x.png"}, "100000x1");
    AddRefused("render: set without a key", kRender, render + QStringList{"--set", "=5"}, "=5");
    AddRefused("render: 32-bit value too large", kRender, render + QStringList{"--set", "RoundedValue=99999999999"},
               "RoundedValue=99999999999");

    AddRefused("helper: unknown option", kHelper, {"--bogus"}, "--bogus");
    AddRefused("helper: stray word", kHelper, {"extra"}, "extra");
    AddRefused("helper: Qt's -platform", kHelper, {"-platform", "xcb"}, "-platform");
    AddRefused("helper: host without value", kHelper, {"--service-host"}, "--service-host");
    AddRefused("helper: host with a space", kHelper, {"--site-host", "a b"}, "a b");
    AddRefused("helper: port 0", kHelper, {"--service-host=h:0"}, "h:0");
    AddRefused("helper: port 65536", kHelper, {"--service-host", "h:65536"}, "h:65536");
    AddRefused("helper: flag with a value", kHelper, {"--demo=1"}, "--demo");
    AddRefused("helper: tour without its code", kHelper, {"--tour"}, "--tour");
    AddRefused("helper: tour twice", kHelper, {"--tour", "a", "--tour", "b"}, "--tour");
    AddRefused("helper: screenshot without a tour", kHelper, {"--screenshot", "x.png"}, "--screenshot");
}

void TestCommandLines::refused()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, named);

    const boundary::ToolResult run = boundary::RunProgram(program, args);
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 64);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.contains(named), run.err.constData());
    const QByteArray usage = "usage: " + QFileInfo(program).fileName().toUtf8();
    QVERIFY2(run.err.contains(usage), run.err.constData());
}

void TestCommandLines::help_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("resolve --help") << kResolve << QStringList{"--help"};
    QTest::newRow("render --help") << kRender << QStringList{"--help"};
    QTest::newRow("resolve urls --help") << kResolve << QStringList{"urls", "--help"};
    QTest::newRow("demo --help") << kDemo << QStringList{"--help"};
    QTest::newRow("render -h among other options") << kRender << QStringList{"--size", "4x4", "-h"};
    if (!kHelper.isEmpty())
        QTest::newRow("helper --help") << kHelper << QStringList{"--help"};
}

void TestCommandLines::help()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);

    const boundary::ToolResult run = boundary::RunProgram(program, args);
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith("usage: " + QFileInfo(program).fileName().toUtf8()), run.out.constData());
}

QTEST_GUILESS_MAIN(TestCommandLines)
#include "tst_commandlines.moc"
