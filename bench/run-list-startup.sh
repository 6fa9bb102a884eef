#!/usr/bin/env bash
# Benchmarks the command line's start-up against /bin/true (see list_startup.cpp): `korvel
# --list`, `--json`, `--set-key` and `--colour-key`, and a bare C++ program linked the same way.
#   bench/run-list-startup.sh [google-benchmark options...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build-release.sh
build-release/bench/list_startup "$@"
