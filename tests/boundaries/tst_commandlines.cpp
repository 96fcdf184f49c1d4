/*
 * Runs the command-line programs as child processes through boundary::RunProgram and checks their
 * exit status, standard output and standard error against tables of expected answers. Each test
 * slot has a matching _data slot that fills a table of rows, and QtTest runs the test once per
 * row, fetching that row's columns with QFETCH. The program paths are fixed at build time. Rows
 * for the helper are added only when its path is not empty. dir_ is shared state: it holds the PNG
 * written by qtOptionsReachQt.
 */
#include <QtTest/QtTest>

#include <QtGui/QImage>

#include "tests/boundaries/ToolProcess.h"

// The command lines of our three programs. An argument a program does not understand is
// refused the same way everywhere: exit status 64 (EX_USAGE), nothing on standard output, and
// on standard error a line naming the argument, then the usage. Qt's own options (-platform,
// -style, -reverse) go to Qt; --help and --version answer without a display; a host follows
// one rule in every program.
class TestCommandLines : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls each _data slot before its test slot to build the table, so a test slot's
    // QFETCH names must match the columns its _data slot added.
    void refused_data();
    void refused();
    void help_data();
    void help();
    void version_data();
    void version();
    void qtOptionsReachQt_data();
    void qtOptionsReachQt();
    void noWindowSystem_data();
    void noWindowSystem();
    void propertyList_data();
    void propertyList();

private:
    // Holds the PNG written by qtOptionsReachQt; the directory and its contents are removed when
    // the test object is destroyed.
    QTemporaryDir dir_;
};

namespace {

const QString kResolve = QStringLiteral(VESKAR_RESOLVE_PATH);
const QString kRender = QStringLiteral(STYLERBUTTON_RENDER_PATH);
const QString kHelper = QStringLiteral(VESKAR_HELPER_PATH);   // empty when built without QtWebEngine
const QString kDemo = QStringLiteral(VESKAR_DEMO_PATH);
// Compared byte for byte with the second word that --version prints.
const QByteArray kVersion = VESKAR_VERSION;

// Adds a row only when the program was built, so every row below that names kHelper disappears
// when the helper's path is empty. Row names must stay unique in one table.
void AddRefused(const char* row, const QString& program, const QStringList& args, const QByteArray& named)
{
    if (!program.isEmpty())
        QTest::newRow(row) << program << args << named;
}

// Keeps only the file name, e.g. "/build/bin/veskar-resolve" gives "veskar-resolve"; the usage
// line and the version line are expected to begin with it.
QByteArray Name(const QString& program) { return QFileInfo(program).fileName().toUtf8(); }

} // namespace

