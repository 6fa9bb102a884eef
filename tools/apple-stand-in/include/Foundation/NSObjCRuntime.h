// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §0, §6.7), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CFBase.h>
#include <objc/NSObjCRuntime.h>
#include <objc/objc.h>
#include <os/availability.h>

#define FOUNDATION_EXTERN extern "C"
#define FOUNDATION_EXPORT FOUNDATION_EXTERN

#define NS_ASSUME_NONNULL_BEGIN _Pragma("clang assume_nonnull begin")
#define NS_ASSUME_NONNULL_END _Pragma("clang assume_nonnull end")

#define NS_ENUM(type, name) CF_ENUM(type, name)
#define NS_OPTIONS(type, name) CF_OPTIONS(type, name)

// Ownership of Objective-C results where the method family does not say it already.
#define NS_RETURNS_RETAINED __attribute__((ns_returns_retained))
#define NS_RETURNS_NOT_RETAINED __attribute__((ns_returns_not_retained))

#define NS_DESIGNATED_INITIALIZER __attribute__((objc_designated_initializer))
