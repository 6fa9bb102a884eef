#!/usr/bin/env bash
# Checks the macOS host's Objective-C++ files on Linux, with no Mac and no Apple SDK: clang 14
# compiles each file against the project's own stand-in declarations of Apple's API
# (tools/apple-stand-in), syntax only, for a Mac at the deployment target, once with each Mac
# architecture's types, then runs the static analyser with the CoreFoundation/Cocoa ownership,
# nullability, C++ and Unix checkers. Any warning or finding fails the file.
#
#   check-mac-host.sh               every src/platform/mac/**/*.mm
#   check-mac-host.sh FILE.mm...    the files named
#   check-mac-host.sh --self-test   shows that the check still rejects what it must
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Files named from anywhere, as paths from the checkout's root, where the script runs.
arguments=()
for argument; do
  case $argument in
    --*) arguments+=("$argument") ;;
    *) arguments+=("$(realpath -m --relative-to="$root" "$argument")") ;;
  esac
done
set -- "${arguments[@]}"
cd "$root"

stand_in=tools/apple-stand-in
clang="clang++-14"
command -v "$clang" >/dev/null ||
  { echo "check-mac-host: $clang not found; scripts/install-deps.sh installs it" >&2; exit 2; }

# The oldest macOS the bundle runs on: availability is judged against it.
deployment_target=$(sed -n 's/^ *set(CMAKE_OSX_DEPLOYMENT_TARGET "\([0-9.]*\)".*/\1/p' CMakeLists.txt)
[ -n "$deployment_target" ] ||
  { echo "check-mac-host: no CMAKE_OSX_DEPLOYMENT_TARGET in CMakeLists.txt" >&2; exit 2; }

language=(-x objective-c++ -std=c++20 -fobjc-arc -fblocks
          "-fobjc-runtime=macosx-$deployment_target")
warnings=(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror
          -Wnullable-to-nonnull-conversion -Wnullability-completeness
          -Wundeclared-selector -Warc-repeated-use-of-weak)
# The stand-in is a system folder, as the SDK is on a Mac; the seam headers are ours.
includes=(-isystem "$stand_in/include" -I src)
# Clang applies Apple's availability marks only when it compiles for a Darwin target, so the
# syntax passes compile for a Mac: there a declaration deprecated at the deployment target, and
# one introduced after it used outside `if (@available(macOS X, *))`, draw warnings (the second
# kind also for what is older than 10.13, which clang leaves off by default). The Mac has this
# machine's architecture, the only one whose C library headers (glibc's) are here; the C++
# library is libc++, as on a Mac. Those headers are Linux's: they get the Linux macros they test
# for instead of Apple's. Without __APPLE__ the stand-in, which refuses it, lets the pass through;
# a real Mac build still defines it.
case $(uname -m) in
  x86_64) mac_architecture=x86_64 ;;
  aarch64 | arm64) mac_architecture=arm64 ;;
  *) echo "check-mac-host: no Mac has this machine's architecture, $(uname -m)" >&2; exit 2 ;;
esac
mac_target=(-target "$mac_architecture-apple-macos$deployment_target" -stdlib=libc++
            -idirafter "/usr/include/$("$clang" -print-multiarch)"
            -U__APPLE__ -U__MACH__ -U__nonnull -U__nullable -U__null_unspecified
            -D__linux__ -D_GNU_SOURCE)
availability=(-Wdeprecated-declarations -Wunguarded-availability)
# The CoreFoundation and Cocoa checkers (osx) are on by default only for Darwin targets.
analyser=(--analyze --analyzer-output text -o /dev/null
          -Xanalyzer "-analyzer-checker=core,cplusplus,unix,nullability,osx"
          -Xanalyzer -analyzer-werror)

# One file: its syntax for a Mac with each architecture's types (BOOL, boolean_t and
# NSTextAlignment differ), then the analyser with Apple silicon's, on the Linux target and its
# libstdc++. Prints what clang reports; fails at the first step that does.
check_file() {
  local file=$1 x86_64
  for x86_64 in 0 1; do
    "$clang" "${mac_target[@]}" "${language[@]}" "${includes[@]}" "${warnings[@]}" \
      "${availability[@]}" -DSTAND_IN_MAC_X86_64=$x86_64 -fsyntax-only "$file" || return 1
  done
  "$clang" "${language[@]}" "${includes[@]}" "${warnings[@]}" -DSTAND_IN_MAC_X86_64=0 \
    "${analyser[@]}" "$file"
}

