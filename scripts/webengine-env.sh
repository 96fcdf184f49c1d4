# Sourced: what QtWebEngine needs on these machines, by the rule veskar-helper itself follows
# (app/veskar-helper/WebEngineEnvironment.h). Chromium's sandbox stays on for every user but
# root, unless the user has turned it off (QTWEBENGINE_DISABLE_SANDBOX, or --no-sandbox in
# QTWEBENGINE_CHROMIUM_FLAGS); as root Chromium cannot start sandboxed, so it is off there,
# and veskar-helper says so when it starts. Variables already set are left as they are.
if [ "$(id -u)" -eq 0 ] && [ -z "${QTWEBENGINE_DISABLE_SANDBOX+set}" ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
if [ -z "${QTWEBENGINE_CHROMIUM_FLAGS+set}" ]; then
  # No calls home; no GPU on the virtual displays the scripts run on.
  QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --disable-background-networking"
  if [ "$(id -u)" -eq 0 ]; then
    QTWEBENGINE_CHROMIUM_FLAGS="$QTWEBENGINE_CHROMIUM_FLAGS --no-sandbox"
  fi
  export QTWEBENGINE_CHROMIUM_FLAGS
fi
