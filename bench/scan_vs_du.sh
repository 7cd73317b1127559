#!/usr/bin/env bash
# Times `vornix --scan` against `gdu -n -p -a` and `du -sb` side by side, warm cache, on the
# generated bench tree and on one five times its size, then on one processor (`taskset -c 0`),
# and reports the medians, the ratios and vornix's peak memory. With --whole it also times a
# scan of the whole machine (no folder argument) against `gdu -n -p -a /` and `du -sbx /`.
# The tools take turns within each round, so that a busy moment spreads over all of them.
#
#   bench/scan_vs_du.sh [--whole] [--runs N] [OUT_DIR]
#
# VORNIX_BASELINE=/path/to/an/older/vornix is timed beside the current build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
whole=0
runs=7
while [ $# -gt 0 ]; do
  case "$1" in
    --whole) whole=1; shift ;;
    --runs) runs="$2"; shift 2 ;;
    *) break ;;
  esac
done
out="${1:-$root/bench/out}"

"$root/scripts/setup" >/dev/null
build="$("$root/scripts/build" release)"
vornix="$build/vornix"
baseline="${VORNIX_BASELINE:-}"

tree_for() {  # DIR SCALE
  if [ ! -d "$1" ]; then
    mkdir -p "$1"
    "$build/bench/make_bench_tree" "$1" "$2" >/dev/null
  fi
}

# Wall time of one run in milliseconds.
time_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

# Runs each named command $runs times in turns and prints one line per command.
# Arguments: label=command pairs (commands are split on spaces).
compare() {
  local labels=() commands=() i r
  for pair in "$@"; do
    labels+=("${pair%%=*}")
    commands+=("${pair#*=}")
  done
  declare -A times
  for ((i = 0; i < ${#commands[@]}; i++)); do
    # shellcheck disable=SC2086
    time_ms ${commands[$i]} >/dev/null  # warm the cache
  done
  for ((r = 0; r < runs; r++)); do
    for ((i = 0; i < ${#commands[@]}; i++)); do
      # shellcheck disable=SC2086
      times[$i]="${times[$i]:-} $(time_ms ${commands[$i]})"
    done
  done
  local first=""
  for ((i = 0; i < ${#commands[@]}; i++)); do
    # shellcheck disable=SC2086
    local m
    m=$(median ${times[$i]})
    [ -z "$first" ] && first=$m
    printf '  %-22s %7d ms   vornix/this %5.2f x   (runs:%s)\n' "${labels[$i]}" "$m" \
      "$(echo "$first / $m" | bc -l)" "${times[$i]}"
  done
}

peak_mib() {
  /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.1f", $1 / 1024 }'
}

echo "machine: $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "vornix takes its finds every 100 ms, so its times are rounded up to the next take."
for scale in 1 5; do
  tree="$out/tree-x$scale"
  tree_for "$tree" "$scale"
  echo
  echo "tree x$scale: $tree ($(find "$tree" -type f | wc -l) files, $(find "$tree" -type d | wc -l) folders)"
  set -- "vornix --scan=$vornix --scan $tree"
  [ -n "$baseline" ] && set -- "$@" "baseline --scan=$baseline --scan $tree"
  compare "$@" "gdu -n -p -a=gdu -n -p -a $tree" "du -sb=du -sb $tree"
  set -- "vornix on 1 cpu=taskset -c 0 $vornix --scan $tree"
  [ -n "$baseline" ] && set -- "$@" "baseline on 1 cpu=taskset -c 0 $baseline --scan $tree"
  compare "$@"
  echo "  vornix peak memory     $(peak_mib "$vornix" --scan "$tree") MiB"
done

if [ "$whole" = 1 ]; then
  echo
  echo "whole machine (no folder argument for vornix)"
  set -- "vornix --scan=$vornix --scan"
  [ -n "$baseline" ] && set -- "$@" "baseline --scan=$baseline --scan"
  compare "$@" "gdu -n -p -a /=gdu -n -p -a /" "du -sbx /=du -sbx /"
  echo "  vornix peak memory     $(peak_mib "$vornix" --scan) MiB"
fi
