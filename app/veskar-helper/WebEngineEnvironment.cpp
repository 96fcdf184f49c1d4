/*
 * Decides whether Chromium's sandbox runs, and writes the environment variables QtWebEngine reads,
 * before the application object exists. ChooseSandbox is pure and takes the namespace probe as a
 * callback, so the probe runs only when neither root nor the user's settings already decide.
 * PrepareWebEngineEnvironment gathers the real facts, feeds them to ChooseSandbox, and only adds
 * variables the user has not set. SandboxMessage turns the choice into the text the program
 * prints.
 */
#include "app/veskar-helper/WebEngineEnvironment.h"

#include <unistd.h>

#include <QtCore/QByteArrayList>
#include <QtCore/QFileInfo>
#include <QtCore/QtGlobal>

#include "app/veskar-helper/UserNamespaces.h"

namespace veskar {

Sandbox ChooseSandbox(bool root, bool userTurnedOff, const std::function<bool()>& namespacesWork)
{
    if (root)
        return Sandbox::OffForRoot;
    if (userTurnedOff)
        return Sandbox::OffAsAsked;
    // The probe runs last because it starts a child process, which root and a user who turned the
    // sandbox off never need.
    return namespacesWork() ? Sandbox::On : Sandbox::Unavailable;
}

QString SandboxMessage(Sandbox sandbox)
{
    switch (sandbox) {
    case Sandbox::On:
        return {};
    case Sandbox::OffForRoot:
        return QStringLiteral("the browser's sandbox is off: Chromium cannot sandbox its pages when run as "
                              "root. Run the tool as an ordinary user to keep it on.");
    case Sandbox::OffAsAsked:
        return QStringLiteral("the browser's sandbox is off, as QTWEBENGINE_DISABLE_SANDBOX or --no-sandbox "
                              "in QTWEBENGINE_CHROMIUM_FLAGS asks.");
    case Sandbox::Unavailable:
        return QStringLiteral(
            "the browser's sandbox cannot start on this machine: this user may not create user namespaces "
            "(see /proc/sys/user/max_user_namespaces and, on Debian, the sysctl "
            "kernel.unprivileged_userns_clone). The tool does not show web pages without the sandbox "
            "unless you say so. Either let users create namespaces (sysctl -w "
            "kernel.unprivileged_userns_clone=1 as root), or start the tool with "
            "QTWEBENGINE_DISABLE_SANDBOX=1 to run without the sandbox at your own risk.");
    }
    // Reached only for a value outside the enumerators, since every case above returns.
    return {};
}

bool SandboxTurnedOffByUser()
{
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return true;
    // Flags are split on single spaces: "--foo --no-sandbox" gives "--foo" and "--no-sandbox", and
    // the second matches exactly.
    const QByteArrayList flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' ');
    return flags.contains("--no-sandbox");
}

Sandbox PrepareWebEngineEnvironment()
{
    const Sandbox sandbox = ChooseSandbox(::geteuid() == 0, SandboxTurnedOffByUser(), &UserNamespacesWork);
    // Only root needs the variable added; OffAsAsked already comes from the user's own setting.
    if (sandbox == Sandbox::OffForRoot && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The user's own flags are left whole, so neither flag below is added to them.
    if (qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        return sandbox;
    // No update checks or other calls home: the tool talks to the pages it shows, nothing else.
    QByteArrayList flags{"--disable-background-networking"};
    // Without a /dev/dri device there is no GPU to use, so the flags become
    // "--disable-background-networking --disable-gpu".
    if (!QFileInfo::exists(QStringLiteral("/dev/dri")))
        flags << "--disable-gpu";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.join(' '));
    return sandbox;
}

} // namespace veskar
