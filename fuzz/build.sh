#!/usr/bin/env bash
# Builds the fuzzing harnesses (fuzz_returnfile, fuzz_formbody, fuzz_csv, fuzz_servicereply,
# fuzz_settings) with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz/fuzz/, and the seeds into build-fuzz/fuzz/seeds/; also the return window's walk
# (build-fuzz/tests/app_tst_windowwalk), which it runs for WALK_STEPS steps on the seed WALK_SEED
# (a new one when unset) when WALK_STEPS is set. Installs clang first when it is missing.
# HACKING.md says how to run a campaign.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup-deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_FUZZ=ON
cmake --build build-fuzz --parallel "${JOBS:-$(nproc)}" --target tavrel_fuzzers tavrel_fuzz_seeds app_tst_windowwalk
build-fuzz/fuzz/tavrel_fuzz_seeds build-fuzz/fuzz/seeds
if [ -n "${WALK_STEPS:-}" ]; then
  WALK_SEED="${WALK_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}"
  echo "window walk: seed $WALK_SEED, $WALK_STEPS steps"
  QT_QPA_PLATFORM=offscreen TAVREL_WALK_SEED="$WALK_SEED" TAVREL_WALK_STEPS="$WALK_STEPS" \
    build-fuzz/tests/app_tst_windowwalk walk
fi
