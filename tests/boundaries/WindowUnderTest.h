#pragma once

#include <memory>

#include <QtCore/QStringList>

#include "tests/boundaries/StandInServer.h"
#include "app/window/Form1.h"

// The main window for boundary tests, shown, with both of its hosts on the stand-in
// service: the banner "opens" its page without a browser, and every message the window
// would show in a box is written down instead.
namespace boundary {

inline std::unique_ptr<veskar::Form1> ShowWindow(const StandInServer& server, QStringList& messages)
{
    veskar::Form1Services services;
    services.openUrl = [](const QUrl&) { return true; };
    services.showMessage = [&messages](QWidget*, const QString&, const QString& text) { messages << text; };
    auto form = std::make_unique<veskar::Form1>(veskar::Form1Hosts{server.Host(), server.Host()}, services);
    form->show();
    return form;
}

} // namespace boundary
