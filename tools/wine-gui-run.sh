#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program that opens windows (the window kit's in-process
# tests) under wine, as tools/wine-run.sh does, but with an X display: the
# one in DISPLAY, or else an Xvfb of its own for the run (1600x1200, 24
# bits, on the first free display from :90), ended afterwards.
#
#   tools/wine-gui-run.sh PROGRAM.exe [ARGUMENT...]
#
# The prefix is DEMOS_GUI_WINEPREFIX, or build/wineprefix-gui of this
# checkout: one of its own, because wine's desktop process keeps the display
# of the first program of a prefix, and the other suites run without one.
# Its windows are not left to a window manager (there is none on the Xvfb):
# wine would wait two seconds for one whenever a window closes.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ]; then
  echo "usage: tools/wine-gui-run.sh PROGRAM.exe [ARGUMENT...]" >&2
  exit 2
fi
export DEMOS_WINEPREFIX=${DEMOS_GUI_WINEPREFIX:-$root/build/wineprefix-gui}
xvfb=
if [ -z "${DISPLAY:-}" ]; then
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "wine-gui-run.sh: no DISPLAY and no Xvfb (apt-get install xvfb)" >&2
    exit 127
  fi
  n=90
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1600x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  export DISPLAY=":$n"
fi
wineserver_run() {
  for wineserver in wineserver /usr/lib/wine/wineserver; do
    if command -v "$wineserver" >/dev/null 2>&1; then
      WINEPREFIX=$DEMOS_WINEPREFIX "$wineserver" "$@" 2>/dev/null
      return
    fi
  done
}
if [ ! -f "$DEMOS_WINEPREFIX/.demos-unmanaged" ]; then
  "$root/tools/wine-run.sh" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
    >/dev/null 2>&1 && wineserver_run -w && touch "$DEMOS_WINEPREFIX/.demos-unmanaged"
fi
"$root/tools/wine-run.sh" "$@"
status=$?
if [ -n "$xvfb" ]; then
  # The prefix's wine processes end with the display they used.
  wineserver_run -k
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
fi
exit $status
