// `veskar-helper --demo --tour CODE` on a Wayland compositor with no input seat at all
// (weston's headless back end): no pointer, no keyboard, a window never made active. The
// tour's made-up clicks and keys go through the window as a user's would, and the program
// ends with its result instead of crashing in the input method. Run through
// tests/common/wayland-session.sh --headless; skipped without a compositor.
#include <cstdio>

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QtTest>

#include "app/demo/DemoAnswers.h"
#include "app/lookup/CleanLookupText.h"
#include "tests/common/NeedsDisplay.h"

namespace {

constexpr int kTourWaitMs = 60000;   // the program's own waits end well before this

QString Clean(const QByteArray& answer)
{
    return QString::fromStdString(veskar::CleanLookupText(answer.toStdString()));
}

} // namespace

class TourWithoutSeatTest : public QObject {
    Q_OBJECT

private slots:
    void tourEndsWithItsResult_data();
    void tourEndsWithItsResult();
};

void TourWithoutSeatTest::tourEndsWithItsResult_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("screenshot");

    QTest::newRow("demo code, typed key by key, with a screenshot") << "demo01" << true;
    QTest::newRow("Chinese code, committed as an input method does") << "演示码" << false;
    QTest::newRow("a code of 300 letters, pasted") << QString(300, u'k') << false;
}

void TourWithoutSeatTest::tourEndsWithItsResult()
{
    QFETCH(QString, code);
    QFETCH(bool, screenshot);

    QTemporaryDir dir;
    const QString shotPath = screenshot ? dir.filePath(QStringLiteral("window.png")) : QString();
    QStringList arguments{"--demo", "--tour", code};
    if (screenshot)
        arguments << "--screenshot" << shotPath;
    QProcess helper;
    helper.start(QStringLiteral(VESKAR_HELPER_PATH), arguments);
    QVERIFY2(helper.waitForFinished(kTourWaitMs), "the tour did not end");
    const QString out = QString::fromUtf8(helper.readAllStandardOutput());
    const QString err = QString::fromUtf8(helper.readAllStandardError());
    if (err.contains(u"Could not find the Qt platform plugin \"wayland\""))
        QSKIP("needs Qt's Wayland platform plugin (Debian package qt6-wayland)");
    QVERIFY2(helper.exitStatus() == QProcess::NormalExit, qPrintable("crashed:\n" + err));
    QVERIFY2(helper.exitCode() == 0, qPrintable(QStringLiteral("exit code %1:\n%2").arg(helper.exitCode()).arg(err)));

    // The demo's answers give addresses on the demo service itself, at the port it took.
    static const QRegularExpression kService(QStringLiteral("demo service at http://(\\S+);"));
    const QRegularExpressionMatch service = kService.match(out);
    QVERIFY2(service.hasMatch(), qPrintable(out));
    QString expected = QStringLiteral("cleaned result for pick code '%1':\n%2\n")
                           .arg(code, Clean(veskar::demo::PickCodeAnswer(code, service.captured(1))));
    if (screenshot)
        expected += QStringLiteral("screenshot: %1\n").arg(shotPath);
    QVERIFY2(out.endsWith(expected), qPrintable(out));
    if (screenshot)
        QCOMPARE(QImage(shotPath).size(), QSize(911, 559));
}

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "SKIP: needs a Wayland compositor (run through tests/common/wayland-session.sh --headless)\n");
        return test_display::kSkipExitCode;
    }
    QCoreApplication app(argc, argv);
    TourWithoutSeatTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tourwithoutseat.moc"
