#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that call apt-get (scripts/install-deps.sh, the only
# one that installs, and scripts/web.sh for the source packages): every call
# goes through apt_get, which waits while another process holds the package
# manager's lock, as unattended upgrades do for minutes after a machine
# boots, and says so in one line.
#
#   apt_get ARG...            apt-get ARG... as root (through sudo when not
#                             root), after apt_wait_for_locks
#   apt_wait_for_locks [DIR]  waits until no process holds a lock of the
#                             package manager (of the root DIR, default /)
#   as_root COMMAND...        COMMAND as root, through sudo when not root
#
# DEMOS_APT_LOCK_TIMEOUT is how long to wait, in seconds (600 unless set);
# past it the call fails with one line naming the process that holds the lock.

apt_who=${apt_who:-$(basename "$0")}
apt_lock_timeout=${DEMOS_APT_LOCK_TIMEOUT:-600}
if ! [[ $apt_lock_timeout =~ ^[0-9]+$ ]]; then
  echo "$apt_who: DEMOS_APT_LOCK_TIMEOUT must be a number of seconds, not '$apt_lock_timeout'" >&2
  exit 2
fi
# apt waits for dpkg's locks itself, given this option (apt-get update
# included, so that every call reads the same).
apt_options=(-o "DPkg::Lock::Timeout=$apt_lock_timeout")

# dpkg's locks, which apt takes for an install, and apt's own locks of the
# package lists (apt-get update) and of the downloaded archives (any install),
# for which apt does not wait but fails at once: apt_wait_for_locks waits for
# all four.
apt_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
  /var/cache/apt/archives/lock)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "$apt_who: '$*' needs root, and sudo is not installed: run it as root" >&2
    return 1
  fi
}

# Prints "PID PATH" for the first of the locks (under the root $1) that a
# process holds, nothing when none is held. apt and dpkg lock with fcntl(),
# and the kernel lists every such lock in /proc/locks by device and inode:
#   1: POSIX  ADVISORY  WRITE 4242 fe:00:408225 0 EOF
# (a line with "->" is a process waiting for a lock, not holding one; the PID
# of an open-file-description lock is -1). Reading it needs no root and takes
# no lock.
apt_lock_holder() {
  local root=${1:-} path major minor inode id pid
  local -A names=()
  [ -r /proc/locks ] || return 0
  for path in "${apt_locks[@]}"; do
    read -r major minor inode < <(stat -c '%Hd %Ld %i' "$root$path" 2>/dev/null) || continue
    names[$(printf '%02x:%02x:%s' "$major" "$minor" "$inode")]=$root$path
  done
  [ ${#names[@]} -gt 0 ] || return 0
  while read -r _ kind _ _ pid id _; do
    [ "$kind" != "->" ] || continue
    if [ -n "${names[$id]:-}" ]; then
      echo "$pid ${names[$id]}"
      return 0
    fi
  done </proc/locks
}

apt_wait_for_locks() {
  local root=${1:-} holder pid path process waited_from=$SECONDS said=0
  while holder=$(apt_lock_holder "$root") && [ -n "$holder" ]; do
    read -r pid path <<<"$holder"
    if [ "$pid" -gt 0 ] 2>/dev/null; then
      process="process $pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo gone))"
    else
      process="another process"
    fi
    if [ $said -eq 0 ]; then
      echo "$apt_who: waiting up to $apt_lock_timeout s for $path, held by $process"
      said=1
    fi
    if [ $((SECONDS - waited_from)) -ge "$apt_lock_timeout" ]; then
      echo "$apt_who: $path is still held by $process after $apt_lock_timeout s; run again when it is done" >&2
      return 1
    fi
    sleep 1
  done
}

apt_get() {
  apt_wait_for_locks "" &&
    as_root env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" "$@"
}
