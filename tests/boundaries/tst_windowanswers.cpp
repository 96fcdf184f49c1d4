#include <QtTest/QtTest>
#include <QtWebEngineCore/QWebEnginePage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include "tests/boundaries/StandInServer.h"
#include "tests/common/NeedsDisplay.h"
#include "tests/boundaries/WindowUnderTest.h"
#include "app/lookup/CleanLookupText.h"
#include "platform/web/WebBrowser.h"
#include "app/veskar-helper/WebEngineEnvironment.h"
#include "app/window/Form1.h"
#include "app/window/Form1Texts.h"

// What the service answers, at its extremes: bytes that are not UTF-8, a page that never
// finishes, a result too big for the result box, and 100 MiB. Whatever comes, the extract
// action returns after a bounded wait, the result box holds the cleaned text or is empty
// with a message saying why, and the scratch box keeps what the user put there.
class TestWindowAnswers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answersNotInUtf8_data();
    void answersNotInUtf8();
    void pageThatNeverFinishes_data();
    void pageThatNeverFinishes();
    void bigResults_data();
    void bigResults();
    void hundredMebibyteAnswer();

private:
    // Looks the code up and, when asked, waits until the answer has loaded.
    void LookUp(bool waitForPage);
    void Extract();
    void VerifyNothingTypedIsLost();

    boundary::StandInServer server_;
    std::unique_ptr<veskar::Form1> form_;
    QStringList messages_;
    QLineEdit* text1_ = nullptr;
    QPlainTextEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    platform::WebBrowser* browser_ = nullptr;
};

namespace {

const QString kCode = QStringLiteral("abc");
const QString kNotes = QStringLiteral("我的笔记 notes");

QByteArray Utf16LittleEndianWithMark(const QString& text)
{
    QByteArray bytes("\xff\xfe");
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    return bytes;
}

} // namespace

void TestWindowAnswers::initTestCase()
{
    QVERIFY(server_.Listen());
}

void TestWindowAnswers::init()
{
    server_.body = "{}";
    server_.contentType = "text/plain; charset=utf-8";
    server_.lookup = boundary::StandInServer::Lookup::Answered;
    messages_.clear();

    form_ = boundary::ShowWindow(server_, messages_);
    text1_ = form_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    text2_ = form_->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    text3_ = form_->findChild<QLineEdit*>(QStringLiteral("Text3"));
    browser_ = form_->findChild<platform::WebBrowser*>(QStringLiteral("WebBrowser1"));
    QVERIFY(text1_ && text2_ && text3_ && browser_);
    text1_->setText(kCode);
    text2_->setPlainText(QStringLiteral("an earlier result"));
    text3_->setText(kNotes);
}

void TestWindowAnswers::cleanup()
{
    form_.reset();
}

void TestWindowAnswers::LookUp(bool waitForPage)
{
    server_.lastLookupTarget.clear();
    QSignalSpy done(browser_, &platform::WebBrowser::DownloadComplete);
    QTest::mouseClick(form_->findChild<QWidget*>(QStringLiteral("StylerButton1")), Qt::LeftButton, {}, {10, 10});
    QTRY_VERIFY_WITH_TIMEOUT(!server_.lastLookupTarget.isEmpty(), 60000);
    if (waitForPage)
        QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 300000);
}

void TestWindowAnswers::Extract()
{
    QTest::mouseClick(form_->findChild<QWidget*>(QStringLiteral("StylerButton2")), Qt::LeftButton, {}, {10, 10});
}

void TestWindowAnswers::VerifyNothingTypedIsLost()
{
    QCOMPARE(text1_->text(), kCode);
    QCOMPARE(text3_->text(), kNotes);
    // The window still takes typing.
    text3_->setFocus();
    QTest::keyClicks(text3_, QStringLiteral("!"));
    QCOMPARE(text3_->text(), kNotes + u'!');
}

// The browser decodes the answer as its header or byte-order mark says; the result is the
// cleaned text the page shows, whatever the bytes were.
void TestWindowAnswers::answersNotInUtf8_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("shown"); // the page text, as the browser decodes it

    const QByteArray start = R"({"Url":"http:\/\/h\/)";
    const QString shownStart = QString::fromLatin1(start);
    QTest::newRow("bytes that are not UTF-8, declared UTF-8")
        << QByteArray("text/plain; charset=utf-8") << start + "\xff\xfe\xc4\xe3\"}"
        << shownStart + QString(4, QChar::ReplacementCharacter) + "\"}";
    QTest::newRow("GBK, declared GBK") << QByteArray("text/plain; charset=gbk") << start + "\xc4\xe3\xba\xc3\"}"
                                       << shownStart + QStringLiteral("你好\"}");
    QTest::newRow("UTF-16 with a byte-order mark, declared UTF-8")
        << QByteArray("text/plain; charset=utf-8") << Utf16LittleEndianWithMark(shownStart + QStringLiteral("码\"}"))
        << shownStart + QStringLiteral("码\"}");
}

