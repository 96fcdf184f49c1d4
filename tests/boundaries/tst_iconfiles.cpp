#include <QtTest/QtTest>

#include <cerrno>

#include <sys/stat.h>

#include "tests/boundaries/ToolProcess.h"

// stylerbutton-render --set Icon=PATH with a path that is no picture file. It used to read
// whatever it was given to the end: a FIFO hung the program, /dev/zero aborted it with
// bad_alloc after 4 GB, a 1 GiB file of anything was read whole. Now only a regular file of
// at most 32 MiB is read, and anything else is a usage error that says what the path is.
class TestIconFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void refused_data();
    void refused();

private:
    QTemporaryDir dir_;
};

void TestIconFiles::initTestCase()
{
    QVERIFY(dir_.isValid());
    QVERIFY(::mkfifo(QFile::encodeName(dir_.filePath(QStringLiteral("fifo"))).constData(), 0600) == 0);
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    // sparse: a gibibyte is claimed, not written
    QFile big(dir_.filePath(QStringLiteral("big.png")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(qint64(1) << 30));
}

void TestIconFiles::refused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("said");

    QTest::newRow("a FIFO nobody writes to") << dir_.filePath("fifo") << QByteArray("it is a FIFO, not a regular file");
    QTest::newRow("/dev/zero") << "/dev/zero" << QByteArray("it is a character device, not a regular file");
    QTest::newRow("a folder") << dir_.filePath("folder") << QByteArray("it is a directory");
    QTest::newRow("1 GiB that is no image") << dir_.filePath("big.png")
                                            << QByteArray("the file has 1073741824 bytes; a picture file may have at "
                                                          "most 32 MiB");
}

void TestIconFiles::refused()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, said);

    boundary::ToolCall call;
    call.program = QStringLiteral(STYLERBUTTON_RENDER_PATH);
    call.args = {"--size", "40x20", "--set", "Icon=" + path, "-o", dir_.filePath("out.png")};
    call.limitMs = 20000;
    const boundary::ToolResult run = boundary::RunProgram(call);
    QVERIFY2(run.finished, run.err.constData());   // and did not hang
    QCOMPARE(run.exitCode, 64);
    QVERIFY2(run.err.contains("cannot read the icon " + path.toUtf8()), run.err.constData());
    QVERIFY2(run.err.contains(said), run.err.constData());
    QVERIFY(!QFile::exists(dir_.filePath("out.png")));
}

QTEST_GUILESS_MAIN(TestIconFiles)
#include "tst_iconfiles.moc"
