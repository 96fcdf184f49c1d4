#pragma once

#include <functional>

#include <QtCore/QString>

// What QtWebEngine needs before the application object exists, and whether its sandbox is on.
//
// Chromium's sandbox keeps a page that breaks into its renderer away from the user's files. It
// stays on for every user but root; only the user can turn it off (QTWEBENGINE_DISABLE_SANDBOX,
// or --no-sandbox in QTWEBENGINE_CHROMIUM_FLAGS). As root Chromium refuses to start sandboxed,
// so there it is turned off, and the program says so. Where the sandbox cannot start (no user
// namespaces for this user), the program does not start the browser without it: it says why
// and how to go on.
namespace veskar {

enum class Sandbox {
    On,           // the ordinary case
    OffForRoot,   // root: Chromium cannot sandbox as root
    OffAsAsked,   // the user turned it off
    Unavailable,  // it cannot start here and nobody said to go without
};

// The choice, from the facts it rests on. namespacesWork is only asked when it matters.
//
//   root | user turned it off | user namespaces work | choice
//   -----+--------------------+----------------------+-------------
//   yes  | either             | not asked            | OffForRoot
//   no   | yes                | not asked            | OffAsAsked
//   no   | no                 | yes                  | On
//   no   | no                 | no                   | Unavailable
Sandbox ChooseSandbox(bool root, bool userTurnedOff, const std::function<bool()>& namespacesWork);

// What the program says about a choice: one line for standard error ("" for On), or for
// Unavailable the reason it does not start and what the user can do.
QString SandboxMessage(Sandbox sandbox);

// Whether the environment turns the sandbox off: QTWEBENGINE_DISABLE_SANDBOX set (to anything,
// as QtWebEngine reads it) or --no-sandbox among QTWEBENGINE_CHROMIUM_FLAGS.
bool SandboxTurnedOffByUser();

// Chooses, then sets what QtWebEngine reads: the sandbox variable for root, and unless the user
// has set QTWEBENGINE_CHROMIUM_FLAGS, no calls home and, without a GPU, no attempt at one.
// Variables the user has set are left as they are.
Sandbox PrepareWebEngineEnvironment();

} // namespace veskar
