#include <QtTest/QtTest>

#include <string>

#include "tests/app/lookup/ReferenceClean.h"
#include "tests/boundaries/StandInServer.h"
#include "tests/boundaries/ToolProcess.h"
#include "app/lookup/LookupUrl.h"
#include "app/lookup/WireUrl.h"

// veskar-resolve with inputs far beyond what the service sends: pick codes as long as one
// program argument can be, answers of 100 MiB, answers that are not UTF-8. Each is handled
// whole and exactly, in bytes, with nothing lost, added or re-encoded.
class TestBigTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void longestCode_data();
    void longestCode();
    void failureWithLongestCodeIsOneShortLine();
    void hugeAnswer_data();
    void hugeAnswer();
    void answerNotUtf8_data();
    void answerNotUtf8();
    void endlessInputInBoundedMemory();

private:
    boundary::ToolResult Resolve(const QStringList& args, const QByteArray& input = {}, const QString& file = {});

    boundary::StandInServer server_;
};

namespace {

// Linux takes at most 128 KiB, NUL included, for one argument (MAX_ARG_STRLEN): a longer
// code never reaches the program, the shell refuses to start it ("Argument list too long").
constexpr qsizetype kLongestArgument = 128 * 1024 - 1;

// One element of the big answer. Its cleaned form does not depend on its neighbours (no
// pattern spans two elements), so the answer of n elements cleans to n cleaned elements.
const QByteArray kElement = R"({"Url":"http:\/\/cdn.example\/f?k=0123456789"},)";
const QByteArray kElementCleaned = R"("":"真实下载地址：http://cdn.example/f?k=0123456789")";
const QByteArray kAnswerEnd = R"("UrlKey":"z"}})";   // cut at UrlKey: only its opening quote stays
const QByteArray kSmallAnswer = R"({"data":{"DownloadUrl":[{"Url":"http:\/\/h\/f"}],"UrlKey":"z"}})";
const QByteArray kSmallAnswerCleaned = R"("data":"":"":"真实下载地址：http://h/f"]")";
constexpr qsizetype kHugeAnswerBytes = 100 * 1024 * 1024;

// A literal with NUL bytes inside, all of it (without the terminating NUL).
template <std::size_t N>
QByteArray Literal(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}

QByteArray ToBytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }
std::string ToStd(const QByteArray& b) { return std::string(b.constData(), std::size_t(b.size())); }

QByteArray HugeAnswer()
{
    QByteArray answer;
    answer.reserve(kHugeAnswerBytes + kAnswerEnd.size());
    while (answer.size() + kElement.size() <= kHugeAnswerBytes)
        answer += kElement;
    return answer + kAnswerEnd;
}

QString RepeatedText(const QString& unit, qsizetype maxUtf8Bytes)
{
    const qsizetype unitBytes = unit.toUtf8().size();
    return unit.repeated(maxUtf8Bytes / unitBytes);
}

} // namespace

void TestBigTexts::initTestCase()
{
    QVERIFY(server_.Listen());
}

boundary::ToolResult TestBigTexts::Resolve(const QStringList& args, const QByteArray& input, const QString& file)
{
    boundary::ToolCall call;
    call.program = QStringLiteral(VESKAR_RESOLVE_PATH);
    call.args = args;
    call.input = input;
    call.inputFile = file;
    call.env.insert(QStringLiteral("VESKAR_RESOLVE_TIMEOUT_MS"), QStringLiteral("120000"));
    return boundary::RunProgram(call);
}

void TestBigTexts::longestCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("128 KiB of letters") << QString(kLongestArgument, u'a');
    QTest::newRow("128 KiB of Chinese, 384 KiB on the wire") << RepeatedText(u"码"_qs, kLongestArgument);
    QTest::newRow("128 KiB of &, #, spaces and quotes") << RepeatedText(u"& #\"=?"_qs, kLongestArgument);
}

// The whole code goes into the address, printed by url and sent by lookup.
void TestBigTexts::longestCode()
{
    QFETCH(QString, code);
    const std::string codeBytes = code.toStdString();

    const boundary::ToolResult url = Resolve({"url", "--", code});
    QVERIFY2(url.finished, url.err.left(300).constData());
    QCOMPARE(url.exitCode, 0);
    QVERIFY(url.out == ToBytes(veskar::BuildLookupUrl(codeBytes)) + '\n');

    server_.body = kSmallAnswer;
    const boundary::ToolResult lookup = Resolve({"lookup", "--service-host", server_.Host(), "--", code});
    QVERIFY2(lookup.finished, lookup.err.left(300).constData());
    QCOMPARE(lookup.exitCode, 0);
    QCOMPARE(lookup.out, kSmallAnswerCleaned);
    const std::string wire = veskar::EncodeForRequestLine(veskar::BuildLookupUrl(codeBytes, server_.Host().toStdString()));
    const std::string target = wire.substr(wire.find('/', std::string("http://").size()));
    QCOMPARE(server_.lastTarget.size(), qsizetype(target.size()));
    QVERIFY(server_.lastTarget == ToBytes(target));
}

// The address in a failure message is shortened: a 384 KiB line on the terminal would bury
// the cause it is there to give.
void TestBigTexts::failureWithLongestCodeIsOneShortLine()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const QString host = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    closed.close();   // nothing listens there now

    const boundary::ToolResult run = Resolve({"lookup", "--service-host", host, "--", RepeatedText(u"码"_qs, kLongestArgument)});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.size() < 600, run.err.left(600).constData());
    QVERIFY2(run.err.contains("refused"), run.err.constData());
    QVERIFY2(run.err.contains(" bytes): "), run.err.constData());   // the address, shortened
    QCOMPARE(run.err.count('\n'), 1);
}

