#include <QtTest/QtTest>

#include <csignal>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/common/NeedsDisplay.h"

// The browser's sandbox, seen from outside: the tool runs as an ordinary user on a virtual
// display of its own, and its browser processes are looked at in /proc. The run script used
// to turn the sandbox off for everybody (--no-sandbox); now only root goes without, and says so.
// Running the tool as another user (runuser) needs root: as anyone else the test is skipped.
class TestSandbox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ordinaryUserKeepsTheSandbox();
    void rootIsToldTheSandboxIsOff();
    void runScriptsFollowTheSameRule_data();
    void runScriptsFollowTheSameRule();

private:
    QString home_;   // for the ordinary user: QtWebEngine keeps its profile there
    QTemporaryDir dir_;
};

namespace {

const QString kHelper = QStringLiteral(VESKAR_HELPER_PATH);
constexpr const char* kUser = "nobody";

struct BrowserProcess {
    qint64 pid;
    QByteArray commandLine;   // arguments joined by spaces
    bool seccomp;             // a seccomp filter is on: the renderer sandbox's system-call filter
};

QByteArray ReadProc(qint64 pid, const char* what)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(what)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 ParentOf(qint64 pid)
{
    // "pid (name) state ppid ...": the name may hold spaces, so read after its last ')'
    const QByteArray stat = ReadProc(pid, "stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() : 0;
}

bool Descends(qint64 pid, qint64 ancestor)
{
    for (int depth = 0; pid > 1 && depth < 64; ++depth, pid = ParentOf(pid)) {
        if (pid == ancestor)
            return true;
    }
    return false;
}

// QtWebEngine's processes below `root`, found in /proc.
QList<BrowserProcess> BrowserProcesses(qint64 root)
{
    QList<BrowserProcess> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || !Descends(pid, root))
            continue;
        QByteArray commandLine = ReadProc(pid, "cmdline");
        if (!commandLine.contains("QtWebEngineProcess"))
            continue;
        commandLine.replace('\0', ' ');
        found.append({pid, commandLine, ReadProc(pid, "status").contains("Seccomp:\t2")});
    }
    return found;
}

qint64 HelperBelow(qint64 root)
{
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const qint64 pid = entry.toLongLong();
        if (pid > 0 && ReadProc(pid, "cmdline").startsWith(kHelper.toUtf8() + '\0') && Descends(pid, root))
            return pid;
    }
    return 0;
}

QStringList VirtualDisplay() { return {"-a", "-s", "-screen 0 1280x800x24"}; }

// In the sanitized build: leaks and sized deletes of Chromium's and Mesa's are not what this
// test is about (scripts/test-sanitized.sh says why); a plain build ignores the variable.
const QString kSanitizerOptions = QStringLiteral("ASAN_OPTIONS=detect_leaks=0:new_delete_type_mismatch=0");

} // namespace

void TestSandbox::initTestCase()
{
    QVERIFY(dir_.isValid());
    const passwd* user = getpwnam(kUser);
    QVERIFY(user);
    home_ = dir_.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home_));
    QVERIFY(::chown(QFile::encodeName(home_).constData(), user->pw_uid, user->pw_gid) == 0);
    QVERIFY(::chmod(QFile::encodeName(dir_.path()).constData(), 0755) == 0);
}

