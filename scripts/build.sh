#!/usr/bin/env bash
# Configures and builds one build folder: build.sh [FOLDER] [extra cmake options...]
# KORVEL_BUILD_TARGETS, when set, names the only targets built (separated by spaces).
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
# Paths relative to the checkout, so every clone and work tree shares one compiler cache.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
shift || true
cmake -S . -B "$folder" -DKORVEL_WERROR=ON "$@" >/dev/null
# shellcheck disable=SC2086
cmake --build "$folder" -j "$(nproc)" ${KORVEL_BUILD_TARGETS:+--target $KORVEL_BUILD_TARGETS}
