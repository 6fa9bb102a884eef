// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §6.6), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFDate.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

typedef struct CF_BRIDGED_TYPE(id) __CFRunLoop* CFRunLoopRef;
typedef struct CF_BRIDGED_TYPE(id) __CFRunLoopTimer* CFRunLoopTimerRef;
typedef CFStringRef CFRunLoopMode;

// Add timers here so that they keep firing while menus track and modal loops run.
CF_EXPORT const CFRunLoopMode kCFRunLoopCommonModes;

// Create rule; macOS 10.7+. An interval <= 0 fires once. The document leaves `allocator`
// unmarked; NULL is the default allocator (§6.5), so it is accepted here.
CF_EXPORT CFRunLoopTimerRef CFRunLoopTimerCreateWithHandler(
    CFAllocatorRef _Nullable allocator, CFAbsoluteTime fireDate, CFTimeInterval interval,
    CFOptionFlags flags, CFIndex order, void (^block)(CFRunLoopTimerRef timer)) CF_RETURNS_RETAINED
    API_AVAILABLE(macos(10.7));
CF_EXPORT void CFRunLoopAddTimer(CFRunLoopRef rl, CFRunLoopTimerRef timer, CFRunLoopMode mode);
CF_EXPORT void CFRunLoopTimerSetTolerance(CFRunLoopTimerRef timer, CFTimeInterval tolerance)
    API_AVAILABLE(macos(10.9));
// Stops the timer for good and removes it from every mode; still release your own reference.
CF_EXPORT void CFRunLoopTimerInvalidate(CFRunLoopTimerRef timer);

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END
