#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command: installs what is missing, then runs the guards of the tree
# in order, cheapest first, and stops at the first that fails:
#
#   format   every C/C++ source and header is as clang-format writes it, and
#            every script is executable (the README calls them so); in a git
#            checkout the tracked files and modes, otherwise (a source tarball)
#            the files found in the tree outside build folders
#   release  optimised build (preset ci) with warnings as errors, every test
#   asan     AddressSanitizer + UBSan + LeakSanitizer build (preset ci-asan)
#            with warnings as errors, every test, the GUI ones included
#   aarch64  the whole project, Qt included, cross-built for aarch64 (preset
#            ci-aarch64) with warnings as errors, every test under qemu-user,
#            then both programs' exported figures over a table of states
#            compared byte for byte with the release stage's
#            (tools/compare-figures.sh; build/ci's two programs are built
#            when missing)
#   fuzz     the libFuzzer harnesses of fuzz/ built with clang, AddressSanitizer
#            and UBSan (preset ci-fuzz), each run for a fixed time as a test;
#            any finding fails it
#   web      the browser edition (scripts/web.sh --tests): the core and
#            app-layer suites built for WebAssembly and run under node, then
#            the pages in headless Chromium (web/tests/web_test.mjs) against
#            the native programs' figures (built in build/ci when missing)
#
#   scripts/test.sh [STAGE...]   (default: all six, in that order)
#
# The builds live in build/ci* so that warnings are errors here and never in a
# developer's own builds (build/release, build/asan, ...). GUI tests run on
# Qt's offscreen platform, so no display is needed. The last line counts the
# tests that passed in all stages: "ctest: N passed, 0 failed".
set -euo pipefail
cd "$(dirname "$0")/.."

all_stages=(format release asan aarch64 fuzz web)
if [ $# -eq 0 ]; then
  set -- "${all_stages[@]}"
fi
for stage in "$@"; do
  case "$stage" in
    format | release | asan | aarch64 | fuzz | web) ;;
    *) echo "usage: scripts/test.sh [format|release|asan|aarch64|fuzz|web]..." >&2; exit 2 ;;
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

# Whether the tree is a git checkout (a source tarball is not): then the
# checks read the tracked files, otherwise the files in the tree.
in_checkout() {
  command -v git >/dev/null &&
    [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]
}

# The files in the tree whose names match the find tests given, outside .git
# and build folders (build/, dist/ and any folder holding a CMakeCache.txt).
tree_files() {
  local prune=(-name .git -o -path ./build -o -path ./dist) dir
  while IFS= read -r dir; do
    prune+=(-o -path "$dir")
  done < <(find . -name CMakeCache.txt -printf '%h\n')
  find . \( "${prune[@]}" \) -prune -o -type f \( "$@" \) -print | sed 's|^\./||' | LC_ALL=C sort
}

