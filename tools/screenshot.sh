#!/usr/bin/env bash
# Takes a picture of the main window with an open return, the way a preparer sees it:
#
#   tools/screenshot.sh [picture.png] [--page N] [--form ID] [--start] [--size WxH] [return.d25]
#
# Without a return file the program shows a sample return made in memory; --page chooses the
# tab of the trust return (3, "Net Income", unless told otherwise); --form shows the form of that
# id instead (its tab N; the form is added to the return when missing); --start takes the start
# page instead; --size gives the window's size (1366x768, a laptop's screen; 1360x900 without).
# The program runs under a virtual X server (Xvfb), which the script installs
# when it is missing, and writes the picture itself (a hidden option of the program), so what
# is taken is exactly what the window paints.
set -euo pipefail
cd "$(dirname "$0")/.."

PICTURE="${1:-screenshot.png}"
[ $# -gt 0 ] && shift
PICTURE="$(realpath -m "$PICTURE")"

if ! command -v xvfb-run >/dev/null 2>&1; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends xvfb xauth
fi

if [ ! -x build/bin/Tavrel2025 ]; then
  ./scripts/setup-deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build --parallel "$(nproc)" --target Tavrel2025
fi

# A run folder of its own, so that the picture never touches a preparer's settings or store.
RUN_DIR="$(mktemp -d)"
trap 'rm -rf "$RUN_DIR"' EXIT
ARGS=()
for a in "$@"; do
  if [ -f "$a" ]; then ARGS+=("$(realpath "$a")"); else ARGS+=("$a"); fi
done

(cd "$RUN_DIR" && XDG_DATA_HOME="$RUN_DIR/data" XDG_CONFIG_HOME="$RUN_DIR/config" \
  xvfb-run -a -s "-screen 0 1400x940x24" \
  "$OLDPWD/build/bin/Tavrel2025" --screenshot "$PICTURE" "${ARGS[@]}")
echo "Picture written to $PICTURE"
