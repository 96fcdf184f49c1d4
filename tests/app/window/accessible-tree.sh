#!/usr/bin/env bash
# Starts the tool in demo mode on a private session bus with the accessibility bus, and
# reads its window as a screen reader does (accessible_tree.py). Skipped (77) without a
# display, the accessibility bus launcher or pyatspi (Debian packages at-spi2-core,
# python3-pyatspi).
#
#   accessible-tree.sh VESKAR_HELPER
set -euo pipefail
helper=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
if [ -z "${DISPLAY:-}" ]; then echo "SKIP: needs a display"; exit 77; fi
if [ ! -x "$launcher" ] || ! command -v dbus-run-session >/dev/null; then
  echo "SKIP: needs at-spi2-core and dbus"; exit 77
fi
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then echo "SKIP: needs python3-pyatspi"; exit 77; fi

if [ -z "${VESKAR_ATSPI_INSIDE:-}" ]; then   # once, on a bus of our own
  export VESKAR_ATSPI_INSIDE=1
  exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The stand-in for the desktop's web browser: it writes down what it was asked to open.
cat > "$work/open" <<OPENER
#!/bin/sh
printf '%s\n' "\$1" > "$work/opened.tmp" && mv "$work/opened.tmp" "$work/opened"
OPENER
chmod +x "$work/open"

"$launcher" --launch-immediately &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
DEFAULT_BROWSER="$work/open" "$helper" --demo >"$work/helper.log" 2>&1 &
pids+=($!)
status=0
/usr/bin/python3 "$here/accessible_tree.py" "$work/opened" || status=$?
[ $status -eq 0 ] || cat "$work/helper.log"
exit $status
