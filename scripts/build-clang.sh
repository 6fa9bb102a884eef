#!/usr/bin/env bash
# Builds build-clang/: clang 14 with AddressSanitizer and UndefinedBehaviorSanitizer, the whole
# test suite and the fuzz targets from one set of objects. Warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
# Precompiled headers and ccache cooperate only when ccache ignores what changes in a header's
# precompiled form without changing its meaning.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
CC=clang-14 CXX=clang++-14 exec scripts/build.sh build-clang -DKORVEL_SANITIZE=ON -DKORVEL_FUZZ=ON \
  -DKORVEL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" "$@"
