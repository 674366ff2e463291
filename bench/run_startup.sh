#!/usr/bin/env bash
# Whole-process start-up of the program's window against a bare Qt window of its size.
# Runs the two programs in turn, N rounds (15 unless told), offscreen, and prints the
# median wall time to the first shown frame and the median peak resident memory of each,
# and the median of the rounds' ratios.
#
#   bench/run_startup.sh [build-dir] [rounds]
set -euo pipefail

build=${1:-build}
rounds=${2:-15}
bare="$build/bench/bare_window"
prog="$build/bench/startup_window"
for p in "$bare" "$prog"; do
  [ -x "$p" ] || { echo "missing $p: cmake --build $build --target bare_window startup_window" >&2; exit 1; }
done

# hyperfine times the runs; GNU time reports the peak resident memory.
missing=()
command -v hyperfine >/dev/null || missing+=(hyperfine)
[ -x /usr/bin/time ] || missing+=(time)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() {  # one timed run of the program: wall seconds
  hyperfine -N --runs 1 --style none --export-csv "$work/run.csv" "$1" >/dev/null 2>&1
  tail -n 1 "$work/run.csv" | cut -d, -f2
}
kibibytes() {  # one run of the program: peak resident KiB
  /usr/bin/time -f %M -o "$work/rss" "$1" >/dev/null 2>&1
  cat "$work/rss"
}

# One round unmeasured: file cache, font cache.
seconds "$bare" >/dev/null; seconds "$prog" >/dev/null

: >"$work/rounds"
for ((i = 1; i <= rounds; i++)); do
  tb=$(seconds "$bare"); tp=$(seconds "$prog")
  mb=$(kibibytes "$bare"); mp=$(kibibytes "$prog")
  echo "$tb $tp $mb $mp" >>"$work/rounds"
done

median() {  # median of column $1 of the rounds, or of an expression over a row
  awk "{ print $1 }" "$work/rounds" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf 'rounds: %d, taken in turn, offscreen\n' "$rounds"
printf 'bare window:    %.4f s  %6.1f MiB\n' "$(median '$1')" "$(median '$3 / 1024')"
printf 'program window: %.4f s  %6.1f MiB\n' "$(median '$2')" "$(median '$4 / 1024')"
printf 'time ratio:   %.2f (median of the rounds; ratio of the medians %.2f)\n' "$(median '$2 / $1')" \
  "$(awk -v a="$(median '$2')" -v b="$(median '$1')" 'BEGIN { print a / b }')"
printf 'memory ratio: %.2f (median of the rounds; ratio of the medians %.2f)\n' "$(median '$4 / $3')" \
  "$(awk -v a="$(median '$4')" -v b="$(median '$3')" 'BEGIN { print a / b }')"