check_format() {
  bash scripts/install-deps.sh format
  local files=() unformatted=() out status=0 source
  if in_checkout; then
    source="tracked"
    mapfile -t files < <(git ls-files -- '*.c' '*.cc' '*.cpp' '*.cxx' '*.h' '*.hh' '*.hpp')
  else
    source="found in the tree (no git checkout)"
    mapfile -t files < <(tree_files -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.cxx' \
      -o -name '*.h' -o -name '*.hh' -o -name '*.hpp')
  fi
  if [ ${#files[@]} -eq 0 ]; then
    echo "no C/C++ files ${source}"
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
  echo "${#files[@]} files ${source} are as clang-format writes them ($(clang-format --version))"
}

# A script that lost its executable bit (an easy slip in a merge) makes the
# README's first commands fail with "Permission denied" on a fresh clone. In a
# checkout the bit recorded in git counts, otherwise the file's own mode.
check_scripts_executable() {
  local not_executable=() file
  if in_checkout; then
    mapfile -t not_executable < <(git ls-files -s -- '*.sh' '*.py' .ci/run |
      awk '$1 != "100755" {print $4}')
  else
    while IFS= read -r file; do
      [ -x "$file" ] || not_executable+=("$file")
    done < <(tree_files -name '*.sh' -o -name '*.py' -o -path ./.ci/run)
  fi
  if [ ${#not_executable[@]} -gt 0 ]; then
    echo "scripts without the executable bit:"
    printf '  %s\n' "${not_executable[@]}"
    if in_checkout; then
      echo "Fix with: git update-index --chmod=+x ${not_executable[*]}"
    else
      echo "Fix with: chmod +x ${not_executable[*]}"
    fi
    return 1
  fi
  echo "every script is executable"
}

# Configures and builds PRESET, then runs its tests: a preset without tests
# fails (--no-tests=error). The tests that passed are counted from ctest's
# JUnit report; those ctest skipped are named and not counted.
build_and_test() {
  local preset=$1 report passed skipped
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  report=$(mktemp)
  ctest --preset "$preset" -j "$jobs" --no-tests=error --output-junit "$report"
  passed=$(grep -c '<testcase .*status="run"' "$report" || true)
  skipped=$(grep -c '<testcase .*status="\(notrun\|disabled\)"' "$report" || true)
  rm -f "$report"
  if [ "$skipped" -gt 0 ]; then
    echo "preset $preset: $passed passed, $skipped did not run (see above)"
  fi
  tests_run=$((tests_run + passed))
}

if [[ $selected == *" format "* ]]; then
  banner format "clang-format check, executable scripts"
  check_format
  check_scripts_executable
  stage_done
fi

# Everything the build stages need, in one installation.
sets=()
if [[ $selected == *" release "* || $selected == *" asan "* || $selected == *" aarch64 "* ||
  $selected == *" fuzz "* || $selected == *" web "* ]]; then
  sets+=(build)
fi
if [[ $selected == *" aarch64 "* ]]; then
  sets+=(cross)
fi
if [[ $selected == *" fuzz "* ]]; then
  sets+=(fuzz)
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
  banner aarch64 "cross-built for aarch64, warnings are errors, every test and the figures under qemu-user"
  build_and_test ci-aarch64
  if [ ! -x build/ci/qt/ohmwave/ohmwave ] || [ ! -x build/ci/qt/kinetrak/kinetrak ]; then
    cmake --preset ci >/dev/null
    cmake --build --preset ci -j "$jobs" --target ohmwave kinetrak
  fi
  # The emulator ctest ran the tests with (the toolchain file's).
  qemu=$(sed -n 's/^DEMOS_QEMU_AARCH64:FILEPATH=//p' build/ci-aarch64/CMakeCache.txt)
  bash tools/compare-figures.sh build/ci build/ci-aarch64 "$qemu" -L /
  stage_done
fi

if [[ $selected == *" fuzz "* ]]; then
  banner fuzz "libFuzzer harnesses with AddressSanitizer + UBSan, each for a fixed time"
  build_and_test ci-fuzz
  stage_done
fi

if [[ $selected == *" web "* ]]; then
  banner web "WebAssembly suites under node, the pages in headless Chromium against the native figures"
  bash scripts/web.sh --tests
  (export NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch
    report=$(mktemp)
    ctest --test-dir build/web-build -j "$jobs" --no-tests=error --output-on-failure --output-junit "$report"
    grep -c '<testcase .*status="run"' "$report" >build/web-build/passed || true
    rm -f "$report")
  tests_run=$((tests_run + $(cat build/web-build/passed)))
  # The native programs give the reference figures: the release stage's
  # build, or just the two programs built in it now.
  if [ ! -x build/ci/qt/ohmwave/ohmwave ] || [ ! -x build/ci/qt/kinetrak/kinetrak ]; then
    cmake --preset ci >/dev/null
    cmake --build --preset ci -j "$jobs" --target ohmwave kinetrak
  fi
  dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" ||
    { [ "$(id -u)" -eq 0 ] && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends chromium ||
      sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends chromium; }
  dpkg-query -W -f='${Status}' npm 2>/dev/null | grep -q "install ok installed" || command -v npm >/dev/null ||
    { [ "$(id -u)" -eq 0 ] && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends npm ||
      sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends npm; }
  [ -d web/tests/node_modules/playwright-core ] ||
    (cd web/tests && npm install --no-audit --no-fund --silent)
  node web/tests/web_test.mjs build/web build/ci/qt/ohmwave/ohmwave build/ci/qt/kinetrak/kinetrak
  stage_done
fi

current=
echo
echo "==== test.sh: $* passed in $((SECONDS - started)) s ===="
if [ $tests_run -gt 0 ]; then
  echo "ctest: $tests_run passed, 0 failed"
fi
