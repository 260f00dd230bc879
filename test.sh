#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"

cd build
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 ctest --output-on-failure --parallel "$(nproc)"
