#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Windows windows under wine, driven by keys and clicks, their
# drawing areas read back from the screen and compared with the Linux
# build's figures of the same state:
#
#   tools/windows-window-check.sh LINUX_BUILD WINDOWS_BUILD [OUT]
#
# The X display is DISPLAY, an Xvfb of its own with two screens: screen 0
# at least 1700x1300 (a window at 200 % fits), screen 1 exactly 1588x1200
# (twice the windows' width: full screen shows the content at 2). The
# windows are looked for by their captions and clicked at their places; no
# window manager is needed. Screenshots are kept in OUT (default: a
# temporary folder, removed). Checks, each one line:
#  - kinetrak as started, after bar moves by keys (Right, Tab) and at the
#    end of a run started from the menu (F10, Enter): the three drawing
#    areas equal --export of the same settings (and --time of the run's
#    last tick);
#  - "Start" with both bars at 0 opens the error box, Enter closes it and the
#    program goes on; the Description and the About window open from the
#    menu and close with Enter; "Koniec" ends kinetrak with 0;
#  - ohmwave paused before its first tick ("Pauza"), then the frequency bar
#    moved to 50.3 Hz by 203 presses of Right: the drawing area equals
#    --export (but for the two captions that stand over it); "Koniec" ends
#    ohmwave with 1, the close box (Alt+F4) with 0;
#  - classroom mode (DEMOS_CLASSROOM=1, kinetrak on screen 1): a run paused
#    and moved one tick by Ctrl+K; F11 full screen, where the areas equal
#    --export --scale 2, and Escape back; Ctrl+S in the common file dialog
#    writes the PNG and the SVG byte for byte as --export does; Ctrl+Shift+C
#    puts the values on the clipboard; Ctrl+R resets; the close box ends it
#    with 0;
#  - at 200 % (a prefix whose LogPixels is 192): both windows twice their
#    size, their drawing areas equal to --export --scale 2.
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
display=${DISPLAY%.*}
export DISPLAY=$display
# Prefixes of their own: wine's desktop process keeps the display of the
# first program of a prefix, and the suites run theirs without one. Programs
# left over from an earlier check are ended first, between the parts on
# different screens, and at the end.
normal_prefix=${DEMOS_WINEPREFIX:-$root/build/wineprefix-display}
dpi_prefix=$root/build/wineprefix-display-200
export DEMOS_WINEPREFIX=$normal_prefix
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
end_wine() {
  for prefix in "$normal_prefix" "$dpi_prefix"; do
    [ -d "$prefix" ] && WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null
  done
  return 0
}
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
screen=0

for s in 0 1; do
  if ! xdotool getdisplaygeometry --screen $s >/dev/null 2>&1; then
    echo "FAILED: the display $display has no screen $s (see the usage at the top)"
    exit 1
  fi
done
read -r full_width full_height < <(xdotool getdisplaygeometry --screen 1)

result() {  # result NAME STATUS [DETAIL]
  if [ "$2" -eq 0 ]; then
    passed=$((passed + 1))
    echo "ok: $1"
  else
    failed=$((failed + 1))
    echo "FAILED: $1${3:+ ($3)}"
  fi
}

geometry() {  # the window's place and size: win_x, win_y, win_width, win_height
  eval "$(xdotool getwindowgeometry --shell "$window")"
  win_x=$X
  win_y=$Y
  win_width=$WIDTH
  win_height=$HEIGHT
}

click() {  # click X Y on the present screen
  xdotool mousemove --screen "$screen" "$1" "$2" click 1
}

start() {  # start PROGRAM CAPTION [ARGUMENT...]: runs it and waits for its window
  local program=$1 caption=$2
  shift 2
  DISPLAY=$display.$screen "$root/tools/wine-run.sh" "$windows/win32/$program.exe" "$@" \
    >"$out/$program.log" 2>&1 &
  pid=$!
  window=$(timeout 60 xdotool search --onlyvisible --sync --name "^$caption\$" | head -1)
  [ -n "$window" ] || { echo "FAILED: no window $caption"; exit 1; }
  geometry
  # A click on the window's foot gives it the keyboard.
  click $((win_x + win_width - 10)) $((win_y + win_height - 8))
  sleep 0.3
}

