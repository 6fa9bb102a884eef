#!/usr/bin/env bash
# Configures and builds one build folder: build.sh [FOLDER] [extra cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
# Paths relative to the checkout, so every clone and work tree shares one compiler cache.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
shift || true
cmake -S . -B "$folder" -DKORVEL_WERROR=ON "$@" >/dev/null
cmake --build "$folder" -j "$(nproc)"
