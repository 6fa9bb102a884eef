#!/usr/bin/env bash
# Builds the program and shows what it does on shipped example worlds:
#   scripts/run-example.sh            a short Mission Control session on a slim-bar Mac
#   scripts/run-example.sh --legacy   the same on a legacy Mac, whose Dock draws Mission Control
#   scripts/run-example.sh --x11      the X11 host on a desktop of its own (Xvfb, openbox, a
#                                     private bus and a tray watcher): two desktops named, switched
#                                     between, and the tray item read as a panel reads it
#   scripts/run-example.sh WORLD      the command line and two seconds of the menu-bar
#                                     application on any world file
# The example keeps its own home folder under build/example-home (with --x11, the desktop's own),
# so your own names are safe.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

if [ "${1:-}" = "--x11" ]; then
  # The X11 host in a folder of its own, building only the example and what it runs.
  KORVEL_BUILD_TARGETS=korvel_x11_example scripts/build.sh build-x11 -DKORVEL_HOST=x11 \
    -DKORVEL_TESTS=ON -DKORVEL_X11_TESTS=ON -DKORVEL_BENCH=OFF
  exec build-x11/tests/x11/example/korvel_x11_example
fi

scripts/build.sh build -DKORVEL_TESTS=OFF -DKORVEL_BENCH=OFF

export HOME=$PWD/build/example-home
export XDG_CONFIG_HOME=$HOME/.config
rm -rf "$HOME" && mkdir -p "$HOME/Desktop"
out=$PWD/build/example-out
rm -rf "$out" && mkdir -p "$out"

# One line per window of the program: where it is, whether it shows, and its labels.
show_windows() {
  jq -r '(if (.windows // []) == [] then "  no overlay windows" else empty end),
    (.windows[]? | "  window \(.number): \(if .visible then "on screen" else "ordered out" end)"
      + " at \(.frame), labels: "
      + ([.pills[]? | .text + " (" + .colour + (if .current then ", current" else "" end)
          + (if .plain then ", plain" else "" end) + ")"] | if length == 0 then "none" else join(", ") end))' \
    "$1"
}

if [ "${1:-}" = "--legacy" ]; then
  worlds=examples/worlds/legacy
  phases="closed slim full full-two-displays slim-two-displays closed"
  shift
else
  worlds=examples/worlds/mission-control
  phases="closed opening collapsed expanded two-displays display-above closed"
fi

if [ $# -gt 0 ]; then
  world=$(realpath "$1")
  export KORVEL_WORLD=$world
  echo "World: $world"
  echo "\$ korvel --set 1 Mail"
  build/korvel --set 1 Mail || true
  echo "\$ korvel --list"
  build/korvel --list
  echo "\$ korvel   (the menu-bar application, stopped after 2 seconds)"
  KORVEL_SIM_OUT=$out timeout 2 build/korvel || true
  echo "What it showed ($out/state.json):"
  cat "$out/state.json"
  echo
  exit 0
fi

# A Mission Control session: the world file is rewritten phase by phase while the application
# runs, as the window server's answers change on a real Mac.
live=$out/world.json
export KORVEL_WORLD=$live
cp "$worlds/closed.json" "$live"

echo "Names and colours first:"
for command in "--set 1 Mail" "--set 2 Code" \
               "--colour-key D0000000-0000-4000-8000-000000000002 teal" \
               "--colour-key app:com.apple.Safari blue" \
               "--set-key E0000000-0000-4000-8000-000000000002 Home"; do
  echo "\$ korvel $command"
  # shellcheck disable=SC2086
  build/korvel $command
done
echo "\$ korvel --list"
build/korvel --list
echo

KORVEL_SIM_OUT=$out build/korvel --trace >"$out/trace.txt" &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT
sleep 1

for phase in $phases; do
  cp "$worlds/$phase.json" "$live.tmp" && mv "$live.tmp" "$live"
  sleep 1.5
  mkdir -p "$out/$phase"
  cp "$out/state.json" "$out/$phase/state.json"
  for number in $(jq -r '.windows[]? | select(.visible) | .number' "$out/state.json"); do
    cp "$out/window-$number.png" "$out/$phase/" 2>/dev/null || true
  done
  echo "Mission Control $phase ($worlds/$phase.json):"
  show_windows "$out/$phase/state.json"
done
kill $app 2>/dev/null || true
wait $app 2>/dev/null || true

if [ -s "$out/trace.txt" ]; then
  echo
  echo "What --trace printed ($out/trace.txt):"
  cat "$out/trace.txt"
fi
# The legacy worlds switch the diagnostic log on ("KorvelDiagnose" in the bundle's info).
report=$HOME/Desktop/korvel-report-2.txt
if [ -f "$report" ]; then
  echo
  echo "The diagnostic log ($report):"
  cat "$report"
fi
echo
echo "Pictures of the overlay windows, as a person would see them (2 pixels a point):"
for phase in $phases; do
  [ "$phase" = closed ] && continue
  ls "$out/$phase"/window-*.png 2>/dev/null | sed 's/^/  /' || true
done
echo
labels="Desktop 1|Desktop 2|Desktop 3|Safari"
echo "\$ korvel --preview examples/spaces-bar-background.png $out/preview.png \"$labels\""
build/korvel --preview examples/spaces-bar-background.png "$out/preview.png" "$labels"
echo "The labels over a picture of a spaces bar: $out/preview.png"
