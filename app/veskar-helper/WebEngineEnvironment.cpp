#include "app/veskar-helper/WebEngineEnvironment.h"

#include <unistd.h>

#include <QtCore/QByteArrayList>
#include <QtCore/QFileInfo>
#include <QtCore/QtGlobal>

namespace veskar {

void PrepareWebEngineEnvironment()
{
    const bool root = ::geteuid() == 0;
    if (root && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        return;
    // No update checks or other calls home: the tool talks to the pages it shows, nothing else.
    QByteArrayList flags{"--disable-background-networking"};
    if (root)
        flags << "--no-sandbox";
    if (!QFileInfo::exists(QStringLiteral("/dev/dri")))
        flags << "--disable-gpu";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.join(' '));
}

} // namespace veskar
