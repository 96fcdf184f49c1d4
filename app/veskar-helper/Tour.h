#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTextStream>
#include <QtCore/QTimer>

class QWidget;

namespace veskar {

class FirstLoads;

// One lookup and extract on the main window, done as a user would, for a demonstration
// without a person at the screen: once the help and version pages have loaded, click into
// Text1, type the code, click StylerButton1, wait for WebBrowser1's download to complete,
// click StylerButton2. Then the result box's text goes to out, and the window, when a path
// is given, to a screenshot. Each wait is bounded; a wait that runs out ends the tour with
// a message on err that names what did not arrive.
class Tour : public QObject {
    Q_OBJECT

public:
    static constexpr int kPagesWaitMs = 30000;
    static constexpr int kLookupWaitMs = 15000;
    // A loaded page appears in its view a few frames later; the screenshot waits for it
    // this long at most, then shows what there is.
    static constexpr int kShowWaitMs = 3000;
    static constexpr int kShowPollMs = 50;

    Tour(QWidget& window, QString code, QString screenshotPath, QTextStream& out, QTextStream& err);

    // Begins waiting for the side pages.
    void Start();

    // What the wait's timer does when it runs out; public so tests need not wait.
    void TimeOut();

    bool Waiting() const { return deadline_.isActive(); }

signals:
    // 0 when the tour went through, 1 when it did not.
    void Finished(int exitCode);

private:
    void LookUp();
    void Extract();
    void ScreenshotWhenShown();
    bool SaveScreenshot();
    void Succeed();
    void Fail(const QString& what);
    void Wait(int milliseconds, QString what);

    QWidget& window_;
    QString code_;
    QString screenshotPath_;
    QTextStream& out_;
    QTextStream& err_;
    FirstLoads* sidePages_ = nullptr;
    QTimer deadline_;
    QTimer showPoll_;
    QElapsedTimer showing_;
    QString waitingFor_;
    QMetaObject::Connection lookupDone_;
    bool finished_ = false;
};

} // namespace veskar
