/*
 * Tests Picture loading. FromFile and FromData decode PNG, BMP, JPEG and ICO data, including icons
 * with a PNG entry, into ARGB32 images and keep the original bytes. A failure returns null, and
 * the error text names the path and the cause. FromFile refuses FIFOs, devices, directories and
 * files over the size limit. Test files go into a temporary directory member through Write, which
 * initTestCase checks first.
 */
#include <QtTest/QtTest>

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <cerrno>

#include <sys/stat.h>

#include "platform/surface/Picture.h"

using platform::Picture;

namespace {

// An opaque colour for every pixel except the top-left one, so the exact rows can check both.
constexpr QRgb kInk = 0xff1e6ecc;

// A 5 × 3 picture, one colour, with a different top-left pixel.
QImage Sample()
{
    // 5 × 3 sets these pictures apart from the 16 × 16 icon pictures by width in loadsFromFile.
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(kInk);
    image.setPixel(0, 0, 0xffff0000);
    return image;
}

QByteArray Encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Stops the whole run, because an encoder failure leaves nothing to test.
    if (!image.save(&buffer, format))
        qFatal("cannot write %s", format);
    return bytes;
}

// An icon file whose one entry is a PNG image (as newer icon editors write them).
QByteArray PngIcon(const QImage& image)
{
    const QByteArray png = Encode(image, "PNG");
    // 22 bytes: a 6-byte header and one 16-byte directory entry, with the PNG appended after them.
    QByteArray ico(22, '\0');
    qToLittleEndian<quint16>(1, ico.data() + 2);   // type: icon
    qToLittleEndian<quint16>(1, ico.data() + 4);   // one entry
    // Icon entries hold width and height in one byte each, so sizes above 255 would not fit here.
    ico[6] = char(image.width());
    ico[7] = char(image.height());
    qToLittleEndian<quint16>(1, ico.data() + 10);   // planes
    qToLittleEndian<quint16>(32, ico.data() + 12);  // bits per pixel
    // Bytes 14 to 17 give the image data's length and bytes 18 to 21 its offset, 22, just past the
    // directory.
    qToLittleEndian<quint32>(quint32(png.size()), ico.data() + 14);
    qToLittleEndian<quint32>(22, ico.data() + 18);
    return ico + png;
}


