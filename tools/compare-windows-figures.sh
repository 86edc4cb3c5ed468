#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows programs' figures and command-line answers against the Linux
# build's, state by state:
#
#   tools/compare-windows-figures.sh LINUX_BUILD WINDOWS_BUILD [OUT]
#
# LINUX_BUILD holds qt/ohmwave/ohmwave and qt/kinetrak/kinetrak (a native build),
# WINDOWS_BUILD win32/ohmwave.exe and win32/kinetrak.exe (preset windows),
# run under wine (tools/wine-run.sh). For every state of the table both
# write the figure (PNG at each scale, SVG, or the standard output); the
# files must be the same byte for byte, and so must the exit status and what
# each prints on stdout and stderr, once the line ends Windows writes in text
# mode (\r\n) are read as \n. The figures are kept in OUT (default: a
# temporary folder, removed). Ends with "N passed, N failed" and a status of
# 1 when any state differs.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
  echo "usage: tools/compare-windows-figures.sh LINUX_BUILD WINDOWS_BUILD [OUT]" >&2
  exit 2
fi
linux=$1
windows=$2
out=${3:-}
if [ -z "$out" ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
mkdir -p "$out"
wine_run=$root/tools/wine-run.sh
# Both in the same language and numbers: Polish texts, a point.
export LC_ALL=C.UTF-8
unset LANGUAGE DEMOS_LANG

# program | arguments (FILE stands for the figure's file).
states=(
  "ohmwave|--export FILE.png"
  "ohmwave|--set f=50.3 --export FILE.png"
  "ohmwave|--set f=50.3 --set R=12 --export FILE.svg"
  "ohmwave|--set f=30 --set R=20 --set L=200 --set C=200 --export FILE.png"
  "ohmwave|--set f=110 --set R=10 --set L=50 --set C=50 --export FILE.png"
  "ohmwave|--set f=71.7 --set R=14.5 --set L=123 --set C=88 --export FILE.png --scale 2"
  "ohmwave|--set C=60 --export FILE.png --scale 3"
  "ohmwave|--set L=180 --export FILE-żółw.png"
  "ohmwave|--set f=42,5 --set L=77 --export FILE.svg"
  "ohmwave|--set C=60 --export - --format png"
  "ohmwave|--set f=99.9 --export - --format svg"
  "ohmwave|--lang en --set f=64 --export FILE.png"
  "ohmwave|--lang uk --set R=19.5 --export FILE.svg"
  "kinetrak|--export FILE.png"
  "kinetrak|--set v0=5 --set a=-2 --time 3.5 --export FILE.png"
  "kinetrak|--set v0=5 --set a=-2 --time 3.5 --export FILE.png --scale 2"
  "kinetrak|--set v0=5 --set a=-2 --time 14 --export FILE.svg"
  "kinetrak|--set v0=-10 --set a=5 --time 7 --export FILE.png"
  "kinetrak|--set v0=10 --set a=5 --time 5 --export FILE.png"
  "kinetrak|--set v0=0 --set a=-5 --time 2.4 --export FILE.png --scale 3"
  "kinetrak|--set a=1 --time 0 --export FILE.png"
  "kinetrak|--set v0=3 --time 9.99 --export - --format svg"
  "kinetrak|--lang en --set v0=-4 --set a=2 --time 6 --export FILE.png"
  # Refused requests, help and version: the same lines and status.
  "ohmwave|--set f=500 --export FILE.png"
  "ohmwave|--set X=1 --export FILE.png"
  "ohmwave|--set f=50.3"
  "ohmwave|--scale 4 --export FILE.png"
  "ohmwave|--bogus"
  "ohmwave|--help"
  "ohmwave|--lang uk --help"
  "ohmwave|--version"
  "ohmwave|--zoom 9"
  "kinetrak|--zoom 1.5 --zoom big"
  "kinetrak|--set v0=5 --time 99 --export FILE.png"
  "kinetrak|--set a=0.5 --export FILE.png"
  "kinetrak|--lang xx"
  "kinetrak|--help"
)

passed=0
failed=0
n=0
for state in "${states[@]}"; do
  n=$((n + 1))
  program=${state%%|*}
  arguments=${state#*|}
  case $program in
    ohmwave) native=$linux/qt/ohmwave/ohmwave ;;
    kinetrak) native=$linux/qt/kinetrak/kinetrak ;;
  esac
  exe=$windows/win32/$program.exe
  problems=()
  for side in linux windows; do
    file=$out/$n-$side
    read -r -a args <<<"${arguments//FILE/$file}"
    if [ $side = linux ]; then
      "$native" "${args[@]}" >"$file.stdout" 2>"$file.stderr"
    else
      "$wine_run" "$exe" "${args[@]}" >"$file.stdout" 2>"$file.stderr"
    fi
    echo $? >"$file.status"
  done
  a=$out/$n-linux
  b=$out/$n-windows
  cmp -s "$a.status" "$b.status" || problems+=("exit status $(cat "$a.status") against $(cat "$b.status")")
  if [ "$(cat "$a.status")" = 0 ] && [[ $arguments == *FILE.* ]] && [ ! -e "$a.png" ] && [ ! -e "$a.svg" ] && [ ! -e "$a-żółw.png" ]; then
    problems+=("the Linux program wrote no figure")
  fi
  for kind in .png .svg -żółw.png; do
    if [ -e "$a$kind" ] || [ -e "$b$kind" ]; then
      cmp -s "$a$kind" "$b$kind" || problems+=("the $kind files differ")
    fi
  done
  # The standard output holds a figure as it is, or text lines.
  if [[ $arguments == *"--export -"* ]]; then
    cmp -s "$a.stdout" "$b.stdout" || problems+=("the figures on stdout differ")
  else
    cmp -s "$a.stdout" <(tr -d '\r' <"$b.stdout") || problems+=("stdout differs")
  fi
  cmp -s "$a.stderr" <(tr -d '\r' <"$b.stderr") || problems+=("stderr differs")
  if [ ${#problems[@]} -eq 0 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED $program $arguments: $(IFS=';'; echo "${problems[*]}")"
  fi
done
echo "windows figures: $passed passed, $failed failed"
[ $failed -eq 0 ]
