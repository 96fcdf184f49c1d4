/*
 * Checks the aria2 JSON-RPC helpers without any network. AddUriRequest and GetVersionRequest must
 * build JSON that matches the expected text byte for byte. ReadReply is fed hand-made HttpOutcome
 * values to see which Reply kind and which text it gives for each. Both pairs of slots are Qt Test
 * data-driven: each *_data slot fills a table, and its partner runs once per row, taking the
 * columns with QFETCH.
 */
#include <QtTest/QtTest>

#include "tools/veskar-resolve/Aria2Rpc.h"

using namespace resolve;
using Kind = aria2::Reply::Kind;

// Lets the nested enum serve as a column type for QTest::addColumn and QFETCH, which need a
// declared metatype.
Q_DECLARE_METATYPE(Kind)

// aria2's JSON-RPC as "urls --aria2-rpc" speaks it: the requests, and how each kind of answer
// aria2 (or something else at that address) gives is read.
class TestAria2Rpc : public QObject {
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void replies_data();
    void replies();
};

void TestAria2Rpc::requests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("addUri with a secret and a name")
        << aria2::AddUriRequest("s3cr\"t", {"http://h1/a", "http://h2/a"}, u"文件.zip"_qs, "7")
        << QByteArray(R"({"id":"7","jsonrpc":"2.0","method":"aria2.addUri","params":["token:s3cr\"t",)"
                      R"(["http://h1/a","http://h2/a"],{"out":"文件.zip"}]})");
    // An empty secret drops the token param altogether, and an empty name still leaves an empty
    // options object, so params holds two entries instead of three.
    QTest::newRow("addUri without a secret: no token, no name: no out")
        << aria2::AddUriRequest("", {"http://h1/a"}, "", "0")
        << QByteArray(R"({"id":"0","jsonrpc":"2.0","method":"aria2.addUri","params":[["http://h1/a"],{}]})");
    // The id is passed through as the given string, and params carries only the token.
    QTest::newRow("getVersion") << aria2::GetVersionRequest("t", "check")
                                << QByteArray(R"({"id":"check","jsonrpc":"2.0","method":"aria2.getVersion","params":["token:t"]})");
}

void TestAria2Rpc::requests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);
    QCOMPARE(request, expected);
}

void TestAria2Rpc::replies_data()
{
    // Kept as an int and cast back in replies(), since this file declares a metatype only for the
    // aria2 Kind.
    QTest::addColumn<int>("kind");       // HttpOutcome::Kind
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Kind>("read");
    QTest::addColumn<QString>("text");   // the result, or the message contains this

    using H = HttpOutcome::Kind;
    QTest::newRow("a GID") << int(H::Answered) << 200 << QByteArray(R"({"id":"1","jsonrpc":"2.0","result":"2089b05ecca3d829"})")
                           << Kind::Result << "2089b05ecca3d829";
    // This row and the next both have status 400 and error code 1. Only the message differs:
    // "Unauthorized" gives the Unauthorized kind, and any other message gives a plain Error.
    QTest::newRow("wrong secret: HTTP 400 with aria2's error") << int(H::HttpError) << 400
        << QByteArray(R"({"id":"1","jsonrpc":"2.0","error":{"code":1,"message":"Unauthorized"}})") << Kind::Unauthorized
        << "Unauthorized";
    QTest::newRow("aria2 refuses the file") << int(H::HttpError) << 400
        << QByteArray(R"({"id":"1","jsonrpc":"2.0","error":{"code":1,"message":"No URI to download."}})") << Kind::Error
        << "No URI to download.";
    // A failed connection has status 0 and no body. The expected text is the reason replies() sets
    // for Failed, so ReadReply must carry that reason into its message.
    QTest::newRow("nobody listening") << int(H::Failed) << 0 << QByteArray() << Kind::Unreachable << "Connection refused";
    // An HTTP error with an empty body is not taken for aria2's. The message must name the status
    // and the reason "Not Found" that replies() picks for 404.
    QTest::newRow("some other server's 404") << int(H::HttpError) << 404 << QByteArray() << Kind::NotRpc
                                             << "answered HTTP 404 Not Found";
    QTest::newRow("a web page") << int(H::Answered) << 200 << QByteArray("<html></html>") << Kind::NotRpc
                                << "not in JSON-RPC";
    // Valid JSON with a result member, but without jsonrpc and id, is still read as NotRpc.
    QTest::newRow("JSON, but not JSON-RPC") << int(H::Answered) << 200 << QByteArray(R"({"result":"x"})") << Kind::NotRpc
                                            << "not in JSON-RPC";
}

void TestAria2Rpc::replies()
{
    QFETCH(int, kind);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(Kind, read);
    QFETCH(QString, text);

    HttpOutcome outcome;
    outcome.kind = HttpOutcome::Kind(kind);
    outcome.status = status;
    // Failed rows get a connection error text and 404 rows get Not Found. Every other row, the 200
    // ones included, gets Bad Request, which none of them checks.
    outcome.reason = kind == int(HttpOutcome::Kind::Failed) ? QStringLiteral("Connection refused")
                   : status == 404                           ? QStringLiteral("Not Found")
                                                             : QStringLiteral("Bad Request");
    outcome.body = body;
    const aria2::Reply reply = aria2::ReadReply(outcome);
    QCOMPARE(reply.kind, read);
    // A result must match exactly. Any other kind only needs its message to contain the text, so
    // the wording around it may change.
    if (read == Kind::Result)
        QCOMPARE(reply.result, text);
    else
        QVERIFY2(reply.message.contains(text), qPrintable(reply.message));
}

QTEST_GUILESS_MAIN(TestAria2Rpc)
#include "tst_aria2rpc.moc"
