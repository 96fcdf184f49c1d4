/*
 * Drives one scripted lookup through the main window as a chain of callbacks: Start waits for the
 * two side pages, LookUp types the code and clicks the lookup button, Extract runs once
 * WebBrowser1's download completes and clicks the extract button, and ScreenshotWhenShown polls
 * until the lookup view shows pixels before saving the window. A single deadline timer guards
 * whichever step is waiting, and waitingFor_ names that step for the failure message. finished_ is
 * shared by the steps so that a late callback, such as an answer arriving after the wait ran out,
 * does nothing. The tour ends by emitting Finished, 0 from Succeed and 1 from Fail.
 */
#include "app/veskar-helper/Tour.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include "platform/web/WebBrowser.h"
#include "app/veskar-helper/FirstLoads.h"
#include "app/veskar-helper/UserInput.h"

namespace veskar {

namespace {

// Finds a child by object name and type; the assertion stops a debug build when a control was
// renamed or retyped, while a release build returns null.
template <typename T = QWidget>
T* Control(QWidget& window, const char* name)
{
    T* control = window.findChild<T*>(QLatin1String(name));
    Q_ASSERT_X(control, "Tour", name);
    return control;
}

// A view that has drawn nothing yet is a single colour all over.
bool ShowsSomething(QWidget* view)
{
    // Converting to RGB32 gives every pixel one 32-bit word, so each scan line can be read below
    // as an array of QRgb.
    const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return false;
    // Every pixel is compared with the top-left one; a uniform image, including a one-pixel one,
    // counts as showing nothing.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != first)
                return true;
    }
    return false;
}

} // namespace

// Parented to the window, so the tour is deleted with it.
Tour::Tour(QWidget& window, QString code, QString screenshotPath, QTextStream& out, QTextStream& err)
    : QObject(&window), window_(window), code_(std::move(code)), screenshotPath_(std::move(screenshotPath)),
      out_(out), err_(err)
{
    // The interval is set by each Wait; single-shot, so a wait runs out once.
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &Tour::TimeOut);
    // Restarted by each poll that finds the view still blank.
    showPoll_.setSingleShot(true);
    showPoll_.setInterval(kShowPollMs);
    connect(&showPoll_, &QTimer::timeout, this, &Tour::ScreenshotWhenShown);
    // Made now, before the event loop runs, so that no page can finish unseen.
    sidePages_ = new FirstLoads({Control<QWebEngineView>(window_, "WebBrowser2"),
                                 Control<QWebEngineView>(window_, "WebBrowser3")},
                                this);
}

void Tour::Start()
{
    // Pages that finished before Start was called send no further Loaded signal, so that case goes
    // on at once.
    if (sidePages_->AllLoaded())
        return LookUp();
    Wait(kPagesWaitMs, QStringLiteral("the help and version pages (WebBrowser2, WebBrowser3) to load"));
    // Single-shot, so LookUp runs once even if Loaded comes again; Fail cuts it if the wait runs
    // out first.
    connect(sidePages_, &FirstLoads::Loaded, this, &Tour::LookUp, Qt::SingleShotConnection);
}

void Tour::TimeOut()
{
    if (finished_)
        return;
    // The interval is the one the last Wait started, so a page wait that runs out reads "gave up
    // after 30 s waiting for the help and version pages ...".
    Fail(QStringLiteral("gave up after %1 s waiting for %2").arg(deadline_.interval() / 1000.0).arg(waitingFor_));
}

// start(milliseconds) sets the interval and restarts the timer, so a new wait replaces the
// previous one.
void Tour::Wait(int milliseconds, QString what)
{
    waitingFor_ = std::move(what);
    deadline_.start(milliseconds);
}

void Tour::LookUp()
{
    // Ends the page wait; the lookup wait is armed below.
    deadline_.stop();
    window_.activateWindow(); // a user's clicks would have brought it to the front
    auto* text1 = Control<QLineEdit>(window_, "Text1");
    ClickWidget(text1); // empties it
    TypeText(&window_, code_);
    // A mismatch means the keys went somewhere else, for example when the focus was not in Text1.
    if (text1->text() != code_)
        return Fail(QStringLiteral("typing '%1' into Text1 gave '%2'").arg(code_, text1->text()));

    // Queued: the next click comes from the event loop, as a user's would, after the
    // window's own handler of the same download.
    auto* browser = Control<platform::WebBrowser>(window_, "WebBrowser1");
    // The connection is kept so that Fail can cut it when the lookup wait runs out first.
    lookupDone_ = connect(browser, &platform::WebBrowser::DownloadComplete, this, &Tour::Extract,
                          Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Armed before the click, so the deadline covers the whole load that the click starts.
    Wait(kLookupWaitMs, QStringLiteral("the lookup answer in WebBrowser1"));
    ClickWidget(Control(window_, "StylerButton1"));
}

void Tour::Extract()
{
    if (finished_)
        return; // the wait ran out just before the answer came
    // Text2 is read straight after the click, so the result printed is whatever the click's
    // handler left there.
    deadline_.stop();
    ClickWidget(Control(window_, "StylerButton2"));
    out_ << "cleaned result for pick code '" << code_ << "':\n"
         << Control<QPlainTextEdit>(window_, "Text2")->toPlainText() << Qt::endl;
    // Without a screenshot path the tour succeeds as soon as the result is printed.
    if (screenshotPath_.isEmpty())
        return Succeed();
    // Measures how long the screenshot has waited for the view to show something.
    showing_.start();
    ScreenshotWhenShown();
}

void Tour::ScreenshotWhenShown()
{
    // With kShowPollMs 50 and kShowWaitMs 3000, a view that stays blank is polled about 60 times,
    // then the window is taken as it is.
    if (!ShowsSomething(Control(window_, "WebBrowser1")) && showing_.elapsed() < kShowWaitMs) {
        showPoll_.start();
        return;
    }
    showPoll_.stop();
    // SaveScreenshot reports its own failure, so only success is handled here.
    if (SaveScreenshot())
        Succeed();
}

void Tour::Succeed()
{
    finished_ = true;
    emit Finished(0);
}

bool Tour::SaveScreenshot()
{
    const QImage shot = window_.grab().toImage();
    // QImage::save picks the file format from the path's suffix; an unknown suffix or an
    // unwritable path fails here.
    if (shot.isNull() || !shot.save(screenshotPath_)) {
        Fail(QStringLiteral("could not write the screenshot to '%1'").arg(screenshotPath_));
        return false;
    }
    out_ << "screenshot: " << screenshotPath_ << Qt::endl;
    return true;
}

// Stops the deadline and cuts the pending connections, so no later download or page load carries
// the tour on after Finished(1).
void Tour::Fail(const QString& what)
{
    deadline_.stop();
    disconnect(lookupDone_);
    // Removes every connection from the page watcher to the tour, whichever step made it.
    disconnect(sidePages_, nullptr, this, nullptr);
    err_ << "veskar-helper: tour: " << what << Qt::endl;
    finished_ = true;
    emit Finished(1);
}

} // namespace veskar
