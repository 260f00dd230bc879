#!/usr/bin/env bash
# Builds the fuzzing harnesses (fuzz_returnfile, fuzz_formbody, fuzz_csv, fuzz_servicereply,
# fuzz_settings) with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz/fuzz/, and the seeds into build-fuzz/fuzz/seeds/. Installs clang first when it is
# missing. HACKING.md says how to run a campaign.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup-deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_FUZZ=ON
cmake --build build-fuzz --parallel "${JOBS:-$(nproc)}" --target tavrel_fuzzers tavrel_fuzz_seeds
build-fuzz/fuzz/tavrel_fuzz_seeds build-fuzz/fuzz/seeds
