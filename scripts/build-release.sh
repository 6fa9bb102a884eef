#!/usr/bin/env bash
# Builds build-release/: the program, its modules and the benchmarks, optimised, warnings as
# errors. The benchmark scripts and the test script share it.
set -euo pipefail
cd "$(dirname "$0")/.."
exec scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DKORVEL_TESTS=OFF -DKORVEL_BENCH=ON
