#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the reference set of pictures of both programs and their four
# information windows into DIR, with the snapshot tool of the given build
# folder (build/release by default). Two sets are compared pixel for pixel
# with tools/compare-snapshots.sh.
#
#   tools/snapshot-set.sh DIR [BUILD]
set -euo pipefail
out=${1:?usage: tools/snapshot-set.sh DIR [BUILD]}
bin=${2:-build/release}/tools/snapshot
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
mkdir -p "$out"
run() { "$bin" "$@" --out "$out" >/dev/null; }

run ohmwave shot:ohmwave_start bar:freqbar=203 ticks:40 shot:ohmwave_f50_3 \
  "dialog:Opis programu=ohmwave_description" "dialog:O programie=ohmwave_about"
run ohmwave ticks:1 bar:resbar=20 bar:indbar=150 bar:capbar=150 bar:freqbar=800 ticks:7 \
  shot:ohmwave_extreme sep:, bar:resbar=3 bar:freqbar=1 menu:Pauza ticks:5 shot:ohmwave_comma
run ohmwave bar:indbar=0 bar:capbar=0 ticks:250 shot:ohmwave_small_lc
run kinetrak shot:kinetrak_start bar:suwak1=-2 bar:suwak2=5 menu:Start ticks:130 \
  shot:kinetrak_reversal ticks:600 shot:kinetrak_end \
  "dialog:Opis programu=kinetrak_description" "dialog:O programie=kinetrak_about"
run kinetrak bar:suwak1=5 bar:suwak2=10 menu:Start ticks:600 shot:kinetrak_right_end \
  sep:, bar:suwak2=-3 shot:kinetrak_comma
run kinetrak bar:suwak1=-5 bar:suwak2=-10 menu:Start ticks:200 menu:Pauza shot:kinetrak_left \
  menu:Kontynuacja ticks:600 shot:kinetrak_left_end
echo "pictures written: $(find "$out" -maxdepth 1 -name '*.png' | wc -l)"
