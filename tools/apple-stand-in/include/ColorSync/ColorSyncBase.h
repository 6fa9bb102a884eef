// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §10), used only by the Linux check of the macOS host (scripts/check-mac-host.sh).
// Never put this folder on a Mac's include path: see tools/apple-stand-in/README.md.
//
// ColorSync's spelling of availability: the first macOS version (Apple's adds iOS's).
#pragma once

#include <os/availability.h>

#define CS_AVAILABLE_STARTING(macos_version) API_AVAILABLE(macos(macos_version))