ended() {  # ended NAME CODE: the program ends within 20 s with CODE
  local status=0 code
  timeout 20 tail --pid="$pid" -f /dev/null || status=124
  [ $status -eq 0 ] || kill "$pid" 2>/dev/null
  wait "$pid"
  code=$?
  [ $status -eq 0 ] && [ "$code" -eq "$2" ]
  result "$1" $? "status $code"
  pid=
}

shoot() {  # shoot NAME: the present screen as NAME.png
  import -display "$display.$screen" -window root "$out/$1.png"
}

menu_height=19
areas() {  # areas NAME FIGURE AREA...: the drawing areas against the figure
  local name=$1 figure=$2
  shift 2
  shoot "$name"
  local report
  report=$($python "$root/tools/window_areas.py" "$out/$name.png" "$figure" "$win_x" \
    $((win_y + menu_height)) "$@")
  local status=$?
  echo "$report" >"$out/$name.txt"
  result "$name: the drawing areas equal the Linux figure" $status "$(echo "$report" | grep -v 'same\|client area at' | tr '\n' ' ')"
}

# A modal window of the program: opened, found by its caption, closed with
# Enter (clicked first: without a window manager it gets the keyboard so).
modal_closes() {  # modal_closes NAME CAPTION SHOT
  local box
  if box=$(timeout 10 xdotool search --onlyvisible --sync --name "^$2\$" | head -1) && [ -n "$box" ]; then
    sleep 1.5
    shoot "$3"
    eval "$(xdotool getwindowgeometry --shell "$box")"
    click $((X + 20)) $((Y + 8))
    sleep 0.5
    xdotool key Return
    # (Wine waits up to two seconds for a window manager that is not there.)
    local gone=1
    for _ in $(seq 40); do
      sleep 0.25
      xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1 || { gone=0; break; }
    done
    kill -0 "$pid" 2>/dev/null || gone=1
    result "$1" $gone
  else
    result "$1" 1 "no window $2"
  fi
}

# ohmwave paused ("Pauza") before its first tick, one second after start: on
# a busy machine the tick can come first, and it is started again (three
# tries).
start_ohmwave_paused() {  # start_ohmwave_paused FIGURE AREA... [--except RECT...]
  local figure=$1
  shift
  for _ in 1 2 3; do
    start ohmwave Kelvora
    xdotool key F10 sleep 0.1 key Return
    sleep 0.5
    shoot ohmwave-try
    $python "$root/tools/window_areas.py" "$out/ohmwave-try.png" "$figure" "$win_x" \
      $((win_y + menu_height)) "$@" >/dev/null 2>&1 && return 0
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  return 1
}

kinetrak=$linux/qt/kinetrak/kinetrak
ohmwave=$linux/qt/ohmwave/ohmwave
kinetrak_areas=("8,8,780,140@8,8" "10,158,385,300@10,158" "401,158,385,300@401,158")
# The same at twice the size.
kinetrak_areas_2=("16,16,1560,280@16,16" "20,316,770,600@20,316" "802,316,770,600@802,316")

# ---- kinetrak ----
start kinetrak Tarnivo
"$kinetrak" --export "$out/k-start.png"
areas kinetrak-start "$out/k-start.png" "${kinetrak_areas[@]}"

# Start with both bars at 0: the error box, closed with Enter.
xdotool key F10 sleep 0.2 key Return
modal_closes "kinetrak: Start at 0 shows the error box; Enter closes it, the program goes on" \
  'Błąd' kinetrak-message

# The information windows from "Pomoc" (the fifth item), closed with Enter.
click $((win_x + win_width - 10)) $((win_y + win_height - 8))
xdotool key F10 sleep 0.2 key Right Right Right Right Down sleep 0.3 key Return
modal_closes "kinetrak: the Description opens from the menu and closes with Enter" \
  'Opis programu' kinetrak-description
click $((win_x + win_width - 10)) $((win_y + win_height - 8))
xdotool key F10 sleep 0.2 key Right Right Right Right Down sleep 0.3 key Down Return
modal_closes "kinetrak: the About window opens from the menu and closes with Enter" \
  'O programie' kinetrak-about

