/*
 * Runs the built veskar-resolve binary through RunTool for each row, and checks its standard
 * output, standard error and exit code. url must print the service address for a code. clean must
 * filter bytes given on a pipe or as a file on standard input. Misuse must end with status 64, a
 * complaint and the usage text. --help on each command must print its usage and exit with 0.
 */
#include <QtTest/QtTest>

#include "tests/tools/veskar-resolve/ToolRun.h"

namespace {

// The fixed text around the code in the printed address. The url rows show the code placed between
// these two parts exactly as given, without escaping.
const QByteArray kQueryStart = "/?ct=upload_api&ac=get_pick_code_info&pickcode=";
const QByteArray kQueryEnd = "&checksum=A1B2C3D4E5F60718293A4B5C6D7E8F90&version=1160";

} // namespace

// veskar-resolve's command line: the address it prints, the cleaning filter, and usage errors.
class TestResolveCommandLine : public QObject {
    Q_OBJECT

private slots:
    void url_data();
    void url();
    void clean_data();
    void clean();
    void usageErrors_data();
    void usageErrors();
    void help_data();
    void help();
};

void TestResolveCommandLine::url_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("printed");

    // The address used when no --service-host is given.
    const QByteArray own = "http://veskar.cn" + kQueryStart;
    QTest::newRow("plain code") << QStringList{"url", "abc"} << own + "abc" + kQueryEnd + "\n";
    // An empty code is accepted and leaves nothing between the two fixed parts.
    QTest::newRow("empty code") << QStringList{"url", ""} << own + kQueryEnd + "\n";
    // The space, the & and the Chinese character are not percent-encoded, so the printed line
    // holds the raw argument between the fixed parts.
    QTest::newRow("space, & and Chinese unchanged") << QStringList{"url", " a&b 码 "} << own + " a&b 码 " + kQueryEnd + "\n";
    // The -- ends option parsing, so "-x" is taken as the code rather than rejected as an unknown
    // option.
    QTest::newRow("code after -- may start with -") << QStringList{"url", "--", "-x"} << own + "-x" + kQueryEnd + "\n";
    QTest::newRow("other host and port") << QStringList{"url", "--service-host", "127.0.0.1:8080", "c"}
                                         << "http://127.0.0.1:8080" + kQueryStart + "c" + kQueryEnd + "\n";
    // The value joined with =, as an IPv6 literal in brackets with a port, goes into the address
    // unchanged.
    QTest::newRow("host given with =") << QStringList{"url", "--service-host=[::1]:81", "c"}
                                       << "http://[::1]:81" + kQueryStart + "c" + kQueryEnd + "\n";
}

void TestResolveCommandLine::url()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, printed);

    const ToolRun run = RunTool(args);
    // finished is false if the run hit RunTool's time limit or did not exit normally. Standard
    // error must stay empty on success.
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, printed);
    QCOMPARE(run.err, QByteArray());
}

