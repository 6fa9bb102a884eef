// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §0.1, §0.2), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
//
// Which Mac the per-architecture declarations describe (BOOL, boolean_t, NSTextAlignment):
// x86_64, or arm64 for Apple silicon. The check compiles every file for both, with
// -DSTAND_IN_MAC_X86_64=1 and =0; without the macro the Linux machine's own architecture
// decides.
#pragma once

#include <StandIn/LinuxOnly.h>

#if !defined(STAND_IN_MAC_X86_64)
#if defined(__x86_64__)
#define STAND_IN_MAC_X86_64 1
#else
#define STAND_IN_MAC_X86_64 0
#endif
#endif
