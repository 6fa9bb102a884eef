// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSDate.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSDate (NSExtendedDate)
// Outside macos-api.md: seconds since 00:00:00 UTC on 1 January 1970 (Apple's NSDate.h;
// https://developer.apple.com/documentation/foundation/nsdate/timeintervalsince1970).
@property(readonly) NSTimeInterval timeIntervalSince1970;
@end

NS_ASSUME_NONNULL_END
