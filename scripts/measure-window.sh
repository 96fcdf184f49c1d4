#!/usr/bin/env bash
# Prints start-up time, memory, idle CPU and wake-ups of veskar-helper --demo beside a bare
# Qt window showing the same pages (and the bare window with two naive 50 ms polls), all on
# one virtual display. Figures, not a test: see scripts/measure_window.py for what each is.
#   scripts/measure-window.sh [BUILD_DIR] [--rounds N] [--idle SECONDS] [--settle SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  build=$1
  shift
fi
bin="$build/bin"
for program in veskar-helper bare-window; do
  if [ ! -x "$bin/$program" ]; then
    echo "measure-window: $bin/$program is not built (cmake --build $build --target $program)" >&2
    exit 1
  fi
done
. "$root/scripts/webengine-env.sh"
# A screen wide enough for both windows; the pointer starts in its middle and stays there,
# over the tool's window, as on a desk where nobody touches the mouse.
exec xvfb-run -a -s "-screen 0 2400x800x24" python3 "$root/scripts/measure_window.py" "$bin" "$@"
