/*
 * Table-driven checks of veskar::ParseHelperOptions, which turns the helper's argument list into a
 * ParsedOptions holding an error string and an options record, and of veskar::IsHostAndPort and
 * veskar::HelpText. Each pair of slots follows the QtTest pattern: the _data function declares
 * columns and rows, and the test function fetches one row, parses it and compares fields. Rows
 * that should succeed require an empty error. Rows that should fail only require the error to
 * contain a given fragment. No state is shared between rows, and the test runs without a GUI.
 */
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
    void qtOptionsGoToQt_data();
    void qtOptionsGoToQt();
    void helpAndVersion_data();
    void helpAndVersion();
};

void TestHelperOptions::goodCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("serviceHost");
    QTest::addColumn<QString>("siteHost");
    QTest::addColumn<bool>("demo");

    // With no arguments both host fields stay empty, which the row name calls the built-in hosts,
    // and demo stays false.
    QTest::newRow("nothing: built-in hosts") << QStringList() << QString() << QString() << false;
    // The two spellings both work: the value as the next argument here, and after '=' in the next
    // row.
    QTest::newRow("service host as next argument")
        << QStringList{"--service-host", "127.0.0.1:8080"} << "127.0.0.1:8080" << QString() << false;
    QTest::newRow("site host after =") << QStringList{"--site-host=blog.example"} << QString() << "blog.example" << false;
    // The order of options does not matter; each value lands in its own field whichever comes
    // first.
    QTest::newRow("both hosts") << QStringList{"--site-host", "a.example", "--service-host", "b.example:81"}
                                << "b.example:81" << "a.example" << false;
    QTest::newRow("demo") << QStringList{"--demo"} << QString() << QString() << true;
    // an IPv6 service host used to be refused here while veskar-resolve took it
    QTest::newRow("IPv6 hosts") << QStringList{"--service-host", "[::1]:8765", "--site-host=[2001:db8::7]"}
                                << "[::1]:8765" << "[2001:db8::7]" << false;
}

