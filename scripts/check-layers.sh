#!/usr/bin/env bash
# Dependencies point down: the subsystems below the application shell never include it, no
# portable code includes a host or what the Linux hosts share, that shared code includes no
# host, and the host conformance suite sees only the seam. Fails, naming each offending line,
# when one does.
set -euo pipefail
cd "$(dirname "$0")/.."

found=0
check() {
  local folders=$1 forbidden=$2
  local hits
  # shellcheck disable=SC2086
  hits=$(grep -rnE "^\s*#\s*(include|import)\s*[<\"]($forbidden)" $folders || true)
  if [ -n "$hits" ]; then
    echo "$hits"
    found=1
  fi
}

check "src/labels src/legacy src/menubar src/store src/model" "app/|platform/[a-z0-9_]+/"
check "src/app src/platform/*.h src/platform/*.cpp" "platform/[a-z0-9_]+/"
# What the Linux hosts share is below every host: it includes none of them, only itself and the
# seam.
hits=$(grep -rnE "^\s*#\s*(include|import)\s*[<\"]platform/[a-z0-9_]+/" src/platform/linux |
  grep -vE "[<\"]platform/linux/" || true)
if [ -n "$hits" ]; then
  echo "$hits"
  found=1
fi
# The conformance suite drives a host through the seam alone; only a host's own folder under
# tests/host knows it.
check "tests/host/*.h tests/host/*.cpp" "platform/[a-z0-9_]+/"

if [ "$found" -ne 0 ]; then
  echo "check-layers: the lines above include upward (into app/) or into a host" >&2
  exit 1
fi
echo "check-layers: dependencies point down"
