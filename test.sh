#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. The last lines give what the
# build cost in CPU seconds (user + system, the figure that does not depend on the core count; it
# is small when the compiler cache had the objects) before the tests' summary.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

cost="$(mktemp)"
testlog="$(mktemp)"
trap 'rm -f "$cost" "$testlog"' EXIT
/usr/bin/time -f "%U %S %e" -o "$cost" cmake --build build --parallel "$(nproc)"

status=0
(cd build && QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 ctest --output-on-failure --parallel "$(nproc)") |
  tee "$testlog" || status=$?

echo
awk '{ printf "Build: %.0f CPU seconds (user %.0f, system %.0f), %.0f s wall\n", $1 + $2, $1, $2, $3 }' "$cost"
if command -v ccache >/dev/null && [ -z "${CCACHE_DISABLE:-}" ]; then
  echo "       (through ccache; scripts/build-cost.sh measures a clean build without it)"
fi
sed -n '/tests passed, /,$p' "$testlog"
exit "$status"
