#!/usr/bin/env bash
# Makes the Debian packages from the build (CPack's DEB generator, as scripts/package.sh does,
# into a scratch folder), shows their control data, and checks them: the tool's package depends
# on what its programs link (dpkg-shlibdeps) and on the CJK fonts; the development package, when
# made, on the library's; installed with dpkg into a scratch root, the programs there print the
# version, and removing them leaves nothing behind.
#
#   tests/install/check-deb.sh BUILD_DIR VERSION
# Exit status 0 good, 1 a check failed, 77 dpkg-deb or dpkg-shlibdeps is missing (CTest: skipped).
set -euo pipefail
build=$1 version=$2
for tool in dpkg-deb dpkg-shlibdeps cpack; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start=$(date +%s)
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi
echo "packages made in $(( $(date +%s) - start )) s:"

failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
deb() { find "$work/packages" -maxdepth 1 -name "$1_*.deb" | head -n 1; }

for package in "$work"/packages/*.deb; do
  echo "== $(basename "$package")"
  dpkg-deb --info "$package" | sed -n 's/^ \([A-Z][A-Za-z-]*:\)/  \1/p'
done

tool=$(deb veskar-helper)
[ -n "$tool" ] || { echo "FAIL: no package veskar-helper"; exit 1; }
depends=$(dpkg-deb --field "$tool" Depends)
for needed in fonts-noto-cjk 'libqt6core6 (>=' 'libqt6webenginewidgets6 (>=' 'libc6 (>='; do
  [[ "$depends" == *"$needed"* ]] || fail "veskar-helper does not depend on $needed: $depends"
done
[ "$(dpkg-deb --field "$tool" Version)" = "$version-1" ] || fail "veskar-helper's version is not $version-1"

if dev=$(deb libstylerbutton-dev) && [ -n "$dev" ]; then
  [[ "$(dpkg-deb --field "$dev" Depends)" == *"libstylerbutton1 (= $version-1)"* ]] \
    || fail "libstylerbutton-dev does not depend on libstylerbutton1 (= $version-1)"
fi

# A scratch root with an empty package database stands in for the machine: dpkg installs the
# packages there (the system's own libraries are not in that database, hence --force-depends),
# the programs run from it with its libraries first on the search path, and dpkg removes them
# again without a file left behind.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_root=(dpkg --root="$root" --force-depends --force-script-chrootless --force-not-root)
"${dpkg_root[@]}" -i "$work"/packages/*.deb >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i"; }
libraries=$({ find "$root/usr/lib" -name '*.so*' -printf '%h\n' 2>/dev/null || true; } | sort -u | paste -sd:)
for program in veskar-resolve veskar-helper stylerbutton-render; do
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY LD_LIBRARY_PATH="$libraries" "$root/usr/bin/$program" --version) \
    || fail "$program --version from the installed package"
  echo "installed in the scratch root: $said"
  [ "$said" = "$program $version" ] || fail "$program --version says '$said', not '$program $version'"
done
installed=$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Package} ')
"${dpkg_root[@]}" --purge $installed >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --purge"; }
left=$(find "$root" -path "$root/var" -prune -o -type f -print)
[ -z "$left" ] || fail "files left after removing the packages: $left"
echo "removed again: $installed, nothing left"

if [ "$failed" -ne 0 ]; then
  echo "$failed check(s) of the packages failed"
  exit 1
fi
echo "packages checked"
