#!/usr/bin/env bash
# Lists the parts of the C++ runtime that the host's modules take from the program that loads
# them: OUT.ld, a linker script that pulls them into the program, and OUT.list, the dynamic
# list that exports them.
#   module_runtime_symbols.sh LIBSTDCXX_ARCHIVE OUT MODULE...
set -euo pipefail
archive=$1 out=$2
shift 2
for module in "$@"; do
  if readelf -d "$module" | grep -q 'NEEDED.*libstdc++'; then
    echo "$module brings a C++ runtime of its own; it must use the program's" >&2
    exit 1
  fi
done
runtime=$(mktemp) imports=$(mktemp)
trap 'rm -f "$runtime" "$imports"' EXIT
nm -g --defined-only "$archive" 2>/dev/null | awk 'NF == 3 { print $3 }' | sort -u >"$runtime"
nm -D --undefined-only "$@" | awk '$1 == "U" || $1 == "w" { sub(/@.*/, "", $2); print $2 }' |
  sort -u >"$imports"
symbols=$(comm -12 "$runtime" "$imports")
[ -n "$symbols" ] || { echo "no C++ runtime symbols in $*" >&2; exit 1; }
{ echo "EXTERN("; echo "$symbols"; echo ")"; } >"$out.ld"
{ echo "{"; echo "$symbols" | sed 's/.*/  &;/'; echo "};"; } >"$out.list"
