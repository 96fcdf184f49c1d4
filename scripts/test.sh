#!/usr/bin/env bash
# Builds everything and runs the whole test suite; GUI tests get a virtual display
# when there is no display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
. "$root/scripts/webengine-env.sh"
ctest_args=(--test-dir "$build" --output-on-failure --timeout 600)
if [ -n "${DISPLAY:-}" ]; then
  ctest "${ctest_args[@]}" "$@"
else
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest "${ctest_args[@]}" "$@"
fi
