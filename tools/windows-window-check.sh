#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Windows windows under wine, driven by keys and clicks, their
# drawing areas read back from the screen and compared with the Linux
# build's figures of the same state:
#
#   tools/windows-window-check.sh LINUX_BUILD WINDOWS_BUILD [OUT]
#
# The X display is DISPLAY (an Xvfb of its own is best: the windows are
# looked for by their captions and clicked at their places; no window
# manager is needed). Screenshots are kept in OUT (default: a temporary
# folder, removed). Checks, each one line:
#  - kinetrak as started, after bar moves by keys (Right, Tab) and at the
#    end of a run started from the menu (F10, Enter): the three drawing
#    areas equal --export of the same settings (and --time of the run's
#    last tick);
#  - "Start" with both bars at 0 opens the error box, Enter closes it and the
#    program goes on; "Koniec" ends kinetrak with 0;
#  - ohmwave paused before its first tick ("Pauza"), then the frequency bar
#    moved to 50.3 Hz by 203 presses of Right: the drawing area equals
#    --export (but for the two captions that stand over it); "Koniec" ends
#    ohmwave with 1.
# Ends with "N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ] || [ -z "${DISPLAY:-}" ]; then
  echo "usage: DISPLAY=:N tools/windows-window-check.sh LINUX_BUILD WINDOWS_BUILD [OUT]" >&2
  exit 2
fi
linux=$1
windows=$2
out=${3:-}
# A prefix of its own: wine's desktop process keeps the display of the first
# program of a prefix, and the suites run theirs without one. Programs left
# over from an earlier check are ended first, and this check's at its end.
export DEMOS_WINEPREFIX=${DEMOS_WINEPREFIX:-$root/build/wineprefix-display}
end_wine() { WINEPREFIX=$DEMOS_WINEPREFIX wineserver -k 2>/dev/null || true; }
end_wine
if [ -z "$out" ]; then
  out=$(mktemp -d)
  trap 'end_wine; rm -rf "$out"' EXIT
else
  trap end_wine EXIT
fi
mkdir -p "$out"
export LC_ALL=C.UTF-8
unset LANGUAGE DEMOS_LANG DEMOS_CLASSROOM
python=/usr/bin/python3
passed=0
failed=0
pid=

result() {  # result NAME STATUS [DETAIL]
  if [ "$2" -eq 0 ]; then
    passed=$((passed + 1))
    echo "ok: $1"
  else
    failed=$((failed + 1))
    echo "FAILED: $1${3:+ ($3)}"
  fi
}

