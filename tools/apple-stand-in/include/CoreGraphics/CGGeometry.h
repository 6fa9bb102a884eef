// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §1.5), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CFDictionary.h>
#include <CoreGraphics/CGBase.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

// Outside macos-api.md, which uses the three types throughout without defining them.
struct CGPoint {
    CGFloat x;
    CGFloat y;
};
typedef struct CGPoint CGPoint;

struct CGSize {
    CGFloat width;
    CGFloat height;
};
typedef struct CGSize CGSize;

struct CGRect {
    CGPoint origin;
    CGSize size;
};
typedef struct CGRect CGRect;

// True on success; on false `*rect` is not to be used.
CG_EXTERN bool CGRectMakeWithDictionaryRepresentation(CFDictionaryRef _Nullable dict, CGRect* rect)
    CG_AVAILABLE_STARTING(10.5);

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END
