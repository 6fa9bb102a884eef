// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSURL.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSURL (StandInPath)
// Outside macos-api.md: the URL's path, nil when it has none (Apple's NSURL.h;
// https://developer.apple.com/documentation/foundation/nsurl/path).
@property(nullable, readonly, copy) NSString* path;
@end

NS_ASSUME_NONNULL_END