void TestWindowAnswers::answersNotInUtf8()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, shown);
    server_.contentType = contentType;
    server_.body = body;

    LookUp(true);
    Extract();
    QCOMPARE(text2_->toPlainText(), QString::fromStdString(veskar::CleanLookupText(shown.toStdString())));
    QCOMPARE(messages_, QStringList());
    VerifyNothingTypedIsLost();
}

// The extract action works on whatever the browser holds, also while a page is loading.
void TestWindowAnswers::pageThatNeverFinishes_data()
{
    using Lookup = boundary::StandInServer::Lookup;
    QTest::addColumn<Lookup>("lookup");
    QTest::addColumn<QByteArray>("shownPart"); // what of the answer arrives

    // Longer than what the browser reads before it starts showing a page.
    QByteArray firstHalf;
    for (int i = 0; i < 40; ++i)
        firstHalf += R"({"Url":"http:\/\/h\/f?n=)" + QByteArray::number(i) + R"("},)";
    QTest::newRow("no answer at all") << Lookup::Silent << QByteArray();
    QTest::newRow("half an answer, then nothing") << Lookup::HalfThenSilent << firstHalf;
}

void TestWindowAnswers::pageThatNeverFinishes()
{
    using Lookup = boundary::StandInServer::Lookup;
    QFETCH(Lookup, lookup);
    QFETCH(QByteArray, shownPart);
    server_.lookup = lookup;
    server_.body = shownPart + shownPart;

    LookUp(false);
    const QString expected = QString::fromStdString(veskar::CleanLookupText(shownPart.toStdString()));
    // The part that has come is shown as it arrives; each press shows what is there now.
    QTRY_COMPARE_WITH_TIMEOUT((Extract(), text2_->toPlainText()), expected, 20000);
    QVERIFY(browser_->page()->isLoading());
    QCOMPARE(messages_, QStringList());
    VerifyNothingTypedIsLost();
}

// Text the result box takes whole, and text it refuses with a message.
void TestWindowAnswers::bigResults_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("shown");

    // Laid out at word boundaries, one word this long took seconds, and twice as long again
    // on the next press.
    QTest::newRow("one word of 512 Ki characters") << QByteArray(512 * 1024, 'x') << true;
    QTest::newRow("lines up to the result box's limit") << QByteArray(1024 * 1024, '\n') << true;
    QTest::newRow("one character over the limit") << QByteArray(1024 * 1024 + 1, '\n') << false;
}

void TestWindowAnswers::bigResults()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, shown);
    // A leading and a trailing letter keep the line breaks inside the page's text.
    server_.body = 'a' + body.chopped(2) + 'z';

    LookUp(true);
    Extract();
    if (shown) {
        QCOMPARE(text2_->toPlainText().size(), server_.body.size());
        QCOMPARE(text2_->toPlainText().toLatin1(), server_.body);
        QCOMPARE(messages_, QStringList());
    } else {
        QCOMPARE(text2_->toPlainText(), QString());
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].contains(QString::number(server_.body.size())), qPrintable(messages_[0]));
    }
    VerifyNothingTypedIsLost();
}

// 100 MiB in lines: the browser takes a minute to show it, and the window goes on answering
// meanwhile. Then the page either does not hand over its text within the wait, or hands over
// more than the result box takes: either way the box is empty and a message says why. Or
// its renderer runs out of memory on the page and ends: the message says the page is gone,
// and the box keeps what it had.
void TestWindowAnswers::hundredMebibyteAnswer()
{
    QByteArray line(99, 'a');
    line += '\n';
    server_.body = line.repeated(1024 * 1024);

    LookUp(false);
    // The window is checked while the browser takes the answer in.
    QTRY_VERIFY_WITH_TIMEOUT(server_.lookupBytesWritten > 0, 60000);
    VerifyNothingTypedIsLost();
    text3_->setText(kNotes);
    QSignalSpy done(browser_, &platform::WebBrowser::DownloadComplete);
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 300000);

    const QString before = text2_->toPlainText();
    Extract();
    QCOMPARE(messages_.size(), 1);
    if (messages_[0] == veskar::Form1Texts::PageGone()
        || messages_[0].startsWith(veskar::Form1Texts::LookupFailed(QString(), QString()).left(8))) {
        // The page's renderer ran out of memory on the answer, and the load ended with it:
        // nothing to read, nothing lost.
        QCOMPARE(text2_->toPlainText(), before);
    } else {
        QCOMPARE(text2_->toPlainText(), QString());
        QVERIFY2(messages_[0] == veskar::Form1Texts::PageDidNotAnswer(3)
                     || messages_[0].contains(QStringLiteral("超过结果框最多能放的")),
                 qPrintable(messages_[0]));
    }
    VerifyNothingTypedIsLost();
}

int main(int argc, char** argv)
{
    if (test_display::SkipWithout("a display for the window's browsers"))
        return test_display::kSkipExitCode;
    veskar::PrepareWebEngineEnvironment();
    QApplication app(argc, argv);
    TestWindowAnswers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowanswers.moc"
