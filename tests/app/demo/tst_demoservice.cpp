/*
 * Tests DemoService, the local HTTP service, by sending it hand-built raw requests over TCP and
 * reading each reply until the connection closes. Each test gets a new service from init() and
 * loses it in cleanup(). The rows cover routing of the pick-code look-up and the fixed pages,
 * refusal of other methods and of malformed or oversized heads, the raw log of request targets,
 * and a head that arrives in two writes. They also cover the JSON shape that the look-up cleaning
 * depends on, byte ranges of the demo files, and the files' sizes and SHA-256 sums.
 */
#include <QtNetwork/QTcpSocket>
#include <QtTest/QtTest>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoDownloads.h"
#include "app/demo/DemoService.h"
#include "app/lookup/CleanLookupText.h"

using namespace veskar::demo;

namespace {

// This suffix is appended after every pick code in the look-up requests, and it is sent and logged
// unchanged.
const QByteArray kQueryEnd = "&checksum=A1B2C3D4E5F60718293A4B5C6D7E8F90&version=1160";

// Rows are made before the service listens; its "127.0.0.1:PORT" goes where this stands.
const QString kHostMark = QStringLiteral("{host}");

// statusLine is the first line, head is everything before the blank line, and body is everything
// after it.
struct RawReply {
    QByteArray statusLine;
    QByteArray head;
    QByteArray body;
};

// Sends raw bytes and reads until the service closes the connection (bounded).
RawReply Exchange(quint16 port, const QByteArray& request)
{
    // The spy is made before connecting, so that a close during the exchange is recorded even if
    // it happens before wait() is reached.
    QTcpSocket socket;
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.write(request);
    QByteArray all;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { all += socket.readAll(); });
    // The wait runs the event loop, which delivers readyRead. If the service has already closed
    // there is no wait, and if it never closes the exchange gives up after 5 s.
    if (closed.isEmpty())
        closed.wait(5000);
    // This picks up bytes that arrived after the last readyRead.
    all += socket.readAll();
    const qsizetype split = all.indexOf("\r\n\r\n");
    // A reply without a blank line yields an empty RawReply, whose empty statusLine the tests
    // treat as no reply.
    if (split < 0)
        return {};
    // For example, "HTTP/1.1 200 OK\r\nA: b\r\n\r\nxy" gives statusLine "HTTP/1.1 200 OK", head
    // "HTTP/1.1 200 OK\r\nA: b" and body "xy".
    return {all.left(all.indexOf("\r\n")), all.left(split), all.mid(split + 4)};
}

QByteArray Get(const QByteArray& target)
{
    // The target is inserted as given, with no escaping, so tests control the exact bytes of the
    // request line.
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n";
}

} // namespace

class TestDemoService : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void routes_data();
    void routes();
    void requestsAreKeptRawInOrder();
    void headArrivingInPieces();
    void answerShape_data();
    void answerShape();
    void downloads_data();
    void downloads();
    void fileChecksums_data();
    void fileChecksums();

private:
    DemoService* service_ = nullptr;
};

void TestDemoService::init()
{
    // Start() must succeed, or the test fails with the service's own error text.
    service_ = new DemoService;
    QVERIFY2(service_->Start(), qPrintable(service_->ErrorString()));
    QVERIFY(service_->Host().startsWith(QLatin1String("127.0.0.1:")));
}

void TestDemoService::cleanup()
{
    // A new service per test keeps the request log of one test out of the next;
    // requestsAreKeptRawInOrder and headArrivingInPieces compare the whole log.
    delete service_;
    service_ = nullptr;
}

