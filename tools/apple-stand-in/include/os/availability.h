// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md), used only by the Linux check of the macOS host (scripts/check-mac-host.sh).
// Never put this folder on a Mac's include path: see tools/apple-stand-in/README.md.
//
// Availability is written on the declarations as the document gives it, for the reader, but
// checks nothing: clang honours macOS availability only for Darwin targets, and the check runs
// on the Linux target. A call newer than the host's floor is not caught here.
#pragma once

#include <StandIn/LinuxOnly.h>

#define API_AVAILABLE(...)
#define API_UNAVAILABLE(...)
#define API_DEPRECATED(...)

// For what the document calls deprecated and replaces with a call that exists at the host's
// floor (macOS 14.0, the bundle's), so that using it fails the check. What Apple only means to
// deprecate (`activateIgnoringOtherApps:`, API_TO_BE_DEPRECATED) draws no warning at the floor
// and stays usable and unmarked.
#define STAND_IN_DEPRECATED(message) __attribute__((deprecated(message)))
