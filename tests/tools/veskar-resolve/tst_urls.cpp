/*
 * Runs the built veskar-resolve urls command against DemoService and against CodeStandIn servers
 * on the loopback address. DemoLine rebuilds a demo file's expected mirror line from the same
 * DemoFiles and MirrorLines data the service serves, so rows can compare whole output. Other cases
 * hold back answers at the server. They check that output keeps the order of the codes, that no
 * more lookups are open at once than --jobs allows, and that a progress line is drawn only when
 * standard error is a terminal.
 */
#include <QtCore/QSocketNotifier>
#include <QtTest/QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoService.h"
#include "tests/tools/veskar-resolve/CodeStandIn.h"
#include "tests/tools/veskar-resolve/ToolRun.h"

using namespace veskar::demo;

// veskar-resolve urls against the demo service and a stand-in on 127.0.0.1: the address
// lines, the JSON objects, the order of the results, and how many requests are open at once.
class TestResolveUrls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void demoCodes_data();
    void demoCodes();
    void orderKeptWhenTheFirstAnswerIsLate();
    void jobsRespected_data();
    void jobsRespected();
    void progressOnlyOnATerminal();

private:
    QByteArray DemoLine(const QString& code) const;

    DemoService demo_;
};

namespace {

// Builds the final tally line; a count of exactly one gives "code" rather than "codes".
QByteArray Summary(int codes, int resolved, int rejected, int failed)
{
    return "veskar-resolve: " + QByteArray::number(codes) + (codes == 1 ? " code: " : " codes: ")
        + QByteArray::number(resolved) + " resolved, " + QByteArray::number(rejected) + " rejected, "
        + QByteArray::number(failed) + " failed\n";
}

// Names run c00, c01 and on; with two-digit padding, i = 7 gives "c07".
QStringList Codes(int count)
{
    QStringList codes;
    for (int i = 0; i < count; ++i)
        codes << QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0'));
    return codes;
}

} // namespace

void TestResolveUrls::initTestCase()
{
    QVERIFY2(demo_.Start(), qPrintable(demo_.ErrorString()));
}

QByteArray TestResolveUrls::DemoLine(const QString& code) const
{
    const QList<DemoFile> files = DemoFiles();
    // Precondition: code names one of the demo files, since the search result is used directly.
    const DemoFile file = *std::find_if(files.begin(), files.end(), [&](const DemoFile& f) { return f.pickCode == code; });
    QByteArrayList mirrors;
    for (const QString& line : MirrorLines())
        mirrors << "http://" + demo_.Host().toLatin1() + DownloadTarget(file, line);
    return mirrors.join('\t') + '\n';
}

