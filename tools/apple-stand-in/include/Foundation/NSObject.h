// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §6.7), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSObjCRuntime.h>
#include <objc/NSObject.h>

NS_ASSUME_NONNULL_BEGIN

// Outside macos-api.md: what `copy` properties and dictionary-literal keys rely on.
@protocol NSCopying
- (id)copyWithZone:(nullable NSZone*)zone;
@end

@protocol NSMutableCopying
- (id)mutableCopyWithZone:(nullable NSZone*)zone;
@end

// Toll-free bridging under ARC. Release hands a +1 CF reference (a Create/Copy result) to
// ARC, like (__bridge_transfer id); Retain takes one out of ARC, to be balanced by CFRelease,
// like (__bridge_retained CFTypeRef). The document leaves both unmarked; NULL passes through
// as nil and back, so that a nullable Copy result can be handed over unchecked.
//
// On a Mac they are inline functions whose bodies are those casts. Here they are only
// declared, so that the analyser judges a CFBridgingRelease call by CF_CONSUMED: clang 14
// drops what it finds wrong at a bridge cast, so through the inline body a transfer of a
// value the caller does not own (Get rule) would go unreported; declared, it is reported as an
// incorrect decrement. A +1 reference made by CFBridgingRetain or __bridge_retained and never
// released goes unreported either way.
FOUNDATION_EXTERN CFTypeRef _Nullable CFBridgingRetain(id _Nullable X) CF_RETURNS_RETAINED;
FOUNDATION_EXTERN id _Nullable CFBridgingRelease(CF_CONSUMED CFTypeRef _Nullable X);

NS_ASSUME_NONNULL_END
