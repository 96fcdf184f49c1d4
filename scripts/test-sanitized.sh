#!/usr/bin/env bash
# Builds everything of ours with AddressSanitizer and UndefinedBehaviorSanitizer into
# ${ASAN_BUILD_DIR:-build-asan} (the "asan" preset: -O1, assertions on) and runs the whole
# test suite under them, GUI tests on a virtual display as scripts/test.sh does. Any
# sanitizer report ends the program with an error, so its test fails. Arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ASAN_BUILD_DIR:-$root/build-asan}
"$root/scripts/install-deps.sh"
(cd "$root" && cmake --preset asan -B "$build" >/dev/null)
cmake --build "$build" -j"$(nproc)"
. "$root/scripts/webengine-env.sh"

# The first report ends the program (status 1). Use-after-return and initialisation-order
# checks are off by default in ASan and catch faults the rest does not.
strict="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1"
strict+=":strict_init_order=1:detect_odr_violation=2"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Leaks that Qt, fontconfig, QtWebEngine and the X/GL libraries make themselves; see the file.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"

# Tests whose program runs QtWebEngine get two checks fewer, for faults that are Chromium's
# and Mesa's, not ours; every other check stays on:
# - new_delete_type_mismatch: Chromium's own code in libQt6WebEngineCore frees some objects
#   with a sized delete whose size differs from the allocation (when a web page is torn down).
# - detect_leaks: Mesa's software GL driver (swrast_dri.so, loaded for Qt's share context)
#   leaks, and is unloaded before the leak check runs, so its frames have no module name and
#   no suppression can name them. Our code's leaks are covered by every other test.
# A test counts as running QtWebEngine when its program links it, or when it is registered
# with the browser's settings (WEB): such a test starts the tool, which does. A test run on a
# compositor of its own is started by tests/common/wayland-session.sh: its program comes last.
web_tests=()
while IFS=$'\t' read -r name program web; do
  if [ -n "$web" ] || { [ -n "$program" ] && readelf -d "$program" 2>/dev/null | grep -q 'NEEDED.*libQt6WebEngine'; }; then
    web_tests+=("$name")
  fi
done < <(ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    environment = next((p["value"] for p in test.get("properties", []) if p["name"] == "ENVIRONMENT"), [])
    labels = next((p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"), [])
    # The browser in the test or in a program it starts (the window tests start the tool).
    web = any(e.startswith("QTWEBENGINE_DISABLE_SANDBOX=") for e in environment) or "window" in labels
    print(test["name"], (test.get("command") or [""])[-1], "web" if web else "", sep="\t")')

run_ctest() {
  local args=(--test-dir "$build" --output-on-failure --timeout 900 "$@")
  if [ -n "${DISPLAY:-}" ]; then
    ctest "${args[@]}"
  else
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest "${args[@]}"
  fi
}

status=0
if [ ${#web_tests[@]} -eq 0 ]; then
  ASAN_OPTIONS="${ASAN_OPTIONS:-$strict}" run_ctest "$@" || status=$?
else
  web_regex="^($(IFS='|'; echo "${web_tests[*]}"))\$"
  echo "== sanitized run: all tests but those running QtWebEngine"
  ASAN_OPTIONS="${ASAN_OPTIONS:-$strict}" run_ctest -E "$web_regex" "$@" || status=$?
  echo "== sanitized run: tests running QtWebEngine (${web_tests[*]})"
  ASAN_OPTIONS="${ASAN_OPTIONS:-$strict:new_delete_type_mismatch=0:detect_leaks=0}" \
    run_ctest -R "$web_regex" "$@" || status=$?
fi
exit $status
