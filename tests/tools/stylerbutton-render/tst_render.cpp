// stylerbutton-render as a user runs it: arguments in, a PNG (or a clear error) out.
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

namespace {

// status stays -1 unless the process exits normally. out is trimmed so a printed value compares
// exactly, while err is kept whole.
struct Run {
    int status = -1;
    QString out, err;
};

// Starts the executable named by the RENDER_TOOL macro and waits up to 60 s. A crashed process
// reports -1 instead of its exit code.
Run RenderTool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(RENDER_TOOL), arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed(), QString::fromUtf8(process.readAllStandardError())};
}

// Bit depth and colour type from the PNG header (8 and 2: 8-bit RGB).
QPair<int, int> PngDepthAndType(const QString& path)
{
    // A missing or unreadable file gives {-1, -1}.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {-1, -1};
    // A PNG begins with an 8-byte signature, then the IHDR chunk's 4-byte length, 4-byte type,
    // 4-byte width and 4-byte height. Bit depth is therefore byte 24 and colour type byte 25, so
    // 26 bytes are read. A shorter file gives {-1, -1}.
    const QByteArray head = file.read(26);
    return head.size() < 26 ? QPair<int, int>{-1, -1} : QPair<int, int>{head[24], head[25]};
}

} // namespace

class RenderToolTest : public QObject {
    Q_OBJECT

private slots:
    void badArguments_data();
    void badArguments();
    void rendersOneButton();
    void rendersAtAScale_data();
    void rendersAtAScale();
    void printsValuesAfterThePaint_data();
    void printsValuesAfterThePaint();
    void drawsIconFromFile();
    void writesGallery();

private:
    // One temporary directory serves all tests of this object and is removed with it; Path()
    // builds file names inside it.
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }
};

void RenderToolTest::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");   // the message must name this
    // A valid size and output, so each row that adds to base fails only because of the argument it
    // adds.
    const QStringList base{"--size", "40x20", "-o", "x.png"};
    QTest::newRow("nothing") << QStringList{} << "--size";
    QTest::newRow("size zero") << QStringList{"--size", "0x5", "-o", "x.png"} << "0x5";
    QTest::newRow("size malformed") << QStringList{"--size", "40by20", "-o", "x.png"} << "40by20";
    QTest::newRow("size too large") << QStringList{"--size", "5000x20", "-o", "x.png"} << "5000x20";
    QTest::newRow("size without value") << QStringList{"--size"} << "--size";
    QTest::newRow("no output") << QStringList{"--size", "40x20"} << "-o";
    QTest::newRow("unknown property") << base + QStringList{"--set", "Colour=1"} << "Colour";
    QTest::newRow("set without =") << base + QStringList{"--set", "Theme"} << "Theme";
    QTest::newRow("integer not decimal") << base + QStringList{"--set", "Theme=three"} << "Theme=three";
    QTest::newRow("16-bit out of range") << base + QStringList{"--set", "CaptionOffsetX=40000"} << "CaptionOffsetX";
    QTest::newRow("colour with two channels") << base + QStringList{"--set", "ForeColor=1,2"} << "ForeColor=1,2";
    QTest::newRow("colour channel above 255") << base + QStringList{"--set", "ForeColor=256,0,0"} << "ForeColor";
    QTest::newRow("boolean not true/false") << base + QStringList{"--set", "Enabled=yes"} << "Enabled=yes";
    QTest::newRow("font without size") << base + QStringList{"--set", "Font=Tahoma"} << "Font=Tahoma";
    QTest::newRow("icon file missing") << base + QStringList{"--set", "Icon=/nonexistent/icon.png"} << "icon.png";
    QTest::newRow("unknown flag") << base + QStringList{"--flags", "hovering,bogus"} << "bogus";
    QTest::newRow("print unknown property") << base + QStringList{"--print", "Nope"} << "Nope";
    QTest::newRow("unknown option") << base + QStringList{"--colour", "red"} << "--colour";
    QTest::newRow("scale below 1") << base + QStringList{"--scale", "0.5"} << "0.5";
    QTest::newRow("scale not a number") << base + QStringList{"--scale", "two"} << "two";
    QTest::newRow("scale beyond the densest") << base + QStringList{"--scale", "9"} << "--scale";
    // 4000 x 3 = 12000, the scaled width, which the message must give.
    QTest::newRow("scaled face too large") << QStringList{"--size", "4000x20", "--scale", "3", "-o", "x.png"}
                                           << "12000";
    QTest::newRow("scale with the gallery") << QStringList{"--gallery", "x.png", "--scale", "2"} << "--scale";
}

