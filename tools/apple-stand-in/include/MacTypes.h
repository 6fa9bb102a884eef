// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §0.1), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <StandIn/LinuxOnly.h>

// One byte, not C++'s bool: AX and CF calls return it.
typedef unsigned char Boolean;

// Outside macos-api.md, which names the type (§0.1: `CFStringEncoding`,
// `AXCopyMultipleAttributeOptions`) but not its definition: 32 bits unsigned.
typedef unsigned int UInt32;