# The bars by keys: a = 3, then Tab, v0 = 5.
click $((win_x + win_width - 10)) $((win_y + win_height - 8))
sleep 0.2
xdotool key Right Right Right Tab Right Right Right Right Right
sleep 0.5
"$kinetrak" --set a=3 --set v0=5 --export "$out/k-bars.png"
areas kinetrak-bars "$out/k-bars.png" "${kinetrak_areas[@]}"

# A run from the menu, until it ends; then its last tick's figure.
xdotool key F10 sleep 0.2 key Return
sleep 12
low=0
high=600
while [ $((high - low)) -gt 1 ]; do
  mid=$(((low + high) / 2))
  time=$(awk -v n=$mid 'BEGIN { printf "%.6f", n * 0.0239 }')
  if "$kinetrak" --set a=3 --set v0=5 --time "$time" --export "$out/k-probe.png" 2>/dev/null; then
    low=$mid
  else
    high=$mid
  fi
done
time=$(awk -v n=$low 'BEGIN { printf "%.6f", n * 0.0239 }')
"$kinetrak" --set a=3 --set v0=5 --time "$time" --export "$out/k-run.png"
areas kinetrak-run-end "$out/k-run.png" "${kinetrak_areas[@]}"

# "Koniec" (the fourth item): exit status 0.
xdotool key F10 sleep 0.2 key Right Right Right sleep 0.2 key Return
ended "kinetrak: Koniec ends the program with 0" 0

# ---- ohmwave ----
"$ohmwave" --export "$out/o-start.png"
captions=(--except "288,50,80,34")
start_ohmwave_paused "$out/o-start.png" 8,23,600,520@0,0 "${captions[@]}"
areas ohmwave-paused "$out/o-start.png" 8,23,600,520@0,0 "${captions[@]}"
# The frequency bar (it has the focus) to 50.3 Hz.
xdotool key --delay 5 --repeat 203 Right
sleep 1
"$ohmwave" --set f=50.3 --export "$out/o-50.3.png"
areas ohmwave-50.3Hz "$out/o-50.3.png" 8,23,600,520@0,0 "${captions[@]}"
# "Koniec" (the third item): exit status 1.
xdotool key F10 sleep 0.2 key Right Right sleep 0.2 key Return
ended "ohmwave: Koniec ends the program with 1" 1

# The close box (Alt+F4): exit status 0.
start ohmwave Kelvora
xdotool key alt+F4
ended "ohmwave: the close box ends the program with 0" 0

# ---- classroom mode, on screen 1 ----
end_wine
screen=1
export DEMOS_CLASSROOM=1
start kinetrak Tarnivo
xdotool key Right Right Right Tab Right Right Right Right Right
# A quarter of the tempo (Ctrl+4), "Start", and "Pauza" soon after.
xdotool key ctrl+4 sleep 0.2 key F10 sleep 0.1 key Return sleep 0.4 key F10 sleep 0.1 key Right Return
sleep 1
shoot k-paused
# Which tick the run stands at: the first whose figure the areas equal.
paused=
for n in $(seq 0 60); do
  time=$(awk -v n="$n" 'BEGIN { printf "%.6f", n * 0.0239 }')
  "$kinetrak" --set a=3 --set v0=5 --time "$time" --export "$out/k-probe.png" 2>/dev/null || break
  if $python "$root/tools/window_areas.py" "$out/k-paused.png" "$out/k-probe.png" "$win_x" \
    $((win_y + menu_height)) "${kinetrak_areas[@]}" >/dev/null 2>&1; then
    paused=$n
    break
  fi
done
if [ -z "$paused" ]; then
  result "classroom: the paused run shows one of the run's ticks" 1
  paused=0
fi
step=$(awk -v n=$((paused + 1)) 'BEGIN { printf "%.6f", n * 0.0239 }')
state=(--set a=3 --set v0=5 --time "$step")
"$kinetrak" "${state[@]}" --export "$out/k-step.png"
"$kinetrak" "${state[@]}" --export "$out/k-step-2.png" --scale 2
"$kinetrak" "${state[@]}" --export "$out/k-step.svg"
xdotool key ctrl+k
sleep 0.5
areas "classroom-step (Ctrl+K after tick $paused)" "$out/k-step.png" "${kinetrak_areas[@]}"

