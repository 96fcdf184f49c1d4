/*
 * Checks how the embedded browser's sandbox is chosen and reported. ChooseSandbox maps three
 * inputs to one Sandbox value: whether the process runs as root, whether the user turned the
 * sandbox off, and a callable probe of user namespaces. SandboxTurnedOffByUser reads the two
 * QtWebEngine environment variables. SandboxMessage gives the text for each value. The choice test
 * counts probe calls to show the probe runs only when its answer can change the result.
 */
#include <QtTest/QtTest>

#include "app/veskar-helper/WebEngineEnvironment.h"

using veskar::Sandbox;

// Lets QTest::addColumn<Sandbox> and QFETCH carry the enum through a data row; without it the
// Sandbox column would not compile.
Q_DECLARE_METATYPE(veskar::Sandbox)

// The browser's sandbox used to be turned off for every user by the run script; now only root
// goes without it by default, and a machine where it cannot start is said so, never silently.
class TestWebEngineEnvironment : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void userTurnsItOff_data();
    void userTurnsItOff();
    void everyChoiceButOnIsSaid();
};

void TestWebEngineEnvironment::choice_data()
{
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("userTurnedOff");
    QTest::addColumn<bool>("namespacesWork");
    QTest::addColumn<Sandbox>("expected");
    QTest::addColumn<bool>("probed");   // whether the namespaces were asked about

    QTest::newRow("ordinary user: on") << false << false << true << Sandbox::On << true;
    QTest::newRow("ordinary user without namespaces: refused, not off")
        << false << false << false << Sandbox::Unavailable << true;
    // namespacesWork is false here, which would give Unavailable if the probe were asked.
    // OffAsAsked with no probe shows the user's own choice is settled before the probe.
    QTest::newRow("ordinary user who turned it off") << false << true << false << Sandbox::OffAsAsked << false;
    // Root decides everything: working namespaces still give OffForRoot, and the probe is never
    // called.
    QTest::newRow("root: off, whatever the machine") << true << false << true << Sandbox::OffForRoot << false;
    QTest::newRow("root who turned it off too") << true << true << false << Sandbox::OffForRoot << false;
}

void TestWebEngineEnvironment::choice()
{
    QFETCH(bool, root);
    QFETCH(bool, userTurnedOff);
    QFETCH(bool, namespacesWork);
    QFETCH(Sandbox, expected);
    QFETCH(bool, probed);

    int asked = 0;
    // The probe lambda counts its calls, so the row can demand exactly one call or none.
    const Sandbox got = veskar::ChooseSandbox(root, userTurnedOff, [&] {
        ++asked;
        return namespacesWork;
    });
    QCOMPARE(got, expected);
    // Compares the count with 1 or 0, so a probe asked twice fails as surely as one asked when it
    // should not be.
    QCOMPARE(asked, probed ? 1 : 0);
}

void TestWebEngineEnvironment::userTurnsItOff_data()
{
    QTest::addColumn<QByteArray>("disable");   // QTWEBENGINE_DISABLE_SANDBOX; null: not set
    QTest::addColumn<QByteArray>("flags");     // QTWEBENGINE_CHROMIUM_FLAGS; null: not set
    QTest::addColumn<bool>("off");

    QTest::newRow("nothing set") << QByteArray() << QByteArray() << false;
    QTest::newRow("disable variable set to 1") << QByteArray("1") << QByteArray() << true;
    QTest::newRow("set even to 0: QtWebEngine only asks whether it is set") << QByteArray("0") << QByteArray() << true;
    QTest::newRow("--no-sandbox among the flags") << QByteArray() << QByteArray("--disable-gpu --no-sandbox") << true;
    // "--no-sandboxing" only begins with "--no-sandbox", so the flag must match as a whole word to
    // count.
    QTest::newRow("other flags only") << QByteArray() << QByteArray("--disable-gpu --no-sandboxing") << false;
}

void TestWebEngineEnvironment::userTurnsItOff()
{
    QFETCH(QByteArray, disable);
    QFETCH(QByteArray, flags);
    QFETCH(bool, off);

    const auto set = [](const char* name, const QByteArray& value) {
        // Only a default-constructed QByteArray unsets the variable; a non-null value, even "0",
        // sets it, which is what the "set even to 0" row relies on.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("QTWEBENGINE_DISABLE_SANDBOX", disable);
    set("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    QCOMPARE(veskar::SandboxTurnedOffByUser(), off);
    // Both variables are unset afterwards so that the next row and later tests start with neither
    // set.
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
}

void TestWebEngineEnvironment::everyChoiceButOnIsSaid()
{
    // On gets an empty message, so nothing is said for the default choice.
    QCOMPARE(veskar::SandboxMessage(Sandbox::On), QString());
    QVERIFY(veskar::SandboxMessage(Sandbox::OffForRoot).contains(QStringLiteral("root")));
    QVERIFY(veskar::SandboxMessage(Sandbox::OffAsAsked).contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")));
    // says why and how to go on, both ways
    const QString unavailable = veskar::SandboxMessage(Sandbox::Unavailable);
    // The Unavailable text must give the cause, the kernel setting that allows it, and the
    // variable that runs without the sandbox.
    QVERIFY(unavailable.contains(QStringLiteral("user namespaces")));
    QVERIFY(unavailable.contains(QStringLiteral("kernel.unprivileged_userns_clone")));
    QVERIFY(unavailable.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1")));
}

QTEST_APPLESS_MAIN(TestWebEngineEnvironment)
#include "tst_webengineenvironment.moc"
