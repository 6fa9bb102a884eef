#!/usr/bin/env bash
# Writes the command's code order, src/platform/sim/programs/command-code-order.txt: every
# function the command runs for the options scripts call (--list, --json, --set-key,
# --colour-key), which the linker then places side by side. Each page of code the command touches
# costs it time at start-up, and in the linker's own order these few hundred functions lie spread
# over most of the program. Run it again when those options change much; names that no longer
# exist are skipped and new code only lies farther apart.
#   scripts/order-command-code.sh [OUTPUT]     (default: the file above)
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-src/platform/sim/programs/command-code-order.txt}")
scripts/install-deps.sh valgrind
scripts/build-release.sh >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home KORVEL_WORLD=$PWD/examples/worlds/two-displays.json
mkdir -p "$HOME"
unset DBUS_SESSION_BUS_ADDRESS KORVEL_SIM_OUT

key=$(build-release/korvel --list | awk -F'id=' 'NF > 1 { print $2; exit }')
runs=("--list" "--json" "--set-key $key Mail" "--colour-key $key teal" "--set-key $key Mail")
n=0
for run in "${runs[@]}"; do
  # shellcheck disable=SC2086 # each run is its arguments, split on purpose
  valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/run-$n" \
    build-release/korvel $run >/dev/null 2>"$work/log-$n" || { cat "$work/log-$n" >&2; exit 1; }
  n=$((n + 1))
done

# Callgrind names each function once, where it first appears; addresses stand for code it has
# no name for.
awk 'match($0, /^c?fn=\([0-9]+\) /) {
       name = substr($0, RLENGTH + 1)
       if (name !~ /^0x/ && !(name in seen)) { seen[name] = 1; print name }
     }' "$work"/run-* > "$output"
echo "$output: $(wc -l < "$output") functions"
