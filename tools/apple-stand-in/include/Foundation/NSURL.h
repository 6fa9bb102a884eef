// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §4.7), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSError.h>
#include <Foundation/NSString.h>

NS_ASSUME_NONNULL_BEGIN

typedef NSString* NSURLResourceKey;

// Both boolean NSNumbers.
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeIsReadOnlyKey API_AVAILABLE(macos(10.7));
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsDirectoryKey;

@interface NSURL : NSObject <NSCopying>
// NO, with the error set, on failure.
- (BOOL)getResourceValue:(out id _Nullable* _Nonnull)value
                  forKey:(NSURLResourceKey)key
                   error:(NSError**)error API_AVAILABLE(macos(10.6));
@end

NS_ASSUME_NONNULL_END
