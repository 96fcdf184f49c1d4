#!/usr/bin/env bash
# Checks that includes run downhill: each platform service includes only itself and the
# services below it, the button's drawing code knows nothing of the button or of
# widgets, and platform/ keeps no sources at its top level. Prints each include that
# runs uphill and fails if there is one.
#
#   scripts/check-layers.sh [SOURCE_DIR]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# Each platform service and the services it may include besides itself.
declare -A below=(
  [base]=""
  [raster]="base"
  [text]="base raster"
  [windowing]="base"
  [timer]="base"
  [surface]="base raster text windowing"
  [store]="base raster text surface"
  [web]="base"
  [process]="base"
  [process]=""
)

bad=0
uphill() { echo "uphill: $1 includes $2"; bad=$((bad + 1)); }

for service in "${!below[@]}"; do
  allowed=" $service ${below[$service]} "
  while IFS=: read -r file _ include; do
    target=$(sed -E 's/.*"platform\/([a-z]+)\/.*/\1/' <<<"$include")
    [[ "$allowed" == *" $target "* ]] || uphill "$file" "platform/$target/"
  done < <(grep -rHn '#include "platform/' "platform/$service" || true)
  while IFS=: read -r file _ include; do
    uphill "$file" "$(grep -oE '"[^"]+"' <<<"$include")"
  done < <(grep -rHnE '#include "(stylerbutton|app|tools|tests)/' "platform/$service" || true)
done

# The drawing code takes a snapshot, never the button; and it has no widgets.
while IFS=: read -r file _ include; do
  uphill "$file" "$(grep -oE '"[^"]+"' <<<"$include")"
done < <(grep -rHnE '#include "stylerbutton/(StylerButton|ButtonHost|ButtonEvents|PropertyTable|widget/)' \
           stylerbutton/paint stylerbutton/draw || true)
while IFS=: read -r file _ include; do
  uphill "$file" "$include"
done < <(grep -rHnE '#include <Qt(Widgets|WebEngine)' stylerbutton/paint stylerbutton/draw || true)

stray=$(find platform -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ -n "$stray" ]; then
  echo "platform/ keeps sources at its top level: $stray"
  bad=$((bad + 1))
fi

if [ "$bad" -ne 0 ]; then
  echo "$bad include(s) run the wrong way"
  exit 1
fi
echo "layers: every include runs downhill"
for dir in platform/*/; do
  printf '  %-22s %2d files\n' "$dir" "$(find "$dir" -maxdepth 1 -type f | wc -l)"
done