// A PNG whose header claims another size (with the header's checksum made to match), the
// pixel data left as it was: what a reader sees before it decodes anything.
QByteArray WithClaimedSize(QByteArray png, quint32 width, quint32 height)
{
    // Writes the value most significant byte first, the PNG byte order; 60000 becomes 00 00 EA 60.
    const auto put = [&png](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char(value >> (24 - 8 * i));
    };
    // Signature (8 bytes), then the IHDR chunk: length, type, 13 bytes of data, checksum.
    put(16, width);
    // The IHDR data starts at byte 16 (8 signature, 4 length, 4 type), with width at 16 and height
    // at 20.
    put(20, height);
    // The checksum covers bytes 12 to 28, the 4-byte type and 13 data bytes; inverted, it is
    // written at byte 29, right after the data.
    quint32 crc = 0xffffffffu;
    for (int i = 12; i < 12 + 4 + 13; ++i) {
        crc ^= quint8(png[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    put(29, ~crc);
    return png;
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void loadsFromFile_data();
    void loadsFromFile();
    void badFilesAreNamed_data();
    void badFilesAreNamed();
    void onlyBoundedRegularFilesAreRead_data();
    void onlyBoundedRegularFilesAreRead();
    void handlesAreUniqueAndNonZero();
    void fromImageKeepsPngData();

private:
    // Removed with its files when the test object is destroyed.
    QTemporaryDir dir_;
    QString Write(const QString& name, const QByteArray& bytes);
};

QString PictureTest::Write(const QString& name, const QByteArray& bytes)
{
    const QString path = dir_.filePath(name);
    QFile file(path);
    // A short write also stops the run, since a truncated fixture would make its row test the
    // wrong thing.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void PictureTest::initTestCase()
{
    // Every Write call depends on this directory having been created.
    QVERIFY(dir_.isValid());
}

void PictureTest::loadsFromFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exact");   // lossless formats keep every pixel
    // Square pictures for the icon rows: icon entries carry their size in a byte.
    QImage square(16, 16, QImage::Format_ARGB32);
    square.fill(kInk);
    square.setPixel(0, 0, 0xffff0000);
    QTest::newRow("PNG") << Encode(Sample(), "PNG") << "a.png" << true;
    QTest::newRow("BMP") << Encode(Sample(), "BMP") << "a.bmp" << true;
    // JPEG is lossy, so pixel values are not compared.
    QTest::newRow("JPEG") << Encode(Sample(), "JPEG") << "a.jpg" << false;
    QTest::newRow("ICO with a bitmap entry") << Encode(square, "ICO") << "a.ico" << true;
    QTest::newRow("ICO with a PNG entry") << PngIcon(square) << "b.ico" << true;
    // Named .dat, so the format has to be recognised from the content, not the extension.
    QTest::newRow("PNG under another name") << Encode(Sample(), "PNG") << "picture.dat" << true;
}

void PictureTest::loadsFromFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(bool, exact);
    const QString path = Write(name, bytes);
    QString error;
    const auto picture = Picture::FromFile(path, &error);
    QVERIFY2(picture, qPrintable(error));
    // Width 5 for the Sample rows and 16 for the icon rows.
    QVERIFY(picture->Width() == 5 || picture->Width() == 16);
    // The picture keeps the file's bytes exactly as they were read.
    QCOMPARE(picture->Data(), bytes);
    QCOMPARE(picture->Image().format(), QImage::Format_ARGB32);
    if (exact) {
        QCOMPARE(picture->Image().pixel(0, 0), 0xffff0000u);
        QCOMPARE(picture->Image().pixel(2, 1), kInk);
    }
    // Loading the same bytes from memory must give an image equal to the one loaded from the file.
    const auto again = Picture::FromData(bytes, &error);
    QVERIFY2(again, qPrintable(error));
    QCOMPARE(again->Image(), picture->Image());
}

void PictureTest::badFilesAreNamed_data()
{
    QTest::addColumn<QByteArray>("bytes");   // empty name: the file is not written
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cause");
    // A null array marks a file that is never written; the next row's QByteArray("") is empty but
    // not null, so that file is written with zero bytes.
    QTest::newRow("missing file") << QByteArray() << "missing.png" << "No such file";
    QTest::newRow("empty file") << QByteArray("") << "empty.png" << "empty";
    QTest::newRow("not an image") << QByteArray("hello, this is text") << "text.png" << "not a PNG, BMP, JPEG or ICO";
    QTest::newRow("cut-off PNG") << Encode(Sample(), "PNG").left(40) << "cut.png" << "PNG";
    // Qt can write XPM, but the expected cause names it as a format that is not accepted.
    QTest::newRow("an image format we do not take") << Encode(Sample(), "XPM") << "a.xpm" << "XPM";
    // The pixel data is still 5 × 3, so the refusal has to come from the header's claim alone.
    QTest::newRow("a PNG that claims 60000 x 60000 pixels")
        << WithClaimedSize(Encode(Sample(), "PNG"), 60000, 60000) << "huge.png" << "claims 60000 x 60000 pixels";
}

void PictureTest::badFilesAreNamed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, cause);
    const QString path = bytes.isNull() ? dir_.filePath(name) : Write(name, bytes);
    QString error;
    QVERIFY(!Picture::FromFile(path, &error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(error.contains(cause), qPrintable(error));
    // The missing-file row has no bytes to give FromData.
    if (!bytes.isNull()) {
        QString dataError;
        QVERIFY(!Picture::FromData(bytes, &dataError));
        QVERIFY2(dataError.contains(cause), qPrintable(dataError));
    }
}

// A picture file used to be read whole, whatever it was: a FIFO hung the open itself,
// /dev/zero ran out of memory after 4 GiB, a 1 GiB file of anything was read in full.
void PictureTest::onlyBoundedRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause");

    QTest::newRow("a FIFO nobody writes to") << "fifo" << "it is a FIFO, not a regular file";
    QTest::newRow("/dev/zero, which never ends") << "/dev/zero" << "it is a character device";
    QTest::newRow("a directory") << "directory" << "it is a directory";
    // The number is taken as MiB: 1024 << 20 = 1073741824 bytes, which the cause quotes.
    QTest::newRow("1 GiB that is no image") << "1024" << "the file has 1073741824 bytes; a picture file may have at most 32 MiB";
    // kMaxPictureFileBytes + 1 = 33554433, so the limit is 33554432 bytes, the 32 MiB the row
    // above quotes.
    QTest::newRow("one byte over the limit") << "over" << "the file has 33554433 bytes";
}

void PictureTest::onlyBoundedRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);

    QString path = dir_.filePath(kind);
    if (kind == u"fifo") {
        // An existing FIFO at the path is also accepted.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 || errno == EEXIST);
    } else if (kind == u"directory") {
        QVERIFY(QDir(dir_.path()).mkpath(kind));
    } else if (kind.startsWith(u'/')) {
        // Device rows use the path as given instead of a file in the temporary directory.
        path = kind;
    } else {
        // sparse: the size is claimed, not written
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize sets the length without writing data, so even 1 GiB costs little disk space.
        QVERIFY(file.resize(kind == u"over" ? platform::kMaxPictureFileBytes + 1 : qint64(kind.toInt()) << 20));
    }
    QString error;
    QVERIFY(!Picture::FromFile(path, &error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(error.contains(cause), qPrintable(error));
}

void PictureTest::handlesAreUniqueAndNonZero()
{
    const QByteArray png = Encode(Sample(), "PNG");
    const auto a = Picture::FromData(png);
    const auto b = Picture::FromData(png);
    QVERIFY(a && b);
    QVERIFY(a->Handle() != 0);
    QVERIFY(b->Handle() != 0);
    // Two pictures decoded from the same bytes must still get different handles.
    QVERIFY(a->Handle() != b->Handle());
}

void PictureTest::fromImageKeepsPngData()
{
    const auto picture = Picture::FromImage(Sample());
    QCOMPARE(picture->Width(), 5);
    QCOMPARE(picture->Height(), 3);
    // The picture's stored data has to reload through FromData into an equal image.
    const auto reloaded = Picture::FromData(picture->Data());
    QVERIFY(reloaded);
    QCOMPARE(reloaded->Image(), picture->Image());
}

QTEST_MAIN(PictureTest)
#include "tst_picture.moc"
