// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: transforms of a CoreGraphics context,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <CoreGraphics/CGContext.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

// https://developer.apple.com/documentation/coregraphics/cgcontext/translateby(x:y:)
CG_EXTERN void CGContextTranslateCTM(CGContextRef _Nullable c, CGFloat tx, CGFloat ty)
    CG_AVAILABLE_STARTING(10.0);
// https://developer.apple.com/documentation/coregraphics/cgcontext/scaleby(x:y:)
CG_EXTERN void CGContextScaleCTM(CGContextRef _Nullable c, CGFloat sx, CGFloat sy)
    CG_AVAILABLE_STARTING(10.0);

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END
