// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §0.1, §0.3, §1.1-1.4, §1.13), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CFArray.h>
#include <CoreGraphics/CGBase.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

typedef uint32_t CGWindowID;

// The values that bindings disagree on (1<<1 and 1<<5 in an older one) are taken as 1 and 16.
typedef uint32_t CGWindowListOption;
enum : CGWindowListOption {
    kCGWindowListOptionAll = 0,
    // Front to back; pass kCGNullWindowID as the relative window.
    kCGWindowListOptionOnScreenOnly = 1,
    kCGWindowListOptionIncludingWindow = 8,
    // Leaves out the desktop picture and icons; can be OR-ed in.
    kCGWindowListExcludeDesktopElements = 16,
};

#define kCGNullWindowID ((CGWindowID)0)

// Copy rule. An array of CFDictionaryRef, one per window, or NULL.
CG_EXTERN CFArrayRef _Nullable CGWindowListCopyWindowInfo(CGWindowListOption option,
                                                          CGWindowID relativeToWindow)
    CF_RETURNS_RETAINED CG_AVAILABLE_STARTING(10.5);

// Create rule. Each element is the window ID itself in the pointer-sized slot,
// not a CFNumber: read it as (CGWindowID)(uintptr_t)CFArrayGetValueAtIndex(array, i). NULL
// is possible (as generated bindings declare it; Apple's page shows no mark).
CG_EXTERN CFArrayRef _Nullable CGWindowListCreate(CGWindowListOption option,
                                                  CGWindowID relativeToWindow) CF_RETURNS_RETAINED
    CG_AVAILABLE_STARTING(10.5);

// Keys of the window dictionaries; the values are Get-rule references into the dictionary.
// Required keys:
CG_EXTERN const CFStringRef kCGWindowNumber CG_AVAILABLE_STARTING(10.5);    // CFNumber
CG_EXTERN const CFStringRef kCGWindowLayer CG_AVAILABLE_STARTING(10.5);     // CFNumber, int
CG_EXTERN const CFStringRef kCGWindowOwnerPID CG_AVAILABLE_STARTING(10.5);  // CFNumber, int
// CFDictionary, for CGRectMakeWithDictionaryRepresentation; top-left origin.
CG_EXTERN const CFStringRef kCGWindowBounds CG_AVAILABLE_STARTING(10.5);
CG_EXTERN const CFStringRef kCGWindowAlpha CG_AVAILABLE_STARTING(10.5);  // CFNumber, 0.0-1.0
// Optional keys, which may be missing:
CG_EXTERN const CFStringRef kCGWindowOwnerName CG_AVAILABLE_STARTING(10.5);   // CFString
CG_EXTERN const CFStringRef kCGWindowName CG_AVAILABLE_STARTING(10.5);        // CFString
CG_EXTERN const CFStringRef kCGWindowIsOnscreen CG_AVAILABLE_STARTING(10.5);  // CFBoolean

// `bool` as the generated bindings declare it (an older one says boolean_t; no Apple page was
// found). First macOS version unconfirmed.
CG_EXTERN bool CGPreflightScreenCaptureAccess(void);
CG_EXTERN bool CGRequestScreenCaptureAccess(void);

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END