void TestDemoService::routes_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");

    // The look-up prefix; the pick code and kQueryEnd follow it.
    const QByteArray lookup = "/?ct=upload_api&ac=get_pick_code_info&pickcode=";
    const QByteArray text = "text/plain; charset=utf-8";
    const QByteArray html = "text/html; charset=utf-8";
    QTest::newRow("known pick code: its answer, as plain text")
        << Get(lookup + "demo01" + kQueryEnd) << QByteArray("HTTP/1.1 200 OK") << text << PickCodeAnswer("demo01", kHostMark);
    QTest::newRow("second demo code") << Get(lookup + "demo02" + kQueryEnd) << QByteArray("HTTP/1.1 200 OK") << text
                                      << PickCodeAnswer("demo02", kHostMark);
    QTest::newRow("unknown pick code: the error answer")
        << Get(lookup + "nope" + kQueryEnd) << QByteArray("HTTP/1.1 200 OK") << text << UnknownCodeAnswer();
    // With no code, the query reads "pickcode=&checksum=..." and gets the same error answer as an
    // unknown code.
    QTest::newRow("empty pick code: the error answer")
        << Get(lookup + kQueryEnd) << QByteArray("HTTP/1.1 200 OK") << text << UnknownCodeAnswer();
    // %64 is the percent escape for 'd', so the code must be decoded to demo01 before it is looked
    // up.
    QTest::newRow("percent-escaped code is decoded before the look-up")
        << Get("/?ct=upload_api&ac=get_pick_code_info&pickcode=%64emo01" + kQueryEnd) << QByteArray("HTTP/1.1 200 OK")
        << text << PickCodeAnswer("demo01", kHostMark);
    QTest::newRow("help page") << Get("/Veskarhelp.html") << QByteArray("HTTP/1.1 200 OK") << html << HelpPage();
    QTest::newRow("version page") << Get("/Veskarver.html") << QByteArray("HTTP/1.1 200 OK") << html << VersionPage();
    QTest::newRow("home page") << Get("/") << QByteArray("HTTP/1.1 200 OK") << html << HomePage();
    // Only the listed paths are served; anything else is a 404 with a text body.
    QTest::newRow("other path") << Get("/file/demo01") << QByteArray("HTTP/1.1 404 Not Found") << text
                                << QByteArray("404 Not Found\n");
    // HEAD gives the same status and content type as GET, but no body.
    QTest::newRow("HEAD has no body") << QByteArray("HEAD /Veskarver.html HTTP/1.1\r\nHost: x\r\n\r\n")
                                      << QByteArray("HTTP/1.1 200 OK") << html << QByteArray();
    QTest::newRow("POST is refused") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n")
                                     << QByteArray("HTTP/1.1 405 Method Not Allowed") << text
                                     << QByteArray("only GET and HEAD\n");
    // A request line with no method/target/version structure gets 400.
    QTest::newRow("request line without a path") << QByteArray("GARBAGE\r\n\r\n")
                                                  << QByteArray("HTTP/1.1 400 Bad Request") << text
                                                  << QByteArray("malformed request line\n");
    // The blank line never comes, so a reply can only arrive if the service stops at a head-size
    // limit. 20000 bytes must exceed that limit.
    QTest::newRow("endless head is cut off")
        << QByteArray("GET / HTTP/1.1\r\nX: " + QByteArray(20000, 'a')) << QByteArray("HTTP/1.1 431 Request Header Fields Too Large")
        << text << QByteArray("request head too large\n");
}

void TestDemoService::routes()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);

    const RawReply reply = Exchange(service_->Port(), request);
    QCOMPARE(reply.statusLine, statusLine);
    // The CRLF on both sides makes the header match whole, and a failure prints the full head.
    QVERIFY2(reply.head.contains("\r\nContent-Type: " + contentType + "\r\n"), reply.head.constData());
    // The port is known only once the service listens, so the mark is replaced here.
    QCOMPARE(reply.body, QByteArray(body).replace(kHostMark.toLatin1(), service_->Host().toLatin1()));
}

void TestDemoService::requestsAreKeptRawInOrder()
{
    // The window tests compare these with what the browser was told to load, so nothing
    // may be decoded or normalised on the way.
    const QList<QByteArray> targets = {
        "/?ct=upload_api&ac=get_pick_code_info&pickcode=a%20b&c%E4%B8%AD" + kQueryEnd,
        "/Veskarhelp.html",
        "/?x=%7e%41",
    };
    for (const QByteArray& target : targets)
        QVERIFY(!Exchange(service_->Port(), Get(target)).statusLine.isEmpty());
    // The log holds only the request targets, not whole request lines, byte for byte.
    QCOMPARE(service_->Requests(), targets);
}

void TestDemoService::headArrivingInPieces()
{
    QTcpSocket socket;
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    QSignalSpy received(service_, &DemoService::RequestReceived);
    socket.connectToHost(QHostAddress::LocalHost, service_->Port());
    QVERIFY(socket.waitForConnected(5000));
    // The request line is split inside "HTTP/1.1". The first piece is flushed and written out
    // before the rest is sent, so the service must keep partial heads until the blank line.
    socket.write("GET /Veskarver.html HT");
    socket.flush();
    QTRY_VERIFY_WITH_TIMEOUT(socket.bytesToWrite() == 0, 5000);
    socket.write("TP/1.1\r\nHost: x\r\n\r\n");
    QVERIFY(closed.wait(5000));
    // The two pieces must count as a single request.
    QCOMPARE(received.count(), 1);
    QCOMPARE(service_->Requests(), QList<QByteArray>{"/Veskarver.html"});
}

