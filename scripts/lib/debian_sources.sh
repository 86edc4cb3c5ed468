# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that build libraries for another target (web.sh for
# WebAssembly, windows.sh for MinGW): fetch_debian_sources DIR PACKAGE...
# downloads Debian's source packages into DIR, each at the version the build
# machine has installed, so the other target's library is the same code as
# the native one. A PACKAGE is SOURCE:BINARY, the source package and one of
# its binary packages whose installed version is taken ("freetype:libfreetype6").
# A deb-src entry is added for the download and removed again. Needs apt.sh.

# The version of a source package the build machine has installed (through
# one of its binary packages).
installed_source_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true
}

fetch_debian_sources() {
  local dir=$1 list=/etc/apt/sources.list.d/demos-src.sources status=0 pkg name version
  shift
  echo "$(basename "$0"): fetching the sources of ${*%%:*}"
  as_root tee "$list" >/dev/null <<'LIST'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LIST
  {
    apt_get update -qq &&
      mkdir -p "$dir" &&
      (cd "$dir" &&
        for pkg in "$@"; do
          name=${pkg%%:*}
          version=$(installed_source_version "${pkg#*:}")
          # Only a download into this folder: no lock, and not as root.
          # shellcheck disable=SC2154  # apt_options comes from apt.sh
          apt-get "${apt_options[@]}" source -qq "$name${version:+=$version}" 2>/dev/null ||
            apt-get "${apt_options[@]}" source -qq "$name"
        done)
  } || status=$?
  as_root rm -f "$list"
  return $status
}
