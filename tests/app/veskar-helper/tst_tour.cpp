/*
 * Drives veskar::Tour against a real Form1 and checks what it prints, what reaches the demo
 * service, and how it gives up. initTestCase starts one demo service for the whole run. StartTour
 * builds a Form1 with the command buttons, creates the Tour before showing the window and starting
 * the tour, and returns it so a QSignalSpy can wait for Finished and its exit code. Standard
 * output and error text go into two in-memory streams, which cleanup empties along with the form.
 * The time-out rows use SilentServer, which accepts connections and never replies, to stall
 * whichever host they point at.
 */
#include <algorithm>
#include <memory>

#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include "tests/common/WindowTestMain.h"
#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoService.h"
#include "app/lookup/CleanLookupText.h"
#include "app/veskar-helper/Buttons.h"
#include "app/veskar-helper/Tour.h"
#include "app/window/Form1.h"

using veskar::Form1;
using veskar::Tour;

namespace {

// Upper bound, in milliseconds, for waiting on both Finished and the lookup browser's loadStarted.
constexpr int kTourWaitMs = 20000;

// Takes connections and never answers them: a page from here never finishes loading.
class SilentServer : public QTcpServer {
public:
    SilentServer()
    {
        // Port 0 lets the system choose a free port, which Host reads back; callers check
        // isListening because the result of listen is not kept.
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection and parents each socket to the server, so none is
            // answered or closed until the server itself is destroyed.
            while (QTcpSocket* socket = nextPendingConnection())
                socket->setParent(this);
        });
    }
    QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(serverPort()); }
};

bool OneColour(const QImage& image)
{
    // Both images are compared in one format, so the fill colour taken from pixel (0, 0) matches
    // exactly; an all-white region returns true.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage filled(rgb.size(), rgb.format());
    filled.fill(rgb.pixel(0, 0));
    return rgb == filled;
}

QString Clean(const QByteArray& answer)
{
    // Applies the same cleaning whose result the tour is expected to print, so the expected output
    // is derived from the raw demo answer.
    return QString::fromStdString(veskar::CleanLookupText(answer.toStdString()));
}

} // namespace

class TestTour : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void looksUpAndExtracts_data();
    void looksUpAndExtracts();
    void timeOutNamesWhatDidNotArrive_data();
    void timeOutNamesWhatDidNotArrive();

private:
    Tour* StartTour(veskar::Form1Hosts hosts, const QString& code, const QString& screenshot);

    std::unique_ptr<veskar::demo::DemoService> service_;
    std::unique_ptr<Form1> form_;
    QString out_, err_;
    // These members are declared after out_ and err_, so the strings already exist when the
    // streams are built around them.
    QTextStream outStream_{&out_}, errStream_{&err_};
};

void TestTour::initTestCase()
{
    service_ = std::make_unique<veskar::demo::DemoService>();
    QVERIFY2(service_->Start(), qPrintable(service_->ErrorString()));
}

void TestTour::cleanup()
{
    // Clearing the captured text keeps one row's output from being compared in the next.
    form_.reset();
    out_.clear();
    err_.clear();
}

Tour* TestTour::StartTour(veskar::Form1Hosts hosts, const QString& code, const QString& screenshot)
{
    veskar::Form1Services services;
    // The factory built with no arguments is what the program itself uses.
    services.makeButton = veskar::MakeCommandButtons();
    form_ = std::make_unique<Form1>(std::move(hosts), std::move(services));
    // As the program does it: the tour is made before the event loop gets to run.
    auto* tour = new Tour(*form_, code, screenshot, outStream_, errStream_);
    // The tour exists before the window is shown, and Start comes only after show.
    form_->show();
    tour->Start();
    return tour;
}

void TestTour::looksUpAndExtracts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("screenshot");

    QTest::newRow("demo code with a screenshot") << "demo01" << true;
    QTest::newRow("unknown code, no screenshot: the error answer cleaned") << "zz99" << false;
    // A long pasted code must still reach the service once and unchanged.
    QTest::newRow("a code of 10 000 letters, pasted") << QString(10000, u'k') << false;
}

