// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §4.6), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSError.h>
#include <Foundation/NSURL.h>

NS_ASSUME_NONNULL_BEGIN

// File URLs whose destination includes the new name; an existing item at the destination makes
// move and copy fail. The trashed item may be renamed: use the resulting URL.
@interface NSFileManager : NSObject
- (BOOL)trashItemAtURL:(NSURL*)url
      resultingItemURL:(NSURL* _Nullable* _Nullable)outResultingURL
                 error:(NSError**)error API_AVAILABLE(macos(10.8));
- (BOOL)moveItemAtURL:(NSURL*)srcURL
                toURL:(NSURL*)dstURL
                error:(NSError**)error API_AVAILABLE(macos(10.6));
- (BOOL)copyItemAtURL:(NSURL*)srcURL
                toURL:(NSURL*)dstURL
                error:(NSError**)error API_AVAILABLE(macos(10.6));
@end

NS_ASSUME_NONNULL_END
