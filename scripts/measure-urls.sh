#!/usr/bin/env bash
# Resolving many pick codes against the demo service: `veskar-resolve urls` (default --jobs)
# against a shell loop of curl requests doing the same lookups one by one, side by side in
# one run (two rounds each, the better one counts), and the tool's peak memory at 1,000 and
# at 10,000 codes.
#   scripts/measure-urls.sh [BUILD_DIR]      (default: build in the repository)
# Exit status 1 when the tool is not at least 10 times as fast as the loop, or its peak memory
# at 10,000 codes is more than 20 % above that at 1,000.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
resolve=$build/bin/veskar-resolve
demo=$build/bin/veskar-demo
for program in "$resolve" "$demo"; do
  if [[ ! -x $program ]]; then
    echo "measure-urls: no $program; build it first: cmake --build $build --target veskar-resolve veskar-demo" >&2
    exit 2
  fi
done
for tool in curl /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "measure-urls: needs $tool (scripts/install-deps.sh)" >&2; exit 2; }
done
unset http_proxy HTTP_PROXY all_proxy ALL_PROXY   # everything stays on loopback

work=$(mktemp -d)
demo_pid=
cleanup() {
  [[ -n $demo_pid ]] && kill "$demo_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$demo" >"$work/demo.out" &
demo_pid=$!
for _ in $(seq 50); do
  [[ -s $work/demo.out ]] && break
  sleep 0.1
done
host=$(awk '{print $2; exit}' "$work/demo.out")
host=${host#http://}
[[ -n $host ]] || { echo "measure-urls: the demo service did not start" >&2; exit 2; }

# Half of each demo code: every lookup resolves.
codes() { awk -v n="$1" 'BEGIN { for (i = 0; i < n; ++i) print (i % 2 ? "demo02" : "demo01") }'; }
codes 1000 >"$work/codes-1000"
codes 10000 >"$work/codes-10000"

now() { date +%s.%N; }

# veskar-resolve: seconds and peak RSS (KiB) for a list; checks every code resolved.
run_tool() {
  local list=$1 start end
  start=$(now)
  /usr/bin/time -f "%M" -o "$work/rss" "$resolve" urls --service-host "$host" - <"$list" >"$work/out" 2>"$work/err"
  end=$(now)
  local lines
  lines=$(wc -l <"$work/out")
  [[ $lines -eq $(wc -l <"$list") ]] || { echo "measure-urls: the tool printed $lines lines:" >&2; cat "$work/err" >&2; exit 2; }
  echo "$start $end $(cat "$work/rss")" | awk '{ printf "%.3f %d\n", $2 - $1, $3 }'
}

# The loop: one curl process a code, one after the other.
run_loop() {
  local list=$1 start end
  start=$(now)
  while read -r code; do
    curl -s -w '\n' "http://$host/?ct=upload_api&ac=get_pick_code_info&pickcode=$code&checksum=A1B2C3D4E5F60718293A4B5C6D7E8F90&version=1160"
  done <"$list" >"$work/loop"
  end=$(now)
  local answers
  answers=$(grep -c '"state":true' "$work/loop")
  [[ $answers -eq $(wc -l <"$list") ]] || { echo "measure-urls: the loop got $answers answers" >&2; exit 2; }
  echo "$start $end" | awk '{ printf "%.3f\n", $2 - $1 }'
}

best() { sort -g | head -1; }

echo "resolving 1,000 codes against the demo service at $host, two rounds each, side by side"
tool_times=() loop_times=()
for round in 1 2; do
  read -r seconds _ < <(run_tool "$work/codes-1000")
  tool_times+=("$seconds")
  loop_times+=("$(run_loop "$work/codes-1000")")
  echo "  round $round: veskar-resolve urls ${tool_times[-1]} s, curl loop ${loop_times[-1]} s"
done
tool=$(printf '%s\n' "${tool_times[@]}" | best)
loop=$(printf '%s\n' "${loop_times[@]}" | best)

read -r _ rss1k < <(run_tool "$work/codes-1000")
read -r time10k rss10k < <(run_tool "$work/codes-10000")

awk -v tool="$tool" -v loop="$loop" -v rss1k="$rss1k" -v rss10k="$rss10k" -v time10k="$time10k" 'BEGIN {
  ratio = loop / tool
  growth = rss10k / rss1k
  printf "\n| 1,000 codes | seconds | codes/s | ratio |\n|---|---|---|---|\n"
  printf "| veskar-resolve urls (--jobs 4) | %.2f | %.0f | %.1fx |\n", tool, 1000 / tool, ratio
  printf "| shell loop of curl | %.2f | %.0f | 1 |\n", loop, 1000 / loop
  printf "\n| codes | veskar-resolve urls | peak RSS |\n|---|---|---|\n"
  printf "| 1,000 | %.2f s | %.1f MiB |\n", tool, rss1k / 1024
  printf "| 10,000 | %.2f s | %.1f MiB (%.2fx) |\n", time10k, rss10k / 1024, growth
  failed = 0
  if (ratio < 10) { print "\nmeasure-urls: below the aim of 10 times the loop" > "/dev/stderr"; failed = 1 }
  if (growth > 1.2) { print "measure-urls: memory grows with the number of codes" > "/dev/stderr"; failed = 1 }
  exit failed
}'
