#include <QtTest/QtTest>

#include "tests/boundaries/StandInServer.h"
#include "tests/boundaries/ToolProcess.h"

// An IPv6 service host, [::1]:PORT, end to end on the command line. veskar-resolve printed the
// address but its lookup failed ("Invalid hostname"): the brackets were percent-encoded on the
// way to the request. The window's end of it is in boundaries_windowtext.
class TestIpv6Hosts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void url();
    void lookup();

private:
    boundary::StandInServer server_;
};

namespace {

const QByteArray kAnswer = R"({"data":{"DownloadUrl":[{"Url":"http:\/\/h\/f"}],"UrlKey":"z"}})";
const QByteArray kCleaned = R"("data":"":"":"真实下载地址：http://h/f"]")";

} // namespace

void TestIpv6Hosts::initTestCase()
{
    if (!server_.Listen(QHostAddress::LocalHostIPv6))
        QSKIP("this machine has no IPv6 loopback address");
}

void TestIpv6Hosts::url()
{
    const boundary::ToolResult run = boundary::RunProgram(QStringLiteral(VESKAR_RESOLVE_PATH),
                                                          {"url", "--service-host", server_.Host(), "c"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith("http://" + server_.Host().toUtf8() + "/?ct="), run.out.constData());
}

void TestIpv6Hosts::lookup()
{
    server_.body = kAnswer;
    const boundary::ToolResult run = boundary::RunProgram(QStringLiteral(VESKAR_RESOLVE_PATH),
                                                          {"lookup", "--service-host", server_.Host(), "c[1]"});
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, kCleaned);
    // the host's brackets are syntax; the code's are data and go escaped
    QVERIFY2(server_.lastTarget.contains("pickcode=c%5B1%5D&"), server_.lastTarget.constData());
}

QTEST_GUILESS_MAIN(TestIpv6Hosts)
#include "tst_ipv6hosts.moc"
