#!/usr/bin/env bash
# Loads korvel's completion script for SHELL into that shell and checks, for every line of
# cases.txt, the candidates it offers. The korvel on the PATH is KORVEL; the world has two
# displays, and a name with quotes and a backslash shows that the script reads --json robustly.
#   completions_test.sh bash|zsh|fish KORVEL [PREFIX]
# The script is what `KORVEL --completions SHELL` prints; with PREFIX, the one installed there,
# found by the shell where it looks.
set -euo pipefail
shell=$1
korvel=$(realpath "$2")
prefix=${3:+$(realpath "$3")}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home KORVEL_WORLD=$source_dir/examples/worlds/two-displays.json
unset KORVEL_SIM_OUT DBUS_SESSION_BUS_ADDRESS
mkdir -p "$work/bin" "$HOME/other" "$HOME/Library/Application Support/Korvel" "$work/pictures"
ln -s "$korvel" "$work/bin/korvel"
export PATH=$work/bin:$PATH
cat >"$HOME/Library/Application Support/Korvel/names.json" <<'JSON'
{"B0000001-0000-4000-8000-000000000001": "Mail \"key\": \"x\", \\ end"}
JSON
# Another korvel, elsewhere, whose machine has a single desktop.
echo '{"managedDisplaySpaces": [{"Display Identifier": "Main", "Spaces": [{"uuid": "S1"}]}]}' \
  >"$HOME/other/world.json"
printf '#!/bin/sh\nKORVEL_WORLD="$HOME/other/world.json" exec "%s" "$@"\n' "$korvel" \
  >"$HOME/other/korvel"
chmod +x "$HOME/other/korvel"
touch "$work/pictures/picture.png" "$work/pictures/photo.jpg" "$work/pictures/notes.txt"

if [[ -n $prefix ]]; then
  load=$prefix
  export XDG_DATA_DIRS=$prefix/share:/usr/local/share:/usr/share
else
  load=$work/script
  "$korvel" --completions "$shell" >"$load"
fi
lines=() expected=()
while IFS= read -r case_line; do
  [[ -z $case_line || $case_line == '#'* ]] && continue
  lines+=("${case_line%|*}")
  expected+=("${case_line##*|}")
done <"$here/cases.txt"

cd "$work/pictures"
case $shell in
  bash) driver=(bash "$here/bash-candidates.bash") ;;
  zsh) driver=(zsh -f "$here/zsh-candidates.zsh") ;;
  fish) driver=(fish "$here/fish-candidates.fish") ;;
  *) echo "no such shell: $shell" >&2; exit 2 ;;
esac
mapfile -t offered < <(printf '%s\n' "${lines[@]}" | "${driver[@]}" "$load")

passed=0 failed=0
for i in "${!lines[@]}"; do
  if [[ ${offered[i]-} == "${expected[i]}" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf '%s: "%s"\n  expected: %s\n  offered:  %s\n' "$shell" "${lines[i]}" "${expected[i]}" \
      "${offered[i]-(nothing printed)}"
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
