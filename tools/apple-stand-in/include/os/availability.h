// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §10), used only by the Linux check of the macOS host (scripts/check-mac-host.sh).
// Never put this folder on a Mac's include path: see tools/apple-stand-in/README.md.
//
// Apple's availability marks, as the clang availability attributes they stand for. Clang
// applies them only when it compiles for a Darwin target, as the check's syntax passes do: there
// a declaration deprecated at or before the deployment target, and one introduced after it and
// used outside `if (@available(macOS X, *))`, draw warnings, which the check makes errors.
//
// Only the macOS part of a mark is written (`API_AVAILABLE(macos(10.6))` where Apple adds
// `ios(4.0)`): the stand-in describes macOS, and the other systems' parts say nothing to a Mac
// build. Any other platform fails to compile here.
#pragma once

#include <StandIn/LinuxOnly.h>

// API_AVAILABLE(macos(X)): introduced in macOS X.
#define API_AVAILABLE(platform) __attribute__((availability(STAND_IN_INTRODUCED_##platform)))
#define STAND_IN_INTRODUCED_macos(introduced_in) macos, introduced = introduced_in

// API_DEPRECATED("message", macos(A, B)): introduced in A, deprecated in B, with a message.
#define API_DEPRECATED(text, platform) \
    __attribute__((availability(STAND_IN_DEPRECATED_##platform, message = text)))
// API_DEPRECATED_WITH_REPLACEMENT("Replacement", macos(A, B)): the same, naming what replaces
// the declaration (clang offers it as a fix).
#define API_DEPRECATED_WITH_REPLACEMENT(replacement_name, platform) \
    __attribute__((availability(STAND_IN_DEPRECATED_##platform, replacement = replacement_name)))
#define STAND_IN_DEPRECATED_macos(introduced_in, deprecated_in) \
    macos, introduced = introduced_in, deprecated = deprecated_in

// API_UNAVAILABLE(macos): a declaration macOS does not have; any use is an error.
#define API_UNAVAILABLE(platform) __attribute__((availability(STAND_IN_UNAVAILABLE_##platform)))
#define STAND_IN_UNAVAILABLE_macos macos, unavailable

// Written for B where Apple has announced a deprecation without dating it: a version no macOS
// reaches, so such a use draws no warning. -DAPI_TO_BE_DEPRECATED=14.0 shows where they are.
#ifndef API_TO_BE_DEPRECATED
#define API_TO_BE_DEPRECATED 100000
#endif