void TestBigTexts::hugeAnswer_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("clean, from a pipe") << "pipe";
    QTest::newRow("clean, from a file") << "file";
    QTest::newRow("lookup, from the stand-in") << "lookup";
}

void TestBigTexts::hugeAnswer()
{
    QFETCH(QString, how);
    static const QByteArray answer = HugeAnswer();
    const qsizetype elements = (answer.size() - kAnswerEnd.size()) / kElement.size();

    boundary::ToolResult run;
    QTemporaryFile file;
    if (how == u"pipe") {
        run = Resolve({"clean"}, answer);
    } else if (how == u"file") {
        QVERIFY(file.open());
        QCOMPARE(file.write(answer), answer.size());
        file.close();
        run = Resolve({"clean"}, {}, file.fileName());
    } else {
        server_.body = answer;
        run = Resolve({"lookup", "--service-host", server_.Host(), "big"});
        server_.body.clear();
    }
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out.size(), elements * kElementCleaned.size() + 1);
    for (qsizetype i = 0; i < elements; ++i) {
        if (QByteArrayView(run.out).sliced(i * kElementCleaned.size(), kElementCleaned.size()) != kElementCleaned)
            QFAIL(qPrintable(QStringLiteral("element %1 of %2 is not cleaned right").arg(i).arg(elements)));
    }
    QCOMPARE(run.out.back(), '"');
}

void TestBigTexts::answerNotUtf8_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("contentType");
    // Lone continuation bytes, an over-long NUL, 0xFF, a cut-off sequence, NUL itself, and
    // Chinese in GBK ("中文"), in and around the patterns the cleaning looks for.
    const QByteArray broken = Literal("\x80\xbf{\"Url\":\"http:\\/\\/h\xd6\xd0\xce\xc4\\/f\"},\xc0\x80\xff\x00"
                                      "U\xe7rl \xe7\xa0 http://\xfe/\"UrlKey\xf0\x9f\x98");
    QTest::newRow("broken UTF-8 and NUL") << broken << QByteArray("text/plain");
    QTest::newRow("declared GBK, not converted") << broken << QByteArray("text/plain; charset=gbk");
    QTest::newRow("UTF-16 with byte-order mark")
        << Literal("\xff\xfe{\0U\0r\0l\0\"\0,\0") << QByteArray("application/json; charset=utf-16");
}

// Bytes in, bytes out: the tool never decodes the answer, so nothing is replaced or lost.
void TestBigTexts::answerNotUtf8()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, contentType);
    const QByteArray expected = ToBytes(reference::CleanLookupText(ToStd(answer)));

    const boundary::ToolResult clean = Resolve({"clean"}, answer);
    QVERIFY(clean.finished);
    QCOMPARE(clean.exitCode, 0);
    QCOMPARE(clean.out, expected);

    server_.body = answer;
    server_.contentType = contentType;
    const boundary::ToolResult lookup = Resolve({"lookup", "--service-host", server_.Host(), "c"});
    server_.contentType = "text/plain";
    QVERIFY(lookup.finished);
    QCOMPARE(lookup.exitCode, 0);
    QCOMPARE(lookup.out, expected);
}

namespace {

// The peak resident memory of a running process so far (VmHWM), in KiB; 0 once it is gone.
qint64 PeakKib(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

// clean used to read its whole input before cleaning it: 4 GiB through a pipe took 4 GiB of
// memory, and an endless one took all there was. Now it streams; 3 GiB go through a pipe from
// `yes` to `wc -c` while the program's peak memory is sampled, and the bound is the same as
// for a few bytes.
void TestBigTexts::endlessInputInBoundedMemory()
{
    constexpr qint64 kInputBytes = qint64(3) << 30;
    constexpr qint64 kBoundKib = 64 * 1024;
    const QByteArray line = kElement + '\n';
    const qint64 lines = kInputBytes / line.size();

    QProcess feeder, tool, counter;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LINE"), QString::fromLatin1(kElement));
    env.insert(QStringLiteral("BYTES"), QString::number(lines * line.size()));
    feeder.setProcessEnvironment(env);
    feeder.setStandardOutputProcess(&tool);
    tool.setStandardOutputProcess(&counter);
    counter.start(QStringLiteral("wc"), {QStringLiteral("-c")});
    tool.start(QStringLiteral(VESKAR_RESOLVE_PATH), {QStringLiteral("clean")});
    feeder.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("yes \"$LINE\" | head -c \"$BYTES\"")});
    QVERIFY(counter.waitForStarted() && tool.waitForStarted() && feeder.waitForStarted());

    qint64 peakKib = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] { peakKib = std::max(peakKib, PeakKib(tool.processId())); });
    sample.start(10);
    QTRY_VERIFY_WITH_TIMEOUT(tool.state() == QProcess::NotRunning, 300000);
    sample.stop();
    QTRY_VERIFY_WITH_TIMEOUT(counter.state() == QProcess::NotRunning, 60000);

    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(counter.readAllStandardOutput().trimmed().toLongLong(), lines * (kElementCleaned.size() + 1));
    qInfo("clean: %lld MiB through a pipe in %.1f s, peak resident memory %lld KiB (bound %lld KiB)",
          kInputBytes >> 20, double(clock.elapsed()) / 1000, peakKib, kBoundKib);
    QVERIFY(peakKib > 0);
    QVERIFY2(peakKib < kBoundKib, QByteArray::number(peakKib).constData());
}

QTEST_GUILESS_MAIN(TestBigTexts)
#include "tst_bigtexts.moc"
