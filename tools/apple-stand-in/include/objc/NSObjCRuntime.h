// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §0.1: objc4's runtime/NSObjCRuntime.h), used only by the Linux check of the
// macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <StandIn/LinuxOnly.h>

#if defined(__LP64__) && __LP64__
typedef long NSInteger;
typedef unsigned long NSUInteger;
#else
#error "the stand-in describes 64-bit Macs only"
#endif
