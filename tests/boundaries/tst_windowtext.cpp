#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include "StandInServer.h"
#include "veskar-helper/WebEngineEnvironment.h"
#include "window/Form1.h"

// The pick-code box takes a code of any length and the lookup sends all of it: the code goes
// out unchecked. A QLineEdit stops at 32767 characters unless told otherwise, and used to cut
// a longer pasted code without a word, so a different code was looked up.
class TestWindowText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pastedCodeIsKeptWhole_data();
    void pastedCodeIsKeptWhole();

private:
    boundary::StandInServer server_;
};

void TestWindowText::initTestCase()
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        QSKIP("needs a display for the window's browsers: run under xvfb-run -a");
    QVERIFY(server_.Listen());
    server_.body = "{}";
}

void TestWindowText::pastedCodeIsKeptWhole_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("one past QLineEdit's default limit") << 32768;
    QTest::newRow("40000 characters") << 40000;
}

void TestWindowText::pastedCodeIsKeptWhole()
{
    QFETCH(int, length);
    const QString code(length, u'k');
    veskar::Form1Services services;
    services.openUrl = [](const QUrl&) { return true; };
    veskar::Form1 form({server_.Host(), server_.Host()}, services);
    form.show();

    auto* text1 = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(text1);
    text1->clear();
    text1->insert(code);   // what a paste does
    QCOMPARE(text1->text().size(), code.size());

    server_.lastLookupTarget.clear();
    auto* lookup = form.findChild<QWidget*>(QStringLiteral("StylerButton1"));
    QVERIFY(lookup);
    QTest::mouseClick(lookup, Qt::LeftButton, {}, QPoint(10, 10));
    // The help and version pages come from the same server and may arrive after the lookup.
    QTRY_VERIFY_WITH_TIMEOUT(!server_.lastLookupTarget.isEmpty(), 60000);
    QVERIFY(server_.lastLookupTarget.contains("pickcode=" + code.toLatin1() + "&checksum="));
}

int main(int argc, char** argv)
{
    veskar::PrepareWebEngineEnvironment();
    QApplication app(argc, argv);
    TestWindowText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowtext.moc"
