// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md), used only by the Linux check of the macOS host (scripts/check-mac-host.sh).
// Never put this folder on a Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md, which uses these names without defining them: the language's own
// vocabulary (`id`, `Class`, `SEL` and `instancetype` are built into the compiler).
#pragma once

#include <StandIn/Architecture.h>

// The runtime's per-architecture BOOL (a signed char on x86_64, bool on arm64); unconfirmed
// by the document.
#if STAND_IN_MAC_X86_64
typedef signed char BOOL;
#else
typedef bool BOOL;
#endif

// The compiler's own constants, so that @YES and @NO box as booleans.
#define YES __objc_yes
#define NO __objc_no

#define nil nullptr
#define Nil nullptr

#define OBJC_ARC_UNAVAILABLE \
    __attribute__((unavailable("not available in automatic reference counting mode")))
