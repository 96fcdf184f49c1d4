#!/usr/bin/env bash
# Runs one command on a Wayland compositor of its own: weston on a private socket in a
# private runtime folder, stopped again (with the X server started for it) however the
# command ends. Exits 77, which CTest counts as skipped, when weston cannot start, or for
# --x11 when no X display can be had; otherwise with the command's own status.
#
#   tests/common/wayland-session.sh --headless|--x11 [--] COMMAND [ARGS...]
#
#   --headless  weston's headless back end: an output and no input seat at all
#   --x11       weston's X11 back end, its output a window on a private Xvfb (on the
#               caller's DISPLAY when Xvfb is not installed): a seat whose pointer follows
#               the X pointer, which xdotool moves; the command gets DISPLAY set to it
#
# The command gets WAYLAND_DISPLAY, XDG_RUNTIME_DIR, QT_QPA_PLATFORM=wayland and
# VESKAR_WESTON_LOG (weston's log, for its messages on failure).
set -uo pipefail

readonly kSkip=77
readonly kStartSeconds=20   # the longest wait for the X server or weston to come up
readonly kStopSeconds=5     # then they are killed

skip() {
  echo "SKIP: $*" >&2
  exit $kSkip
}
usage() {
  echo "usage: $0 --headless|--x11 [--] COMMAND [ARGS...]" >&2
  exit 2
}

mode=${1:-}
case "$mode" in
  --headless | --x11) shift ;;
  *) usage ;;
esac
[ "${1:-}" = "--" ] && shift
[ $# -gt 0 ] || usage
command -v weston >/dev/null || skip "needs weston (Debian package weston)"

runtime=$(mktemp -d "${TMPDIR:-/tmp}/wayland-session.XXXXXX") || exit 1
chmod 700 "$runtime"   # weston refuses a runtime folder others may read
started=()             # process ids, stopped in reverse order

stop() {
  local pid
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    pid=${started[i]}
    kill "$pid" 2>/dev/null || continue
    local deadline=$((SECONDS + kStopSeconds))
    while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 130' INT TERM   # through the EXIT trap

# Waits until the test command succeeds, while process $1 lives, for kStartSeconds at most.
wait_until() {
  local pid=$1 deadline=$((SECONDS + kStartSeconds))
  shift
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || return 1
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}
non_empty() { [ -s "$1" ]; }

if [ "$mode" = --x11 ]; then
  if command -v Xvfb >/dev/null; then
    # Xvfb picks a free display itself and writes its number once it takes connections.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$runtime/display" 2>"$runtime/xvfb.log" &
    started+=($!)
    wait_until $! non_empty "$runtime/display" || { cat "$runtime/xvfb.log" >&2; skip "Xvfb did not start"; }
    export DISPLAY=":$(head -n1 "$runtime/display")"
  elif [ -z "${DISPLAY:-}" ]; then
    skip "needs an X display for weston's X11 back end (Xvfb, or run under xvfb-run -a)"
  fi
  backend=(--backend=x11-backend.so --use-pixman --width=640 --height=480)
else
  backend=(--backend=headless-backend.so)
fi

socket=wayland-veskar
export XDG_RUNTIME_DIR=$runtime
export VESKAR_WESTON_LOG=$runtime/weston.log
weston "${backend[@]}" --socket=$socket --idle-time=0 --log="$VESKAR_WESTON_LOG" >/dev/null 2>&1 &
started+=($!)
socket_ready() { [ -S "$runtime/$socket" ]; }
if ! wait_until $! socket_ready; then
  tail -n 20 "$VESKAR_WESTON_LOG" >&2 2>/dev/null
  skip "weston ${backend[0]#--backend=} did not start"
fi

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
"$@"
