// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §0, §6.1, §6.7), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CFAvailability.h>
#include <MacTypes.h>
#include <os/availability.h>
#include <stddef.h>
#include <stdint.h>

#define CF_EXTERN_C_BEGIN extern "C" {
#define CF_EXTERN_C_END }
#define CF_EXPORT extern

#define CF_ASSUME_NONNULL_BEGIN _Pragma("clang assume_nonnull begin")
#define CF_ASSUME_NONNULL_END _Pragma("clang assume_nonnull end")

// Ownership, as ARC and the analyser's RetainCount checker read it: the caller owns a
// RETAINED result (+1, Create/Copy rule) and not a NOT_RETAINED one (Get rule); a CONSUMED
// argument is released by the callee.
#define CF_RETURNS_RETAINED __attribute__((cf_returns_retained))
#define CF_RETURNS_NOT_RETAINED __attribute__((cf_returns_not_retained))
#define CF_CONSUMED __attribute__((cf_consumed))

// The Objective-C class a CF type is toll-free bridged to; `id` for types with no such class.
// A __bridge cast to another class then draws a warning.
#define CF_BRIDGED_TYPE(T) __attribute__((objc_bridge(T)))

// Functions declared between these follow the Create/Copy/Get naming rule for ARC. Which of
// Apple's headers are audited so is not in macos-api.md: the stand-in marks Create/Copy
// results CF_RETURNS_RETAINED instead, which ARC and the analyser treat the same way, and
// leaves Get-rule results to the naming rule the analyser applies anyway.
#define CF_IMPLICIT_BRIDGING_ENABLED _Pragma("clang arc_cf_code_audited begin")
#define CF_IMPLICIT_BRIDGING_DISABLED _Pragma("clang arc_cf_code_audited end")

// A fixed-type enum that is its own type, and a set of flags that stays an integer type when
// OR-ed, as Apple's CF_ENUM and CF_OPTIONS give them to C++.
#define CF_ENUM(type, name) \
    enum name : type name;  \
    enum name : type
#define CF_OPTIONS(type, name) \
    type name;                 \
    enum : type

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

// §0.1: pointer-sized integers, signed and unsigned.
typedef long CFIndex;
typedef unsigned long CFTypeID;

// Outside macos-api.md, which uses these names (§6.3, §6.5, §6.6) without defining them.
typedef unsigned long CFOptionFlags;
typedef struct {
    CFIndex location;
    CFIndex length;
} CFRange;
typedef const void* CFTypeRef;
typedef const struct CF_BRIDGED_TYPE(NSString) __CFString* CFStringRef;
typedef const struct CF_BRIDGED_TYPE(id) __CFAllocator* CFAllocatorRef;

// §6.1. Compare at run time only: the numbers differ between releases.
CF_EXPORT CFTypeID CFGetTypeID(CFTypeRef cf);

// Outside macos-api.md, which names them as the way to balance and keep references (§0
// "Ownership") but does not declare them. Releasing NULL is an error, hence nonnull.
CF_EXPORT CFTypeRef CFRetain(CFTypeRef cf);
CF_EXPORT void CFRelease(CFTypeRef cf);

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END
