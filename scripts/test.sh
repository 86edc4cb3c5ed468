#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command: installs what is missing, then runs the guards of the tree
# in order, cheapest first, and stops at the first that fails:
#
#   format   every C/C++ source and header is as clang-format writes it, and
#            every script is executable (the README calls them so); in a git
#            checkout the tracked files and modes, otherwise (a source tarball)
#            the files found in the tree outside build folders
#   lint     shellcheck on every shell script, node --check on the page's and
#            the browser tests' scripts (*.js, *.mjs), py_compile and pyflakes
#            on the Python files (the same files as format: tracked, or found
#            in the tree); then, as root, the test that a script waits for
#            the package manager's lock (scripts/tests/apt_lock_test.sh)
#   release  optimised build (preset ci) with warnings as errors, every test;
#            then the tests of label x11: full screen under twm and xfwm4,
#            each on an Xvfb server of its own (the tools set installs them)
#   asan     AddressSanitizer + UBSan + LeakSanitizer build (preset ci-asan)
#            with warnings as errors, every test, the GUI ones included
#   aarch64  the whole project, Qt included, cross-built for aarch64 (preset
#            ci-aarch64) with warnings as errors, every test under qemu-user,
#            then both programs' exported figures over a table of states
#            compared byte for byte with the release stage's
#            (tools/compare-figures.sh; build/ci's two programs are brought
#            up to date first)
#   fuzz     the libFuzzer harnesses of fuzz/ built with clang, AddressSanitizer
#            and UBSan (preset ci-fuzz), each run for a fixed time as a test;
#            any finding fails it
#   web      the browser edition (scripts/web.sh --tests): the core and
#            app-layer suites built for WebAssembly and run under node, the
#            page writer's tests, then the pages in headless Chromium and
#            Firefox ESR (web/tests/web_test.mjs, on node:test) against the
#            native programs' figures (built in build/ci when missing)
#   windows  the Windows edition (scripts/windows.sh): cross-built with
#            MinGW-w64, warnings as errors (preset ci-windows), every suite
#            under wine; the Windows figures against the Linux ones byte for
#            byte; the real windows under wine on an Xvfb of their own,
#            driven by keys and clicks, against the Linux figures; the
#            portable archive and the installer (dist/), installed and
#            uninstalled in a fresh prefix
#
#   scripts/test.sh [STAGE...]   (default: all eight, in that order)
#
# The builds live in build/ci* so that warnings are errors here and never in a
# developer's own builds (build/release, build/asan, ...). GUI tests run on
# Qt's offscreen platform, so no display is needed; those of label x11 start
# X servers and window managers of their own and run in the release stage
# only, after the others. The last line counts the
# tests that passed in all stages: "ctest: N passed, 0 failed". Packages come
# from scripts/install-deps.sh, which waits while another process holds the
# package manager's lock (as unattended upgrades do after a machine boots).
set -euo pipefail
cd "$(dirname "$0")/.."

all_stages=(format lint release asan aarch64 fuzz web windows)
if [ $# -eq 0 ]; then
  set -- "${all_stages[@]}"
fi
for stage in "$@"; do
  case "$stage" in
    format | lint | release | asan | aarch64 | fuzz | web | windows) ;;
    *) echo "usage: scripts/test.sh [format|lint|release|asan|aarch64|fuzz|web|windows]..." >&2
      exit 2 ;;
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

