// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: building and walking view trees and taking clicks in them,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSEvent.h>
#include <Foundation/NSArray.h>
#include <AppKit/NSView.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSView (StandInHierarchy)
// https://developer.apple.com/documentation/appkit/nsview/addsubview(_:)
- (void)addSubview:(NSView*)view;
// https://developer.apple.com/documentation/appkit/nsview/subviews
@property(copy) NSArray<__kindof NSView*>* subviews;
// nil `view`: from the window's coordinates.
// https://developer.apple.com/documentation/appkit/nsview/convert(_:from:)-6g6wd
- (NSPoint)convertPoint:(NSPoint)point fromView:(nullable NSView*)view;
// https://developer.apple.com/documentation/appkit/nsview/ishidden
@property(getter=isHidden) BOOL hidden;
@end

@interface NSEvent (StandInLocation)
// https://developer.apple.com/documentation/appkit/nsevent/locationinwindow
@property(readonly) NSPoint locationInWindow;
@end

NS_ASSUME_NONNULL_END