void TestCommandLines::refused_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("named");   // the complaint must contain this

    // A complete, valid render command, so the single word appended in each row is the only thing
    // that can be refused.
    const QStringList render{"--size", "40x20", "-o", "unused.png"};
    AddRefused("resolve: single-dash unknown option", kResolve, {"url", "-x", "c"}, "unknown option '-x'");
    AddRefused("resolve: unknown option after the code", kResolve, {"lookup", "c", "--bogus"}, "'--bogus'");
    AddRefused("resolve: clean with an option", kResolve, {"clean", "--bogus"}, "unexpected '--bogus'");
    AddRefused("resolve: empty command", kResolve, {""}, "unknown command ''");
    AddRefused("resolve: host with a space", kResolve, {"url", "--service-host", "a b", "c"}, "'a b'");
    AddRefused("resolve: port not a number", kResolve, {"url", "--service-host", "h:http", "c"}, "'h:http'");
    // Uses the joined --option=value form, where the row above uses a separate value, so both
    // spellings reach the same host check.
    AddRefused("resolve: port 0", kResolve, {"lookup", "--service-host=h:0", "c"}, "'h:0'");
    AddRefused("resolve: IPv6 host without ]", kResolve, {"url", "--service-host", "[::1", "c"}, "'[::1'");
    AddRefused("resolve: Qt's -platform", kResolve, {"lookup", "-platform", "nope", "c"}, "'-platform'");
    AddRefused("resolve urls: unknown option", kResolve, {"urls", "a", "--bogus"}, "unknown option '--bogus'");
    AddRefused("resolve urls: --jobs 0", kResolve, {"urls", "--jobs", "0", "a"}, "bad --jobs '0'");
    // 1000000 is refused as a bad --jobs value, so the program must check an upper bound as well
    // as the lower one that rejects 0.
    AddRefused("resolve urls: --jobs 1000000", kResolve, {"urls", "--jobs=1000000", "a"}, "bad --jobs '1000000'");
    AddRefused("resolve urls: no codes", kResolve, {"urls"}, "missing CODE");
    AddRefused("resolve urls: aria2 address that is no web address", kResolve, {"urls", "--aria2-rpc", "localhost:6800", "a"},
               "bad --aria2-rpc 'localhost:6800'");
    AddRefused("resolve urls: Qt's -platform", kResolve, {"urls", "-platform", "nope", "a"}, "'-platform'");

    AddRefused("demo: unknown option", kDemo, {"--bogus"}, "unknown argument '--bogus'");
    AddRefused("demo: port 0", kDemo, {"--port", "0"}, "bad --port '0'");
    AddRefused("demo: port 65536", kDemo, {"--port", "65536"}, "bad --port '65536'");
    AddRefused("demo: port without value", kDemo, {"--port"}, "--port needs a value");
    AddRefused("resolve: --version with a word", kResolve, {"--version", "url"}, "unexpected 'url'");
    // the last one used to win silently; the window refuses a second host, and so does this
    AddRefused("resolve: host twice", kResolve, {"url", "--service-host", "a", "--service-host", "b", "c"},
               "--service-host given twice");

    // One host rule in every program: the same refusal, the same words.
    const QList<QPair<QString, QByteArray>> badHosts{
        {".", "no empty parts"},
        {"-", "neither starts nor ends with '-'"},
        {"[:::::]", "is not an IPv6 address"},
        {QString(300, u'a'), "at most 253 characters"},
        {"::1", "in brackets"},
    };
    // Each bad host gives two resolve rows (the separate and joined option forms) and, when the
    // helper is built, two helper rows, all expecting the same reason text.
    for (const auto& [host, why] : badHosts) {
        // The tag only names the row: the 300-character host is shortened to "aaaaaaaaaaaa" for
        // the row name but is passed whole, which exceeds the 253-character limit.
        const QByteArray tag = host.left(12).toUtf8();
        QTest::addRow("resolve url: host %s", tag.constData()) << kResolve << QStringList{"url", "--service-host", host, "c"} << why;
        QTest::addRow("resolve lookup: host %s", tag.constData())
            << kResolve << QStringList{"lookup", "--service-host=" + host, "c"} << why;
        if (!kHelper.isEmpty()) {
            QTest::addRow("helper service: host %s", tag.constData()) << kHelper << QStringList{"--service-host", host} << why;
            QTest::addRow("helper site: host %s", tag.constData()) << kHelper << QStringList{"--site-host=" + host} << why;
        }
    }

    // An unknown option placed after a valid command must still be refused rather than ignored.
    AddRefused("render: unknown option last", kRender, render + QStringList{"--bogus"}, "--bogus: unknown");
    AddRefused("render: stray word", kRender, render + QStringList{"extra"}, "extra: unexpected");
    AddRefused("render: negative size", kRender, {"--size", "-5x5", "-o", "x.png"}, "-5x5");
    AddRefused("render: size with six digits", kRender, {"--size", "100000x1", "-o", "x.png"}, "100000x1");
    AddRefused("render: set without a key", kRender, render + QStringList{"--set", "=5"}, "=5");
    // 99999999999 is larger than 2147483647, the largest 32-bit signed value, so the value cannot
    // be stored in a 32-bit integer property.
    AddRefused("render: 32-bit value too large", kRender, render + QStringList{"--set", "RoundedValue=99999999999"},
               "RoundedValue=99999999999");
    AddRefused("render: size twice", kRender, {"--size", "4x4", "--size", "5x5", "-o", "x.png"}, "--size: given twice");
    AddRefused("render: -o and --output", kRender, {"--size", "4x4", "-o", "a.png", "--output", "b.png"}, "-o: given twice");
    // render refuses -style, while qtOptionsReachQt shows that it accepts -reverse and -platform.
    AddRefused("render: a widgets option it has no widgets for", kRender, render + QStringList{"-style", "Fusion"},
               "-style: unknown");

    AddRefused("helper: unknown option", kHelper, {"--bogus"}, "--bogus");
    AddRefused("helper: stray word", kHelper, {"extra"}, "extra");
    AddRefused("helper: host without value", kHelper, {"--service-host"}, "--service-host");
    AddRefused("helper: host with a space", kHelper, {"--site-host", "a b"}, "a b");
    AddRefused("helper: port 0", kHelper, {"--service-host=h:0"}, "h:0");
    AddRefused("helper: port 65536", kHelper, {"--service-host", "h:65536"}, "h:65536");
    AddRefused("helper: flag with a value", kHelper, {"--demo=1"}, "--demo");
    AddRefused("helper: tour without its code", kHelper, {"--tour"}, "--tour");
    AddRefused("helper: tour twice", kHelper, {"--tour", "a", "--tour", "b"}, "--tour");
    AddRefused("helper: screenshot without a tour", kHelper, {"--screenshot", "x.png"}, "--screenshot");
    AddRefused("helper: Qt's -platform without its value", kHelper, {"-platform"}, "-platform");
}

