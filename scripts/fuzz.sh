#!/usr/bin/env bash
# Builds the fuzz targets (clang, the "fuzz" preset) into ${FUZZ_BUILD_DIR:-build-fuzz} and
# runs each for a bounded time on its seed corpus in fuzz/corpus/<target>/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     default: 60 seconds each, all three targets
# New inputs the fuzzer finds interesting are kept in <build>/fuzz-work/corpus/<target>/ and
# used again by the next run; an input that fails is written to
# <build>/fuzz-work/findings/<target>/ and the script ends with status 1 after the others ran.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
case "$seconds" in
  ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]: SECONDS must be a whole number, not '$seconds'" >&2; exit 64 ;;
esac
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz-lookup fuzz-design fuzz-repaint)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
work=$build/fuzz-work

"$root/scripts/install-deps.sh"
(cd "$root" && cmake --preset fuzz -B "$build" >/dev/null)
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"

declare -A max_len=([fuzz-lookup]=4096 [fuzz-design]=8192 [fuzz-repaint]=2048)
declare -A dict=([fuzz-lookup]=lookup.dict [fuzz-design]=design.dict)
failed=()
for target in "${targets[@]}"; do
  seeds=$root/fuzz/corpus/$target
  [ -d "$seeds" ] || { echo "fuzz.sh: no target '$target' (no $seeds)" >&2; exit 64; }
  mkdir -p "$work/corpus/$target" "$work/findings/$target"
  options=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 -print_final_stats=1
           -max_len="${max_len[$target]:-4096}" -artifact_prefix="$work/findings/$target/")
  [ -n "${dict[$target]:-}" ] && options+=(-dict="$root/fuzz/${dict[$target]}")
  log=$work/$target.log
  start=$(date +%s)
  if "$build/bin/$target" "${options[@]}" "$work/corpus/$target" "$seeds" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1)
    echo "$target: no findings; ${runs:-?} inputs in $(( $(date +%s) - start )) s, ${cov:-cov: ?}," \
         "corpus $(ls "$work/corpus/$target" | wc -l) files"
  else
    failed+=("$target")
    echo "$target: FINDING after $(( $(date +%s) - start )) s; log $log, input(s):" >&2
    ls -1 "$work/findings/$target/" | sed "s|^|  $work/findings/$target/|" >&2
    grep -E -A12 '^==[0-9]+==ERROR|runtime error|^\*\*\* ' "$log" | head -n 40 >&2 || tail -n 40 "$log" >&2
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: findings in ${failed[*]}" >&2
  exit 1
fi
