// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §6.5), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CFBase.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

typedef const struct CF_BRIDGED_TYPE(id) __CFUUID* CFUUIDRef;

// Create rule. Pass NULL for the default allocator.
CF_EXPORT CFStringRef _Nullable CFUUIDCreateString(CFAllocatorRef _Nullable alloc,
                                                   CFUUIDRef _Nullable uuid) CF_RETURNS_RETAINED;

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END
