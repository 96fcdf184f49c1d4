/*
 * Entry point: reads the tool's own arguments before Qt sees any, answers help and version, checks
 * standard output and the display, prepares the WebEngine environment, then builds the
 * application, shows Form1 and runs the event loop. The order matters: environment variables are
 * set before QApplication exists, the sandbox refusal comes after it so that a dialog can be
 * shown, and the demo service is declared before the window so that it is destroyed after it. A
 * tour or timing report, when asked for, is attached to the window before the loop starts. The
 * exit status comes from the loop, and becomes a failure when the printed result could not be
 * written.
 */
#include <cstdio>
#include <memory>
#include <optional>

#include <QtCore/QLoggingCategory>
#include <QtCore/QTextStream>
#include <QtWebEngineWidgets/QWebEngineView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include "app/demo/DemoService.h"
#include "app/veskar-helper/Buttons.h"
#include "app/veskar-helper/ChineseInterface.h"
#include "app/veskar-helper/HelperOptions.h"
#include "app/veskar-helper/TimingReport.h"
#include "app/veskar-helper/Tour.h"
#include "app/veskar-helper/WebEngineEnvironment.h"
#include "app/window/Form1.h"
#include "app/window/Form1Texts.h"
#include "platform/process/PlatformStart.h"
#include "platform/process/QtOptions.h"
#include "platform/process/StandardStreams.h"
#include "veskar/Version.h"

