#!/usr/bin/env bash
# Times `vornix --scan TREE` against `du -sb TREE` and `gdu -n -p TREE` on a generated tree,
# warm cache, median of 5 runs each, and reports the ratios and vornix's peak memory.
#
#   bench/scan_vs_du.sh [TREE_DIR] [SCALE]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tree="${1:-$root/bench/out/tree}"
scale="${2:-1}"
runs=5

"$root/scripts/setup" >/dev/null
build="$("$root/scripts/build" release)"
if [ ! -d "$tree" ]; then
  mkdir -p "$tree"
  "$build/bench/make_bench_tree" "$tree" "$scale"
fi
echo "tree: $tree ($(find "$tree" -type f | wc -l) files, $(find "$tree" -type d | wc -l) folders)"

# Median wall time in seconds of a command run $runs times.
median() {
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    times+=("$(echo "$end - $start" | bc -l)")
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"
}

du -sb "$tree" >/dev/null  # warm the cache
"$build/vornix" --scan "$tree" >/dev/null

# vornix takes its finds every 100 ms, so its time is rounded up to the next take.
v=$(median "$build/vornix" --scan "$tree")
d=$(median du -sb "$tree")
g=$(median gdu -n -p "$tree")
peak_kib=$(/usr/bin/time -f %M "$build/vornix" --scan "$tree" 2>&1 >/dev/null | tail -1)

printf 'vornix --scan  %8.3f s\n' "$v"
printf 'du -sb         %8.3f s\n' "$d"
printf 'gdu -n -p      %8.3f s\n' "$g"
printf 'vornix / du    %8.2f x\n' "$(echo "$v / $d" | bc -l)"
printf 'vornix / gdu   %8.2f x\n' "$(echo "$v / $g" | bc -l)"
printf 'vornix peak    %8.1f MiB\n' "$(echo "$peak_kib / 1024" | bc -l)"
