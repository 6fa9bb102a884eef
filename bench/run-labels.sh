#!/usr/bin/env bash
# Benchmarks the Mission Control labels: the watch loop's ticks and the label drawing
# (labels_watch.cpp), the legacy path's tree reading and drawing (legacy_watch.cpp), and the
# running application's and an idle watcher's share of a core (app_cpu.cpp, watch_cpu.cpp).
#   bench/run-labels.sh [google-benchmark options...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build-release.sh
dbus-run-session -- build-release/bench/labels_watch "$@"
dbus-run-session -- build-release/bench/legacy_watch "$@"
dbus-run-session -- build-release/bench/app_cpu "$@"
dbus-run-session -- build-release/bench/watch_cpu "$@"