void TestCommandLines::refused()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, named);

    // When the run fails, standard error is used as the failure message, so the test log shows
    // what the program said.
    const boundary::ToolResult run = boundary::RunProgram(program, args);
    QVERIFY2(run.finished, run.err.constData());
    // 64 is the usage status; any other status, including a successful 0, fails the row.
    QCOMPARE(run.exitCode, 64);
    // A refusal must write nothing at all to standard output, not even an empty line.
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.contains(named), run.err.constData());
    // The usage must follow the complaint on standard error and name the program by its file name.
    QVERIFY2(run.err.contains("Usage: " + Name(program)), run.err.constData());
}

void TestCommandLines::help_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("resolve --help") << kResolve << QStringList{"--help"};
    QTest::newRow("render --help") << kRender << QStringList{"--help"};
    QTest::newRow("resolve urls --help") << kResolve << QStringList{"urls", "--help"};   // a command's own help
    QTest::newRow("demo --help") << kDemo << QStringList{"--help"};
    QTest::newRow("render -h among other options") << kRender << QStringList{"--size", "4x4", "-h"};
    if (!kHelper.isEmpty()) {
        QTest::newRow("helper --help") << kHelper << QStringList{"--help"};
        QTest::newRow("helper -h with Qt's -style") << kHelper << QStringList{"-style", "Fusion", "-h"};
    }
}

void TestCommandLines::help()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);

    const boundary::ToolResult run = boundary::RunProgram(program, args);
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 0);
    // Help goes to standard output, not standard error, and must begin with the program's own
    // usage line.
    QVERIFY2(run.out.startsWith("Usage: " + Name(program)), run.out.constData());
    // "urls --help" prints the help for one command, which is not required to list --version;
    // every other row must.
    if (!args.contains(QStringLiteral("urls")))   // a program's help, not a command's
        QVERIFY2(run.out.contains("--version"), run.out.constData());
}

void TestCommandLines::version_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("unsetEnv");   // no display either: --version needs none

    // With these three variables removed, a program that tried to reach a window system would find
    // none, so a clean --version shows it never tries.
    const QStringList noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    QTest::newRow("resolve") << kResolve << QStringList{"--version"} << noDisplay;
    QTest::newRow("render") << kRender << QStringList{"--version"} << noDisplay;
    if (!kHelper.isEmpty()) {
        QTest::newRow("helper, no display") << kHelper << QStringList{"--version"} << noDisplay;
        // The one row that keeps the environment, so Qt's own -platform option must be consumed
        // before --version is handled.
        QTest::newRow("helper -platform offscreen --version") << kHelper << QStringList{"-platform", "offscreen", "--version"}
                                                             << QStringList{};
        QTest::newRow("helper with -style and -reverse") << kHelper << QStringList{"-style", "Fusion", "-reverse", "--version"}
                                                         << noDisplay;
    }
}

