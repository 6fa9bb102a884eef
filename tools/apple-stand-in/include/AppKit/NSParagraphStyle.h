// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.29), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/NSText.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSLineBreakMode) {
    NSLineBreakByWordWrapping = 0,
    NSLineBreakByCharWrapping = 1,
    NSLineBreakByClipping = 2,
    NSLineBreakByTruncatingHead = 3,
    NSLineBreakByTruncatingTail = 4,
    NSLineBreakByTruncatingMiddle = 5,
} API_AVAILABLE(macos(10.0));

API_AVAILABLE(macos(10.0))
@interface NSParagraphStyle : NSObject <NSCopying, NSMutableCopying>
@end

API_AVAILABLE(macos(10.0))
@interface NSMutableParagraphStyle : NSParagraphStyle
@property NSTextAlignment alignment;
@property NSLineBreakMode lineBreakMode;
@end

NS_ASSUME_NONNULL_END
