#!/usr/bin/env bash
# Renders a fixed list of buttons (every theme, every flag combination, disabled,
# sizes from 1x1 up) plus the gallery into OUT_DIR. Given REF_DIR, compares every
# file byte for byte with the one of the same name there and fails on any
# difference: a speed change to the drawing code must not move a single pixel.
#
#   scripts/check-render-identical.sh BUILD_DIR OUT_DIR [REF_DIR]
#
# Make the reference folder with the build before the change, then check with the
# build after it.
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 BUILD_DIR OUT_DIR [REF_DIR]" >&2
  exit 2
fi
build=$1 out=$2 ref=${3:-}
tool=$build/bin/stylerbutton-render
if [ ! -x "$tool" ]; then
  echo "$0: no render tool at $tool (build the stylerbutton-render target)" >&2
  exit 2
fi
if [ -n "$ref" ] && [ ! -d "$ref" ]; then
  echo "$0: reference folder $ref does not exist" >&2
  exit 2
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
mkdir -p "$out"

sizes=(113x33 75x25 77x27 153x98 8x8 1x1 2x3 5x4 300x61 640x200)
flagsets=(none hovering focus pressed hovering,focus hovering,pressed focus,pressed hovering,focus,pressed)
# The main window's buttons: their caption, font and colours.
mainwindow=(--set 'Caption=解析' --set 'Font=微软雅黑,9' --set 'CaptionDisableColor=183,182,186'
            --set 'CaptionEffectColor=255,255,255')

render() {   # name, then the tool's arguments
  local name=$1
  shift
  "$tool" "$@" -o "$out/$name.png" 2>/dev/null
}

count=0
"$tool" --gallery "$out/gallery.png" 2>/dev/null
count=$((count + 1))
for size in "${sizes[@]}"; do
  for theme in 1 2 3; do
    for flags in "${flagsets[@]}"; do
      f=()
      [ "$flags" != none ] && f=(--flags "$flags")
      render "t${theme}-${size}-${flags//,/+}" --size "$size" --set "Theme=$theme" "${f[@]}"
      count=$((count + 1))
    done
    render "t${theme}-${size}-disabled" --size "$size" --set "Theme=$theme" --set Enabled=false \
      --flags hovering,focus,pressed
    render "t${theme}-${size}-mainwindow-pressed" --size "$size" --set "Theme=$theme" "${mainwindow[@]}" \
      --flags focus,pressed
    render "t${theme}-${size}-round12-nodots" --size "$size" --set "Theme=$theme" --set RoundedValue=12 \
      --set FocusDottedRect=false --flags focus
    count=$((count + 3))
  done
done
echo "rendered $count images into $out"

[ -z "$ref" ] && exit 0
differ=0
for file in "$out"/*.png; do
  name=$(basename "$file")
  if [ ! -f "$ref/$name" ]; then
    echo "MISSING in reference: $name"
    differ=$((differ + 1))
  elif ! cmp -s "$file" "$ref/$name"; then
    echo "DIFFERS: $name"
    differ=$((differ + 1))
  fi
done
if [ "$differ" -ne 0 ]; then
  echo "$differ of $count images differ from $ref"
  exit 1
fi
echo "all $count images identical to $ref"
