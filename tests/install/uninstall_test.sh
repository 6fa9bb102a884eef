#!/usr/bin/env bash
# scripts/uninstall.sh against copies of an installed prefix and a home of their own:
#   uninstall_test.sh UNINSTALL_SCRIPT INSTALLED_PREFIX HOST
# A real run switches opening at login off with the installed program before it removes it,
# removes everything the install put under the prefix and the user's store, calls defaults and
# tccutil (stand-ins that record their calls) after the program has gone, and says what it
# skipped when they are missing; a dry run changes nothing; a `korvel` that is not ours stays.
# On a Mac (HOST mac) only the dry run is made: a real one would switch off the real login
# item. The X11 host's program shares names with the window manager, which needs a display:
# here there is none, so putting the names back fails, and the other steps still run.
set -euo pipefail
uninstall=$1 installed=$2 host=$3
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
export KORVEL_WORLD=$source_dir/examples/worlds/two-displays.json
unset KORVEL_SIM_OUT KORVEL_SIM_ROOT DBUS_SESSION_BUS_ADDRESS DISPLAY XDG_DATA_HOME

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/checks.sh"
said() {
  [[ $1 == *"$2"* ]] && echo yes || echo "no, it said: $1"
}
present() {
  local found=()
  for path in "$@"; do [[ -e $path || -L $path ]] && found+=("$path"); done
  echo "${found[*]}"
}

# A copy of the installed prefix, a user who has names and opens the program at login; with
# `sharing`, names shared with the window manager (the X11 host's program).
prefix=$work/prefix
fresh() {
  rm -rf "$prefix" "$HOME" && mkdir -p "$prefix" "$HOME"
  cp -R "$installed/." "$prefix"
  [[ $host == mac ]] && return
  "$prefix/bin/korvel" --login-on >/dev/null
  if [[ $host == x11 ]]; then
    # Naming reads the desktops, which needs a display: the files as the program leaves them.
    mkdir -p "$HOME/.local/share/korvel" "$XDG_CONFIG_HOME/korvel"
    echo '{"desktop:1": "Mail"}' >"$HOME/.local/share/korvel/names.json"
    local shared=false
    [[ -n ${1:-} ]] && shared=true
    echo "{\"shareNamesWithWindowManager\": $shared}" >"$XDG_CONFIG_HOME/korvel/settings.json"
  else
    "$prefix/bin/korvel" --set 1 Mail >/dev/null
    mkdir -p "$HOME/Library/Preferences"
    echo '{"showNameInMenuBar": false}' >"$HOME/Library/Preferences/com.quorvanelisket.korvel.json"
  fi
}
installed_files=("$prefix/bin/korvel" "$prefix/libexec/korvel" "$prefix/share/man/man1/korvel.1"
  "$prefix/share/bash-completion/completions/korvel" "$prefix/share/zsh/site-functions/_korvel"
  "$prefix/share/fish/vendor_completions.d/korvel.fish")
user_files=("$XDG_CONFIG_HOME/autostart/com.quorvanelisket.korvel.desktop"
  "$HOME/Library/Application Support/Korvel"
  "$HOME/Library/Preferences/com.quorvanelisket.korvel.json"
  "$XDG_CONFIG_HOME/korvel" "$HOME/.local/share/korvel")

fresh sharing
before=$(present "${installed_files[@]}" "${user_files[@]}")
output=$(sh "$uninstall" --dry-run --prefix "$prefix" --applications "$prefix/Applications")
check "a dry run changes nothing" "$before" "$(present "${installed_files[@]}" "${user_files[@]}")"
check "a dry run says it would switch opening at login off first" yes \
  "$(said "$(sed -n 2p <<<"$output")" "would run: $prefix/bin/korvel --login-off")"
check "a dry run says what it would remove" yes \
  "$(said "$output" "would remove $prefix/bin/korvel")"
if [[ $host == x11 ]]; then
  check "a dry run says it would put the window manager's names back" yes \
    "$(said "$output" "would run: $prefix/bin/korvel --share-names-off")"
fi

if [[ $host != mac ]]; then
  if command -v defaults >/dev/null || command -v tccutil >/dev/null; then
    echo "defaults or tccutil is on the PATH: this host is meant to have neither" >&2
    exit 1
  fi
  fresh sharing
  echo "keep" >"$prefix/bin/other"
  status=0
  output=$(sh "$uninstall" --prefix "$prefix" --applications "$prefix/Applications") || status=$?
  if [[ $host == x11 ]]; then
    check "without a display, putting the names back fails, and says why" yes \
      "$(said "$output" "FAILED: korvel: cannot read the desktops: no X display")"
    check "so the run fails" 1 "$status"
  else
    check "the run succeeds" 0 "$status"
  fi
  check "everything installed and the user's files are gone" "" \
    "$(present "${installed_files[@]}" "${user_files[@]}")"
  check "opening at login was switched off" yes "$(said "$output" "switched off")"
  check "what else is in the prefix stays" "keep" "$(cat "$prefix/bin/other")"
  check "without defaults, it says so" yes \
    "$(said "$output" "skipped: there is no defaults command here")"
  check "without tccutil, it says so" yes "$(said "$output" "skipped: there is no tccutil command")"

  # Stand-ins for macOS's tools, which note each call and whether the program was still there.
  mkdir -p "$work/tools"
  for tool in defaults tccutil; do
    # shellcheck disable=SC2016
    printf '#!/bin/sh\necho "%s $*, program there: $([ -e "%s" ] && echo yes || echo no)" >>"%s"\n' \
      "$tool" "$prefix/libexec/korvel" "$work/calls.txt" >"$work/tools/$tool"
    chmod +x "$work/tools/$tool"
  done
  fresh
  PATH=$work/tools:$PATH sh "$uninstall" --prefix "$prefix" >/dev/null
  check "defaults and tccutil are called, in this order, once the program has gone" \
    "defaults read com.quorvanelisket.korvel, program there: no
defaults delete com.quorvanelisket.korvel, program there: no
tccutil reset Accessibility com.quorvanelisket.korvel, program there: no" "$(cat "$work/calls.txt")"

  # A korvel in the prefix that someone else put there.
  rm -rf "$prefix" && mkdir -p "$prefix/bin"
  printf '#!/bin/sh\necho another program\n' >"$prefix/bin/korvel"
  output=$(sh "$uninstall" --prefix "$prefix")
  check "a korvel that is not ours is left alone" "$prefix/bin/korvel" \
    "$(present "$prefix/bin/korvel")"
  check "and it says so" yes "$(said "$output" "left alone: $prefix/bin/korvel")"
fi

check "wrong use" "2" "$(sh "$uninstall" --prefix >/dev/null 2>&1 || echo $?)"

checks_done
