#pragma once

namespace veskar {

// What QtWebEngine needs before the application object exists: as root, Chromium's sandbox
// cannot start, and without a GPU (a virtual display) it must not try one. Variables the
// user has set are left as they are.
void PrepareWebEngineEnvironment();

} // namespace veskar
