// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §10), used only by the Linux check of the macOS host (scripts/check-mac-host.sh).
// Never put this folder on a Mac's include path: see tools/apple-stand-in/README.md.
//
// CoreFoundation's older spellings of availability, which HIServices writes too. The version is
// written with underscores (10_4), which clang reads as 10.4.
#pragma once

#include <os/availability.h>

#define CF_AVAILABLE_MAC(version) API_AVAILABLE(macos(version))
// On an enumerator.
#define CF_ENUM_AVAILABLE_MAC(version) API_AVAILABLE(macos(version))
