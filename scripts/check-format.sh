#!/usr/bin/env bash
# Fails when a C++ file of the program, its tests, benchmarks or fuzz targets differs from what
# clang-format makes of it; `scripts/check-format.sh --fix` rewrites them instead. The stand-in
# Apple declarations keep Apple's own layout, so they are not ours to format.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'src/*.mm' 'tests/*.cpp' 'tests/*.h' \
  'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
if [[ ${1:-} == --fix ]]; then
  clang-format-14 -i "${files[@]}"
else
  clang-format-14 --dry-run --Werror "${files[@]}"
  echo "check-format: ${#files[@]} files as clang-format lays them out"
fi
