#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a program under an X server (Xvfb when there is no display) with
# Qt's accessibility bridge on, and prints its accessibility tree as a
# screen reader sees it over AT-SPI. Needs at-spi2-core, dbus, python3-pyatspi
# and xvfb (scripts/install-deps.sh tools installs them).
#
#   tools/a11y-tree.sh ohmwave|kinetrak [BUILD] [-- PROGRAM-OPTIONS]
set -euo pipefail
program=${1:?usage: tools/a11y-tree.sh ohmwave|kinetrak [BUILD]}
build=${2:-build/release}
case "$program" in
  ohmwave) exe=$build/qt/ohmwave/ohmwave ;;
  kinetrak) exe=$build/qt/kinetrak/kinetrak ;;
  *) echo "usage: tools/a11y-tree.sh ohmwave|kinetrak [BUILD]" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
for tool in dbus-run-session Xvfb /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool: scripts/install-deps.sh tools" >&2; exit 2; }
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
xvfb_pid=
if [ -z "${DISPLAY:-}" ]; then
  display=:$((90 + RANDOM % 9))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  sleep 1
fi
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
# shellcheck disable=SC2016 # the inner shell expands its arguments
dbus-run-session -- bash -c '
  "$1" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  /usr/bin/python3 "$2/a11y_tree.py" "$3" 10
  status=$?
  kill "$pid" 2>/dev/null
  exit $status' _ "$exe" "$here" "$program" 2> >(grep -v -e '^dbus-daemon' -e '^SpiRegistry' >&2) |
  grep -v '^SpiRegistry'
