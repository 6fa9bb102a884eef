#!/usr/bin/env bash
# Checks the macOS host's Objective-C++ files against the stand-in Apple declarations, the
# layering and the layout of the code. Builds the program twice (plain with g++, and with clang
# under AddressSanitizer + UndefinedBehaviorSanitizer) and runs the whole test suite in each, on
# a private D-Bus session bus; builds the benchmarks in Release, and the X11 host's, and runs each
# of them briefly; runs every fuzz target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# The macOS host's Objective-C++ files, against the stand-in Apple declarations; the self-test
# first shows that the check still rejects what it must. Seconds, so before the builds.
scripts/check-mac-host.sh --self-test
scripts/check-mac-host.sh
# Dependencies point down, and only a host's own folder knows it.
scripts/check-layers.sh
# Every C++ file as clang-format lays it out.
scripts/check-format.sh
# The GitHub workflows, which cannot run here, pass yamllint and shellcheck.
scripts/check-workflows.sh

run_suite() {
  local folder=$1
  echo "== tests in $folder"
  dbus-run-session -- ctest --test-dir "$folder" --output-on-failure --no-tests=error -j "$(nproc)"
}

# The example run builds the same folder without tests; ask for them explicitly.
scripts/build.sh build -DKORVEL_TESTS=ON -DKORVEL_BENCH=ON
run_suite build

# Every benchmark builds as it ships (Release, warnings as errors) and runs once, briefly, so
# that a broken one fails here. Their figures mean nothing on a busy machine.
echo "== benchmarks in build-release, one short run each"
scripts/build-release.sh
KORVEL_STARTUP_PAIRS=3 build-release/bench/list_startup --benchmark_min_time=0.01
dbus-run-session -- build-release/bench/labels_watch --benchmark_min_time=0.01
dbus-run-session -- build-release/bench/legacy_watch --benchmark_min_time=0.01
KORVEL_BENCH_SECONDS=1 dbus-run-session -- build-release/bench/app_cpu
KORVEL_BENCH_SECONDS=1 dbus-run-session -- build-release/bench/watch_cpu
# The X11 host: its layer, tray item and dialogs, its program end to end and the host
# conformance suite, each test in a desktop session of its own (Xvfb, openbox, a private bus and
# a tray watcher); its install, uninstall and manual page; then its benchmarks, one short run
# each. Only what these need is built: the portable unit tests ran above.
echo "== X11 host in build-x11: its layer, end to end, conformance, install, benchmarks"
KORVEL_BUILD_TARGETS="korvel korvel_application korvel_post_signal korvel_glib korvel_draw \
korvel_docs korvel_x11_tests korvel_x11_dialog_tests korvel_x11_program_tests korvel_host_tests \
x11_app_idle x11_label_latency x11_list_startup" scripts/build.sh build-x11 \
  -DKORVEL_HOST=x11 -DKORVEL_TESTS=ON -DKORVEL_X11_TESTS=ON -DKORVEL_BENCH=OFF
dbus-run-session -- ctest --test-dir build-x11 --output-on-failure --no-tests=error -j "$(nproc)" \
  -L "korvel_host_tests|x11"
ctest --test-dir build-x11 --output-on-failure --no-tests=error -R "^(Install|Manual)\."
KORVEL_BENCH_SECONDS=1 build-x11/bench/x11_app_idle
KORVEL_LATENCY_SWITCHES=3 build-x11/bench/x11_label_latency
KORVEL_STARTUP_PAIRS=3 build-x11/bench/x11_list_startup --benchmark_min_time=0.01
# The script that orders the command's code still works, and the committed order is not stale.
scripts/check-command-code-order.sh

# One clang build serves the sanitized test run and the fuzz targets.
scripts/build-clang.sh
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp run_suite build-clang

# Every reader gets a short run on its corpus; a finding fails CI.
for target in fuzz/*.cpp; do
  scripts/fuzz.sh "$(basename "$target" .cpp)" "${KORVEL_FUZZ_SECONDS:-20}"
done
