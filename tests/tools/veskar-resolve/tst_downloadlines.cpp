/*
 * Checks the pure output helpers behind the urls command. PlainFileNameProblem decides whether a
 * name may follow aria2's out=, and Aria2OutLine writes that line only for names with no problem.
 * MirrorLine joins a code's addresses, and JsonLine writes one JSON object per code. Each data row
 * feeds one case, and the matching test method checks that the helpers agree on it.
 */
#include <QtTest/QtTest>

#include "tools/veskar-resolve/DownloadLines.h"

using namespace resolve;

// What "urls" prints for a code: the mirror line, aria2's out= line and the JSON object, and
// which file names may be handed on as names to save under.
class TestDownloadLines : public QObject {
    Q_OBJECT

private slots:
    void fileNames_data();
    void fileNames();
    void lines();
    void json_data();
    void json();
};

void TestDownloadLines::fileNames_data()
{
    QTest::addColumn<QString>("name");
    // An expected problem is matched as a substring, so rows give only a telling part of the
    // message.
    QTest::addColumn<QString>("problem");   // empty: a plain name

    QTest::newRow("Chinese name") << u"演示文件一.zip"_qs << "";
    QTest::newRow("spaces inside") << "my file (1).pdf" << "";
    // The limit is counted in UTF-8 bytes, not characters: 255 ASCII letters pass and one more
    // fails.
    QTest::newRow("255 bytes") << QString(255, u'a') << "";
    QTest::newRow("256 bytes") << QString(256, u'a') << "longer than 255 bytes";
    // Each of these characters takes three UTF-8 bytes, so 85 of them make 255 bytes and 86 make
    // 258.
    QTest::newRow("85 Chinese characters are 255 bytes") << QString(85, u'文') << "";
    QTest::newRow("86 Chinese characters") << QString(86, u'文') << "longer than 255 bytes";
    QTest::newRow("empty") << "" << "is empty";
    QTest::newRow("dot") << "." << "names a folder";
    QTest::newRow("dot dot") << ".." << "names a folder";
    QTest::newRow("parent folder") << "../../.bashrc" << "holds a slash";
    QTest::newRow("absolute path") << "/etc/passwd" << "holds a slash";
    QTest::newRow("backslash") << "..\\x" << "holds a slash";
    // A newline followed by indented text would read to aria2 as an extra option line for the same
    // download.
    QTest::newRow("line break starting an option line") << "a.zip\n  dir=/tmp" << "control character or a line break";
    QTest::newRow("escape") << "a\x1b[2J" << "control character";
    // U+009B is a C1 control, so the check covers more than the ASCII control range.
    QTest::newRow("C1 control") << u"a\u009bb"_qs << "control character";
    QTest::newRow("leading space") << " a.zip" << "starts or ends with a space";
    QTest::newRow("trailing space") << "a.zip " << "starts or ends with a space";
}

void TestDownloadLines::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, problem);

    const QString found = PlainFileNameProblem(name);
    if (problem.isEmpty())
        QCOMPARE(found, QString());
    else
        QVERIFY2(found.contains(problem), qPrintable(found));
    FileAnswer answer;
    answer.fileName = name;
    // The two helpers must agree: a name with any problem gives an empty out= line, and a plain
    // name is written as raw UTF-8, unquoted, after two spaces.
    QCOMPARE(Aria2OutLine(answer), problem.isEmpty() ? "  out=" + name.toUtf8() + "\n" : QByteArray());
}

void TestDownloadLines::lines()
{
    FileAnswer answer;
    answer.addresses = {"http://h1/a?x=1&y=2", "https://h2/a"};
    // Addresses are separated by tabs, the line ends in one newline, and characters such as & are
    // written unescaped.
    QCOMPARE(MirrorLine(answer), QByteArray("http://h1/a?x=1&y=2\thttps://h2/a\n"));
    answer.addresses = {"http://h1/a"};
    QCOMPARE(MirrorLine(answer), QByteArray("http://h1/a\n"));
}

void TestDownloadLines::json_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("resolved") << 0
                              << QByteArray(R"({"code":"demo01","state":true,"message":"","fileName":"文件 \"1\".zip","size":12,)"
                                            R"("addresses":["http://h/a","http://h/b"],"error":null})" "\n");
    QTest::newRow("rejected") << 1
                              << QByteArray(R"({"code":"x","state":false,"message":"提取码不存在","fileName":null,"size":null,)"
                                            R"("addresses":[],"error":"提取码不存在"})" "\n");
    QTest::newRow("failed, code with a tab and a line break") << 2
        << QByteArray(R"({"code":"a\tb\nc","state":null,"message":null,"fileName":null,"size":null,"addresses":[],)"
                      R"("error":"cannot fetch"})" "\n");
    QTest::newRow("handed to aria2") << 3
                                     << QByteArray(R"({"code":"demo01","state":true,"message":"","fileName":"文件 \"1\".zip",)"
                                                   R"("size":12,"addresses":["http://h/a","http://h/b"],"error":null,)"
                                                   R"("gid":"2089b05ecca3d829"})" "\n");
}

void TestDownloadLines::json()
{
    QFETCH(int, which);
    QFETCH(QByteArray, line);

    FileAnswer answer;
    answer.kind = FileAnswer::Kind::Resolved;
    answer.fileName = u"文件 \"1\".zip"_qs;
    answer.size = 12;
    answer.addresses = {"http://h/a", "http://h/b"};
    JsonFields fields;
    switch (which) {
    case 0:
    case 3:
        // JsonFields is filled by position: code, state, message, the answer or null, error,
        // whether the code was handed on, and the gid. The "gid" key appears only in row 3, where
        // the flag is set.
        fields = {"demo01", true, "", &answer, {}, which == 3, which == 3 ? "2089b05ecca3d829" : ""};
        break;
    case 1:
        // With no answer, the file fields print as null and addresses print as an empty list.
        fields = {"x", false, u"提取码不存在"_qs, nullptr, u"提取码不存在"_qs, false, {}};
        break;
    default:
        // A std::nullopt state and a default message print as JSON null, unlike row 0's empty
        // message, which prints as "". The tab and newline in the code come out as \t and \n
        // escapes.
        fields = {"a\tb\nc", std::nullopt, {}, nullptr, "cannot fetch", false, {}};
    }
    QCOMPARE(JsonLine(fields), line);
}

QTEST_GUILESS_MAIN(TestDownloadLines)
#include "tst_downloadlines.moc"