void TestHelperOptions::goodCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, serviceHost);
    QFETCH(QString, siteHost);
    QFETCH(bool, demo);

    // Success means error is empty; the field comparisons below only matter once that holds.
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
    // The screenshot path contains a space but arrives as one argument, so it is stored whole.
    QTest::newRow("the run script's tour")
        << QStringList{"--demo", "--tour", "demo01", "--screenshot", "/tmp/out dir/shot.png"} << true << "demo01"
        << "/tmp/out dir/shot.png" << false;
    QTest::newRow("tour without a screenshot") << QStringList{"--tour=demo02"} << true << "demo02" << QString() << false;
    // An empty argument after --tour still counts as the code: tour becomes true and tourCode is
    // the empty string, not a missing-value error.
    QTest::newRow("an empty code is looked up like any other")
        << QStringList{"--tour", ""} << true << QString() << QString() << false;
    // Whatever follows --tour is taken verbatim, so "--demo" here is the code and demo mode is not
    // switched on.
    QTest::newRow("a code that looks like an option is still the code")
        << QStringList{"--tour", "--demo"} << true << "--demo" << QString() << false;
    // The extension check ignores case, so ".JPG" is accepted like ".jpg".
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

    // Each fragment quotes the offending argument as the user typed it; badCommandLines only
    // checks containment, so the wording around it may vary.
    QTest::newRow("unknown option") << QStringList{"--colour"} << "'--colour'";
    QTest::newRow("stray argument") << QStringList{"demo01"} << "'demo01'";
    // A value-taking option at the end of the list has no value at all, which is reported
    // differently from an empty value after '=' (see "empty host").
    QTest::newRow("host option without value") << QStringList{"--service-host"} << "missing value after '--service-host'";
    QTest::newRow("host with a path") << QStringList{"--site-host", "a.example/x"} << "'a.example/x'";
    QTest::newRow("host with a scheme") << QStringList{"--service-host=http://a.example"} << "'http://a.example'";
    // Ports 70000 and 0 are both refused, so an accepted port lies in 1..65535.
    QTest::newRow("port out of range") << QStringList{"--service-host", "a.example:70000"} << "'a.example:70000'";
    QTest::newRow("port zero") << QStringList{"--service-host", "a.example:0"} << "'a.example:0'";
    QTest::newRow("empty host") << QStringList{"--site-host="} << "got '': the host is empty";
    QTest::newRow("IPv6 without brackets") << QStringList{"--service-host", "::1"} << "in brackets";
    // Brackets alone are not enough: the text inside them must parse as an IPv6 address.
    QTest::newRow("IPv6 of only colons") << QStringList{"--service-host", "[:::::]"} << "not an IPv6 address";
    QTest::newRow("a dot") << QStringList{"--site-host", "."} << "no empty parts";
    QTest::newRow("unknown option named as typed") << QStringList{"--bogus=1"} << "unknown option '--bogus=1'";
    QTest::newRow("unknown single-dash word") << QStringList{"-x"} << "unknown option '-x'";
    // Qt's own value-taking options get the same missing-value check as ours.
    QTest::newRow("Qt's option without its value") << QStringList{"-style"} << "missing value after '-style'";
    // Repeating one of our options is an error, whereas a repeated Qt option is allowed and the
    // last one wins (see qtOptionsGoToQt_data).
    QTest::newRow("option twice") << QStringList{"--site-host", "a", "--site-host", "b"} << "--site-host given twice";
    QTest::newRow("value on --demo") << QStringList{"--demo=yes"} << "unexpected value after '--demo'";
    // --demo already sets both hosts, so combining it with a host option is refused.
    QTest::newRow("demo with a host") << QStringList{"--demo", "--service-host", "a"} << "--demo points both hosts";
    QTest::newRow("tour without a code") << QStringList{"--demo", "--tour"} << "missing value after '--tour'";
    QTest::newRow("tour twice") << QStringList{"--tour", "a", "--tour", "b"} << "--tour given twice";
    QTest::newRow("screenshot without a path") << QStringList{"--tour", "a", "--screenshot"}
                                               << "missing value after '--screenshot'";
    // Only the extensions the tool can write are accepted; ".gif" is refused, ".png" and ".jpg"
    // pass.
    QTest::newRow("screenshot in a format we do not write")
        << QStringList{"--tour", "a", "--screenshot", "shot.gif"} << "'shot.gif'";
    QTest::newRow("screenshot without a file name") << QStringList{"--tour", "a", "--screenshot="} << "got ''";
    QTest::newRow("screenshot twice") << QStringList{"--tour", "a", "--screenshot", "a.png", "--screenshot", "b.png"}
                                      << "--screenshot given twice";
    // A screenshot is taken only during a tour, so --screenshot on its own is refused with a hint
    // to add --tour.
    QTest::newRow("screenshot without a tour") << QStringList{"--screenshot", "a.png"} << "add --tour CODE";
    QTest::newRow("value on --report-timing") << QStringList{"--report-timing=yes"} << "unexpected value after '--report-timing'";
}

void TestHelperOptions::badCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, errorNames);

    // Only the error text is looked at here; the options record of a failed parse is not checked.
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
    // Each dot-separated label may contain hyphens but may not end with one, and "a..b" fails
    // because one label is empty.
    QTest::newRow("hyphen at a label's end") << "host-.example" << false;
    QTest::newRow("empty label") << "a..b" << false;
    QTest::newRow("space") << "a b" << false;
    QTest::newRow("port without digits") << "a:" << false;
    // A port has at most five digits, so "a:100000" fails before any range check.
    QTest::newRow("six-digit port") << "a:100000" << false;
    QTest::newRow("IPv6 in brackets") << "[::1]:8765" << true;
    QTest::newRow("IPv6 without brackets") << "::1" << false;
}

