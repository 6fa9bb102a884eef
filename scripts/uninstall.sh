#!/bin/sh
# Removes Quorvane Lisket as `cmake --install` put it there, and what it kept for this user:
#   scripts/uninstall.sh [--dry-run] [--prefix PREFIX] [--applications FOLDER]
# PREFIX is the one given to `cmake --install` (default /usr/local); FOLDER holds the bundle
# (default /Applications). The user is the one HOME names. In this order:
#   1. opening at login switched off (korvel --login-off), while the program is still there;
#      on a Linux desktop, the window manager's own desktop names put back where the program
#      shared its names (korvel --share-names-off), which needs the X display;
#   2. the bundle, the command in PREFIX/bin and, from a Linux install, its folder
#      PREFIX/libexec/korvel; the manual page and the shells' completion scripts under PREFIX;
#   3. the defaults domain com.quorvanelisket.korvel and the store folder
#      ~/Library/Application Support/Korvel; what a Linux desktop install keeps in their place:
#      the settings in XDG_CONFIG_HOME/korvel and the store in XDG_DATA_HOME/korvel;
#   4. the program's entry in Privacy & Security → Accessibility (tccutil).
# Each step says what it did, what it found nothing to do for, and what it skipped and why.
# --dry-run says what each step would do and changes nothing. Exit status 0 when every step was
# done or had nothing to do, 1 when one failed (the others still run), 2 on wrong use.
set -u

bundle_id=com.quorvanelisket.korvel
prefix=/usr/local
applications=/Applications
dry_run=false
while [ $# -gt 0 ]; do
  case $1 in
    --dry-run) dry_run=true ;;
    --prefix | --applications)
      if [ $# -lt 2 ]; then
        echo "uninstall.sh: $1 needs a folder" >&2
        exit 2
      fi
      if [ "$1" = --prefix ]; then prefix=$2; else applications=$2; fi
      shift
      ;;
    *)
      echo "usage: uninstall.sh [--dry-run] [--prefix PREFIX] [--applications FOLDER]" >&2
      exit 2
      ;;
  esac
  shift
done
if [ -z "${HOME:-}" ]; then
  echo "uninstall.sh: HOME is not set: whose settings to remove?" >&2
  exit 2
fi

bundle="$applications/Quorvane Lisket.app"
store="$HOME/Library/Application Support/Korvel"
# As the program reads them: a value that is not an absolute path counts as unset.
xdg_folder() {
  case $1 in
    /*) echo "$1" ;;
    *) echo "$HOME/$2" ;;
  esac
}
xdg_config=$(xdg_folder "${XDG_CONFIG_HOME:-}" .config)
xdg_data=$(xdg_folder "${XDG_DATA_HOME:-}" .local/share)
failed=0

step() {
  echo "==> $1"
}
fail() {
  echo "    FAILED: $1"
  failed=1
}
# Runs the command, or in a dry run says it would.
run() {
  if $dry_run; then
    echo "    would run: $*"
    return 0
  fi
  "$@"
}
# Removes a file, link or folder, saying which; nothing there is not a failure.
remove() {
  if [ ! -e "$1" ] && [ ! -L "$1" ]; then
    echo "    nothing at $1"
  elif $dry_run; then
    echo "    would remove $1"
  elif rm -rf "$1" && [ ! -e "$1" ] && [ ! -L "$1" ]; then
    echo "    removed $1"
  else
    fail "could not remove $1"
  fi
}

step "Switching opening at login off"
command=""
if [ -x "$prefix/bin/korvel" ]; then
  command="$prefix/bin/korvel"
elif [ -x "$bundle/Contents/MacOS/Quorvane Lisket" ]; then
  command="$bundle/Contents/MacOS/Quorvane Lisket"
fi
if [ -z "$command" ]; then
  echo "    skipped: no korvel in $prefix/bin and no bundle in $applications to ask"
elif $dry_run; then
  echo "    would run: $command --login-off"
elif output=$("$command" --login-off 2>&1); then
  echo "    switched off"
elif [ "$("$command" --login-status 2>/dev/null)" = "open at login: off" ]; then
  # Switching off what is not on fails, as the system's own call does.
  echo "    it was off"
else
  fail "$output"
fi

# Only a build for a Linux desktop shares names. Another would take the option for none and
# start the app, so its help is asked first.
if [ -n "$command" ] && "$command" --help 2>/dev/null | grep -q -e "--share-names-status" &&
  [ "$("$command" --share-names-status 2>/dev/null)" = "share names with the window manager: on" ]; then
  step "Putting the window manager's own desktop names back"
  if $dry_run; then
    echo "    would run: $command --share-names-off"
  elif output=$("$command" --share-names-off 2>&1); then
    echo "    put back"
  else
    fail "$output"
  fi
fi

step "Removing the program"
remove "$bundle"
# Only a command that is ours: a Linux install's link into its folder, or the Mac's script.
if [ -L "$prefix/bin/korvel" ]; then
  case $(readlink "$prefix/bin/korvel") in
    */libexec/korvel/korvel) remove "$prefix/bin/korvel" ;;
    *) echo "    left alone: $prefix/bin/korvel is a link to something else" ;;
  esac
elif [ -f "$prefix/bin/korvel" ] && ! grep -q "Quorvane Lisket" "$prefix/bin/korvel"; then
  echo "    left alone: $prefix/bin/korvel is not Quorvane Lisket's"
else
  remove "$prefix/bin/korvel"
fi
remove "$prefix/libexec/korvel"
remove "$prefix/share/man/man1/korvel.1"
remove "$prefix/share/bash-completion/completions/korvel"
remove "$prefix/share/zsh/site-functions/_korvel"
remove "$prefix/share/fish/vendor_completions.d/korvel.fish"

step "Removing the settings and the names and colours"
if ! command -v defaults >/dev/null 2>&1; then
  echo "    skipped: there is no defaults command here (macOS has it), so no defaults domain" \
    "$bundle_id was removed"
  # What the simulated host keeps in its place.
  remove "$HOME/Library/Preferences/$bundle_id.json"
elif ! defaults read "$bundle_id" >/dev/null 2>&1; then
  echo "    no defaults domain $bundle_id"
else
  run defaults delete "$bundle_id" || fail "defaults delete $bundle_id"
fi
remove "$store"
if [ "$(uname -s)" != Darwin ]; then
  remove "$xdg_config/korvel"
  remove "$xdg_data/korvel"
fi

step "Resetting the Accessibility permission"
if ! command -v tccutil >/dev/null 2>&1; then
  echo "    skipped: there is no tccutil command here (macOS has it), so no Accessibility entry" \
    "was reset"
else
  run tccutil reset Accessibility "$bundle_id" || fail "tccutil reset Accessibility $bundle_id"
fi

if [ "$failed" -ne 0 ]; then
  echo "Some steps failed: see above."
  exit 1
fi
if $dry_run; then
  echo "Nothing was changed (--dry-run)."
else
  echo "Quorvane Lisket is uninstalled."
fi
