#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the snapshot tool need.
# Does nothing when everything is already present.
#
#   scripts/install-deps.sh [--package]
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libfreetype-dev libfontconfig-dev libjpeg62-turbo-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation
  libgtest-dev libgmock-dev googletest libbenchmark-dev
)

# ---- Installing and packaging ------------------------------------------------
# The packaging tests: dpkg-dev (dpkg-shlibdeps computes the package's
# dependencies, dpkg-deb reads it), desktop-file-utils and appstream (the
# validators of the desktop entries and metadata), man-db (the manual pages'
# check). --package (scripts/package.sh) adds git for the fresh clone and
# lintian for the check of the package.
packages+=(dpkg-dev desktop-file-utils appstream man-db)
for arg in "$@"; do
  if [ "$arg" = --package ]; then
    packages+=(git lintian)
  fi
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
