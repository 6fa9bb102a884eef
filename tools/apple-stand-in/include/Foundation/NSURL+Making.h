// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: making URLs from strings and paths,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <Foundation/NSURL.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSURL (StandInMaking)
// nil for a string that does not form a URL.
// https://developer.apple.com/documentation/foundation/nsurl/init(string:)
+ (nullable instancetype)URLWithString:(NSString*)URLString;
// https://developer.apple.com/documentation/foundation/nsurl/fileurl(withpath:)
+ (NSURL*)fileURLWithPath:(NSString*)path;
@end

NS_ASSUME_NONNULL_END
