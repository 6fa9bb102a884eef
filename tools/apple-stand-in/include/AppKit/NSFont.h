// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.27), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/NSFontDescriptor.h>

NS_ASSUME_NONNULL_BEGIN

// A size <= 0 gives the default size.
@interface NSFont : NSObject <NSCopying>
+ (NSFont*)systemFontOfSize:(CGFloat)fontSize
                     weight:(NSFontWeight)weight API_AVAILABLE(macos(10.11));
+ (NSFont*)menuFontOfSize:(CGFloat)fontSize;
@end

NS_ASSUME_NONNULL_END
