#include <QtTest/QtTest>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <QtGui/QImage>

#include "tests/boundaries/ToolProcess.h"

// Where the programs' results go, when that place cannot take them. A closed standard output
// used to hand its number to the next file opened (the X connection, an event descriptor), so
// results went there or the program hung; a PNG written to a full device or disk was reported
// as written, and could be left half-written. Now each is an error with a non-zero status, said
// on standard error, and no partial file stays.
class TestOutputs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void closedStandardStreams_data();
    void closedStandardStreams();
    void nothingElseTakesAClosedStream();
    void fullDevice_data();
    void fullDevice();
    void fullDiskLeavesNoPartialFile_data();
    void fullDiskLeavesNoPartialFile();

private:
    QTemporaryDir dir_;
};

namespace {

const QString kResolve = QStringLiteral(VESKAR_RESOLVE_PATH);
const QString kRender = QStringLiteral(STYLERBUTTON_RENDER_PATH);
const QString kHelper = QStringLiteral(VESKAR_HELPER_PATH);   // empty when built without QtWebEngine

enum Closed { StandardInput = 1, StandardOutput = 2 };

} // namespace

void TestOutputs::initTestCase()
{
    QVERIFY(dir_.isValid());
}

void TestOutputs::closedStandardStreams_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("closed");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("said");

    const QStringList render{"--size", "8x8", "-o", dir_.filePath("closed.png")};
    QTest::newRow("resolve url") << kResolve << QStringList{"url", "c"} << int(StandardOutput) << 1
                                 << QByteArray("cannot write the result: standard output is closed");
    // used to write the answer into an event descriptor that had taken number 1
    QTest::newRow("resolve lookup") << kResolve << QStringList{"lookup", "--service-host", "127.0.0.1:9", "c"}
                                    << int(StandardOutput) << 1 << QByteArray("standard output is closed");
    QTest::newRow("resolve clean") << kResolve << QStringList{"clean"} << int(StandardOutput) << 1
                                   << QByteArray("standard output is closed");
    QTest::newRow("resolve clean, input closed") << kResolve << QStringList{"clean"} << int(StandardInput) << 1
                                                 << QByteArray("standard input is closed");
    QTest::newRow("resolve --help") << kResolve << QStringList{"--help"} << int(StandardOutput) << 1
                                    << QByteArray("standard output is closed");
    QTest::newRow("render --print") << kRender << render + QStringList{"--print", "Theme"} << int(StandardOutput) << 73
                                    << QByteArray("--print: standard output is closed");
    QTest::newRow("render --list-properties") << kRender << QStringList{"--list-properties"} << int(StandardOutput) << 73
                                              << QByteArray("standard output is closed");
    QTest::newRow("render --version") << kRender << QStringList{"--version"} << int(StandardOutput) << 73
                                      << QByteArray("standard output is closed");
    if (kHelper.isEmpty())
        return;
    QTest::newRow("helper --version") << kHelper << QStringList{"--version"} << int(StandardOutput) << 1
                                      << QByteArray("standard output is closed");
    // used to write its result into the X connection, which had taken number 1, and hang
    QTest::newRow("helper --tour") << kHelper << QStringList{"--demo", "--tour", "demo01"} << int(StandardOutput) << 1
                                   << QByteArray("--tour prints on standard output, which is closed");
}

void TestOutputs::closedStandardStreams()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(int, closed);
    QFETCH(int, status);
    QFETCH(QByteArray, said);

    boundary::ToolCall call;
    call.program = program;
    call.args = args;
    call.limitMs = 30000;
    call.inChild = [closed] { ::close(closed == StandardInput ? STDIN_FILENO : STDOUT_FILENO); };
    const boundary::ToolResult run = boundary::RunProgram(call);
    QVERIFY2(run.finished, run.err.constData());   // and did not hang
    QCOMPARE(run.exitCode, status);
    QVERIFY2(run.err.contains(said), run.err.constData());
}

// With standard output closed, the PNG file the render opens is not handed number 1, and a
// render that prints nothing succeeds.
void TestOutputs::nothingElseTakesAClosedStream()
{
    const QString out = dir_.filePath(QStringLiteral("fd1.png"));
    boundary::ToolCall call;
    call.program = kRender;
    call.args = {"--size", "30x12", "-o", out};
    call.inChild = [] { ::close(STDOUT_FILENO); };
    const boundary::ToolResult run = boundary::RunProgram(call);
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QImage(out).size(), QSize(30, 12));
}

void TestOutputs::fullDevice_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("stdoutFull");   // else the file argument is /dev/full
    QTest::addColumn<int>("status");

    QTest::newRow("render -o /dev/full") << kRender << QStringList{"--size", "40x20", "-o", "/dev/full"} << false << 73;
    QTest::newRow("render --gallery /dev/full") << kRender << QStringList{"--gallery", "/dev/full"} << false << 73;
    QTest::newRow("render --print") << kRender
                                    << QStringList{"--size", "8x8", "-o", dir_.filePath("p.png"), "--print", "Caption"}
                                    << true << 73;
    QTest::newRow("render --help") << kRender << QStringList{"--help"} << true << 73;
    QTest::newRow("resolve url") << kResolve << QStringList{"url", "c"} << true << 1;
    QTest::newRow("resolve --version") << kResolve << QStringList{"--version"} << true << 1;
    if (!kHelper.isEmpty()) {
        QTest::newRow("helper --help") << kHelper << QStringList{"--help"} << true << 1;
        QTest::newRow("helper --version") << kHelper << QStringList{"--version"} << true << 1;
    }
}

void TestOutputs::fullDevice()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(bool, stdoutFull);
    QFETCH(int, status);

    boundary::ToolCall call;
    call.program = program;
    call.args = args;
    if (stdoutFull)
        call.outputFile = QStringLiteral("/dev/full");
    const boundary::ToolResult run = boundary::RunProgram(call);
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, status);
    QVERIFY2(run.err.contains("No space left on device"), run.err.constData());
}

// A disk that fills up while the PNG is written, made with a file-size limit on the program:
// nothing is left behind, neither the file nor a temporary beside it, and a file that was
// there before keeps its content.
void TestOutputs::fullDiskLeavesNoPartialFile_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("before");   // empty: no file there before

    QTest::newRow("new file") << QStringList{"--size", "640x200", "--set", "Caption=full disk"} << QByteArray();
    QTest::newRow("existing file keeps its content")
        << QStringList{"--size", "640x200", "--set", "Caption=full disk"} << QByteArray("the picture of yesterday");
    QTest::newRow("gallery") << QStringList{} << QByteArray();
}

void TestOutputs::fullDiskLeavesNoPartialFile()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, before);

    QTemporaryDir folder(dir_.filePath(QStringLiteral("disk-XXXXXX")));
    const QString out = folder.filePath(QStringLiteral("out.png"));
    if (!before.isEmpty()) {
        QFile file(out);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    boundary::ToolCall call;
    call.program = kRender;
    call.args = args + (args.isEmpty() ? QStringList{"--gallery", out} : QStringList{"-o", out});
    call.inChild = [] {
        // writes beyond 1 KiB fail with EFBIG, as on a full disk, instead of killing the program
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const boundary::ToolResult run = boundary::RunProgram(call);
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 73);
    QVERIFY2(run.err.contains("cannot write the PNG file"), run.err.constData());
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    if (before.isEmpty()) {
        QCOMPARE(left, QStringList());
    } else {
        QCOMPARE(left, QStringList{QStringLiteral("out.png")});
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
}

QTEST_GUILESS_MAIN(TestOutputs)
#include "tst_outputs.moc"
