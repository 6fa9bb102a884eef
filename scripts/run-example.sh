#!/usr/bin/env bash
# Builds the program and runs it on a shipped example world:
#   scripts/run-example.sh [WORLD]   (default: examples/worlds/one-display.json)
# The example keeps its own home folder under build/example-home, so your own names are safe.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build -DKORVEL_TESTS=OFF -DKORVEL_BENCH=OFF

world=$(realpath "${1:-examples/worlds/one-display.json}")
export KORVEL_WORLD=$world
export HOME=$PWD/build/example-home
export XDG_CONFIG_HOME=$HOME/.config
mkdir -p "$HOME"

echo "World: $world"
echo "\$ korvel --set 1 Mail"
build/korvel --set 1 Mail || true
echo "\$ korvel --list"
build/korvel --list
