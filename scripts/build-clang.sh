#!/usr/bin/env bash
# Builds build-clang/: clang 14 and libc++ with AddressSanitizer and UndefinedBehaviorSanitizer,
# the whole test suite and the fuzz targets from one set of objects. Warnings are errors.
# libc++ is the library a Mac builds the program with; build/ and build-release/ keep
# libstdc++, so the suite runs on both.
set -euo pipefail
cd "$(dirname "$0")/.."
# Precompiled headers and ccache cooperate only when ccache ignores what changes in a header's
# precompiled form without changing its meaning.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
CC=clang-14 CXX=clang++-14 exec scripts/build.sh build-clang -DKORVEL_SANITIZE=ON -DKORVEL_FUZZ=ON \
  -DKORVEL_LIBCXX=ON -DKORVEL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" "$@"