void RenderToolTest::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const Run run = RenderTool(arguments);
    // Every bad argument must end the tool with status 64 and a message naming the culprit.
    QCOMPARE(run.status, 64);
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
    // x.png is relative to the working directory, and no file may be written when the arguments
    // are rejected.
    QVERIFY(!QFile::exists(QStringLiteral("x.png")));
}

// Theme 3 at 75 x 25, hovering, no caption: the lower-right quadrant starts at
// (38, 12) in the hover recipe's colour F; nothing outside the region is masked.
void RenderToolTest::rendersOneButton()
{
    const QString out = Path("one.png");
    const Run run = RenderTool({"--size", "75x25", "--set", "Theme=3", "--set", "Caption=", "--flags", "hovering",
                                "-o", out});
    QCOMPARE(run.status, 0);
    const QImage image(out);
    QCOMPARE(image.size(), QSize(75, 25));
    // {8, 2} is an 8-bit RGB PNG with no alpha channel.
    QCOMPARE(PngDepthAndType(out), (QPair<int, int>{8, 2}));
    QCOMPARE(QColor(image.pixel(38, 12)), QColor(220, 253, 254));
    QCOMPARE(QColor(image.pixel(74, 0)), QColor(254, 254, 254));   // a corner pixel, not cut away
}

void RenderToolTest::rendersAtAScale_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QSize>("size");
    // 113 x 1.5 = 169.5 and 33 x 1.5 = 49.5, and both are rounded up to whole device pixels,
    // giving 170 x 50. At 3, 113 x 3 = 339.
    QTest::newRow("1: the same file as without") << "1" << QSize(113, 33);
    QTest::newRow("2") << "2" << QSize(226, 66);
    QTest::newRow("1.5: the device pixels the face covers") << "1.5" << QSize(170, 50);
    QTest::newRow("3") << "3" << QSize(339, 99);
}

// The face as a screen of that ratio shows it; at 2 and 3, away from the caption,
// each pixel of the plain render is a block.
void RenderToolTest::rendersAtAScale()
{
    QFETCH(QString, scale);
    QFETCH(QSize, size);
    const QStringList button{"--size", "113x33", "--set", "Theme=3", "--set", "Caption=解析", "--flags", "focus"};
    // The same button is rendered twice, once without --scale and once with it, so the two files
    // can be compared.
    QCOMPARE(RenderTool(button + QStringList{"-o", Path("plain.png")}).status, 0);
    QCOMPARE(RenderTool(button + QStringList{"--scale", scale, "-o", Path("scaled.png")}).status, 0);
    const QImage plain(Path("plain.png")), scaled(Path("scaled.png"));
    QCOMPARE(scaled.size(), size);
    if (scale == u"1") {
        // At scale 1 the files must match byte for byte, not just pixel for pixel.
        QFile a(Path("plain.png")), b(Path("scaled.png"));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
    } else if (scale != u"1.5") {
        // Each sampled pixel p must fill a k x k block starting at p*k, and the block's first and
        // last pixels are checked. For k = 2 and p = (10,16) these are (20,32) and (21,33). At 1.5
        // only the size is checked.
        const int k = scale.toInt();
        for (QPoint p : {QPoint(0, 0), QPoint(2, 2), QPoint(3, 2), QPoint(10, 16), QPoint(112, 32), QPoint(100, 30)})
            for (QPoint inside : {QPoint(0, 0), QPoint(k - 1, k - 1)})
                QCOMPARE(QColor(scaled.pixel(p * k + inside)), QColor(plain.pixel(p)));
    }
}

