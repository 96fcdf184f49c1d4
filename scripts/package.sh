#!/usr/bin/env bash
# Builds the Debian packages in one go: installs what is missing, configures and builds
# (scripts/build.sh), then runs CPack's DEB generator (cmake/Package.cmake). The packages land
# in ${BUILD_DIR:-build}/packages/; the script prints their names and dependencies.
#
#   scripts/package.sh            then: sudo apt install ./build/packages/veskar-helper_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
BUILD_DIR=$build "$root/scripts/build.sh"
rm -f "$build"/packages/*.deb
log=$build/packages/cpack.log
mkdir -p "$build/packages"
if ! (cd "$build" && cpack -G DEB) >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "package: cpack failed (full log: $log)" >&2
  exit 1
fi
for package in "$build"/packages/*.deb; do
  echo "$package"
  dpkg-deb --field "$package" Depends | sed 's/^/  depends on: /'
done
