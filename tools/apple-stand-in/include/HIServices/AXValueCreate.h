// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
#pragma once

#include <HIServices/AXValue.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

// Outside macos-api.md: packs the struct `valuePtr` points to (CGPoint, CGSize, ... as `theType`
// says) into an accessibility value. Create rule; NULL when it cannot be made (Apple's
// AXValue.h; https://developer.apple.com/documentation/applicationservices/1462077-axvaluecreate).
CF_EXPORT AXValueRef _Nullable AXValueCreate(AXValueType theType, const void* valuePtr)
    CF_RETURNS_RETAINED;

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END
