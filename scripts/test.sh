#!/usr/bin/env bash
# Builds the program twice (plain, and with AddressSanitizer + UndefinedBehaviorSanitizer) and
# runs the whole test suite in each, on a private D-Bus session bus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

run_suite() {
  local folder=$1
  echo "== tests in $folder"
  dbus-run-session -- ctest --test-dir "$folder" --output-on-failure -j "$(nproc)"
}

scripts/build.sh build
run_suite build

scripts/build.sh build-asan -DKORVEL_SANITIZE=ON -DKORVEL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp run_suite build-asan
