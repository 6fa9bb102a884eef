#!/usr/bin/env bash
# The bundle as `cmake --install` laid it out with the applications folder PREFIX/Applications:
# PREFIX/bin/korvel runs the installed bundle's executable, which answers as the built one does,
# and the installed bundle, icon included, still passes codesign's strict check.
#   installed_bundle_test.sh PREFIX BUILT_EXECUTABLE
set -euo pipefail
prefix=$1 built=$2
bundle="$prefix/Applications/Quorvane Lisket.app"

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/checks.sh"

check "--version" "$("$built" --version)" "$("$prefix/bin/korvel" --version)"
check "the script names the installed executable" \
  "exec '$bundle/Contents/MacOS/Quorvane Lisket' \"\$@\"" "$(grep '^exec' "$prefix/bin/korvel")"
icon=$(/usr/libexec/PlistBuddy -c 'Print :CFBundleIconFile' "$bundle/Contents/Info.plist")
check "the property list names the icon" "AppIcon.icns" "$icon"
check "the icon is in the bundle" "yes" \
  "$([[ -s $bundle/Contents/Resources/$icon ]] && echo yes || echo no)"
check "the installed bundle's signature" "valid" \
  "$(codesign --verify --strict "$bundle" && echo valid)"

checks_done
