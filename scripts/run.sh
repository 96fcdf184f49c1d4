#!/usr/bin/env bash
# Builds the tool and starts it. Without a display it says so, starts the tool on a
# virtual display in demo mode, carries out one lookup and extract on a demo pick
# code, prints the cleaned result and the path of a screenshot of the window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
bin="$build/bin"
. "$root/scripts/webengine-env.sh"

if [ ! -x "$bin/veskar-helper" ]; then
  # The window is not built yet: show the lookup core on a built-in sample instead.
  sample='  {"state":true,"data":{"DownloadUrl":[{"Url":"http:\/\/tel.example\/f?k=1"},{"Url":"http:\/\/cnc.example\/f?k=1"}],"UrlKey":"z"}}  '
  echo "Lookup address for pick code \"demo01\":"
  "$bin/veskar-resolve" url demo01
  echo "A sample answer, cleaned:"
  printf '%s' "$sample" | "$bin/veskar-resolve" clean
  echo
  exit 0
fi

if [ -n "${DISPLAY:-}" ]; then
  exec "$bin/veskar-helper" "$@"
fi

shot="$build/veskar-helper-window.png"
echo "No display is available: starting the tool on a virtual display in demo mode."
xvfb-run -a -s "-screen 0 1280x800x24" "$bin/veskar-helper" --demo --tour demo01 --screenshot "$shot" "$@"