void TestResolveCommandLine::clean_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("fromFile");

    // The filter's output for this answer ends without a line break, and the row checks that none
    // is added.
    QTest::newRow("answer, nothing added at the end")
        << QByteArray(R"(  {"DownloadUrl":[{"Url":"http:\/\/h\/a"}],"UrlKey":"k"}  )") << QByteArray(R"("":"":"真实下载地址：http://h/a"]")") << false;
    QTest::newRow("empty input") << QByteArray() << QByteArray() << false;
    // The comma is dropped, while the NUL, the 0xff byte and the line break pass: 5 bytes in, 4
    // out. So the filter works on bytes and does not reject invalid UTF-8.
    QTest::newRow("NUL and invalid UTF-8 pass") << QByteArray("\0a,\xff\n", 5) << QByteArray("\0a\xff\n", 4) << false;
    // The input is 5 MiB (5 << 20) of x followed by ",UrlKey", and only the x's come back. So text
    // at the very end is still removed when it arrives long after the start.
    QTest::newRow("input bigger than one read block") << QByteArray(5 << 20, 'x') + ",UrlKey" << QByteArray(5 << 20, 'x') << false;
    // a file on standard input is mapped rather than read
    QTest::newRow("answer from a file")
        << QByteArray(R"(  {"DownloadUrl":[{"Url":"http:\/\/h\/a"}],"UrlKey":"k"}  )") << QByteArray(R"("":"":"真实下载地址：http://h/a"]")")
        << true;
    // An empty file on standard input must give empty output and status 0, like an empty pipe.
    QTest::newRow("empty file") << QByteArray() << QByteArray() << true;
}

void TestResolveCommandLine::clean()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QFETCH(bool, fromFile);

    ToolInput toolInput;
    // Closing the file flushes the bytes before the tool opens it by name. The file is removed
    // when the object goes out of scope.
    QTemporaryFile file;
    if (fromFile) {
        QVERIFY(file.open());
        QCOMPARE(file.write(input), input.size());
        file.close();
        toolInput.file = file.fileName();
    } else {
        toolInput.bytes = input;
    }
    const ToolRun run = RunTool({"clean"}, toolInput);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // Sizes are compared first so that a failure reports two numbers. Equality is then checked
    // with QVERIFY, which prints no values, so a mismatch on the 5 MiB row does not dump
    // megabytes.
    QCOMPARE(run.out.size(), output.size());
    QVERIFY(run.out == output);
    QCOMPARE(run.err, QByteArray());
}

void TestResolveCommandLine::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("complaint");

    QTest::newRow("no command") << QStringList{} << QByteArray("missing command");
    QTest::newRow("unknown command") << QStringList{"fetch", "x"} << QByteArray("unknown command 'fetch'");
    QTest::newRow("url without code") << QStringList{"url"} << QByteArray("missing CODE");
    QTest::newRow("lookup without code") << QStringList{"lookup"} << QByteArray("missing CODE");
    QTest::newRow("unknown option") << QStringList{"url", "--bogus", "x"} << QByteArray("unknown option '--bogus'");
    QTest::newRow("two codes") << QStringList{"url", "a", "b"} << QByteArray("unexpected 'b'");
    QTest::newRow("host without value") << QStringList{"url", "x", "--service-host"} << QByteArray("needs a value");
    QTest::newRow("empty host") << QStringList{"url", "--service-host=", "x"} << QByteArray("the host is empty");
    // 65536 is one past the largest port number.
    QTest::newRow("port out of range") << QStringList{"url", "--service-host", "h:65536", "x"}
                                       << QByteArray("bad --service-host 'h:65536': the port must be");
    QTest::newRow("path in host") << QStringList{"lookup", "--service-host", "h/x", "x"}
                                  << QByteArray("a host name holds letters");
    QTest::newRow("clean takes no code") << QStringList{"clean", "x"} << QByteArray("clean takes no arguments");
    QTest::newRow("urls without codes") << QStringList{"urls", "--json"}
                                        << QByteArray("missing CODE (give one or more codes, or - to read them from standard input)");
    QTest::newRow("urls: - and codes") << QStringList{"urls", "a", "-"} << QByteArray("give the codes there or as arguments, not both");
    QTest::newRow("urls: - twice") << QStringList{"urls", "-", "-"} << QByteArray("'-' is given twice");
    // 0 and 33 sit just outside the accepted range of 1 to 32, so these two rows pin both ends.
    QTest::newRow("urls: --jobs 0") << QStringList{"urls", "--jobs", "0", "a"}
                                    << QByteArray("bad --jobs '0': give a number of requests at once from 1 to 32");
    QTest::newRow("urls: --jobs 33") << QStringList{"urls", "--jobs=33", "a"} << QByteArray("bad --jobs '33'");
    QTest::newRow("urls: --jobs in words") << QStringList{"urls", "--jobs", "four", "a"} << QByteArray("bad --jobs 'four'");
    QTest::newRow("urls: --jobs without value") << QStringList{"urls", "a", "--jobs"} << QByteArray("--jobs needs a value");
    // A flag that takes no value is refused even when the value is given with =.
    QTest::newRow("urls: a flag with a value") << QStringList{"urls", "--json=yes", "a"} << QByteArray("--json takes no value");
    QTest::newRow("urls: --json and --aria2") << QStringList{"urls", "--json", "--aria2", "a"}
                                              << QByteArray("--json and --aria2 print different things");
    QTest::newRow("urls: --aria2 and --aria2-rpc") << QStringList{"urls", "--aria2", "--aria2-rpc", "http://h/jsonrpc", "a"}
                                                   << QByteArray("give one of them");
    // A secret only makes sense together with --aria2-rpc, so giving it alone is a usage error.
    QTest::newRow("urls: secret without rpc") << QStringList{"urls", "--aria2-secret", "s", "a"}
                                              << QByteArray("--aria2-secret is only used with --aria2-rpc URL");
    QTest::newRow("urls: empty secret") << QStringList{"urls", "--aria2-rpc", "http://h/jsonrpc", "--aria2-secret=", "a"}
                                        << QByteArray("--aria2-secret is empty");
    QTest::newRow("urls: rpc over websocket") << QStringList{"urls", "--aria2-rpc", "ws://h:6800/jsonrpc", "a"}
                                              << QByteArray("bad --aria2-rpc 'ws://h:6800/jsonrpc': it must start with http://");
    QTest::newRow("urls: rpc without host") << QStringList{"urls", "--aria2-rpc", "http:///jsonrpc", "a"}
                                            << QByteArray("bad --aria2-rpc 'http:///jsonrpc': the host is empty");
    // Port 0 in the RPC address falls outside 1 to 65535, the same range used for --service-host.
    QTest::newRow("urls: rpc with a bad port") << QStringList{"urls", "--aria2-rpc", "http://h:0/jsonrpc", "a"}
                                               << QByteArray("the port must be a number from 1 to 65535");
    QTest::newRow("urls: rpc with the secret in it") << QStringList{"urls", "--aria2-rpc", "http://token:s@h/jsonrpc", "a"}
                                                     << QByteArray("give the secret with --aria2-secret");
    QTest::newRow("urls: rpc with a space") << QStringList{"urls", "--aria2-rpc", "http://h/json rpc", "a"}
                                            << QByteArray("holds a space or a control character");
    QTest::newRow("urls: bad host") << QStringList{"urls", "--service-host", "h/x", "a"} << QByteArray("bad --service-host 'h/x'");
}

