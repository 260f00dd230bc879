#!/usr/bin/env bash
# Cold start of the program to its first painted main window, several times over:
#
#   bench/coldstart.sh [runs]          (default 10; build first: the target tavrel_coldstart)
#
# Each run starts the program's start-up afresh (bench/coldstart.cpp) in a run folder of its own
# and ends it right after the main window's first paint. Prints each run's time to the first
# paint and the whole process's time, then the medians. Without a display the runs go offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS="${1:-10}"
PROGRAM=build/bench/tavrel_coldstart
[ -x "$PROGRAM" ] || { echo "build the target tavrel_coldstart first" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

RUN_DIR="$(mktemp -d)"
trap 'rm -rf "$RUN_DIR"' EXIT
paints=()
totals=()
for ((i = 1; i <= RUNS; i++)); do
  start=$(date +%s%N)
  line=$(cd "$RUN_DIR" && XDG_DATA_HOME="$RUN_DIR/data" XDG_CONFIG_HOME="$RUN_DIR/config" \
         "$OLDPWD/$PROGRAM" | tail -1)
  end=$(date +%s%N)
  paint=$(echo "$line" | awk '{print $4}')
  total=$(( (end - start) / 1000000 ))
  echo "run $i: first paint after ${paint} ms, process ${total} ms"
  paints+=("$paint")
  totals+=("$total")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "median: first paint after $(median "${paints[@]}") ms, process $(median "${totals[@]}") ms"