void TestCommandLines::version()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QStringList, unsetEnv);

    // Builds a ToolCall rather than using the two-argument form, because only ToolCall can carry
    // the variables to unset.
    boundary::ToolCall call;
    call.program = program;
    call.args = args;
    call.unsetEnv = unsetEnv;
    const boundary::ToolResult run = boundary::RunProgram(call);
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 0);
    // Exact standard output: the file name, one space, the build version and a newline, with
    // nothing before or after.
    QCOMPARE(run.out, Name(program) + ' ' + kVersion + '\n');
    // Standard error must be empty, so even a harmless warning fails this test.
    QCOMPARE(run.err, QByteArray());
}

// Qt's options used to be refused (-reverse) or to abort the program (-platform nope).
void TestCommandLines::qtOptionsReachQt_data()
{
    QTest::addColumn<QStringList>("qtOptions");
    // Each row's options are put in front of an ordinary render command; the run must succeed and
    // the image must have the requested size.
    QTest::newRow("-reverse") << QStringList{"-reverse"};
    QTest::newRow("--reverse, as Qt also reads it") << QStringList{"--reverse"};
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"};
    QTest::newRow("-platform=offscreen") << QStringList{"-platform=offscreen"};
}

void TestCommandLines::qtOptionsReachQt()
{
    QFETCH(QStringList, qtOptions);
    QVERIFY(dir_.isValid());
    const QString out = dir_.filePath(QStringLiteral("qt-options.png"));
    // Removes the file a previous row wrote, so the size check below can only pass if this run
    // wrote it.
    QFile::remove(out);

    const boundary::ToolResult run = boundary::RunProgram(kRender, qtOptions + QStringList{"--size", "20x10", "-o", out});
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 0);
    // A missing or unreadable file gives a null QImage, whose size differs from 20x10, so a run
    // that wrote nothing fails here.
    QCOMPARE(QImage(out).size(), QSize(20, 10));
}

// Without a window system there is a clear word and a usage status, not Qt's abort (134).
void TestCommandLines::noWindowSystem_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("display");   // DISPLAY; empty: unset, as WAYLAND_DISPLAY always is
    QTest::addColumn<QByteArray>("said");

    if (!kHelper.isEmpty()) {
        // An empty display means DISPLAY stays unset, so the helper finds no display at all.
        QTest::newRow("helper without a display") << kHelper << QStringList{"--demo"} << QString()
                                                  << QByteArray("no display found");
        // no X server answers on display 989 of this machine
        QTest::newRow("helper with a display that is not there")
            << kHelper << QStringList{"--demo"} << QStringLiteral(":989") << QByteArray("could not be started");
        // An unknown platform name must be quoted back in the message instead of ending in Qt's
        // abort.
        QTest::newRow("helper with a platform Qt does not have")
            << kHelper << QStringList{"-platform", "nope", "--demo"} << QString() << QByteArray("\"nope\"");
    }
    QTest::newRow("render with a platform Qt does not have")
        << kRender << QStringList{"-platform", "nope", "--size", "4x4", "-o", "x.png"} << QString() << QByteArray("\"nope\"");
}

void TestCommandLines::noWindowSystem()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QString, display);
    QFETCH(QByteArray, said);

    boundary::ToolCall call;
    call.program = program;
    call.args = args;
    // The three variables are always removed; a non-empty display column then puts DISPLAY back
    // with the row's value.
    call.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    if (!display.isEmpty())
        call.env.insert(QStringLiteral("DISPLAY"), display);
    const boundary::ToolResult run = boundary::RunProgram(call);
    QVERIFY2(run.finished, run.err.constData());   // not killed by abort()
    QCOMPARE(run.exitCode, 64);
    QVERIFY2(run.err.contains(said), run.err.constData());
    // The helper's message must also suggest running it under xvfb-run.
    if (program == kHelper)
        QVERIFY2(run.err.contains("xvfb-run -a veskar-helper"), run.err.constData());
    // Qt's own message about a platform plugin that fails to load must not appear; the program's
    // own words replace it.
    QVERIFY2(!run.err.contains("Reinstalling"), run.err.constData());
}