namespace {

// The exit code for a run that failed, as opposed to kUsageExitCode for wrong arguments or no
// display.
constexpr int kFailed = 1;

void Complain(const QString& message)
{
    // Every complaint starts with the program's name and is converted to the local 8-bit encoding.
    platform::WriteStandardError(QStringLiteral("veskar-helper: %1\n").arg(message).toLocal8Bit().toStdString());
}

// Help and version go to standard output; one that cannot take them is an error, not silence.
int Print(const QString& text)
{
    // An empty error text means the write went through.
    const std::string error = platform::WriteStandardOutput(text.toLocal8Bit().toStdString());
    if (error.empty())
        return 0;
    Complain(QStringLiteral("cannot write to standard output: %1").arg(QString::fromStdString(error)));
    return kFailed;
}

// Shared by the no-display complaint and the start guard's message.
const QString kHeadlessAdvice = QStringLiteral(
    "Run it in a desktop session, or without one on a virtual display (Debian package xvfb):\n"
    "  xvfb-run -a veskar-helper --demo\n"
    "From the source tree, ./scripts/run.sh does this by itself when there is no display.");

// Chromium will not start without its sandbox here: say so where the user looks.
void ShowSandboxRefusal(const QString& text)
{
    // The offscreen and minimal platforms have no screen for a dialog, so there the message goes
    // to standard error only.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, veskar::Form1Texts::Caption(), veskar::Form1Texts::SandboxUnavailable() + QStringLiteral("\n\n") + text);
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything opens a file: a closed standard stream must not be taken by one.
    platform::HoldClosedStandardStreams();

    // Starts at 1 to skip the program's own path.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const veskar::ParsedOptions parsed = veskar::ParseHelperOptions(arguments);
    if (!parsed.error.isEmpty()) {
        Complain(parsed.error + QLatin1Char('\n') + veskar::UsageLine());
        return veskar::kUsageExitCode;
    }
    const veskar::HelperOptions& options = parsed.options;
    if (options.help)
        return Print(veskar::HelpText());
    if (options.version)
        return Print(QStringLiteral("veskar-helper %1\n").arg(QLatin1String(veskar::kVersion.data(),
                                                                              qsizetype(veskar::kVersion.size()))));
    // The tour and the timing report print their results on standard output, so with that stream
    // closed the run could only fail silently.
    if ((options.tour || options.reportTiming) && platform::StandardStreamWasClosed(1)) {
        Complain(QStringLiteral("%1 prints on standard output, which is closed")
                     .arg(options.tour ? QStringLiteral("--tour") : QStringLiteral("--report-timing")));
        return kFailed;
    }
    // A platform chosen on the command line may need no display, so the display variables are
    // required only without one.
    if (!options.platformChosen && !platform::DisplayNamed()) {
        Complain(QStringLiteral("no display found: neither DISPLAY nor WAYLAND_DISPLAY is set, so there is no "
                                "screen for the window.\n")
                 + kHeadlessAdvice);
        return veskar::kUsageExitCode;
    }

    // Done before QApplication, since QtWebEngine reads these variables when it starts.
    const veskar::Sandbox sandbox = veskar::PrepareWebEngineEnvironment();
    veskar::PrepareChineseBrowser();
    const QString sandboxMessage = veskar::SandboxMessage(sandbox);
    // The Unavailable message waits until the application exists, so that it can also be shown in
    // a dialog.
    if (sandbox != veskar::Sandbox::Unavailable && !sandboxMessage.isEmpty())
        Complain(sandboxMessage);
    // WebEngine lists its start-up settings on every start; QT_LOGGING_RULES can bring them back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));

    // Qt gets its own options only: our arguments are read above, and a pick code that looks
    // like one of Qt's options must not be taken by Qt.
    platform::QtArgv qtArgv(argv[0], options.qtArguments);
    // The guard covers only the construction of QApplication; the optional lets it end right after
    // instead of at the end of main.
    std::optional<platform::PlatformStartGuard> starting(
        std::in_place, QStringLiteral("veskar-helper"),
        QStringLiteral("Check that DISPLAY (or WAYLAND_DISPLAY, or -platform) names a display that is running.\n")
            + kHeadlessAdvice,
        veskar::kUsageExitCode);
    QApplication app(qtArgv.Argc(), qtArgv.Argv());
    starting.reset();
    veskar::InstallChineseTranslations(app);

    // Returns before any browser is created, so Chromium never starts without the sandbox unless
    // the user asked for that.
    if (sandbox == veskar::Sandbox::Unavailable) {
        Complain(sandboxMessage);
        ShowSandboxRefusal(sandboxMessage);
        return kFailed;
    }

    veskar::Form1Hosts hosts = veskar::Form1Hosts::Default();
    // A host given on the command line replaces the default one.
    if (!options.serviceHost.isEmpty())
        hosts.serviceHost = options.serviceHost;
    if (!options.siteHost.isEmpty())
        hosts.siteHost = options.siteHost;

    // Declared before the window, so it outlives the pages the window shows from it.
    std::unique_ptr<veskar::demo::DemoService> demo;
    if (options.demo) {
        demo = std::make_unique<veskar::demo::DemoService>();
        if (!demo->Start()) {
            Complain(demo->ErrorString());
            return kFailed;
        }
        // In demo mode both the lookup service and the site pages come from the local demo
        // service.
        hosts.serviceHost = hosts.siteHost = demo->Host();
        // Flushed at once, so a caller reading a pipe sees the address and codes before the event
        // loop starts.
        std::printf("veskar-helper: demo service at http://%s; demo pick codes: demo01, demo02\n",
                    qPrintable(demo->Host()));
        std::fflush(stdout);
    }

    veskar::Form1Services services;
    services.makeButton = veskar::MakeCommandButtons();
    veskar::Form1 window(hosts, services);
    window.show();
    if (options.reportTiming) {
        new veskar::TimingReport(window, {window.findChild<QWebEngineView*>(QStringLiteral("WebBrowser2")),
                                          window.findChild<QWebEngineView*>(QStringLiteral("WebBrowser3"))});
    }

    // Declared before the loop runs, so the streams outlive everything the tour writes through
    // them.
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (options.tour) {
        auto* tour = new veskar::Tour(window, options.tourCode, options.screenshotPath, out, err);
        // Queued, so the loop exits only after Finished has returned to the tour.
        QObject::connect(tour, &veskar::Tour::Finished, &app, &QApplication::exit, Qt::QueuedConnection);
        tour->Start();
    }
    // The exit code a tour gives through Finished becomes the loop's result.
    int status = app.exec();
    // A result that did not reach standard output (a full device) is a failure, not silence.
    out.flush();
    // A tour that succeeded (status 0) but whose output could not be written returns kFailed; a
    // nonzero status is kept as it is.
    if ((options.tour || options.reportTiming)
        && (out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout))) {
        Complain(QStringLiteral("cannot write the result to standard output"));
        status = status != 0 ? status : kFailed;
    }
    return status;
}
