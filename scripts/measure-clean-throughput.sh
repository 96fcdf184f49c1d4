#!/usr/bin/env bash
# Compares `veskar-resolve clean` (a whole process, stdin to stdout) with the same ten
# cleaning steps as a Python bytes.replace chain, on 64 MiB of answer-shaped text and on
# 64 MiB of commas. Usage: scripts/measure-clean-throughput.sh [BUILD_DIR]   (default: build
# in the repository)
# Exit status 1 when the tool is not at least 3 times as fast as Python on both inputs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
tool=$build/bin/veskar-resolve
if [[ ! -x $tool ]]; then
  echo "measure-clean-throughput: no $tool; build it first: cmake --build $build --target veskar-resolve" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$root/scripts/measure_clean_throughput.py" "$tool" "$work"
