#!/usr/bin/env bash
# Benchmarks the X11 host (see bench/x11/), each on a desktop session of its own: the idle
# application's processor time, wake-ups and memory; the tray label's latency after a switch;
# the command's start-up against /bin/true. Builds build-x11 only as far as they need.
#   bench/run-x11.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
KORVEL_BUILD_TARGETS="x11_app_idle x11_label_latency x11_list_startup" scripts/build.sh build-x11 \
  -DKORVEL_HOST=x11 -DKORVEL_TESTS=ON -DKORVEL_X11_TESTS=ON -DKORVEL_BENCH=OFF
build-x11/bench/x11_app_idle
build-x11/bench/x11_label_latency
build-x11/bench/x11_list_startup
