// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md (types of §3)), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreGraphics/CGGeometry.h>
#include <Foundation/NSObjCRuntime.h>

// Outside macos-api.md, which uses the names throughout without defining them: on 64-bit Macs
// the AppKit geometry types are the CoreGraphics ones.
typedef CGPoint NSPoint;
typedef CGSize NSSize;
typedef CGRect NSRect;
