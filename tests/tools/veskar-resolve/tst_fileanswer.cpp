/*
 * Feeds ReadFileAnswer with service bodies and checks the FileAnswer it builds: its kind
 * (Resolved, Rejected or Malformed), message, file name, optional size, kept addresses and
 * warnings. Rows cover well-formed answers and per-mirror problems that drop one address with a
 * warning. They also cover the service's own refusals and bodies that are no usable answer. For
 * Rejected answers only the kind and message are checked.
 */
#include <QtTest/QtTest>

#include "tools/veskar-resolve/FileAnswer.h"

using resolve::FileAnswer;
using resolve::ReadFileAnswer;

// Registering the enum lets it serve as a QTest data column.
Q_DECLARE_METATYPE(FileAnswer::Kind)

// Reading the service's file-information answer: what counts as resolved, rejected or not a
// file answer, and which addresses are passed on exactly as given.
class TestFileAnswer : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
};

namespace {

// Builds a state-true body with the given mirror objects inside DownloadUrl. The default file part
// names a.zip of 12 bytes, with the size given as a string, and passing "" leaves out both name
// and size.
QByteArray Resolved(const QByteArray& mirrors, const QByteArray& file = R"("FileName":"a.zip","FileSize":"12",)")
{
    return R"({"state":true,"message":"","data":{)" + file + R"("DownloadUrl":[)" + mirrors + R"(],"UrlKey":"k"}})";
}

} // namespace

