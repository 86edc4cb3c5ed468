#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program, and starts ohmwave (or the
# program named as the argument: ohmwave or kinetrak). Without a display it
# says so and writes snapshots of the program instead, printing their paths.
# Only the program (or the snapshot tool) is built, not the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-ohmwave}"
case "$program" in
  ohmwave | kinetrak) ;;
  *) echo "usage: scripts/run.sh [ohmwave|kinetrak]" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh
cmake --preset release >/dev/null
bin=build/release
case "$program" in
  ohmwave) exe=$bin/qt/ohmwave/ohmwave ;;
  kinetrak) exe=$bin/qt/kinetrak/kinetrak ;;
esac
# Qt wants a private runtime folder; give it one rather than a warning.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  cmake --build --preset release -j "$(nproc)" --target "$program"
  exec "$exe"
fi
cmake --build --preset release -j "$(nproc)" --target snapshot
echo "No display is available (DISPLAY is not set); writing snapshots of $program instead:"
out=snapshots/$program
if [ "$program" = ohmwave ]; then
  "$bin/tools/snapshot" ohmwave --out "$out" shot:start bar:freqbar=203 ticks:40 shot:resonance
else
  "$bin/tools/snapshot" kinetrak --out "$out" shot:start bar:suwak1=5 bar:suwak2=10 \
    menu:Start ticks:150 shot:running ticks:500 shot:end
fi
