// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §0.2, §3.29), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>
#include <StandIn/Architecture.h>

// Center and Right swap between architectures: 2 and 1 on x86_64, 1 and 2 on arm64 (Apple
// silicon uses the iOS values). Always pass the symbol, never a number. Underlying type
// unconfirmed.
#if STAND_IN_MAC_X86_64
typedef NS_ENUM(NSInteger, NSTextAlignment) {
    NSTextAlignmentLeft = 0,
    NSTextAlignmentRight = 1,
    NSTextAlignmentCenter = 2,
    NSTextAlignmentJustified = 3,
    NSTextAlignmentNatural = 4,
} API_AVAILABLE(macos(10.0));
#else
typedef NS_ENUM(NSInteger, NSTextAlignment) {
    NSTextAlignmentLeft = 0,
    NSTextAlignmentCenter = 1,
    NSTextAlignmentRight = 2,
    NSTextAlignmentJustified = 3,
    NSTextAlignmentNatural = 4,
} API_AVAILABLE(macos(10.0));
#endif