void TestSandbox::ordinaryUserKeepsTheSandbox()
{
    QProcess tool;
    tool.setProgram(QStringLiteral("runuser"));
    // A clean environment: nothing of the test's (offscreen platform, sandbox settings) leaks in.
    tool.setArguments(QStringList{"-u", kUser, "--", "env", "-i", "PATH=/usr/bin:/bin", "HOME=" + home_, kSanitizerOptions,
                                  "xvfb-run"}
                      + VirtualDisplay() + QStringList{kHelper, "--demo"});
    tool.start();
    QVERIFY(tool.waitForStarted());
    // The renderers are forked from a zygote, whose command line they keep; the sandbox shows
    // in the system-call filter each of them runs under.
    QList<BrowserProcess> browser;
    QTRY_VERIFY_WITH_TIMEOUT(
        (browser = BrowserProcesses(tool.processId()),
         std::count_if(browser.begin(), browser.end(), [](const BrowserProcess& p) { return p.seccomp; }) >= 1),
        60000);
    for (const BrowserProcess& process : std::as_const(browser)) {
        qInfo("%lld %s %s", process.pid, process.seccomp ? "filtered" : "        ",
              process.commandLine.left(120).constData());
        QVERIFY2(!process.commandLine.contains("--no-sandbox"), process.commandLine.constData());
    }

    const qint64 helper = HelperBelow(tool.processId());
    QVERIFY(helper > 0);
    ::kill(pid_t(helper), SIGTERM);   // xvfb-run then takes its display down, and runuser ends
    QVERIFY(tool.waitForFinished(60000));
    QVERIFY2(!tool.readAllStandardError().contains("sandbox is off"), "the ordinary user was told it is off");
}

void TestSandbox::rootIsToldTheSandboxIsOff()
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINE_CHROMIUM_FLAGS", "DISPLAY"})
        env.remove(QString::fromLatin1(name));
    env.insert(kSanitizerOptions.section(u'=', 0, 0), kSanitizerOptions.section(u'=', 1));
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xvfb-run"), VirtualDisplay() + QStringList{kHelper, "--demo", "--tour", "demo01"});
    QVERIFY(tool.waitForFinished(120000));
    QCOMPARE(tool.exitCode(), 0);
    const QByteArray err = tool.readAllStandardError();
    QVERIFY2(tool.readAllStandardOutput().contains("真实下载地址："), err.constData());
    QCOMPARE(err.count("the browser's sandbox is off: Chromium cannot sandbox its pages when run as root"), 1);
}

// scripts/webengine-env.sh, which the run and test scripts source, used to turn the sandbox off
// for everybody.
void TestSandbox::runScriptsFollowTheSameRule_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("preset");     // a variable the user set, or empty
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("ordinary user: on") << kUser << QString() << QByteArray("disable=unset no-sandbox=0");
    QTest::newRow("ordinary user who turned it off") << kUser << "QTWEBENGINE_DISABLE_SANDBOX=1"
                                                     << QByteArray("disable=1 no-sandbox=0");
    QTest::newRow("root: off") << "root" << QString() << QByteArray("disable=1 no-sandbox=1");
}

void TestSandbox::runScriptsFollowTheSameRule()
{
    QFETCH(QString, user);
    QFETCH(QString, preset);
    QFETCH(QByteArray, expected);

    QStringList command{"-u", user, "--", "env", "-i", "PATH=/usr/bin:/bin"};
    if (!preset.isEmpty())
        command << preset;
    command << "bash" << "-c"
            << ". '" VESKAR_ENV_SCRIPT "'; printf 'disable=%s no-sandbox=%s' \"${QTWEBENGINE_DISABLE_SANDBOX-unset}\" "
               "\"$(case \" $QTWEBENGINE_CHROMIUM_FLAGS \" in *' --no-sandbox '*) echo 1;; *) echo 0;; esac)\"";
    QProcess shell;
    shell.start(QStringLiteral("runuser"), command);
    QVERIFY(shell.waitForFinished(30000));
    QCOMPARE(shell.readAllStandardOutput(), expected);
}

int main(int argc, char** argv)
{
    if (::geteuid() != 0) {
        std::fprintf(stderr, "SKIP: runs the tool as another user, which needs root (runuser)\n");
        return test_display::kSkipExitCode;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty() || !getpwnam(kUser)) {
        std::fprintf(stderr, "SKIP: needs runuser, xvfb-run and the user %s\n", kUser);
        return test_display::kSkipExitCode;
    }
    QCoreApplication app(argc, argv);
    TestSandbox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sandbox.moc"