void RenderToolTest::printsValuesAfterThePaint_data()
{
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("printed");
    QTest::newRow("RoundedValue 0 is raised by the paint") << QStringList{"RoundedValue=0"} << "RoundedValue" << "1";
    QTest::newRow("colour as r,g,b") << QStringList{"ForeColor=1,2,3"} << "ForeColor" << "1,2,3";
    // 197121 = 1 + 2*256 + 3*65536, so the decimal form keeps red in its lowest byte and prints
    // back as 1,2,3.
    QTest::newRow("colour as a decimal value") << QStringList{"ForeColor=197121"} << "ForeColor" << "1,2,3";
    QTest::newRow("alignment resets offsets, in the order given")
        << QStringList{"CaptionOffsetX=9", "CaptionAlignment=2"} << "CaptionOffsetX" << "0";
    QTest::newRow("disabling then Theme 2 sets its disable colour")
        << QStringList{"Enabled=false", "Theme=2"} << "CaptionDisableColor" << "154,182,200";
    QTest::newRow("key without regard to case") << QStringList{"theme=2"} << "THEME" << "2";
    QTest::newRow("font") << QStringList{"Font=宋体,12"} << "Font" << "宋体,12";
    QTest::newRow("new button's caption") << QStringList{} << "Caption" << "StylerButton1";
}

void RenderToolTest::printsValuesAfterThePaint()
{
    QFETCH(QStringList, sets);
    QFETCH(QString, property);
    QFETCH(QString, printed);
    // --print reads the value after the paint, so raises made by the paint show up, as with
    // RoundedValue 0.
    QStringList arguments{"--size", "40x20", "-o", Path("print.png"), "--print", property};
    for (const QString& set : sets)
        arguments << "--set" << set;
    const Run run = RenderTool(arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, printed);
}

void RenderToolTest::drawsIconFromFile()
{
    QImage icon(16, 16, QImage::Format_RGB32);
    // A magenta background, the default transparent colour, with one green pixel at (8,8) to
    // locate the drawn icon.
    icon.fill(QColor(255, 0, 255));
    icon.setPixel(8, 8, qRgb(10, 200, 30));
    QVERIFY(icon.save(Path("icon.png")));
    const Run run = RenderTool({"--size", "60x25", "--set", "Caption=", "--set", "Icon=" + Path("icon.png"), "-o", Path("icon-out.png"),
                                "--print", "Icon"});
    QCOMPARE(run.status, 0);
    // For the icon, --print gives the picture's size.
    QCOMPARE(run.out, QString("16x16"));
    // Left alignment: top-left at (5, I(12.5 - 8) = 4); the magenta key is left out.
    const QImage image(Path("icon-out.png"));
    QCOMPARE(QColor(image.pixel(5 + 8, 4 + 8)), QColor(10, 200, 30));
    // The corner pixel (5,4) was magenta in the file and does not appear as magenta on the face.
    QVERIFY(QColor(image.pixel(5, 4)) != QColor(255, 0, 255));
}

void RenderToolTest::writesGallery()
{
    const Run run = RenderTool({"--gallery", Path("gallery.png")});
    QCOMPARE(run.status, 0);
    const QImage image(Path("gallery.png"));
    QVERIFY(image.width() > 5 * 113 && image.height() > 6 * 33);   // five looks by six rows
    // The gallery PNG must stay under 100 KiB.
    QVERIFY(QFileInfo(Path("gallery.png")).size() < 100 * 1024);
}

// The tests only start processes and read image files, so no widgets or windows are needed.
QTEST_GUILESS_MAIN(RenderToolTest)
#include "tst_render.moc"
