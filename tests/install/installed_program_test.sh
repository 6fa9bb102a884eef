#!/usr/bin/env bash
# The simulated host's program as `cmake --install` laid it out under PREFIX runs from there:
# PREFIX/bin/korvel answers as the built command does, hands the options that need the event
# loop to the application program beside it, and that program, and the helper that posts for
# the command, load the modules installed beside it, not those of the build folder.
#   installed_program_test.sh PREFIX BUILT_COMMAND
set -euo pipefail
prefix=$(realpath "$1") built=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home KORVEL_WORLD=$source_dir/examples/worlds/two-displays.json
export XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
unset KORVEL_SIM_OUT KORVEL_SIM_ROOT
mkdir -p "$HOME"
installed=$prefix/bin/korvel

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/checks.sh"
# The modules the dynamic loader opened, from LD_DEBUG=files's lines in FILE, once each.
modules_loaded() {
  grep -o 'file=[^ ]*korvel_[a-z]*\.so' "$1" | sed 's/^file=//' | sort -u | xargs
}

check "--version" "$("$built" --version)" "$("$installed" --version)"
check "--menu, from the application program" "$("$built" --menu)" "$("$installed" --menu)"

# Drawing loads the drawing module.
LD_DEBUG=files "$installed" --preview "$source_dir/examples/spaces-bar-background.png" \
  "$work/preview.png" "Mail|Web|Xcode" 2>"$work/preview-loads.txt"
check "--preview draws" "written" "$([[ -s $work/preview.png ]] && echo written)"
check "--preview's drawing module is the installed one" \
  "$prefix/libexec/korvel/korvel_draw.so" "$(modules_loaded "$work/preview-loads.txt")"

# A name set on a session bus is announced through the helper, which loads the GLib module.
dbus-run-session -- env LD_DEBUG=files "$installed" --set 1 Mail 2>"$work/set-loads.txt"
check "--set names the desktop" "1" "$("$installed" --list | grep -c 'name=Mail' || true)"
check "the helper is the installed one" "yes" \
  "$(grep -q "by $prefix/libexec/korvel/libexec/korvel-post-signal" "$work/set-loads.txt" \
    && echo yes || echo no)"
check "the helper's GLib module is the installed one" \
  "$prefix/libexec/korvel/korvel_glib.so" "$(modules_loaded "$work/set-loads.txt")"

checks_done