void TestResolveUrls::demoCodes_data()
{
    QTest::addColumn<QStringList>("args");   // after "urls --service-host HOST"
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("exitCode");

    const QByteArray one = DemoLine("demo01");
    const QByteArray two = DemoLine("demo02");
    QTest::newRow("one code: its mirrors on one line") << QStringList{"demo01"} << QByteArray() << one
                                                       << Summary(1, 1, 0, 0) << 0;
    QTest::newRow("codes in the order given") << QStringList{"demo02", "demo01"} << QByteArray() << two + one
                                              << Summary(2, 2, 0, 0) << 0;
    QTest::newRow("a code twice, printed twice") << QStringList{"demo01", "demo01"} << QByteArray() << one + one
                                                 << Summary(2, 2, 0, 0) << 0;
    QTest::newRow("--aria2: the file's own name after each line")
        << QStringList{"--aria2", "demo01", "demo02"} << QByteArray()
        << one + u"  out=演示文件一.zip\n"_qs.toUtf8() + two + u"  out=课程笔记.pdf\n"_qs.toUtf8() << Summary(2, 2, 0, 0) << 0;
    // "-" reads codes from standard input, one per line; surrounding spaces, tabs and CR are
    // trimmed, and blank lines are skipped.
    QTest::newRow("codes from standard input: blanks, spaces and CR LF")
        << QStringList{"-"} << QByteArray("\n  demo02 \r\n\n\tdemo01") << two + one << Summary(2, 2, 0, 0) << 0;
    // Options are still read after the codes, and --jobs 1 leaves the output unchanged.
    QTest::newRow("options after the codes") << QStringList{"demo01", "--jobs", "1"} << QByteArray() << one
                                             << Summary(1, 1, 0, 0) << 0;
    // A rejected code prints nothing on standard output, only the service's message on standard
    // error. Any rejection among resolved codes makes the exit code 3.
    QTest::newRow("a rejected code among good ones: its message, status 3")
        << QStringList{"demo01", "demo99", "demo02"} << QByteArray() << one + two
        << u"veskar-resolve: demo99: 提取码不存在\n"_qs.toUtf8() + Summary(3, 2, 1, 0) << 3;
    // After "--", "-x" is taken as a code, not an option, so three codes are counted. An empty
    // code is shown as "", and when no code resolves the exit code is 4.
    QTest::newRow("only rejected codes, an empty one among them: status 4")
        << QStringList{"demo99", "", "--", "-x"} << QByteArray() << QByteArray()
        << u"veskar-resolve: demo99: 提取码不存在\nveskar-resolve: \"\": 提取码不存在\nveskar-resolve: -x: 提取码不存在\n"_qs.toUtf8()
               + Summary(3, 0, 3, 0) << 4;

    const QByteArray host = demo_.Host().toLatin1();
    const QByteArray mirrors = [&] {
        QByteArrayList quoted;
        for (const QString& line : MirrorLines())
            quoted << "\"http://" + host + DownloadTarget(DemoFiles().first(), line) + "\"";
        return quoted.join(',');
    }();
    // Every code gets an object on standard output, rejected ones included, while the rejection
    // message also goes to standard error.
    QTest::newRow("--json: one object a code, whatever became of it")
        << QStringList{"--json", "demo01", "demo99"} << QByteArray()
        << QByteArray(R"({"code":"demo01","state":true,"message":"","fileName":")") + u"演示文件一.zip"_qs.toUtf8()
               + R"(","size":1048576,"addresses":[)" + mirrors + R"(],"error":null})" "\n"
               + u"{\"code\":\"demo99\",\"state\":false,\"message\":\"提取码不存在\",\"fileName\":null,\"size\":null,"
                 "\"addresses\":[],\"error\":\"提取码不存在\"}\n"_qs.toUtf8()
        << u"veskar-resolve: demo99: 提取码不存在\n"_qs.toUtf8() + Summary(2, 1, 1, 0) << 3;
}

void TestResolveUrls::demoCodes()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, exitCode);

    ToolInput toolInput;
    toolInput.bytes = input;
    const ToolRun run = RunTool(QStringList{"urls", "--service-host", demo_.Host()} + args, toolInput);
    QVERIFY(run.finished);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);   // not a terminal: no progress line
    QCOMPARE(run.exitCode, exitCode);
}

