#!/usr/bin/env bash
# Fails when the committed code order of the command has gone stale: when it misses more than
# 2% of the functions scripts/order-command-code.sh finds the command running now. A stale order
# breaks nothing, it only spreads the command's code over more pages and slows its start, so
# without this check nobody would notice. Each missing function can cost a page fault: an order
# missing 4% once cost the command eight of its hundred faults.
set -euo pipefail
cd "$(dirname "$0")/.."
committed=src/platform/sim/programs/command-code-order.txt
max_missing_percent=2

fresh=$(mktemp)
trap 'rm -f "$fresh"' EXIT
scripts/order-command-code.sh "$fresh" >/dev/null
export LC_ALL=C
found=$(sort -u "$fresh" | wc -l)
if [ "$found" -eq 0 ]; then
  echo "order-command-code.sh found no functions" >&2
  exit 1
fi
missing=$(comm -23 <(sort -u "$fresh") <(sort -u "$committed") | wc -l)
share="$missing of the $found functions the command runs now ($((100 * missing / found))%)"
if [ $((100 * missing)) -gt $((max_missing_percent * found)) ]; then
  echo "$committed is stale: it misses $share, more than $max_missing_percent%." >&2
  echo "Write it again with scripts/order-command-code.sh and commit it." >&2
  exit 1
fi
echo "$committed misses $share; at most $max_missing_percent% may be missing"
