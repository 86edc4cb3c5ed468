#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares two snapshot sets (tools/snapshot-set.sh) pixel for pixel with
# pngdiff. Exits 0 only when both hold the same pictures and every pair is
# the same to the pixel.
#
#   tools/compare-snapshots.sh BEFORE AFTER [BUILD]
set -euo pipefail
before=${1:?usage: tools/compare-snapshots.sh BEFORE AFTER [BUILD]}
after=${2:?usage: tools/compare-snapshots.sh BEFORE AFTER [BUILD]}
diff=${3:-build/release}/tools/pngdiff
status=0
for a in "$before"/*.png; do
  name=$(basename "$a")
  if [ ! -f "$after/$name" ]; then
    echo "$name: missing in $after"
    status=1
    continue
  fi
  printf '%s: ' "$name"
  "$diff" "$a" "$after/$name" || status=1
done
for b in "$after"/*.png; do
  [ -f "$before/$(basename "$b")" ] || { echo "$(basename "$b"): missing in $before"; status=1; }
done
exit $status
