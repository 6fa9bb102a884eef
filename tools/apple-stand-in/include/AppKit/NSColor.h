// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.27), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSColor : NSObject <NSCopying>
// Components are clamped to 0-1.
+ (NSColor*)colorWithSRGBRed:(CGFloat)red
                       green:(CGFloat)green
                        blue:(CGFloat)blue
                       alpha:(CGFloat)alpha API_AVAILABLE(macos(10.7));
+ (NSColor*)colorWithWhite:(CGFloat)white alpha:(CGFloat)alpha;
@property(class, strong, readonly) NSColor* labelColor API_AVAILABLE(macos(10.10));
// White 0, alpha 0.
@property(class, strong, readonly) NSColor* clearColor;
- (void)set;
- (void)setFill;
- (void)setStroke;
@end

NS_ASSUME_NONNULL_END
