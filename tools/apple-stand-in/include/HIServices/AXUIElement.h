// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §0.1, §2-2.7), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CFArray.h>
#include <CoreFoundation/CFDictionary.h>
#include <HIServices/AXError.h>
#include <sys/types.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

typedef const struct CF_BRIDGED_TYPE(id) __AXUIElement* AXUIElementRef;

typedef UInt32 AXCopyMultipleAttributeOptions;
enum : AXCopyMultipleAttributeOptions { kAXCopyMultipleAttributeOptionStopOnError = 0x1 };

// True when this process is a trusted accessibility client.
CF_EXPORT Boolean AXIsProcessTrusted(void) CF_AVAILABLE_MAC(10_4);

// With kAXTrustedCheckOptionPrompt set to kCFBooleanTrue the system asks the user; the prompt
// is asynchronous and does not change the result.
CF_EXPORT Boolean AXIsProcessTrustedWithOptions(CFDictionaryRef _Nullable options)
    CF_AVAILABLE_MAC(10_9);
CF_EXPORT const CFStringRef kAXTrustedCheckOptionPrompt CF_AVAILABLE_MAC(10_9);

// Create rule.
CF_EXPORT AXUIElementRef AXUIElementCreateApplication(pid_t pid) CF_RETURNS_RETAINED;
CF_EXPORT AXUIElementRef AXUIElementCreateSystemWide(void) CF_RETURNS_RETAINED;

// On the system-wide element it bounds every AX call this process makes; on any other element
// only calls made on that very element object. 0 restores the default.
CF_EXPORT AXError AXUIElementSetMessagingTimeout(AXUIElementRef element, float timeoutInSeconds)
    CF_AVAILABLE_MAC(10_4);

// Copy rule for the out-parameters, on success only. Check CFGetTypeID before casting.
// The analyser does not follow retained out-parameters of CF type: a leak through one of
// them goes unreported.
CF_EXPORT AXError
AXUIElementCopyAttributeValue(AXUIElementRef element, CFStringRef attribute,
                              CF_RETURNS_RETAINED CFTypeRef _Nullable* _Nonnull value);
// A slice of an array-valued attribute, such as the children.
CF_EXPORT AXError AXUIElementCopyAttributeValues(
    AXUIElementRef element, CFStringRef attribute, CFIndex index, CFIndex maxValues,
    CF_RETURNS_RETAINED CFArrayRef _Nullable* _Nonnull values);
// macOS 10.4+. One round trip; each slot holds its attribute's value or CFNull, and with
// `options` 0 a failed slot can hold an AXValueRef of type kAXValueAXErrorType.
CF_EXPORT AXError AXUIElementCopyMultipleAttributeValues(
    AXUIElementRef element, CFArrayRef attributes, AXCopyMultipleAttributeOptions options,
    CF_RETURNS_RETAINED CFArrayRef _Nullable* _Nonnull values) API_AVAILABLE(macos(10.4));

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END
