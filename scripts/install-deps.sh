#!/usr/bin/env bash
# Installs what the project builds, tests, runs and packages with, from Debian 12 packages
# (help2man makes the manual pages; desktop-file-utils, appstream and man-db check the installed
# tree; dpkg-dev and file let CPack compute the package's dependencies).
# Idempotent: installs only what is missing; uses sudo when not root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  qt6-webengine-dev qt6-httpserver-dev qt6-websockets-dev
  qt6-tools-dev qt6-tools-dev-tools
  libbenchmark-dev libbenchmark-tools python3-scipy
  fonts-noto-cjk qt6-translations-l10n
  xvfb xauth xdotool x11-utils imagemagick
  at-spi2-core python3-pyatspi dbus
  aria2 curl
  weston qt6-wayland
  python3
  help2man man-db desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q >/dev/null || { echo "install-deps: apt-get update failed" >&2; exit 1; }
for p in "${missing[@]}"; do
  if ! apt-cache show "$p" >/dev/null 2>&1; then
    echo "install-deps: package '$p' cannot be had from the configured Debian sources" >&2
    exit 1
  fi
done
if ! "${sudo[@]}" apt-get install -y -q "${missing[@]}" >/tmp/veskar-install-deps.log 2>&1; then
  tail -n 20 /tmp/veskar-install-deps.log >&2
  echo "install-deps: apt-get install failed (full log: /tmp/veskar-install-deps.log)" >&2
  exit 1
fi
echo "install-deps: done"
