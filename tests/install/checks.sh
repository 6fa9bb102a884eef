# shellcheck shell=bash
# Sourced by the install tests: `check WHAT EXPECTED ACTUAL` counts a comparison and says what
# failed; `checks_done` prints the counts and fails the test when any check failed.
passed=0 failed=0
check() {
  local what=$1 expected=$2 actual=$3
  if [[ $actual == "$expected" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED: %s\n  expected: %s\n  actual:   %s\n' "$what" "$expected" "$actual"
  fi
}
checks_done() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
