// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.7), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

@class NSStatusItem;

APPKIT_EXTERN const CGFloat NSVariableStatusItemLength;  // -1
APPKIT_EXTERN const CGFloat NSSquareStatusItemLength;    // -2

@interface NSStatusBar : NSObject
@property(class, readonly, strong) NSStatusBar* systemStatusBar;
// The bar does not retain the item: keep a strong reference or it disappears.
- (NSStatusItem*)statusItemWithLength:(CGFloat)length;
- (void)removeStatusItem:(NSStatusItem*)item;
@end

NS_ASSUME_NONNULL_END
