#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Exports the drawing areas of both programs over a table of states with two
# builds (--set, --time, --export; PNG at scales 1 and 3, and SVG) and
# compares the files byte for byte: a build for another machine must draw
# exactly what the reference build draws. RUNNER... runs the second build's
# programs (an emulator: qemu-aarch64 -L /). The figures are kept in
# OTHER/figure-compare. Exits 0 only when every pair is the same.
#
#   tools/compare-figures.sh REFERENCE OTHER [RUNNER...]
#   tools/compare-figures.sh build/ci build/ci-aarch64 qemu-aarch64 -L /
set -euo pipefail
usage="usage: tools/compare-figures.sh REFERENCE OTHER [RUNNER...]"
reference=${1:?$usage}
other=${2:?$usage}
shift 2
runner=("$@")
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8

# program | arguments. The states reach every bar's ends, the resonance
# (f = 1 / (2 pi sqrt(LC)), sharp at the smallest R), values between the
# steps' tenths, and the run from its first frame through a reversal to the
# car leaving the track.
states=(
  "ohmwave|"
  "ohmwave|--set f=30"
  "ohmwave|--set f=110"
  "ohmwave|--set f=50.3 --set R=12"
  "ohmwave|--set f=50.3 --set R=10 --set L=100 --set C=100"
  "ohmwave|--set f=71.2 --set R=10 --set L=50 --set C=100"
  "ohmwave|--set f=35.6 --set R=20 --set L=200 --set C=100"
  "ohmwave|--set f=100.7 --set R=10 --set L=50 --set C=50"
  "ohmwave|--set f=30 --set R=10 --set L=50 --set C=50"
  "ohmwave|--set f=110 --set R=20 --set L=200 --set C=200"
  "ohmwave|--set f=30 --set R=10 --set L=200 --set C=200"
  "ohmwave|--set f=99.9 --set R=15.5 --set L=137 --set C=61"
  "ohmwave|--set f=42.1 --set R=17.5 --set L=73 --set C=189"
  "ohmwave|--set f=88.8 --set R=13 --set L=160 --set C=55"
  "kinetrak|"
  "kinetrak|--set v0=5"
  "kinetrak|--set v0=1 --set a=0 --time 0.04"
  "kinetrak|--set v0=5 --set a=-2 --time 2.5"
  "kinetrak|--set v0=5 --set a=-2 --time 3.5"
  "kinetrak|--set v0=10 --set a=-5 --time 4"
  "kinetrak|--set v0=10 --set a=5 --time 7"
  "kinetrak|--set v0=-10 --set a=-5 --time 4"
  "kinetrak|--set v0=-10 --set a=3 --time 6.6"
  "kinetrak|--set v0=-7 --set a=2 --time 3.5"
  "kinetrak|--set v0=-3 --set a=1 --time 9"
  "kinetrak|--set v0=0 --set a=1 --time 14"
  "kinetrak|--set v0=0 --set a=-5 --time 8.9"
  "kinetrak|--set v0=7 --set a=-1 --time 13.3"
)
formats=("png" "png --scale 3" "svg")

out=$other/figure-compare
rm -rf "$out"
mkdir -p "$out/reference" "$out/other"
export DEMOS_LANG=en LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

# export SIDE NAME PROGRAM ARGS...: one figure of one build; a refusal is
# kept as NAME.failed with the program's message.
export_one() {
  local side=$1 name=$2 program=$3 command
  shift 3
  if [ "$side" = reference ]; then
    command=("$reference/qt/$program/$program")
  else
    command=("${runner[@]}" "$other/qt/$program/$program")
  fi
  if "${command[@]}" "$@" --export "$out/$side/$name" >/dev/null 2>"$out/$side/$name.err"; then
    rm "$out/$side/$name.err"
  else
    mv "$out/$side/$name.err" "$out/$side/$name.failed"
  fi
}

names=()
running=0
for i in "${!states[@]}"; do
  program=${states[$i]%%|*}
  read -r -a args <<<"${states[$i]#*|}"
  for format in "${formats[@]}"; do
    read -r -a format_args <<<"$format"
    name=$(printf '%02d-%s' "$i" "$program")
    [ ${#format_args[@]} -eq 1 ] || name+="-x${format_args[2]}"
    name+=".${format_args[0]}"
    names+=("$name")
    for side in reference other; do
      export_one "$side" "$name" "$program" "${args[@]}" "${format_args[@]:1}" &
      running=$((running + 1))
      if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
      fi
    done
  done
done
wait

different=0
for name in "${names[@]}"; do
  i=$((10#${name:0:2}))
  for side in reference other; do
    if [ -f "$out/$side/$name.failed" ]; then
      echo "$name (${states[$i]}): the $side build refused it: $(head -n 1 "$out/$side/$name.failed")"
      different=$((different + 1))
      continue 2
    fi
  done
  if ! cmp -s "$out/reference/$name" "$out/other/$name"; then
    echo "$name (${states[$i]}): DIFFERENT"
    different=$((different + 1))
  fi
done
if [ "$different" -gt 0 ]; then
  echo "figures: $different of ${#names[@]} differ from $reference's (kept in $out)"
  exit 1
fi
echo "figures: ${#names[@]} of ${#states[@]} states, all byte-identical to $reference's"
