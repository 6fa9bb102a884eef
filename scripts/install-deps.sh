#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need and the machine lacks,
# and any further packages named: install-deps.sh [PACKAGE...]
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  # The command is linked with lld, which places the code its options run side by side.
  lld
  libglib2.0-dev libcairo2-dev libpango1.0-dev libgdk-pixbuf-2.0-dev fonts-inter
  nlohmann-json3-dev libgtest-dev libbenchmark-dev
  # Unicode's grapheme clusters, which the accessibility report counts.
  libutf8proc-dev
  dbus-daemon hyperfine ccache jq
  # The sanitized build and the fuzz targets: clang with its sanitizer and libFuzzer runtimes,
  # and llvm-symbolizer for readable stacks.
  clang-14 libclang-rt-14-dev libfuzzer-14-dev llvm-14
  # That build uses libc++, as a Mac does, so that what leans on libstdc++ shows up here; so does
  # scripts/check-mac-host.sh, which compiles the macOS host for a Mac.
  # Debian's libgtest is built for libstdc++: it builds GoogleTest from these sources instead.
  libc++-14-dev libc++abi-14-dev googletest
  # The layout every C++ file keeps.
  clang-format-14
  # The shells whose completion scripts the tests load, the awk a Mac has, which reads --json
  # for them, and the manual page's checker.
  bash-completion zsh fish original-awk mandoc
  # The X11 host: desktops read and watched through xcb with its EWMH and RandR helpers, whose
  # archives, with libXau's and libXdmcp's that xcb needs, the statically linked command carries.
  # GTK is loaded only when a dialog opens, so the run-time library alone.
  libxcb1-dev libxcb-ewmh-dev libxcb-randr0-dev libxau-dev libxdmcp-dev libgtk-3-0
  # Its end-to-end tests: a private X server, a window manager that keeps the desktops, and
  # xrandr to add and remove monitors. The Xorg dummy driver gives a second monitor with real
  # outputs; those tests skip without it. xdotool answers the dialogs with a user's keys and
  # clicks.
  xvfb openbox x11-xserver-utils xserver-xorg-video-dummy xdotool
  # The checks of the GitHub workflows, which cannot run here (scripts/check-workflows.sh).
  yamllint shellcheck
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
