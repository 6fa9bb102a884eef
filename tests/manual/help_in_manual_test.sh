#!/usr/bin/env bash
# The manual page and --help come from one table and cannot drift apart: every option's usage
# and summary that `KORVEL --help` prints stand in the page as mandoc renders it.
#   help_in_manual_test.sh KORVEL PAGE
set -euo pipefail
korvel=$1 page=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# The page as one line of words: mandoc's overstrikes removed, every run of blanks one space.
rendered=$(mandoc -Tascii "$page" | sed 's/.\x08//g' | tr -s '[:space:]' ' ')

passed=0 failed=0
check() {
  if [[ $rendered == *" $1"* ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "not in the page: $1"
  fi
}
# Option lines: two spaces, the usage, at least two spaces, the summary.
while IFS= read -r line; do
  [[ $line =~ ^\ \ (--[^ ].*[^ ])\ \ +([^ ].*)$ ]] || continue
  check "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
done < <(HOME=$home "$korvel" --help)
echo "$passed passed, $failed failed"
[ "$passed" -gt 0 ] && [ "$failed" -eq 0 ]
