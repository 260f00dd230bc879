#!/usr/bin/env bash
# What a clean build costs: configures the tree in a folder of its own, builds everything (library,
# program, plug-ins, benchmark, fuzzing replays and every test program) with the compiler cache off,
# and reports the build's user + system CPU seconds, its wall time and the twenty costliest objects.
#
#   scripts/build-cost.sh [-j JOBS] [-k] [-t TARGET]... [BUILD_DIR]
#
# BUILD_DIR defaults to build-cost/ in the tree and is emptied first; -k keeps it afterwards (it is
# removed otherwise). JOBS defaults to the number of cores this process may use, so
# `taskset -c 0,1 scripts/build-cost.sh` measures a two-core build. The CPU seconds hardly depend on
# the core count or on other work on the machine; the wall time does. -t builds only the given
# targets (with what they need), for a quicker comparison of one part of the build.
set -euo pipefail

jobs=""
keep=0
targets=()
while getopts "j:kt:" opt; do
  case "$opt" in
    j) jobs="$OPTARG" ;;
    k) keep=1 ;;
    t) targets+=(--target "$OPTARG") ;;
    *) echo "usage: $0 [-j JOBS] [-k] [-t TARGET]... [BUILD_DIR]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

src="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$src/build-cost}"
[ -n "$jobs" ] || jobs="$(nproc)"

case "$dir" in
  /|"$src"|"$HOME") echo "build-cost: refusing to empty $dir" >&2; exit 2 ;;
esac
rm -rf "$dir"
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"

# A real compile, not the cache's copy of one.
export CCACHE_DISABLE=1

timefile="$(mktemp)"
trap 'rm -f "$timefile"' EXIT

cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$dir/configure.log" 2>&1 ||
  { tail -30 "$dir/configure.log"; echo "build-cost: configure failed" >&2; exit 1; }

# GNU time reports the CPU time of the whole tree of processes the build waited for.
if ! /usr/bin/time -f "%U %S %e" -o "$timefile" \
    cmake --build "$dir" --parallel "$jobs" "${targets[@]}" >"$dir/build.log" 2>&1; then
  grep -E "error|FAILED" "$dir/build.log" | head -40
  echo "build-cost: build failed (log $dir/build.log)" >&2
  exit 1
fi

read -r user sys wall <"$timefile"
objects=$(grep -c '\.o$' <(awk 'NR > 1 { print $4 }' "$dir/.ninja_log" | sort -u))
warnings=$(grep -c "warning:" "$dir/build.log" || true)

echo "Commit:        $(git -C "$src" rev-parse --short HEAD 2>/dev/null || echo unknown)"
echo "Jobs:          $jobs"
echo "Targets:       ${targets[*]:-everything}"
echo "Objects:       $objects"
echo "Warnings:      $warnings"
awk -v u="$user" -v s="$sys" -v w="$wall" 'BEGIN {
  printf "User CPU:      %.0f s\n", u
  printf "System CPU:    %.0f s\n", s
  printf "CPU (u+s):     %.0f s (%.1f min)\n", u + s, (u + s) / 60
  printf "Wall:          %.0f s (%.1f min)\n", w, w / 60
}'
echo
echo "The twenty costliest objects (wall seconds each, from .ninja_log):"
# .ninja_log: start and end in milliseconds, then the output; the last line of an output counts.
awk 'NR > 1 && $4 ~ /\.(o|gch)$/ { t[$4] = ($2 - $1) / 1000 } END { for (o in t) printf "%8.1f  %s\n", t[o], o }' \
  "$dir/.ninja_log" | sort -rn | head -20

if [ "$keep" -eq 0 ]; then
  rm -rf "$dir"
fi
