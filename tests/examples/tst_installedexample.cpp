/*
 * Checks the library as an outside program would use it. It installs the runtime and dev
 * components of the build tree into a temporary prefix, configures and builds the example against
 * that prefix with CMake and Ninja, then runs the example and the render tool offscreen and
 * compares the two images pixel by pixel. Run executes each step as a child process and returns an
 * empty string on success or the step's output on failure, so each step is one QVERIFY2 carrying
 * the log. CMAKE_COMMAND, PROJECT_BUILD_DIR, EXAMPLE_SOURCE_DIR and RENDER_TOOL must be
 * string-literal macros when this file is compiled.
 */
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QtTest>

// The library as another program uses it: installed into a fresh prefix, the example
// configured and built against that prefix alone (find_package, uic on its .ui form),
// run offscreen; the face of its form's first button is the face the render tool
// draws for the same properties.
class InstalledExampleTest : public QObject {
    Q_OBJECT

private slots:
    void exampleBuildsAgainstTheInstalledPackage();
};

namespace {

// Runs a program to its end; on failure, what it printed.
QString Run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {})
{
    QProcess process;
    // Stdout and stderr share one channel, so readAll below returns the whole log in the order it
    // was written.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Only a non-empty environment is set, so a call without one runs the program with the
    // environment QProcess would inherit anyway.
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Ten minutes (600000 ms) covers a full configure or build. A timeout is reported with its own
    // message rather than as a failed exit.
    if (!process.waitForFinished(600000))
        return program + QStringLiteral(": did not finish");
    // A crash counts as a failure even when the exit code reads 0.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 %2 failed (%3):\n%4")
            .arg(program, arguments.join(u' '))
            .arg(process.exitCode())
            .arg(QString::fromLocal8Bit(process.readAll()));
    return QString();
}

// The corners lie outside the rounded window region, where a grab shows whatever
// is behind the button: compare everything else.
bool InCorner(int x, int y, QSize size, int corner)
{
    // With size 113×33 and corner 5, a pixel is in a corner when x is 0–4 or 108–112 and y is 0–4
    // or 28–32. That makes a 5×5 square at each corner, 100 pixels in all.
    const bool left = x < corner, right = x >= size.width() - corner;
    const bool top = y < corner, bottom = y >= size.height() - corner;
    return (left || right) && (top || bottom);
}

} // namespace

void InstalledExampleTest::exampleBuildsAgainstTheInstalledPackage()
{
    // The prefix, the build tree and both images all live under this one temporary directory,
    // which is removed when work goes out of scope.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString prefix = work.filePath(QStringLiteral("prefix"));
    const QString cmake = QStringLiteral(CMAKE_COMMAND);
    // Both components go into the same prefix. The header check below shows that the dev component
    // put the public headers there.
    for (const char* component : {"runtime", "dev"}) {
        const QString failure = Run(cmake, {QStringLiteral("--install"), QStringLiteral(PROJECT_BUILD_DIR),
                                            QStringLiteral("--prefix"), prefix, QStringLiteral("--component"),
                                            QString::fromLatin1(component)});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    QVERIFY(QFile::exists(prefix + QStringLiteral("/include/StylerButton/StylerButtonWidget.h")));

    const QString build = work.filePath(QStringLiteral("build"));
    // CMAKE_PREFIX_PATH points find_package at the fresh prefix, so the example is configured
    // against what was just installed.
    QString failure = Run(cmake, {QStringLiteral("-S"), QStringLiteral(EXAMPLE_SOURCE_DIR), QStringLiteral("-B"), build,
                                  QStringLiteral("-G"), QStringLiteral("Ninja"),
                                  QStringLiteral("-DCMAKE_PREFIX_PATH=") + prefix});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    failure = Run(cmake, {QStringLiteral("--build"), build});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    // Both programs run with the offscreen platform plugin, so neither needs a display and both
    // draw through the same platform.
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString grabbed = work.filePath(QStringLiteral("grabbed.png"));
    failure = Run(build + QStringLiteral("/stylerbutton-example"), {QStringLiteral("--grab"), QStringLiteral("lookUp"), grabbed},
                  offscreen);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QString rendered = work.filePath(QStringLiteral("rendered.png"));
    // The render tool is given the same size, Theme, caption and font as the example's button. A
    // mismatch in any of them shows up as differing pixels.
    failure = Run(QStringLiteral(RENDER_TOOL),
                  {QStringLiteral("--size"), QStringLiteral("113x33"), QStringLiteral("--set"), QStringLiteral("Theme=3"),
                   QStringLiteral("--set"), QStringLiteral("Caption=解析"), QStringLiteral("--set"),
                   QStringLiteral("Font=微软雅黑,9"), QStringLiteral("-o"), rendered},
                  offscreen);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // Both images are converted to RGB32 so that pixel() compares values in the same layout,
    // whatever format the PNG was stored in.
    const QImage face = QImage(grabbed).convertToFormat(QImage::Format_RGB32);
    const QImage expected = QImage(rendered).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(face.size(), QSize(113, 33));
    QCOMPARE(expected.size(), face.size());
    int compared = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (InCorner(x, y, face.size(), 5))
                continue;
            QVERIFY2(face.pixel(x, y) == expected.pixel(x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            ++compared;
        }
    }
    // 113×33 is 3729 pixels. Minus the four 5×5 corners (100) that leaves 3629, so compared > 3628
    // holds only when every non-corner pixel was checked.
    QVERIFY(compared > 113 * 33 - 4 * 25 - 1);
}

QTEST_GUILESS_MAIN(InstalledExampleTest)
#include "tst_installedexample.moc"
