#include <QtTest/QtTest>

#include "app/veskar-helper/HelperOptions.h"

using veskar::ParseHelperOptions;

class TestHelperOptions : public QObject {
    Q_OBJECT

private slots:
    void goodCommandLines_data();
    void goodCommandLines();
    void tourCommandLines_data();
    void tourCommandLines();
    void badCommandLines_data();
    void badCommandLines();
    void hostAndPort_data();
    void hostAndPort();
};

void TestHelperOptions::goodCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("serviceHost");
    QTest::addColumn<QString>("siteHost");
    QTest::addColumn<bool>("demo");

    QTest::newRow("nothing: built-in hosts") << QStringList() << QString() << QString() << false;
    QTest::newRow("service host as next argument")
        << QStringList{"--service-host", "127.0.0.1:8080"} << "127.0.0.1:8080" << QString() << false;
    QTest::newRow("site host after =") << QStringList{"--site-host=blog.example"} << QString() << "blog.example" << false;
    QTest::newRow("both hosts") << QStringList{"--site-host", "a.example", "--service-host", "b.example:81"}
                                << "b.example:81" << "a.example" << false;
    QTest::newRow("demo") << QStringList{"--demo"} << QString() << QString() << true;
}

void TestHelperOptions::goodCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, serviceHost);
    QFETCH(QString, siteHost);
    QFETCH(bool, demo);

    const veskar::ParsedOptions parsed = ParseHelperOptions(arguments);
    QCOMPARE(parsed.error, QString());
    QCOMPARE(parsed.options.serviceHost, serviceHost);
    QCOMPARE(parsed.options.siteHost, siteHost);
    QCOMPARE(parsed.options.demo, demo);
}

void TestHelperOptions::tourCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("tour");
    QTest::addColumn<QString>("tourCode");
    QTest::addColumn<QString>("screenshot");
    QTest::addColumn<bool>("reportTiming");

    QTest::newRow("no tour") << QStringList{"--demo"} << false << QString() << QString() << false;
    QTest::newRow("the run script's tour")
        << QStringList{"--demo", "--tour", "demo01", "--screenshot", "/tmp/out dir/shot.png"} << true << "demo01"
        << "/tmp/out dir/shot.png" << false;
    QTest::newRow("tour without a screenshot") << QStringList{"--tour=demo02"} << true << "demo02" << QString() << false;
    QTest::newRow("an empty code is looked up like any other")
        << QStringList{"--tour", ""} << true << QString() << QString() << false;
    QTest::newRow("a code that looks like an option is still the code")
        << QStringList{"--tour", "--demo"} << true << "--demo" << QString() << false;
    QTest::newRow("JPEG in capitals") << QStringList{"--tour", "x", "--screenshot=W.JPG"} << true << "x" << "W.JPG"
                                      << false;
    QTest::newRow("timing report") << QStringList{"--demo", "--report-timing"} << false << QString() << QString()
                                   << true;
}

void TestHelperOptions::tourCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, tour);
    QFETCH(QString, tourCode);
    QFETCH(QString, screenshot);
    QFETCH(bool, reportTiming);

    const veskar::ParsedOptions parsed = ParseHelperOptions(arguments);
    QCOMPARE(parsed.error, QString());
    QCOMPARE(parsed.options.tour, tour);
    QCOMPARE(parsed.options.tourCode, tourCode);
    QCOMPARE(parsed.options.screenshotPath, screenshot);
    QCOMPARE(parsed.options.reportTiming, reportTiming);
}

void TestHelperOptions::badCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("errorNames"); // the error must name what was wrong

    QTest::newRow("unknown option") << QStringList{"--colour"} << "'--colour'";
    QTest::newRow("stray argument") << QStringList{"demo01"} << "'demo01'";
    QTest::newRow("Qt's own options are not ours") << QStringList{"-platform", "offscreen"} << "'-platform'";
    QTest::newRow("host option without value") << QStringList{"--service-host"} << "--service-host needs a value";
    QTest::newRow("host with a path") << QStringList{"--site-host", "a.example/x"} << "'a.example/x'";
    QTest::newRow("host with a scheme") << QStringList{"--service-host=http://a.example"} << "'http://a.example'";
    QTest::newRow("port out of range") << QStringList{"--service-host", "a.example:70000"} << "'a.example:70000'";
    QTest::newRow("port zero") << QStringList{"--service-host", "a.example:0"} << "'a.example:0'";
    QTest::newRow("empty host") << QStringList{"--site-host="} << "got ''";
    QTest::newRow("option twice") << QStringList{"--site-host", "a", "--site-host", "b"} << "--site-host given twice";
    QTest::newRow("value on --demo") << QStringList{"--demo=yes"} << "--demo takes no value";
    QTest::newRow("demo with a host") << QStringList{"--demo", "--service-host", "a"} << "--demo points both hosts";
    QTest::newRow("tour without a code") << QStringList{"--demo", "--tour"} << "--tour needs a value CODE";
    QTest::newRow("tour twice") << QStringList{"--tour", "a", "--tour", "b"} << "--tour given twice";
    QTest::newRow("screenshot without a path") << QStringList{"--tour", "a", "--screenshot"}
                                               << "--screenshot needs a value PATH";
    QTest::newRow("screenshot in a format we do not write")
        << QStringList{"--tour", "a", "--screenshot", "shot.gif"} << "'shot.gif'";
    QTest::newRow("screenshot without a file name") << QStringList{"--tour", "a", "--screenshot="} << "got ''";
    QTest::newRow("screenshot twice") << QStringList{"--tour", "a", "--screenshot", "a.png", "--screenshot", "b.png"}
                                      << "--screenshot given twice";
    QTest::newRow("screenshot without a tour") << QStringList{"--screenshot", "a.png"} << "add --tour CODE";
    QTest::newRow("value on --report-timing") << QStringList{"--report-timing=yes"} << "--report-timing takes no value";
}

void TestHelperOptions::badCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, errorNames);

    const QString error = ParseHelperOptions(arguments).error;
    QVERIFY2(error.contains(errorNames), qPrintable(error));
}

void TestHelperOptions::hostAndPort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("good");

    QTest::newRow("name") << "web.veskar.com" << true;
    QTest::newRow("IPv4 and port") << "127.0.0.1:65535" << true;
    QTest::newRow("single label") << "localhost" << true;
    QTest::newRow("hyphen inside a label") << "my-host.example" << true;
    QTest::newRow("hyphen at a label's end") << "host-.example" << false;
    QTest::newRow("empty label") << "a..b" << false;
    QTest::newRow("space") << "a b" << false;
    QTest::newRow("port without digits") << "a:" << false;
    QTest::newRow("six-digit port") << "a:100000" << false;
}

void TestHelperOptions::hostAndPort()
{
    QFETCH(QString, text);
    QFETCH(bool, good);
    QCOMPARE(veskar::IsHostAndPort(text), good);
}

QTEST_GUILESS_MAIN(TestHelperOptions)
#include "tst_helperoptions.moc"
