#!/usr/bin/env bash
# Dollars in single quotes are meant literally here.
# shellcheck disable=SC2016
# The Mac's install script, run on a stand-in bundle whose executable prints its arguments: the
# `korvel` script it writes runs the installed executable whatever the applications folder is
# called and passes every argument through untouched; it names the bundle's final place when
# the install is staged (DESTDIR); a second install replaces the bundle whole.
#   bundle_wrapper_test.sh CMAKE INSTALL_BUNDLE_SCRIPT
set -euo pipefail
cmake=$1 script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

built="$work/build/Quorvane Lisket.app"
mkdir -p "$built/Contents/MacOS" "$work/staging"
printf '#!/bin/sh\nfor argument; do printf "[%%s]\\n" "$argument"; done\n' \
  >"$built/Contents/MacOS/Quorvane Lisket"
chmod 755 "$built/Contents/MacOS/Quorvane Lisket"
echo "sealed" >"$built/Contents/Info.plist"

# The characters a shell could read as something else (but the backslash, which CMake takes for
# a separator and cannot install into).
applications="$work/Apps it's \"odd\" \$HOME \`date\` *"
prefix="$work/prefix dir"
install_bundle() {
  "$cmake" -Dkorvel_bundle="$built" -Dkorvel_executable_name="Quorvane Lisket" \
    -Dkorvel_default_applications_dir=/nowhere -Dkorvel_bin_dir=bin \
    -Dkorvel_staging_dir="$work/staging" -DCMAKE_INSTALL_PREFIX="$prefix" "$@" -P "$script"
}

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/checks.sh"

install_bundle -DKORVEL_APPLICATIONS_DIR="$applications" >/dev/null
installed="$applications/Quorvane Lisket.app"
check "the bundle is copied" "sealed" "$(cat "$installed/Contents/Info.plist")"
check "the script runs the installed executable with every argument as given" \
  "$(printf '[%s]\n' 'two words' "it's" '$HOME' '*' '' '"' 'back\slash')" \
  "$("$prefix/bin/korvel" 'two words' "it's" '$HOME' '*' '' '"' 'back\slash')"
check "the script is executable by everyone" "755" "$(stat -c %a "$prefix/bin/korvel" 2>/dev/null \
  || stat -f %Lp "$prefix/bin/korvel")"

# A file the new build no longer has does not stay behind in the installed bundle.
echo "stale" >"$installed/Contents/Stale"
install_bundle -DKORVEL_APPLICATIONS_DIR="$applications" >/dev/null
check "a second install replaces the bundle whole" "absent" \
  "$([[ -e $installed/Contents/Stale ]] && echo present || echo absent)"

# Staged: everything lands under DESTDIR, and the script names where the bundle will be.
DESTDIR="$work/stage" install_bundle >/dev/null
check "a staged install puts the bundle under DESTDIR" "sealed" \
  "$(cat "$work/stage/nowhere/Quorvane Lisket.app/Contents/Info.plist")"
check "a staged script names the final place" \
  "exec '/nowhere/Quorvane Lisket.app/Contents/MacOS/Quorvane Lisket' \"\$@\"" \
  "$(grep '^exec' "$work/stage$prefix/bin/korvel")"

# A relative folder would be relative to wherever the install runs from.
if output=$(install_bundle -DKORVEL_APPLICATIONS_DIR=Applications 2>&1); then
  check "a relative applications folder is refused" "refused" "installed"
else
  check "a relative applications folder is refused, saying why" "yes" \
    "$([[ $(tr -s '[:space:]' ' ' <<<"$output") == *"must be an absolute path"* ]] && echo yes || echo no)"
fi

checks_done
