// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.17, §3.18, §3.20), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/NSAnimation.h>
#include <AppKit/NSResponder.h>

NS_ASSUME_NONNULL_BEGIN

@class NSView;

// 0 is invalid.
typedef NSInteger NSToolTipTag;

// Underlying type unconfirmed. Width and height sizable together = 18.
typedef NS_OPTIONS(NSUInteger, NSAutoresizingMaskOptions) {
    NSViewNotSizable = 0,
    NSViewMinXMargin = 1,
    NSViewWidthSizable = 2,
    NSViewMaxXMargin = 4,
    NSViewMinYMargin = 8,
    NSViewHeightSizable = 16,
    NSViewMaxYMargin = 32,
};

@protocol NSViewToolTipOwner <NSObject>
- (NSString*)view:(NSView*)view
    stringForToolTip:(NSToolTipTag)tag
               point:(NSPoint)point
            userData:(nullable void*)data;
@end

@interface NSView : NSResponder <NSAnimatablePropertyContainer>
- (instancetype)initWithFrame:(NSRect)frameRect NS_DESIGNATED_INITIALIZER;
// Override to draw; keep it fast and within dirtyRect.
- (void)drawRect:(NSRect)dirtyRect;
// Redraws on the next pass of the event loop; changing the frame alone does not.
@property BOOL needsDisplay;
// Override to return YES for a top-left origin with y growing downward.
@property(readonly, getter=isFlipped) BOOL flipped;
// Named by the document (§3.17); attributes unconfirmed.
@property NSRect frame;
@property NSAutoresizingMaskOptions autoresizingMask;
// Named by the document (§3.20, NO in a stack view); attributes unconfirmed.
@property BOOL translatesAutoresizingMaskIntoConstraints;
// The view holds the owner weakly: keep it alive. An owner without the protocol method
// supplies its description.
- (NSToolTipTag)addToolTipRect:(NSRect)rect owner:(id)owner userData:(nullable void*)data;
@end

NS_ASSUME_NONNULL_END
