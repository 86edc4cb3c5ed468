#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under wine64 in a private prefix, as the cross
# build's test emulator (CMAKE_CROSSCOMPILING_EMULATOR) and for the checks
# of the Windows edition:
#
#   tools/wine-run.sh PROGRAM.exe [ARGUMENT...]
#
# The prefix is DEMOS_WINEPREFIX, or build/wineprefix of this checkout; it is
# made on first use (once, under a lock, so that parallel tests wait for it).
# Wine's own messages are off, and so are the helpers that would write menu
# entries into the user's home or offer to download Mono and Gecko. The
# program's exit status is passed on. Wine has no fonts of its own here: the
# programs draw with the faces built into them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ $# -lt 1 ]; then
  echo "usage: tools/wine-run.sh PROGRAM.exe [ARGUMENT...]" >&2
  exit 2
fi

wine=${DEMOS_WINE:-}
if [ -z "$wine" ]; then
  for candidate in wine64 /usr/lib/wine/wine64 wine; do
    if command -v "$candidate" >/dev/null 2>&1; then
      wine=$(command -v "$candidate")
      break
    fi
  done
fi
if [ -z "$wine" ]; then
  echo "wine-run.sh: wine64 is not installed (apt-get install --no-install-recommends wine64)" >&2
  exit 127
fi

export WINEPREFIX=${DEMOS_WINEPREFIX:-$root/build/wineprefix}
export WINEDEBUG=${DEMOS_WINEDEBUG:--all}
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
export WINEARCH=win64

if [ ! -f "$WINEPREFIX/.demos-ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.demos-ready" ]; then
      # Made without a display: no window of wine's own appears.
      env -u DISPLAY "$wine" wineboot --init >/dev/null 2>&1 || true
      wineserver=$(dirname "$wine")/wineserver
      [ -x "$wineserver" ] || wineserver=wineserver
      "$wineserver" -w 2>/dev/null || true
      [ -f "$WINEPREFIX/system.reg" ] || { echo "wine-run.sh: could not make the prefix $WINEPREFIX" >&2; exit 1; }
      touch "$WINEPREFIX/.demos-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi

exec "$wine" "$@"