void TestHelperOptions::hostAndPort()
{
    QFETCH(QString, text);
    QFETCH(bool, good);
    // Calls the host validator directly, without going through option parsing.
    QCOMPARE(veskar::IsHostAndPort(text), good);
}

// Qt's own options are taken with their values and handed to Qt in the form it reads; ours
// never are, so a pick code that looks like one of Qt's options stays a pick code.
void TestHelperOptions::qtOptionsGoToQt_data()
{
    // forQt is the list handed on to Qt, rewritten into the "-name value" form Qt reads.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("forQt");
    QTest::addColumn<bool>("platformChosen");
    QTest::addColumn<QString>("tourCode");

    QTest::newRow("none") << QStringList{"--demo"} << QStringList{} << false << QString();
    QTest::newRow("-platform and its value") << QStringList{"-platform", "offscreen", "--demo"}
                                             << QStringList{"-platform", "offscreen"} << true << QString();
    // "-style=Fusion" is split into "-style", "Fusion" and "--reverse" loses a dash. The expected
    // list puts -reverse before -style, although the arguments give them the other way round, so
    // this comparison pins down that output order.
    QTest::newRow("-style=, -reverse, double dash") << QStringList{"-style=Fusion", "--reverse"}
                                                    << QStringList{"-reverse", "-style", "Fusion"} << false << QString();
    // The argument after --tour is consumed as the code before it can be recognised as Qt's
    // -reverse, so nothing goes to Qt.
    QTest::newRow("a pick code that looks like -reverse") << QStringList{"--tour", "-reverse"} << QStringList{} << false
                                                          << "-reverse";
    // Only the last -platform pair reaches Qt, and platformChosen is still true.
    QTest::newRow("repeated: the last one counts") << QStringList{"-platform", "xcb", "-platform", "offscreen"}
                                                   << QStringList{"-platform", "offscreen"} << true << QString();
}

void TestHelperOptions::qtOptionsGoToQt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, forQt);
    QFETCH(bool, platformChosen);
    QFETCH(QString, tourCode);

    const veskar::ParsedOptions parsed = ParseHelperOptions(arguments);
    QCOMPARE(parsed.error, QString());
    // QStringList comparison is order-sensitive, so the Qt arguments must come out in exactly the
    // expected sequence.
    QCOMPARE(parsed.options.qtArguments, forQt);
    QCOMPARE(parsed.options.platformChosen, platformChosen);
    QCOMPARE(parsed.options.tourCode, tourCode);
}

void TestHelperOptions::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");

    QTest::newRow("--help") << QStringList{"--help"} << true << false;
    QTest::newRow("-h") << QStringList{"-h"} << true << false;
    // -platform and its value are taken first, so --version is still found after them.
    QTest::newRow("--version with Qt's -platform") << QStringList{"-platform", "offscreen", "--version"} << false
                                                   << true;
}

void TestHelperOptions::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, help);
    QFETCH(bool, version);

    const veskar::ParsedOptions parsed = ParseHelperOptions(arguments);
    QCOMPARE(parsed.error, QString());
    QCOMPARE(parsed.options.help, help);
    QCOMPARE(parsed.options.version, version);
    // the help names every option a user has, and none of those kept for tests
    const QString text = veskar::HelpText();
    QVERIFY(text.startsWith(QStringLiteral("Usage: veskar-helper [options]\n\n")));
    for (const char* shown : {"--service-host", "--site-host", "--demo", "--help", "--version"})
        QVERIFY2(text.contains(QLatin1String(shown)), shown);
    // Test-only options and the double-dash forms of Qt's options must not appear anywhere in the
    // help, not even as part of another word.
    for (const char* hidden : {"--tour", "--screenshot", "--report-timing", "--platform", "--style"})
        QVERIFY2(!text.contains(QLatin1String(hidden)), hidden);
}

QTEST_GUILESS_MAIN(TestHelperOptions)
#include "tst_helperoptions.moc"
