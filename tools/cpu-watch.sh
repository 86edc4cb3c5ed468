#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures what a program costs while it animates, beside its reference: a
# bare window of the same size and menu bar that only repaints, at the same
# interval, rectangles of the size the program's tick changes, from ready
# pictures (bench/repaint_reference). Both run side by side under an X
# server (Xvfb when there is no display). For kinetrak the script sets the
# track bars (v0 = 10 m/s, a = -3 m/s²) and clicks "Start" again whenever a
# run has ended (a click on the disabled item during a run does nothing; the
# reference gets the same clicks). Prints, per process: the time from start
# to its window shown, its CPU use as a share of one core over the
# measurement, its peak resident memory; then the ratios.
#
#   tools/cpu-watch.sh ohmwave|kinetrak [SECONDS] [BUILD]
#
# Needs xvfb, xdotool and x11-utils (scripts/install-deps.sh tools). Not a
# test: a measurement (README, "Measuring").
set -euo pipefail
program=${1:?usage: tools/cpu-watch.sh ohmwave|kinetrak [SECONDS] [BUILD]}
seconds=${2:-30}
build=${3:-build/release}
for tool in xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool: scripts/install-deps.sh tools" >&2; exit 2; }
done
# shellcheck disable=SC2054 # commas within the options' values: sizes, captions
case "$program" in
  ohmwave)
    exe=$build/qt/ohmwave/ohmwave
    # A tick repaints the two waveform panels with their legends: client
    # pixels 203..602 x 193..537 (the drawing area starts at 8, 23).
    reference=(--interval 30 --client 794,551 --menu Pauza,Kontynuacja,Koniec,Pomoc
      --rect 203,193,400,345) ;;
  kinetrak)
    exe=$build/qt/kinetrak/kinetrak
    # A tick repaints the track strip and both charts.
    reference=(--interval 20 --client 794,552 --menu Start,Pauza,Kontynuacja,Koniec,Pomoc
      --rect 8,8,780,140 --rect 10,158,385,300 --rect 401,158,385,300) ;;
  *) echo "usage: tools/cpu-watch.sh ohmwave|kinetrak [SECONDS] [BUILD]" >&2; exit 2 ;;
esac
reference_exe=$build/bench/repaint_reference
export QT_QPA_PLATFORM=xcb
# The reference window has the Polish menu bar: the program speaks Polish too.
export DEMOS_LANG=pl
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:$((70 + RANDOM % 9))
  Xvfb "$DISPLAY" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

ticks=$(getconf CLK_TCK)
now_ms() { date +%s%3N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

# Starts a command and waits for its window to show; prints "pid window ms".
start() {
  local begin pid window
  begin=$(now_ms)
  "$@" >/dev/null 2>&1 &
  pid=$!
  window=$(xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -1)
  echo "$pid $window $(($(now_ms) - begin))"
}

read -r prog_pid prog_window prog_start < <(start "$exe")
pids+=("$prog_pid")
read -r ref_pid ref_window ref_start < <(start "$reference_exe" "${reference[@]}")
pids+=("$ref_pid")
# Side by side, so that neither covers the other (clicks go to what is on top).
xdotool windowmove "$prog_window" 0 0 windowmove "$ref_window" 960 0

if [ "$program" = kinetrak ]; then
  # The focus starts on the acceleration bar: a = -3, then v0 = 10.
  xdotool windowfocus --sync "$prog_window"
  xdotool key --delay 20 Left Left Left Tab Right Right Right Right Right Right Right Right Right Right
  # "Start" is the first item of both menu bars.
  (while true; do
     for w in "$prog_window" "$ref_window"; do
       xdotool mousemove --window "$w" 18 10 click 1 2>/dev/null || true
     done
     sleep 0.25
   done) &
  pids+=($!)
fi

sleep 2  # past the first tick (1 s in ohmwave) and the start of a run
prog_cpu0=$(cpu_ticks "$prog_pid"); ref_cpu0=$(cpu_ticks "$ref_pid"); t0=$(now_ms)
sleep "$seconds"
prog_cpu1=$(cpu_ticks "$prog_pid"); ref_cpu1=$(cpu_ticks "$ref_pid"); t1=$(now_ms)

share() { awk -v c="$1" -v t="$ticks" -v ms="$2" 'BEGIN { printf "%.2f", 100 * c / t / (ms / 1000) }'; }
prog_share=$(share $((prog_cpu1 - prog_cpu0)) $((t1 - t0)))
ref_share=$(share $((ref_cpu1 - ref_cpu0)) $((t1 - t0)))
prog_peak=$(peak_kb "$prog_pid"); ref_peak=$(peak_kb "$ref_pid")
printf '%-20s %16s %14s %14s\n' process "start to shown" "CPU of a core" "peak memory"
printf '%-20s %13d ms %13s%% %11d kB\n' "$program" "$prog_start" "$prog_share" "$prog_peak"
printf '%-20s %13d ms %13s%% %11d kB\n' repaint_reference "$ref_start" "$ref_share" "$ref_peak"
awk -v p="$prog_share" -v r="$ref_share" -v ps="$prog_start" -v rs="$ref_start" \
    -v pm="$prog_peak" -v rm="$ref_peak" 'BEGIN {
  printf "ratios: CPU %.2fx, start %.2fx, memory %+d kB over %ds\n",
         (r > 0 ? p / r : 0), (rs > 0 ? ps / rs : 0), pm - rm, 0 }' | sed "s/over 0s/over the reference/"
