// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §1.9, §1.12), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreGraphics/CGDirectDisplay.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

// A sleeping display still belongs to the desktop but cannot be drawn to.
CG_EXTERN boolean_t CGDisplayIsAsleep(CGDirectDisplayID display) CG_AVAILABLE_STARTING(10.2);

typedef uint32_t CGDisplayChangeSummaryFlags;
enum : CGDisplayChangeSummaryFlags {
    kCGDisplayBeginConfigurationFlag = 1 << 0,
    kCGDisplayMovedFlag = 1 << 1,
    kCGDisplaySetMainFlag = 1 << 2,
    kCGDisplaySetModeFlag = 1 << 3,
    kCGDisplayAddFlag = 1 << 4,
    kCGDisplayRemoveFlag = 1 << 5,
    kCGDisplayEnabledFlag = 1 << 8,
    kCGDisplayDisabledFlag = 1 << 9,
    kCGDisplayMirrorFlag = 1 << 10,
    kCGDisplayUnMirrorFlag = 1 << 11,
    kCGDisplayDesktopShapeChangedFlag = 1 << 12,
};

// Called once per display before a change (with kCGDisplayBeginConfigurationFlag) and again
// after, only while the application's event thread runs its run loop. macOS 10.3+.
typedef void (*CGDisplayReconfigurationCallBack)(CGDirectDisplayID display,
                                                 CGDisplayChangeSummaryFlags flags,
                                                 void* _Nullable userInfo);
CG_EXTERN CGError CGDisplayRegisterReconfigurationCallback(
    CGDisplayReconfigurationCallBack _Nullable callback, void* _Nullable userInfo);
// The arguments must match the registration's.
CG_EXTERN CGError CGDisplayRemoveReconfigurationCallback(
    CGDisplayReconfigurationCallBack _Nullable callback, void* _Nullable userInfo);

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END