void TestFileAnswer::read_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<FileAnswer::Kind>("kind");
    QTest::addColumn<QString>("message");        // the message must contain this
    QTest::addColumn<QString>("fileName");
    // The size is an optional compared through value_or(-1), so -1 here means no size.
    QTest::addColumn<qint64>("size");            // -1: none
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("warning");         // empty: no warning; else one warning containing this

    using K = FileAnswer::Kind;
    const QStringList two{"http://h1/f?n=1&k=2", "http://h2/f"};
    // JSON escapes such as \/ must be decoded before an address is checked, and mirrors keep the
    // order they have in the list.
    QTest::newRow("escaped slashes undone, order kept")
        << Resolved(R"({"Url":"http:\/\/h1\/f?n=1&k=2"},{"Url":"http:\/\/h2\/f"})") << K::Resolved << "" << "a.zip"
        << qint64(12) << two << "";
    QTest::newRow("escapes of any kind undone") << Resolved(R"({"Url":"http:\/\/h\/\u6587\u4ef6"})") << K::Resolved << ""
                                                << "a.zip" << qint64(12) << QStringList{u"http://h/文件"_qs} << "";
    QTest::newRow("https and upper-case scheme kept as given")
        << Resolved(R"({"Url":"https://h/a"},{"Url":"HTTP://h/b"})") << K::Resolved << "" << "a.zip" << qint64(12)
        << QStringList{"https://h/a", "HTTP://h/b"} << "";
    // 4294967296 is 2^32, so the size must be read into 64 bits; a numeric FileSize is accepted as
    // well as the quoted "12" of the default.
    QTest::newRow("size as a JSON number") << Resolved(R"({"Url":"http://h/a"})", R"("FileName":"a","FileSize":4294967296,)")
                                           << K::Resolved << "" << "a" << qint64(4294967296) << QStringList{"http://h/a"} << "";
    // Name and size are optional: missing ones leave an empty name and no size, without a warning.
    QTest::newRow("no name, no size: still resolved") << Resolved(R"({"Url":"http://h/a"})", "") << K::Resolved << ""
                                                      << "" << qint64(-1) << QStringList{"http://h/a"} << "";
    // A size that does not parse is dropped with a warning, while the answer stays Resolved.
    QTest::newRow("size that is no number") << Resolved(R"({"Url":"http://h/a"})", R"("FileSize":"12kB",)") << K::Resolved
                                            << "" << "" << qint64(-1) << QStringList{"http://h/a"}
                                            << "\"FileSize\" '12kB' is not a number of bytes";
    QTest::newRow("negative size") << Resolved(R"({"Url":"http://h/a"})", R"("FileSize":-1,)") << K::Resolved << "" << ""
                                   << qint64(-1) << QStringList{"http://h/a"} << "'-1' is not a number of bytes";
    // The first mirror fails, so the warning calls it mirror 1 and only the second address is
    // kept.
    QTest::newRow("address with a space left out")
        << Resolved(R"({"Url":"http://h/a b"},{"Url":"http://h/c"})") << K::Resolved << "" << "a.zip" << qint64(12)
        << QStringList{"http://h/c"} << "mirror 1 address 'http://h/a b' holds a space or a control character";
    // The \n is decoded into a real line break before the check, and that line break is what gets
    // the address dropped.
    QTest::newRow("address with an escaped line break left out")
        << Resolved(R"({"Url":"http://h/a\n  dir=/etc"},{"Url":"http://h/c"})") << K::Resolved << "" << "a.zip"
        << qint64(12) << QStringList{"http://h/c"} << "holds a space or a control character";
    QTest::newRow("not a web address left out")
        << Resolved(R"({"Url":"javascript:go"},{"Url":"http://h/c"})") << K::Resolved << "" << "a.zip" << qint64(12)
        << QStringList{"http://h/c"} << "is not an http or https address";
    // Key lookup is case-sensitive: "url" does not count as "Url".
    QTest::newRow("mirror without Url left out") << Resolved(R"({"url":"http://h/a"},{"Url":"http://h/c"})") << K::Resolved
                                                 << "" << "a.zip" << qint64(12) << QStringList{"http://h/c"}
                                                 << "mirror 1 has no \"Url\" text";

    // A false state is the service refusing the code, and its message is carried over as given.
    QTest::newRow("rejected, with the service's message")
        << QByteArray(R"({"state":false,"message":"提取码不存在"})") << K::Rejected << u"提取码不存在"_qs << "" << qint64(-1)
        << QStringList{} << "";
    QTest::newRow("rejected without a message") << QByteArray(R"({"state":false})") << K::Rejected << "" << ""
                                                << qint64(-1) << QStringList{} << "";

    QTest::newRow("empty answer") << QByteArray(" \r\n") << K::Malformed << "the answer is empty" << "" << qint64(-1)
                                  << QStringList{} << "";
    QTest::newRow("HTML, not JSON") << QByteArray("<html><body>busy</body></html>") << K::Malformed
                                    << "the answer is not JSON (illegal value near byte 1); it begins '<html><body>busy"
                                    << "" << qint64(-1) << QStringList{} << "";
    QTest::newRow("JSON cut short") << QByteArray(R"({"state":true,"data":{)") << K::Malformed << "the answer is not JSON ("
                                    << "" << qint64(-1) << QStringList{} << "";
    // Bytes below space in the quoted start are written as \xNN, so a newline shows as \x0a and
    // the escape byte as \x1b.
    QTest::newRow("control bytes of a bad answer shown escaped") << QByteArray("\x1b[2J\nx") << K::Malformed
                                                                 << "it begins '\\x1b[2J\\x0ax'" << "" << qint64(-1)
                                                                 << QStringList{} << "";
    QTest::newRow("a JSON list") << QByteArray("[1]") << K::Malformed << "JSON but not an object" << "" << qint64(-1)
                                 << QStringList{} << "";
    QTest::newRow("no state") << QByteArray(R"({"data":{}})") << K::Malformed << "has no \"state\"" << "" << qint64(-1)
                              << QStringList{} << "";
    QTest::newRow("state as text") << QByteArray(R"({"state":"true"})") << K::Malformed << "\"state\" is not true or false"
                                   << "" << qint64(-1) << QStringList{} << "";
    QTest::newRow("state true without data") << QByteArray(R"({"state":true})") << K::Malformed
                                             << "has no \"data\" object" << "" << qint64(-1) << QStringList{} << "";
    QTest::newRow("data without DownloadUrl") << QByteArray(R"({"state":true,"data":{"FileName":"a"}})") << K::Malformed
                                              << "no \"DownloadUrl\" list" << "" << qint64(-1) << QStringList{} << "";
    // Malformed answers still carry the file name and size read before the failure.
    QTest::newRow("empty DownloadUrl") << Resolved("") << K::Malformed << "\"DownloadUrl\" list is empty" << "a.zip"
                                       << qint64(12) << QStringList{} << "";
    // When every mirror is dropped the answer becomes Malformed, yet the per-mirror warning is
    // still given.
    QTest::newRow("no usable address") << Resolved(R"({"Url":"ftp://h/a"})") << K::Malformed
                                       << "lists no usable download address" << "a.zip" << qint64(12) << QStringList{}
                                       << "is not an http or https address";
    QTest::newRow("scheme only") << Resolved(R"({"Url":"http://"})") << K::Malformed << "no usable download address"
                                 << "a.zip" << qint64(12) << QStringList{} << "has no host";
}

void TestFileAnswer::read()
{
    QFETCH(QByteArray, body);
    QFETCH(FileAnswer::Kind, kind);
    QFETCH(QString, message);
    QFETCH(QString, fileName);
    QFETCH(qint64, size);
    QFETCH(QStringList, addresses);
    QFETCH(QString, warning);

    const FileAnswer answer = ReadFileAnswer(body);
    QCOMPARE(answer.kind, kind);
    if (message.isEmpty())
        QCOMPARE(answer.message, QString());
    else
        QVERIFY2(answer.message.contains(message), qPrintable(answer.message));
    // Rejected answers carry no file data, so the remaining fields are not checked for them.
    if (kind == FileAnswer::Kind::Rejected)
        return;
    QCOMPARE(answer.fileName, fileName);
    QCOMPARE(answer.size.value_or(-1), size);
    QCOMPARE(answer.addresses, addresses);
    if (warning.isEmpty()) {
        QCOMPARE(answer.warnings, QStringList());
    } else {
        // Exactly one warning is expected whenever the row names one.
        QCOMPARE(answer.warnings.size(), 1);
        QVERIFY2(answer.warnings.first().contains(warning), qPrintable(answer.warnings.first()));
    }
}

QTEST_GUILESS_MAIN(TestFileAnswer)
#include "tst_fileanswer.moc"