// --help ends with every property, its type, the value a new button starts with and the one a
// stored design falls back to; --list-properties prints that list alone.
void TestCommandLines::propertyList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("newButton");
    QTest::addColumn<QString>("notStored");

    // The property name is used both as the row's tag and as the expected first column.
    const auto row = [](const char* name, const char* type, const char* newButton, const char* notStored) {
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(type) << QString::fromUtf8(newButton)
                            << QString::fromUtf8(notStored);
    };
    row("Caption", "string", "StylerButton1", "\"\"");
    row("ForeColor", "colour", "0,0,0", "0,0,0");
    row("CaptionDisableColor", "colour", "212,212,212", "212,212,212");
    row("CaptionEffectColor", "colour", "255,255,255", "200,200,200");
    row("CaptionEffect", "32-bit integer", "1", "1");
    row("CaptionOffsetX", "16-bit integer", "0", "0");
    row("CaptionOffsetY", "16-bit integer", "0", "0");
    row("ShadowOffsetX", "16-bit integer", "2", "2");
    row("ShadowOffsetY", "16-bit integer", "2", "2");
    row("IconDisableColor", "colour", "212,212,212", "212,212,212");
    row("Theme", "32-bit integer", "1", "1");
    row("FocusDottedRect", "boolean", "true", "true");
    row("Enabled", "boolean", "true", "true");
    // This value is not ASCII, which is why the list output is decoded as UTF-8 before it is
    // compared.
    row("Font", "font", "微软雅黑,9", "微软雅黑,9");
    row("Icon", "picture", "none", "none");
    row("IconTransparentColour", "colour", "255,0,255", "255,0,255");
    row("RoundedValue", "32-bit integer", "5", "5");
    row("CaptionAlignment", "32-bit integer", "5", "5");
    row("IconAlignment", "32-bit integer", "1", "1");
}

void TestCommandLines::propertyList()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, newButton);
    QFETCH(QString, notStored);

    // Both runs happen once per row, so nineteen rows start render thirty-eight times.
    const boundary::ToolResult help = boundary::RunProgram(kRender, {"--help"});
    const boundary::ToolResult list = boundary::RunProgram(kRender, {"--list-properties"});
    QCOMPARE(help.exitCode, 0);
    QCOMPARE(list.exitCode, 0);
    // The property list printed by --help must be exactly the output of --list-properties, down to
    // its final newline.
    QVERIFY2(help.out.endsWith(list.out), help.out.constData());
    const QStringList lines = QString::fromUtf8(list.out).split(u'\n');
    // Keeps only lines that begin with two spaces and then a non-space; blank lines and lines
    // indented further are dropped.
    const QStringList rows = lines.filter(QRegularExpression(QStringLiteral("^  \\S")));
    QCOMPARE(rows.size(), 1 + 19);   // a heading and the nineteen properties
    // The trailing space in the pattern stops "Caption" from matching the "CaptionEffect" or
    // "CaptionAlignment" lines. The line is split on runs of two or more spaces, so "  Theme
    // 32-bit integer  1  1" becomes {Theme, 32-bit integer, 1, 1}. If no line matches, value(0)
    // gives an empty string, which yields an empty list, and the comparison fails.
    const QStringList words = rows.filter(QRegularExpression(QStringLiteral("^  %1 ").arg(name))).value(0).split(
        QRegularExpression(QStringLiteral("\\s{2,}")), Qt::SkipEmptyParts);
    QCOMPARE(words, (QStringList{name, type, newButton, notStored}));
}

// The test process itself starts no GUI application, so it needs no display even when the programs
// it runs do.
QTEST_GUILESS_MAIN(TestCommandLines)
#include "tst_commandlines.moc"
