// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §0.1), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <StandIn/Architecture.h>

// Mach's per-architecture definition: unsigned on x86_64, signed on arm64.
#if STAND_IN_MAC_X86_64
typedef unsigned int boolean_t;
#else
typedef int boolean_t;
#endif
