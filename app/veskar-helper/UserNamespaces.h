#pragma once

// Whether this user may create the namespaces Chromium's sandbox puts its renderers in (a new
// user, process-number and network namespace). Without them, and without Chromium's setuid
// helper (which QtWebEngine does not ship), the sandbox cannot start and Chromium gives up.
namespace veskar {

// Asks the system by trying, in a short-lived child process: the answer depends on the kernel,
// its settings and any security module, not on one file. Call before other threads exist.
bool UserNamespacesWork();

} // namespace veskar
