// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §10), used only by the Linux check of the macOS host (scripts/check-mac-host.sh).
// Never put this folder on a Mac's include path: see tools/apple-stand-in/README.md.
//
// The oldest spelling of availability that the stand-in's declarations carry, as Apple's headers
// still write it on them; only the versions those need.
#pragma once

#include <os/availability.h>

#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER API_AVAILABLE(macos(10.3))
