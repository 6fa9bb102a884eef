// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §2.10), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CFString.h>

#define kAXRoleAttribute CFSTR("AXRole")
#define kAXSubroleAttribute CFSTR("AXSubrole")
#define kAXTitleAttribute CFSTR("AXTitle")
#define kAXDescriptionAttribute CFSTR("AXDescription")
#define kAXValueAttribute CFSTR("AXValue")
#define kAXChildrenAttribute CFSTR("AXChildren")
// Both AXValues (CGPoint and CGSize), unpacked with AXValueGetValue.
#define kAXPositionAttribute CFSTR("AXPosition")
#define kAXSizeAttribute CFSTR("AXSize")

// Deliberately absent: kAXFrameAttribute, which bindings define but Apple's header does not
// (read position and size, or pass CFSTR("AXFrame") as an undocumented extra), and any
// constant for "AXIdentifier" (pass CFSTR("AXIdentifier")).
