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

# The menu-bar application itself, for two seconds: what it shows lands in the state file.
out=$PWD/build/example-out
rm -rf "$out" && mkdir -p "$out"
echo "\$ korvel   (the menu-bar application, stopped after 2 seconds)"
KORVEL_SIM_OUT=$out timeout 2 build/korvel || true
echo "What it showed ($out/state.json):"
cat "$out/state.json"
echo
