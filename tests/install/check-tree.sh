#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR, as `cmake --install` does for a user, and checks
# the installed tree: every file in its place, the desktop entry and the AppStream data valid,
# each manual page rendering without a warning, the programs running from there. The button
# library's files (headers, CMake package, pkg-config file, Designer plugin, shared object) are
# checked when the build installs them (its components `runtime` and `dev`).
#
#   tests/install/check-tree.sh BUILD_DIR VERSION
# Exit status 0 good, 1 a check failed, 77 a checking tool is missing (CTest: skipped).
set -euo pipefail
build=$1 version=$2
for tool in desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"; exit 77; }
done
work=$(mktemp -d)
# `cmake --install` writes down what it installed in the build folder, and a user removes an
# installation with that list: it must still name the user's own files afterwards.
manifest=$build/install_manifest.txt
[ -e "$manifest" ] && cp -p "$manifest" "$work/manifest"
restore() {
  if [ -e "$work/manifest" ]; then cp -p "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT
root=$work/root
prefix=/usr
DESTDIR=$root cmake --install "$build" --prefix "$prefix" >"$work/install.log"
tree=$root$prefix
app=com.morlavin.VeskarHelper

failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
need() { [ -e "$tree/$1" ] || fail "not installed: $prefix/$1"; }
# Exactly one file matches (the library's files are named by the other side of the build).
need_one() {
  local what=$1; shift
  local found
  found=$(cd "$tree" && find . "$@" | head -n 1)
  [ -n "$found" ] || { fail "not installed: $what"; return; }
  echo "  $what: ${found#./}"
}

for program in veskar-helper veskar-resolve stylerbutton-render; do
  need "bin/$program"
  need "share/man/man1/$program.1.gz"
done
need "share/applications/$app.desktop"
need "share/metainfo/$app.metainfo.xml"
for size in 16x16 32x32 256x256; do
  need "share/icons/hicolor/$size/apps/$app.png"
done
need "share/icons/hicolor/scalable/apps/$app.svg"
need "share/doc/veskar-helper/LICENSE"
need "share/doc/veskar-helper/copyright"

# The button library, when this build installs it.
components=$(sed -n 's/^set(CPACK_COMPONENTS_ALL "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
if [[ ";$components;" == *";runtime;"* ]]; then
  need_one "shared object" -path '*/lib*' -name 'libStylerButton.so.*' -type f
fi
if [[ ";$components;" == *";dev;"* ]]; then
  need_one "headers" -path './include/*' -iname 'StylerButton*.h'
  need_one "CMake package" -ipath '*/cmake/StylerButton/StylerButtonConfig.cmake'
  need_one "pkg-config file" -ipath '*/pkgconfig/*' -iname 'stylerbutton*.pc'
  need_one "Qt Designer plugin" -path '*/plugins/designer/*' -name '*.so'
  if command -v pkg-config >/dev/null; then
    for pc in $(find "$tree" -ipath '*/pkgconfig/*' -iname 'stylerbutton*.pc'); do
      pkg-config --validate "$pc" || fail "pkg-config refuses $pc"
    done
  fi
else
  echo "  (no component 'dev' in this build: the library's development files are not checked)"
fi

desktop=$tree/share/applications/$app.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -e "$tree/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the desktop entry's icon $icon is not in the hicolor theme"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$tree/bin/$exec_program" ] || fail "the desktop entry runs $exec_program, which is not installed"
grep -q '^Categories=Network;FileTransfer;$' "$desktop" || fail "Categories"
grep -q '^Name\[zh_CN\]=' "$desktop" || fail "no Name[zh_CN]"

metainfo=$tree/share/metainfo/$app.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate: $metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" || fail "launchable"

for page in "$tree"/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$work/page.txt") || fail "man -l $page"
  [ -z "$warnings" ] || fail "man -l $page: $warnings"
  grep -q 'SYNOPSIS' "$work/page.txt" || fail "$page has no synopsis"
  echo "  man -l $(basename "$page"): $(wc -l <"$work/page.txt") lines"
done

for program in veskar-helper veskar-resolve stylerbutton-render; do
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY "$tree/bin/$program" --version) || fail "$program --version"
  [ "$said" = "$program $version" ] || fail "$program --version says '$said', not '$program $version'"
done

if [ "$failed" -ne 0 ]; then
  echo "$failed check(s) of the installed tree failed"
  exit 1
fi
echo "installed tree in $prefix: $(cd "$tree" && find . -type f | wc -l) files, all checks passed"
