#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (GUI tests run on Qt's
# offscreen platform, so no display is needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --preset release