void TestDemoService::answerShape_data()
{
    QTest::addColumn<QString>("code");
    // One row per demo code, each named after its code.
    for (const QString& code : DemoCodes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestDemoService::answerShape()
{
    QFETCH(QString, code);
    const QByteArray host = service_->Host().toLatin1();
    const QByteArray answer = PickCodeAnswer(code, service_->Host());
    // Slashes appear JSON-escaped, so the expected prefix reads "http:\/\/HOST:PORT\/down\/".
    const QByteArray escapedHost = "http:\\/\\/" + host + "\\/down\\/";

    // Shaped like the service's replies: the cleaning chain depends on each of these.
    QVERIFY(answer.startsWith("{\"state\":true,"));
    // The DownloadUrl array must open with the tel line, and the cnc and bak entries must follow
    // somewhere in the answer.
    QVERIFY2(answer.contains("\"DownloadUrl\":[{\"Url\":\"" + escapedHost + "tel\\/"), answer.constData());
    QVERIFY(answer.contains("{\"Url\":\"" + escapedHost + "cnc\\/"));
    QVERIFY(answer.contains("{\"Url\":\"" + escapedHost + "bak\\/"));
    QVERIFY(!answer.contains("http://")); // every slash escaped
    // The answer must end with a lowercase-hex UrlKey followed by the two closing braces.
    QVERIFY(QRegularExpression(QStringLiteral(",\"UrlKey\":\"[0-9a-f]+\"\\}\\}$")).match(QString::fromUtf8(answer)).hasMatch());

    // Cleaned, it yields one labelled address per line kind, each up to its closing quote,
    // on the demo service itself.
    const QString cleaned = QString::fromStdString(veskar::CleanLookupText(answer.toStdString()));
    // Exactly three addresses with the label, one for each line kind.
    QCOMPARE(cleaned.count(QStringLiteral("真实下载地址：http://")), 3);
    QVERIFY(cleaned.contains(QStringLiteral("真实下载地址：http://%1/down/tel/%2/file.dat?").arg(service_->Host(), code)));
}

void TestDemoService::downloads_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("contentRange");   // empty: no such header
    QTest::addColumn<qint64>("first");              // the part of the file expected as the body
    QTest::addColumn<qint64>("length");             // -1: no body of the file (an error text)

    // The range rows below assume this first file is 1048576 bytes long, so its last byte is
    // 1048575.
    const DemoFile file = DemoFiles().first();
    const QByteArray size = QByteArray::number(file.size);
    // DownloadTarget supplies the path with a valid key. extraHead must end in CRLF, and the final
    // CRLF closes the head.
    auto get = [&](const QString& line, const QByteArray& extraHead = {}) {
        return "GET " + DownloadTarget(file, line) + " HTTP/1.1\r\nHost: x\r\n" + extraHead + "\r\n";
    };
    // One whole-file row per mirror line, with no Content-Range.
    for (const QString& line : MirrorLines()) {
        QTest::addRow("whole file on line %s", qPrintable(line))
            << get(line) << QByteArray("HTTP/1.1 200 OK") << QByteArray() << qint64(0) << file.size;
    }
    QTest::newRow("first 100 bytes") << get("tel", "Range: bytes=0-99\r\n") << QByteArray("HTTP/1.1 206 Partial Content")
                                     << "bytes 0-99/" + size << qint64(0) << qint64(100);
    QTest::newRow("from an offset to the end, as a resumed download asks")
        << get("cnc", "range: bytes=1048000-\r\n") << QByteArray("HTTP/1.1 206 Partial Content")
        << "bytes 1048000-1048575/" + size << qint64(1048000) << qint64(576);
    // A suffix range: the last 10 bytes are 1048566..1048575.
    QTest::newRow("the last 10 bytes") << get("bak", "Range: bytes=-10\r\n") << QByteArray("HTTP/1.1 206 Partial Content")
                                       << "bytes 1048566-1048575/" + size << qint64(1048566) << qint64(10);
    // The end is clipped to the last byte, so 1048570..1048575 gives 6 bytes.
    QTest::newRow("a last byte past the end is the end")
        << get("tel", "Range: bytes=1048570-9999999\r\n") << QByteArray("HTTP/1.1 206 Partial Content")
        << "bytes 1048570-1048575/" + size << qint64(1048570) << qint64(6);
    QTest::newRow("range starting past the end") << get("tel", "Range: bytes=2000000-\r\n")
                                                 << QByteArray("HTTP/1.1 416 Range Not Satisfiable") << "bytes */" + size
                                                 << qint64(0) << qint64(-1);
    // Backwards and multi-part ranges are ignored, and the whole file is sent with 200 and no
    // Content-Range.
    QTest::newRow("backwards range: the whole file") << get("tel", "Range: bytes=9-2\r\n") << QByteArray("HTTP/1.1 200 OK")
                                                     << QByteArray() << qint64(0) << file.size;
    QTest::newRow("several ranges: the whole file") << get("tel", "Range: bytes=0-1,5-6\r\n")
                                                    << QByteArray("HTTP/1.1 200 OK") << QByteArray() << qint64(0) << file.size;
    // An empty contentRange means the head must not mention Content-Range at all, not even in an
    // error.
    QTest::newRow("wrong key") << QByteArray("GET /down/tel/demo01/file.dat?t=1&key=0000 HTTP/1.1\r\n\r\n")
                               << QByteArray("HTTP/1.1 403 Forbidden") << QByteArray() << qint64(0) << qint64(-1);
    QTest::newRow("unknown line") << QByteArray("GET /down/xyz/demo01/file.dat?key=" + file.urlKey + " HTTP/1.1\r\n\r\n")
                                  << QByteArray("HTTP/1.1 404 Not Found") << QByteArray() << qint64(0) << qint64(-1);
    QTest::newRow("unknown code") << QByteArray("GET /down/tel/demo99/file.dat?key=" + file.urlKey + " HTTP/1.1\r\n\r\n")
                                  << QByteArray("HTTP/1.1 404 Not Found") << QByteArray() << qint64(0) << qint64(-1);
}

void TestDemoService::downloads()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, contentRange);
    QFETCH(qint64, first);
    QFETCH(qint64, length);

    const RawReply reply = Exchange(service_->Port(), request);
    QCOMPARE(reply.statusLine, statusLine);
    // An empty contentRange means the header must be absent altogether.
    if (!contentRange.isEmpty())
        QVERIFY2(reply.head.contains("\r\nContent-Range: " + contentRange + "\r\n"), reply.head.constData());
    else
        QVERIFY2(!reply.head.contains("Content-Range"), reply.head.constData());
    // Rows with length -1 check only the status line and headers; error bodies are not compared.
    if (length >= 0) {
        QVERIFY(reply.head.contains("\r\nContent-Type: application/octet-stream\r\n"));
        // The expected body is the slice [first, first + length) of the file's bytes.
        QCOMPARE(reply.body, DemoFileBytes(DemoFiles().first()).mid(first, length));
    }
}