void TestTour::looksUpAndExtracts()
{
    QFETCH(QString, code);
    QFETCH(bool, screenshot);

    QTemporaryDir dir;
    const QString shotPath = screenshot ? dir.filePath(QStringLiteral("window.png")) : QString();
    // Earlier rows leave requests behind; clearing them makes the count of exactly one below
    // meaningful.
    service_->ClearRequests();
    Tour* tour = StartTour({service_->Host(), service_->Host()}, code, shotPath);
    QSignalSpy finished(tour, &Tour::Finished);
    QVERIFY(finished.wait(kTourWaitMs));
    QCOMPARE(finished.first().first().toInt(), 0);
    QCOMPARE(err_, QString());

    // Typed as a user would: the code reached the service once, unchanged.
    QCOMPARE(form_->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), code);
    // The trailing '&' makes the match cover the whole code, so "pickcode=demo01&" does not also
    // match a request for "demo012".
    const QByteArray sent = "pickcode=" + code.toUtf8() + "&";
    const QList<QByteArray> requests = service_->Requests();
    QCOMPARE(std::count_if(requests.begin(), requests.end(), [&](const QByteArray& r) { return r.contains(sent); }), 1);

    QString expected = QStringLiteral("cleaned result for pick code '%1':\n%2\n")
                           .arg(code, Clean(veskar::demo::PickCodeAnswer(code, service_->Host())));
    if (screenshot)
        expected += QStringLiteral("screenshot: %1\n").arg(shotPath);
    QCOMPARE(out_, expected);

    if (screenshot) {
        const QImage shot(shotPath);
        // Dividing by the device pixel ratio compares logical size, so a high-DPI capture of the
        // 911×559 window still passes.
        QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(911, 559));
        // The lookup browser (16,136 665×129) shows the answer, not a page not yet drawn.
        QVERIFY(!OneColour(shot.copy(QRect(16, 136, 665, 129))));
    }
}

void TestTour::timeOutNamesWhatDidNotArrive_data()
{
    QTest::addColumn<bool>("sidePagesArrive");
    QTest::addColumn<QString>("message");

    QTest::newRow("side pages never load") << false << "the help and version pages";
    QTest::newRow("lookup answer never arrives") << true << "the lookup answer in WebBrowser1";
}

void TestTour::timeOutNamesWhatDidNotArrive()
{
    QFETCH(bool, sidePagesArrive);
    QFETCH(QString, message);

    SilentServer silent;
    QVERIFY(silent.isListening());
    // The service host is always the silent server, so the lookup answer never arrives; only the
    // site host decides whether the side pages load.
    const QString site = sidePagesArrive ? service_->Host() : silent.Host();
    Tour* tour = StartTour({silent.Host(), site}, QStringLiteral("demo01"), QString());
    QSignalSpy finished(tour, &Tour::Finished);

    if (sidePagesArrive) {
        // The tour has clicked the lookup button once the lookup browser starts its load.
        auto* lookup = form_->findChild<QWebEngineView*>(QStringLiteral("WebBrowser1"));
        // The spy is attached before waiting, so the load start that marks the lookup click is not
        // missed.
        QSignalSpy started(lookup, &QWebEngineView::loadStarted);
        QVERIFY(started.wait(kTourWaitMs));
    }
    // The tour must still be waiting when its time-out is forced, or TimeOut would have nothing to
    // give up on.
    QVERIFY(tour->Waiting());
    tour->TimeOut(); // what the bounded wait does when it runs out
    // Finished is checked right after TimeOut without any wait, so the signal is emitted during
    // that call, with exit code 1.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), 1);
    // The message must name whatever never arrived, and nothing may have been printed on standard
    // output.
    QVERIFY2(err_.startsWith(u"veskar-helper: tour: gave up after"_qs) && err_.contains(message), qPrintable(err_));
    QCOMPARE(out_, QString());
}

WINDOW_TEST_MAIN(TestTour)
#include "tst_tour.moc"
