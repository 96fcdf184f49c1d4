/*
 * Runs the built veskar-resolve lookup command against an in-process HTTP server on the loopback
 * address. The server records each request's escaped query and replies with the body and status
 * the test has set. Each case can then check the query sent, standard output, standard error and
 * the exit code. Other cases point the tool at a closed port or at a listener that never replies,
 * or give it an unreadable timeout.
 */
#include <QtHttpServer/QHttpServer>
#include <QtHttpServer/QHttpServerRequest>
#include <QtHttpServer/QHttpServerResponse>
#include <QtNetwork/QTcpServer>
#include <QtTest/QtTest>

#include "tests/tools/veskar-resolve/ToolRun.h"

namespace {

// Every lookup query is expected to end with this fixed tail, after the pick code.
const QByteArray kQueryEnd = "&checksum=A1B2C3D4E5F60718293A4B5C6D7E8F90&version=1160";

QByteArray Query(const QByteArray& pickcode)
{
    return "ct=upload_api&ac=get_pick_code_info&pickcode=" + pickcode + kQueryEnd;
}

} // namespace

// veskar-resolve lookup against a service stand-in on 127.0.0.1: what goes on the wire, what
// is printed, and how failures are reported.
class TestResolveLookup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void answered_data();
    void answered();
    void closedPort();
    void silentServer();
    void badTimeoutSetting();

private:
    QStringList LookupArgs(quint16 port, const QString& code) const
    {
        return {"lookup", "--service-host", QStringLiteral("127.0.0.1:%1").arg(port), code};
    }

    QHttpServer server_;
    quint16 port_ = 0;
    // what the stand-in answers next, and what it was asked
    QByteArray answer_;
    QHttpServerResponse::StatusCode status_ = QHttpServerResponse::StatusCode::Ok;
    QByteArrayList queries_;
};

void TestResolveLookup::initTestCase()
{
    server_.route("/", [this](const QHttpServerRequest& request) {
        // The query is kept percent-encoded, so rows compare the escaped form the tool sent.
        queries_ << request.url().query(QUrl::FullyEncoded).toLatin1();
        return QHttpServerResponse("text/plain", answer_, status_);
    });
    // Port 0 lets the system pick a free port; listen returns 0 on failure, which the next check
    // catches.
    port_ = server_.listen(QHostAddress::LocalHost, 0);
    QVERIFY(port_ != 0);
}

void TestResolveLookup::answered_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("printed");
    QTest::addColumn<int>("exitCode");

    const QByteArray answer = R"({"state":true,"data":{"DownloadUrl":[{"Url":"http:\/\/h1\/f?n=1"}],"UrlKey":"k"}})";
    // The expected output is a cleaned form of the answer: braces and commas are gone, and the
    // mirror appears as a labelled plain address.
    const QByteArray cleaned = R"("state":true"data":"":"":"真实下载地址：http://h1/f?n=1"]")";
    QTest::newRow("plain code") << "abc" << Query("abc") << 200 << answer << cleaned << 0;
    QTest::newRow("empty code") << "" << Query("") << 200 << answer << cleaned << 0;
    // space and Chinese are escaped as a browser does; "&" stays and starts a parameter of its own
    QTest::newRow("space, & and Chinese") << "a b&c码" << Query("a%20b&c%E7%A0%81") << 200 << answer << cleaned << 0;
    // A # would end the query and turn the rest into a fragment, so it must be sent as %23 for the
    // checksum and version to arrive.
    QTest::newRow("hash is escaped, the checksum still arrives") << "a#b" << Query("a%23b") << 200 << answer << cleaned << 0;
    // Even with status 404 the body is printed in cleaned form, and the comma inside the error
    // text is dropped too. The exit code is 2, and standard error names the status.
    QTest::newRow("error status: answer still cleaned")
        << "gone" << Query("gone") << 404 << QByteArray(R"({"state":false,"error":"no, such code"})")
        << QByteArray(R"("state":false"error":"no such code")") << 2;
}

void TestResolveLookup::answered()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, query);
    QFETCH(int, status);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, printed);
    QFETCH(int, exitCode);

    answer_ = answer;
    status_ = static_cast<QHttpServerResponse::StatusCode>(status);
    // The log is cleared for each row, so the check sees exactly the one request of this run.
    queries_.clear();

    const ToolRun run = RunTool(LookupArgs(port_, code));
    QVERIFY(run.finished);
    QCOMPARE(queries_, QByteArrayList{query});
    QCOMPARE(run.out, printed);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0)
        QCOMPARE(run.err, QByteArray());
    else
        QVERIFY2(run.err.contains("answered HTTP 404"), run.err.constData());
}

void TestResolveLookup::closedPort()
{
    QTcpServer probe;  // a port that was free a moment ago and has no listener now
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closed = probe.serverPort();
    // Closing the probe leaves the port with no listener, so the connection is refused.
    probe.close();

    const ToolRun run = RunTool(LookupArgs(closed, "abc"));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    const QByteArray address = "http://127.0.0.1:" + QByteArray::number(closed) + "/?" + Query("abc");
    // The error is one line holding the tool name, the full address asked for and the reason;
    // "refused" is matched without regard to case.
    QVERIFY2(run.err.startsWith("veskar-resolve: cannot fetch " + address + ": "), run.err.constData());
    QVERIFY2(run.err.toLower().contains("refused"), run.err.constData());
    QCOMPARE(run.err.count('\n'), 1);
}

void TestResolveLookup::silentServer()
{
    QTcpServer silent;  // takes the connection and never answers
    // The listener never accepts, but the system still completes the connection, so the tool waits
    // for an answer that never comes.
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    ToolInput input;
    // A short limit keeps the test quick, and the message must quote the same 300 ms.
    input.env.insert("VESKAR_RESOLVE_TIMEOUT_MS", "300");

    const ToolRun run = RunTool(LookupArgs(silent.serverPort(), "abc"), input);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("cannot fetch http://127.0.0.1:"), run.err.constData());
    QVERIFY2(run.err.contains("no complete answer within 300 ms"), run.err.constData());
}

void TestResolveLookup::badTimeoutSetting()
{
    ToolInput input;
    input.env.insert("VESKAR_RESOLVE_TIMEOUT_MS", "soon");

    const ToolRun run = RunTool(LookupArgs(port_, "abc"), input);
    QVERIFY(run.finished);
    // A timeout that is not a number ends the run with exit code 64 and a message naming the
    // variable.
    QCOMPARE(run.exitCode, 64);
    QVERIFY2(run.err.contains("VESKAR_RESOLVE_TIMEOUT_MS must be a number of milliseconds"), run.err.constData());
}

QTEST_GUILESS_MAIN(TestResolveLookup)
#include "tst_lookup.moc"
