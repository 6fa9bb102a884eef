// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §4.4), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSDate.h>
#include <Foundation/NSObject.h>

NS_ASSUME_NONNULL_BEGIN

typedef struct {
    NSInteger majorVersion;
    NSInteger minorVersion;
    NSInteger patchVersion;
} NSOperatingSystemVersion;

@interface NSProcessInfo : NSObject
@property(class, readonly, strong) NSProcessInfo* processInfo;
@property(readonly) NSOperatingSystemVersion operatingSystemVersion API_AVAILABLE(macos(10.10));
// Time awake since boot, sleep excluded; a "required reason" API for privacy manifests.
@property(readonly) NSTimeInterval systemUptime API_AVAILABLE(macos(10.6));
@property(readonly) int processIdentifier;
@end

NS_ASSUME_NONNULL_END
