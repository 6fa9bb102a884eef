// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §7.1), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <objc/NSObject.h>

// Built as Objective-C(++), dispatch objects are Objective-C objects: ARC retains and releases
// them. Apple's -DOS_OBJECT_USE_OBJC=0 opt-out is not transcribed.
#if defined(OS_OBJECT_USE_OBJC) && !OS_OBJECT_USE_OBJC
#error "the stand-in declares dispatch objects as Objective-C types only"
#endif
#define OS_OBJECT_USE_OBJC 1

// clang-format would split the token pasting.
// clang-format off
#define OS_OBJECT_DECL_CLASS(name) \
    @protocol OS_##name <NSObject> \
    @end                           \
    typedef NSObject<OS_##name>* name##_t
#define OS_OBJECT_DECL_SUBCLASS(name, super) \
    @protocol OS_##name <OS_##super>         \
    @end                                     \
    typedef NSObject<OS_##name>* name##_t
// clang-format on

// A create call hands back an object its caller owns.
#define OS_OBJECT_RETURNS_RETAINED __attribute__((ns_returns_retained))
