// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSURL.h>

NS_ASSUME_NONNULL_BEGIN

// Outside macos-api.md: an NSDate, the time of the last change to the file's contents
// (https://developer.apple.com/documentation/foundation/urlresourcekey/contentmodificationdatekey).
FOUNDATION_EXPORT NSURLResourceKey const NSURLContentModificationDateKey API_AVAILABLE(macos(10.6));

@interface NSURL (StandInFileURLs)
// Outside macos-api.md: the URL of the folder the item lies in
// (https://developer.apple.com/documentation/foundation/nsurl/deletinglastpathcomponent).
@property(nullable, readonly, copy)
    NSURL* URLByDeletingLastPathComponent API_AVAILABLE(macos(10.6));
@end

NS_ASSUME_NONNULL_END
