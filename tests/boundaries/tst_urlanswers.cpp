#include <QtTest/QtTest>

#include "app/demo/DemoService.h"
#include "tests/boundaries/ToolProcess.h"
#include "tests/tools/veskar-resolve/CodeStandIn.h"

// veskar-resolve urls when one code among good ones gets a bad answer, or the input or the
// aria2 address is bad: each says what was wrong, naming the code, and the good codes still
// print. Exit status 3: some resolved; 4: none; 5: aria2 unusable; 1: input unreadable.
class TestUrlAnswers : public QObject {
    Q_OBJECT

private slots:
    void oneBadAmongGood_data();
    void oneBadAmongGood();
    void serviceNotListening();
    void badInput_data();
    void badInput();
    void aria2Unusable_data();
    void aria2Unusable();
};

namespace {

// The path is fixed when the test is built, through the VESKAR_RESOLVE_PATH macro.
const QString kResolve = QStringLiteral(VESKAR_RESOLVE_PATH);

// badInput passes a folder path as inputFile to make standard input a directory; input holds the
// bytes for standard input otherwise.
boundary::ToolResult Urls(const QStringList& args, const QByteArray& input = {}, const QString& inputFile = {})
{
    boundary::ToolCall call;
    call.program = kResolve;
    call.args = QStringList{"urls"} + args;
    call.input = input;
    call.inputFile = inputFile;
    // The tool's own 2000 ms wait is the number the "no answer within the time limit" row expects
    // in its message. The 20000 ms harness limit is ten times longer, so a silent service ends
    // through the tool's own timeout.
    call.env.insert("VESKAR_RESOLVE_TIMEOUT_MS", "2000");
    call.limitMs = 20000;
    return boundary::RunProgram(call);
}

// Port 0 lets the system choose a free port. The server closes when it leaves scope, so connecting
// there is refused, which serviceNotListening expects.
quint16 ClosedPort()
{
    QTcpServer probe;   // a port that was free a moment ago and has no listener now
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// fileName and mirrors are spliced in raw, so callers pass JSON-escaped text. For example, the C++
// literal "..\\/..\\/.bashrc" gives JSON ..\/..\/.bashrc, which decodes to ../../.bashrc.
QByteArray Answer(const QByteArray& fileName, const QByteArray& mirrors)
{
    return R"({"state":true,"message":"","data":{"FileName":")" + fileName + R"(","FileSize":"1","DownloadUrl":[)"
        + mirrors + R"(]}})";
}

} // namespace

// Lets the QTest data columns hold a Reply.
Q_DECLARE_METATYPE(CodeStandIn::Reply)

void TestUrlAnswers::oneBadAmongGood_data()
{
    QTest::addColumn<CodeStandIn::Reply>("reply");   // for the code "bad"
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("badOut");          // what "bad" prints on standard output
    QTest::addColumn<QByteArray>("complaint");       // a line of standard error starts with this
    QTest::addColumn<QByteArray>("cause");           // and ends with this
    QTest::addColumn<int>("exitCode");

    using Way = CodeStandIn::Way;
    // Builds a reply that sends body with the given status, 200 OK unless stated.
    auto answer = [](QByteArray body, int status = 200, QByteArray reason = "OK") {
        return CodeStandIn::Reply{Way::Answer, status, reason, body, 0};
    };
    // Builds a reply with only its way set, for Close and Silent, which send no body.
    auto no = [](Way way) {
        CodeStandIn::Reply reply;
        reply.way = way;
        return reply;
    };
    auto add = [](const char* row, const CodeStandIn::Reply& reply, QStringList options, QByteArray badOut,
                  QByteArray complaint, QByteArray cause, int exitCode) {
        // Every complaint gets the "bad" prefix, so each row also checks that the failing code is
        // named.
        QTest::newRow(row) << reply << options << badOut << "veskar-resolve: bad: " + complaint << cause << exitCode;
    };
    add("rejected: the service's message", answer(R"({"state":false,"message":"提取码已过期"})"), {}, {},
        "提取码已过期\n", {}, 3);
    add("rejected without a message", answer(R"({"state":false})"), {}, {},
        "the service does not accept the code (it gave no reason)\n", {}, 3);
    // The JSON escapes decode to ESC and a line break. The expected text shows them as \x1b and
    // \x0a, so the forged "veskar-resolve:" text stays on the same line.
    add("rejected with escape sequences: shown escaped",
        answer(R"({"state":false,"message":"\u001b[31mred\nveskar-resolve: forged"})"), {}, {},
        "\\x1b[31mred\\x0aveskar-resolve: forged\n", {}, 3);
    // A complaint ending in '\n' with an empty cause must match the whole line, because the test
    // adds '\n' to each line before startsWith.
    add("a web page, not JSON", answer("<html><body>503 busy</body></html>"), {}, {},
        "the answer is not JSON (illegal value near byte 1); it begins '<html><body>503 busy</body></html>'\n", {}, 3);
    add("JSON without the file's fields", answer(R"({"state":true})"), {}, {}, "the answer has no \"data\" object\n", {}, 3);
    // The port between the complaint and the cause varies, so only both ends of the line are
    // fixed.
    add("HTTP 500", answer("oops", 500, "Internal Server Error"), {}, {}, "http://127.0.0.1:",
        " answered HTTP 500 Internal Server Error", 3);
    add("connection closed without an answer", no(Way::Close), {}, {}, "cannot fetch http://127.0.0.1:",
        ": Connection closed", 3);
    add("no answer within the time limit", no(Way::Silent), {}, {}, "cannot fetch http://127.0.0.1:",
        ": no complete answer within 2000 ms", 3);
    // 5 << 20 is 5242880 bytes, above the 4194304 bytes the message names.
    add("answer of 5 MiB", answer(QByteArray(5 << 20, ' ')), {}, {}, "cannot fetch http://127.0.0.1:",
        ": the answer is larger than 4194304 bytes; no answer of this kind is", 3);
    // Exit 0 here: "bad" still yields an address, and the complaint only drops one mirror.
    add("one mirror with a line break left out, the other printed",
        answer(Answer("f", R"({"Url":"http:\/\/h\/a\n  dir=\/etc"},{"Url":"http:\/\/h\/b"})")), {}, "http://h/b\n",
        "mirror 1 address 'http://h/a\\x0a  dir=/etc' holds a space", "; left out", 0);
    // With --aria2, badOut has no out= line, so the dropped name leaves just the address.
    add("--aria2: a name that climbs out of the folder is not passed on",
        answer(Answer("..\\/..\\/.bashrc", R"({"Url":"http:\/\/h\/b"})")), {"--aria2"}, "http://h/b\n",
        "the file name '../../.bashrc' holds a slash", "; aria2 names the file after its address", 0);
    add("--aria2: a name with a line break would start an option line",
        answer(Answer("x\\n  dir=\\/etc", R"({"Url":"http:\/\/h\/b"})")), {"--aria2"}, "http://h/b\n",
        "the file name 'x\\x0a  dir=/etc' holds a control character", "; aria2 names the file after its address", 0);
    // The only mirror is not usable, so "bad" is unresolved and the run exits 3.
    add("no usable address", answer(Answer("f", R"({"Url":"javascript:x"})")), {}, {},
        "the answer lists no usable download address\n", {}, 3);
}

void TestUrlAnswers::oneBadAmongGood()
{
    QFETCH(CodeStandIn::Reply, reply);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, badOut);
    QFETCH(QByteArray, complaint);
    QFETCH(QByteArray, cause);
    QFETCH(int, exitCode);

    CodeStandIn standIn;
    QVERIFY(standIn.Listen());
    standIn.replies["bad"] = reply;
    // "bad" sits between two good codes, so the expected output checks that good2 still prints
    // after the failure.
    const boundary::ToolResult run = Urls(QStringList{"--service-host", standIn.Host()} + options + QStringList{"good1", "bad", "good2"});
    QVERIFY2(run.finished, run.err.constData());
    const bool aria2 = options.contains("--aria2");
    // With --aria2, each good code's address is followed by an option line naming <code>.bin.
    QCOMPARE(run.out, CodeStandIn::MirrorLine("good1") + (aria2 ? "  out=good1.bin\n" : "") + badOut
                          + CodeStandIn::MirrorLine("good2") + (aria2 ? "  out=good2.bin\n" : ""));
    const QList<QByteArray> lines = run.err.split('\n');
    QVERIFY2(std::any_of(lines.begin(), lines.end(),
                         [&](const QByteArray& line) { return (line + '\n').startsWith(complaint) && line.endsWith(cause); }),
             run.err.constData());
    // The check covers all of standard error, not only the matched line.
    QVERIFY2(!run.err.contains('\x1b'), "a raw escape reached the terminal");
    QCOMPARE(run.exitCode, exitCode);
}

void TestUrlAnswers::serviceNotListening()
{
    const quint16 port = ClosedPort();
    // Both codes fail to connect, so nothing is resolved and the exit status is 4.
    const boundary::ToolResult run = Urls({"--service-host", QStringLiteral("127.0.0.1:%1").arg(port), "a", "b"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 4);
    QCOMPARE(run.out, QByteArray());
    const QByteArray address = "http://127.0.0.1:" + QByteArray::number(port) + "/?ct=upload_api";
    QVERIFY2(run.err.startsWith("veskar-resolve: a: cannot fetch " + address), run.err.constData());
    QVERIFY2(run.err.contains("\nveskar-resolve: b: cannot fetch " + address), run.err.constData());
    QVERIFY2(run.err.contains("Connection refused"), run.err.constData());
    // The summary line comes last and counts connection failures apart from rejections.
    QVERIFY2(run.err.endsWith("veskar-resolve: 2 codes: 0 resolved, 0 rejected, 2 failed\n"), run.err.constData());
}

void TestUrlAnswers::badInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("directory");   // standard input is a folder
    QTest::addColumn<QByteArray>("out");   // the stand-in's mirror lines of these codes
    QTest::addColumn<QByteArray>("complaint");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("a line longer than any code") << "a\n" + QByteArray(70000, 'x') + "\nb\n" << false << QByteArray("ab")
        << QByteArray("veskar-resolve: line 2 of standard input is longer than 65536 bytes; no pick code is that long\n") << 3;
    // Spaces, tabs and a carriage return count as blank, so no codes are found and the run exits
    // 4.
    QTest::newRow("nothing but blank lines") << QByteArray("\n \n\t\r\n") << false << QByteArray()
        << QByteArray("veskar-resolve: standard input held no codes") << 4;
    QTest::newRow("standard input is a folder") << QByteArray() << true << QByteArray()
        << QByteArray("veskar-resolve: cannot read the codes from standard input: Is a directory") << 1;
}

void TestUrlAnswers::badInput()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, directory);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, complaint);
    QFETCH(int, exitCode);

    CodeStandIn standIn;
    QVERIFY(standIn.Listen());
    QTemporaryDir folder;
    // The "-" argument makes the tool read codes from standard input.
    const boundary::ToolResult run = Urls({"--service-host", standIn.Host(), "-"}, input, directory ? folder.path() : QString());
    QVERIFY(run.finished);
    QByteArray lines;
    // Each byte of out stands for one single-letter code, for example "ab" gives the mirror lines
    // of a and b.
    for (const char code : out)
        lines += CodeStandIn::MirrorLine(QByteArray(1, code));
    QCOMPARE(run.out, lines);
    QVERIFY2(run.err.contains(complaint), run.err.constData());
    QCOMPARE(run.exitCode, exitCode);
}

