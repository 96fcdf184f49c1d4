#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QTcpServer>
#include <QtTest/QtTest>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoDownloads.h"
#include "app/demo/DemoService.h"
#include "tests/common/NeedsDisplay.h"
#include "tests/tools/veskar-resolve/ToolRun.h"

using namespace veskar::demo;

// From pick codes to files on disk: the demo service on 127.0.0.1, veskar-resolve urls, and
// aria2 downloading what it prints, once through an input list on a pipe and once through
// aria2's JSON-RPC interface. Skipped (status 77) where aria2c is not installed.
class TestDownloadChain : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void throughAnInputList();
    void throughRpc_data();
    void throughRpc();
    void cleanup();

private:
    void VerifyDownloads(const QString& folder);

    QString aria2c_;
    DemoService demo_;
    std::unique_ptr<QProcess> rpc_;   // aria2 started by one test, stopped at its end
};

namespace {

// aria2 takes no settings of this machine, and no proxy: everything stays on loopback.
QStringList Aria2Basics(const QString& folder)
{
    return {"--no-conf=true", "--dir=" + folder, "--file-allocation=none", "--console-log-level=warn",
            "--summary-interval=0", "--auto-file-renaming=false"};
}

QProcessEnvironment WithoutProxies()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* proxy : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        env.remove(QString::fromLatin1(proxy));
    return env;
}

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Asks aria2 for its version; true once it answers at all. With the right secret: aria2 holds
// back its answer to a wrong one for a while.
bool RpcAnswers(quint16 port)
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/jsonrpc").arg(port)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    std::unique_ptr<QNetworkReply> reply(
        manager.post(request, R"({"jsonrpc":"2.0","id":"1","method":"aria2.getVersion","params":["token:s3cret"]})"));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    finished.wait(2000);
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

} // namespace

void TestDownloadChain::initTestCase()
{
    aria2c_ = QStandardPaths::findExecutable(QStringLiteral("aria2c"));
    if (aria2c_.isEmpty()) {
        std::fprintf(stderr, "SKIP: needs aria2c (Debian package aria2; scripts/install-deps.sh installs it)\n");
        std::exit(test_display::kSkipExitCode);
    }
    QVERIFY2(demo_.Start(), qPrintable(demo_.ErrorString()));
}

void TestDownloadChain::cleanup()
{
    if (rpc_) {
        rpc_->terminate();
        if (!rpc_->waitForFinished(5000))
            rpc_->kill();
        rpc_.reset();
    }
}

void TestDownloadChain::VerifyDownloads(const QString& folder)
{
    for (const DemoFile& file : DemoFiles()) {
        const QString path = folder + '/' + file.fileName;
        // aria2 keeps a control file beside a download until it is complete
        QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(path) && !QFileInfo::exists(path + ".aria2")
                                      && QFileInfo(path).size() == file.size,
                                  qPrintable(path), 20000);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QCryptographicHash::hash(saved.readAll(), QCryptographicHash::Sha256),
                 QCryptographicHash::hash(DemoFileBytes(file), QCryptographicHash::Sha256));
    }
}

void TestDownloadChain::throughAnInputList()
{
    // veskar-resolve urls --aria2 demo01 demo02 | aria2c -i - -d FOLDER
    const ToolRun resolved = RunTool({"urls", "--aria2", "--service-host", demo_.Host(), "demo01", "demo02"});
    QVERIFY(resolved.finished);
    QCOMPARE(resolved.exitCode, 0);

    QTemporaryDir folder;
    QProcess aria2;
    aria2.setProcessEnvironment(WithoutProxies());
    aria2.start(aria2c_, Aria2Basics(folder.path()) + QStringList{"--input-file=-"});
    QVERIFY(aria2.waitForStarted());
    aria2.write(resolved.out);
    aria2.closeWriteChannel();
    QTRY_VERIFY_WITH_TIMEOUT(aria2.state() == QProcess::NotRunning, 30000);
    QVERIFY2(aria2.exitStatus() == QProcess::NormalExit && aria2.exitCode() == 0, aria2.readAll().constData());
    VerifyDownloads(folder.path());
}

void TestDownloadChain::throughRpc_data()
{
    QTest::addColumn<QString>("secret");        // given to veskar-resolve; aria2's is "s3cret"
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("complaint");

    QTest::newRow("the right secret: both files downloaded") << "s3cret" << 0 << QByteArray();
    QTest::newRow("a wrong secret: refused, nothing looked up") << "wrong" << 5
        << QByteArray("refused the secret given with --aria2-secret (Unauthorized)\n");
    QTest::newRow("no secret where aria2 has one") << QString() << 5
        << QByteArray("wants a secret (Unauthorized): give it with --aria2-secret\n");
}

void TestDownloadChain::throughRpc()
{
    QFETCH(QString, secret);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, complaint);

    QTemporaryDir folder;
    const quint16 port = FreePort();
    rpc_ = std::make_unique<QProcess>();
    rpc_->setProcessEnvironment(WithoutProxies());
    rpc_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    rpc_->start(aria2c_, Aria2Basics(folder.path())
                             + QStringList{"--enable-rpc", QStringLiteral("--rpc-listen-port=%1").arg(port),
                                           "--rpc-listen-all=false", "--rpc-secret=s3cret"});
    QVERIFY(rpc_->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(RpcAnswers(port), 10000);

    const QString address = QStringLiteral("http://127.0.0.1:%1/jsonrpc").arg(port);
    QStringList args{"urls", "--service-host", demo_.Host(), "--aria2-rpc", address};
    if (!secret.isEmpty())
        args << "--aria2-secret" << secret;
    demo_.ClearRequests();
    const ToolRun run = RunTool(args + QStringList{"demo01", "demo02"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode != 0) {
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, "veskar-resolve: aria2 at " + address.toLatin1() + ' ' + complaint);
        QCOMPARE(demo_.Requests(), QList<QByteArray>());
        return;
    }
    // one GID a file, in the order of the codes
    const QList<QByteArray> gids = run.out.split('\n');
    QCOMPARE(gids.size(), 3);
    for (const QByteArray& gid : gids.first(2))
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(QString::fromLatin1(gid)).hasMatch(), gid.constData());
    QCOMPARE(run.err, QByteArray("veskar-resolve: 2 codes: 2 resolved and handed to aria2, 0 rejected, 0 failed\n"));
    VerifyDownloads(folder.path());
}

QTEST_GUILESS_MAIN(TestDownloadChain)
#include "tst_downloadchain.moc"