# Full screen at twice the size, the content centred; Escape leaves it.
xdotool key F11
sleep 1.5
normal_x=$win_x
normal_y=$win_y
geometry
[ "$win_width" -eq "$full_width" ] && [ "$win_height" -eq "$full_height" ]
result "classroom: F11 fills the screen" $? "${win_width}x$win_height"
saved_height=$menu_height
menu_height=$((19 + (full_height - 19 - 552 * 2) / 2))
areas classroom-full-screen "$out/k-step-2.png" "${kinetrak_areas_2[@]}"
menu_height=$saved_height
xdotool key Escape
sleep 1.5
geometry
[ "$win_x" -eq "$normal_x" ] && [ "$win_y" -eq "$normal_y" ] && [ "$win_width" -eq 794 ]
result "classroom: Escape leaves full screen" $? "${win_width}x$win_height+$win_x+$win_y"
areas classroom-after-full-screen "$out/k-step.png" "${kinetrak_areas[@]}"

# "Zapisz rysunek" (Ctrl+S): the common file dialog, a name typed, Enter.
saved_as() {  # saved_as FILE EXPECTED NAME
  rm -f "$1"
  xdotool key ctrl+s
  local dialog
  if dialog=$(timeout 10 xdotool search --onlyvisible --sync --name '^Zapisz rysunek$' | head -1) &&
    [ -n "$dialog" ]; then
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    click $((X + 20)) $((Y + 8))
    sleep 0.3
    xdotool type --delay 2 "Z:${1//\//\\}"
    xdotool key Return
    for _ in $(seq 50); do [ -s "$1" ] && break; sleep 0.2; done
    sleep 0.3
    cmp -s "$1" "$2"
    result "$3" $?
  else
    result "$3" 1 "no dialog"
  fi
}
saved_as "$out/saved.png" "$out/k-step.png" "classroom: Ctrl+S writes the PNG as --export does"
saved_as "$out/saved.svg" "$out/k-step.svg" "classroom: Ctrl+S writes the SVG as --export does"

# "Kopiuj wartości" (Ctrl+Shift+C): the values on the clipboard.
click $((win_x + win_width - 10)) $((win_y + win_height - 8))
xdotool key ctrl+shift+c
sleep 0.5
copied=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r')
[ "$(echo "$copied" | head -2)" = "$(printf 'v0 = 5 m/s\na = 3 m/s\u00b2')" ] &&
  [ "$(echo "$copied" | grep -c ' = ')" -eq 6 ]
result "classroom: Ctrl+Shift+C copies the values" $? "$(echo "$copied" | tr '\n' '|')"

# "Od nowa" (Ctrl+R): the start state.
xdotool key ctrl+r
sleep 0.5
areas classroom-reset "$out/k-start.png" "${kinetrak_areas[@]}"
xdotool key alt+F4
ended "classroom: the close box ends the program with 0" 0
unset DEMOS_CLASSROOM

# ---- 200 %, on screen 0 ----
end_wine
screen=0
export DEMOS_WINEPREFIX=$dpi_prefix
if [ ! -f "$dpi_prefix/.demos-200" ]; then
  "$root/tools/wine-run.sh" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d 192 /f >/dev/null 2>&1 && WINEPREFIX=$dpi_prefix "$wineserver" -w &&
    touch "$dpi_prefix/.demos-200"
fi
menu_height=37
"$ohmwave" --export "$out/o-start-2.png" --scale 2
start_ohmwave_paused "$out/o-start-2.png" 16,46,1200,1040@0,0 --except 576,100,160,68
[ "$win_width" -eq 1588 ] && [ "$win_height" -ge 1102 ]
result "200 %: the ohmwave window is twice its size" $? "${win_width}x$win_height"
areas ohmwave-200 "$out/o-start-2.png" 16,46,1200,1040@0,0 --except 576,100,160,68
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
start kinetrak Tarnivo
"$kinetrak" --export "$out/k-start-2.png" --scale 2
areas kinetrak-200 "$out/k-start-2.png" "${kinetrak_areas_2[@]}"

echo "windows windows: $passed passed, $failed failed"
[ $failed -eq 0 ]
