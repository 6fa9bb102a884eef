#!/usr/bin/env bash
# Benchmarks `korvel --list` start-up against /bin/true (see list_startup.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
build/bench/list_startup --benchmark_repetitions=3 "$@"
