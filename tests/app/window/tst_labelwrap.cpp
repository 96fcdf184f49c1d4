#include <QtTest/QtTest>

#include "app/lookup/LookupUrl.h"
#include "platform/text/Font.h"
#include "app/window/Form1Texts.h"
#include "app/window/LabelWrap.h"

using veskar::LabelMetrics;
using veskar::WrapLabelText;

namespace {

// The window's font: 9 points, 12 pixels; a Chinese character is one em wide, a space half.
QFont WindowFont()
{
    return platform::ToQFont(*platform::MakeFont(QStringLiteral("微软雅黑"), 9, 400, 134));
}

QString Spaces(int count)
{
    return QString(count, QLatin1Char(' '));
}

} // namespace

class TestLabelWrap : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void wordWiderThanLine();
    void serviceAddressFitsLabel1();
    void usageNotesPutEachPieceOnItsOwnLine();
};

void TestLabelWrap::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("widthInEms");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("Chinese breaks between characters")
        << u"一二三四五六"_qs << 4.0 << QStringList{u"一二三四"_qs, u"五六"_qs};
    QTest::newRow("spaces that fit stay on the line") << u"一  二"_qs << 3.0 << QStringList{u"一  二"_qs};
    QTest::newRow("a run of spaces reaching the edge ends the line, the rest is dropped")
        << u"一"_qs + Spaces(10) + u"二"_qs << 3.0 << QStringList{u"一"_qs + Spaces(4), u"二"_qs};
    QTest::newRow("after a run of spaces rather than inside a piece")
        << u"一二  三四五"_qs << 4.0 << QStringList{u"一二  "_qs, u"三四五"_qs};
    QTest::newRow("a single space is an ordinary break")
        << u"一二 三四五"_qs << 4.0 << QStringList{u"一二 三"_qs, u"四五"_qs};
    QTest::newRow("line feed starts a new line") << u"一\n二"_qs << 4.0 << QStringList{u"一"_qs, u"二"_qs};
    QTest::newRow("empty text has no lines") << QString() << 4.0 << QStringList();
}

void TestLabelWrap::lines()
{
    QFETCH(QString, text);
    QFETCH(qreal, widthInEms);
    QFETCH(QStringList, expected);

    const QFontMetricsF font(WindowFont());
    const LabelMetrics metrics(font);
    const qreal em = font.horizontalAdvance(QChar(0x4E00));
    QCOMPARE(metrics.SpaceWidth() * 2, em); // the rows count spaces as half an em
    QCOMPARE(WrapLabelText(text, metrics, widthInEms * em), expected);
}

void TestLabelWrap::wordWiderThanLine()
{
    // An address is one word; it must break inside rather than run past the label.
    const QString address = QStringLiteral("http://veskar.cn/file/");
    const LabelMetrics metrics{QFontMetricsF(WindowFont())};
    const qreal width = metrics.Advance(address) / 3;
    const QStringList lines = WrapLabelText(address, metrics, width);
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines.join(QString()), address);
    for (const QString& line : lines)
        QVERIFY2(metrics.Advance(line) <= width, qPrintable(line));
}

void TestLabelWrap::serviceAddressFitsLabel1()
{
    // Label1 is 169 pixels wide and one line high at 12 points: with a longer host,
    // "/file/" went onto a second line, below the label's bottom edge, out of sight.
    const QString address = QString::fromStdString(veskar::FilePagePrefix());
    const QFont label1Font = platform::ToQFont(*platform::MakeFont(QStringLiteral("微软雅黑"), 12, 400, 134));
    QCOMPARE(WrapLabelText(address, LabelMetrics{QFontMetricsF(label1Font)}, 169), QStringList{address});
}

void TestLabelWrap::usageNotesPutEachPieceOnItsOwnLine()
{
    // Label3 is 345 pixels wide; its runs of spaces are what moves each piece to a new line.
    const QString notes = veskar::Form1Texts::Label3();
    QCOMPARE(notes.size(), 353);
    QStringList lines = WrapLabelText(notes, LabelMetrics{QFontMetricsF(WindowFont())}, 345);
    for (QString& line : lines)
        line = line.trimmed();
    const QStringList expected = {
        u"使用说明："_qs,
        u"(http://) 到之后的第一个引号（\"）之间便为真实的下载地址"_qs,
        u"一定到带上key的值 不然会无法下载"_qs,
        u"<一共有三种地址>："_qs,
        u"tel为电信线路"_qs + Spaces(9) + u"cnc为网通线路"_qs,
        u"bak为备份线路"_qs,
    };
    QCOMPARE(lines, expected);
}

QTEST_MAIN(TestLabelWrap)
#include "tst_labelwrap.moc"