void TestResolveCommandLine::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, complaint);

    const ToolRun run = RunTool(args);
    QVERIFY(run.finished);
    // 64 is the status for usage errors. Nothing may reach standard output, so a pipe into aria2
    // receives no partial input.
    QCOMPARE(run.exitCode, 64);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.contains(complaint), run.err.constData());
    // The usage text must follow the complaint, starting on a new line.
    QVERIFY2(run.err.contains("\nUsage: veskar-resolve "), run.err.constData());
}

void TestResolveCommandLine::help_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("usage");

    QTest::newRow("tool") << QStringList{"--help"} << QByteArray("Usage: veskar-resolve {url|clean|lookup|urls}");
    QTest::newRow("url") << QStringList{"url", "--help"} << QByteArray("Usage: veskar-resolve url ");
    QTest::newRow("clean") << QStringList{"clean", "-h"} << QByteArray("Usage: veskar-resolve clean ");
    // --help is honoured even after a code has been given to lookup.
    QTest::newRow("lookup") << QStringList{"lookup", "x", "--help"} << QByteArray("Usage: veskar-resolve lookup ");
    // --help after the codes still prints the usage of urls and exits with 0.
    QTest::newRow("urls, after the codes") << QStringList{"urls", "a", "b", "--help"} << QByteArray("Usage: veskar-resolve urls ");
}

void TestResolveCommandLine::help()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, usage);

    const ToolRun run = RunTool(args);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // The usage must start standard output, so no other text is printed before it.
    QVERIFY2(run.out.startsWith(usage), run.out.constData());
}

QTEST_GUILESS_MAIN(TestResolveCommandLine)
#include "tst_commandline.moc"