start() {  # start PROGRAM CAPTION: runs it and waits for its window
  "$root/tools/wine-run.sh" "$windows/win32/$1.exe" >"$out/$1.log" 2>&1 &
  pid=$!
  window=$(timeout 60 xdotool search --onlyvisible --sync --name "^$2\$" | head -1)
  [ -n "$window" ] || { echo "FAILED: no window $2"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$window")"
  win_x=$X
  win_y=$Y
  # A click on the window's foot gives it the keyboard.
  xdotool mousemove $((win_x + 780)) $((win_y + 560)) click 1
  sleep 0.3
}

stop() {  # ends the program if it still runs
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  pid=
}

areas() {  # areas NAME FIGURE AREA...: the drawing areas against the figure
  local name=$1 figure=$2
  shift 2
  import -window root "$out/$name.png"
  local report
  report=$($python "$root/tools/window_areas.py" "$out/$name.png" "$figure" "$win_x" \
    $((win_y + 19)) "$@")
  local status=$?
  echo "$report" >"$out/$name.txt"
  result "$name: the drawing areas equal the Linux figure" $status "$(echo "$report" | grep -v 'same\|client area at' | tr '\n' ' ')"
}

kinetrak_areas=("8,8,780,140@8,8" "10,158,385,300@10,158" "401,158,385,300@401,158")

# ---- kinetrak ----
start kinetrak Tarnivo
"$linux/qt/kinetrak/kinetrak" --export "$out/k-start.png"
areas kinetrak-start "$out/k-start.png" "${kinetrak_areas[@]}"

# Start with both bars at 0: the error box, closed with Enter.
xdotool key F10 sleep 0.2 key Return
if box=$(timeout 10 xdotool search --onlyvisible --sync --name '^Błąd$' | head -1) && [ -n "$box" ]; then
  sleep 2
  import -window root "$out/kinetrak-message.png"
  # Without a window manager the box gets the keyboard when it is clicked.
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove $((X + 20)) $((Y + 8)) click 1 sleep 1 key Return
  sleep 2
  gone=0
  xdotool search --onlyvisible --name '^Błąd$' >/dev/null 2>&1 && gone=1
  kill -0 "$pid" 2>/dev/null || gone=1
  result "kinetrak: Start at 0 shows the error box; Enter closes it, the program goes on" $gone
else
  result "kinetrak: Start at 0 shows the error box" 1 "no box"
fi

# The bars by keys: a = 3, then Tab, v0 = 5.
xdotool mousemove $((win_x + 780)) $((win_y + 560)) click 1 sleep 0.2
xdotool key Right Right Right Tab Right Right Right Right Right
sleep 0.5
"$linux/qt/kinetrak/kinetrak" --set a=3 --set v0=5 --export "$out/k-bars.png"
areas kinetrak-bars "$out/k-bars.png" "${kinetrak_areas[@]}"

# A run from the menu, until it ends; then its last tick's figure.
xdotool key F10 sleep 0.2 key Return
sleep 12
low=0
high=600
while [ $((high - low)) -gt 1 ]; do
  mid=$(((low + high) / 2))
  time=$(awk -v n=$mid 'BEGIN { printf "%.6f", n * 0.0239 }')
  if "$linux/qt/kinetrak/kinetrak" --set a=3 --set v0=5 --time "$time" --export "$out/k-probe.png" 2>/dev/null; then
    low=$mid
  else
    high=$mid
  fi
done
time=$(awk -v n=$low 'BEGIN { printf "%.6f", n * 0.0239 }')
"$linux/qt/kinetrak/kinetrak" --set a=3 --set v0=5 --time "$time" --export "$out/k-run.png"
areas kinetrak-run-end "$out/k-run.png" "${kinetrak_areas[@]}"

# "Koniec" (the fourth item): exit status 0.
xdotool key F10 sleep 0.2 key Right Right Right sleep 0.2 key Return
status=0
timeout 20 tail --pid="$pid" -f /dev/null || status=124
wait "$pid"
code=$?
[ $status -eq 0 ] && [ $code -eq 0 ]
result "kinetrak: Koniec ends the program with 0" $? "status $code"
pid=

# ---- ohmwave ----
start ohmwave Kelvora
# "Pauza" before the first tick (one second after start).
xdotool key F10 sleep 0.1 key Return
sleep 0.5
"$linux/qt/ohmwave/ohmwave" --export "$out/o-start.png"
captions=(--except "288,50,80,34")
areas ohmwave-paused "$out/o-start.png" 8,23,600,520@0,0 "${captions[@]}"
# The frequency bar (it has the focus) to 50.3 Hz.
xdotool key --delay 5 --repeat 203 Right
sleep 1
"$linux/qt/ohmwave/ohmwave" --set f=50.3 --export "$out/o-50.3.png"
areas ohmwave-50.3Hz "$out/o-50.3.png" 8,23,600,520@0,0 "${captions[@]}"
# "Koniec" (the third item): exit status 1.
xdotool key F10 sleep 0.2 key Right Right sleep 0.2 key Return
status=0
timeout 20 tail --pid="$pid" -f /dev/null || status=124
wait "$pid"
code=$?
[ $status -eq 0 ] && [ $code -eq 1 ]
result "ohmwave: Koniec ends the program with 1" $? "status $code"
pid=
stop

echo "windows windows: $passed passed, $failed failed"
[ $failed -eq 0 ]
