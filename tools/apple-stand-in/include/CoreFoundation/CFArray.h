// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §6.1, §6.4), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CFBase.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

typedef const struct CF_BRIDGED_TYPE(NSArray) __CFArray* CFArrayRef;

CF_EXPORT CFTypeID CFArrayGetTypeID(void);
CF_EXPORT CFIndex CFArrayGetCount(CFArrayRef theArray);
// Get rule, which the analyser reads from the name. Deliberately not marked
// CF_RETURNS_NOT_RETAINED: ARC would then accept an unbridged cast of the `void *` result to
// an Objective-C type, which needs __bridge. An index outside 0..count-1 is undefined.
CF_EXPORT const void* CFArrayGetValueAtIndex(CFArrayRef theArray, CFIndex idx);

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END
