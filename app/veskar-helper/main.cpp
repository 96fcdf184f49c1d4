#include <cstdio>
#include <memory>

#include <QtCore/QLoggingCategory>
#include <QtCore/QTextStream>
#include <QtWebEngineWidgets/QWebEngineView>
#include <QtWidgets/QApplication>

#include "app/demo/DemoService.h"
#include "app/veskar-helper/Buttons.h"
#include "app/veskar-helper/ChineseInterface.h"
#include "app/veskar-helper/HelperOptions.h"
#include "app/veskar-helper/TimingReport.h"
#include "app/veskar-helper/Tour.h"
#include "app/veskar-helper/WebEngineEnvironment.h"
#include "app/window/Form1.h"

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const veskar::ParsedOptions parsed = veskar::ParseHelperOptions(arguments);
    if (!parsed.error.isEmpty()) {
        std::fprintf(stderr, "veskar-helper: %s\n%s\n", qPrintable(parsed.error), qPrintable(veskar::Usage()));
        return veskar::kUsageExitCode;
    }
    if (parsed.options.help) {
        std::printf("%s\n", qPrintable(veskar::Usage()));
        return 0;
    }

    veskar::PrepareWebEngineEnvironment();
    veskar::PrepareChineseBrowser();
    // WebEngine lists its start-up settings on every start; QT_LOGGING_RULES can bring them back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    // Our options are read above; Qt gets none of them.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    veskar::InstallChineseTranslations(app);

    veskar::Form1Hosts hosts = veskar::Form1Hosts::Default();
    if (!parsed.options.serviceHost.isEmpty())
        hosts.serviceHost = parsed.options.serviceHost;
    if (!parsed.options.siteHost.isEmpty())
        hosts.siteHost = parsed.options.siteHost;

    // Declared before the window, so it outlives the pages the window shows from it.
    std::unique_ptr<veskar::demo::DemoService> demo;
    if (parsed.options.demo) {
        demo = std::make_unique<veskar::demo::DemoService>();
        if (!demo->Start()) {
            std::fprintf(stderr, "veskar-helper: %s\n", qPrintable(demo->ErrorString()));
            return 1;
        }
        hosts.serviceHost = hosts.siteHost = demo->Host();
        std::printf("veskar-helper: demo service at http://%s; demo pick codes: demo01, demo02\n",
                    qPrintable(demo->Host()));
        std::fflush(stdout);
    }

    veskar::Form1Services services;
    services.makeButton = veskar::MakeCommandButtons();
    veskar::Form1 window(hosts, services);
    window.show();
    if (parsed.options.reportTiming) {
        new veskar::TimingReport(window, {window.findChild<QWebEngineView*>(QStringLiteral("WebBrowser2")),
                                          window.findChild<QWebEngineView*>(QStringLiteral("WebBrowser3"))});
    }

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (parsed.options.tour) {
        auto* tour = new veskar::Tour(window, parsed.options.tourCode, parsed.options.screenshotPath, out, err);
        QObject::connect(tour, &veskar::Tour::Finished, &app, &QApplication::exit, Qt::QueuedConnection);
        tour->Start();
    }
    return app.exec();
}
