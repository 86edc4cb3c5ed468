#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command: installs what is missing, then runs the guards of the tree
# in order, cheapest first, and stops at the first that fails:
#
#   format   every tracked C/C++ source and header is as clang-format writes it,
#            and every tracked script is executable (the README calls them so)
#   release  optimised build (preset ci) with warnings as errors, every test
#   asan     AddressSanitizer + UBSan + LeakSanitizer build (preset ci-asan)
#            with warnings as errors, every test, the GUI ones included
#   aarch64  the cores without Qt cross-built for aarch64 (preset ci-aarch64)
#            with warnings as errors, their tests under qemu-user
#
#   scripts/test.sh [STAGE...]   (default: all four, in that order)
#
# The builds live in build/ci* so that warnings are errors here and never in a
# developer's own builds (build/release, build/asan, ...). GUI tests run on
# Qt's offscreen platform, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."

all_stages=(format release asan aarch64)
if [ $# -eq 0 ]; then
  set -- "${all_stages[@]}"
fi
for stage in "$@"; do
  case "$stage" in
    format | release | asan | aarch64) ;;
    *) echo "usage: scripts/test.sh [format|release|asan|aarch64]..." >&2; exit 2 ;;
  esac
done
selected=" $* "
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

current=
tests_run=0
started=$SECONDS
trap 'status=$?; [ $status -eq 0 ] || [ -z "$current" ] ||
  echo "==== test.sh: stage $current FAILED (exit $status) ====" >&2' EXIT

banner() {
  current=$1
  stage_started=$SECONDS
  echo
  echo "==== test.sh: stage $1: $2 ===="
}

stage_done() {
  echo "==== test.sh: stage $current passed ($((SECONDS - stage_started)) s) ===="
}

check_format() {
  bash scripts/install-deps.sh format
  local files=() unformatted=() out status=0
  mapfile -t files < <(git ls-files -- '*.c' '*.cc' '*.cpp' '*.cxx' '*.h' '*.hh' '*.hpp')
  if [ ${#files[@]} -eq 0 ]; then
    echo "no tracked C/C++ files: the format check needs a git checkout"
    return 1
  fi
  out=$(clang-format --dry-run --Werror --style=file "${files[@]}" 2>&1) || status=$?
  mapfile -t unformatted < <(printf '%s\n' "$out" |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
  if [ ${#unformatted[@]} -gt 0 ]; then
    echo "clang-format would change ${#unformatted[@]} file(s):"
    printf '  %s\n' "${unformatted[@]}"
    echo "Fix with: clang-format -i ${unformatted[*]}"
    return 1
  fi
  if [ $status -ne 0 ]; then
    printf '%s\n' "$out"
    return 1
  fi
  echo "${#files[@]} files are as clang-format writes them ($(clang-format --version))"
}

# A script that lost its executable bit (an easy slip in a merge) makes the
# README's first commands fail with "Permission denied" on a fresh clone.
check_scripts_executable() {
  local not_executable
  not_executable=$(git ls-files -s -- '*.sh' '*.py' .ci/run | awk '$1 != "100755" {print $4}')
  if [ -n "$not_executable" ]; then
    echo "tracked scripts without the executable bit:"
    printf '  %s\n' $not_executable
    echo "Fix with: git update-index --chmod=+x $(echo $not_executable)"
    return 1
  fi
  echo "every tracked script is executable"
}

# Configures and builds PRESET, then runs its tests and counts them.
build_and_test() {
  local preset=$1 log
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  log=$(mktemp)
  ctest --preset "$preset" -j "$jobs" | tee "$log"
  # "100% tests passed, 0 tests failed out of N": a stage that ran no test fails.
  local ran
  ran=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$log")
  rm -f "$log"
  if [ "${ran:-0}" -eq 0 ]; then
    echo "no test ran in preset $preset"
    return 1
  fi
  tests_run=$((tests_run + ran))
}

if [[ $selected == *" format "* ]]; then
  banner format "clang-format check, executable scripts"
  check_format
  check_scripts_executable
  stage_done
fi

# Everything the build stages need, in one installation.
sets=()
if [[ $selected == *" release "* || $selected == *" asan "* || $selected == *" aarch64 "* ]]; then
  sets+=(build)
fi
if [[ $selected == *" aarch64 "* ]]; then
  sets+=(cross)
fi
if [ ${#sets[@]} -gt 0 ]; then
  banner install "packages for ${sets[*]}"
  bash scripts/install-deps.sh "${sets[@]}"
  stage_done
fi

if [[ $selected == *" release "* ]]; then
  banner release "optimised build, warnings are errors, every test"
  build_and_test ci
  stage_done
fi

if [[ $selected == *" asan "* ]]; then
  banner asan "AddressSanitizer + UBSan + LeakSanitizer build, warnings are errors, every test"
  build_and_test ci-asan
  stage_done
fi

if [[ $selected == *" aarch64 "* ]]; then
  banner aarch64 "cores cross-built for aarch64, warnings are errors, tests under qemu-user"
  build_and_test ci-aarch64
  stage_done
fi

current=
echo
echo "==== test.sh: $* passed in $((SECONDS - started)) s ===="
if [ $tests_run -gt 0 ]; then
  echo "ctest: $tests_run passed, 0 failed"
fi