void TestUrlAnswers::aria2Unusable_data()
{
    QTest::addColumn<bool>("listening");   // false: nothing at the address; true: the demo service
    QTest::addColumn<QByteArray>("complaint");

    QTest::newRow("nothing listening") << false << QByteArray("/jsonrpc: Connection refused (is aria2c running with --enable-rpc?)");
    // The demo service answers /jsonrpc with HTTP 405.
    QTest::newRow("a web server, not aria2") << true
        << QByteArray("/jsonrpc is not aria2's JSON-RPC interface: it answered HTTP 405 Method Not Allowed");
}

void TestUrlAnswers::aria2Unusable()
{
    QFETCH(bool, listening);
    QFETCH(QByteArray, complaint);

    CodeStandIn standIn;
    QVERIFY(standIn.Listen());
    veskar::demo::DemoService web;
    QVERIFY(web.Start());
    // web is started in both rows, but its port is used only when listening is true.
    const QString rpc = QStringLiteral("http://127.0.0.1:%1/jsonrpc").arg(listening ? web.Port() : ClosedPort());
    const boundary::ToolResult run = Urls({"--service-host", standIn.Host(), "--aria2-rpc", rpc, "a", "b"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 5);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.contains(complaint), run.err.constData());
    // Exactly one line: the aria2 complaint, with no per-code lines and no summary.
    QCOMPARE(run.err.count('\n'), 1);
    // The aria2 address is checked before any code is looked up.
    QCOMPARE(standIn.codesSeen, QList<QByteArray>());   // nothing looked up for nothing
}

QTEST_GUILESS_MAIN(TestUrlAnswers)
#include "tst_urlanswers.moc"
