// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §0.1, §2, §2.7, §2.8), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AvailabilityMacros.h>
#include <CoreFoundation/CFBase.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

typedef const struct CF_BRIDGED_TYPE(id) __AXValue* AXValueRef;

// Its own type in C++: a plain integer does not convert to it.
typedef CF_ENUM(UInt32, AXValueType) {
    kAXValueTypeIllegal = 0,
    kAXValueTypeCGPoint CF_ENUM_AVAILABLE_MAC(10_11) = 1,
    kAXValueTypeCGSize CF_ENUM_AVAILABLE_MAC(10_11) = 2,
    kAXValueTypeCGRect = 3,
    kAXValueTypeCFRange = 4,
    kAXValueTypeAXError = 5,
    // The name the document uses in §2.7 for the same type (an AXError left in a failed slot
    // of AXUIElementCopyMultipleAttributeValues).
    kAXValueAXErrorType = kAXValueTypeAXError,
};

CF_EXPORT CFTypeID AXValueGetTypeID(void) AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER;
CF_EXPORT AXValueType AXValueGetType(AXValueRef value);
// `valuePtr` points to the struct matching `theType` (CGPoint, CGSize, ...); false on a
// mismatch.
CF_EXPORT Boolean AXValueGetValue(AXValueRef value, AXValueType theType, void* valuePtr);

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END
