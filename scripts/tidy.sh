#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the checks of .clang-tidy over every tracked C++ source
# that the release build compiles (or over the FILEs given), with the build's
# compile_commands.json. Configures and builds the release preset first, so
# that generated sources exist. Prints each finding once and exits non-zero
# when there is any.
#
#   scripts/tidy.sh [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build tidy
export build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" >/dev/null

if [ $# -gt 0 ]; then
  files=("$@")
else
  # Tracked sources that the build compiles (the tools or bench may be off).
  files=()
  while IFS= read -r f; do
    if grep -qF "\"file\": \"$PWD/$f\"" "$build/compile_commands.json"; then
      files+=("$f")
    fi
  done < <(git ls-files -- '*.cpp')
fi

logs=$(mktemp -d)
export logs
trap 'rm -rf "$logs"' EXIT
echo "clang-tidy: ${#files[@]} files, $(nproc) at a time"
started=$SECONDS
# shellcheck disable=SC2016 # the inner shell expands $1, $logs and $build
printf '%s\n' "${files[@]}" | xargs -d '\n' -P "$(nproc)" -n1 bash -c '
  log=$logs/${1//\//_}
  clang-tidy -p "$build" --quiet "$1" >"$log.log" 2>&1 || echo "$1" >"$log.failed"' _

# A finding in a header shows up once per source that includes it: print the
# first, with its notes and source lines.
cat "$logs"/*.log | awk '
  /^[0-9]+ (warning|error)s? .*generated\.$/ { next }
  /^[^ ].*:[0-9]+:[0-9]+: (warning|error): / { show = !seen[$0]++; if (show) findings++ }
  show { print }
  END { print findings + 0 > "/dev/stderr" }' 2>"$logs/count"
findings=$(cat "$logs/count")
for f in "$logs"/*.failed; do
  [ -e "$f" ] || continue
  echo "clang-tidy could not process $(cat "$f"):"
  cat "${f%.failed}.log"
done
failed=$(find "$logs" -name "*.failed" | wc -l)
echo "clang-tidy: $findings finding(s), $failed file(s) with errors, $((SECONDS - started)) s"
[ "$findings" -eq 0 ] && [ "$failed" -eq 0 ]
