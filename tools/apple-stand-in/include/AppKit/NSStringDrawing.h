// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §0.3, §3.28), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

// TruncatesLastVisibleLine takes effect only with UsesLineFragmentOrigin (33 = both).
typedef NS_OPTIONS(NSInteger, NSStringDrawingOptions) {
    NSStringDrawingUsesLineFragmentOrigin = 1,
    NSStringDrawingUsesFontLeading = 2,
    NSStringDrawingUsesDeviceMetrics = 8,
    NSStringDrawingTruncatesLastVisibleLine API_AVAILABLE(macos(10.5)) = 32,
} API_AVAILABLE(macos(10.0));

@interface NSStringDrawingContext : NSObject
@end

// Draw only with a current graphics context: inside drawRect: or an image's drawing handler.
// The context-less drawWithRect:options: and boundingRectWithSize:options: are deprecated and
// left out, so that a call to them fails the check.
@interface NSAttributedString (NSStringDrawing)
- (NSSize)size API_AVAILABLE(macos(10.0));
- (void)drawAtPoint:(NSPoint)point API_AVAILABLE(macos(10.0));
- (NSRect)boundingRectWithSize:(NSSize)size
                       options:(NSStringDrawingOptions)options
                       context:(nullable NSStringDrawingContext*)context
    API_AVAILABLE(macos(10.11));
- (void)drawWithRect:(NSRect)rect
             options:(NSStringDrawingOptions)options
             context:(nullable NSStringDrawingContext*)context API_AVAILABLE(macos(10.11));
@end

NS_ASSUME_NONNULL_END
