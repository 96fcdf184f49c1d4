#!/usr/bin/env bash
# Instructions per full repaint (UserControl_Paint: Cls, then the repaint) of the
# benchmark's button in each look, counted by callgrind: unlike wall time on a
# shared machine, the count repeats exactly from run to run. Also splits each
# repaint into its main steps.
#
#   bench/button/callgrind-looks.sh [BENCH_BINARY]   (default: build/bin/bench-button)
set -euo pipefail

bench=${1:-$(dirname "$0")/../../build/bin/bench-button}
if [ ! -x "$bench" ]; then
  echo "$0: no benchmark binary at $bench" >&2
  exit 2
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Inclusive instructions of the function whose "file:name" matches $2 in the
# annotation $1 (its first line: code inlined from other files is listed apart).
inclusive() {
  awk -v pat="$2" '$0 ~ pat { gsub(",", "", $1); print $1 + 0; found = 1; exit } END { if (!found) print 0 }' "$1"
}

printf '%-9s %9s %9s %9s %9s %9s %9s %9s %9s\n' look total four grad caption outline region cls focus
looks=(disabled base hover focused pressed)
for i in 0 1 2 3 4; do
  out=$work/cg.$i
  valgrind --tool=callgrind --callgrind-out-file="$out" \
    --toggle-collect='styler::StylerButton::UserControl_Paint()' \
    "$bench" --benchmark_filter="BM_StylerButtonRepaint/$i\$" --benchmark_min_time=0.01 >/dev/null 2>&1
  # From a folder outside the sources, whose names the annotation would shorten.
  (cd "$work" && callgrind_annotate --inclusive=yes --auto=no --threshold=100 "$out" >"$work/incl.$i" 2>/dev/null)
  # Every paint calls the repaint exactly once: its call count is the number of paints.
  calls=$(cd "$work" && callgrind_annotate --tree=caller --auto=no --threshold=100 "$out" 2>/dev/null |
    sed -n 's/.*< .*UserControl_Paint() (\([0-9]*\)x).*/\1/p' | head -1)
  total=$(inclusive "$work/incl.$i" 'PROGRAM TOTALS')
  per() { echo $(($1 / calls)); }
  printf '%-9s %9d %9d %9d %9d %9d %9d %9d %9d\n' "${looks[$i]}" "$(per "$total")" \
    "$(per "$(inclusive "$work/incl.$i" 'Recipe.cpp:styler::paint::Recipe::Four\(')")" \
    "$(per "$(inclusive "$work/incl.$i" 'Recipe.cpp:styler::paint::Recipe::Grad\(')")" \
    "$(per "$(inclusive "$work/incl.$i" 'Recipe.cpp:styler::paint::Recipe::Text\(')")" \
    "$(per "$(inclusive "$work/incl.$i" 'Recipe.cpp:styler::paint::Recipe::RRect\(')")" \
    "$(per "$(inclusive "$work/incl.$i" 'RoundRectRegion.cpp:platform::CreateRoundRectRgn\(')")" \
    "$(per "$(inclusive "$work/incl.$i" 'Surface.cpp:platform::Surface::Cls\(')")" \
    "$(per "$(inclusive "$work/incl.$i" 'Recipe.cpp:styler::paint::Recipe::Focus\(')")"
done
