#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests that apt_get (scripts/lib/apt.sh), through which every script calls
# apt-get, waits while another process holds a lock of the package manager,
# says so in one line and then succeeds; and that past DEMOS_APT_LOCK_TIMEOUT
# it gives up with one line instead of failing as apt does at once. A holder
# process takes each lock the way apt and dpkg do (fcntl) for a few seconds,
# as unattended upgrades would; the call under test is `apt-get install
# --no-upgrade dpkg`, which takes the locks of an install and changes nothing.
# The holder lets go by itself after its seconds, and the trap ends it early
# however the test ends, so no lock stays held.
#
# Needs root (the locks are root's) and Debian's python3 for the holder
# (scripts/install-deps.sh lint); scripts/test.sh runs it in the lint stage.
#
#   scripts/tests/apt_lock_test.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ "$(id -u)" -ne 0 ]; then
  echo "apt lock test: skipped (holding the package manager's lock needs root)"
  exit 0
fi

# apt_wait_for_locks: each case starts once no other process holds a lock
# (a real apt run, say, on a machine that has just booted).
apt_who="apt lock test"
# shellcheck source=scripts/lib/apt.sh
source scripts/lib/apt.sh

work=$(mktemp -d)
holder=
stop_holder() {
  if [ -n "$holder" ]; then
    kill "$holder" 2>/dev/null || true
    wait "$holder" 2>/dev/null || true
    holder=
  fi
}
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
  stop_holder
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Takes lock $1 in the background and holds it for $2 seconds: writes
# $work/held once it has it and $work/releasing just before it lets go.
# Returns once the lock is held.
hold() {
  apt_wait_for_locks ""
  rm -f "$work/held" "$work/releasing"
  /usr/bin/python3 - "$1" "$2" "$work" <<'PYTHON' &
import fcntl, os, sys, time

path, seconds, work = sys.argv[1], float(sys.argv[2]), sys.argv[3]
fd = os.open(path, os.O_RDWR | os.O_CREAT, 0o640)
# A real apt run may have taken it since: wait for it, for a while.
deadline = time.monotonic() + 120
while True:
    try:
        fcntl.lockf(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        break
    except OSError:
        if time.monotonic() > deadline:
            sys.exit(f"apt lock test: could not take {path}")
        time.sleep(0.2)
open(os.path.join(work, "held"), "w").close()
time.sleep(seconds)
open(os.path.join(work, "releasing"), "w").close()
PYTHON
  holder=$!
  while [ ! -e "$work/held" ]; do
    if ! kill -0 "$holder" 2>/dev/null; then
      echo "apt lock test: the holder of $1 ended before it took the lock" >&2
      exit 1
    fi
    sleep 0.1
  done
}

# The install under test, with DEMOS_APT_LOCK_TIMEOUT=$1; its output goes to
# $work/out.
install() {
  env DEMOS_APT_LOCK_TIMEOUT="$1" bash -c 'source scripts/lib/apt.sh &&
    apt_get install -y -qq --no-install-recommends --no-upgrade dpkg' apt-lock-test \
    >"$work/out" 2>&1
}

# lock held ("-": none), seconds held, timeout, what the install does
cases=(
  "/var/lib/dpkg/lock-frontend 2 600 waits"
  "/var/lib/dpkg/lock 2 600 waits"
  "/var/lib/apt/lists/lock 2 600 waits"
  "/var/cache/apt/archives/lock 2 600 waits"
  "/var/lib/dpkg/lock-frontend 30 1 gives-up"
  "- 0 600 at-once"
)
failed=0
for case in "${cases[@]}"; do
  read -r lock seconds timeout expected <<<"$case"
  problems=()
  if [ "$lock" = - ]; then
    apt_wait_for_locks ""
  else
    hold "$lock" "$seconds"
  fi
  status=0
  install "$timeout" || status=$?
  released=0
  [ ! -e "$work/releasing" ] || released=1
  waiting=$(grep -c "^apt-lock-test: waiting up to $timeout s for $lock, held by process $holder (" \
    "$work/out" || true)
  case $expected in
    waits)
      [ "$status" -eq 0 ] || problems+=("exit status $status, not 0")
      [ "$waiting" -eq 1 ] || problems+=("$waiting lines saying that it waits, not 1")
      [ $released -eq 1 ] || problems+=("it ended while the lock was still held")
      ;;
    gives-up)
      [ "$status" -ne 0 ] || problems+=("exit status 0 although the lock stayed held")
      [ "$waiting" -eq 1 ] || problems+=("$waiting lines saying that it waits, not 1")
      grep -q "^apt-lock-test: $lock is still held by process $holder (.*) after $timeout s;" \
        "$work/out" || problems+=("no line saying that the lock is still held")
      [ $released -eq 0 ] || problems+=("it waited until the lock was released")
      ;;
    at-once)
      [ "$status" -eq 0 ] || problems+=("exit status $status, not 0")
      ! grep -q "waiting" "$work/out" || problems+=("it says that it waits for no lock")
      ;;
  esac
  stop_holder
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok: lock $lock held ${seconds} s, timeout ${timeout} s: $expected"
  else
    failed=$((failed + 1))
    echo "FAILED: lock $lock held ${seconds} s, timeout ${timeout} s, expected: $expected"
    printf '  %s\n' "${problems[@]}"
    echo "  output:"
    sed 's/^/    /' "$work/out"
  fi
done
if [ $failed -gt 0 ]; then
  echo "apt lock test: $failed of ${#cases[@]} cases failed"
  exit 1
fi
echo "apt lock test: all ${#cases[@]} cases passed"
