#!/usr/bin/env bash
# Runs one fuzz target: fuzz.sh NAME SECONDS [libFuzzer options...]
# Builds build-clang/ when the target is missing or stale, runs fuzz/NAME.cpp for SECONDS on its
# corpus, and exits non-zero on a finding, saying where the crashing input is. Inputs the run
# finds go to a scratch folder outside the repository; fuzz/corpus/NAME/ changes only by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh NAME SECONDS [libFuzzer options...]" >&2
  echo "targets: $(cd fuzz && ls ./*.cpp | sed 's|./||; s|\.cpp||' | tr '\n' ' ')" >&2
  exit 2
fi
name=$1 seconds=$2
shift 2
[ -f "fuzz/$name.cpp" ] || { echo "no fuzz target fuzz/$name.cpp" >&2; exit 2; }

if [ ! -f build-clang/CMakeCache.txt ]; then
  scripts/build-clang.sh -DKORVEL_TESTS=OFF
else
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  cmake --build build-clang -j "$(nproc)" --target "fuzz_$name"
fi

scratch=${KORVEL_FUZZ_SCRATCH:-${TMPDIR:-/tmp}/korvel-fuzz}/$name
mkdir -p "$scratch/corpus" "$scratch/crashes"
echo "== fuzz $name for ${seconds}s; new inputs in $scratch/corpus"
status=0
# The sanitizers stop at the first fault; libFuzzer writes the input that caused it to
# -artifact_prefix. A reader that hangs is a finding too (-timeout, seconds per input).
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp} \
  "build-clang/fuzz/fuzz_$name" "$scratch/corpus" "fuzz/corpus/$name" \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$scratch/crashes/" -print_final_stats=1 "$@" || status=$?

if [ "$status" -ne 0 ]; then
  echo "== fuzz $name FOUND A FAULT (exit $status). Crashing input:"
  ls -t "$scratch/crashes/"* 2>/dev/null | head -1
  echo "Reproduce: build-clang/fuzz/fuzz_$name <that file>; then keep it in fuzz/corpus/$name/."
fi
exit "$status"
