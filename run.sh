#!/usr/bin/env bash
# Installs what is missing, builds everything and starts Tavrel 2025 with the given arguments.
set -euo pipefail
CALLER_DIR="$PWD"
cd "$(dirname "$0")"

./scripts/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"

PROGRAM="$PWD/build/bin/Tavrel2025"
# The program reads its settings and writes its log and taxresult.txt in the folder it is started
# from, and printresult's folder is relative to it: start it where ./run.sh was called.
cd "$CALLER_DIR"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if [ "${1:-}" = "printresult" ]; then
    exec env QT_QPA_PLATFORM=offscreen "$PROGRAM" "$@"
  fi
  echo "No display found. Start Tavrel 2025 from a graphical session with ./run.sh,"
  echo "or recalculate returns without a window: ./run.sh printresult <folder> <list file>"
  exit 0
fi
exec "$PROGRAM" "$@"