void TestDemoService::fileChecksums_data()
{
    // The README gives these, so that a download can be checked by hand.
    QTest::addColumn<QString>("code");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("sha256");
    // The expected size and SHA-256 for each demo file. The hashes are lowercase hex, the form
    // toHex() produces.
    QTest::newRow("demo01") << "demo01" << qint64(1048576)
                            << QByteArray("60987291ad5017d9df366e91b79e71e9993e5d1f110fe76802c16994b82f4274");
    QTest::newRow("demo02") << "demo02" << qint64(245760)
                            << QByteArray("6e4db8e5a63eb3f75425c6875e8a5b26e861185b7269a86efcc91c60b53abbe2");
}

void TestDemoService::fileChecksums()
{
    QFETCH(QString, code);
    QFETCH(qint64, size);
    QFETCH(QByteArray, sha256);

    const QList<DemoFile> files = DemoFiles();
    // The file is found by its pick code, so the order of DemoFiles() does not matter.
    const auto file = std::find_if(files.begin(), files.end(), [&](const DemoFile& f) { return f.pickCode == code; });
    QVERIFY(file != files.end());
    QCOMPARE(file->size, size);
    const QByteArray bytes = DemoFileBytes(*file);
    QCOMPARE(bytes.size(), size);
    // The sum covers the generated bytes, so any change to how the files are made must also change
    // these rows.
    QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), sha256);
    // the answer states that same size
    QVERIFY(PickCodeAnswer(code, "h").contains("\"FileSize\":\"" + QByteArray::number(size) + "\""));
}

QTEST_GUILESS_MAIN(TestDemoService)
#include "tst_demoservice.moc"
