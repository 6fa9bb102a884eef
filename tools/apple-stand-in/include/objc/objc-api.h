// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §10), used only by the Linux check of the macOS host (scripts/check-mac-host.sh).
// Never put this folder on a Mac's include path: see tools/apple-stand-in/README.md.
//
// The runtime's spelling of availability. Apple writes the versions of every system, macOS's
// first; only that one is written here.
#pragma once

#include <os/availability.h>

#define OBJC_AVAILABLE(macos_version) API_AVAILABLE(macos(macos_version))