# Checks the files side by side, one per core: clang's report on file N goes to LOGS/N, and
# LOGS/N.ok marks a pass.
check_in_parallel() {
  local logs=$1 file i=0
  shift
  for file; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
    (check_file "$file" >"$logs/$i" 2>&1 && touch "$logs/$i.ok") &
    i=$((i + 1))
  done
  wait
}

check_files() {
  local logs file i=0 failed=0
  logs=$(mktemp -d)
  check_in_parallel "$logs" "$@"
  for file; do
    if [ -e "$logs/$i.ok" ]; then
      echo "ok      $file"
    else
      echo "FAILED  $file"
      sed 's/^/        /' "$logs/$i"
      failed=$((failed + 1))
    fi
    i=$((i + 1))
  done
  rm -rf "$logs"
  if [ "$failed" -gt 0 ]; then
    echo "check-mac-host: $failed of $# file(s) failed" >&2
    return 1
  fi
}

# The stand-in headers compile without a warning as ordinary headers (as a system folder,
# clang would hide their warnings), for a Mac as the syntax passes compile them and on the Linux
# target as the analyser does; the correct probe passes; every break-*.mm probe fails, with each
# diagnostic its "// expect:" lines name.
self_test() {
  local all_headers logs probes probe expected missing x86_64 i=1 failed=0
  all_headers=$(mktemp --suffix=.mm)
  (cd "$stand_in/include" && find . -name '*.h' | sort | sed 's|^\./\(.*\)|#include <\1>|') \
    >"$all_headers"
  for x86_64 in 0 1; do
    "$clang" "${mac_target[@]}" "${language[@]}" -I "$stand_in/include" "${warnings[@]}" \
      "${availability[@]}" -DSTAND_IN_MAC_X86_64=$x86_64 -fsyntax-only "$all_headers" || failed=1
  done
  "$clang" "${language[@]}" -I "$stand_in/include" "${warnings[@]}" -DSTAND_IN_MAC_X86_64=0 \
    -fsyntax-only "$all_headers" || failed=1
  rm -f "$all_headers"
  if [ "$failed" -eq 0 ]; then
    echo "ok      stand-in headers compile clean as ordinary headers"
  else
    echo "FAILED  stand-in headers compiled as ordinary headers"
  fi

  probes=("$stand_in"/probes/break-*.mm)
  logs=$(mktemp -d)
  check_in_parallel "$logs" "$stand_in/probes/correct.mm" "${probes[@]}"
  if [ -e "$logs/0.ok" ]; then
    echo "ok      $stand_in/probes/correct.mm"
  else
    echo "FAILED  $stand_in/probes/correct.mm"
    sed 's/^/        /' "$logs/0"
    failed=1
  fi
  for probe in "${probes[@]}"; do
    if [ -e "$logs/$i.ok" ]; then
      echo "FAILED  $probe was accepted"
      failed=1
    else
      missing=0
      grep -q '^// expect: ' "$probe" ||
        { echo "FAILED  $probe names no diagnostic (// expect: lines)"; missing=1; }
      while IFS= read -r expected; do
        grep -qF -- "$expected" "$logs/$i" ||
          { echo "FAILED  $probe: no \"$expected\""; missing=1; }
      done < <(sed -n 's|^// expect: ||p' "$probe")
      if [ "$missing" -eq 0 ]; then
        echo "caught  $probe"
        grep -m1 'error:' "$logs/$i" | sed 's/^/        /'
      else
        sed 's/^/        /' "$logs/$i"
        failed=1
      fi
    fi
    i=$((i + 1))
  done
  rm -rf "$logs"

  if [ "$failed" -ne 0 ]; then
    echo "check-mac-host: the self-test failed" >&2
    return 1
  fi
  echo "check-mac-host: self-test passed"
}

case ${1:-} in
  --self-test) self_test ;;
  --*)
    echo "usage: scripts/check-mac-host.sh [--self-test | FILE.mm...]" >&2
    exit 2
    ;;
  "")
    mapfile -t files < <(find src/platform/mac -name '*.mm' 2>/dev/null | sort)
    if [ ${#files[@]} -eq 0 ]; then
      echo "check-mac-host: no src/platform/mac/**/*.mm yet; nothing to check"
      exit 0
    fi
    check_files "${files[@]}"
    ;;
  *) check_files "$@" ;;
esac
