#include <QtNetwork/QTcpSocket>
#include <QtTest/QtTest>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoService.h"
#include "app/lookup/CleanLookupText.h"

using namespace veskar::demo;

namespace {

const QByteArray kQueryEnd = "&checksum=A1B2C3D4E5F60718293A4B5C6D7E8F90&version=1160";

struct RawReply {
    QByteArray statusLine;
    QByteArray head;
    QByteArray body;
};

// Sends raw bytes and reads until the service closes the connection (bounded).
RawReply Exchange(quint16 port, const QByteArray& request)
{
    QTcpSocket socket;
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.write(request);
    QByteArray all;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { all += socket.readAll(); });
    if (closed.isEmpty())
        closed.wait(5000);
    all += socket.readAll();
    const qsizetype split = all.indexOf("\r\n\r\n");
    if (split < 0)
        return {};
    return {all.left(all.indexOf("\r\n")), all.left(split), all.mid(split + 4)};
}

QByteArray Get(const QByteArray& target)
{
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

private:
    DemoService* service_ = nullptr;
};

void TestDemoService::init()
{
    service_ = new DemoService;
    QVERIFY2(service_->Start(), qPrintable(service_->ErrorString()));
    QVERIFY(service_->Host().startsWith(QLatin1String("127.0.0.1:")));
}

void TestDemoService::cleanup()
{
    delete service_;
    service_ = nullptr;
}

void TestDemoService::routes_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");

    const QByteArray lookup = "/?ct=upload_api&ac=get_pick_code_info&pickcode=";
    const QByteArray text = "text/plain; charset=utf-8";
    const QByteArray html = "text/html; charset=utf-8";
    QTest::newRow("known pick code: its answer, as plain text")
        << Get(lookup + "demo01" + kQueryEnd) << QByteArray("HTTP/1.1 200 OK") << text << PickCodeAnswer("demo01");
    QTest::newRow("second demo code") << Get(lookup + "demo02" + kQueryEnd) << QByteArray("HTTP/1.1 200 OK") << text
                                      << PickCodeAnswer("demo02");
    QTest::newRow("unknown pick code: the error answer")
        << Get(lookup + "nope" + kQueryEnd) << QByteArray("HTTP/1.1 200 OK") << text << UnknownCodeAnswer();
    QTest::newRow("empty pick code: the error answer")
        << Get(lookup + kQueryEnd) << QByteArray("HTTP/1.1 200 OK") << text << UnknownCodeAnswer();
    QTest::newRow("percent-escaped code is decoded before the look-up")
        << Get("/?ct=upload_api&ac=get_pick_code_info&pickcode=%64emo01" + kQueryEnd) << QByteArray("HTTP/1.1 200 OK")
        << text << PickCodeAnswer("demo01");
    QTest::newRow("help page") << Get("/Veskarhelp.html") << QByteArray("HTTP/1.1 200 OK") << html << HelpPage();
    QTest::newRow("version page") << Get("/Veskarver.html") << QByteArray("HTTP/1.1 200 OK") << html << VersionPage();
    QTest::newRow("home page") << Get("/") << QByteArray("HTTP/1.1 200 OK") << html << HomePage();
    QTest::newRow("other path") << Get("/file/demo01") << QByteArray("HTTP/1.1 404 Not Found") << text
                                << QByteArray("404 Not Found\n");
    QTest::newRow("HEAD has no body") << QByteArray("HEAD /Veskarver.html HTTP/1.1\r\nHost: x\r\n\r\n")
                                      << QByteArray("HTTP/1.1 200 OK") << html << QByteArray();
    QTest::newRow("POST is refused") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n")
                                     << QByteArray("HTTP/1.1 405 Method Not Allowed") << text
                                     << QByteArray("only GET and HEAD\n");
    QTest::newRow("request line without a path") << QByteArray("GARBAGE\r\n\r\n")
                                                  << QByteArray("HTTP/1.1 400 Bad Request") << text
                                                  << QByteArray("malformed request line\n");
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
    QVERIFY2(reply.head.contains("\r\nContent-Type: " + contentType + "\r\n"), reply.head.constData());
    QCOMPARE(reply.body, body);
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
    QCOMPARE(service_->Requests(), targets);
}

void TestDemoService::headArrivingInPieces()
{
    QTcpSocket socket;
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    QSignalSpy received(service_, &DemoService::RequestReceived);
    socket.connectToHost(QHostAddress::LocalHost, service_->Port());
    QVERIFY(socket.waitForConnected(5000));
    socket.write("GET /Veskarver.html HT");
    socket.flush();
    QTRY_VERIFY_WITH_TIMEOUT(socket.bytesToWrite() == 0, 5000);
    socket.write("TP/1.1\r\nHost: x\r\n\r\n");
    QVERIFY(closed.wait(5000));
    QCOMPARE(received.count(), 1);
    QCOMPARE(service_->Requests(), QList<QByteArray>{"/Veskarver.html"});
}

void TestDemoService::answerShape_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : DemoCodes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestDemoService::answerShape()
{
    QFETCH(QString, code);
    const QByteArray answer = PickCodeAnswer(code);

    // Shaped like the service's replies: the cleaning chain depends on each of these.
    QVERIFY(answer.startsWith("{\"state\":true,"));
    QVERIFY2(answer.contains("\"DownloadUrl\":[{\"Url\":\"http:\\/\\/tel."), answer.constData());
    QVERIFY(answer.contains("{\"Url\":\"http:\\/\\/cnc."));
    QVERIFY(answer.contains("{\"Url\":\"http:\\/\\/bak."));
    QVERIFY(!answer.contains("http://")); // every slash escaped
    QVERIFY(QRegularExpression(QStringLiteral(",\"UrlKey\":\"[0-9a-f]+\"\\}\\}$")).match(QString::fromUtf8(answer)).hasMatch());

    // Cleaned, it yields one labelled address per line kind, each up to its closing quote.
    const QString cleaned = QString::fromStdString(veskar::CleanLookupText(answer.toStdString()));
    QCOMPARE(cleaned.count(QStringLiteral("真实下载地址：http://")), 3);
    QVERIFY(cleaned.contains(QStringLiteral("真实下载地址：http://tel.demo.veskar.invalid/down/") + code));
}

QTEST_GUILESS_MAIN(TestDemoService)
#include "tst_demoservice.moc"