# The files in the tree whose names match the find tests given, outside .git,
# node_modules and build folders (build/, dist/ and any folder holding a
# CMakeCache.txt).
tree_files() {
  local prune=(-name .git -o -name node_modules -o -path ./build -o -path ./dist) dir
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
# The libraries in scripts/lib/ are sourced, not run, and have no bit.
check_scripts_executable() {
  local not_executable=() file
  if in_checkout; then
    mapfile -t not_executable < <(git ls-files -s -- '*.sh' '*.py' .ci/run ':!scripts/lib/' |
      awk '$1 != "100755" {print $4}')
  else
    while IFS= read -r file; do
      [ -x "$file" ] || not_executable+=("$file")
    done < <(tree_files \( -name '*.sh' -o -name '*.py' -o -path ./.ci/run \) -a -not -path './scripts/lib/*')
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

# The files the lint stage reads: the tracked ones in a checkout, otherwise
# those in the tree outside build folders.
lint_files() {
  if in_checkout; then
    git ls-files
  else
    tree_files -true
  fi
}

# Every shell script: a name ending in .sh, or a first line that starts
# a POSIX shell or bash (.ci/run). shellcheck follows the files they source.
check_shell_scripts() {
  local scripts=() file first
  while IFS= read -r file; do
    if [[ $file == *.sh ]]; then
      scripts+=("$file")
    elif [ -f "$file" ] && IFS= read -r first <"$file" 2>/dev/null &&
      [[ $first =~ ^#!.*[/\ ](ba|da)?sh([[:space:]]|$) ]]; then
      scripts+=("$file")
    fi
  done < <(lint_files)
  if [ ${#scripts[@]} -eq 0 ]; then
    echo "no shell scripts found"
    return 1
  fi
  shellcheck --external-sources "${scripts[@]}"
  echo "shellcheck $(shellcheck --version | sed -n 's/^version: //p'): ${#scripts[@]} scripts clean"
}

# The page's script and the browser tests: node --check parses each (as a
# module for .mjs) without running it.
check_javascript() {
  local files=() file
  mapfile -t files < <(lint_files | grep -E '\.(js|mjs|cjs)$')
  for file in "${files[@]}"; do
    node --check "$file"
  done
  echo "node $(node --version) --check: ${#files[@]} scripts parse"
}

# The Python tools, with Debian's python3 (the one the build runs them with):
# each compiles (into a scratch folder, not __pycache__ in the tree), and
# pyflakes finds no undefined or unused name.
check_python() {
  local files=() cache status=0
  mapfile -t files < <(lint_files | grep -E '\.py$')
  [ ${#files[@]} -gt 0 ] || return 0
  cache=$(mktemp -d)
  PYTHONPYCACHEPREFIX=$cache /usr/bin/python3 -m py_compile "${files[@]}" || status=$?
  rm -rf "$cache"
  [ $status -eq 0 ] || return $status
  /usr/bin/python3 -m pyflakes "${files[@]}"
  echo "$(/usr/bin/python3 --version) py_compile and pyflakes: ${#files[@]} files clean"
}

# The native programs, whose figures the browser's, the aarch64 build's and
# the Windows edition's are compared with: the two programs of the release
# stage's build, brought up to date (nothing to do after that stage).
native_programs() {
  [ -f build/ci/build.ninja ] || cmake --preset ci >/dev/null
  cmake --build --preset ci -j "$jobs" --target ohmwave kinetrak
}

# Runs a command with DISPLAY set to an Xvfb server of its own, on the first
# free display from :90, ended afterwards: one screen of 1024x768, 24 bits,
# or the screens XVFB_SCREENS names ("-screen 0 WxHxD -screen 1 ..."). It
# does not reset when its last client leaves (Xvfb with more than one
# screen crashes when it resets).
with_xvfb() {
  local n=90 xvfb status=0 screens
  read -r -a screens <<<"${XVFB_SCREENS:--screen 0 1024x768x24}"
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" "${screens[@]}" -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  DISPLAY=":$n" "$@" || status=$?
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  return $status
}

# Runs the tests of PRESET that ctest's further arguments select: a
# selection without tests fails (--no-tests=error). The tests that passed
# are counted from ctest's JUnit report; those ctest skipped are named and
# not counted.
run_tests() {
  local preset=$1 report passed skipped
  shift
  report=$(mktemp)
  ctest --preset "$preset" -j "$jobs" --no-tests=error --output-junit "$report" "$@"
  passed=$(grep -c '<testcase .*status="run"' "$report" || true)
  skipped=$(grep -c '<testcase .*status="\(notrun\|disabled\)"' "$report" || true)
  rm -f "$report"
  if [ "$skipped" -gt 0 ]; then
    echo "preset $preset: $passed passed, $skipped did not run (see above)"
  fi
  tests_run=$((tests_run + passed))
}

# Configures and builds PRESET, then runs its tests but those of label x11.
build_and_test() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  run_tests "$preset" -LE x11
}

if [[ $selected == *" format "* ]]; then
  banner format "clang-format check, executable scripts"
  check_format
  check_scripts_executable
  stage_done
fi

if [[ $selected == *" lint "* ]]; then
  banner lint "shellcheck, node --check, py_compile and pyflakes, the apt lock test"
  bash scripts/install-deps.sh lint
  check_shell_scripts
  check_javascript
  check_python
  bash scripts/tests/apt_lock_test.sh
  stage_done
fi

# Everything the build stages need, in one installation.
sets=()
if [[ $selected == *" release "* || $selected == *" asan "* || $selected == *" aarch64 "* ||
  $selected == *" fuzz "* || $selected == *" web "* || $selected == *" windows "* ]]; then
  sets+=(build)
fi
if [[ $selected == *" aarch64 "* ]]; then
  sets+=(cross)
fi
if [[ $selected == *" fuzz "* ]]; then
  sets+=(fuzz)
fi
if [[ $selected == *" web "* ]]; then
  sets+=(web web-tests)
fi
if [[ $selected == *" windows "* ]]; then
  sets+=(windows windows-tests)
fi
if [ ${#sets[@]} -gt 0 ]; then
  banner install "packages for ${sets[*]}"
  bash scripts/install-deps.sh "${sets[@]}"
  stage_done
fi

if [[ $selected == *" release "* ]]; then
  banner release "optimised build, warnings are errors, every test, full screen under twm and xfwm4"
  build_and_test ci
  bash scripts/install-deps.sh tools
  run_tests ci -L x11 --output-on-failure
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
  native_programs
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
  native_programs
  [ -d web/tests/node_modules/playwright-core ] ||
    (cd web/tests && npm install --no-audit --no-fund --silent)
  # The browser tests on node:test: the spec reporter on the terminal, and
  # TAP into a file whose closing lines count the tests that passed.
  node --test-reporter=spec --test-reporter-destination=stdout \
    --test-reporter=tap --test-reporter-destination=build/web-build/web_test.tap \
    web/tests/web_test.mjs build/web build/ci/qt/ohmwave/ohmwave build/ci/qt/kinetrak/kinetrak
  passed=$(sed -n 's/^# pass \([0-9]*\)$/\1/p' build/web-build/web_test.tap | tail -1)
  tests_run=$((tests_run + ${passed:-0}))
  stage_done
fi

if [[ $selected == *" windows "* ]]; then
  banner windows "MinGW-w64 build, warnings are errors, every suite and the windows under wine"
  bash scripts/windows.sh --deps
  build_and_test ci-windows
  native_programs
  bash tools/compare-windows-figures.sh build/ci build/ci-windows
  # Screen 0 holds a window at 200 %, screen 1 is twice the windows' width
  # (full screen at 2).
  XVFB_SCREENS="-screen 0 1700x1300x24 -screen 1 1588x1200x24" \
    with_xvfb bash tools/windows-window-check.sh build/ci build/ci-windows
  # The portable archive and the installer, installed and uninstalled.
  bash scripts/windows.sh --package ci-windows
  bash tools/windows-installer-check.sh dist \
    "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/ci-windows/CMakeCache.txt)"
  stage_done
fi

current=
echo
echo "==== test.sh: $* passed in $((SECONDS - started)) s ===="
if [ $tests_run -gt 0 ]; then
  echo "ctest: $tests_run passed, 0 failed"
fi
