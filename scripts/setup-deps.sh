#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when all are present.
# With --fuzz, also clang with libFuzzer and the sanitizer runtimes (for fuzz/build.sh only).
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ ccache pkg-config time
  qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite
  nlohmann-json3-dev libtinyxml-dev qtkeychain-qt5-dev libbenchmark-dev
)
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang libclang-rt-dev llvm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