void TestResolveUrls::orderKeptWhenTheFirstAnswerIsLate()
{
    CodeStandIn standIn;
    QVERIFY(standIn.Listen());
    standIn.replies["late"].afterAnswers = 3;   // answered only after the three behind it

    const ToolRun run = RunTool({"urls", "--service-host", standIn.Host(), "late", "b", "c", "d"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // The server's log shows "late" was really answered last, so its first place in the output
    // comes from the tool keeping order.
    QCOMPARE(standIn.codesAnswered.last(), QByteArray("late"));
    QCOMPARE(run.out, CodeStandIn::MirrorLine("late") + CodeStandIn::MirrorLine("b") + CodeStandIn::MirrorLine("c")
                          + CodeStandIn::MirrorLine("d"));
}

void TestResolveUrls::jobsRespected_data()
{
    QTest::addColumn<QStringList>("jobs");
    QTest::addColumn<int>("codes");
    QTest::addColumn<int>("mostOpen");

    QTest::newRow("--jobs 1: one at a time") << QStringList{"--jobs", "1"} << 5 << 1;
    QTest::newRow("--jobs 3") << QStringList{"--jobs=3"} << 10 << 3;
    QTest::newRow("default: 4") << QStringList{} << 10 << 4;
    QTest::newRow("more jobs than codes") << QStringList{"--jobs", "8"} << 3 << 3;
    QTest::newRow("--jobs 32, many codes") << QStringList{"--jobs", "32"} << 40 << 32;
}

void TestResolveUrls::jobsRespected()
{
    QFETCH(QStringList, jobs);
    QFETCH(int, codes);
    QFETCH(int, mostOpen);

    // Every answer waits until the tool has as many lookups open as it should: a tool that
    // keeps fewer open runs into its time limit, one that opens more shows in mostOpen.
    CodeStandIn standIn;
    QVERIFY(standIn.Listen());
    standIn.answerWhenOpen = mostOpen;
    standIn.codesInAll = codes;
    ToolInput input;
    input.env.insert("VESKAR_RESOLVE_TIMEOUT_MS", "10000");

    const ToolRun run = RunTool(QStringList{"urls", "--service-host", standIn.Host()} + jobs + Codes(codes), input);
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(standIn.mostOpen, mostOpen);
    // There is one line per code, and the first line belongs to the first code, c00.
    QCOMPARE(run.out.count('\n'), codes);
    QVERIFY(run.out.startsWith(CodeStandIn::MirrorLine("c00")));
}

void TestResolveUrls::progressOnlyOnATerminal()
{
    // Standard error on a pseudo-terminal, as in an interactive shell.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    // ptsname gives the path of the terminal's other end, which the child opens as its standard
    // error.
    const QByteArray slavePath = ptsname(master);
    QByteArray terminal;
    // Whatever the child writes to the terminal is read here from the master end as it arrives; a
    // read of zero or an error stops the notifier.
    QSocketNotifier readable(master, QSocketNotifier::Read);
    connect(&readable, &QSocketNotifier::activated, this, [&] {
        char block[4096];
        const ssize_t got = read(master, block, sizeof block);
        if (got > 0)
            terminal.append(block, got);
        else
            readable.setEnabled(false);
    });

    // The answers wait until the progress line has been drawn, so the run lasts long enough.
    CodeStandIn standIn;
    QVERIFY(standIn.Listen());
    // holdAll keeps every answer back until Release is called, so the 0 of 12 progress line is
    // drawn first.
    standIn.holdAll = true;
    const QStringList codes = Codes(12);
    QProcess process;
    process.setProgram(QStringLiteral(VESKAR_RESOLVE_PATH));
    process.setArguments(QStringList{"urls", "--service-host", standIn.Host()} + codes);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The proxy settings of the test's environment are not passed on to the tool.
    env.remove("http_proxy");
    env.remove("HTTP_PROXY");
    process.setProcessEnvironment(env);
    // The modifier runs in the child before the tool starts, so only standard error is pointed at
    // the terminal; standard output stays with QProcess.
    process.setChildProcessModifier([slavePath] {
        const int slave = open(slavePath.constData(), O_RDWR | O_NOCTTY);
        if (slave >= 0)
            dup2(slave, STDERR_FILENO);
    });
    process.start();
    QVERIFY(process.waitForStarted());
    // The progress line begins with a carriage return, so each update overwrites the last.
    QTRY_VERIFY_WITH_TIMEOUT(terminal.contains("\rveskar-resolve: 0 of 12 codes: 0 resolved, 0 rejected, 0 failed"), 10000);
    standIn.Release();
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 10000);
    QCOMPARE(process.exitCode(), 0);
    // The terminal turns each newline it is given into CR LF, so the expected summary is adjusted
    // the same way.
    QTRY_VERIFY_WITH_TIMEOUT(terminal.endsWith(Summary(12, 12, 0, 0).replace("\n", "\r\n")), 5000);
    // the progress line is taken away before the summary takes its place
    QVERIFY2(terminal.contains("\r\x1b[Kveskar-resolve: 12 codes"), terminal.constData());
    // Closes the descriptor posix_openpt opened.
    close(master);
}

QTEST_GUILESS_MAIN(TestResolveUrls)
#include "tst_urls.moc"
